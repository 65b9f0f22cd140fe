/*
 * Builds and runs the form that edits a notation score's general options and its list of parts.
 * loadSettings fills the widgets from the score. Edits to a part go back through storePart when
 * another row is picked or a part is added, copied or moved, while metre, bar count, tempo and key
 * wait for applySettings, which runs on close. m_currentPart is the index of the part the controls
 * describe, and -1 makes storePart do nothing. m_updating is raised while code fills widgets, so
 * that the row, mode, instrument and time signature handlers ignore the signals this causes.
 */
#include "notation/editor/notationeditorsettings.h"

#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "theory/duration.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/notevalues.h"
#include "theory/timesig.h"
#include "widgets/beamgrouping.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/helpsystem.h"
#include "widgets/listwidget.h"
#include "widgets/toolbartempo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const formContext = "NotationEditorSettings";
// Supplies a tr() that looks texts up in the "NotationEditorSettings" context. The
// QT_TRANSLATE_NOOP marks in retranslateUi must use the same context string, or their texts would
// not be found at run time.
struct TNotationEditorSettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(NotationEditorSettings)
};

// Upper limit for adding and copying parts; updatePartButtons disables both buttons once it is
// reached, and the two slots test it again.
constexpr int maximumParts = 16;
// The TimeSig list value for which applySettings switches timeSigDraw off.
constexpr int noTimeSig = 35;

// Creates a child widget and gives it an object name. The name is functional: connectSlotsByName
// matches it against the on_... slots, and retranslateUi finds labels and group boxes by it, so
// renaming one here silently cuts that link.
template <class T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *b = named<QToolButton>(parent, name);
    b->setProperty("style", QStringLiteral("btnTool"));
    return b;
}

// Creates a label without text; retranslateUi fills it in later by looking up the object name.
QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Refills a value list, keeping its current value when it is still offered.
void fillCombo(TComboBox *combo, const TIntTextList &items)
{
    // The fallback -100000 stands for "nothing selected". As long as no list offers that value,
    // findData misses it below and the first entry is taken.
    const int keep = combo->currentValue(-100000);
    // Clearing and refilling would otherwise emit index changes and run the handlers on a
    // half-built list. The earlier blocking state is restored at the end, so a caller that has
    // already blocked the box keeps it blocked.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (const TIntText &item : items)
        combo->addItem(item.text, item.value);
    const int index = combo->findData(keep);
    // With values 1, 2, 3 and a kept value of 2 the index is 1; with a kept value of 7 it falls
    // back to 0; an empty list gives -1.
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
    combo->blockSignals(blocked);
}

