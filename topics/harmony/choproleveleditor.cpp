/*
 * Builds the two-tab editor for a progression level and copies settings between its widgets and
 * the TChoProLevel being edited. readLevel() loads the widgets with m_guard raised, then lowers it
 * and runs the click handlers once to bring dependent controls into line; writeLevel() copies
 * everything back. Metre and topic set the allowed length, the length sets how many cadences can
 * be chosen, and that choice enables the internal cadences on the harmony tab. The slots that
 * follow this chain return at once while m_guard is set, so half-loaded values do not spread.
 */
#include "topics/harmony/choproleveleditor.h"

#include "leveleditors/leveleditorharmony.h"
#include "leveleditors/selectchordsymbols.h"
#include "leveleditors/selectkeysigs.h"
#include "theory/timesig.h"
#include "topics/harmony/choprolevel.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/widgetutilities.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Supplies tr() in the "TSChoProEditForm" context. The QT_TRANSLATE_NOOP strings in this file are
// marked with the same context; if the two differed, the lookup would miss and return the source
// text.
struct TSChoProEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSChoProEditForm)
};

// The items of the cadence count, one to four.
const char *const cadenceTexts[] = {QT_TRANSLATE_NOOP("TSChoProEditForm", "1 Cadence (final)"),
                                    QT_TRANSLATE_NOOP("TSChoProEditForm", "2 Cadences"),
                                    QT_TRANSLATE_NOOP("TSChoProEditForm", "3 Cadences"),
                                    QT_TRANSLATE_NOOP("TSChoProEditForm", "4 Cadences")};

// Inclusive limits for the two length spin boxes, one pair in bars and one in chords.
struct Range {
    int barLow, barHigh, chordLow, chordHigh;
};
// timeSig is a button id of m_timeSigs: 6 for 2/4, 7 for 3/4, and anything else is treated as 4/4.
// The metre changes only the bar limits; the chord limits depend on advanced alone. A basic 2/4
// level allows 2 to 16 bars, a basic 3/4 level 2 to 8.
Range rangeFor(int timeSig, bool advanced)
{
    if (!advanced) {
        if (timeSig == 6)
            return {2, 16, 3, 10};
        if (timeSig == 7)
            return {2, 8, 3, 10};
        return {1, 8, 3, 10};
    }
    if (timeSig == 6)
        return {8, 16, 16, 32};
    if (timeSig == 7)
        return {5, 8, 16, 32};
    return {4, 16, 16, 32};
}
// Returns 1 to 4, which is also the number of entries taken from cadenceTexts. Lengths in chords
// get the final cadence only, whatever their size. In bars, 3 gives 1, 5 gives 2, 7 gives 3, and 8
// or more gives 4.
int maximumCadences(bool inBars, int length)
{
    if (!inBars || length < 4)
        return 1;
    if (length <= 5)
        return 2;
    if (length <= 7)
        return 3;
    return 4;
}
} // namespace

