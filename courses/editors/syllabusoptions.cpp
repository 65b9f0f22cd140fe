/*
 * Builds the controls for a syllabus's drill options (rhythm terms, solfege, metronome, instrument
 * and drum sounds) and the page that stacks them with a chord widget and a time signature widget.
 * pageTitle() loads the chosen syllabus into the widget for the given kind and remembers number
 * and kind; canLeave() later finds the syllabus again by number and has that widget write its
 * values back. In between, the drill options live in the controls and in a working copy of the
 * solfege settings. The combo boxes have to be filled before options are loaded, because a number
 * without a row is shown as no selection and kept as stored. The example buttons share one player
 * and stop it before playing.
 */
#include "courses/editors/syllabusoptions.h"

#include "courses/editors/solfegesyllablesform.h"
#include "courses/editors/syllabusoptionschord.h"
#include "courses/editors/syllabusoptionstimesig.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "sound/sources/midiinstruments.h"
#include "theory/playnote.h"
#include "widgets/combobox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Supplies the translation context "syllabusOptionsWidget", which differs from the widget's class
// name. Texts are looked up under this context, so changing it would lose their translations.
struct TSyllabusOptionsWidgetTexts
{
    Q_DECLARE_TR_FUNCTIONS(syllabusOptionsWidget)
};
} // namespace

