#include "topics/intervals/sintsindrillform.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "drills/singinginstruction.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "topics/intervals/sintsindrill.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/labelwidget.h"

namespace {
struct TSIntSinDrillFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSIntSinDrillForm)
};
} // namespace

TSIntSinDrillForm::TSIntSinDrillForm(TDrill *drill, QWidget *parent) : TSingingDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TSIntSinDrillForm"));
    resize(500, 350);
    setMinimumSize(500, 350);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setAlignment(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    column->addWidget(instructions);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    nameRow->addStretch();
    intervalName = new QLabel(this);
    intervalName->setObjectName(QStringLiteral("intervalName"));
    intervalName->setMinimumWidth(160);
    intervalName->setFrameShape(QFrame::StyledPanel);
    intervalName->setAlignment(Qt::AlignCenter);
    intervalName->setMargin(4);
    nameRow->addWidget(intervalName);
    nameRow->addStretch();
    column->addLayout(nameRow);
    singingInstructions = new QLabel(this);
    singingInstructions->setObjectName(QStringLiteral("singingInstructions"));
    singingInstructions->setAlignment(Qt::AlignCenter);
    singingInstructions->setWordWrap(true);
    column->addWidget(singingInstructions);
    grid->addLayout(column, 1, 0);
    microphoneImage = new TMicrophoneImage(this);
    microphoneImage->setObjectName(QStringLiteral("microphoneImage"));
    grid->addWidget(microphoneImage, 1, 1);
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    grid->addWidget(btnHelp, 0, 1, Qt::AlignRight);
    grid->addItem(new QSpacerItem(20, 48, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    drillButtons = new TDrillButtonBox(this);
    drillButtons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(drillButtons, 6, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    connectCommon();
    retranslateUi();
}

void TSIntSinDrillForm::retranslateUi()
{
    instructions->setText(TSIntSinDrillFormTexts::tr("instructions placeholder"));
    intervalName->setText(TSIntSinDrillFormTexts::tr("Interval name"));
    singingInstructions->setText(TSIntSinDrillFormTexts::tr("instructions placeholder - singing"));
    singingInstructions->setProperty("style", QStringLiteral("topicInstructions2"));
    singingInstructions->style()->unpolish(singingInstructions);
    singingInstructions->style()->polish(singingInstructions);
    btnHelp->setText(QStringLiteral("..."));
    drillButtons->retranslateUi();
    // A question on show keeps its texts.
    if (TSIntSinDrill *d = intSinDrill(); d && d->questionNoteCount > 0) {
        intervalName->setText(d->questionCaption);
        TSingingInstruction::showStartHint(singingInstructions);
        instructions->setText(d->instruction);
    }
    applyStartText();
    updateReplayButton();
}

TSIntSinDrill *TSIntSinDrillForm::intSinDrill() const
{
    return qobject_cast<TSIntSinDrill *>(drill);
}

void TSIntSinDrillForm::showQuestion()
{
    TSIntSinDrill *d = intSinDrill();
    if (!d)
        return;
    intervalName->setText(d->questionCaption);
    TSingingInstruction::showStartHint(singingInstructions);
    instructions->setText(d->instruction);
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->setExpectedNotes(d->questionNotes, true);
    const TPitchRange vocal = d->userVocalRange();
    hub->setVocalRange(vocal.low.midiNote(), vocal.high.midiNote());
    restoreTempo();
    resumeQuestion();
}

void TSIntSinDrillForm::restartAnswer()
{
    TSIntSinDrill *d = intSinDrill();
    if (!d)
        return;
    d->answerNotes.clear();
    d->answerNotes.append(d->givenNote);
    d->answerNoteCount = 1;
    TAudioSystem::instance()->midiHub()->setExpectedNote(d->answerNoteCount);
    if (d->controllers.allowedCount() > 0)
        if (TScreenDevices *devices = screenDevices())
            devices->showNotes(d->questionNotes.pitches(), false);
}

void TSIntSinDrillForm::playQuestion()
{
    if (TSIntSinDrill *d = intSinDrill()) {
        TMidiPlayNote note = d->givenNote;
        note.duration = 2;
        playNote(note);
    }
}

void TSIntSinDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSIntSinDrill *d = intSinDrill();
    if (!d || d->answerNoteCount >= d->questionNoteCount)
        return;
    if (d->answerNotes.indexOfPitch(TPitch(noteName, octave)) >= 0)
        return;
    d->answerNotes.appendNote(TPitch(noteName, octave), 1);
    d->answerNoteCount = d->answerNotes.count();
    if (d->answerNoteCount < d->questionNoteCount)
        TAudioSystem::instance()->midiHub()->setExpectedNote(d->answerNoteCount);
    else
        completeAnswer();
}
