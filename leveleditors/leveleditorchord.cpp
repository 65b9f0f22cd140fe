/*
 * Lets a teacher choose the chords of a level and the contexts each may be asked in, working on
 * private copies. readChords() copies the level's chords and fills the chooser; a row change then
 * stores the ticked contexts of the chord being left before it shows those of the next.
 * writeChords() stores the chord still shown, drops copies that are no longer included and
 * replaces the level's list. m_updating keeps row changes raised while the widgets are being
 * filled out of that cycle.
 */
#include "leveleditors/leveleditorchord.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "leveleditors/selectavailable.h"
#include "widgets/checkboxlist.h"

namespace {
struct TLevelEditorChordTexts
{
    Q_DECLARE_TR_FUNCTIONS(LevelEditorChord)
};

// No selection is carried over from the reference chord; the caller's copy starts with none.
TChord *copyWithoutContexts(const TChord *source)
{
    auto *chord = new TChord(*source);
    chord->selectedContexts.clear();
    return chord;
}
}

TLevelEditorChord::TLevelEditorChord(QWidget *parent) : QWidget(parent)
{
    m_updating = true;
    setObjectName(QStringLiteral("LevelEditorChord"));
    resize(644, 206);
    setMinimumWidth(230);
    auto *h = new QHBoxLayout(this);
    h->setObjectName(QStringLiteral("hboxLayout"));
    h->setSpacing(0);
    h->setContentsMargins(0, 0, 0, 0);

    m_chooser = new TSelectAvailable(this);
    // The name ties the chooser to on_chords_selectedRowChanged(); renaming it would silently
    // break that connection.
    m_chooser->setObjectName(QStringLiteral("chords"));
    m_chooser->setMinimumSize(0, 0);
    m_chooser->setTableMaxWidth(300);
    h->addWidget(m_chooser);
    h->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_contextGroup = new QWidget(this);
    m_contextGroup->setObjectName(QStringLiteral("contextGroup"));
    auto *v = new QVBoxLayout(m_contextGroup);
    v->setObjectName(QStringLiteral("vboxLayout"));
    v->setSpacing(0);
    v->setContentsMargins(0, 0, 0, 0);
    m_majorLabel = new QLabel(m_contextGroup);
    m_majorLabel->setObjectName(QStringLiteral("label_2"));
    m_majorLabel->setProperty("style", QStringLiteral("widgetHeading"));
    v->addWidget(m_majorLabel);
    m_major = new TCheckBoxList(m_contextGroup);
    m_major->setObjectName(QStringLiteral("major"));
    v->addWidget(m_major);
    m_minorLabel = new QLabel(m_contextGroup);
    m_minorLabel->setObjectName(QStringLiteral("label_3"));
    m_minorLabel->setProperty("style", QStringLiteral("widgetHeading"));
    v->addWidget(m_minorLabel);
    m_minor = new TCheckBoxList(m_contextGroup);
    m_minor->setObjectName(QStringLiteral("minor"));
    v->addWidget(m_minor);
    h->addWidget(m_contextGroup);

    retranslateUi();
    // Finds the chooser by object name, so it must come after the children are created and named.
    QMetaObject::connectSlotsByName(this);
    m_updating = false;
    m_chooser->clear();
}

TLevelEditorChord::~TLevelEditorChord() = default;

void TLevelEditorChord::retranslateUi()
{
    m_chooser->setAvailableTitle(TLevelEditorChordTexts::tr("Available Chords"));
    m_chooser->setSelectedTitle(TLevelEditorChordTexts::tr("Included Chords"));
    m_majorLabel->setText(TLevelEditorChordTexts::tr("  Major Contexts"));
    m_minorLabel->setText(TLevelEditorChordTexts::tr("  Minor Contexts"));
}

QString TLevelEditorChord::title() const
{
    return m_chooser->availableTitle();
}

void TLevelEditorChord::setTitle(const QString &title)
{
    m_chooser->setAvailableTitle(title);
}

int TLevelEditorChord::namingStyle(int topicNumber)
{
    switch (topicNumber) {
    case 127:
    case 134:
    case 215:
    case 216:
    case 240:
        return 3;
    default:
        return 2;
    }
}

bool TLevelEditorChord::isOffered(const TChord *chord, int topicNumber)
{
    if (topicNumber == 134)
        return chord->hasSymbols();
    if (topicNumber == 211)
        return chord->chorec;
    return true;
}

