#pragma once
// The drill window of library questions: title, instructions, picture and
// question text, and the answer area of the question type (choices or a
// text box). It hands the answer to the library engine.

#include <QList>
#include <QSize>

#include "drills/drillform.h"

class QFrame;
class QLabel;
class QRadioButton;
class QScrollArea;
class QTextEdit;
class QToolButton;
class TButtonGroup;
class TDrillButtonBox;
class TGenericDrillInfo;
class TLabelWidget;
class TStackedWidget;

class TGenericDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TGenericDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void clearAnswer() override;

    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    QSize sizeHint() const override;

    TGenericDrillInfo *engine() const;
    QRadioButton *choiceButton(int shownIndex) const;
    TLabelWidget *choiceImage(int shownIndex) const;
    bool hasSomethingToPlay() const;

    QLabel *instructions = nullptr;
    QToolButton *btnHelp = nullptr;
    QScrollArea *scrollArea = nullptr;
    QFrame *main = nullptr;
    TLabelWidget *drillImage = nullptr;
    QLabel *questionText = nullptr;
    TStackedWidget *input = nullptr;
    QWidget *pageChoices = nullptr;
    QWidget *pageNotationEnter = nullptr;
    QWidget *pageTextEnter = nullptr;
    QTextEdit *textEdit = nullptr;
    TDrillButtonBox *drillButtons = nullptr;

public slots:
    void choiceImageClicked();
    void choiceRadioClicked(int index);
    void wavePlayStopped(bool aborted);

private:
    void removeChoices();
    void buildChoices();

    TButtonGroup *m_choiceGroup = nullptr;
    QWidget *m_choiceContainer = nullptr;
    QList<TLabelWidget *> m_choiceImages;
    QSize m_preferred;
    int m_inputStretch = 1;
    bool m_waveConnected = false;
    bool m_startPlayed = false;
};

// The factory the generic topic and the question runner take.
TDrillForm *createGenericDrillForm(TDrill *drill, QWidget *parent);
