/*
 * Binds one question record to a large set of input widgets, with radio-button groups that have
 * clicked slots of their own. The constructor takes the question's number, while the record itself
 * is held by pointer and handed out through question(). The record, the groups and the widgets
 * start out null and the right to edit starts out false, so code that runs during construction
 * can't rely on a member before it has been set. Qt signals drive the form: its private slots take
 * user input, and finishedClosing() is its one signal to others.
 */
#pragma once
// The editor of one library question (form 31): its name, type, application,
// instructions, tags and levels, the multiple-choice, tapping and notation
// settings, playback, display and assessment. It edits the question record
// in place and saves it when it closes.

#include "admin/adminpage.h"

#include <QPointer>

// The header holds these types only by pointer, so their names are enough and includers don't pull
// in the widget headers. A source file that calls a member of one of them has to include its
// header itself.
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TAdminFormGeneric;
class TButtonGroup;
class TCheckBoxList;
class TComboBox;
class TContentExtractedWidget;
class TContentQuestion;
class TSelectRhythmAccuracy;
class TTextEdit;

class TAdminContentQuestion : public TAdminForm
{
    Q_OBJECT
public:
    // The question list asks for this form with page value qulonglong(-1) for a question it has
    // just created and with 0 for an existing one. In both cases the question's number is the last
    // value it sends.
    TAdminContentQuestion(int formId, qulonglong showPage, TAppSession *session, QWidget *parent, int questionNum);
    ~TAdminContentQuestion() override;

    void retranslateUi() override;
    int effectiveQuestionType() const;
    void storeQuestion();
    bool saveQuestion();
    void updateChoiceCounts();
    // Static, so the text is built from the three arguments and can be had without an open form.
    static QString choiceCountText(int choices, int correct, bool random);

    // The method is const but the pointer is not: a caller can change the record through it. It is
    // null until m_question has been set.
    TContentQuestion *question() const { return m_question; }
    bool canEditQuestion() const { return m_canEdit; }
    // The window of the categories editor while it exists.
    TAdminFormGeneric *categoriesWindow() const;

signals:
    void finishedClosing();

private slots:
    // The on_object_signal names follow the pattern that QMetaObject::connectSlotsByName() looks
    // for. Where that call makes the connection, renaming the object or the slot breaks the link
    // at run time, with no compile error.
    void on_btnHelp_clicked();
    void on_btnChoices_clicked();
    void on_btnStartingPitch_clicked();
    void on_btnRunDrill_clicked();
    void on_comboApplication_currentIndexChanged(int index);
    void on_edtQuestionName_textEdited(const QString &text);
    void choiceType_clicked();
    void detailsChanged();
    void questionType_clicked();
    void notationMode_clicked();
    void tapType_clicked();
    void playType_clicked();
    void showType_clicked();
    void assessType_clicked();
    void enterChordType_clicked();
    void enterHighlightType_clicked();
    void on_extractEnterNotation_extractSelected();
    void on_extractCorrectNotation_extractSelected();
    void on_extractDrillPlay_extractSelected();
    void on_extractDrillShow_extractSelected();
    void on_actionCategoriesEditor_triggered();
    void categories_finished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void showQuestion();
    // Types other than the question's own only where the school allows new questions of them.
    void applyQuestionTypeSwitches();
    void updateForApplication(int appNum);
    void updatePromptGroups();
    void updateAssessmentForType();
    void updateNotationMode();
    void updateAnswerLink();
    void updatePlaybackLink();
    void applyPlaybackMusicalDefaults();
    void syncTappingAnswer();
    // A plain function pointer, so a static function or a lambda without captures fits. A lambda
    // that captures something does not convert to it.
    void rewriteEntryOptions(int questionType, QString (*rewrite)(const QString &));
    void showExtract(TContentExtractedWidget *widget, int usage);
    QRadioButton *addRadio(QWidget *parent, TButtonGroup *group, const char *name, int id);
    QWidget *buildNoteNamesPage(QWidget *parent);
    QWidget *buildNotationTextPage(QWidget *parent);
    void fillCategories();
    void fitPageStacks();

    TContentQuestion *m_question = nullptr;
    // Starts false, so canEditQuestion() refuses until the form has explicitly granted the right.
    bool m_canEdit = false;
    bool m_loading = false;
    bool m_firstPaint = true;
    bool m_answerFollowsEntry = false;
    bool m_playbackFollowsEntry = false;
    // QPointer turns null by itself when the window is destroyed, so a window that closes and
    // deletes itself leaves no dangling pointer here. Test it before each use.
    QPointer<TAdminFormGeneric> m_categoriesWindow;