void TLevelEditorChord::readChords(TChordList *levelChords, int topicNumber)
{
    // Points at an element of m_chords, so it is reset before that list is emptied;
    // storeContexts() would otherwise write to a removed chord.
    m_currentChord = nullptr;
    m_chords.clear();
    if (levelChords)
        for (const TChord *chord : *levelChords)
            m_chords.append(new TChord(*chord));

    m_updating = true;
    m_chooser->clear();
    m_major->clear();
    m_minor->clear();
    const int style = namingStyle(topicNumber);
    for (const TChord *chord : TChordData::instance().chords)
        if (isOffered(chord, topicNumber))
            m_chooser->addValue(chord->chordNum, chord->displayName(style), false);
    m_chooser->setAvailableRow(0);
    // Must be dropped before the values are included, or the row handler would return early and
    // show no chord.
    m_updating = false;

    // Each inclusion shows the included chord, so it gets its default contexts.
    m_chooser->setIncludedValues(m_chords.chordNumbers());
}

// Returns the chord already held in m_chords, so contexts chosen earlier survive a move between
// rows, or appends a copy of the reference chord. Null when the reference data lacks the number.
TChord *TLevelEditorChord::workingCopy(int chordNum)
{
    if (TChord *own = m_chords.chordByNum(chordNum))
        return own;
    const TChord *source = TChordData::instance().chords.chordByNum(chordNum);
    if (!source)
        return nullptr;
    TChord *chord = copyWithoutContexts(source);
    m_chords.append(chord);
    return chord;
}

// A negative row leaves both lists empty and no current chord.
void TLevelEditorChord::showChord(int row)
{
    m_updating = true;
    m_major->clear();
    m_minor->clear();
    m_currentChord = row >= 0 ? workingCopy(m_chooser->includedValueAt(row)) : nullptr;
    if (m_currentChord) {
        m_currentChord->setDefaultContexts();
        for (const TChordContextLink &link : qAsConst(m_currentChord->availableContexts)) {
            if (!link.context)
                continue;
            QString text = link.context->degreeText();
            if (link.nonStandard)
                text += tr(" (Non standard)");
            TCheckBoxList *list = link.context->tonality == 1 ? m_major : m_minor;
            const bool checked = m_currentChord->selectedContexts.indexOfContext(link.contextNum()) >= 0;
            list->addValueItem(text, link.contextNum(), checked, true);
        }
        m_major->showFirstChecked();
        m_minor->showFirstChecked();
    }
    m_updating = false;
}

// Must run while the lists still show m_currentChord, because their ticks are the only record of
// the teacher's latest changes.
void TLevelEditorChord::storeContexts()
{
    if (!m_currentChord)
        return;
    TChordContextList list(false);
    TChordData::instance().setContexts(list, m_major->checkedValues() + m_minor->checkedValues());
    m_currentChord->setSelectedContexts(list);
}

void TLevelEditorChord::on_chords_selectedRowChanged(int row)
{
    if (m_updating)
        return;
    // Stored first, since showChord() clears the lists and moves m_currentChord.
    storeContexts();
    showChord(row);
}

void TLevelEditorChord::writeChords(TChordList *levelChords)
{
    storeContexts();
    const QList<int> included = m_chooser->includedValues();
    // Runs backwards so that a removal does not shift the indexes still to be visited.
    for (int i = m_chords.count() - 1; i >= 0; --i) {
        if (!included.contains(m_chords.at(i)->chordNum)) {
            if (m_chords.at(i) == m_currentChord)
                m_currentChord = nullptr;
            m_chords.removeAt(i);
        }
    }
    // Adds a copy for any included chord that was never shown.
    for (int number : included)
        workingCopy(number);
    if (!levelChords)
        return;
    levelChords->clear();
    // The level gets copies of its own, so later edits here do not reach it.
    for (const TChord *chord : qAsConst(m_chords))
        levelChords->append(new TChord(*chord));
}

void TLevelEditorChord::setContextsEnabled(bool enabled)
{
    m_contextGroup->setEnabled(enabled);
    if (enabled)
        return;
    for (TChord *chord : m_chords) {
        chord->selectedContexts.clear();
        chord->setDefaultContexts();
    }
    // Draws the shown chord again without storing first; its old ticks would otherwise overwrite
    // the new defaults at the next row change.
    const int row = m_currentChord ? m_chooser->includedRowOfValue(m_currentChord->chordNum) : -1;
    if (row >= 0)
        showChord(row);
}
