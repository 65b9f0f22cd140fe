#pragma once
// The dialog in which a teacher chooses which parts of a notation extract a
// library question plays, shows, edits, highlights or assesses, which score
// elements are hidden and which bars or notes are selected. It writes the
// question extract's options text and, for notate questions, the edit modes.

#include "notation/extractoptions.h"
#include "widgets/forms.h"

#include <QPointer>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QToolButton;
class TAppSession;
class TComboBox;
class TContentExtract;
class TContentQuestion;
class TNotation;
class TPlayControls;
class TQuestionExtract;

class TQuestionExtractOptions : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TQuestionExtractOptions(QWidget *parent = nullptr);
    ~TQuestionExtractOptions() override;

    void loadSelections(TAppSession *session, TContentQuestion *question, TQuestionExtract *questionExtract,
                        TContentExtract *extract, bool reshowing);
    void applySelections();
    void retranslateUi() override;

    // Creates, loads and runs the dialog modally, then applies it (the extract summary widget's use).
    static void run(QWidget *parent, TAppSession *session, TContentQuestion *question,
                    TQuestionExtract *questionExtract, TContentExtract *extract);

    const TExtractSelection &selection() const { return m_selection; }
    TNotation *notationWidget() const { return notation; }
    TNotation *playbackNotation() const { return m_playback; }
    // The error text of the last load, empty when it went well.
    QString loadError() const { return m_loadError; }

    // Help page of a usage and question type; empty for other cases.
    static QString helpPage(int usage, int questionType);
    // Instruction line of a usage and question type (the question gives the highlight text).
    static QString instructionText(int usage, const TContentQuestion *question);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnHelp_clicked();
    void on_comboSelections_currentIndexChanged(int index);
    void display_option_clicked(bool checked);
    void playClicked();
    void partPercussionToggled(int partIndex, bool checked);
    void reshow();
    void setComboNotateText();
    void partsMenuTriggered(QAction *action);

private:
    bool canEdit() const;
    bool playUsage() const;
    int usage() const;
    int questionType() const;
    QList<QCheckBox *> displayBoxes() const;

    TExtractSelection m_selection;
    TNotation *m_playback = nullptr;
    bool m_refreshing = true;
    QPointer<TAppSession> m_session;
    TContentQuestion *m_question = nullptr;
    TQuestionExtract *m_questionExtract = nullptr;
    TContentExtract *m_extract = nullptr;
    QString m_loadError;
    bool m_allPartsShown = true;

    QAction *actionFirstPartVisible = nullptr;
    QAction *actionAllPartsVisible = nullptr;
    QAction *actionAllPartsHidden = nullptr;
    QLabel *windowCaption = nullptr;
    QToolButton *btnMiscMenu = nullptr;
    TPlayControls *playControls = nullptr;
    QToolButton *btnHelp = nullptr;
    QFrame *groupParts = nullptr;
    QGroupBox *groupEditable = nullptr;
    QLabel *label_3 = nullptr;
    TComboBox *comboSelections = nullptr;
    QLabel *label_2 = nullptr;
    TComboBox *comboLocked = nullptr;
    QLabel *label = nullptr;
    TComboBox *comboNotate = nullptr;
    QLabel *label_4 = nullptr;
    TComboBox *comboVoices = nullptr;
    QWidget *spacerWidget = nullptr;
    QGroupBox *groupAllParts = nullptr;
    QCheckBox *displayClef = nullptr;
    QCheckBox *displayTimeSig = nullptr;
    QCheckBox *displayStaffLines = nullptr;
    QCheckBox *displayKeySig = nullptr;
    QCheckBox *displayPartLabels = nullptr;
    QCheckBox *displayBarlines = nullptr;
    QCheckBox *displayBarlineFinal = nullptr;
    TNotation *notation = nullptr;
    QToolButton *btnPartPlay = nullptr, *btnPartView = nullptr, *btnPartAssess = nullptr;
    QToolButton *btnPartEdit = nullptr, *btnPartHighlight = nullptr, *btnPartPercussion = nullptr;
    QLabel *playbackText = nullptr, *visibleText = nullptr, *assessText = nullptr;
    QLabel *editableText = nullptr, *highlightText = nullptr, *rhythmOnlyText = nullptr;
    QLabel *instructions = nullptr;
};
