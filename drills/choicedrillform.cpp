/*
 * Shows a question's named choices on a fixed set of radio buttons and records which one was
 * picked. A subclass registers its buttons with setChoiceButtons() and describes the current
 * question through choices(). showQuestion() fills the buttons and ends in resumeQuestion(), which
 * clears the recorded choice and schedules the playing; storeAnswer() later writes the selection
 * back through the same pointer.
 */
#include "drills/choicedrillform.h"

#include <QPushButton>
#include <QRadioButton>

#include "drills/drillbuttonbox.h"

TChoiceDrillForm::TChoiceDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_group(new TButtonGroup(this))
{
}

TChoiceDrillForm::~TChoiceDrillForm() = default;

void TChoiceDrillForm::setChoiceButtons(const QList<QRadioButton *> &buttons, TDrillButtonBox *drillButtons)
{
    m_buttons = buttons;
    m_drillButtons = drillButtons;
    // The id is the button's position, so checkedId() can be stored directly as the index of the
    // choice.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_group->addButton(m_buttons.at(i), i);
}

void TChoiceDrillForm::showChoiceNames(const QStringList &names)
{
    for (int i = 0; i < m_buttons.size() && i < names.size(); ++i)
        m_buttons.at(i)->setText(names.at(i));
}

void TChoiceDrillForm::retranslateChoices()
{
    if (m_drillButtons)
        m_drillButtons->retranslateUi();
    // the designer's placeholder texts give way to the choices of the question
    showChoiceNames(choices().names);
    updateReplayButton();
}

bool TChoiceDrillForm::choiceMade() const
{
    return m_group->checkedId() >= 0;
}

void TChoiceDrillForm::playQuestion()
{
    if (const TSMF *smf = choices().question)
        playSMF(smf, -1, true);
}

void TChoiceDrillForm::showQuestion()
{
    const TChoices shown = choices();
    if (!shown.question)
        return;
    const QStringList &names = shown.names;
    // With five buttons and three names, buttons 3 and 4 are hidden.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setVisible(i < names.size());
    showChoiceNames(names);
    m_group->uncheckAll();
    setTempoFromSMF(shown.question, QStringLiteral("S"));
    resumeQuestion();
}

void TChoiceDrillForm::resumeQuestion()
{
    // Clears an earlier answer, so that it cannot count for the question being resumed.
    if (int *chosen = choices().chosen)
        *chosen = -1;
    if (QPushButton *submit = m_drillButtons ? m_drillButtons->button(TDrillButtonBox::Submit) : nullptr)
        submit->setFocus();
    scheduleQuestionPlay();
}

void TChoiceDrillForm::storeAnswer()
{
    if (int *chosen = choices().chosen)
        *chosen = m_group->checkedId();
}
