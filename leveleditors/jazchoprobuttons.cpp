/*
 * Lets the user enter a jazz chord as a root degree, a chord type and a slash bass degree, and
 * emits detailsChanged when the choice changes. The type comes from one checked button or from one
 * of four combos; choosing in one place clears the other, and m_guard keeps combo changes made by
 * the code from counting as user choices. Chord numbers tie the parts together, as button ids,
 * combo values and keys of m_comboOfChord. The combos stay empty until setChordList has run with
 * showAll set.
 */
#include "leveleditors/jazchoprobuttons.h"

#include "leveleditors/selectscaledegree.h"
#include "theory/chord.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/widgetutilities.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One button: object name, grid cell, caption and the way to find its chord. A number above 0 is
// looked up as a chord number, otherwise the tonality and extension pair is used: maj_6_9 is chord
// number 39, while maj_6 is the pair 1, 8.
struct ButtonDef {
    const char *name;
    int row, column;
    const char *label;
    int jazzTonality, jazzExtension; // 0, 0: by number
    int number;
};

// m_buttons receives one button per row in this order, so an index into m_buttons also finds the
// caption here. The grid rows run from 2 to 5, because the headings take row 1 and the combos row
// 6. The macro only marks the captions for translation; tr() translates them when they are shown.
const ButtonDef buttonDefs[] = {
    {"maj_maj", 2, 0, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj"), 1, 0, 0},
    {"maj_6", 2, 1, QT_TRANSLATE_NOOP("TJazChoProButtons", "6"), 1, 8, 0},
    {"maj_6_9", 2, 2, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!6/9"), 0, 0, 39},
    {"min_min", 2, 3, QT_TRANSLATE_NOOP("TJazChoProButtons", "min"), 2, 0, 0},
    {"min_min6", 2, 4, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!6"), 2, 8, 0},
    {"seven_7", 2, 5, QT_TRANSLATE_NOOP("TJazChoProButtons", "7"), 1, 1, 0},
    {"seven_13", 2, 6, QT_TRANSLATE_NOOP("TJazChoProButtons", "13"), 1, 3, 0},
    {"seven_9", 2, 7, QT_TRANSLATE_NOOP("TJazChoProButtons", "9"), 0, 0, 3},
    {"seven_13flat9", 2, 8, QT_TRANSLATE_NOOP("TJazChoProButtons", "13(b9)"), 0, 0, 2},
    {"dim7_dim", 2, 9, QT_TRANSLATE_NOOP("TJazChoProButtons", "dim"), 3, 0, 0},
    {"m7flat5_min7flat5", 2, 10, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!7(b5)"), 2, 4, 0},
    {"maj_maj7", 3, 0, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!7"), 1, 5, 0},
    {"maj_maj7sharp11", 3, 1, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!7(#11)"), 1, 7, 0},
    {"maj_add2", 3, 2, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!(add2)"), 0, 0, 55},
    {"min_min7", 3, 3, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!7"), 2, 1, 0},
    {"min_min_maj7", 3, 4, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!(Maj7)"), 2, 5, 0},
    {"seven_7flat9", 3, 5, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(b9)"), 1, 9, 0},
    {"seven_7alt", 3, 6, QT_TRANSLATE_NOOP("TJazChoProButtons", "7Alt"), 1, 12, 0},
    {"seven_9sharp11", 3, 7, QT_TRANSLATE_NOOP("TJazChoProButtons", "9(#11)"), 0, 0, 54},
    {"seven_7flat13_flat9", 3, 8, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(b13 b9)"), 0, 0, 46},
    {"dim7_dim7", 3, 9, QT_TRANSLATE_NOOP("TJazChoProButtons", "dim!7"), 3, 1, 0},
    {"m7flat5_min9flat5", 3, 10, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!9(b5)"), 2, 13, 0},
    {"maj_maj9", 4, 0, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!9"), 1, 6, 0},
    {"maj_sus4", 4, 1, QT_TRANSLATE_NOOP("TJazChoProButtons", "sus4"), 5, 0, 0},
    {"maj_add9", 4, 2, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!(add9)"), 0, 0, 15},
    {"min_min9", 4, 3, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!9"), 2, 2, 0},
    {"min_min_maj9", 4, 4, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!(Maj9)"), 2, 6, 0},
    {"seven_7sharp9", 4, 5, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(#9)"), 1, 10, 0},
    {"seven_7sharp11", 4, 6, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(#11)"), 1, 14, 0},
    {"seven_flat9_sharp11", 4, 7, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(b9 #11)"), 0, 0, 40},
    {"seven_sus_flat9", 4, 8, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(sus b9)"), 0, 0, 41},
    {"dim7_aug", 4, 9, QT_TRANSLATE_NOOP("TJazChoProButtons", "aug / +"), 4, 0, 0},
    {"maj_7sharp5", 5, 0, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!7(#5)"), 0, 0, 21},
    {"maj_9sharp11", 5, 1, QT_TRANSLATE_NOOP("TJazChoProButtons", "Maj!9(#11)"), 0, 0, 52},
    {"min_min11", 5, 3, QT_TRANSLATE_NOOP("TJazChoProButtons", "min!11"), 0, 0, 31},
    {"dim7_aug7", 5, 5, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(#5)"), 1, 11, 0},
    {"seven_7sus", 5, 6, QT_TRANSLATE_NOOP("TJazChoProButtons", "7sus"), 5, 1, 0},
    {"seven_aug_sharp11", 5, 7, QT_TRANSLATE_NOOP("TJazChoProButtons", "7(#5 #11)"), 0, 0, 6},
    {"seven_13sus4", 5, 8, QT_TRANSLATE_NOOP("TJazChoProButtons", "13(sus4)"), 0, 0, 50},
};

} // namespace

// A symbol from the map wins; a missing or empty one falls back to the suffix of a temporary jazz
// chord that has only its type set. A null chord gives an empty text, so a failed lookup can be
// passed straight in.
QString jazzChordTypeText(const TChord *chord, const QMap<int, QString> &symbols)
{
    if (!chord)
        return QString();
    const QString symbol = symbols.value(chord->chordNum);
    if (!symbol.isEmpty())
        return symbol;
    TJazzChord jazz;
    jazz.chordType = chord;
    return jazz.suffixText(QMap<int, QString>());
}

TJazChoProButtons::TJazChoProButtons(QWidget *parent) : QFrame(parent), m_group(new TButtonGroup(this))
{
    setObjectName(QStringLiteral("TJazChoProButtons"));
    resize(1094, 293);
    auto *vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    m_tonic = new TSelectScaleDegree(this);
    m_tonic->setObjectName(QStringLiteral("tonic"));
    m_tonic->setUseLetterKeys(true);
    m_slash = new TSelectScaleDegree(this);
    m_slash->setObjectName(QStringLiteral("slash"));
    row->addWidget(m_tonic);
    row->addSpacerItem(new QSpacerItem(30, 20));
    row->addWidget(m_slash);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClearChord = new QPushButton(this);
    m_btnClearChord->setObjectName(QStringLiteral("btnClearChord"));
    m_btnClearAll = new QPushButton(this);
    m_btnClearAll->setObjectName(QStringLiteral("btnClearAll"));
    for (QPushButton *b : {m_btnClearChord, m_btnClearAll}) {
        b->setProperty("style", QStringLiteral("btnBlank"));
        row->addWidget(b, 0, Qt::AlignBottom);
    }
    vertical->addLayout(row);
    vertical->addSpacerItem(new QSpacerItem(20, 6));
    auto *gridFrame = new QFrame(this);
    gridFrame->setObjectName(QStringLiteral("buttonGrid"));
    auto *grid = new QGridLayout(gridFrame);
    grid->setContentsMargins(0, 0, 0, 0);
    const struct {
        int column, span;
    } headingPlaces[] = {{0, 2}, {3, 2}, {5, 2}, {9, 2}};
    // The headings are appended in the order of the caption array in retranslateUi, which pairs
    // them by index. Each spans two columns, so the first covers columns 0 and 1.
    for (const auto &h : headingPlaces) {
        auto *label = new QLabel(gridFrame);
        grid->addWidget(label, 1, h.column, 1, h.span);
        m_headings.append(label);
    }
    const TChordList &chords = TChordData::instance().chords;
    for (const ButtonDef &d : buttonDefs) {
        auto *b = new TChordButton(gridFrame);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setJazz(true);
        b->setProperty("style", QStringLiteral("btnBlank"));
        grid->addWidget(b, d.row, d.column);
        m_buttons.append(b);
        const TChord *chord = d.number > 0 ? chords.chordByNum(d.number)
                                           : chords.chordByJazzType(d.jazzTonality, d.jazzExtension);
        // A button whose chord is not found stays in the grid but gets no group id, so it can
        // never supply a chord number.
        if (!chord)
            continue;
        m_group->addButton(b, chord->chordNum);
        // Remembers the chords found by tonality and extension; their buttons are the ones
        // setChordList leaves visible when showAll is false.
        if (d.number == 0)
            m_jazzTypeChords.insert(chord->chordNum);
    }
    // The null entry shifts the combos to indexes 1 to 4, the same numbers as jazzUiGroup. Loops
    // over m_combos have to skip it, and index 0 can stand for "in no combo".
    m_combos.append(nullptr);
    const struct {
        const char *name;
        int column;
    } comboPlaces[] = {{"majorCombo", 0}, {"minorCombo", 3}, {"seventhCombo", 5}, {"miscCombo", 9}};
    for (const auto &c : comboPlaces) {
        auto *combo = new TChordCombo(gridFrame);
        combo->setObjectName(QString::fromLatin1(c.name));
        combo->setIsJazz(true);
        grid->addWidget(combo, 6, c.column, 1, 2);
        m_combos.append(combo);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &TJazChoProButtons::comboCurrentIndexChanged);
    }
    vertical->addWidget(gridFrame);
    m_btnClearChord->hide();
    m_btnClearAll->hide();
    connect(m_group, qOverload<int>(&QButtonGroup::buttonClicked), this, &TJazChoProButtons::chordButtonClicked);
    // connectSlotsByName is not called here, so the slot needs this connection in spite of its
    // name; adding that call would run it twice for each click.
    connect(m_btnClearChord, &QPushButton::clicked, this, &TJazChoProButtons::on_btnClearChord_clicked);
    // Signal to signal: the panel clears nothing itself here and leaves the response to whoever
    // listens.
    connect(m_btnClearAll, &QPushButton::clicked, this, &TJazChoProButtons::clearAll);
    connect(m_tonic, &TSelectScaleDegree::scaDegChanged, this, &TJazChoProButtons::detailsChanged);
    connect(m_slash, &TSelectScaleDegree::scaDegChanged, this, &TJazChoProButtons::detailsChanged);
    retranslateUi();
}

void TJazChoProButtons::retranslateUi()
{
    m_slash->setTitle(tr("Inversions / Slash Chords"));
    m_btnClearChord->setText(tr("Clear"));
    m_btnClearAll->setText(tr("Clear All"));
    const char *headings[] = {QT_TR_NOOP("Major"), QT_TR_NOOP("Minor"), QT_TR_NOOP("7"), QT_TR_NOOP("Others")};
    for (int i = 0; i < m_headings.size(); ++i)
        m_headings.at(i)->setText(tr(headings[i]));
    // Before setChordList has run, every button takes its caption from the table. Afterwards only
    // buttons without a group id do, and the others keep the label setChordList gave them.
    for (int i = 0; i < m_buttons.size(); ++i)
        if (!m_symbolLabels || m_group->id(m_buttons.at(i)) < 0)
            m_buttons.at(i)->setChord(tr(buttonDefs[i].label));
}

void TJazChoProButtons::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

// Deselects every combo except the given one. The old guard value is put back instead of false,
// because callers such as selectChord already hold the guard and still have changes to make after
// this returns.
void TJazChoProButtons::clearCombos(TChordCombo *except)
{
    const bool was = m_guard;
    m_guard = true;
    for (TChordCombo *c : m_combos)
        if (c && c != except)
            c->setCurrentIndex(-1);
    m_guard = was;
}

void TJazChoProButtons::chordButtonClicked()
{
    // A click that leaves no button checked does not touch the combos.
    if (m_group->checkedId() > 0)
        clearCombos();
    emit detailsChanged();
}

void TJazChoProButtons::comboCurrentIndexChanged(int)
{
    auto *combo = qobject_cast<TChordCombo *>(sender());
    // The guard filters out index changes caused by filling, clearing or selecting in code.
    if (!combo || m_guard)
        return;
    // The buttons have to be unchecked, since chosenChordNum prefers a checked button and would
    // hide the choice just made in the combo.
    m_group->uncheckAll();
    clearCombos(combo);
    emit detailsChanged();
}

// Empties root, bass and type. It does not emit detailsChanged itself; the handler of the clear
// button adds that.
void TJazChoProButtons::resetDetails()
{
    const bool was = m_guard;
    m_guard = true;
    m_tonic->reset();
    m_slash->reset();
    m_group->uncheckAll();
    clearCombos();
    m_guard = was;
}

void TJazChoProButtons::on_btnClearChord_clicked()
{
    resetDetails();
    emit detailsChanged();
}

void TJazChoProButtons::setClearButtonsVisible(bool visible)
{
    m_btnClearChord->setVisible(visible);
    m_btnClearAll->setVisible(visible);
}

// A checked button wins, then the first combo with a value above 0. With nothing chosen the result
// is whatever the last combo returned, which may be 0 or negative, so callers have to test for
// above 0 and not for one fixed value.
int TJazChoProButtons::chosenChordNum() const
{
    const int id = m_group->checkedId();
    if (id > 0)
        return id;
    int last = id;
    for (TChordCombo *c : m_combos) {
        if (!c)
            continue;
        last = c->currentValue(0);
        if (last > 0)
            return last;
    }
    return last;
}

// Selects the chord in the one place that offers it: its button if there is one, even a hidden
// one, otherwise the combo recorded in m_comboOfChord. A number found in neither gives index 0,
// whose entry is null, and everything ends up deselected.
void TJazChoProButtons::selectChord(int chordNum)
{
    const bool was = m_guard;
    m_guard = true;
    if (m_group->button(chordNum)) {
        m_group->setCheckedId(chordNum);
        clearCombos();
    } else {
        m_group->uncheckAll();
        const int index = m_comboOfChord.value(chordNum, 0);
        if (TChordCombo *combo = m_combos.value(index)) {
            clearCombos(combo);
            combo->setCurrentValue(chordNum);
        } else {
            clearCombos();
        }
    }
    m_guard = was;
}

void TJazChoProButtons::setDetails(const TJazzChord *chord, const TKey &key)
{
    // Without a chord type the whole panel is reset, even if the chord has a root or a bass.
    if (!chord || !chord->chordType) {
        resetDetails();
        return;
    }
    const bool was = m_guard;
    m_guard = true;
    m_tonic->setScaDeg(key, chord->root);
    m_slash->setScaDeg(key, chord->bass);
    m_guard = was;
    selectChord(chord->chordType->chordNum);
}

// Overwrites root, bass and type in every case, so a root chosen without a type still reaches the
// caller although the result is null. A degree of 0 or below is stored as TScaDeg(0, 0).
const TChord *TJazChoProButtons::getDetails(TJazzChord &out, const TKey &key) const
{
    out.root = m_tonic->degree() > 0 ? m_tonic->scaDeg(key) : TScaDeg(0, 0);
    out.bass = m_slash->degree() > 0 ? m_slash->scaDeg(key) : TScaDeg(0, 0);
    const int number = chosenChordNum();
    out.chordType = number > 0 ? TChordData::instance().chords.chordByNum(number) : nullptr;
    return out.chordType;
}

void TJazChoProButtons::setChordList(const QMap<int, QString> &symbols, bool showAll)
{
    TUpdatesLock lock(this);
    // Read before anything is unchecked or cleared, since those steps would lose the choice.
    const int remembered = chosenChordNum();
    m_group->uncheckAll();
    // From now on retranslateUi leaves the labels of grouped buttons alone.
    m_symbolLabels = true;
    const TChordList &chords = TChordData::instance().chords;
    for (QAbstractButton *ab : m_group->buttons()) {
        auto *b = qobject_cast<TChordButton *>(ab);
        const int id = m_group->id(ab);
        QString label = jazzChordTypeText(chords.chordByNum(id), symbols);
        // A leading exclamation mark causes every one in the label to be removed, so "!a!b"
        // becomes "ab"; a label such as "min!7", with the mark further in, is left as it is.
        if (label.startsWith(QLatin1Char('!')))
            label.remove(QLatin1Char('!'));
        // A type without symbol or extension text (the plain major triad) keeps its own caption.
        const int index = m_buttons.indexOf(b);
        if (label.isEmpty() && index >= 0)
            label = tr(buttonDefs[index].label);
        if (b)
            b->setChord(label);
        ab->setVisible(showAll || m_jazzTypeChords.contains(id));
    }
    // Clearing a combo and adding its first item both change the current index, which would
    // otherwise be handled as a user's choice.
    const bool was = m_guard;
    m_guard = true;
    for (TChordCombo *c : m_combos)
        if (c)
            c->clear();
    m_comboOfChord.clear();
    if (showAll) {
        for (const TChord *c : chords) {
            // A combo takes only chords that have no button, have symbols and belong to groups 1
            // to 4. The range test also keeps the access below away from the null entry and inside
            // the list.
            if (m_group->button(c->chordNum) || !c->hasSymbols() || c->jazzUiGroup < 1 || c->jazzUiGroup > 4)
                continue;
            QString label = jazzChordTypeText(c, symbols);
            if (label.startsWith(QLatin1Char('!')))
                label.remove(QLatin1Char('!'));
            m_combos.at(c->jazzUiGroup)->addItem(label, c->chordNum);
            m_comboOfChord.insert(c->chordNum, c->jazzUiGroup);
        }
    }
    for (TChordCombo *c : m_combos)
        if (c) {
            // Adding the first item to an empty combo selects it, so the selection is taken back
            // here.
            c->setCurrentIndex(-1);
            c->setVisible(showAll);
            c->setEnabled(c->count() > 0);
        }
    // Restores the earlier choice while the guard is still held. If showAll is now false, a chord
    // that was chosen in a combo is no longer offered and the selection ends up empty.
    selectChord(remembered);
    m_guard = was;
    updateGeometry();
}
