/*
 * Edits the rhythm settings of a level separately for each time signature. m_rows holds one
 * working record per entry of the time signature list, under the same index, and the controls show
 * the record at m_currentRow. readRhythm fills both from a block, showRow puts a record into the
 * controls, storeCurrentRow takes it back, and writeRhythm copies the records of the ticked rows
 * into a block. The controls must be stored before another row is shown, or their edits are lost.
 * m_updating marks the time when controls are being loaded, during which nothing is stored.
 */
#include "leveleditors/leveleditorrhythm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "drills/levels/levelrhythm.h"
#include "leveleditors/leveleditrhythmfragments.h"
#include "leveleditors/selectdurations.h"
#include "leveleditors/selectrhythmaccuracy.h"
#include "theory/notevalues.h"
#include "theory/rhythmgenerator.h"
#include "theory/timesig.h"
#include "widgets/checkboxlist.h"
#include "widgets/checkboxwrap.h"
#include "widgets/forms.h"

namespace {
const int kDefaultAccuracy = 2;

struct TFormLevelEditorRhythmTexts
{
    Q_DECLARE_TR_FUNCTIONS(formLevelEditorRhythm)
};

QPushButton *newButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = new QPushButton(TFormLevelEditorRhythmTexts::tr(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("style", QStringLiteral("btnBlank"));
    return button;
}

// The range is set before the value because a spin box clamps: with the default range of 0 to 99,
// a maximum tempo of 240 set first would become 99.
QSpinBox *newSpin(QWidget *parent, const char *name, int min, int max, int value)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

TCheckBoxWrap *newWrap(QWidget *parent, const char *name, const char *text)
{
    auto *box = new TCheckBoxWrap(parent);
    box->setObjectName(QLatin1String(name));
    box->setText(TFormLevelEditorRhythmTexts::tr(text));
    return box;
}

QLabel *newLabel(QWidget *parent, const char *name, const char *text)
{
    auto *label = new QLabel(TFormLevelEditorRhythmTexts::tr(text), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

TLevelEditorRhythm::TLevelEditorRhythm(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("formLevelEditorRhythm"));
    resize(1017, 483);
    setTitle(TFormLevelEditorRhythmTexts::tr("Time signatures"));
    // These selectors match the object names given to the two buttons below, so the names must
    // stay in step.
    setStyleSheet(QStringLiteral("#choose_tuplet_fragments {min-width: 90px }\n\n#choose_fragments {min-width: 120px}"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_timeSigs = new TCheckBoxList(this);
    m_timeSigs->setObjectName(QStringLiteral("timesigs"));
    m_timeSigs->setMinimumWidth(90);
    grid->addWidget(m_timeSigs, 0, 0, 3, 1);

    m_master = new QGroupBox(TFormLevelEditorRhythmTexts::tr("Options"), this);
    m_master->setObjectName(QStringLiteral("box_master"));
    auto *masterLayout = new QHBoxLayout(m_master);
    grid->addWidget(m_master, 0, 1, 3, 1);
    grid->setColumnStretch(1, 1);

    // note values and fragments
    auto *leftPane = new QWidget(m_master);
    leftPane->setObjectName(QStringLiteral("leftPane"));
    auto *leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_durations = new TSelectDurations(leftPane);
    m_durations->setObjectName(QStringLiteral("durations"));
    leftLayout->addWidget(m_durations, 1);
    auto *fragmentGrid = new QGridLayout;
    m_chooseTuplets
        = newButton(leftPane, "choose_tuplet_fragments", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Choose tuplets"));
    fragmentGrid->addWidget(m_chooseTuplets, 0, 0);
    fragmentGrid->addItem(new QSpacerItem(12, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_useSpecific = new QCheckBox(TFormLevelEditorRhythmTexts::tr("Use specific fragments"), leftPane);
    m_useSpecific->setObjectName(QStringLiteral("use_specific_fragments"));
    fragmentGrid->addWidget(m_useSpecific, 0, 2);
    m_chooseFragments
        = newButton(leftPane, "choose_fragments", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Choose fragments..."));
    m_chooseFragments->setEnabled(false);
    fragmentGrid->addWidget(m_chooseFragments, 0, 3);
    m_numTuplets = new QLabel(leftPane);
    m_numTuplets->setObjectName(QStringLiteral("numTuplets"));
    m_numTuplets->hide();
    fragmentGrid->addWidget(m_numTuplets, 1, 0);
    m_numFragments = new QLabel(leftPane);
    m_numFragments->setObjectName(QStringLiteral("numFragments"));
    m_numFragments->hide();
    fragmentGrid->addWidget(m_numFragments, 1, 3);
    leftLayout->addLayout(fragmentGrid);
    masterLayout->addWidget(leftPane, 1);

    // bars, tempi, options, playing and accuracy
    auto *rightPane = new QWidget(m_master);
    rightPane->setObjectName(QStringLiteral("rightPane"));
    auto *rightLayout = new QVBoxLayout(rightPane);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *tempoLength = new QGroupBox(TFormLevelEditorRhythmTexts::tr("Tempo && Length"), rightPane);
    tempoLength->setObjectName(QStringLiteral("box_tempolength"));
    auto *tempoGrid = new QGridLayout(tempoLength);
    tempoGrid->addWidget(newLabel(tempoLength, "lblMinimum", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Minimum")), 0,
                         1);
    tempoGrid->addWidget(newLabel(tempoLength, "lblMaximum", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Maximum")), 0,
                         2);
    tempoGrid->addWidget(newLabel(tempoLength, "lblBars", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Bars")), 1, 0);
    m_barsMin = newSpin(tempoLength, "bars_min", 1, 8, 1);
    m_barsMax = newSpin(tempoLength, "bars_max", 1, 8, 8);
    tempoGrid->addWidget(m_barsMin, 1, 1);
    tempoGrid->addWidget(m_barsMax, 1, 2);
    tempoGrid->addWidget(newLabel(tempoLength, "lblTempo", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Tempo")), 3, 0);
    m_tempoMin = newSpin(tempoLength, "tempo_min", 20, 240, 20);
    m_tempoMax = newSpin(tempoLength, "tempo_max", 20, 240, 240);
    tempoGrid->addWidget(m_tempoMin, 3, 1);
    tempoGrid->addWidget(m_tempoMax, 3, 2);
    m_tempoDefault
        = newButton(tempoLength, "btnTempoDefault", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Use default tempos"));
    tempoGrid->addWidget(m_tempoDefault, 4, 1, 1, 2);
    rightLayout->addWidget(tempoLength);
    auto *boxes = new QHBoxLayout;
    m_options = new QGroupBox(TFormLevelEditorRhythmTexts::tr("Options"), rightPane);
    m_options->setObjectName(QStringLiteral("box_options"));
    auto *optionsLayout = new QVBoxLayout(m_options);
    m_anacrusis = newWrap(m_options, "anacrusis", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Anacrusis"));
    m_syncopation
        = newWrap(m_options, "syncopation", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Syncopation (if possible)"));
    optionsLayout->addWidget(m_anacrusis);
    optionsLayout->addWidget(m_syncopation);
    boxes->addWidget(m_options);
    m_play = new QGroupBox(TFormLevelEditorRhythmTexts::tr("Play"), rightPane);
    m_play->setObjectName(QStringLiteral("box_play"));
    auto *playLayout = new QVBoxLayout(m_play);
    m_percussive = newWrap(m_play, "play_percussive", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Percussive Rhythms"));
    m_percussive->setChecked(true);
    m_melodic = newWrap(m_play, "play_melodic", QT_TRANSLATE_NOOP("formLevelEditorRhythm", "Melodic Rhythms"));
    playLayout->addWidget(m_percussive);
    playLayout->addWidget(m_melodic);
    boxes->addWidget(m_play);
    rightLayout->addLayout(boxes);
    m_accuracy = new TSelectRhythmAccuracy(rightPane);
    m_accuracy->setObjectName(QStringLiteral("selectRhythmAccuracy"));
    rightLayout->addWidget(m_accuracy);
    rightLayout->addStretch(1);
    masterLayout->addWidget(rightPane);

    QWidget *order[] = {m_timeSigs, m_barsMin, m_barsMax, m_tempoMin, m_tempoMax, m_tempoDefault,
                        m_percussive, m_melodic, m_anacrusis, m_syncopation, m_chooseTuplets, m_useSpecific,
                        m_chooseFragments};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The connections come after the spin boxes have their defaults, so setting those emits no
    // numBarsMaxChanged. m_useSpecific is followed through clicked, which setChecked does not
    // emit, so loading a row does not run its handler.
    connect(m_timeSigs, &TCheckBoxList::itemSelected, this, &TLevelEditorRhythm::on_timesigs_itemSelected);
    connect(m_timeSigs, &TListWidget::itemToggled, this, &TLevelEditorRhythm::on_timesigs_itemToggled);
    connect(m_barsMax, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &TLevelEditorRhythm::on_bars_max_valueChanged);
    connect(m_tempoDefault, &QPushButton::clicked, this, &TLevelEditorRhythm::on_btnTempoDefault_clicked);
    connect(m_chooseFragments, &QPushButton::clicked, this, &TLevelEditorRhythm::on_choose_fragments_clicked);
    connect(m_chooseTuplets, &QPushButton::clicked, this, &TLevelEditorRhythm::on_choose_tuplet_fragments_clicked);
    connect(m_melodic, &TCheckBoxWrap::clicked, this, &TLevelEditorRhythm::on_play_melodic_clicked);
    connect(m_percussive, &TCheckBoxWrap::clicked, this, &TLevelEditorRhythm::on_play_percussive_clicked);
    connect(m_useSpecific, &QCheckBox::clicked, this, &TLevelEditorRhythm::on_use_specific_fragments_clicked);

    m_timeSigs->clearItems();
    m_master->setEnabled(false);
    m_updating = false;
}

TLevelEditorRhythm::~TLevelEditorRhythm() = default;

// isHidden reports the box's own flag. isVisible would be false as long as the window is not
// shown, and the option would then count as off while a level is being loaded.
bool TLevelEditorRhythm::showAnacrusis() const
{
    return !m_anacrusis->isHidden();
}

void TLevelEditorRhythm::setShowAnacrusis(bool on)
{
    m_anacrusis->setHidden(!on);
    updateOptionsBox();
}

bool TLevelEditorRhythm::showSyncopation() const
{
    return !m_syncopation->isHidden();
}

void TLevelEditorRhythm::setShowSyncopation(bool on)
{
    m_syncopation->setHidden(!on);
    updateOptionsBox();
}

// Hides the group when it would be empty. Hiding it does not change isHidden of the two boxes
// inside, so turning one on again brings the group back.
void TLevelEditorRhythm::updateOptionsBox()
{
    m_options->setHidden(m_anacrusis->isHidden() && m_syncopation->isHidden());
}

bool TLevelEditorRhythm::showPlay() const
{
    return !m_play->isHidden();
}

void TLevelEditorRhythm::setShowPlay(bool on)
{
    m_play->setHidden(!on);
}

bool TLevelEditorRhythm::showAccuracy() const
{
    return !m_accuracy->isHidden();
}

void TLevelEditorRhythm::setShowAccuracy(bool on)
{
    m_accuracy->setHidden(!on);
}

// Replaces the working records. Each available time signature gets an unticked row with a fresh
// record; a stored record then overwrites the row with its time signature and ticks it. With 2/4,
// 3/4 and 4/4 available and only 3/4 stored, row 1 is ticked and the others stay fresh. Of two
// stored records with the same time signature the later one stays.
void TLevelEditorRhythm::readRhythm(const TLevelRhythm &block)
{
    // Dropping the current row and setting m_updating come first, so that signals from emptying
    // the list cannot store the old controls into records about to go.
    m_currentRow = -1;
    m_updating = true;
    m_timeSigs->clearItems();
    m_rows.clear();
    {
        const bool was = m_timeSigs->updating;
        m_timeSigs->updating = true;
        for (int timeSig : block.availableTimeSigs) {
            m_timeSigs->addValueItem(timeSigData().timeSigName(timeSig), timeSig, false, true);
            auto *row = new TLevelRhythmTimeSig;
            row->timeSig = TTimeSig(timeSig);
            m_rows.add(row);
        }
        for (const TLevelRhythmTimeSig *stored : block.timeSigItems) {
            for (int i = 0; i < m_rows.count(); ++i) {
                if (m_rows.at(i)->timeSig != stored->timeSig)
                    continue;
                *m_rows.at(i) = *stored;
                m_timeSigs->setItemChecked(i, true);
                break;
            }
        }
        m_timeSigs->updating = was;
    }
    // the block itself is left as read; fixed bars apply when writing
    m_barsMin->setEnabled(m_fixedNumBars <= 0);
    m_barsMax->setEnabled(m_fixedNumBars <= 0);
    if (m_fixedNumBars > 0) {
        m_barsMin->setValue(m_fixedNumBars);
        m_barsMax->setValue(m_fixedNumBars);
    }
    const int row = m_timeSigs->showFirstChecked();
    m_updating = false;
    showRowGuarded(row);
}

// Puts back the earlier flag instead of clearing it, so a call made while m_updating is already
// set does not switch storing on too soon.
void TLevelEditorRhythm::showRowGuarded(int index)
{
    const bool was = m_updating;
    m_updating = true;
    showRow(index);
    m_updating = was;
}

// Loads the record at index into the controls, offering note values built for its time signature.
// An index outside m_rows sets m_currentRow to -1, which the other methods take as no row. Call it
// through showRowGuarded: the controls are loaded one by one, and a store halfway would mix two
// records.
void TLevelEditorRhythm::showRow(int index)
{
    m_currentRow = index;
    if (index < 0 || index >= m_rows.count()) {
        m_currentRow = -1;
        m_master->setEnabled(false);
        return;
    }
    m_master->setEnabled(m_timeSigs->isRowChecked(index));
    const TLevelRhythmTimeSig &row = *m_rows.at(index);
    m_percussive->setChecked(row.playPercussive);
    m_melodic->setChecked(row.playMelodic);
    m_play->setEnabled(m_melodicAllowed);
    // In the showIfMelodic setting rests depend on the row's own playMelodic, so the list has to
    // be rebuilt when that box changes.
    const bool rests = m_restsVisible == showRests
                       || (m_restsVisible == showIfMelodic && m_melodicAllowed && row.playMelodic);
    TDurationList list;
    buildDurationList(list, row.timeSig, rests, true, 2);
    {
        // The inner scope ends this object, which was given the list, before the list's durations
        // are copied and deleted.
        const TBeatSubdivision companions(list, row.timeSig, QStringLiteral("S"));
        Q_UNUSED(companions)
    }
    // m_offered takes copies by value, so the copying must come before qDeleteAll frees the
    // durations.
    m_offered.clear();
    for (const TDuration *d : list)
        m_offered.append(*d);
    qDeleteAll(list);
    m_durations->setDurations(m_offered, row.noteValues);
    // A hidden option is shown unticked whatever the record says, and the next store writes that
    // false into the record.
    m_anacrusis->setChecked(showAnacrusis() && row.anacrusis);
    m_syncopation->setChecked(showSyncopation() && row.syncopated);
    if (m_fixedNumBars == 0) {
        m_barsMin->setValue(row.numberBar);
        m_barsMax->setValue(row.numberBarMax);
    }
    m_tempoMin->setValue(row.tempo);
    m_tempoMax->setValue(row.tempoMax);
    m_useSpecific->setChecked(row.useSpecificFragments);
    m_chooseFragments->setEnabled(row.useSpecificFragments);
    // a stored accuracy outside the list shows the default entry
    if (showAccuracy())
        m_accuracy->setAccuracyIndex(row.accuracy >= 0 && row.accuracy <= 5 ? row.accuracy : kDefaultAccuracy);
    updateFragmentLabels(row);
}

// Copies the controls into the current record and does nothing without one or while controls are
// being loaded. The chosen fragments are absent here, as chooseFragments writes them straight to
// the record.
void TLevelEditorRhythm::storeCurrentRow()
{
    if (m_updating || m_currentRow < 0 || m_currentRow >= m_rows.count())
        return;
    TLevelRhythmTimeSig &row = *m_rows.at(m_currentRow);
    m_durations->checkedDurations(row.noteValues);
    row.anacrusis = m_anacrusis->isChecked();
    row.syncopated = m_syncopation->isChecked();
    row.playPercussive = m_percussive->isChecked();
    row.playMelodic = m_melodic->isChecked();
    if (m_fixedNumBars != 0) {
        row.numberBar = row.numberBarMax = m_fixedNumBars;
    } else {
        row.numberBar = m_barsMin->value();
        row.numberBarMax = m_barsMax->value();
    }
    row.tempo = m_tempoMin->value();
    row.tempoMax = m_tempoMax->value();
    row.useSpecificFragments = m_useSpecific->isChecked();
    const int accuracy = m_accuracy->accuracyIndex();
    row.accuracy = accuracy >= 0 ? accuracy : kDefaultAccuracy;
}

// Stores, shows and stores again, so that the record agrees with the current settings: if
// anacrusis has been hidden since the row was shown, the first store still saves its tick and the
// second clears it. Rows not ticked are left out of the block but stay in m_rows, so ticking one
// later brings its settings back.
void TLevelEditorRhythm::writeRhythm(TLevelRhythm &block)
{
    if (m_updating)
        return;
    storeCurrentRow();
    if (m_currentRow >= 0) {
        showRowGuarded(m_currentRow);
        storeCurrentRow();
    }
    block.clear();
    for (int i = 0; i < m_rows.count(); ++i) {
        if (!m_timeSigs->isRowChecked(i))
            continue;
        auto *copy = new TLevelRhythmTimeSig(*m_rows.at(i));
        // Rows that were not shown still carry their own counts, so the fixed one is applied to
        // each copy: with a fixed 4, a row of 1 to 8 bars is written as 4 to 4.
        if (m_fixedNumBars > 0)
            copy->numberBar = copy->numberBarMax = m_fixedNumBars;
        block.timeSigItems.add(copy);
    }
}

void TLevelEditorRhythm::on_timesigs_itemSelected(int index)
{
    if (m_updating)
        return;
    storeCurrentRow();
    showRowGuarded(index);
}

void TLevelEditorRhythm::on_timesigs_itemToggled(int, bool checked)
{
    if (m_updating)
        return;
    m_master->setEnabled(checked);
}

// Not held back by m_updating, so receivers also learn of a maximum set by loading another row.
// valueChanged fires only when the number differs.
void TLevelEditorRhythm::on_bars_max_valueChanged(int value)
{
    emit numBarsMaxChanged(value);
}

// Unticking the last way of playing ticks percussive instead. The record is stored before the row
// is shown again, since showRow would otherwise put back the old playMelodic; showing is needed
// because the offered rests may depend on it.
void TLevelEditorRhythm::on_play_melodic_clicked()
{
    if (m_updating)
        return;
    if (!m_melodic->isChecked() && !m_percussive->isChecked())
        m_percussive->setChecked(true);
    storeCurrentRow();
    showRowGuarded(m_currentRow);
}

// Percussive cannot be unticked while melodic is off. No refresh follows, as the note values on
// offer do not depend on it.
void TLevelEditorRhythm::on_play_percussive_clicked()
{
    if (m_updating)
        return;
    if (!m_melodic->isChecked() && !m_percussive->isChecked())
        m_percussive->setChecked(true);
}

// Changes only the display; the record gets the flag at the next store. That is why the tick is
// read from the box and the fragment list from the record.
void TLevelEditorRhythm::on_use_specific_fragments_clicked()
{
    const bool on = m_useSpecific->isChecked();
    m_chooseFragments->setEnabled(on);
    if (m_currentRow >= 0 && m_currentRow < m_rows.count())
        m_numFragments->setVisible(on && !m_rows.at(m_currentRow)->fragments.isEmpty());
    else
        m_numFragments->setVisible(false);
}

// setDefaultTempo works on the record, so pending edits have to be in it first, or the final
// showRow would replace them with old values. That last showing happens only if the call returns
// true.
void TLevelEditorRhythm::on_btnTempoDefault_clicked()
{
    if (m_updating || m_currentRow < 0)
        return;
    storeCurrentRow();
    showRowGuarded(m_currentRow);
    storeCurrentRow();
    if (m_rows.at(m_currentRow)->setDefaultTempo())
        showRowGuarded(m_currentRow);
}

// Sets both texts even when a label is hidden, because on_use_specific_fragments_clicked reveals
// the fragment count without writing it. One fragment gives the singular text, 3 the plural with
// the number filled in.
void TLevelEditorRhythm::updateFragmentLabels(const TLevelRhythmTimeSig &row)
{
    const int tuplets = row.tupletFragments.size();
    m_numTuplets->setVisible(tuplets > 0);
    m_numTuplets->setText(tuplets == 1 ? tr("1 tuplet selected.") : tr("%1 tuplets selected.").arg(tuplets));
    const int fragments = row.fragments.size();
    m_numFragments->setVisible(fragments > 0 && row.useSpecificFragments);
    m_numFragments->setText(fragments == 1 ? tr("1 fragment selected.")
                                           : tr("%1 fragments selected.").arg(fragments));
}

void TLevelEditorRhythm::on_choose_fragments_clicked()
{
    chooseFragments(false);
}

void TLevelEditorRhythm::on_choose_tuplet_fragments_clicked()
{
    chooseFragments(true);
}

// Stores the controls first because the generator takes its options from the record. Both buttons
// come here: tuplets decides what is collected, which warning appears when there are no
// candidates, and which list the result goes to.
void TLevelEditorRhythm::chooseFragments(bool tuplets)
{
    if (m_updating || m_currentRow < 0 || m_currentRow >= m_rows.count())
        return;
    storeCurrentRow();
    TLevelRhythmTimeSig &row = *m_rows.at(m_currentRow);
    TRhythmGenerator generator;
    row.setGeneratorOptions(generator, true);
    if (tuplets)
        generator.collectTupletFragments();
    else
        generator.collectFragments(false);
    if (generator.candidates.isEmpty()) {
        showWarningBox(this, tr("Rhythm warning"),
                       tuplets ? tr("There are no matching tuplet fragments for this time signature.")
                               : tr("There are no matching fragments for these options."));
        return;
    }
    auto *dialog = new TLevelEditRhythmFragments(generator, tuplets, this);
    // Cancelling leaves the record's earlier choice alone. The bracketed expression names one of
    // the two lists itself, not a copy, so the assignment changes the record directly.
    if (dialog->exec() == QDialog::Accepted) {
        (tuplets ? row.tupletFragments : row.fragments) = dialog->chosenFragments;
        updateFragmentLabels(row);
    }
    dialog->deleteLater();
}
