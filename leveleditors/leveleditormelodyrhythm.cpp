/*
 * Builds the panel on which the rhythm of a melody level is set and moves its values to and from a
 * TLevelMelodyRhythm record. readRhythm loads the controls from a record and writeRhythm fills a
 * record from them. The two difficulty lists steer the rest: a change of level enables or clears
 * the options tied to it and replaces the description beside the list. m_updating is set while
 * controls are being built or loaded, and the level handlers do nothing then, so the constructor
 * and readRhythm call both handlers themselves once it is cleared.
 */
#include "leveleditors/leveleditormelodyrhythm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "drills/levels/levelmelody.h"
#include "settings/programsettings.h"
#include "theory/melodydata.h"
#include "widgets/combobox.h"

namespace {
// rhythm levels of the melody generator in compound time
const int kCompoundGeneratorLevels = 4;
// Supplies tr() for the captions of the controls. The context name has to match the one in the
// QT_TRANSLATE_NOOP marks below, because a translation is found by context and source text
// together.
struct TMelodyRhythmOptionsTexts
{
    Q_DECLARE_TR_FUNCTIONS(melodyRhythmOptions)
};

struct TLevelEditorMelodyRhythmTexts
{
    Q_DECLARE_TR_FUNCTIONS(TLevelEditorMelodyRhythm)
};

// Chooses between British and American note names: a LANG_RHYTHM of 0 gives crotchets and minims,
// any other value quarter and half notes. The descriptions ask again at each level change, the
// proviso only once, in the constructor.
bool ukNames()
{
    return programSettings()->LANG_RHYTHM == 0;
}

// Takes the text untranslated and translates it here, so a caller has to wrap the literal in
// QT_TRANSLATE_NOOP; lupdate cannot collect a string that reaches tr() as a variable.
QCheckBox *newBox(QWidget *parent, const char *name, const char *text)
{
    auto *box = new QCheckBox(TMelodyRhythmOptionsTexts::tr(text), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel *newDescription(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// Expects entries already translated and ordered from easiest to hardest, because a level is
// stored as the entry's index plus one.
TComboBox *newLevels(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *box = new TComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(120);
    box->addItems(entries);
    return box;
}

// Sets a check box's enabled state, unchecking it when it becomes disabled.
void enableOrClear(QCheckBox *box, bool on)
{
    box->setEnabled(on);
    if (!on)
        box->setChecked(false);
}
} // namespace

// Creates and lays out the controls first, then connects them, and only at the end clears
// m_updating and runs both level handlers. That last step brings a fresh panel into line with
// level 1: without it the descriptions would be blank and options such as triplets enabled.
TLevelEditorMelodyRhythm::TLevelEditorMelodyRhythm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("melodyRhythmOptions"));
    resize(467, 397);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 0, 0);

    // bars and the proviso about the final bar
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget"));
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *grpBars = new QGroupBox(TMelodyRhythmOptionsTexts::tr("Number of Bars"), top);
    grpBars->setObjectName(QStringLiteral("grpNumberOfBars"));
    auto *barsLayout = new QVBoxLayout(grpBars);
    m_numberBar = new TComboBox(grpBars);
    m_numberBar->setObjectName(QStringLiteral("number_bar"));
    m_numberBar->setMinimumWidth(130);
    barsLayout->addWidget(m_numberBar);
    topLayout->addWidget(grpBars);
    m_proviso = newDescription(top, "simp_rhythm_proviso");
    m_proviso->setStyleSheet(QStringLiteral("color: red;"));
    topLayout->addWidget(m_proviso, 1);
    layout->addWidget(top);

