/*
 * Puts a jazz form question on six answer buttons: the constructor hands the buttons to the base
 * class, and choices() hands it the drill's question, answer field and form names.
 */
#include "topics/jazz/sjazfordrillform.h"

#include "drills/drillbuttonbox.h"
#include "topics/jazz/sjazfordrill.h"
#include "ui_sjazfordrillform.h"

TSJazForDrillForm::TSJazForDrillForm(TDrill *drill, QWidget *parent)
    : TChoiceDrillForm(drill, parent), m_ui(new Ui::TSJazForDrillForm)
{
    m_ui->setupUi(this);
    setChoiceButtons({m_ui->answer1, m_ui->answer2, m_ui->answer3, m_ui->answer4, m_ui->answer5, m_ui->answer6},
                     m_ui->drillButtons);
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
    retranslateChoices();
}

QString TSJazForDrillForm::incompleteAnswerText()
{
    return choiceMade() ? QString() : tr("You must select an answer!");
}

TChoiceDrillForm::TChoices TSJazForDrillForm::choices() const
{
    TChoices shown;
    if (TSJazForDrill *d = jazzDrill()) {
        shown.question = &d->questionSMF;
        // Points at the drill's own field, not at a copy, so the returned value must not outlive
        // the drill.
        shown.chosen = &d->chosen;
        for (int i = 0; i < d->choices.count(); ++i)
            shown.names << d->formName(i);
    }
    return shown;
}