// Widgets are created first, signals connected next, and texts set last by retranslateUi(). The
// order in which labels enter m_labels matters, since retranslateUi() finds them by position.
TSChoProLevelEditor::TSChoProLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    m_customPage2 = new QWidget(this);
    m_customPage2->setObjectName(QStringLiteral("customPage2"));
    auto *grid = new QGridLayout(m_customPage2);

    questionType = new QGroupBox(m_customPage2);
    questionType->setObjectName(QStringLiteral("questionType"));
    auto *qGrid = new QGridLayout(questionType);
    auto *intro = new QLabel(questionType);
    intro->setObjectName(QStringLiteral("label_10"));
    intro->setWordWrap(true);
    qGrid->addWidget(intro, 0, 0, 1, 4);
    const char *headers[] = {"label_7", "label_5", "label_6", "label_9"};
    for (int c = 0; c < 4; ++c) {
        auto *h = new QLabel(questionType);
        h->setObjectName(QString::fromLatin1(headers[c]));
        QFont f = h->font();
        f.setUnderline(true);
        h->setFont(f);
        qGrid->addWidget(h, 1, c);
        m_labels.append(h);
    }
    // The intro goes in front of the four headers, giving index 0 for the intro and 1 to 4 for the
    // headers. The row labels added below take 5 to 9, and the cadence description comes last.
    m_labels.prepend(intro);
    // Rows top to bottom: soprano, alto, tenor, bass, a line, chords.
    const int order[] = {ceSoprano, ceAlto, ceTenor, ceBass, ceChords};
    // These two arrays are indexed by TChoProElement, while order decides only the position on
    // screen. The first pass has element 3, so it takes "Soprano" and "label" and lands in grid
    // row 2.
    const char *names[] = {"Bass", "Tenor", "Alto", "Soprano", "Chords"};
    const char *labelNames[] = {"label_4", "label_3", "label_2", "label", "label_8"};
    int row = 2;
    for (int element : order) {
        if (element == ceChords) {
            auto *line = new QFrame(questionType);
            line->setObjectName(QStringLiteral("line_2"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            qGrid->addWidget(line, row++, 0, 1, 4);
        }
        auto *label = new QLabel(questionType);
        label->setObjectName(QString::fromLatin1(labelNames[element]));
        qGrid->addWidget(label, row, 0);
        m_labels.append(label);
        // Each row needs its own group. All fifteen radio buttons share one parent, and without
        // groups Qt would let only one of them be checked in the whole box.
        m_voiceGroups[size_t(element)] = new TButtonGroup(this);
        const char *kinds[] = {"enter", "show", "hide"};
        for (int k = 0; k < 3; ++k) {
            auto *radio = new QRadioButton(questionType);
            radio->setObjectName(QString::fromLatin1(kinds[k]) + QString::fromLatin1(names[element]));
            qGrid->addWidget(radio, row, k + 1);
            // The id k follows the Enter, Show, Hide order that voiceRadios uses as its second
            // index.
            m_voiceGroups[size_t(element)]->addButton(radio, k);
            voiceRadios[size_t(element)][size_t(k)] = radio;
        }
        ++row;
    }
    voiceRadios[ceChords][0]->setChecked(true);
    grid->addWidget(questionType, 0, 0, 2, 1);

    m_startBox = new QGroupBox(m_customPage2);
    m_startBox->setObjectName(QStringLiteral("box_startingPitch"));
    auto *startLayout = new QVBoxLayout(m_startBox);
    starting_tonic_chord = new QRadioButton(m_startBox);
    starting_tonic_chord->setObjectName(QStringLiteral("starting_tonic_chord"));
    starting_cadence = new QRadioButton(m_startBox);
    starting_cadence->setObjectName(QStringLiteral("starting_cadence"));
    startLayout->addWidget(starting_tonic_chord);
    startLayout->addWidget(starting_cadence);
    starting_tonic_chord->setChecked(true);
    grid->addWidget(m_startBox, 0, 1);

    m_optionsBox = new QGroupBox(m_customPage2);
    m_optionsBox->setObjectName(QStringLiteral("box_options"));
    auto *optionsLayout = new QVBoxLayout(m_optionsBox);
    displayFirstNote = new QCheckBox(m_optionsBox);
    displayFirstNote->setObjectName(QStringLiteral("displayFirstNote"));
    displayFirstChord = new QCheckBox(m_optionsBox);
    displayFirstChord->setObjectName(QStringLiteral("displayFirstChord"));
    allowPlayAnswer = new QCheckBox(m_optionsBox);
    allowPlayAnswer->setObjectName(QStringLiteral("allowPlayAnswer"));
    for (QCheckBox *b : {displayFirstNote, displayFirstChord, allowPlayAnswer})
        optionsLayout->addWidget(b);
    grid->addWidget(m_optionsBox, 1, 1);

    m_tempoBox = new QGroupBox(m_customPage2);
    m_tempoBox->setObjectName(QStringLiteral("box_tempolength"));
    auto *tempoLayout = new QVBoxLayout(m_tempoBox);
    tempo = new QSpinBox(m_tempoBox);
    tempo->setObjectName(QStringLiteral("tempo"));
    tempo->setRange(20, 240);
    tempo->setSingleStep(4);
    tempo->setValue(90);
    tempoLayout->addWidget(tempo);
    grid->addWidget(m_tempoBox, 2, 1);

    m_timeBox = new QGroupBox(m_customPage2);
    auto *timeGrid = new QGridLayout(m_timeBox);
    time_2_4 = new QRadioButton(QStringLiteral("2/4"), m_timeBox);
    time_2_4->setObjectName(QStringLiteral("time_2_4"));
    time_3_4 = new QRadioButton(QStringLiteral("3/4"), m_timeBox);
    time_3_4->setObjectName(QStringLiteral("time_3_4"));
    time_4_4 = new QRadioButton(QStringLiteral("4/4"), m_timeBox);
    time_4_4->setObjectName(QStringLiteral("time_4_4"));
    timeGrid->addWidget(time_2_4, 0, 0);
    timeGrid->addWidget(time_3_4, 0, 1);
    timeGrid->addWidget(time_4_4, 1, 0);
    // The ids 6, 7 and 8 are the values that rangeFor() tests and that readLevel() and
    // writeLevel() translate to and from the stored time signature, so they must change together.
    m_timeSigs = new TButtonGroup(this);
    m_timeSigs->addButton(time_2_4, 6);
    m_timeSigs->addButton(time_3_4, 7);
    m_timeSigs->addButton(time_4_4, 8);
    time_4_4->setChecked(true);
    grid->addWidget(m_timeBox, 3, 1);

    selectKeySigs = new TSelectKeySigs(m_customPage2);
    selectKeySigs->setObjectName(QStringLiteral("selectKeySigs"));
    grid->addWidget(selectKeySigs, 0, 2, 3, 1);

    m_lengthBox = new QGroupBox(m_customPage2);
    auto *lengthGrid = new QGridLayout(m_lengthBox);
    length_bar = new QRadioButton(m_lengthBox);
    length_bar->setObjectName(QStringLiteral("length_bar"));
    number_bar = new QSpinBox(m_lengthBox);
    number_bar->setObjectName(QStringLiteral("number_bar"));
    number_bar->setRange(1, 8);
    length_chord = new QRadioButton(m_lengthBox);
    length_chord->setObjectName(QStringLiteral("length_chord"));
    number_chord = new QSpinBox(m_lengthBox);
    number_chord->setObjectName(QStringLiteral("number_chord"));
    number_chord->setRange(3, 10);
    lengthGrid->addWidget(length_bar, 0, 0);
    lengthGrid->addWidget(number_bar, 0, 1);
    lengthGrid->addWidget(length_chord, 1, 0);
    lengthGrid->addWidget(number_chord, 1, 1);
    m_lengthTypes = new TButtonGroup(this);
    m_lengthTypes->addButton(length_bar, 0);
    m_lengthTypes->addButton(length_chord, 1);
    length_bar->setChecked(true);
    grid->addWidget(m_lengthBox, 3, 2);

    selectChordSymbols = new TSelectChordSymbols(m_customPage2);
    selectChordSymbols->setObjectName(QStringLiteral("selectChordSymbols"));
    grid->addWidget(selectChordSymbols, 0, 3, 2, 1);

    m_cadenceBox = new QGroupBox(m_customPage2);
    m_cadenceBox->setObjectName(QStringLiteral("numCadBox"));
    auto *cadLayout = new QVBoxLayout(m_cadenceBox);
    auto *cadDesc = new QLabel(m_cadenceBox);
    cadDesc->setObjectName(QStringLiteral("lblNumCadDesc"));
    cadDesc->setWordWrap(true);
    m_labels.append(cadDesc);
    number_cadences = new TComboBox(m_cadenceBox);
    number_cadences->setObjectName(QStringLiteral("number_cadences"));
    cadLayout->addWidget(cadDesc);
    cadLayout->addWidget(number_cadences);
    grid->addWidget(m_cadenceBox, 2, 3);

    m_customPage = new QWidget(this);
    m_customPage->setObjectName(QStringLiteral("customPage"));
    auto *harmonyLayout = new QVBoxLayout(m_customPage);
    levelEditorHarmony = new TLevelEditorHarmony(m_customPage);
    levelEditorHarmony->setObjectName(QStringLiteral("levelEditorHarmony"));
    harmonyLayout->addWidget(levelEditorHarmony);
    addTab(m_customPage2, QString());
    addTab(m_customPage, QString());

    // buttonClicked reports user clicks, not setChecked() calls. Code that checks a radio button
    // must therefore call the matching handler itself, as readLevel() does at its end.
    connect(m_timeSigs, qOverload<int>(&QButtonGroup::buttonClicked), this, &TSChoProLevelEditor::timeSigs_clicked);
    connect(m_lengthTypes, qOverload<int>(&QButtonGroup::buttonClicked), this,
            &TSChoProLevelEditor::lengthTypes_clicked);
    // Unlike the button signals, valueChanged also fires when code changes the value, including
    // when setRange() pushes it inside new limits. This is why length_valueChanged() needs the
    // guard.
    connect(number_bar, qOverload<int>(&QSpinBox::valueChanged), this, &TSChoProLevelEditor::length_valueChanged);
    connect(number_chord, qOverload<int>(&QSpinBox::valueChanged), this, &TSChoProLevelEditor::length_valueChanged);
    for (TButtonGroup *g : m_voiceGroups)
        connect(g, qOverload<int>(&QButtonGroup::buttonClicked), this, &TSChoProLevelEditor::voiceOption_clicked);
    connect(number_cadences, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TSChoProLevelEditor::on_number_cadences_currentIndexChanged);
    // Adding the first item to the empty list makes it current and can fire the slot connected
    // just above, which uses levelEditorHarmony; that widget must exist by now. The two blank
    // items get their text from retranslateUi() and are replaced when a level is read.
    number_cadences->addItem(QString());
    number_cadences->addItem(QString());
    retranslateUi();
}

// Can be run again on a language change: it replaces texts only and leaves selections and values
// alone. The casts rely on m_labels holding nothing but QLabel objects.
void TSChoProLevelEditor::retranslateUi()
{
    setTabText(indexOf(m_customPage2), TSChoProEditFormTexts::tr("Custom Level"));
    setTabText(indexOf(m_customPage), TSChoProEditFormTexts::tr("Chords and Cadences"));
    questionType->setTitle(TSChoProEditFormTexts::tr("Question Type"));
    const char *texts[]
        = {QT_TRANSLATE_NOOP("TSChoProEditForm", "Select one or more elements to enter, and optionally show others."),
           QT_TRANSLATE_NOOP("TSChoProEditForm", "Notation"), QT_TRANSLATE_NOOP("TSChoProEditForm", "Enter"),
           QT_TRANSLATE_NOOP("TSChoProEditForm", "Show"), QT_TRANSLATE_NOOP("TSChoProEditForm", "Hide")};
    for (int i = 0; i < 5; ++i)
        static_cast<QLabel *>(m_labels.at(i))->setText(TSChoProEditFormTexts::tr(texts[i]));
    const char *rowTexts[]
        = {QT_TRANSLATE_NOOP("TSChoProEditForm", "Soprano"), QT_TRANSLATE_NOOP("TSChoProEditForm", "Alto"),
           QT_TRANSLATE_NOOP("TSChoProEditForm", "Tenor"), QT_TRANSLATE_NOOP("TSChoProEditForm", "Bass"),
           QT_TRANSLATE_NOOP("TSChoProEditForm", "Chord\nNames")};
    // Rows follow the screen order, soprano first, not the enum order. Index 5 is soprano and
    // index 9 the chord names.
    for (int i = 0; i < 5; ++i)
        static_cast<QLabel *>(m_labels.at(5 + i))->setText(TSChoProEditFormTexts::tr(rowTexts[i]));
    static_cast<QLabel *>(m_labels.last())
        ->setText(TSChoProEditFormTexts::tr(
            "The possible number of cadences is determined by the length of progression that you have "
            "chosen."));
    m_startBox->setTitle(TSChoProEditFormTexts::tr("Starting Pitch"));
    starting_tonic_chord->setText(TSChoProEditFormTexts::tr("Tonic Chord"));
    starting_cadence->setText(TSChoProEditFormTexts::tr("Perfect Cadence"));
    selectKeySigs->setTitle(TSChoProEditFormTexts::tr("Use key signatures with ..."));
    m_optionsBox->setTitle(TSChoProEditFormTexts::tr("Options"));
    displayFirstNote->setText(TSChoProEditFormTexts::tr("Display first note"));
    displayFirstChord->setText(TSChoProEditFormTexts::tr("Display first chord symbol"));
    allowPlayAnswer->setText(TSChoProEditFormTexts::tr("Show 'Play Answer' for notation"));
    m_tempoBox->setTitle(TSChoProEditFormTexts::tr("Tempo"));
    m_cadenceBox->setTitle(TSChoProEditFormTexts::tr("Total number of cadences"));
    m_timeBox->setTitle(TSChoProEditFormTexts::tr("Time Signature"));
    m_lengthBox->setTitle(TSChoProEditFormTexts::tr("Length"));
    length_bar->setText(TSChoProEditFormTexts::tr("Bars"));
    length_chord->setText(TSChoProEditFormTexts::tr("Chords"));
    selectChordSymbols->retranslateUi();
    // The list may hold fewer than four items, depending on the length chosen. Existing items are
    // renamed in place, so the current index survives.
    for (int i = 0; i < number_cadences->count() && i < 4; ++i)
        number_cadences->setItemText(i, TSChoProEditFormTexts::tr(cadenceTexts[i]));
}

// The two lists have no number in common, so moving a topic from one set to the other replaces its
// whole choice of chords.
QList<int> TSChoProLevelEditor::offeredChords(bool advanced)
{
    if (advanced)
        return {34, 35, 36, 96, 97, 98, 69, 70, 71, 72, 73, 74, 77, 79, 80, 82, 83, 85, 86,
                88, 89, 90, 92, 93, 94, 66, 68, 67, 61, 42, 100, 101, 102, 63, 65, 64, 58};
    return {1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 20, 22,
            23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 38, 44, 45, 47, 48, 50, 51};
}

// Sets visibility and preselects one option per row without touching the level. The preselection
// matches TChoProLevel::setDefaults(), so a change to one needs the same change in the other.
// Outside part dictation the question box is hidden, but its radio buttons still hold state that
// writeLevel() stores.
void TSChoProLevelEditor::applyTopicDefaults(int topicNum)
{
    const bool dictation = TChoProLevel::isPartDictation(topicNum);
    questionType->setVisible(dictation);
    displayFirstNote->setVisible(dictation);
    allowPlayAnswer->setVisible(dictation);
    if (dictation) {
        voiceRadios[ceChords][1]->setChecked(true);
        voiceRadios[ceBass][0]->setChecked(true);
        voiceRadios[ceSoprano][0]->setChecked(true);
        voiceRadios[ceAlto][1]->setChecked(true);
        voiceRadios[ceTenor][1]->setChecked(true);
    } else {
        // A new level enters the chord names, as the level's own defaults do.
        voiceRadios[ceChords][0]->setChecked(true);
        for (int v = ceBass; v <= ceSoprano; ++v)
            voiceRadios[size_t(v)][2]->setChecked(true);
    }
}

// Loads in dependency order: topic defaults, metre, ranges, lengths, then cadences. Without a
// level of the expected type the widgets keep their previous contents.
void TSChoProLevelEditor::readLevel()
{
    TChoProLevel *level = levelAs<TChoProLevel>();
    if (!level)
        return;
    // The range, value and list changes below emit signals. Unguarded, the slots would rebuild the
    // cadence list from a mix of old and new settings.
    m_guard = true;
    applyTopicDefaults(level->topicNum);
    m_advanced = TLevelHarmony::isAdvancedTopic(level->topicNum);
    const TLevelHarmony &h = level->harmony;
    const int stored = timeSigData().timeSigItem(h.timeSignature).timeSigNum;
    // Only three metres have a button, so any other stored number selects 4/4, and writeLevel()
    // would then save 4/4.
    const int ts = stored == 6 || stored == 7 ? stored : 8;
    m_timeSigs->setCheckedId(ts);
    const Range r = rangeFor(ts, m_advanced);
    // Ranges must precede setValue(), which clamps to the limits in force. Loading 16 bars of an
    // advanced 4/4 level while the range was still 1 to 8 would leave 8.
    number_bar->setRange(r.barLow, r.barHigh);
    number_chord->setRange(r.chordLow, r.chordHigh);
    (h.startingPitch.value == 2 ? starting_cadence : starting_tonic_chord)->setChecked(true);
    (h.lengthInBars ? length_bar : length_chord)->setChecked(true);
    number_bar->setValue(h.numberBar);
    number_chord->setValue(h.numberChord);
    // The spin box accepts 20 to 240, so a stored tempo outside that is shown, and later written
    // back, as the nearest limit.
    tempo->setValue(h.tempoSimple);
    {
        // Uses the spin box value rather than the stored one, so the limit fits the length after
        // clamping.
        const int maximum = maximumCadences(h.lengthInBars, h.lengthInBars ? number_bar->value() : number_chord->value());
        number_cadences->clear();
        for (int i = 0; i < maximum; ++i)
            number_cadences->addItem(TSChoProEditFormTexts::tr(cadenceTexts[i]));
        // Turns a count into an index and keeps it inside the list. With 6 bars the maximum is 3:
        // a stored 4 becomes index 2, and a stored 0 gives -1, which is raised to index 0.
        number_cadences->setCurrentIndex(qBound(0, qMin(h.numberCadences, maximum) - 1, maximum - 1));
    }
    selectChordSymbols->setChordSymbols(&h);
    selectKeySigs->setKeySigs(h.keySet);
    // Stored flags override the topic defaults. An element with no flag keeps its default; with
    // several flags the last one wins, because checking a button releases the others in its group.
    for (int e = 0; e < ceCount; ++e) {
        const TChoProElementOptions &o = level->elements[size_t(e)];
        const bool flags[3] = {o.enter, o.show, o.hide};
        for (int k = 0; k < 3; ++k)
            if (flags[k])
                voiceRadios[size_t(e)][size_t(k)]->setChecked(true);
    }
    allowPlayAnswer->setChecked(level->answerPlayback);
    displayFirstChord->setChecked(level->displayFirstChord);
    displayFirstNote->setChecked(level->displayFirstNote);
    m_chordNumbers = offeredChords(m_advanced);
    levelEditorHarmony->setShowVocab(!m_advanced);
    levelEditorHarmony->readHarmony(h, m_chordNumbers, level->topicNum);
    setCurrentIndex(0);
    // The guard must be down before the next call, since timeSigs_clicked() returns immediately
    // while it is raised. That call sets the enabled states and passes the cadence choice to the
    // harmony tab after readHarmony() has filled it.
    m_guard = false;
    timeSigs_clicked(ts);
    voiceOption_clicked();
}

// Copies every control, including hidden and disabled ones, so the level ends up matching the
// widgets and not just what the user changed.
void TSChoProLevelEditor::writeLevel()
{
    TChoProLevel *level = levelAs<TChoProLevel>();
    if (!level)
        return;
    TLevelHarmony &h = level->harmony;
    const int ts = time_2_4->isChecked() ? 6 : time_3_4->isChecked() ? 7 : 8;
    // Converts the button id back to a time signature code, the reverse of the timeSigItem()
    // lookup in readLevel(); 4/4 is the fallback if the table has no entry.
    h.timeSignature = timeSigData().timeSigCodes.value(ts, TTimeSigClass::ts44);
    // readLevel() shows any value other than 2 as the tonic chord, so such a value comes back as
    // 0.
    h.startingPitch.value = starting_cadence->isChecked() ? 2 : 0;
    h.lengthInBars = length_bar->isChecked();
    // Both lengths are kept whichever unit is active, so the unused one is still there when the
    // user switches between bars and chords.
    h.numberBar = number_bar->value();
    h.numberChord = number_chord->value();
    h.tempoSimple = tempo->value();
    h.numberCadences = number_cadences->currentIndex() + 1;
    // The whole option set is replaced. As each row is an exclusive group, no more than one of the
    // three flags can be true afterwards.
    for (int e = 0; e < ceCount; ++e)
        level->elements[size_t(e)] = {voiceRadios[size_t(e)][0]->isChecked(), voiceRadios[size_t(e)][1]->isChecked(),
                                      voiceRadios[size_t(e)][2]->isChecked()};
    level->answerPlayback = allowPlayAnswer->isChecked();
    level->displayFirstChord = displayFirstChord->isChecked();
    level->displayFirstNote = displayFirstNote->isChecked();
    selectChordSymbols->getChordSymbols(&h);
    selectKeySigs->getKeySigs(h.keySet);
    levelEditorHarmony->writeHarmony(h);
    // Both flags are raised on every call, with no comparison against the earlier values.
    level->rowModified = true;
    level->subLevelsModified = true;
}

// Also called by readLevel() to settle the controls after loading. The id is passed in and not
// read from the buttons, so the caller must have checked the matching one.
void TSChoProLevelEditor::timeSigs_clicked(int timeSigType)
{
    if (m_guard)
        return;
    const Range r = rangeFor(timeSigType, m_advanced);
    // A value outside the new limits is moved to the nearest one: 16 bars in basic 2/4 become 8 on
    // switching to 3/4.
    number_bar->setRange(r.barLow, r.barHigh);
    number_chord->setRange(r.chordLow, r.chordHigh);
    number_bar->setEnabled(length_bar->isChecked());
    number_chord->setEnabled(!length_bar->isChecked());
    // Called explicitly because setRange() emits nothing when the value already fits, yet the
    // cadence list may still need rebuilding.
    length_valueChanged();
}

// Only the spin box of the chosen unit stays editable. Switching to chords also reduces the
// cadence list to its single final entry.
void TSChoProLevelEditor::lengthTypes_clicked()
{
    if (m_guard)
        return;
    number_bar->setEnabled(length_bar->isChecked());
    number_chord->setEnabled(!length_bar->isChecked());
    length_valueChanged();
}

// Rebuilds the cadence list for the current length and keeps the earlier choice as far as it still
// fits.
void TSChoProLevelEditor::length_valueChanged()
{
    if (m_guard)
        return;
    // Read before clear(), which resets the index to -1. The result is a count from 1, or 0 if
    // nothing was selected.
    const int previous = number_cadences->currentIndex() + 1;
    const bool inBars = length_bar->isChecked();
    const int maximum = maximumCadences(inBars, inBars ? number_bar->value() : number_chord->value());
    // Clearing and refilling changes the current index several times; the guard keeps those
    // passing states from reaching the harmony tab.
    m_guard = true;
    {
        TUpdatesLock lock(number_cadences);
        number_cadences->clear();
        for (int i = 0; i < maximum; ++i)
            number_cadences->addItem(TSChoProEditFormTexts::tr(cadenceTexts[i]));
        // Going from 8 bars with 4 cadences to 5 bars gives a maximum of 2, so index 1 is
        // selected. Going back to 8 bars keeps 2 cadences, as the earlier 4 is not remembered.
        number_cadences->setCurrentIndex(previous == 0 ? 0 : qMin(maximum, previous) - 1);
        number_cadences->setEnabled(maximum > 1);
    }
    m_guard = false;
    // The index slot was silenced during the rebuild, so the final state is passed on here. Index
    // 0 means the final cadence alone, which leaves no internal ones to set up.
    levelEditorHarmony->setInternalCadencesEnabled(number_cadences->currentIndex() > 0);
}

void TSChoProLevelEditor::on_number_cadences_currentIndexChanged(int index)
{
    if (m_guard)
        return;
    levelEditorHarmony->setInternalCadencesEnabled(index > 0);
}

// Keeps the display options consistent with what the student enters. Playing the answer and
// showing the first note need at least one entered voice; showing the first chord symbol needs
// entered chord names.
void TSChoProLevelEditor::voiceOption_clicked()
{
    bool voiceEntered = false;
    for (int v = ceBass; v <= ceSoprano; ++v)
        voiceEntered = voiceEntered || voiceRadios[size_t(v)][0]->isChecked();
    allowPlayAnswer->setEnabled(voiceEntered);
    displayFirstNote->setEnabled(voiceEntered);
    // Disabling a box does not uncheck it, and writeLevel() reads disabled boxes too, so the
    // checks are removed here. They do not return when a voice is set to Enter again.
    if (!voiceEntered) {
        allowPlayAnswer->setChecked(false);
        displayFirstNote->setChecked(false);
    }
    const bool chordsEntered = voiceRadios[ceChords][0]->isChecked();
    displayFirstChord->setEnabled(chordsEntered);
    if (!chordsEntered)
        displayFirstChord->setChecked(false);
}