// Selects by value, not by position. A value that is not in the list gives index -1 and clears the
// selection; storePart and applySettings rely on this to tell "not offered" from a real choice.
// Signals are not blocked here, so callers that want no reaction must raise m_updating.
void selectValue(TComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

// Shows line breaks in a part name as the two characters \n, because the name is edited in a
// single-line field. storePart does the reverse.
QString nameWithEscapes(QString name)
{
    return name.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Looks up a key range, treating zero and negative numbers as "no range" without asking the
// instrument data. Callers must handle null.
const TInstrumentKeyRange *keyRange(int number)
{
    return number > 0 ? TInstrumentData::instance().keyRangeByNum(number) : nullptr;
}

} // namespace

// The cast gives null when the passed object is not a TNotation; score() is then null as well, and
// the methods that need a score return early.
TNotationEditorSettings::TNotationEditorSettings(QObject *scoreWidget, QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags), m_widget(qobject_cast<TNotation *>(scoreWidget))
{
    buildForm();
    btnHelp->setVisible(!programSettings() || programSettings()->helpAvailable());
    m_pitchedGroup = new TButtonGroup(this);
    m_pitchedGroup->addButton(Pitched, 2);
    m_pitchedGroup->addButton(Unpitched, 1);
    // The button group has no object name, so connectSlotsByName cannot find it and it is
    // connected by hand.
    connect(m_pitchedGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TNotationEditorSettings::PitchedGroup_clicked);

    // The list must be filled before retranslateUi, which renames two of its entries. Doing it
    // before the slots are connected also keeps the initial selection from reaching the time
    // signature handler.
    fillCombo(TimeSig, timeSigData().timeSigItemList());
    selectValue(TimeSig, 8);
    fillCombo(tonality, tonalityData().tonalityItems());
    fillCombo(KeySig, keySignatureItems());
    // Connects slots by their names, for example on_TimeSig_currentIndexChanged to the child
    // called TimeSig. It has to follow buildForm, since children created later would not be
    // connected.
    QMetaObject::connectSlotsByName(this);
    retranslateUi();
    m_updating = false;
}

TNotationEditorSettings::~TNotationEditorSettings() = default;

// Creates the widgets and layouts but leaves visible texts to retranslateUi, so that they can be
// set again for another language. It must run before anything else in the constructor touches a
// widget member.
void TNotationEditorSettings::buildForm()
{
    setObjectName(QStringLiteral("NotationEditorSettings"));
    resize(707, 976);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setWindowTitle(QStringLiteral(" "));
    auto *main = new QVBoxLayout(this);
    main->setSpacing(6);
    main->setContentsMargins(11, 11, 11, 11);

    auto *header = new QHBoxLayout;
    windowCaption = label(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    header->addWidget(windowCaption);
    header->addStretch(1);
    btnHelp = toolButton(this, "btnHelp");
    btnHelp->setIconSize(QSize(20, 20));
    header->addWidget(btnHelp);
    main->addLayout(header);

    auto *scoreOptions = named<QFrame>(this, "ScoreOptions");
    auto *scoreOptionsLayout = new QVBoxLayout(scoreOptions);
    scoreOptionsLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame3 = named<QFrame>(scoreOptions, "frame_3");
    frame3->setFrameShape(QFrame::Box);
    scoreOptionsLayout->addWidget(frame3);
    auto *grid = new QGridLayout(frame3);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto addLabel = [&](const char *name, int row, int column) {
        QLabel *l = label(frame3, name);
        grid->addWidget(l, row, column);
        return l;
    };
    addLabel("label_TimeSig", 0, 0);
    TimeSig = named<TComboBox>(frame3, "TimeSig");
    grid->addWidget(TimeSig, 0, 1, 1, 2);
    addLabel("label_NumBars", 0, 4);
    NumBars = named<TComboBox>(frame3, "NumBars");
    grid->addWidget(NumBars, 0, 5);
    addLabel("label_BeatGrouping", 1, 0);
    BeatGrouping = named<TComboBox>(frame3, "BeatGrouping");
    grid->addWidget(BeatGrouping, 1, 1, 1, 2);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 3);
    addLabel("label_Tempo", 1, 4);
    tempo = named<TTempoInput>(frame3, "tempo");
    grid->addWidget(tempo, 1, 5);
    addLabel("label_Beaming", 2, 0);
    BeamGrouping = named<TBeamGroupingWidget>(frame3, "BeamGrouping");
    BeamGrouping->setFrameShape(QFrame::NoFrame);
    grid->addWidget(BeamGrouping, 2, 1, 1, 2);
    addLabel("label_Tonality", 2, 4);
    tonality = named<TComboBox>(frame3, "tonality");
    grid->addWidget(tonality, 2, 5);
    addLabel("label_Anacrusis", 3, 0);
    Anacrusis = named<TComboBox>(frame3, "Anacrusis");
    grid->addWidget(Anacrusis, 3, 1);
    AnacrusisCompensating = named<QCheckBox>(frame3, "AnacrusisCompensating");
    grid->addWidget(AnacrusisCompensating, 3, 2);
    addLabel("label_KeySig", 3, 4);
    KeySig = named<TComboBox>(frame3, "KeySig");
    grid->addWidget(KeySig, 3, 5);
    main->addWidget(scoreOptions);

    auto *partsHeader = new QHBoxLayout;
    QLabel *caption2 = label(this, "windowCaption_2");
    caption2->setProperty("style", QStringLiteral("heading1"));
    partsHeader->addWidget(caption2);
    partsHeader->addStretch(1);
    btnAddPart = toolButton(this, "btnAddPart");
    btnDeletePart = toolButton(this, "btnDeletePart");
    btnCopyPart = toolButton(this, "btnCopyPart");
    btnUpPart = toolButton(this, "btnUpPart");
    btnDownPart = toolButton(this, "btnDownPart");
    for (QToolButton *b : {btnAddPart, btnDeletePart, btnCopyPart, btnUpPart, btnDownPart})
        partsHeader->addWidget(b);
    main->addLayout(partsHeader);

    auto *partOptions = named<QFrame>(this, "PartOptions");
    partOptions->setFrameShape(QFrame::Box);
    auto *partsRow = new QHBoxLayout(partOptions);
    Parts = named<TListWidget>(partOptions, "Parts");
    Parts->setFrameShape(QFrame::Box);
    Parts->setMinimumWidth(200);
    partsRow->addWidget(Parts, 1);
    auto *widget2 = named<QWidget>(partOptions, "widget_2");
    partsRow->addWidget(widget2, 1);
    auto *pg = new QGridLayout(widget2);
    auto *radios = new QHBoxLayout;
    Pitched = named<QRadioButton>(widget2, "Pitched");
    Unpitched = named<QRadioButton>(widget2, "Unpitched");
    radios->addWidget(Pitched);
    radios->addWidget(Unpitched);
    radios->addStretch(1);
    pg->addLayout(radios, 1, 0, 1, 2);
    PartInstrument = named<TComboBox>(widget2, "PartInstrument");
    pg->addWidget(PartInstrument, 2, 0, 1, 2);
    PartClefType = named<TComboBox>(widget2, "PartClefType");
    PartClefType->setMinimumWidth(80);
    pg->addWidget(PartClefType, 3, 0);
    PartHasBraceToNext = named<QCheckBox>(widget2, "PartHasBraceToNext");
    // Right-to-left direction places the check box to the right of its text, at the edge of the
    // column.
    PartHasBraceToNext->setLayoutDirection(Qt::RightToLeft);
    pg->addWidget(PartHasBraceToNext, 3, 1, Qt::AlignRight);
    pg->addWidget(label(widget2, "label_PartName"), 5, 0);
    PartNameDraw = named<QCheckBox>(widget2, "PartNameDraw");
    PartNameDraw->setLayoutDirection(Qt::RightToLeft);
    pg->addWidget(PartNameDraw, 5, 1, Qt::AlignRight);
    PartName = named<QLineEdit>(widget2, "PartName");
    pg->addWidget(PartName, 6, 0, 1, 2);

    auto *midiGroup = named<QGroupBox>(widget2, "midiGroup");
    auto *mg = new QGridLayout(midiGroup);
    PartMidiInstrumentLabel = label(midiGroup, "PartMidiInstrumentLabel");
    mg->addWidget(PartMidiInstrumentLabel, 0, 0);
    PartMidiInstrument = named<TComboBox>(midiGroup, "PartMidiInstrument");
    mg->addWidget(PartMidiInstrument, 1, 0);
    mg->addWidget(label(midiGroup, "label_Channel"), 0, 1);
    PartMidiChannel = named<TComboBox>(midiGroup, "PartMidiChannel");
    mg->addWidget(PartMidiChannel, 1, 1);
    mg->addWidget(label(midiGroup, "label_Volume"), 2, 0);
    PartMidiVolume = named<QSlider>(midiGroup, "PartMidiVolume");
    PartMidiVolume->setOrientation(Qt::Horizontal);
    // QSlider clamps to this range, so a part with volume 130 is shown at 120, and the next
    // storePart writes 120 back to the part.
    PartMidiVolume->setRange(20, 120);
    PartMidiVolume->setValue(100);
    mg->addWidget(PartMidiVolume, 3, 0, 1, 2);
    pg->addWidget(midiGroup, 8, 0, 1, 2);

    auto *voicesGroup = named<QGroupBox>(widget2, "voicesGroup");
    auto *vg = new QGridLayout(voicesGroup);
    vg->addWidget(label(voicesGroup, "label_Voice1"), 0, 0);
    PartVoice1StemDir = named<TComboBox>(voicesGroup, "PartVoice1StemDir");
    vg->addWidget(PartVoice1StemDir, 1, 0);
    vg->addWidget(label(voicesGroup, "label_Voice2"), 0, 1);
    PartVoice2StemDir = named<TComboBox>(voicesGroup, "PartVoice2StemDir");
    vg->addWidget(PartVoice2StemDir, 1, 1);
    pg->addWidget(voicesGroup, 9, 0, 1, 2);
    // The empty row 10 takes up spare height, which keeps the controls above it together at the
    // top.
    pg->setRowStretch(10, 1);
    main->addWidget(partOptions, 1);

    QWidget *order[] = {TimeSig, BeatGrouping, Anacrusis, AnacrusisCompensating, NumBars, tonality, KeySig,
                        btnAddPart, btnDeletePart, btnUpPart, btnDownPart, Parts, Pitched, Unpitched,
                        PartInstrument, PartClefType, PartHasBraceToNext, PartNameDraw, PartName,
                        PartMidiInstrument, PartMidiChannel, PartMidiVolume, PartVoice1StemDir,
                        PartVoice2StemDir, btnHelp};
    // Links each widget to the one before it. The pairs must be set from front to back, because
    // every call places its second widget directly behind the first.
    for (size_t i = 1; i < sizeof order / sizeof order[0]; ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Sets the texts and rebuilds the lists that contain translated entries. It can run again on a
// filled form, because fillCombo keeps the selected values while their names change.
void TNotationEditorSettings::retranslateUi()
{
    windowCaption->setText(TNotationEditorSettingsTexts::tr("Score Settings"));
    btnHelp->setToolTip(TNotationEditorSettingsTexts::tr("Help"));
    // Labels that have no member pointer are found by object name; a name that matches nothing is
    // skipped without notice.
    auto text = [this](const char *name, const char *value) {
        if (auto *l = findChild<QLabel *>(QLatin1String(name)))
            l->setText(TNotationEditorSettingsTexts::tr(value));
    };
    text("label_TimeSig", QT_TRANSLATE_NOOP("NotationEditorSettings", "Time Signature:"));
    text("label_NumBars", QT_TRANSLATE_NOOP("NotationEditorSettings", "Number of Bars:"));
    text("label_BeatGrouping", QT_TRANSLATE_NOOP("NotationEditorSettings", "Beat Grouping:"));
    text("label_Tempo", QT_TRANSLATE_NOOP("NotationEditorSettings", "Tempo:"));
    text("label_Beaming", QT_TRANSLATE_NOOP("NotationEditorSettings", "Beaming:"));
    text("label_Tonality", QT_TRANSLATE_NOOP("NotationEditorSettings", "Tonality:"));
    text("label_Anacrusis", QT_TRANSLATE_NOOP("NotationEditorSettings", "Anacrusis:"));
    text("label_KeySig", QT_TRANSLATE_NOOP("NotationEditorSettings", "Key Signature:"));
    text("windowCaption_2", QT_TRANSLATE_NOOP("NotationEditorSettings", "Parts"));
    text("label_PartName", QT_TRANSLATE_NOOP("NotationEditorSettings", "Part Name"));
    text("label_Channel", QT_TRANSLATE_NOOP("NotationEditorSettings", "Channel"));
    text("label_Volume", QT_TRANSLATE_NOOP("NotationEditorSettings", "Volume"));
    text("label_Voice1", QT_TRANSLATE_NOOP("NotationEditorSettings", "Voice 1 Stem:"));
    text("label_Voice2", QT_TRANSLATE_NOOP("NotationEditorSettings", "Voice 2 Stem:"));
    btnAddPart->setToolTip(TNotationEditorSettingsTexts::tr("Add part"));
    btnDeletePart->setToolTip(TNotationEditorSettingsTexts::tr("Delete part"));
    btnCopyPart->setToolTip(TNotationEditorSettingsTexts::tr("Copy part"));
    btnUpPart->setToolTip(TNotationEditorSettingsTexts::tr("Move part up"));
    btnDownPart->setToolTip(TNotationEditorSettingsTexts::tr("Move part down"));
    AnacrusisCompensating->setText(TNotationEditorSettingsTexts::tr("Use short last bar"));
    Pitched->setText(TNotationEditorSettingsTexts::tr("Pitched"));
    Unpitched->setText(TNotationEditorSettingsTexts::tr("Unpitched percussion"));
    PartHasBraceToNext->setText(TNotationEditorSettingsTexts::tr("Brace to next part"));
    PartNameDraw->setText(TNotationEditorSettingsTexts::tr("Display part name"));
    findChild<QGroupBox *>(QStringLiteral("midiGroup"))->setTitle(TNotationEditorSettingsTexts::tr("MIDI"));
    findChild<QGroupBox *>(QStringLiteral("voicesGroup"))->setTitle(TNotationEditorSettingsTexts::tr("Voice options"));

    TimeSig->replaceValueName(33, tr("Common"));
    TimeSig->replaceValueName(34, tr("Cut common"));
    const TIntTextList stems = {TIntText(0, tr("Either")), TIntText(1, tr("Down")), TIntText(2, tr("Up"))};
    // The previous state is saved instead of assuming false, so that a call made while the form is
    // already updating does not switch the handlers back on too early.
    const bool was = m_updating;
    m_updating = true;
    fillCombo(PartVoice1StemDir, stems);
    fillCombo(PartVoice2StemDir, stems);
    // Rows of unnamed parts show the placeholder, so rows still carrying the old wording get the
    // new one. On the first call the old placeholder is empty and the loop is skipped.
    const QString previous = m_defaultPartName;
    m_defaultPartName = tr("<no name>");
    if (!previous.isEmpty())
        for (int row = Parts->count() - 1; row >= 0; --row)
            if (Parts->item(row)->text() == previous)
                Parts->item(row)->setText(m_defaultPartName);
    fillPartLists();
    m_updating = was;
}

TNotationScore *TNotationEditorSettings::score() const
{
    return m_widget.data();
}

void TNotationEditorSettings::relayout()
{
    if (m_widget)
        m_widget->relayout();
}

// Gives the list text for a part: its own name, or the placeholder when the name is empty or there
// is no such part.
QString TNotationEditorSettings::rowText(int index) const
{
    const TNotationPart *p = score() ? score()->partAt(index) : nullptr;
    return p && !p->partName.isEmpty() ? p->partName : m_defaultPartName;
}

void TNotationEditorSettings::addPartRow(int index)
{
    Parts->addValueItem(rowText(index), index, false, false);
}

// Score options ----------------------------------------------------------------

void TNotationEditorSettings::fillAnacrusisList(int timeSig, int keep)
{
    TDurationList durations;
    buildDurationList(durations, timeSig, false, false, 2);
    sortDurations(durations);
    const int style = programSettings() ? programSettings()->LANG_RHYTHM : 0;
    TIntTextList items{TIntText(0, tr("none"))};
    for (const TDuration *d : durations) {
        if (d->rest)
            continue;
        const int ticks = durationTicks(d->duration, d->dotted, NOTATION_WHOLE_TICKS);
        // Each tick length is offered once. When two durations come to the same number of ticks,
        // the first in sorted order supplies the name; a unique value is also what lets findData
        // restore the choice.
        if (ticks <= 0 || std::any_of(items.begin(), items.end(), [ticks](const TIntText &t) { return t.value == ticks; }))
            continue;
        items.append(TIntText(ticks, TDuration::durationName(d->duration, false, d->dotted, std::max(0, style))));
    }
    // The durations are owned here, and the items hold copies of what is needed from them, so they
    // can be freed before the combo box is filled.
    qDeleteAll(durations);
    fillCombo(Anacrusis, items);
    const int index = Anacrusis->findData(keep);
    Anacrusis->setCurrentIndex(index >= 0 ? index : 0);
}

// Lists the beat groupings of a metre and selects the one equal to text. If it is absent, either
// the current position is kept or the first entry is taken.
void TNotationEditorSettings::fillGroupings(int timeSig, const QString &text, bool keepCurrentWhenAbsent)
{
    const QStringList groupings = timeSigData().timeSigItem(timeSig).groupingTexts();
    int index = groupings.indexOf(text);
    // The position has to be read before the box is cleared below, since clearing resets it.
    if (index < 0)
        index = keepCurrentWhenAbsent ? BeatGrouping->currentIndex() : 0;
    const bool blocked = BeatGrouping->blockSignals(true);
    BeatGrouping->clear();
    for (int i = 0; i < groupings.count(); ++i)
        BeatGrouping->addItem(groupings.at(i), i);
    // The kept position may not fit the new list: position 3 with two groupings becomes 1, and -1
    // becomes 0. The empty case is separated because clamp needs a lower bound no greater than the
    // upper one.
    BeatGrouping->setCurrentIndex(groupings.isEmpty() ? -1 : std::clamp(index, 0, int(groupings.count()) - 1));
    BeatGrouping->blockSignals(blocked);
    // With one grouping or none there is nothing to choose.
    BeatGrouping->setEnabled(groupings.count() > 1);
}

// Copies the score into the form and then shows the first part. Score options are filled with
// m_updating raised, so the time signature handler cannot replace the score's own groupings with
// the defaults of the metre.
void TNotationEditorSettings::loadSettings()
{
    TNotationScore *s = score();
    if (!s)
        return;
    m_updating = true;
    const int bars = s->fullBarCount();
    TIntTextList barItems;
    // The list grows with the score so that its own bar count can be selected: 40 bars give the
    // entries 1 to 1000, 1200 bars give 1 to 1200.
    for (int n = 1; n <= std::max(1000, bars); ++n)
        barItems.append(TIntText(n, QString::number(n)));
    fillCombo(NumBars, barItems);
    const int barIndex = NumBars->findData(bars);
    NumBars->setCurrentIndex(barIndex >= 0 ? barIndex : 0);

    m_openTimeSig = s->defaultTimeSig;
    // A metre that the list does not offer leaves the box without a selection, which applySettings
    // reads as "keep what the score has".
    TimeSig->setCurrentIndex(TimeSig->findData(s->defaultTimeSig));
    fillGroupings(s->defaultTimeSig, s->defaultBeatGrouping, false);
    BeamGrouping->setTimeSignature(s->defaultTimeSig, s->defaultBeamGrouping);

    fillAnacrusisList(s->defaultTimeSig, s->anacrusisLength);
    AnacrusisCompensating->setChecked(s->anacrusisCompensating);
    tempo->setTempo(s->defaultTimeSig, s->tempo);
    const int t = tonality->findData(s->tonality);
    tonality->setCurrentIndex(t >= 0 ? t : 0);
    selectValue(KeySig, s->signedKey());
    m_updating = false;
    // The part controls do not yet describe any part of this score. Without this reset, a
    // storePart call below could write stale values into one.
    m_currentPart = -1;

    if (s->partCount() > 0) {
        m_updating = true;
        Parts->clear();
        for (int i = 0; i < s->partCount(); ++i) {
            s->partAt(i)->resolveInstrument();
            addPartRow(i);
        }
        updatePartButtons();
        m_updating = false;
    } else {
        // A score without parts gets one, so that the part controls have something to edit.
        on_btnAddPart_clicked();
    }
    // setCurrentRow emits nothing when the row is already current, so in that case the part is
    // loaded directly. Otherwise the row handler does the same work.
    if (Parts->currentRow() == 0) {
        storePart();
        loadPart();
    } else {
        Parts->setCurrentRow(0);
    }
}

// Part option lists ---------------------------------------------------------------

void TNotationEditorSettings::fillPartLists()
{
    const TInstrumentData &data = TInstrumentData::instance();
    TIntTextList instruments, clefs, programs, channels;
    if (m_partMode == 1) {
        for (const TIntText &item : data.unpitchedInstrumentItems())
            if (item.value != INSTRUMENT_PERCUSSION_SECTION && item.value != INSTRUMENT_DRUM_KIT)
                instruments.append(item);
        clefs.append(TIntText(NotationClef::Percussion, tr("Percussion")));
        for (const TMidiDrum &drum : midiDrums())
            programs.append(TIntText(drum.number, drum.name));
        channels.append(TIntText(10, QStringLiteral("10")));
        PartMidiInstrumentLabel->setText(tr("Percussion"));
    } else {
        instruments = data.instrumentKeyItems();
        clefs = {TIntText(0, tr("Treble")), TIntText(1, tr("Bass")), TIntText(2, tr("Alto")),
                 TIntText(3, tr("Tenor"))};
        for (const TMidiInstrument &program : midiInstruments())
            programs.append(TIntText(program.number, program.name));
        // Channel 10 is the percussion channel in General MIDI. It is left out here, which gives
        // 15 choices, and is the single entry in unpitched mode.
        for (int c = 1; c <= 16; ++c)
            if (c != 10)
                channels.append(TIntText(c, QString::number(c)));
        PartMidiInstrumentLabel->setText(tr("Program"));
    }
    fillCombo(PartInstrument, instruments);
    fillCombo(PartClefType, clefs);
    fillCombo(PartMidiInstrument, programs);
    fillCombo(PartMidiChannel, channels);
    const bool pitched = m_partMode != 1;
    PartClefType->setEnabled(pitched);
    PartMidiChannel->setEnabled(pitched);
    PartHasBraceToNext->setEnabled(pitched);
    if (!pitched)
        PartHasBraceToNext->setChecked(false);
}

// Makes the current row the current part and copies that part into the controls. It overwrites
// whatever they held, so edits worth keeping must have gone through storePart first.
void TNotationEditorSettings::loadPart()
{
    TNotationScore *s = score();
    m_updating = true;
    m_currentPart = Parts->currentRow();
    TNotationPart *p = s ? s->partAt(m_currentPart) : nullptr;
    if (!p) {
        m_currentPart = -1;
        updatePartButtons();
        m_updating = false;
        return;
    }
    // For the first part this asks for index -1 and counts on getting null, meaning that no brace
    // can come from above.
    const TNotationPart *before = s->partAt(m_currentPart - 1);
    const bool braceBefore = before && before->hasBrace;
    const bool last = m_currentPart == s->partCount() - 1;
    // The mode must be set before fillPartLists, which picks the lists by it, and the lists must
    // be there before any value is selected. Checking a radio button in code does not emit
    // buttonClicked, so the mode handler stays out of this.
    m_partMode = p->isOneLine() ? 1 : 2;
    (m_partMode == 1 ? Unpitched : Pitched)->setChecked(true);
    fillPartLists();
    bool grand = false;
    if (m_partMode == 1) {
        selectValue(PartInstrument, p->instrumentNumber);
    } else {
        selectValue(PartInstrument, p->instrumentKeyRange);
        const TInstrumentKeyRange *range = keyRange(p->instrumentKeyRange);
        grand = range && range->owner && range->owner->usesGrandStaff;
    }
    selectValue(PartClefType, p->clefType);
    // A brace can start here if the instrument uses a grand staff, the part above does not already
    // brace to this one, and a part follows. With parts 0, 1, 2 and a brace from 0 to 1, part 1
    // cannot start another, and part 2 cannot because it is last.
    const bool braceAllowed = grand && !braceBefore && !last;
    PartHasBraceToNext->setEnabled(braceAllowed);
    PartHasBraceToNext->setChecked(braceAllowed && p->hasBrace);
    PartName->setText(nameWithEscapes(p->partName));
    // The lower part of a braced pair shows no name of its own, so the option is both cleared and
    // disabled.
    PartNameDraw->setEnabled(!braceBefore);
    PartNameDraw->setChecked(!braceBefore && p->partNameDraw);
    selectValue(PartMidiInstrument, p->playInstrument);
    selectValue(PartMidiChannel, p->playChannel);
    // A negative volume on a part that has a channel means it was not set yet. The default is
    // written into the part itself, not just shown.
    if (p->playChannel > 0 && p->playChannelVolume < 0)
        p->playChannelVolume = programSettings() ? programSettings()->midi_volume : 100;
    PartMidiVolume->setValue(p->playChannelVolume);
    selectValue(PartVoice1StemDir, p->stemDirections.dirs[0]);
    selectValue(PartVoice2StemDir, p->stemDirections.dirs[1]);
    updatePartButtons();
    m_updating = false;
}

// Writes the controls into the part at m_currentPart, not the selected row. During a row change
// the two differ, and that is how the edits reach the part being left.
void TNotationEditorSettings::storePart()
{
    TNotationScore *s = score();
    TNotationPart *p = s ? s->partAt(m_currentPart) : nullptr;
    if (!p)
        return;
    // The pitched lists offer no drum channel or drum: a drum kit on five lines keeps them until
    // it is given a channel, an instrument or a program.
    const bool kit = p->isDrumKit() && PartMidiChannel->currentIndex() < 0
        && PartInstrument->currentValue(p->instrumentKeyRange) == p->instrumentKeyRange
        && PartMidiInstrument->currentValue(p->playInstrument) == p->playInstrument;
    if (Unpitched->isChecked()) {
        p->instrumentNumber = PartInstrument->currentValue(p->instrumentNumber);
        p->instrumentKeyRange = 0;
        p->playChannel = 10;
    } else if (!kit) {
        const int range = PartInstrument->currentValue(0);
        p->instrumentKeyRange = range;
        const TInstrumentKeyRange *r = keyRange(range);
        // The pitched list holds key ranges, so the instrument number is derived from the range.
        // No range, or an unknown one, gives 0.
        p->instrumentNumber = range == 0 ? 0 : (r ? r->instrumentNumber : 0);
        p->playChannel = PartMidiChannel->currentValue(0);
    }
    p->setClef(PartClefType->currentValue(NotationClef::Treble));
    // Set again after setClef, so that channel 10 stands whatever the clef change does to the
    // part.
    if (Unpitched->isChecked())
        p->playChannel = 10;
    // A disabled box means that a brace is not allowed at this position, so its check mark does
    // not count.
    p->hasBrace = PartHasBraceToNext->isEnabled() && PartHasBraceToNext->isChecked();
    // The placeholder is a display text and is stored as an empty name. After that check a typed
    // \n becomes a real line break, so Horn\nin F is stored as two lines.
    QString name = PartName->text().trimmed();
    if (name == m_defaultPartName)
        name.clear();
    p->partName = name.replace(QLatin1String("\\n"), QLatin1String("\n"));
    p->partNameDraw = PartNameDraw->isChecked();
    p->playChannelVolume = PartMidiVolume->value();
    p->playInstrument = PartMidiInstrument->currentValue(p->playInstrument);
    p->setStemDirection(0, PartVoice1StemDir->currentValue(0));
    p->setStemDirection(1, PartVoice2StemDir->currentValue(0));
    relayout();
}

// Derives the button states from the part count and m_currentPart, so it must run after either
// changes. With three parts and part 0 shown, down is enabled and up is not; with a single part,
// delete is disabled.
void TNotationEditorSettings::updatePartButtons()
{
    const int count = score() ? score()->partCount() : 0;
    btnAddPart->setEnabled(count < maximumParts);
    btnCopyPart->setEnabled(count >= 1 && count < maximumParts && m_currentPart >= 0);
    btnDeletePart->setEnabled(count > 1);
    btnUpPart->setEnabled(m_currentPart > 0);
    btnDownPart->setEnabled(m_currentPart >= 0 && m_currentPart < count - 1);
}

// Part list operations --------------------------------------------------------------

void TNotationEditorSettings::on_Parts_currentRowChanged()
{
    if (m_updating)
        return;
    // The order matters: m_currentPart still points to the part being left, so its edits are saved
    // first, and loadPart then moves on to the new row.
    storePart();
    loadPart();
}

void TNotationEditorSettings::on_btnAddPart_clicked()
{
    TNotationScore *s = score();
    if (!s || s->partCount() >= maximumParts)
        return;
    storePart();
    // The free channel is determined before the part is inserted, so that the new part's own
    // channel cannot affect the answer. If there is none, the part keeps the channel it was
    // created with.
    const int channel = s->freeChannel();
    TNotationPart *p = s->insertPart(-1);
    p->editable = true;
    // The new part follows the name option of the part shown before. It gets a name when names are
    // displayed; otherwise its row shows the placeholder.
    p->partNameDraw = PartNameDraw->isChecked();
    if (p->partNameDraw)
        p->partName = tr("Piano");
    p->playChannelVolume = programSettings() ? programSettings()->midi_volume : 100;
    if (channel > 0)
        p->playChannel = channel;
    s->syncBarsAndMeasures();
    relayout();
    m_updating = true;
    addPartRow(s->partCount() - 1);
    m_updating = false;
    // The old part was stored above. With -1 the row handler's storePart does nothing, and its
    // loadPart shows the new part.
    m_currentPart = -1;
    Parts->setCurrentRow(Parts->count() - 1);
    PartInstrument->setFocus();
}

void TNotationEditorSettings::on_btnCopyPart_clicked()
{
    TNotationScore *s = score();
    TNotationPart *source = s ? s->partAt(m_currentPart) : nullptr;
    if (!source || s->partCount() >= maximumParts)
        return;
    // Stored before cloning, so that the copy includes edits still waiting in the controls.
    storePart();
    TNotationPart *copy = source->clone(true);
    copy->editable = true;
    // An unnamed part stays unnamed when copied, so its row goes on showing the placeholder.
    if (!copy->partName.isEmpty())
        copy->partName += QLatin1Char(' ') + tr("Copied");
    s->appendPart(copy);
    relayout();
    m_updating = true;
    addPartRow(s->partCount() - 1);
    m_updating = false;
    m_currentPart = -1;
    Parts->setCurrentRow(Parts->count() - 1);
    PartInstrument->setFocus();
}

// Removes the shown part without storing it, since its edits go with it. The last remaining part
// cannot be deleted.
void TNotationEditorSettings::on_btnDeletePart_clicked()
{
    TNotationScore *s = score();
    if (!s || s->partCount() <= 1 || !s->partAt(m_currentPart))
        return;
    const int deleted = m_currentPart;
    s->deletePart(deleted);
    relayout();
    // Taking the item out changes the current row. Without the guard, the row handler would store
    // the deleted part's controls into whichever part has moved to its index.
    m_updating = true;
    m_currentPart = -1;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete Parts->takeItem(deleted);
    for (int row = 0; row < Parts->count(); ++row)
        Parts->item(row)->setData(Qt::UserRole, row);
    // The part that moves up takes the place of the deleted one: of rows 0, 1, 2, deleting 1 shows
    // row 1 again, and deleting 2 shows row 1 as the new last row.
    const int show = deleted < Parts->count() ? deleted : Parts->count() - 1;
    Parts->setCurrentRow(show);
    m_updating = false;
    loadPart();
}

// Exchanges the shown part with a neighbour and keeps it selected. Steps beyond either end find no
// part and do nothing. The delta must be -1 or 1: the score swaps two parts while the list takes
// one row out and reinserts it, and these agree for neighbours only.
void TNotationEditorSettings::movePart(int delta)
{
    TNotationScore *s = score();
    const int from = m_currentPart;
    const int to = from + delta;
    if (!s || !s->partAt(from) || !s->partAt(to))
        return;
    storePart();
    s->swapParts(from, to);
    relayout();
    m_updating = true;
    QListWidgetItem *item = Parts->takeItem(from);
    Parts->insertItem(to, item);
    for (int row = 0; row < Parts->count(); ++row)
        Parts->item(row)->setData(Qt::UserRole, row);
    Parts->setCurrentRow(to);
    m_updating = false;
    // The handler was held back during the move, so the part is reloaded here. This also works out
    // the brace and name options again, which depend on the neighbouring parts.
    loadPart();
}

void TNotationEditorSettings::on_btnUpPart_clicked()
{
    movePart(-1);
}

void TNotationEditorSettings::on_btnDownPart_clicked()
{
    movePart(1);
}

void TNotationEditorSettings::on_btnHelp_clicked()
{
    THelpSystem::instance()->showHelp(QStringLiteral("/general/notation_editor_settings.html"));
}

// Part controls ------------------------------------------------------------------------

void TNotationEditorSettings::PitchedGroup_clicked()
{
    if (m_updating)
        return;
    const int mode = Unpitched->isChecked() ? 1 : 2;
    if (mode == m_partMode)
        return;
    m_partMode = mode;
    fillPartLists();
    if (mode == 1) {
        // Selecting the instrument can run on_PartInstrument_currentIndexChanged, which sets the
        // MIDI instrument and, for pitched parts, the clef. The explicit selections come after it
        // so that they have the last word.
        selectValue(PartInstrument, INSTRUMENT_SNARE_DRUM);
        selectValue(PartClefType, NotationClef::Percussion);
        selectValue(PartMidiInstrument, 38);
        selectValue(PartMidiChannel, 10);
    } else {
        selectValue(PartInstrument, INSTRUMENT_PIANO_KEY_RANGE);
        selectValue(PartClefType, NotationClef::Treble);
        selectValue(PartMidiInstrument, 1);
        selectValue(PartMidiChannel, 1);
    }
}

void TNotationEditorSettings::on_PartInstrument_currentIndexChanged(int)
{
    if (m_updating)
        return;
    const int value = PartInstrument->currentValue(0);
    const TInstrument *instrument = nullptr;
    const TInstrumentKeyRange *range = nullptr;
    if (Unpitched->isChecked()) {
        instrument = TInstrumentData::instance().instrumentByNum(value);
    } else {
        // In pitched mode the list value is a key range number; the instrument is the owner of
        // that range, and the range also supplies the clef.
        range = keyRange(value);
        if (range) {
            selectValue(PartClefType, range->clef());
            instrument = range->owner;
        }
    }
    // An empty or unknown instrument list changes nothing.
    if (!instrument)
        return;
    if (PartNameDraw->isChecked()) {
        const QString name = range ? instrument->nameInKey(range) : instrument->name;
        PartName->setText(name);
        // setText does not emit textEdited, so the handler is called directly to bring the list
        // row and the part up to date.
        on_PartName_textEdited(name);
    }
    selectValue(PartMidiInstrument, Unpitched->isChecked() ? instrument->midiDrumNumber : instrument->midiNumber);
}

// Updates the list row and the part with every keystroke. The text is taken over as typed;
// trimming and the conversion of \n follow in storePart.
void TNotationEditorSettings::on_PartName_textEdited(const QString &text)
{
    TNotationScore *s = score();
    TNotationPart *p = s ? s->partAt(m_currentPart) : nullptr;
    if (!p)
        return;
    if (QListWidgetItem *item = Parts->item(m_currentPart))
        item->setText(text);
    p->partName = text;
    relayout();
}

// Adapts the options that depend on the metre: upbeat lengths, tempo, beat groupings and beaming.
// The upbeat, tempo and grouping are kept where possible, while beaming goes back to the default
// of the new metre. The score itself is not changed until applySettings.
void TNotationEditorSettings::on_TimeSig_currentIndexChanged(int)
{
    if (m_updating)
        return;
    const int ts = TimeSig->currentValue(8);
    fillAnacrusisList(ts, Anacrusis->currentValue(0));
    tempo->setTempo(ts, tempo->tempo());
    fillGroupings(ts, BeatGrouping->currentText(), true);
    BeamGrouping->setTimeSignature(ts, timeSigData().timeSigItem(ts).defaultBeaming());
}

void TNotationEditorSettings::on_BeatGrouping_currentIndexChanged(int)
{
}

// Applying -----------------------------------------------------------------------------

void TNotationEditorSettings::applySettings()
{
    TNotationScore *s = score();
    if (!s)
        return;
    storePart();
    // The old values are read before they are overwritten below; they decide whether the bars
    // changed, and the old upbeat length is passed on to the score.
    const int previousAnacrusis = s->anacrusisLength;
    const bool previousCompensating = s->anacrusisCompensating;
    const int previousFullBars = s->fullBarCount();
    // A score whose metre the list does not offer (none, mixed) keeps it until one is chosen.
    const bool metreChosen = TimeSig->currentIndex() >= 0;
    if (metreChosen) {
        const int ts = TimeSig->currentValue(8);
        s->defaultTimeSig = ts;
        s->timeSigDraw = ts != noTimeSig;
        s->defaultBeatGrouping = BeatGrouping->currentText();
        s->defaultBeamGrouping = BeamGrouping->groupingText();
    }
    s->anacrusisLength = Anacrusis->currentValue(0);
    s->anacrusisCompensating = AnacrusisCompensating->isChecked();
    // A tempo of zero or less is not taken over, so the score keeps its own.
    if (tempo->tempo() > 0)
        s->tempo = tempo->tempo();
    s->tonality = tonality->currentValue(s->tonality);
    s->setSignedKey(KeySig->currentValue(0));
    const int fullBars = NumBars->currentValue(1);
    const bool barsUnchanged = fullBars == previousFullBars && previousAnacrusis == s->anacrusisLength
                               && previousCompensating == s->anacrusisCompensating;
    // A score whose metre is not in the list, opened and closed without changing bars or upbeat,
    // skips this call. With a metre selected it runs even if nothing was edited. This is the
    // score's own applySettings, not a recursive call.
    if (metreChosen || !barsUnchanged)
        s->applySettings(fullBars, previousAnacrusis);
    relayout();
}

// Closing the window is what applies the score options; the dialog then finishes as accepted.
void TNotationEditorSettings::closeEvent(QCloseEvent *event)
{
    applySettings();
    accept();
    event->accept();
}
