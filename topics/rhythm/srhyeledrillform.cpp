/*
 * Offers the elements as buttons, plays the question and records the student's choice in the
 * drill. showQuestion sets up the buttons for the drawn element and hands over to resumeQuestion,
 * which schedules the playing; playQuestion sends the drill's questionSmf to the player. A click
 * reaches elementClicked, which writes answerElement, and incompleteAnswerText reads that field to
 * tell whether there is something to submit.
 */
#include "topics/rhythm/srhyeledrillform.h"

#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "leveleditors/selectrhythmelementsbtn.h"
#include "theory/rhythmelements.h"
#include "topics/rhythm/srhyeledrill.h"
#include "topics/rhythm/srhyelelevel.h"

TSRhyEleDrillForm::TSRhyEleDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TSRhyEleDrillForm"));
    resize(700, 516);
    setMinimumWidth(700);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    column->addWidget(m_help, 0, Qt::AlignRight);
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setAlignment(Qt::AlignCenter);
    m_instructions->setWordWrap(true);
    m_instructions->setProperty("style", QStringLiteral("topicInstructions"));
    column->addWidget(m_instructions);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_elements = new TSelectRhythmElementsBtn(this);
    m_elements->setObjectName(QStringLiteral("selectRhythmElementsBtn"));
    column->addWidget(m_elements);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    column->addWidget(m_buttons);
    connect(m_elements, &TSelectRhythmElementsBtn::elementClicked, this, &TSRhyEleDrillForm::elementClicked);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    // Comes last because it writes to the label and buttons created above.
    retranslateUi();
}

TSRhyEleDrill *TSRhyEleDrillForm::rhyEleDrill() const
{
    // Null when drill is missing or of another type, so the callers test the result.
    return qobject_cast<TSRhyEleDrill *>(drill);
}

void TSRhyEleDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    m_instructions->setText(tr("Identify the played rhythm element."));
    m_buttons->retranslateUi();
    updateReplayButton();
}

void TSRhyEleDrillForm::elementClicked(int elementIndex)
{
    // A negative index leaves the earlier choice in place.
    if (elementIndex < 0)
        return;
    if (TSRhyEleDrill *d = rhyEleDrill())
        d->answerElement = elementIndex;
}

QString TSRhyEleDrillForm::incompleteAnswerText()
{
    TSRhyEleDrill *d = rhyEleDrill();
    // Element 0 is a valid choice, so a missing answer is recognised by a negative value.
    if (!d || d->answerElement < 0)
        return tr("You have not selected an answer!");
    return QString();
}

void TSRhyEleDrillForm::showQuestion()
{
    TSRhyEleDrill *d = rhyEleDrill();
    if (!d)
        return;
    TSRhyEleLevel *level = d->rhyEleLevel();
    m_elements->setSimpleTime(d->simpleTime);
    m_elements->uncheckAll();
    // An element must be in the level and of the question's kind. In a compound question the
    // level's simple elements stay disabled, and without a level no button is enabled.
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        m_elements->setElementEnabled(n, level && level->elements[n] && isSimpleTimeElement(n) == d->simpleTime);
    // Keeps the drill in step with the buttons just unchecked, so the new question starts without
    // an answer.
    d->answerElement = -1;
    m_instructions->setText(tr("Identify the played rhythm element."));
    setTempoFromSMF(&d->questionSmf, QStringLiteral("S"));
    // Depends on the level and not on the drawn element, so a simple question of a mixed level
    // gets the same minimum height.
    if (d->hasCompoundElements)
        setMinimumHeight(500);
    adjustSize();
    resumeQuestion();
}

void TSRhyEleDrillForm::resumeQuestion()
{
    if (QPushButton *submit = m_buttons->button(TDrillButtonBox::Submit))
        submit->setFocus(Qt::OtherFocusReason);
    scheduleQuestionPlay();
}

void TSRhyEleDrillForm::playQuestion()
{
    TSRhyEleDrill *d = rhyEleDrill();
    if (!d)
        return;
    // Counted before the call, so the last argument is true for the first playing and false for
    // replays. resetQuestion sets the count back to zero.
    ++d->playCount;
    playSMF(&d->questionSmf, 1, d->playCount == 1);
}