    // simple time
    auto *grpSimple = new QGroupBox(TMelodyRhythmOptionsTexts::tr("Simple Time"), this);
    grpSimple->setObjectName(QStringLiteral("grpSimpleTime"));
    auto *simpleLayout = new QVBoxLayout(grpSimple);
    auto *simpleGrid = new QGridLayout;
    // The boxes are stored by time signature constant, not by screen position, because readRhythm
    // and writeRhythm pair m_timeSigs[i] with timeSignatures[i]. Every slot below TimeSigCount
    // must be filled before either runs, since both loop over them without a null test.
    m_timeSigs[TLevelMelodyRhythm::Time24]
        = newBox(grpSimple, "time_2_4", QT_TRANSLATE_NOOP("melodyRhythmOptions", "2/4"));
    m_timeSigs[TLevelMelodyRhythm::Time44]
        = newBox(grpSimple, "time_4_4", QT_TRANSLATE_NOOP("melodyRhythmOptions", "4/4"));
    m_timeSigs[TLevelMelodyRhythm::Time34]
        = newBox(grpSimple, "time_3_4", QT_TRANSLATE_NOOP("melodyRhythmOptions", "3/4"));
    m_timeSigs[TLevelMelodyRhythm::Time44]->setChecked(true);
    simpleGrid->addWidget(m_timeSigs[TLevelMelodyRhythm::Time24], 0, 0);
    simpleGrid->addWidget(m_timeSigs[TLevelMelodyRhythm::Time44], 0, 1);
    simpleGrid->addWidget(m_timeSigs[TLevelMelodyRhythm::Time34], 1, 0);
    auto *grpSimpleOptions = new QGroupBox(TMelodyRhythmOptionsTexts::tr("Options"), grpSimple);
    grpSimpleOptions->setObjectName(QStringLiteral("grpSimpleOptions"));
    auto *simpleOptions = new QVBoxLayout(grpSimpleOptions);
    m_simpleRests = newBox(grpSimpleOptions, "simp_rhythm_rest", QT_TRANSLATE_NOOP("melodyRhythmOptions", "Rests"));
    m_triplets = newBox(grpSimpleOptions, "simp_rhythm_quaver_triplet",
                        QT_TRANSLATE_NOOP("melodyRhythmOptions", "Quaver Triplets"));
    simpleOptions->addWidget(m_simpleRests);
    simpleOptions->addWidget(m_triplets);
    simpleGrid->addWidget(grpSimpleOptions, 0, 2, 2, 1);
    auto *lblTempoSimp = new QLabel(TMelodyRhythmOptionsTexts::tr("Tempo"), grpSimple);
    lblTempoSimp->setObjectName(QStringLiteral("lblTempoSimp"));
    simpleGrid->addWidget(lblTempoSimp, 0, 3);
    m_simpleTempo = new QSpinBox(grpSimple);
    m_simpleTempo->setObjectName(QStringLiteral("simp_tempo"));
    // A spin box clamps what it is given: a stored tempo of 250 shows as 239, and writeRhythm then
    // returns 239.
    m_simpleTempo->setRange(30, 239);
    simpleGrid->addWidget(m_simpleTempo, 1, 3);
    simpleLayout->addLayout(simpleGrid);
    auto *grpSimpleLevel = new QGroupBox(TMelodyRhythmOptionsTexts::tr("Rhythm Difficulty"), grpSimple);
    grpSimpleLevel->setObjectName(QStringLiteral("grpSimpleDifficulty"));
    auto *simpleLevelLayout = new QHBoxLayout(grpSimpleLevel);
    m_simpleLevel = newLevels(grpSimpleLevel, "simp_rhythm_level",
                              {TMelodyRhythmOptionsTexts::tr("1 (easiest)"), TMelodyRhythmOptionsTexts::tr("2"),
                               TMelodyRhythmOptionsTexts::tr("3 (middle setting)"), TMelodyRhythmOptionsTexts::tr("4"),
                               TMelodyRhythmOptionsTexts::tr("5 (hardest)")});
    m_simpleDescription = newDescription(grpSimpleLevel, "simp_rhythm_description");
    simpleLevelLayout->addWidget(m_simpleLevel);
    simpleLevelLayout->addWidget(m_simpleDescription, 1);
    simpleLayout->addWidget(grpSimpleLevel);
    layout->addWidget(grpSimple, 1);

