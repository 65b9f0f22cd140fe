/*
 * Shows a two-part rhythm pattern picked from a list and builds the MIDI file that Play sounds for
 * it. Choosing a row loads the pattern into the notation view and records in m_twoParts whether it
 * has exactly two parts. That flag enables the play controls, and soundData() checks it again
 * before reading notes. Pressing Play makes soundData() read the notes from the view, repeat them
 * as the spin box asks and write them as bytes for the play controls, so a new repetition count
 * takes effect at the next press.
 */
#include "lessons/infowidgets/vpolrhyinfowidget.h"

#include "widgets/forms.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/smf.h"
#include "theory/duration.h"
#include "theory/polyrhythms.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/listwidget.h"

#include <QBuffer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace {
// Used both for playback from the staff and for the tracks of the MIDI file, so the two ways of
// playing sound alike.
constexpr int rightHandNote = 39;
constexpr int leftHandNote = 56;
} // namespace

TVPolRhyInfoWidget::TVPolRhyInfoWidget(int terminology, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TVPolRhyInfo"));
    resize(880, 612);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    label = new QLabel(QCoreApplication::translate("TVPolRhyInfo", "Patterns"), this);
    label->setObjectName(QStringLiteral("label"));
    patterns = new TListWidget(this);
    patterns->setObjectName(QStringLiteral("patterns"));
    patterns->setMinimumHeight(200);
    grpRepetitions = new QGroupBox(QCoreApplication::translate("TVPolRhyInfo", "Options"), this);
    grpRepetitions->setObjectName(QStringLiteral("grpRepetitions"));
    auto *options = new QGridLayout(grpRepetitions);
    options->setObjectName(QStringLiteral("gridLayout_2"));
    label_2 = new QLabel(QCoreApplication::translate("TVPolRhyInfo", "Repetitions"), grpRepetitions);
    label_2->setObjectName(QStringLiteral("label_2"));
    repetitions = new QSpinBox(grpRepetitions);
    repetitions->setObjectName(QStringLiteral("repetitions"));
    repetitions->setRange(1, 16);
    repetitions->setValue(2);
    playControls = new TPlayControls(grpRepetitions);
    playControls->setObjectName(QStringLiteral("playControls"));
    options->addWidget(label_2, 0, 0);
    options->addWidget(repetitions, 0, 1);
    options->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    options->addWidget(playControls, 0, 3);
    options->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    notation = new TNotation(this);
    notation->setObjectName(QStringLiteral("notation"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(1);
    notation->setSizePolicy(policy);
    notation->setMinimumHeight(250);
    grid->addWidget(label, 0, 0);
    grid->addWidget(patterns, 1, 0);
    grid->addWidget(grpRepetitions, 1, 1, 1, 2);
    grid->addWidget(notation, 3, 0, 1, 3);
    // Wires the on_ slots by matching object names, so the children must exist and carry their
    // names by now; renaming patterns or playControls would cut the link without a compile error.
    QMetaObject::connectSlotsByName(this);

    patterns->clearItems();
    for (const TPolRhyPattern *p : TPolRhyPatternList::instance())
        patterns->addValueItem(TDuration::expandDurationTags(p->name, terminology), p->number, false, false);
    // Called directly so that a pattern is loaded and the state of Play is settled before the user
    // picks a row.
    on_patterns_currentRowChanged(0);
}

void TVPolRhyInfoWidget::on_patterns_currentRowChanged(int index)
{
    TAudioSystem::instance()->stopAll();
    const int number = index < 0 ? 0 : patterns->valueAt(index, 0);
    const TPolRhyPattern *pattern = TPolRhyPatternList::instance().patternByNum(number);
    notation->reset();
    notation->justified = njSingle;
    // Cleared before loading, so a missing pattern, a load error or a wrong part count all leave
    // Play disabled.
    m_twoParts = false;
    if (pattern) {
        const QString error = notation->loadFromData(pattern->notation);
        if (!error.isEmpty()) {
            showErrorBox(this, tr("Load pattern"), error);
        } else if (notation->partCount() == 2) {
            m_twoParts = true;
            notation->playUnits = npmAll | npmPart;
            notation->setMouseMode(nmmSelectToPlay, true);
            notation->measureMarginBottom = 0;
            notation->measureMarginTop = 0;
            notation->systemMarginBottom = 0;
            notation->systemMarginTop = 0;
            TNotationPart *right = notation->part(0);
            TNotationPart *left = notation->part(1);
            right->partName = tr("Right Hand");
            right->playChannel = 10;
            right->playInstrument = rightHandNote;
            left->partName = tr("Left Hand");
            left->playChannel = 10;
            left->playInstrument = leftHandNote;
        } else {
            showErrorBox(this, tr("Load pattern"), tr("Pattern does not have 2 parts."));
        }
    }
    // Play reads the two hands' tracks: only a pattern of two parts has them
    playControls->setEnabled(m_twoParts);
    notation->relayout();
}

// An empty array means there is nothing to play: no two-part pattern is loaded, fewer than two
// tracks were read, or writing the file failed.
QByteArray TVPolRhyInfoWidget::soundData() const
{
    if (!m_twoParts)
        return QByteArray();
    TMidiPlayTrackSet read;
    notation->getPlayNotes(read, -1);
    // Tracks 0 and 1 are indexed below without further checks.
    if (read.tracks.size() < 2)
        return QByteArray();
    TMidiPlayTrackSet played = read;
    // The copy already holds one pass, so the loop starts at 1: a value of 3 appends twice. Notes
    // come from the unchanged read; appending played to itself would double it each time and give
    // 4 passes instead of 3.
    for (int r = 1; r < repetitions->value(); ++r)
        for (int t = 0; t < 2; ++t)
            played.tracks[t].notes.append(read.tracks.at(t).notes);
    played.tracks[0].setChannel(10);
    played.tracks[0].setDrumNote(rightHandNote);
    played.tracks[1].setChannel(10);
    played.tracks[1].setDrumNote(leftHandNote);
    TSMF smf;
    smf.setFromTrackSet(played);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !smf.writeTo(&buffer))
        return QByteArray();
    return bytes;
}

void TVPolRhyInfoWidget::on_playControls_playClicked()
{
    playControls->setSoundData(soundData());
}