namespace {
// The object name is more than a label: connectSlotsByName() in the constructor finds the click
// handlers through it, so "btnPlayDrumExample" leads to on_btnPlayDrumExample_clicked().
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The button gets no icon here; the constructor sets the icons of all the play buttons together
// near its end.
QToolButton *playButton(QWidget *parent, const char *name)
{
    auto *b = named<QToolButton>(parent, name);
    b->setProperty("style", QStringLiteral("btnTool"));
    b->setIconSize(QSize(20, 20));
    return b;
}

QFrame *horizontalLine(QWidget *parent, const char *name)
{
    auto *l = named<QFrame>(parent, name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Shared by all the option widgets. Null means that the audio system's own player is used.
TSyllabusOptionsWidget::TPlayerSource playerSource = nullptr;

// Used when a record holds 0 or less for the hand's tap drum, both when showing the record and
// when reading it back. The two places must agree on the number.
const int defaultTapLeft = 56;
const int defaultTapRight = 39;
}

// The order matters: controls are created with their names, then the slots are connected by name,
// then the texts are set. The combo boxes stay empty here, so the owner must call fillComboBoxes()
// before setOptions().
TSyllabusOptionsWidget::TSyllabusOptionsWidget(QWidget *parent) : QWidget(parent)
{
    styleGroup = new QButtonGroup(this);
    setObjectName(QStringLiteral("syllabusOptionsWidget"));
    mainLayout = new QGridLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setContentsMargins(0, 0, 0, 0);

    groupRhythmTerminology = named<QGroupBox>(this, "groupRhythmTerminology");
    auto *terms = new QVBoxLayout(groupRhythmTerminology);
    // Check boxes rather than radio buttons, so both terminologies can be on together.
    cbRhythmUS = named<QCheckBox>(groupRhythmTerminology, "cbRhythmUS");
    cbRhythmUK = named<QCheckBox>(groupRhythmTerminology, "cbRhythmUK");
    cbRhythmUK->setChecked(true);
    terms->addWidget(cbRhythmUS);
    terms->addWidget(cbRhythmUK);
    mainLayout->addWidget(groupRhythmTerminology, 0, 0);

    solfegeGroup = named<QGroupBox>(this, "solfegeGroup");
    auto *solfegeLayout = new QVBoxLayout(solfegeGroup);
    fixedDo = named<QRadioButton>(solfegeGroup, "fixedDo");
    movableDo = named<QRadioButton>(solfegeGroup, "movableDo");
    movableDoLa = named<QRadioButton>(solfegeGroup, "movableDoLa");
    lineSolfege = horizontalLine(solfegeGroup, "lineSolfege");
    btnSolfegeSyllables = named<QPushButton>(solfegeGroup, "btnSolfegeSyllables");
    btnSolfegeSyllables->setProperty("style", QStringLiteral("btnBlank"));
    // The list type is spelled out because the elements have different pointer types, from which
    // no common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{fixedDo, movableDo, movableDoLa, lineSolfege})
        solfegeLayout->addWidget(w);
    auto *syllableRow = new QHBoxLayout;
    syllableRow->addWidget(btnSolfegeSyllables);
    syllableRow->addStretch(1);
    solfegeLayout->addLayout(syllableRow);
    mainLayout->addWidget(solfegeGroup, 1, 0);

    groupMetronome = named<QGroupBox>(this, "groupMetronome");
    auto *metro = new QGridLayout(groupMetronome);
    labelMetronomeStart = named<QLabel>(groupMetronome, "labelMetronomeStart");
    comboMetronomeStart = named<TComboBox>(groupMetronome, "comboMetronomeStart");
    labelMetronomeBeat = named<QLabel>(groupMetronome, "labelMetronomeBeat");
    comboMetronomeBeat = named<TComboBox>(groupMetronome, "comboMetronomeBeat");
    btnPlayMetronomeSoundExample = playButton(groupMetronome, "btnPlayMetronomeSoundExample");
    metro->addWidget(labelMetronomeStart, 0, 0);
    metro->addWidget(comboMetronomeStart, 0, 1);
    metro->addWidget(labelMetronomeBeat, 1, 0);
    metro->addWidget(comboMetronomeBeat, 1, 1);
    metro->addWidget(btnPlayMetronomeSoundExample, 1, 2);
    metro->setColumnStretch(1, 1);
    mainLayout->addWidget(groupMetronome, 2, 0);

    groupInstrumentChoice = named<QGroupBox>(this, "groupInstrumentChoice");
    auto *choice = new QVBoxLayout(groupInstrumentChoice);
    // Radio buttons with the same parent exclude each other by default, so this pair needs no
    // button group, unlike the solfege styles, whose ids are needed.
    rbInstrumentSingle = named<QRadioButton>(groupInstrumentChoice, "rbInstrumentSingle");
    rbInstrumentRandom = named<QRadioButton>(groupInstrumentChoice, "rbInstrumentRandom");
    rbInstrumentSingle->setChecked(true);
    choice->addWidget(rbInstrumentSingle);
    choice->addWidget(rbInstrumentRandom);
    mainLayout->addWidget(groupInstrumentChoice, 0, 1);

    groupInstrumentSound = named<QGroupBox>(this, "groupInstrumentSound");
    auto *sounds = new QGridLayout(groupInstrumentSound);
    labelInstrumentSound = named<QLabel>(groupInstrumentSound, "labelInstrumentSound");
    comboInstrument = named<TComboBox>(groupInstrumentSound, "comboInstrument");
    btnPlayInstrumentSoundExample = playButton(groupInstrumentSound, "btnPlayInstrumentSoundExample");
    labelDrumSoundPlay = named<QLabel>(groupInstrumentSound, "labelDrumSoundPlay");
    comboDrumPlay = named<TComboBox>(groupInstrumentSound, "comboDrumPlay");
    btnPlayDrumExample = playButton(groupInstrumentSound, "btnPlayDrumExample");
    labelDrumSoundTap = named<QLabel>(groupInstrumentSound, "labelDrumSoundTap");
    comboDrumTap = named<TComboBox>(groupInstrumentSound, "comboDrumTap");
    btnPlayDrumTapExample = playButton(groupInstrumentSound, "btnPlayDrumTapExample");
    line = horizontalLine(groupInstrumentSound, "line");
    label = named<QLabel>(groupInstrumentSound, "label");
    comboDrumTapRight = named<TComboBox>(groupInstrumentSound, "comboDrumTapRight");
    label_2 = named<QLabel>(groupInstrumentSound, "label_2");
    comboDrumTapLeft = named<TComboBox>(groupInstrumentSound, "comboDrumTapLeft");
    btnPlayDrumTapBothExample = playButton(groupInstrumentSound, "btnPlayDrumTapBothExample");
    // After the loop row is 3: the separating line takes row 3, the right hand row 4, and the left
    // hand row 5 together with the button that plays both hands.
    int row = 0;
    for (auto triple : {std::make_tuple((QWidget *)labelInstrumentSound, comboInstrument, btnPlayInstrumentSoundExample),
                        std::make_tuple((QWidget *)labelDrumSoundPlay, comboDrumPlay, btnPlayDrumExample),
                        std::make_tuple((QWidget *)labelDrumSoundTap, comboDrumTap, btnPlayDrumTapExample)}) {
        sounds->addWidget(std::get<0>(triple), row, 0);
        sounds->addWidget(std::get<1>(triple), row, 1);
        sounds->addWidget(std::get<2>(triple), row, 2);
        ++row;
    }
    sounds->addWidget(line, row++, 0, 1, 3);
    sounds->addWidget(label, row, 0);
    sounds->addWidget(comboDrumTapRight, row++, 1);
    sounds->addWidget(label_2, row, 0);
    sounds->addWidget(comboDrumTapLeft, row, 1);
    sounds->addWidget(btnPlayDrumTapBothExample, row, 2);
    sounds->setColumnStretch(1, 1);
    // Spans rows 1 and 2 of the right column, so it stands beside both the solfege and the
    // metronome group.
    mainLayout->addWidget(groupInstrumentSound, 1, 1, 2, 1);
    for (TComboBox *c : {comboMetronomeStart, comboMetronomeBeat, comboInstrument, comboDrumPlay, comboDrumTap,
                         comboDrumTapRight, comboDrumTapLeft})
        c->setMaxVisibleItems(8);

    // Each call starts from the widget that the previous call ended with. To insert a control,
    // replace one link by two; otherwise the chain breaks at that point.
    setTabOrder(cbRhythmUS, cbRhythmUK);
    setTabOrder(cbRhythmUK, rbInstrumentSingle);
    setTabOrder(rbInstrumentSingle, rbInstrumentRandom);
    setTabOrder(rbInstrumentRandom, fixedDo);
    setTabOrder(fixedDo, movableDo);
    setTabOrder(movableDo, movableDoLa);
    setTabOrder(movableDoLa, btnSolfegeSyllables);
    setTabOrder(btnSolfegeSyllables, comboInstrument);
    setTabOrder(comboInstrument, btnPlayInstrumentSoundExample);
    setTabOrder(btnPlayInstrumentSoundExample, comboDrumPlay);
    setTabOrder(comboDrumPlay, btnPlayDrumExample);
    setTabOrder(btnPlayDrumExample, comboDrumTap);
    setTabOrder(comboDrumTap, btnPlayDrumTapExample);
    setTabOrder(btnPlayDrumTapExample, comboMetronomeStart);
    setTabOrder(comboMetronomeStart, comboMetronomeBeat);
    setTabOrder(comboMetronomeBeat, btnPlayMetronomeSoundExample);

    // Finds children by object name, so it has to run after the controls have been created and
    // named.
    QMetaObject::connectSlotsByName(this);
    // The ids 0, 1 and 2 are the values kept in solfege.style: setOptions() looks a button up by
    // style and getOptions() stores the checked id. Renumbering the buttons would change the
    // meaning of existing records.
    styleGroup->addButton(fixedDo, 0);
    styleGroup->addButton(movableDo, 1);
    styleGroup->addButton(movableDoLa, 2);
    // a chosen style enables the syllable names at once
    connect(styleGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &TSyllabusOptionsWidget::doStyle_clicked);
    // Only sets texts at this point: the combo boxes are still empty, so retranslate() returns
    // before its refill.
    retranslate();
    for (QToolButton *b : {btnPlayMetronomeSoundExample, btnPlayInstrumentSoundExample, btnPlayDrumExample,
                           btnPlayDrumTapExample, btnPlayDrumTapBothExample})
        b->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    addButtonImages(this);
    // Needed here although retranslate() ends with the same call, because the early return for
    // empty combo boxes skips it.
    applyGermanRule();
}

TSyllabusOptionsWidget::~TSyllabusOptionsWidget() = default;

// Applies to all the option widgets and takes effect at the next click, since player() asks the
// source each time. Passing null goes back to the audio system's player.
void TSyllabusOptionsWidget::setPlayerSource(TPlayerSource source)
{
    playerSource = source;
}

// A source must return a non-null player, as the play handlers call stop() on the result at once.
TMidiPlay *TSyllabusOptionsWidget::player()
{
    return playerSource ? playerSource() : TAudioSystem::instance()->midiPlay();
}

// Under German notation the US box is disabled and the UK box hidden. Their check marks are left
// alone, so getOptions() still reads back what setOptions() put there.
void TSyllabusOptionsWidget::applyGermanRule()
{
    if (!programSettings()->isGermanNotation())
        return;
    cbRhythmUS->setEnabled(false);
    cbRhythmUK->hide();
}

// Can be called again whenever the language changes. The drum and instrument names are rebuilt
// too, so the chosen numbers are read first and selected again afterwards; a number stays valid
// where a row position might not.
void TSyllabusOptionsWidget::retranslate()
{
    const int drum = comboDrumPlay->currentValue(0), tap = comboDrumTap->currentValue(0),
              instrument = comboInstrument->currentValue(0), beat = comboMetronomeBeat->currentValue(0),
              start = comboMetronomeStart->currentValue(0);
    setWindowTitle(TSyllabusOptionsWidgetTexts::tr("Form"));
    groupRhythmTerminology->setTitle(TSyllabusOptionsWidgetTexts::tr("Rhythm Terminology"));
    cbRhythmUS->setText(TSyllabusOptionsWidgetTexts::tr("US style (half, quarter notes)"));
    cbRhythmUK->setText(TSyllabusOptionsWidgetTexts::tr("UK style (minims, crotchets)"));
    // a choice only English texts follow
    groupRhythmTerminology->setVisible(programSettings()->rhythmStyleMatters());
    solfegeGroup->setTitle(TSyllabusOptionsWidgetTexts::tr("Solfege Options"));
    fixedDo->setText(TSyllabusOptionsWidgetTexts::tr("Fixed Do"));
    movableDo->setText(TSyllabusOptionsWidgetTexts::tr("Movable Do"));
    movableDoLa->setText(TSyllabusOptionsWidgetTexts::tr("Movable Do - La"));
    btnSolfegeSyllables->setText(TSyllabusOptionsWidgetTexts::tr("Syllable Names"));
    groupMetronome->setTitle(TSyllabusOptionsWidgetTexts::tr("Metronome Sounds"));
    labelMetronomeStart->setText(TSyllabusOptionsWidgetTexts::tr("Start of bar sound"));
    labelMetronomeBeat->setText(TSyllabusOptionsWidgetTexts::tr("Beat sound"));
    groupInstrumentChoice->setTitle(TSyllabusOptionsWidgetTexts::tr("Instrument Choice"));
    rbInstrumentSingle->setText(TSyllabusOptionsWidgetTexts::tr("Single instrument sound"));
    rbInstrumentRandom->setText(TSyllabusOptionsWidgetTexts::tr("Random instrument sounds"));
    groupInstrumentSound->setTitle(TSyllabusOptionsWidgetTexts::tr("Instrument Sounds"));
    labelInstrumentSound->setText(TSyllabusOptionsWidgetTexts::tr("Single instrument sound"));
    labelDrumSoundPlay->setText(TSyllabusOptionsWidgetTexts::tr("Drum playback sound"));
    labelDrumSoundTap->setText(TSyllabusOptionsWidgetTexts::tr("Drum tapping sound (single)"));
    label->setText(TSyllabusOptionsWidgetTexts::tr("Drum tapping sound (right hand)"));
    label_2->setText(TSyllabusOptionsWidgetTexts::tr("(left hand)"));
    // One list is enough to test, because fillComboBoxes() fills all the sound lists together.
    if (comboDrumPlay->count() == 0)
        return;   // not filled yet
    fillComboBoxes();
    comboDrumPlay->setCurrentValue(drum);
    comboDrumTap->setCurrentValue(tap);
    comboInstrument->setCurrentValue(instrument);
    comboMetronomeBeat->setCurrentValue(beat);
    comboMetronomeStart->setCurrentValue(start);
    applyGermanRule();
}

// Playback and both metronome sounds offer every drum, while the tapping lists offer just the
// drums that have a sound of their own. Each row carries the drum or instrument number, which is
// what the options store.
void TSyllabusOptionsWidget::fillComboBoxes()
{
    TValueNameList drums, tapped, instruments;
    for (const TMidiDrum &d : midiDrums()) {
        drums.append(TValueName(d.number, d.name));
        if (!d.sound.isEmpty())
            tapped.append(TValueName(d.number, d.name));
    }
    // without any recorded sample taps sound through MIDI: every drum is offered
    if (tapped.isEmpty())
        tapped = drums;
    for (const TMidiInstrument &i : midiInstruments())
        instruments.append(TValueName(i.number, i.name));
    // The current number is read before the list is replaced and handed to setList(), since the
    // old rows are gone afterwards.
    for (TComboBox *c : {comboDrumPlay, comboMetronomeStart, comboMetronomeBeat}) {
        const int keep = c->currentValue(0);
        c->setList(drums, keep, -1);
    }
    for (TComboBox *c : {comboDrumTap, comboDrumTapRight, comboDrumTapLeft}) {
        const int keep = c->currentValue(0);
        c->setList(tapped, keep, -1);
    }
    const int keep = comboInstrument->currentValue(0);
    comboInstrument->setList(instruments, keep, -1);
}

// isHidden() reports the group's own hidden flag, not whether it is on screen, so the answer also
// holds while the page around it is not shown. The group is one of those that setShowForMain()
// switches.
bool TSyllabusOptionsWidget::showForMain() const
{
    return groupInstrumentChoice->isHidden();
}

// Switching this on leaves the rhythm terminology as the one group that is not hidden here; its
// visibility is decided in retranslate().
void TSyllabusOptionsWidget::setShowForMain(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{groupMetronome, solfegeGroup, btnSolfegeSyllables,
                                                       groupInstrumentChoice, groupInstrumentSound})
        w->setHidden(on);
    if (on) {
        // Without this, the spacing of the grid could still leave gaps around the hidden groups.
        mainLayout->setHorizontalSpacing(0);
        mainLayout->setVerticalSpacing(0);
    } else {
        // -1 removes the explicit value, so the spacing comes from the style again.
        mainLayout->setHorizontalSpacing(-1);
        mainLayout->setVerticalSpacing(-1);
    }
}

namespace {
// Selects the value's row; a value without a row selects nothing and is kept by the caller.
void selectValue(TComboBox *combo, int value)
{
    // Reading the value back shows whether it has a row. If 999 has none, the comparison fails and
    // the index becomes -1, so no wrong sound is shown as chosen; chosenValue() then returns the
    // stored 999 instead of a row's number.
    combo->setCurrentValue(value);
    if (combo->currentValue(-1) != value)
        combo->setCurrentIndex(-1);
}

// The combo's value, or the stored one when the combo shows no row.
int chosenValue(const TComboBox *combo, int stored)
{
    return combo->currentIndex() < 0 ? stored : combo->currentValue(stored);
}
}

// Loads a record into the controls without changing the record. The combo boxes must be filled by
// now, or each sound ends up without a selection.
void TSyllabusOptionsWidget::setOptions(const TDrillOptions &record)
{
    cbRhythmUS->setChecked(record.rhythmUS);
    cbRhythmUK->setChecked(record.rhythmUK);
    rbInstrumentRandom->setChecked(record.randomInstrument);
    rbInstrumentSingle->setChecked(!record.randomInstrument);
    selectValue(comboInstrument, record.instrumentNumber);
    selectValue(comboDrumPlay, record.drumNumber);
    selectValue(comboDrumTap, record.drumNumberTap);
    selectValue(comboMetronomeStart, record.metronomeStart);
    selectValue(comboMetronomeBeat, record.metronomeBeat);
    // A record without a left hand drum shows the default: 0 selects 56, while a stored 40 is
    // looked up as 40.
    selectValue(comboDrumTapLeft, record.drumNumberTapLeft > 0 ? record.drumNumberTapLeft : defaultTapLeft);
    selectValue(comboDrumTapRight, record.drumNumberTapRight > 0 ? record.drumNumberTapRight : defaultTapRight);
    // A working copy: the syllable editor changes this one, and the record receives it only in
    // getOptions().
    solfege = record.solfege;
    // Must be reset with each load, or syllables edited for the previous record would be reported
    // as a change to this one.
    syllablesChanged = false;
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // buttons are cleared. Otherwise the previous record's style would stay checked when the new
    // style has no button.
    styleGroup->setExclusive(false);
    for (QAbstractButton *b : styleGroup->buttons())
        b->setChecked(false);
    styleGroup->setExclusive(true);
    // button() returns null for a style other than 0, 1 or 2. No button is then checked,
    // checkedId() is -1, and getOptions() leaves the style as it was.
    if (QAbstractButton *b = styleGroup->button(solfege.style))
        b->setChecked(true);
    btnSolfegeSyllables->setEnabled(styleGroup->checkedId() >= 0);
}

// Writes the controls into the record and marks it as modified where a value differs. The flags
// are only ever set here, never cleared, so a change noted earlier survives a call that finds
// none.
void TSyllabusOptionsWidget::getOptions(TDrillOptions &record)
{
    // Comparing before assigning is what keeps an unchanged record unmarked. The record is
    // captured by reference, so the flag lands in the caller's object.
    auto takeBool = [&record](bool &field, bool value) {
        if (field != value) {
            field = value;
            record.optionsModified = true;
        }
    };
    auto takeInt = [&record](int &field, int value) {
        if (field != value) {
            field = value;
            record.optionsModified = true;
        }
    };
    takeBool(record.rhythmUS, cbRhythmUS->isChecked());
    takeBool(record.rhythmUK, cbRhythmUK->isChecked());
    takeBool(record.randomInstrument, rbInstrumentRandom->isChecked());
    // a stored sound without a row in its list is kept
    takeInt(record.instrumentNumber, chosenValue(comboInstrument, record.instrumentNumber));
    takeInt(record.drumNumber, chosenValue(comboDrumPlay, record.drumNumber));
    takeInt(record.drumNumberTap, chosenValue(comboDrumTap, record.drumNumberTap));
    // The fallback is the same default that setOptions() showed. A stored 0 therefore comes back
    // as 56 when the selection was not touched, and this counts as a modification.
    takeInt(record.drumNumberTapLeft, chosenValue(comboDrumTapLeft, record.drumNumberTapLeft > 0
                                                                         ? record.drumNumberTapLeft
                                                                         : defaultTapLeft));
    takeInt(record.drumNumberTapRight, chosenValue(comboDrumTapRight, record.drumNumberTapRight > 0
                                                                           ? record.drumNumberTapRight
                                                                           : defaultTapRight));
    takeInt(record.metronomeStart, chosenValue(comboMetronomeStart, record.metronomeStart));
    takeInt(record.metronomeBeat, chosenValue(comboMetronomeBeat, record.metronomeBeat));
    // a style outside the buttons is kept
    if (styleGroup->checkedId() >= 0)
        solfege.style = styleGroup->checkedId();
    // Style and syllables have separate flags but share one structure, which is copied once if
    // either changed. Going from style 0 to 2 sets optionsModified alone; edited syllables set
    // solfegeModified.
    bool copy = false;
    // Has to be compared before the copy below, which makes both styles equal.
    if (solfege.style != record.solfege.style) {
        record.optionsModified = true;
        copy = true;
    }
    if (syllablesChanged) {
        record.solfegeModified = true;
        copy = true;
    }
    if (copy)
        record.solfege = solfege;
    // The change has been handed over, so a second call without further editing does not set
    // solfegeModified again.
    syllablesChanged = false;
}

// Runs on clicks alone: buttonClicked is not emitted when code checks a button, which is why
// setOptions() updates the syllable button itself. The name does not fit the automatic pattern, so
// the constructor connects it explicitly.
void TSyllabusOptionsWidget::doStyle_clicked()
{
    btnSolfegeSyllables->setEnabled(styleGroup->checkedId() >= 0);
}

void TSyllabusOptionsWidget::on_btnSolfegeSyllables_clicked()
{
    // The style goes into the working copy first, so the editor opens with the style that is
    // checked now and not with the one last loaded.
    if (styleGroup->checkedId() >= 0)
        solfege.style = styleGroup->checkedId();
    // A false result leaves the flag as it is, so an earlier accepted edit still counts after a
    // later one is cancelled.
    if (editSolfegeSyllables(solfege, this))
        syllablesChanged = true;
}

// Stops whatever is playing, then plays one longer and two shorter strokes. %1 occurs three times
// and a single arg() fills them all: drum 56 gives "X10 L4 N56 L8 N56 N56". Without a selection
// the number is 0 and nothing is played.
void TSyllabusOptionsWidget::on_btnPlayDrumExample_clicked()
{
    TMidiPlay *p = player();
    p->stop();
    const int n = comboDrumPlay->currentValue(0);
    if (n > 0)
        p->playString(QStringLiteral("X10 L4 N%1 L8 N%1 N%1").arg(n));
}

// The same rhythm as the playback example, but with the drum chosen for single taps, so the two
// sounds can be compared.
void TSyllabusOptionsWidget::on_btnPlayDrumTapExample_clicked()
{
    TMidiPlay *p = player();
    p->stop();
    const int n = comboDrumTap->currentValue(0);
    if (n > 0)
        p->playString(QStringLiteral("X10 L4 N%1 L8 N%1 N%1").arg(n));
}

// Plays four beats, the first with the start of bar sound. The first arg() fills %1 and the second
// fills all three %2: sounds 34 and 33 give "N34 N33 N33 N33". Both sounds must be chosen, or
// nothing is played.
void TSyllabusOptionsWidget::on_btnPlayMetronomeSoundExample_clicked()
{
    TMidiPlay *p = player();
    p->stop();
    const int s = comboMetronomeStart->currentValue(0);
    const int b = comboMetronomeBeat->currentValue(0);
    if (s > 0 && b > 0)
        p->playString(QStringLiteral("X10 L4 N%1 N%2 N%2 N%2").arg(s).arg(b));
}

void TSyllabusOptionsWidget::on_btnPlayInstrumentSoundExample_clicked()
{
    TMidiPlay *p = player();
    p->stop();
    const int i = comboInstrument->currentValue(0);
    if (i <= 0)
        return;
    // Must come before playString(), so that the phrase sounds with the chosen instrument.
    p->setInstrument(i);
    p->playString(QStringLiteral("O5 L8 CDEFGAB>C R <L0CEG L4>C"));
}

// Plays both hands together, two groups of five notes in the right against two groups of four in
// the left, so that the two drums can be told apart. The notes are put into a MIDI file object,
// because the hands need separate note lists.
void TSyllabusOptionsWidget::on_btnPlayDrumTapBothExample_clicked()
{
    TMidiPlay *p = player();
    p->stop();
    const int right = comboDrumTapRight->currentValue(0);
    const int left = comboDrumTapLeft->currentValue(0);
    // Both drums are needed; with one missing, the old sound has been stopped and nothing new
    // starts.
    if (right <= 0 || left <= 0)
        return;
    TMidiPlayNoteList rightHand, leftHand;
    rightHand.parsePlayString(QStringLiteral("X10 T4:5:4 EEEEE T4:5:4 EEEEE"), true);
    leftHand.parsePlayString(QStringLiteral("X10 L4 EEEE L4 EEEE"), true);
    // The E in the strings only carries the rhythm: each note that is not a rest gets the drum
    // number here. The loop variable has to be a reference, or the list would stay unchanged.
    for (TMidiPlayNote &n : rightHand)
        if (!n.rest)
            n.noteNum = right;
    for (TMidiPlayNote &n : leftHand)
        if (!n.rest)
            n.noteNum = left;
    TSMF file;
    file.setTimeSig(TTimeSigClass::ts44);
    file.setTempo(90);
    file.appendNotes(rightHand, 0, 1, 0);
    file.appendNotes(leftHand, 0, 2, 0);
    // The left hand was appended after the whole right hand, so the events have to be put in order
    // before they are played together.
    file.sortEvents();
    p->playSMF(file, true, false);
}

// ---------------------------------------------------------------------------

TSyllabusOptionsPage::TSyllabusOptionsPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    setObjectName(QStringLiteral("syllabusOptionsPage"));
    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stack"));
    optionsWidget = new TSyllabusOptionsWidget(stack);
    // Has to happen before the first pageTitle(), which loads options and selects rows by number.
    optionsWidget->fillComboBoxes();
    chordWidget = new TSyllabusOptionsChordWidget(stack);
    chordWidget->refreshChordList();
    timeSigWidget = new TSyllabusOptionsTimeSigWidget(stack);
    stack->addWidget(optionsWidget);
    stack->addWidget(chordWidget);
    stack->addWidget(timeSigWidget);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(stack);
}

