/*
 * Connects five fixed answer buttons to the form drill. The base class gets the buttons once, and
 * choices() tells it the recording, the names to show and where the pick is kept.
 */
#include "topics/harmony/sfordrillform.h"

#include "drills/drillbuttonbox.h"
#include "topics/harmony/sfordrill.h"
#include "ui_sfordrillform.h"

TSForDrillForm::TSForDrillForm(TDrill *drill, QWidget *parent)
    : TChoiceDrillForm(drill, parent), m_ui(new Ui::TSForDrillForm)
{
    m_ui->setupUi(this);
    setChoiceButtons({m_ui->answer1, m_ui->answer2, m_ui->answer3, m_ui->answer4, m_ui->answer5}, m_ui->drillButtons);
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
    retranslateChoices();
}

QString TSForDrillForm::incompleteAnswerText()
{
    return choiceMade() ? QString() : tr("You must select an answer!");
}

TChoiceDrillForm::TChoices TSForDrillForm::choices() const
{
    TChoices shown;
    if (TSForDrill *d = forDrill()) {
        // These pointers lead into the drill itself, so the drill must stay alive while they are
        // used. The pick is kept in given, which isAnswerCorrect() compares with correct.
        shown.question = &d->questionSMF;
        shown.chosen = &d->given;
        // Names are added in list order, so button i stands for position i of the drill's forms.
        for (int i = 0; i < d->forms.count(); ++i)
            shown.names << d->formName(i);
    }
    return shown;
}
