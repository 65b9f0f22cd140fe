/*
 * Builds the settings page for a level and keeps its list of extracts in step with the filter
 * boxes. readLevel copies a level into the widgets and fills the list; a filter change then runs
 * filterProgressionsSlot, which collects the widgets into a scratch level and refills the list
 * from that. writeLevel uses the same collecting method on the real level. List values are
 * positions in TJazzProgressionList, while the level stores names, so names that list lacks are
 * kept aside in m_unrecorded and appended again on saving.
 */
#include "topics/jazz/sjazchoproleveleditor.h"

#include "core/localetext.h"
#include "leveleditors/selectavailable.h"
#include "leveleditors/selectkeysigs.h"
#include "leveleditors/selectstartingpitch.h"
#include "theory/jazzchord.h"
#include "topics/jazz/sjazchoprolevel.h"
#include "widgets/buttongroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The group boxes from the top.
const int groupOrder[8] = {2, 5, 1, 4, 6, 3, 7, 8};
}

// The widgets get their defaults before their signals are connected, so setting those defaults
// starts no filter run. The captions come last, from retranslateUi. The extract list stays empty
// until readLevel or a filter change fills it.
TSJazChoProLevelEditor::TSJazChoProLevelEditor(QWidget *parent)
    : TLevelEditor(parent), instruments(new TButtonGroup(this)), groups(new TButtonGroup(this))
{
    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_questionBox = new QGroupBox(m_page);
    m_questionBox->setObjectName(QStringLiteral("LMDGroupBox5"));
    auto *q = new QGridLayout(m_questionBox);
    questionEnter = new QCheckBox(m_questionBox);
    questionEnter->setObjectName(QStringLiteral("question_enter"));
    questionEnter->setChecked(true);
    questionShowFirst = new QCheckBox(m_questionBox);
    questionShowFirst->setObjectName(QStringLiteral("question_showFirst"));
    questionShowFirst->setStyleSheet(QStringLiteral("margin-left: 20px;"));
    questionChoose = new QCheckBox(m_questionBox);
    questionChoose->setObjectName(QStringLiteral("question_choose"));
    variationLabel = new QLabel(m_questionBox);
    variationLabel->setObjectName(QStringLiteral("question_variation_label"));
    variationLabel->setIndent(20);
    variationLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Matches questionChoose, which starts unchecked; the clicked connections below and readLevel
    // keep the two in step.
    variationLabel->setEnabled(false);
    variation = new QSpinBox(m_questionBox);
    variation->setObjectName(QStringLiteral("question_variation"));
    variation->setRange(0, 100);
    variation->setSingleStep(10);
    variation->setEnabled(false);
    q->addWidget(questionEnter, 0, 0, 1, 2);
    q->addWidget(questionShowFirst, 1, 0, 1, 2);
    q->addWidget(questionChoose, 2, 0, 1, 2);
    q->addWidget(variationLabel, 3, 0);
    q->addWidget(variation, 3, 1);
    grid->addWidget(m_questionBox, 0, 0);

    keySigs = new TSelectKeySigs(m_page);
    keySigs->setObjectName(QStringLiteral("select_key_sig"));
    keySigs->setDisplayShowKeySig(false);
    grid->addWidget(keySigs, 0, 1, 2, 1);
    startingPitch = new TSelectStartingPitch(m_page);
    startingPitch->setObjectName(QStringLiteral("selectStartingPitch"));
    grid->addWidget(startingPitch, 1, 0);

    m_instrumentBox = new QGroupBox(m_page);
    m_instrumentBox->setObjectName(QStringLiteral("LMDGroupBox3"));
    auto *iv = new QVBoxLayout(m_instrumentBox);
    instrumentPiano = new QCheckBox(m_instrumentBox);
    instrumentPiano->setObjectName(QStringLiteral("instrument_piano"));
    instrumentPiano->setEnabled(false);
    instrumentBass = new QCheckBox(m_instrumentBox);
    instrumentBass->setObjectName(QStringLiteral("instrument_bass"));
    instrumentDrums = new QCheckBox(m_instrumentBox);
    instrumentDrums->setObjectName(QStringLiteral("instrument_drums"));
    int id = 0;
    // The loop order gives ids 0, 1 and 2, the values of the Instrument enum, which readLevel and
    // writeProgressionSettings use as indexes.
    for (QCheckBox *b : {instrumentPiano, instrumentBass, instrumentDrums}) {
        b->setChecked(true);
        iv->addWidget(b);
        instruments->addButton(b, id++);
    }
    instruments->setExclusive(false);
    grid->addWidget(m_instrumentBox, 0, 2);

    m_bassBox = new QGroupBox(m_page);
    m_bassBox->setObjectName(QStringLiteral("LMDGroupBox4"));
    auto *bv = new QVBoxLayout(m_bassBox);
    bassTwo = new QCheckBox(m_bassBox);
    bassTwo->setObjectName(QStringLiteral("bass_two"));
    bassTwo->setChecked(true);
    bassWalk = new QCheckBox(m_bassBox);
    bassWalk->setObjectName(QStringLiteral("bass_walk"));
    bv->addWidget(bassTwo);
    bv->addWidget(bassWalk);
    grid->addWidget(m_bassBox, 1, 2);

    m_progressionBox = new QGroupBox(m_page);
    m_progressionBox->setObjectName(QStringLiteral("progressionBox"));
    auto *ph = new QHBoxLayout(m_progressionBox);
    auto *left = new QVBoxLayout;
    m_tonalityBox = new QGroupBox(m_progressionBox);
    m_tonalityBox->setObjectName(QStringLiteral("LMDGroupBox2"));
    auto *tv = new QVBoxLayout(m_tonalityBox);
    keyMinor = new QCheckBox(m_tonalityBox);
    keyMinor->setObjectName(QStringLiteral("key_harmonic_minor"));
    keyMajor = new QCheckBox(m_tonalityBox);
    keyMajor->setObjectName(QStringLiteral("key_major"));
    keyMajor->setChecked(true);
    tv->addWidget(keyMinor);
    tv->addWidget(keyMajor);
    left->addWidget(m_tonalityBox);
    m_groupBox = new QGroupBox(m_progressionBox);
    m_groupBox->setObjectName(QStringLiteral("LMDGroupBox1"));
    auto *gv = new QVBoxLayout(m_groupBox);
    // The boxes are laid out in groupOrder but filed by group number. The top one is group 2:
    // object name grp_2, groupBoxes[1] and button id 1, so lookups by group don't depend on the
    // layout.
    for (int g : groupOrder) {
        auto *b = new QCheckBox(m_groupBox);
        b->setObjectName(QStringLiteral("grp_%1").arg(g));
        // Groups 2, 4 and 7 stay on, as in a new TSJazChoProLevel; 8 is switched off again below.
        b->setChecked(g == 2 || g == 4 || g == 7 || g == 8);
        gv->addWidget(b);
        groupBoxes[g - 1] = b;
        groups->addButton(b, g - 1);
    }
    groups->setExclusive(false);
    left->addWidget(m_groupBox);
    left->addStretch();
    ph->addLayout(left);
    auto *right = new QVBoxLayout;
    progressions = new TSelectAvailable(m_progressionBox);
    progressions->setObjectName(QStringLiteral("select_progressions"));
    progressions->setToolTipLength(20);
    right->addWidget(progressions, 1);
    auto *lengthRow = new QHBoxLayout;
    lengthLabel = new QLabel(m_progressionBox);
    lengthLabel->setObjectName(QStringLiteral("LMDSimpleLabel1"));
    progLength = new QSpinBox(m_progressionBox);
    progLength->setObjectName(QStringLiteral("prog_length"));
    // The spin box clamps to this range, so a stored length of 30 would show, and be saved again,
    // as 24.
    progLength->setRange(3, 24);
    progLength->setValue(24);
    slash = new QCheckBox(m_progressionBox);
    slash->setObjectName(QStringLiteral("slash"));
    lengthRow->addWidget(lengthLabel);
    lengthRow->addWidget(progLength);
    lengthRow->addStretch();
    lengthRow->addWidget(slash);
    lengthRow->addStretch();
    right->addLayout(lengthRow);
    ph->addLayout(right, 1);
    grid->addWidget(m_progressionBox, 2, 0, 1, 3);

    addTab(m_page, QString());
    resize(755, 575);

    // Group 8 is offered only when a stored level asks for it.
    groupBoxes[7]->setChecked(false);
    // Hidden but still in the button group, so readLevel can check it and the filter and saving
    // still ask for it.
    groupBoxes[7]->hide();

    // clicked comes from the user and not from setChecked, so loading a level starts no filter run
    // through these boxes.
    for (QCheckBox *b : groupBoxes)
        connect(b, &QCheckBox::clicked, this, &TSJazChoProLevelEditor::filterProgressionsSlot);
    connect(progLength, qOverload<int>(&QSpinBox::valueChanged), this, &TSJazChoProLevelEditor::filterProgressionsSlot);
    for (QCheckBox *b : {keyMajor, keyMinor, slash})
        connect(b, &QCheckBox::clicked, this, &TSJazChoProLevelEditor::filterProgressionsSlot);
    connect(questionEnter, &QCheckBox::clicked, questionShowFirst, &QWidget::setEnabled);
    connect(questionChoose, &QCheckBox::clicked, variation, &QWidget::setEnabled);
    connect(questionChoose, &QCheckBox::clicked, variationLabel, &QWidget::setEnabled);
    retranslateUi();
}