TSyllabusOptionsPage::~TSyllabusOptionsPage() = default;

// Looks the syllabus up by number each time instead of keeping a pointer, so one that was removed
// in the meantime yields null rather than a stale address. Returns null as well without a session
// or a syllabus list.
TSyllabus *TSyllabusOptionsPage::findSyllabus() const
{
    if (!session() || !session()->syllabi())
        return nullptr;
    return session()->syllabi()->findNum(syllabusNum);
}

// Does more than its name says: it loads the syllabus's options into the widget for the kind,
// brings that widget to the front and remembers both numbers for canLeave() and helpPath(). The
// controls are overwritten, so call canLeave() first if edits to the previous syllabus are to be
// kept.
QString TSyllabusOptionsPage::pageTitle(int number, int newKind)
{
    // findSyllabus() cannot be used here, because syllabusNum still holds the previous number
    // until the end of the method.
    TSyllabus *s = nullptr;
    if (session() && session()->syllabi())
        s = session()->syllabi()->findNum(number);
    // An unknown number shows the blank syllabus's options. Edits made to them go nowhere, because
    // canLeave() finds no syllabus under that number.
    if (!s)
        s = &blankSyllabus;
    QString title;
    // The kinds 34, 35 and 36 also appear in helpPath() and canLeave(); a new kind needs a case in
    // all three. An unknown kind leaves the visible widget as it is and yields an empty title.
    switch (newKind) {
    case 34:
        optionsWidget->setOptions(s->drillOptions);
        stack->setCurrentWidget(optionsWidget);
        title = tr("Drill Options - %1").arg(s->name);
        break;
    case 35:
        chordWidget->setOptions(s->drillOptions);
        stack->setCurrentWidget(chordWidget);
        title = tr("Chord Symbols - %1").arg(s->name);
        break;
    case 36:
        timeSigWidget->setOptions(s->drillOptions);
        stack->setCurrentWidget(timeSigWidget);
        title = tr("Beaming - %1").arg(s->name);
        break;
    default:
        break;
    }
    syllabusNum = number;
    kind = newKind;
    // The stack is sized first because the page's own size follows from it.
    stack->adjustSize();
    adjustSize();
    // The title is empty just for an unknown kind; the previous window title then stays and no
    // signal is sent.
    if (!title.isEmpty()) {
        setWindowTitle(title);
        emit setFormTitle(title);
    }
    return title;
}

