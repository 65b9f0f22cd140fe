/*
 * Declares the admin page that edits the levels of one syllabus, and the abstract form through
 * which a level's library questions are chosen. The page works on a syllabus, its level list, a
 * current topic number and a current level row, and its inline accessors hand these out as they
 * stand. It reaches the content library only through two installed functions, so this header names
 * no concrete chooser class. The chooser, the level editor and the owner page are held by guarded
 * pointers because they can be destroyed while the page lives on.
 */
#pragma once

// The levels of one syllabus, topic by topic: details of the chosen level
// and the operations on levels (new, delete, copy, move, copy to another
// syllabus, the level editor, library questions).

#include <QList>
#include <QPointer>

#include <functional>

#include "admin/adminpage.h"
#include "drills/levels/level.h"
#include "leveleditors/leveleditform.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QSlider;
class QToolButton;
class TDrill;
class TListWidget;
class TSyllabus;
class TTextEdit;

// The chooser of a level's library questions; the content library provides it.
class TQuestionChooserForm : public TAdminForm
{
    Q_OBJECT
public:
    using TAdminForm::TAdminForm;
    // Question numbers cross this interface as plain ints in both directions. A concrete chooser
    // must implement both functions, otherwise the factory cannot create it.
    virtual void setQuestions(const QList<int> &questionNums, bool readOnly, int appNum) = 0;
    virtual QList<int> chosenQuestions() const = 0;
};

class TSyllabusEntriesPage : public TAdminPage
{
    Q_OBJECT
public:
    TSyllabusEntriesPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TSyllabusEntriesPage() override;

    void retranslate() override;
    bool canLeave() override;

    // The owner is held in a QPointer: the page does not own it, and the member reads null once
    // the owner is destroyed.
    void setOwnerPage(TAdminPage *owner) { ownerPage = owner; }
    void setSyllabus(int syllabusNum);
    bool validateLevel();
    bool saveLevels();
    void showLevelDetails();
    bool checkCanLeave();

    // What the content library installs: its question chooser and whether it holds a question.
    using TChooserFactory = std::function<TQuestionChooserForm *(TAppSession *session, QWidget *window)>;
    // Static, so the factory can be installed without having a page at hand. An empty
    // std::function throws when it is called, so it has to be tested before use.
    static void setQuestionChooserFactory(TChooserFactory factory);
    using TLibraryCheck = std::function<bool(TAppSession *session)>;
    static void setLibraryCheck(TLibraryCheck check);

    // The members behind these accessors are initialised to null, 0 and -1, so a caller has to
    // expect a page on which nothing is chosen.
    TSyllabus *shownSyllabus() const { return syllabus; }
    TLevelList *shownLevels() const { return levels; }
    int shownTopic() const { return currentTopic; }
    int shownLevelRow() const { return currentLevelRow; }
    TLevelEditForm *openLevelEditor() const { return levelEditForm; }

public slots:
    void reloadLevelList(int selectLevelDefNum = 0);

private slots:
    void levelsEditFinished();
    void topicEditFinish();
    void selectQuestionsFinished();
    // The on_<object>_<signal> names follow the pattern that QMetaObject::connectSlotsByName looks
    // up at run time. For slots connected that way, renaming a slot or its object still compiles
    // but loses the connection.
    void on_actionCopyToSyllabus_triggered();
    void on_actionEditLevel_triggered();
    void on_actionEditLibraryQuestions_triggered();
    void on_actionFilterTopics_toggled(bool checked);
    void on_actionEditChords_triggered();
    void on_actionEditConcepts_triggered();
    void on_actionEditScales_triggered();
    void on_actionEditTerms_triggered();
    void on_btnCopyLevel_clicked();
    void on_btnDeleteLevel_clicked();
    void on_btnInsertLevel_clicked();
    void on_btnEditTopics_clicked();
    void on_btnMoveDownLevel_clicked();
    void on_btnMoveUpLevel_clicked();
    void on_edtLevelName_textEdited(const QString &text);
    void on_levelList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_topicList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_useContentPercentage_valueChanged(int value);

private:
    TLevel *currentLevel() const;
    bool isModifiable() const;
    bool isCustomTopic(int topicNum) const;
    bool libraryHasQuestions() const;
    bool moveLevel(bool up);
    QWidget *mainWindow() const;

    TLevel blankLevel;
    // Turns null by itself when the form is destroyed, so test it before each use.
    QPointer<TQuestionChooserForm> questionForm;
    TDrill *levelDrill = nullptr;
    QPointer<TLevelEditForm> levelEditForm;
    // -1 stands for no row, the same convention as the current row of a Qt list widget.
    int currentLevelRow = -1;
    QString shownLevelDesc;   // the description as shown (duration tags written out)
    QMenu *levelMenu = nullptr;
    QMenu *syllabusMenu = nullptr;
    QMenu *topicsMenu = nullptr;
    QPointer<TAdminPage> ownerPage;
    bool filterGuard = false;
    QList<int> selectedQuestions;
    int selectedQuestionsLevel = 0;
    // the level number the open question chooser was given
    int chooserLevel = 0;
    bool updating = false;
    // Plain pointers, unlike the QPointer members: nothing clears them automatically when the
    // syllabus or its list goes away.
    TSyllabus *syllabus = nullptr;
    TLevelList *levels = nullptr;
    int currentTopic = 0;

    QAction *actionCopyToSyllabus = nullptr;
    QAction *actionFilterTopics = nullptr;
    QAction *actionEditLevel = nullptr;
    QAction *actionEditLibraryQuestions = nullptr;
    QAction *actionEditChords = nullptr;
    QAction *actionEditScales = nullptr;
    QAction *actionEditConcepts = nullptr;
    QAction *actionEditTerms = nullptr;
    QLabel *labelSyllabusTopics = nullptr;
    QToolButton *btnEditTopics = nullptr;
    QToolButton *btnMiscTopics = nullptr;
    TListWidget *topicList = nullptr;
    QLabel *labelSyllabusLevels = nullptr;
    QToolButton *btnInsertLevel = nullptr;
    QToolButton *btnDeleteLevel = nullptr;
    QToolButton *btnCopyLevel = nullptr;
    QToolButton *btnEditLevel = nullptr;
    QToolButton *btnMoveUpLevel = nullptr;
    QToolButton *btnMoveDownLevel = nullptr;
    QToolButton *btnMiscLevels = nullptr;
    TListWidget *levelList = nullptr;
    QLabel *labelLevelDetails = nullptr;
    QFrame *groupLevelDetails = nullptr;
    QLabel *labelLevelName = nullptr;
    QLineEdit *edtLevelName = nullptr;
    QLabel *labelLevelDesc = nullptr;
    TTextEdit *levelMemo = nullptr;
    QLabel *labelContent = nullptr;
    QFrame *useContentFrame = nullptr;
    QSlider *useContentPercentage = nullptr;
    QLabel *useContentValueLabel = nullptr;
    QLabel *label = nullptr;
    QCheckBox *cbLevelTestOnly = nullptr;
};