TSJazChoProLevelEditor::~TSJazChoProLevelEditor() = default;

void TSJazChoProLevelEditor::retranslateUi()
{
    setTabText(indexOf(m_page), tr("Custom Level"));
    m_questionBox->setTitle(tr("Question types to be asked"));
    questionEnter->setText(tr("Enter chord symbols"));
    questionShowFirst->setText(tr("Show first chord"));
    questionChoose->setText(tr("Multiple choice"));
    variationLabel->setText(tr("Answer variation %"));
    variation->setSuffix(TLocaleText::percentSign());
    keySigs->setTitle(tr("Use key signatures with ... "));
    m_instrumentBox->setTitle(tr("Instruments"));
    instrumentPiano->setText(tr("Piano"));
    instrumentBass->setText(tr("Bass"));
    instrumentDrums->setText(tr("Drums"));
    m_bassBox->setTitle(tr("Bass Style"));
    bassTwo->setText(tr("Two in the bar"));
    bassWalk->setText(tr("Walking"));
    m_progressionBox->setTitle(tr("Progressions"));
    m_tonalityBox->setTitle(tr("Tonality"));
    keyMinor->setText(tr("Minor"));
    keyMajor->setText(tr("Major"));
    m_groupBox->setTitle(tr("Show progressions using..."));
    for (int g = 1; g <= 8; ++g)
        groupBoxes[g - 1]->setText(TSJazChoProLevel::groupLabel(g));
    lengthLabel->setText(tr("Maximum Length (Chords):"));
    slash->setText(tr("If available, include Slash Chords"));
}

