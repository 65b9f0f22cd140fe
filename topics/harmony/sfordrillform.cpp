#include "topics/harmony/sfordrillform.h"

#include <QPushButton>
#include <QRadioButton>

#include "drills/drillbuttonbox.h"
#include "topics/harmony/sfordrill.h"
#include "ui_sfordrillform.h"

TSForDrillForm::TSForDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSForDrillForm), m_group(new TButtonGroup(this))
{
    m_ui->setupUi(this);
    m_buttons = {m_ui->answer1, m_ui->answer2, m_ui->answer3, m_ui->answer4, m_ui->answer5};
    for (int i = 0; i < m_buttons.size(); ++i)
        m_group->addButton(m_buttons.at(i), i);
}

TSForDrillForm::~TSForDrillForm()
{
    delete m_ui;
}

TSForDrill *TSForDrillForm::forDrill() const
{
    return qobject_cast<TSForDrill *>(drill);
}

void TSForDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    // The style rules match the untranslated name.
    m_ui->extraInstructions->setProperty("style", QStringLiteral("topicInstructions2"));
    m_ui->drillButtons->retranslateUi();
    if (TSForDrill *d = forDrill())
        for (int i = 0; i < m_buttons.size() && i < d->forms.count(); ++i)
            m_buttons.at(i)->setText(d->formName(i));
    updateReplayButton();
}

QString TSForDrillForm::incompleteAnswerText()
{
    return m_group->checkedId() < 0 ? tr("You must select an answer!") : QString();
}

void TSForDrillForm::playQuestion()
{
    if (TSForDrill *d = forDrill())
        playSMF(&d->questionSMF, -1, true);
}

void TSForDrillForm::showQuestion()
{
    TSForDrill *d = forDrill();
    if (!d)
        return;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const bool shown = i < d->forms.count();
        m_buttons.at(i)->setVisible(shown);
        if (shown)
            m_buttons.at(i)->setText(d->formName(i));
    }
    m_group->uncheckAll();
    setTempoFromSMF(&d->questionSMF, QStringLiteral("S"));
    resumeQuestion();
}

void TSForDrillForm::resumeQuestion()
{
    if (TSForDrill *d = forDrill())
        d->given = -1;
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSForDrillForm::storeAnswer()
{
    if (TSForDrill *d = forDrill())
        d->given = m_group->checkedId();
}
