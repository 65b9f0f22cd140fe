/*
 * Shows one radio button per rhythm style, plays the recorded question and hands the choice to the
 * drill. showQuestion prepares the buttons and tempo, then goes through resumeQuestion, which
 * schedules the playing; storeAnswer later turns the checked button into a style index. The loops
 * depend on m_answers being in style order.
 */
#include "topics/rhythm/srhystydrillform.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "topics/rhythm/srhystydrill.h"
#include "theory/rhythmfragment.h"
#include "topics/rhythm/srhystylevel.h"

TSRhyStyDrillForm::TSRhyStyDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TSRhyStyDrillForm"));
    resize(586, 350);
    setMinimumSize(500, 350);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("vboxLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    column->addWidget(m_help, 0, Qt::AlignRight);
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_instructions->setAlignment(Qt::AlignCenter);
    m_instructions->setProperty("style", QStringLiteral("topicInstructions"));
    column->addWidget(m_instructions);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_box = new QFrame(this);
    m_box->setObjectName(QStringLiteral("grpBoxAnswer"));
    m_box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *grid = new QGridLayout(m_box);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_group = new QButtonGroup(this);
    for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i) {
        m_answers[i] = new QRadioButton(m_box);
        m_answers[i]->setObjectName(QStringLiteral("answer%1").arg(i));
        // The group id equals the style index.
        m_group->addButton(m_answers[i], i);
        // Two columns filled row by row: style 5 lands in row 2, column 1, and the seventeenth,
        // index 16, stands alone in row 8.
        grid->addWidget(m_answers[i], i / 2, i % 2);
    }
    column->addWidget(m_box);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    column->addWidget(m_buttons);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    // Must follow the creation of the help button, answers and button box, since it writes text to
    // them all.
    retranslateUi();
}

TSRhyStyDrill *TSRhyStyDrillForm::rhyStyDrill() const
{
    return qobject_cast<TSRhyStyDrill *>(drill);
}

void TSRhyStyDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    m_instructions->setText(tr("Identify the rhythm style."));
    for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
        m_answers[i]->setText(TRhythmStyleData::instance().styleName(i));
    m_buttons->retranslateUi();
    updateReplayButton();
}

// An empty text means that a style is chosen and the answer is complete.
QString TSRhyStyDrillForm::incompleteAnswerText()
{
    return m_group->checkedButton() ? QString() : tr("You have not selected an answer!");
}

void TSRhyStyDrillForm::showQuestion()
{
    TSRhyStyDrill *d = rhyStyDrill();
    if (!d)
        return;
    TSRhyStyLevel *level = d->rhyStyLevel();
    // An exclusive group refuses to uncheck its checked button, so the last question's choice
    // could not be cleared without lifting the rule for the loop.
    m_group->setExclusive(false);
    for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i) {
        // Without a level every button is disabled.
        m_answers[i]->setEnabled(level && level->styles[i]);
        m_answers[i]->setChecked(false);
    }
    m_group->setExclusive(true);
    setTempoFromSMF(&d->questionSmf, QStringLiteral("S"));
    resumeQuestion();
}

// Submit takes the keyboard focus, and the question is scheduled again without touching the
// student's choice.
void TSRhyStyDrillForm::resumeQuestion()
{
    if (QPushButton *submit = m_buttons->button(TDrillButtonBox::Submit))
        submit->setFocus(Qt::OtherFocusReason);
    scheduleQuestionPlay();
}

void TSRhyStyDrillForm::playQuestion()
{
    // the whole recorded file, whatever its tracks
    if (TSRhyStyDrill *d = rhyStyDrill())
        playSMF(&d->questionSmf, 1, false);
}

void TSRhyStyDrillForm::storeAnswer()
{
    TSRhyStyDrill *d = rhyStyDrill();
    if (!d)
        return;
    // -1 stays when no button is checked, and isAnswerCorrect reports it as no selection; 0 would
    // name the first style.
    d->answer = -1;
    for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
        if (m_answers[i]->isChecked())
            d->answer = i;
}