    // compound time
    auto *grpCompound = new QGroupBox(TMelodyRhythmOptionsTexts::tr("Compound Time"), this);
    grpCompound->setObjectName(QStringLiteral("grpCompoundTime"));
    auto *compoundLayout = new QVBoxLayout(grpCompound);
    auto *compoundGrid = new QGridLayout;
    m_timeSigs[TLevelMelodyRhythm::Time68]
        = newBox(grpCompound, "time_6_8", QT_TRANSLATE_NOOP("melodyRhythmOptions", "6/8"));
    m_timeSigs[TLevelMelodyRhythm::Time128]
        = newBox(grpCompound, "time_12_8", QT_TRANSLATE_NOOP("melodyRhythmOptions", "12/8"));
    m_timeSigs[TLevelMelodyRhythm::Time98]
        = newBox(grpCompound, "time_9_8", QT_TRANSLATE_NOOP("melodyRhythmOptions", "9/8"));
    compoundGrid->addWidget(m_timeSigs[TLevelMelodyRhythm::Time68], 0, 0);
    compoundGrid->addWidget(m_timeSigs[TLevelMelodyRhythm::Time128], 0, 1);
    compoundGrid->addWidget(m_timeSigs[TLevelMelodyRhythm::Time98], 1, 0);
    auto *grpCompoundOptions = new QGroupBox(TMelodyRhythmOptionsTexts::tr("Options"), grpCompound);
    grpCompoundOptions->setObjectName(QStringLiteral("grpCompoundOptions"));
    auto *compoundOptions = new QVBoxLayout(grpCompoundOptions);
    m_compoundRests = newBox(grpCompoundOptions, "comp_rhythm_rest", QT_TRANSLATE_NOOP("melodyRhythmOptions", "Rests"));
    compoundOptions->addWidget(m_compoundRests);
    compoundGrid->addWidget(grpCompoundOptions, 0, 2, 2, 1);
    auto *lblTempoComp = new QLabel(TMelodyRhythmOptionsTexts::tr("Tempo"), grpCompound);
    lblTempoComp->setObjectName(QStringLiteral("lblTempoComp"));
    compoundGrid->addWidget(lblTempoComp, 0, 3);
    m_compoundTempo = new QSpinBox(grpCompound);
    m_compoundTempo->setObjectName(QStringLiteral("comp_tempo"));
    m_compoundTempo->setRange(20, 149);
    compoundGrid->addWidget(m_compoundTempo, 1, 3);
    compoundLayout->addLayout(compoundGrid);
    auto *grpCompoundLevel = new QGroupBox(TMelodyRhythmOptionsTexts::tr("Rhythm Difficulty"), grpCompound);
    grpCompoundLevel->setObjectName(QStringLiteral("grpCompoundDifficulty"));
    auto *compoundLevelLayout = new QHBoxLayout(grpCompoundLevel);
    m_compoundLevel = newLevels(grpCompoundLevel, "comp_rhythm_level",
                                {TMelodyRhythmOptionsTexts::tr("1 (easiest)"), TMelodyRhythmOptionsTexts::tr("2"),
                                 TMelodyRhythmOptionsTexts::tr("3 (hardest)")});
    m_compoundDescription = newDescription(grpCompoundLevel, "comp_rhythm_description");
    compoundLevelLayout->addWidget(m_compoundLevel);
    compoundLevelLayout->addWidget(m_compoundDescription, 1);
    compoundLayout->addWidget(grpCompoundLevel);
    layout->addWidget(grpCompound, 1);

