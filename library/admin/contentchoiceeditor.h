/*
 * Declares a Qt form built around a single question object that is handed to the constructor along
 * with the session. One table widget holds the rows, and one integer tracks the current choice;
 * callers can read both but set neither pointer nor number. The private helpers split the work
 * into building, loading, showing, applying, validating and saving.
 */
#pragma once
// The answer choices of a multiple-choice library question: their texts and
// correct marks, the feedback each plays or shows, and how the drill lays the
// choices out. Deleting and moving write to the database at once; the rest
// is saved through the question editor.

#include "widgets/forms.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TAdminContentQuestion;
class TAppSession;
class TButtonGroup;
class TContentExtractedWidget;
class TContentQuestion;
class TQuestionChoice;
class TTableWidget;

class TAdminContentChoice : public TKorvunForm
{
    Q_OBJECT
public:
    TAdminContentChoice(TContentQuestion *question, int choiceType, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminContentChoice() override;

    void retranslateUi() override;
    // Starts at 0 before anything is loaded, so a value of 0 alone does not prove that a choice
    // exists.
    int currentChoice() const { return m_currentChoice; }
    // Hands out the live widget, not a copy of its contents. It is null until the table has been
    // created.
    TTableWidget *table() const { return choicesTable; }

private slots:
    // Slots named on_object_signal follow the pattern that QMetaObject::connectSlotsByName
    // matches, so renaming a slot or an object can break a connection made that way.
    void on_btnHelp_clicked();
    void on_btnDelete_clicked();
    void on_btnNew_clicked();
    void on_btnCopy_clicked();
    void on_btnDown_clicked();
    void on_btnUp_clicked();
    void on_choicesTable_currentItemChanged();
    void refresh();
    void refreshRow();
    void showResultExtract(TContentExtractedWidget *widget, int usage);
    void reselect();
    void enableShowLabels();
    void playType_clicked(int value);
    void showType_clicked(int value);

protected:
    // Qt calls this for every close request; accepting or ignoring the event decides whether the
    // window goes.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void loadQuestionOptions();
    void showCurrentChoice();
    void applyChoiceForm();
    bool validateCurrentChoice();
    bool saveQuestion();
    bool canEdit() const;
    TQuestionChoice *choiceAt(int row) const;
    void moveChoice(int from, int to);
    QString resourceText(const TQuestionChoice *choice) const;

    TButtonGroup *m_notationOptionGroup = nullptr;
    int m_choiceType = 0;
    TButtonGroup *m_labelPositionGroup = nullptr;
    TButtonGroup *m_resultPlayGroup = nullptr;
    TContentQuestion *m_question = nullptr;
    TAdminContentQuestion *m_questionEditor = nullptr;
    TAppSession *m_session = nullptr;
    TButtonGroup *m_resultShowGroup = nullptr;
    bool m_refreshing = false;
    int m_currentChoice = 0;

    // These are plain pointers that start null, so code reached before the widgets are created
    // must not use them.
    QLabel *windowCaption2_2 = nullptr;
    QLabel *windowCaption = nullptr;
    QToolButton *btnNew = nullptr, *btnDelete = nullptr, *btnCopy = nullptr, *btnUp = nullptr, *btnDown = nullptr;
    QLabel *windowCaption2 = nullptr;
    QToolButton *btnHelp = nullptr;
    TTableWidget *choicesTable = nullptr;
    QFrame *choiceGroup = nullptr;
    QGroupBox *choiceExtractGroup = nullptr;
    TContentExtractedWidget *extractDrillChoice = nullptr;
    TContentExtractedWidget *extractResultPlay = nullptr;
    TContentExtractedWidget *extractResultShow = nullptr;
    QLabel *choiceTextLabel = nullptr;
    QLineEdit *choiceText = nullptr;
    QCheckBox *choiceIsCorrect = nullptr;
    QGroupBox *playGroup = nullptr;
    QGroupBox *displayGroup = nullptr;
    QFrame *frameDrillOptions = nullptr;
    QCheckBox *choicePositionRandom = nullptr;
    QSpinBox *columns = nullptr;
    QLabel *label_3 = nullptr;
    QGroupBox *notationOptionGroup = nullptr;
    QCheckBox *notationShowPartNames = nullptr;
    QGroupBox *groupBox = nullptr;
    QCheckBox *drillShowLabels = nullptr;
    QFrame *drillLabelPositionGroup = nullptr;
    QCheckBox *resultShowLabels = nullptr;
};