// Serves both saving and filtering: the target is either the real level or a scratch one. The
// extracts now included become midiFiles, which fillProgressionList uses to mark them again after
// a refill.
void TSJazChoProLevelEditor::writeProgressionSettings(TSJazChoProLevel &level) const
{
    level.questionTypes[0] = questionEnter->isChecked();
    level.questionTypes[1] = questionChoose->isChecked();
    level.variation = variation->value();
    level.showFirstChord = questionShowFirst->isChecked();
    level.progLength = progLength->value();
    level.major = keyMajor->isChecked();
    level.minor = keyMinor->isChecked();
    level.slash = slash->isChecked();
    for (int g = 1; g <= 8; ++g)
        level.groups[g - 1] = groups->isCheckedId(g - 1);
    // the piano box is never enabled: it keeps what the level holds
    for (int i = 0; i < 3; ++i)
        level.instruments[i] = instruments->isCheckedId(i, level.instruments[i]);
    level.bassTwo = bassTwo->isChecked();
    level.bassWalk = bassWalk->isChecked();
    level.startingPitch.value = startingPitch->value();
    keySigs->getKeySigs(level.keySignatures);
    const TJazzProgressionList &list = TJazzProgressionList::instance();
    level.midiFiles.clear();
    // A value is a position in the shared list; one outside it is skipped, not looked up.
    for (int value : progressions->includedValues())
        if (value >= 0 && value < list.size())
            level.midiFiles.append(list.at(value)->name);
    // These names have no row on the page, so without this line reading a level and writing it
    // back would drop them.
    level.midiFiles += m_unrecorded;
}