    TButtonGroup *m_questionTypeGroup = nullptr;
    TButtonGroup *m_notationModeGroup = nullptr;
    TButtonGroup *m_choiceTypeGroup = nullptr;
    TButtonGroup *m_playTypeGroup = nullptr;
    TButtonGroup *m_showTypeGroup = nullptr;
    TButtonGroup *m_assessTypeGroup = nullptr;
    TButtonGroup *m_tapTypeGroup = nullptr;
    TButtonGroup *m_chordSymbolGroup = nullptr;
    TButtonGroup *m_highlightGroup = nullptr;

    QLabel *windowCaption = nullptr;
    QLabel *labelLocked = nullptr;
    QToolButton *btnRunDrill = nullptr;
    QToolButton *btnMiscMenu = nullptr;
    QToolButton *btnHelp = nullptr;
    QAction *actionCategoriesEditor = nullptr;
    QGroupBox *categoriesGroup = nullptr;
    TCheckBoxList *categories = nullptr;
    QGroupBox *ratingsGroup = nullptr;
    TCheckBoxList *ratings = nullptr;
    QGroupBox *generalGroup = nullptr;
    QLabel *labelName = nullptr;
    QLineEdit *edtQuestionName = nullptr;
    QLabel *labelType = nullptr;
    QWidget *questionTypeRow = nullptr;
    QRadioButton *questionTypeText = nullptr;
    QLabel *questionNumber = nullptr;
    QLabel *labelApplication = nullptr;
    TComboBox *comboApplication = nullptr;
    QLabel *labelInstructions = nullptr;
    TTextEdit *instructions = nullptr;
    QLabel *labelTags = nullptr;
    TTextEdit *tags = nullptr;
    QGroupBox *answerGroup = nullptr;
    // A stacked widget shows one page at a time and numbers its pages by insertion order.
    // Inserting a page before others shifts their indexes, so code that switches by number depends
    // on the order in which pages are added.
    QStackedWidget *inputPages = nullptr;
    QWidget *pageInputMulti = nullptr;
    QWidget *choiceTypeRow = nullptr;
    QLabel *choiceCounts = nullptr;
    QPushButton *btnChoices = nullptr;
    QWidget *pageInputText = nullptr;
    QLabel *labelNoOptions = nullptr;
    QWidget *pageInputTapping = nullptr;
    QWidget *tapTypeRow = nullptr;
    QLabel *labelCountin = nullptr;
    TComboBox *tapCountinBars = nullptr;
    TSelectRhythmAccuracy *tapAccuracy = nullptr;
    QWidget *pageInputNotation = nullptr;
    QWidget *notationModeRow = nullptr;
    QStackedWidget *notationPages = nullptr;
    QWidget *pageNotationEnter = nullptr;
    QLabel *labelNotationEnter = nullptr;
    QWidget *pageNotationUpdate = nullptr;
    QWidget *pageNotationHighlight = nullptr;
    QWidget *pageNotationEnterNotenames = nullptr;
    QWidget *pageNotationChordSymbols = nullptr;
    QWidget *pageNotationText = nullptr;
    QWidget *notationEntryOptions = nullptr;
    QCheckBox *displayFirstNote = nullptr;
    QCheckBox *showPlayAnswer = nullptr;
    QGroupBox *drillPlayGroup = nullptr;
    QWidget *playTypeRow = nullptr;
    QPushButton *btnStartingPitch = nullptr;
    QGroupBox *drillShowGroup = nullptr;
    QWidget *showTypeRow = nullptr;
    QGroupBox *assessGroup = nullptr;
    QLabel *assessLabel = nullptr;
    QWidget *assessTypeRow = nullptr;
    QWidget *notationAssessOptions = nullptr;
    QCheckBox *allowEnharmonicNotes = nullptr;
    QCheckBox *allowDifferentOctaves = nullptr;
    TContentExtractedWidget *extractEnterNotation = nullptr;
    TContentExtractedWidget *extractDrillPlay = nullptr;
    TContentExtractedWidget *extractDrillShow = nullptr;
    TContentExtractedWidget *extractCorrectNotation = nullptr;
};

// A free function, so it can be called before any instance of the form exists.
void registerContentQuestionForm();