    // Chains the controls in reading order, simple time before compound. The loop links each entry
    // to the one before it, so a new control joins the chain by its place in the array; the
    // widgets must all exist by now.
    QWidget *order[] = {m_numberBar, m_timeSigs[TLevelMelodyRhythm::Time24], m_timeSigs[TLevelMelodyRhythm::Time44],
                        m_timeSigs[TLevelMelodyRhythm::Time34], m_simpleRests, m_triplets, m_simpleTempo,
                        m_simpleLevel, m_timeSigs[TLevelMelodyRhythm::Time68],
                        m_timeSigs[TLevelMelodyRhythm::Time128], m_timeSigs[TLevelMelodyRhythm::Time98],
                        m_compoundRests, m_compoundTempo, m_compoundLevel};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Each entry carries its bar count as item data as well as text; writeRhythm takes the number
    // from the data, so the wording can change without touching stored levels.
    m_numberBar->clear();
    for (int bars : melodyBarCounts())
        m_numberBar->addItem(QString::number(bars), bars);
    connect(m_simpleLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TLevelEditorMelodyRhythm::simpleRhythmLevelChanged);
    connect(m_compoundLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TLevelEditorMelodyRhythm::compoundRhythmLevelChanged);
    // Choosing another entry gives up a stored level beyond the list. The test of m_updating keeps
    // this from happening when readRhythm itself moves the index; picking the entry already shown
    // emits no signal and so leaves the kept level in place.
    connect(m_compoundLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
        if (!m_updating)
            m_keptCompoundLevel = 0;
    });
    m_proviso->setText(ukNames() ? TLevelEditorMelodyRhythmTexts::tr(
                           "Please note that semi-breves and minims will always be used in the final "
                           "bar to provide a proper ending.")
                                 : TLevelEditorMelodyRhythmTexts::tr(
                                     "Please note that whole notes and half notes will always be used in the "
                                     "final bar to provide a proper ending."));
    m_updating = false;
    simpleRhythmLevelChanged();
    compoundRhythmLevelChanged();
}

// Loads the controls in two stages: all values first with the handlers held off, then one run of
// each handler against the final level. The second stage may alter what was just loaded: a record
// of level 1 with 3/4 ticked ends with that box cleared and disabled, and writeRhythm will store
// it so.
void TLevelEditorMelodyRhythm::readRhythm(const TLevelMelodyRhythm &block)
{
    m_updating = true;
    m_numberBar->setCurrentValueOrFirst(block.numberBar);
    for (int i = 0; i < TLevelMelodyRhythm::TimeSigCount; ++i)
        m_timeSigs[i]->setChecked(block.timeSignatures[i]);
    m_simpleRests->setChecked(block.simpleRhythmRests);
    m_triplets->setChecked(block.simpleQuaverTriplets);
    m_simpleTempo->setValue(block.simpleTempo);
    // a difficulty above the scale shows as the hardest
    m_simpleLevel->setCurrentIndex(qBound(0, block.simpleRhythmLevel - 1, m_simpleLevel->count() - 1));
    m_compoundRests->setChecked(block.compoundRhythmRests);
    m_compoundTempo->setValue(block.compoundTempo);
    // Index and level differ by one. With three entries, level 4 gives index 3, bounded to 2, and
    // level 0 gives -1, raised to 0.
    m_compoundLevel->setCurrentIndex(qBound(0, block.compoundRhythmLevel - 1, m_compoundLevel->count() - 1));
    m_updating = false;
    simpleRhythmLevelChanged();
    compoundRhythmLevelChanged();
    // the generator's compound rhythms go one level beyond the list
    m_keptCompoundLevel = block.compoundRhythmLevel > m_compoundLevel->count()
                                  && block.compoundRhythmLevel <= kCompoundGeneratorLevels
                              ? block.compoundRhythmLevel
                              : 0;
}

