#include "topics/jazz/sjazfordrillform.h"

#include <QPushButton>
#include <QRadioButton>

#include "drills/drillbuttonbox.h"
#include "topics/jazz/sjazfordrill.h"
#include "ui_sjazfordrillform.h"

TSJazForDrillForm::TSJazForDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSJazForDrillForm), m_group(new TButtonGroup(this))
{
    m_ui->setupUi(this);
    m_buttons = {m_ui->answer1, m_ui->answer2, m_ui->answer3, m_ui->answer4, m_ui->answer5, m_ui->answer6};
    for (int i = 0; i < m_buttons.size(); ++i)
        m_group->addButton(m_buttons.at(i), i);
}

TSJazForDrillForm::~TSJazForDrillForm()
{
    delete m_ui;
}

TSJazForDrill *TSJazForDrillForm::jazzDrill() const
{
    return qobject_cast<TSJazForDrill *>(drill);
}

void TSJazForDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    // the designer's placeholder texts give way to the forms of the question
    if (TSJazForDrill *d = jazzDrill())
        for (int i = 0; i < m_buttons.size() && i < d->choices.count(); ++i)
            m_buttons.at(i)->setText(d->formName(i));
    updateReplayButton();
}

QString TSJazForDrillForm::incompleteAnswerText()
{
    return m_group->checkedId() < 0 ? tr("You must select an answer!") : QString();
}

void TSJazForDrillForm::playQuestion()
{
    if (TSJazForDrill *d = jazzDrill())
        playSMF(&d->questionSMF, -1, true);
}

void TSJazForDrillForm::showQuestion()
{
    TSJazForDrill *d = jazzDrill();
    if (!d)
        return;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const bool shown = i < d->choices.count();
        m_buttons.at(i)->setVisible(shown);
        if (shown)
            m_buttons.at(i)->setText(d->formName(i));
    }
    m_group->uncheckAll();
    setTempoFromSMF(&d->questionSMF, QStringLiteral("S"));
    resumeQuestion();
}

void TSJazForDrillForm::resumeQuestion()
{
    if (TSJazForDrill *d = jazzDrill())
        d->chosen = -1;
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSJazForDrillForm::storeAnswer()
{
    if (TSJazForDrill *d = jazzDrill())
        d->chosen = m_group->checkedId();
}