// Depends on the kind set by the last pageTitle() call and is empty for a kind without a help
// page.
QString TSyllabusOptionsPage::helpPath() const
{
    switch (kind) {
    case 34:
        return QStringLiteral("/admin/syllabus_drill.html");
    case 35:
        return QStringLiteral("/admin/syllabus_chord.html");
    case 36:
        return QStringLiteral("/admin/syllabus_beaming.html");
    default:
        return QString();
    }
}

// All three widgets are updated, not just the visible one, because they live as long as the page
// and may be brought to the front later.
void TSyllabusOptionsPage::retranslate()
{
    optionsWidget->retranslate();
    chordWidget->retranslate();
    timeSigWidget->retranslate();
}

// Asking to leave is also what stores the edits: the visible widget writes into the syllabus's
// drill options here. Only the widget of the current kind is read, as the other two may still show
// values loaded for another syllabus.
bool TSyllabusOptionsPage::canLeave()
{
    // Until pageTitle() has loaded a real syllabus there is nothing to write back.
    if (syllabusNum <= 0 || kind <= 0)
        return true;
    TSyllabus *s = findSyllabus();
    // If the syllabus is gone or marked as deleted, the edits are dropped and leaving is allowed.
    if (!s || s->deleted)
        return true;
    switch (kind) {
    case 34:
        optionsWidget->getOptions(s->drillOptions);
        return true;
    case 35:
        // Unlike the drill options, which accept any state, the chord and time signature widgets
        // return a result of their own, so either can refuse to let the page go.
        return chordWidget->getOptions(s->drillOptions);
    case 36:
        return timeSigWidget->getOptions(s->drillOptions);
    default:
        return true;
    }
}
