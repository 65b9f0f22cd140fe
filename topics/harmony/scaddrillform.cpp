/*
 * Shows a cadence question as one or two columns of radio buttons and hands the picked positions
 * back to the drill. showQuestion fills the texts and buttons from the TSCadDrill and ends in
 * resumeQuestion, which sets the focus and schedules the playing. storeAnswer later copies the
 * checked ids into the drill. These ids are positions in the drill's choice lists, not cadence
 * ids, so the meaning of a button depends on the current question.
 */
#include "topics/harmony/scaddrillform.h"

#include <QPushButton>
#include <QRadioButton>

#include "drills/drillbuttonbox.h"
#include "topics/harmony/scaddrill.h"
#include "ui_scaddrillform.h"

TSCadDrillForm::TSCadDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSCadDrillForm), m_first(new TButtonGroup(this)),
      m_second(new TButtonGroup(this))
{
    m_ui->setupUi(this);
    m_firstButtons = {m_ui->cad11, m_ui->cad12, m_ui->cad13, m_ui->cad14,
                      m_ui->cad15, m_ui->cad16, m_ui->cad17, m_ui->cad18};
    m_secondButtons = {m_ui->cad21, m_ui->cad22, m_ui->cad23, m_ui->cad24,
                       m_ui->cad25, m_ui->cad26, m_ui->cad27, m_ui->cad28};
    // The loop index becomes the group id, which ties button i to entry i of the choice list.
    for (int i = 0; i < 8; ++i) {
        m_first->addButton(m_firstButtons.at(i), i);
        m_second->addButton(m_secondButtons.at(i), i);
    }
}

TSCadDrillForm::~TSCadDrillForm()
{
    delete m_ui;
}

TSCadDrill *TSCadDrillForm::cadDrill() const
{
    return qobject_cast<TSCadDrill *>(drill);
}

void TSCadDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    // The designer texts came back: the question's own texts go on top.
    if (TSCadDrill *d = cadDrill()) {
        // Without an instruction there is no question to restore, and the designer texts stay.
        if (!d->instruction.isEmpty()) {
            m_ui->instructions->setText(QStringLiteral("<b>%1</b><br><br>%2").arg(d->instruction, d->secondLine));
            for (int i = 0; i < 8; ++i) {
                // value() yields an empty pair past the end of the list, so with three choices the
                // buttons 3 to 7 get empty texts.
                m_firstButtons.at(i)->setText(d->firstChoices.value(i).second);
                m_secondButtons.at(i)->setText(d->secondChoices.value(i).second);
            }
            m_ui->cad1->setTitle(d->mode == TSCadLevel::PlayTwoMelody ? tr("First Cadence") : tr("Cadence"));
        }
    }
    updateReplayButton();
}

QString TSCadDrillForm::incompleteAnswerText()
{
    TSCadDrill *d = cadDrill();
    if (d && d->mode == TSCadLevel::PlayTwoMelody) {
        // A negative id means that nothing is checked in that group.
        if (m_first->checkedId() < 0 || m_second->checkedId() < 0)
            return tr("You must select an answer for both cadences.");
    } else if (m_first->checkedId() < 0) {
        return tr("You must select an answer.");
    }
    return QString();
}

void TSCadDrillForm::playQuestion()
{
    if (TSCadDrill *d = cadDrill())
        playSMF(&d->questionSMF, -1, true);
}

void TSCadDrillForm::showQuestion()
{
    TSCadDrill *d = cadDrill();
    if (!d)
        return;
    m_ui->instructions->setText(QStringLiteral("<b>%1</b><br><br>%2").arg(d->instruction, d->secondLine));
    // Without this the pick from the previous question would pass as an answer to the new one.
    m_first->uncheckAll();
    m_second->uncheckAll();
    // All eight buttons are visited because the previous question may have had another number of
    // choices: with four, 0 to 3 are shown and 4 to 7 hidden.
    for (int i = 0; i < 8; ++i) {
        const bool shown = i < d->firstChoices.size();
        m_firstButtons.at(i)->setVisible(shown);
        if (shown)
            m_firstButtons.at(i)->setText(d->firstChoices.at(i).second);
    }
    const bool two = d->mode == TSCadLevel::PlayTwoMelody;
    m_ui->cad2->setVisible(two);
    if (two) {
        m_ui->cad1->setTitle(tr("First Cadence"));
        for (int i = 0; i < 8; ++i) {
            const bool shown = i < d->secondChoices.size();
            m_secondButtons.at(i)->setVisible(shown);
            if (shown)
                m_secondButtons.at(i)->setText(d->secondChoices.at(i).second);
        }
    } else {
        m_ui->cad1->setTitle(tr("Cadence"));
    }
    setTempoFromSMF(&d->questionSMF, QStringLiteral("S"));
    resumeQuestion();
}

void TSCadDrillForm::resumeQuestion()
{
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSCadDrillForm::storeAnswer()
{
    if (TSCadDrill *d = cadDrill()) {
        d->givenFirst = m_first->checkedId();
        d->givenSecond = m_second->checkedId();
    }
}