void TSJazChoProLevelEditor::writeLevel()
{
    if (auto *level = levelAs<TSJazChoProLevel>())
        writeProgressionSettings(*level);
}

void TSJazChoProLevelEditor::readLevel()
{
    auto *level = levelAs<TSJazChoProLevel>();
    if (!level)
        return;
    // Setting progLength can send valueChanged in the middle of the load. Unguarded, the slot
    // would refill the list using the extracts still listed for the previous level; the list is
    // filled once at the end instead, from the level itself.
    m_guard = true;
    questionEnter->setChecked(level->questionTypes[0]);
    questionChoose->setChecked(level->questionTypes[1]);
    questionShowFirst->setChecked(level->showFirstChord);
    keyMajor->setChecked(level->major);
    keyMinor->setChecked(level->minor);
    slash->setChecked(level->slash);
    for (int g = 1; g <= 8; ++g)
        groups->setChecked(g - 1, level->groups[g - 1]);
    for (int i = 0; i < 3; ++i)
        instruments->setChecked(i, level->instruments[i]);
    bassTwo->setChecked(level->bassTwo);
    bassWalk->setChecked(level->bassWalk);
    variation->setValue(level->variation);
    progLength->setValue(level->progLength);
    startingPitch->setValue(level->startingPitch.value);
    keySigs->setKeySigs(level->keySignatures);
    // setChecked sends no clicked, so the connections made in the constructor don't run and the
    // enabled states are set by hand.
    questionShowFirst->setEnabled(questionEnter->isChecked());
    variation->setEnabled(questionChoose->isChecked());
    variationLabel->setEnabled(questionChoose->isChecked());
    m_guard = false;
    // Rebuilt for each level read, so names kept for the previous level can't be saved into this
    // one.
    m_unrecorded.clear();
    // The lookup is case-sensitive, like the contains test in fillProgressionList: a name that
    // differs only in case counts as unrecorded and is written back as it stands. A repeated name
    // is kept once.
    for (const QString &name : level->midiFiles)
        if (!TJazzProgressionList::instance().findByName(name, Qt::CaseSensitive) && !m_unrecorded.contains(name))
            m_unrecorded.append(name);
    fillProgressionList(*level, true);
}

void TSJazChoProLevelEditor::filterProgressionsSlot()
{
    if (m_guard)
        return;
    // A scratch level lets the current widget settings drive the filter while the stored level
    // stays as it is until writeLevel.
    TSJazChoProLevel scratch;
    writeProgressionSettings(scratch);
    fillProgressionList(scratch);
}

// Outside the reading case an extract has to pass the group, slash, tonality and length tests in
// turn. With group 2 and major on, minor off and progLength 8, a major extract of group 2 with
// eight chords and no slash chords is offered; one with nine chords, or in minor, is not.
void TSJazChoProLevelEditor::fillProgressionList(const TSJazChoProLevel &level, bool reading)
{
    progressions->clear();
    const TJazzProgressionList &list = TJazzProgressionList::instance();
    for (int i = 0; i < list.size(); ++i) {
        const TJazzProgression *p = list.at(i);
        const bool named = level.midiFiles.contains(p->name);
        // Goes past the tests below, so opening a level and saving it does not lose the extracts
        // its own filter would hide.
        if (reading && named) {
            progressions->addValue(i, p->symbolsText().remove(QLatin1Char('!')), true);
            continue;
        }
        // The range test comes first and keeps the index into groups within 0 to 7; an extract
        // with another group number never passes the filter.
        if (p->group < 1 || p->group > 8 || !level.groups[p->group - 1])
            continue;
        if (!level.slash && p->hasSlashChords)
            continue;
        // Any tonality other than 1 is treated as minor.
        const bool major = p->key.keyTonality == 1;
        if ((major && !level.major) || (!major && !level.minor))
            continue;
        if (p->chords.size() > level.progLength)
            continue;
        // In a filter run an extract included before stays included only if it gets this far; one
        // the filter hides leaves the list and the selection.
        progressions->addValue(i, p->symbolsText().remove(QLatin1Char('!')), named);
    }
    progressions->setAvailableRow(0);
}
