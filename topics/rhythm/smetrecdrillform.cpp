/*
 * Shows the choices as clickable time signatures, plays the rhythm and turns the click into an
 * answer. showQuestion has the drill fill the notation widget and then schedules playback through
 * resumeQuestion. The selection lives in the notation widget until storeAnswer translates it into
 * a time signature code on the drill. The drill must already hold a generated question when
 * showQuestion runs.
 */
#include "topics/rhythm/smetrecdrillform.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "theory/timesig.h"
#include "topics/rhythm/smetrecdrill.h"

// Builds the window in code, from top to bottom in one column. The frame m_box draws the border,
// so the notation widget inside it has its own frame switched off.
TSMetRecDrillForm::TSMetRecDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TSMetRecDrillForm"));
    resize(738, 350);
    setMinimumHeight(350);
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
    m_extra = new QLabel(this);
    m_extra->setObjectName(QStringLiteral("extraInstructions"));
    m_extra->setAlignment(Qt::AlignCenter);
    m_extra->setWordWrap(false);
    column->addWidget(m_extra);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_box = new QFrame(this);
    m_box->setObjectName(QStringLiteral("tsigBox"));
    m_box->setFrameShape(QFrame::Box);
    m_box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *boxLayout = new QVBoxLayout(m_box);
    boxLayout->setObjectName(QStringLiteral("vboxLayout"));
    m_notation = new TNotation(m_box);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setMinimumSize(700, 150);
    m_notation->setFrameShape(QFrame::NoFrame);
    m_notation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // An identifier, not a text for the student.
    m_notation->setProperty("ScoreTimeSig", QStringLiteral("ts128"));
    boxLayout->addWidget(m_notation);
    column->addWidget(m_box);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    column->addWidget(m_buttons);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    // This has to come last, because retranslateUi writes to the labels and the button box created
    // above.
    retranslateUi();
}

// The cast gives null for a drill of another type, and the methods that use it then do nothing or
// report a missing answer.
TSMetRecDrill *TSMetRecDrillForm::metRecDrill() const
{
    return qobject_cast<TSMetRecDrill *>(drill);
}

void TSMetRecDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    m_instructions->setText(tr("Identify the time signature."));
    m_extra->setText(tr("No metronome is played."));
    m_buttons->retranslateUi();
    updateReplayButton();
}

// Stores the answer first, so the test sees the present selection and not an earlier one. An empty
// string means that the answer can be marked.
QString TSMetRecDrillForm::incompleteAnswerText()
{
    storeAnswer();
    TSMetRecDrill *d = metRecDrill();
    if (!d || d->answer == TTimeSigClass::tsNone)
        return tr("You have not selected an answer! Click on a time signature to select it.");
    return QString();
}

void TSMetRecDrillForm::showQuestion()
{
    TSMetRecDrill *d = metRecDrill();
    if (!d)
        return;
    // The drill writes straight into the widget's score, replacing the bars of the previous
    // question.
    d->fillChoiceScore(*m_notation);
    m_instructions->setText(tr("Identify the time signature."));
    m_extra->setText(tr("No metronome is played."));
    m_extra->setProperty("style", QStringLiteral("topicInstructions2"));
    setTempoFromSMF(&d->questionSmf, QStringLiteral("S"));
    resumeQuestion();
}

void TSMetRecDrillForm::resumeQuestion()
{
    scheduleQuestionPlay();
}

// Moves the keyboard focus to Submit, if that button exists, and plays questionSmf, the version
// without clicks.
void TSMetRecDrillForm::playQuestion()
{
    if (QPushButton *submit = m_buttons->button(TDrillButtonBox::Submit))
        submit->setFocus(Qt::OtherFocusReason);
    if (TSMetRecDrill *d = metRecDrill())
        playSMF(&d->questionSmf, 0, false);
}

// Finds the answer by identity: the first selected symbol is compared by address with the time
// signature of each measure in each bar. If the symbol in the second bar was clicked, the loop
// stops at b = 1 and takes that bar's timeSignature, which fillChoiceScore set from choices.at(1).
void TSMetRecDrillForm::storeAnswer()
{
    TSMetRecDrill *d = metRecDrill();
    if (!d)
        return;
    // Resetting first means that a cleared selection, or a selected symbol that is not a time
    // signature, leaves no old answer behind.
    d->answer = TTimeSigClass::tsNone;
    if (!m_notation->selection || m_notation->selection->count() == 0)
        return;
    const TNotationSymbol *picked = m_notation->selection->at(0);
    for (int b = 0; b < m_notation->barCount(); ++b) {
        TNotationBar *bar = m_notation->barAt(b);
        for (int m = 0; m < bar->count(); ++m) {
            if (&bar->measure(m)->timeSig == picked) {
                d->answer = bar->timeSignature;
                return;
            }
        }
    }
}