// Leaves the record untouched while m_updating is set. A box that its level rules out needs no
// test here, because enableOrClear has unticked it and it is written as false.
void TLevelEditorMelodyRhythm::writeRhythm(TLevelMelodyRhythm &block) const
{
    if (m_updating)
        return;
    block.numberBar = m_numberBar->currentData().toInt();
    for (int i = 0; i < TLevelMelodyRhythm::TimeSigCount; ++i)
        block.timeSignatures[i] = m_timeSigs[i]->isChecked();
    block.simpleRhythmRests = m_simpleRests->isChecked();
    block.simpleQuaverTriplets = m_triplets->isChecked();
    block.simpleTempo = m_simpleTempo->value();
    block.simpleRhythmLevel = m_simpleLevel->currentIndex() + 1;
    block.compoundRhythmRests = m_compoundRests->isChecked();
    block.compoundTempo = m_compoundTempo->value();
    // A kept level wins over the index: a record read with compound level 4 shows entry 3 but is
    // written back as 4. A level of 5 lies beyond the generator's four, is not kept, and comes
    // back as 3.
    block.compoundRhythmLevel = m_keptCompoundLevel > 0 ? m_keptCompoundLevel : m_compoundLevel->currentIndex() + 1;
}

// Works from the list index, one less than the level. Going from level 3 to level 2 clears and
// disables triplets but leaves rests and 3/4; going back enables triplets without restoring the
// tick. The index is -1 when nothing is selected, which disables all three and leaves the
// description as it was.
void TLevelEditorMelodyRhythm::simpleRhythmLevelChanged()
{
    if (m_updating)
        return;
    const int i = m_simpleLevel->currentIndex();
    enableOrClear(m_simpleRests, i > 0);
    // Level 1 is described as semi-breves and minims, worth four and two crotchets, and these
    // cannot add up to the three crotchets of a 3/4 bar.
    enableOrClear(m_timeSigs[TLevelMelodyRhythm::Time34], i > 0);
    enableOrClear(m_triplets, i > 1);
    // Both tables run parallel to the entries of m_simpleLevel, one text per level. They hold
    // source text only, translated when shown, so an added level needs a line in each and a higher
    // limit in the test below.
    static const char *const uk[] = {
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Semi-breves and minims."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Minims, crotchets and dotted minims."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Minims, crotchets, dotted crotchets and quavers."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                          "Minims, dotted minims, crotchets, dotted crotchets, quavers and semiquavers."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Minims, dotted minims, crotchets, dotted crotchets, quavers, "
                                                      "dotted quavers and semiquavers.")};
    static const char *const us[] = {
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Whole notes and half notes."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Half notes, quarter notes and dotted half notes."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                          "Half notes, quarter notes, dotted quarter notes and eighth notes."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Half notes, dotted half notes, quarter notes, dotted quarter "
                                                      "notes, eighth notes and sixteenth notes."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                          "Half notes, dotted half notes, quarter notes, dotted quarter notes, eighth notes, dotted "
                          "eighth notes and sixteenth notes.")};
    if (i >= 0 && i < 5)
        m_simpleDescription->setText(TLevelEditorMelodyRhythmTexts::tr(ukNames() ? uk[i] : us[i]));
}

// Only rests depend on the level here. 9/8 stays available at level 1, since a dotted minim and a
// dotted crotchet, six quavers and three, fill its bar.
void TLevelEditorMelodyRhythm::compoundRhythmLevelChanged()
{
    if (m_updating)
        return;
    const int i = m_compoundLevel->currentIndex();
    enableOrClear(m_compoundRests, i > 0);
    static const char *const uk[] = {
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Dotted minims and dotted crotchets."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Dotted minims, crotchets, dotted crotchets and quavers."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                          "Dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and semiquavers.")};
    static const char *const us[] = {
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Dotted half notes and dotted quarter notes."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                          "Dotted half notes, quarter notes, dotted quarter notes and eighth notes."),
        QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Dotted half notes, quarter notes, dotted quarter notes, "
                                                      "eighth notes, dotted eighth notes and sixteenth notes.")};
    if (i >= 0 && i < 3)
        m_compoundDescription->setText(TLevelEditorMelodyRhythmTexts::tr(ukNames() ? uk[i] : us[i]));
}
