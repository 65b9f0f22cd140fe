/*
 * Builds a scrolling panel of chord buttons from static tables and reports the chosen chord number
 * through chordClicked. The constructor creates the buttons and puts those with a known chord into
 * an exclusive group under their number; setupChords then captions, enables and hides them for a
 * key and label style. A second group together with a combo box forms applied chords from a
 * function and a base. The click handlers and selectChord clear one group when the other is used,
 * so a selection lives in one of them.
 */
#include "widgets/chords/choprobuttons.h"

#include "theory/harmonydata.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/groupbox.h"
#include "widgets/widgetutilities.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Size of m_entries, where chord n sits at index n - 1. Numbers in boxDefs above this limit would
// give buttons that stay disabled.
constexpr int chordCount = 151;

// A box's grid: rows of chord numbers by column; 0 is an empty cell, negative an alternate.
struct BoxDef {
    // Becomes the object name of the box; an ending of "Major" or "Minor" ties its chords to that
    // key in the constructor.
    const char* name;
    const char* title;
    // Number of grid rows, from the top, that hideEmptyColumns looks at.
    int rowsChecked;
    // Grid column for each position in a row. In triadBoxMinor position 1 maps to column 2, so
    // column 1 stays empty.
    QVector<int> columns;
    QVector<QVector<int>> rows;
    // Pairs of grid column and minimum width, for columns that differ from the default of 56. The
    // first number is the column and not the position: {10, 60} in triadBoxMinor applies to its
    // last position, 9.
    QVector<QPair<int, int>> widths;
};

const QVector<BoxDef>& boxDefs()
{
    // The order matters: setupChords pairs m_boxes[i] with entry i and treats indexes 0, 1 and 5
    // and indexes 2 to 4 specially, so a box inserted in between needs those numbers adjusted.
    static const QVector<BoxDef> defs = {
        {"triadBox", QT_TRANSLATE_NOOP("TChoProButtons", "Triads"), 3, {0, 1, 2, 3, 4, 5, 6},
         {{1, 4, 7, 10, 13, 16, 19}, {2, 5, 8, 11, 14, 17, 20}, {3, 6, 9, 12, 15, 18, 21}}, {{6, 60}}},
        {"seventhBox", QT_TRANSLATE_NOOP("TChoProButtons", "Sevenths"), 4, {0, 1, 2, 3, 5, 6, 8, 10},
         {{110, 133, 22, 114, 137, 26, 30, 122},
          {111, 134, 23, 115, 138, 27, 31, 123},
          {112, 135, 24, 116, 139, 28, 32, 124},
          {113, 136, 25, 117, 140, 29, 33, 125}},
         {}},
        {"boxMixtureMajor", QT_TRANSLATE_NOOP("TChoProButtons", "Major Key Variations"), 4, {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {{73, 76, 88, 149, 79, 92, -41, 82, 85},
          {74, 77, 89, 150, 80, 93, -42, 83, 86},
          {75, 78, 90, 151, 81, 94, -43, 84, 87},
          {0, 0, 91, 0, 0, 95, 0, 0, 0}},
         {{2, 96}, {8, 60}}},
        {"boxDimMajor", QT_TRANSLATE_NOOP("TChoProButtons", "Major Key Diminished"), 4, {0, 1},
         {{34, 96}, {35, 97}, {36, 98}, {37, 99}}, {{0, 82}, {1, 60}}},
        {"boxChromaticMajor", QT_TRANSLATE_NOOP("TChoProButtons", "Major Key Chromatic Chords"), 3, {0, 1, 2, 3},
         {{66, 60, 69, 71}, {67, 61, 70, 72}, {68, 62, 0, 0}}, {{0, 86}, {3, 60}}},
        {"triadBoxMinor", QT_TRANSLATE_NOOP("TChoProButtons", "Minor Key Variations"), 4, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {{38, 50, 53, 104, 118, 47, 141, 41, 145, 44},
          {39, 51, 55, 105, 119, 48, 142, 42, 146, 45},
          {40, 52, 54, 106, 120, 49, 143, 43, 147, 46},
          {0, 0, 56, 0, 121, 0, 144, 0, 148, 0}},
         {{10, 60}}},
        {"boxDimMinor", QT_TRANSLATE_NOOP("TChoProButtons", "Minor Key Diminished"), 4, {0},
         {{100}, {101}, {102}, {103}}, {{0, 60}}},
        {"boxChromaticMinor", QT_TRANSLATE_NOOP("TChoProButtons", "Minor Key Chromatic Chords"), 3, {0, 1},
         {{63, 57}, {64, 58}, {65, 59}}, {{0, 76}}},
    };
    return defs;
}

struct AppliedBase {
    const char* name;
    int row, column;
    // Chord numbers of the base in each kind of key; they serve as button ids in
    // m_appliedBaseGroup. For example, applied_base_ii stands for chord 4 in major and 50 in
    // minor.
    int major, minor; // 0 hidden
};

const AppliedBase appliedBases[] = {
    {"applied_base_ii", 0, 2, 4, 50},    {"applied_base_III", 0, 3, 7, 104}, {"applied_base_iv", 0, 4, 10, 10},
    {"applied_base_V", 0, 5, 13, 13},    {"applied_base_VI", 0, 6, 16, 16},  {"applied_base_bVII", 0, 7, 0, 44},
    {"applied_base_IV", 1, 4, 0, 47},    {"applied_base_v", 1, 5, 0, 41},
};

} // namespace

// Needs buildForm to run first, since the registration below finds the buttons by their object
// names. Alternates are named "chordx_" and bases "applied_base_", so neither matches the "chord_"
// prefix; they join a group later, in setupChords.
TChoProButtons::TChoProButtons(QWidget* parent) : QFrame(parent)
{
    m_entries.resize(chordCount);
    m_chordGroup = new TButtonGroup(this);
    m_chordGroup->setExclusive(true);
    m_appliedBaseGroup = new TButtonGroup(this);
    m_appliedBaseGroup->setExclusive(true);
    buildForm();
    for (TChordButton* b : m_alternates)
        b->setEnabled(false);
    m_clearGroup->hide();

    for (TChordButton* button : m_scrollArea->findChildren<TChordButton*>()) {
        const QString name = button->objectName();
        if (!name.startsWith(QLatin1String("chord_")))
            continue;
        bool ok = false;
        const int number = name.mid(6).toInt(&ok);
        // A button without a stock chord never reports: it stays blank and disabled.
        if (!ok || number < 1 || number > chordCount) {
            button->setEnabled(false);
            continue;
        }
        const QString boxName = button->parentWidget() ? button->parentWidget()->objectName() : QString();
        // 1 means major, 2 minor and 0 both, the same values that setupChords compares with the
        // tonality. "boxDimMinor" gives 2, and "triadBox" gives 0.
        const int variant = boxName.endsWith(QLatin1String("Major")) ? 1 : boxName.endsWith(QLatin1String("Minor")) ? 2 : 0;
        THarChord* chord = THarData::chordByNum(harData().chords.list(), number);
        // The chord is tested for existence and the pointer is not kept. A number without a chord
        // leaves its entry without a button, and setupChords skips it.
        if (!chord) {
            button->setEnabled(false);
            continue;
        }
        m_entries[number - 1] = {button, variant};
        m_chordGroup->addButton(button, number);
    }
    connect(m_chordGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TChoProButtons::chordGroup_clicked);
    connect(m_appliedBaseGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TChoProButtons::appliedBaseGroup_clicked);
    connect(m_btnClearAll, &QPushButton::clicked, this, &TChoProButtons::clearAll);
    connect(m_btnClearChord, &QPushButton::clicked, this, &TChoProButtons::on_btnClearChord_clicked);
    connect(m_appliedCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TChoProButtons::on_appliedCombo_currentIndexChanged);
}

TChoProButtons::~TChoProButtons() = default;

TChordButton* TChoProButtons::makeButton(const QString& name, QWidget* parent, int minimumWidth)
{
    auto* b = new TChordButton(parent);
    b->setObjectName(name);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setProperty("style", QStringLiteral("btnBlank"));
    b->setMinimumSize(minimumWidth, 33);
    return b;
}

TGroupBox* TChoProButtons::addBox(const char* name, const char* title, int column)
{
    auto* box = new TGroupBox(m_contents);
    box->setObjectName(QString::fromLatin1(name));
    // Keeps the untranslated title on the box so that retranslateUi can translate it again after
    // each language change.
    box->setProperty("titleSource", QString::fromLatin1(title));
    auto* grid = new QGridLayout(box);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 2, 4, 4);
    // The cast relies on buildForm having given m_contents a QGridLayout before the first call.
    static_cast<QGridLayout*>(m_contents->layout())
        ->addWidget(box, 0, column, column == 0 ? 1 : 2, 1, Qt::AlignTop);
    return box;
}

// Creates the widgets in the order their parents and layouts require and ends with the texts.
// Which buttons are enabled, captioned or visible is left to the constructor and setupChords.
void TChoProButtons::buildForm()
{
    setObjectName(QStringLiteral("TChoProButtons"));
    resize(1654, 206);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("#scrollArea, #scrollAreaWidgetContents { background-color: transparent; }"));
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* grid = new QGridLayout(m_contents);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    int column = 0;
    for (const BoxDef& def : boxDefs()) {
        TGroupBox* box = addBox(def.name, def.title, column++);
        auto* boxGrid = static_cast<QGridLayout*>(box->layout());
        for (int r = 0; r < def.rows.size(); ++r)
            for (int i = 0; i < def.rows[r].size(); ++i) {
                const int number = def.rows[r][i];
                if (number == 0)
                    continue;
                const int c = def.columns[i];
                int width = 56;
                for (const auto& w : def.widths)
                    if (w.first == c)
                        width = w.second;
                // A negative number makes a second button for a chord that also has a regular one:
                // -41 becomes "chordx_41" beside "chord_41". The distinct prefix lets setupChords
                // find either of the pair.
                const QString name = number < 0 ? QStringLiteral("chordx_%1").arg(-number)
                                                : QStringLiteral("chord_%1").arg(number);
                TChordButton* b = makeButton(name, box, width);
                if (number < 0)
                    m_alternates.append(b);
                boxGrid->addWidget(b, r, c);
            }
        m_boxes.append(box);
    }
    m_boxApplied = addBox("boxApplied", QT_TRANSLATE_NOOP("TChoProButtons", "Applied Chords"), column);
    auto* appliedGrid = static_cast<QGridLayout*>(m_boxApplied->layout());
    appliedGrid->setObjectName(QStringLiteral("gridLayout_10"));
    m_appliedCombo = new TChordCombo(m_boxApplied);
    m_appliedCombo->setObjectName(QStringLiteral("appliedCombo"));
    m_appliedCombo->setMinimumHeight(24);
    appliedGrid->addWidget(m_appliedCombo, 0, 0);
    appliedGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    for (const AppliedBase& a : appliedBases) {
        TChordButton* b = makeButton(QString::fromLatin1(a.name), m_boxApplied);
        appliedGrid->addWidget(b, a.row, a.column, a.row == 1 ? Qt::AlignTop : Qt::Alignment());
    }
    // Makes m_contents, created without a parent, a child of the scroll area. The constructor's
    // findChildren search on m_scrollArea depends on this.
    m_scrollArea->setWidget(m_contents);
    vertical->addWidget(m_scrollArea);

    m_clearGroup = new QWidget(this);
    m_clearGroup->setObjectName(QStringLiteral("clearGroup"));
    auto* clearRow = new QHBoxLayout(m_clearGroup);
    clearRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    clearRow->setContentsMargins(0, 0, 0, 0);
    clearRow->addItem(new QSpacerItem(32, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClearChord = new QPushButton(m_clearGroup);
    m_btnClearChord->setObjectName(QStringLiteral("btnClearChord"));
    m_btnClearAll = new QPushButton(m_clearGroup);
    m_btnClearAll->setObjectName(QStringLiteral("btnClearAll"));
    for (QPushButton* b : {m_btnClearChord, m_btnClearAll}) {
        b->setMinimumWidth(100);
        b->setProperty("style", QStringLiteral("btnBlank"));
        clearRow->addWidget(b);
    }
    vertical->addWidget(m_clearGroup);
    retranslateUi();
}

QSize TChoProButtons::sizeHint() const
{
    QSize size = QFrame::sizeHint();
    if (!m_contents || !m_scrollArea)
        return size;
    // Room for the horizontal scroll bar is reserved even while it is not shown. The vertical one
    // is switched off, so a bar that took its height from the buttons would cut them off.
    int height = m_contents->sizeHint().height() + m_scrollArea->horizontalScrollBar()->sizeHint().height();
    // isHidden() tells whether the row itself was hidden, so it counts correctly even before the
    // panel is on screen, when isVisible() would be false. With contents of 150, a bar of 16, a
    // row of 24 and a spacing of 6 the height is 196.
    if (m_clearGroup && !m_clearGroup->isHidden())
        height += m_clearGroup->sizeHint().height() + (layout() ? layout()->spacing() : 0);
    size.setHeight(qMax(size.height(), height));
    return size;
}

QSize TChoProButtons::minimumSizeHint() const
{
    QSize size = QFrame::minimumSizeHint();
    // Raises the minimum to the preferred height so that a parent layout does not squeeze the
    // rows, which could not be scrolled into view.
    size.setHeight(qMax(size.height(), sizeHint().height()));
    return size;
}

void TChoProButtons::retranslateUi()
{
    for (TGroupBox* box : m_boxes + QList<TGroupBox*>{m_boxApplied})
        box->setTitle(tr(box->property("titleSource").toString().toLatin1().constData()));
    m_btnClearChord->setText(tr("Clear"));
    m_btnClearAll->setText(tr("Clear All"));
}

void TChoProButtons::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

TChordButton* TChoProButtons::chordButton(int chordNum) const
{
    // Follows the moves of chords 41 to 43, because the group holds whichever button currently
    // carries the number; gives null for a number that has none.
    return qobject_cast<TChordButton*>(m_chordGroup->button(chordNum));
}

// Hides the buttons of a column when none of them is enabled in the first rows of the grid. A
// column with at least one enabled button keeps its blank ones, so the rows stay aligned. It never
// shows anything, so setupChords has to show the buttons again first.
void TChoProButtons::hideEmptyColumns(TGroupBox* box, int rows)
{
    auto* grid = static_cast<QGridLayout*>(box->layout());
    for (int c = 0; c < grid->columnCount(); ++c) {
        QList<QWidget*> widgets;
        bool anyEnabled = false;
        for (int r = 0; r < qMin(rows, grid->rowCount()); ++r) {
            QLayoutItem* item = grid->itemAtPosition(r, c);
            QWidget* w = item ? item->widget() : nullptr;
            if (!w)
                continue;
            widgets.append(w);
            // WA_ForceDisabled is set by an explicit setEnabled(false) on the button itself.
            // isEnabled() would also be false when a parent is disabled, and then each column
            // would be hidden.
            if (!w->testAttribute(Qt::WA_ForceDisabled))
                anyEnabled = true;
        }
        if (!anyEnabled)
            for (QWidget* w : widgets)
                w->hide();
    }
}

// Adapts the panel to a key, a label style and a choice of chords, and can be called again for
// each change. The order counts: chords 41 to 43 get their button first, then captions decide what
// is enabled, then columns and boxes are hidden by that, and the sizes are measured last.
void TChoProButtons::setupChords(const QList<int>& include, const QList<int>& exclude, const THar_LabelStyle& style,
                                 int tonality, bool fullMode)
{
    TUpdatesLock lock(m_scrollArea);
    m_chordGroup->uncheckAll();

    // Chords 41 to 43 sit in the minor box, or in the major box in full mode in major.
    if (fullMode) {
        // Entry 40 is chord 41 and speaks for all three, since they move together. They start in
        // the minor box with variant 2; a call in full mode with tonality 1 moves them to the
        // alternates, a repeated call does nothing, and tonality 2 moves them back.
        if (m_entries[40].button && m_entries[40].variant != tonality) {
            for (int n = 41; n <= 43; ++n) {
                Entry& e = m_entries[n - 1];
                e.variant = tonality;
                TChordButton* minorButton = m_contents->findChild<TChordButton*>(QStringLiteral("chord_%1").arg(n));
                TChordButton* majorButton = m_contents->findChild<TChordButton*>(QStringLiteral("chordx_%1").arg(n));
                TChordButton* oldButton = tonality == 1 ? minorButton : majorButton;
                TChordButton* newButton = tonality == 1 ? majorButton : minorButton;
                if (!oldButton || !newButton || e.button == newButton)
                    continue;
                // The caption loop below touches just the button stored in the entry, so the one
                // given up must be disabled here or its box would still count it as in use.
                oldButton->setEnabled(false);
                newButton->setEnabled(true);
                // Taken out before the other goes in, so the number never belongs to two buttons
                // and chordButton finds the right one.
                m_chordGroup->removeButton(oldButton);
                m_chordGroup->addButton(newButton, n);
                e.button = newButton;
            }
        }
    } else {
        for (TChordButton* b : m_alternates)
            b->setEnabled(false);
    }

    for (int n = 1; n <= chordCount; ++n) {
        Entry& e = m_entries[n - 1];
        if (!e.button)
            continue;
        QString caption;
        // looked up each time: a reload of the harmony data (a new login) replaces the chords
        if (const THarChord* chord = THarData::chordByNum(harData().chords.list(), n)) {
            // An empty include list admits every chord, and exclude wins over include: with
            // include {1, 4} and exclude {4} chord 1 alone is wanted.
            const bool wanted = (include.isEmpty() || include.contains(n)) && !exclude.contains(n);
            // In full mode the box decides, so chords of variant 0 fit both keys; otherwise the
            // chord itself says whether the key allows it.
            const bool fits = fullMode ? (e.variant == 0 || e.variant == tonality) : chord->allowedIn(tonality);
            if (wanted && fits)
                caption = chord->label(true, style, tonality);
            // a chord with no text in this key gets the "[number]" stand-in:
            // it has no name here, so its button stays empty and disabled
            if (caption == QStringLiteral("[%1]").arg(n))
                caption.clear();
        }
        // Undoes the hiding by hideEmptyColumns in an earlier call; the columns that are empty now
        // are hidden again further down.
        e.button->show();
        e.button->setChord(caption);
        e.button->setEnabled(!caption.isEmpty());
    }
    // Alternates that carry no chord show nothing.
    for (TChordButton* b : m_alternates)
        if (!b->isEnabled()) {
            // Blank alternates are shown so that hideEmptyColumns judges their column afresh.
            b->show();
            b->setChord(QString());
        }

    const auto& defs = boxDefs();
    for (int i = 0; i < m_boxes.size(); ++i) {
        TGroupBox* box = m_boxes[i];
        hideEmptyColumns(box, defs[i].rowsChecked);
        bool anyEnabled = false;
        const QList<TChordButton*> buttons = box->findChildren<TChordButton*>();
        for (TChordButton* b : buttons)
            if (!b->testAttribute(Qt::WA_ForceDisabled))
                anyEnabled = true;
        box->setVisible(anyEnabled);
        if (anyEnabled && (i == 0 || i == 1 || i == 5)) {
            // One width for the whole box replaces the column widths set by buildForm. With form
            // 0, chord_19 goes from 60 to 40, while buttons of box 5 get 43.
            const int w = style.form != 0 ? 56 : i == 5 ? 43 : 40;
            for (TChordButton* b : buttons)
                b->setMinimumWidth(w);
        }
    }
    const QWidget* host = parentWidget() ? parentWidget() : this;
    QScreen* screen = host->screen() ? host->screen() : QGuiApplication::primaryScreen();
    if (screen && screen->geometry().width() < 1100) {
        m_boxes[2]->layout()->setSpacing(2);
        m_boxes[3]->layout()->setSpacing(1);
        m_boxes[4]->layout()->setSpacing(1);
    }

    m_boxApplied->setVisible(fullMode);
    if (fullMode) {
        {
            // Emptying the list changes the current index; the blocker keeps that from reaching
            // on_appliedCombo_currentIndexChanged, which could report a chord nobody picked.
            const QSignalBlocker blocker(m_appliedCombo);
            m_appliedCombo->clear();
        }
        // Ids depend on the key, so the group is filled afresh. A base hidden in this key, such as
        // applied_base_bVII in major, then stays out of it.
        m_appliedBaseGroup->removeAllButtons();
        QList<int> functions{13, 14, 15, 30, 31, 32, 33, 19, 20, 21};
        // The last four are the diminished chords of the current key, the same numbers as in
        // boxDimMajor and boxDimMinor.
        functions += tonality == 1 ? QList<int>{96, 97, 98, 99} : QList<int>{100, 101, 102, 103};
        for (int f : functions)
            m_appliedCombo->addItem(harData().chordLabel(f, true, style, tonality), f);
        for (const AppliedBase& a : appliedBases) {
            auto* b = m_boxApplied->findChild<TChordButton*>(QString::fromLatin1(a.name));
            const int base = tonality == 1 ? a.major : a.minor;
            if (!b)
                continue;
            b->setVisible(base > 0);
            if (base <= 0)
                continue;
            b->setChord(harData().chordLabel(base, true, style, tonality));
            m_appliedBaseGroup->addButton(b, base);
        }
    }

    // Kept for chordText, which has to label chords in the same style and key as the buttons.
    m_style = style;
    m_tonality = tonality;
    // Boxes and buttons were just hidden or resized, so the layout is recomputed before its
    // minimum width is read; a cached size could still include them.
    m_contents->layout()->invalidate();
    m_contents->layout()->activate();
    m_contentsWidth = m_contents->minimumSizeHint().width();
    // the boxes shown decide the height
    updateGeometry();
}

// Combines the function picked in the combo box with the given base. Without a current item the
// function is 0, and a lookup that gives no positive number emits nothing.
void TChoProButtons::emitApplied(int base)
{
    const int function = m_appliedCombo->currentIndex() < 0 ? 0 : m_appliedCombo->currentValue(0);
    const int applied = harData().appliedChordFor(function, base);
    if (applied > 0)
        emit chordClicked(applied);
}

void TChoProButtons::chordGroup_clicked(int chord)
{
    // Exclusivity holds within one group, so the other has to be cleared by hand to leave a single
    // selection.
    m_appliedBaseGroup->uncheckAll();
    if (chord > 0)
        emit chordClicked(chord);
}

void TChoProButtons::appliedBaseGroup_clicked(int base)
{
    m_chordGroup->uncheckAll();
    emitApplied(base);
}

void TChoProButtons::on_appliedCombo_currentIndexChanged(int)
{
    // With a base already checked, picking another function reports the new applied chord at once;
    // with none checked the id is -1.
    const int base = m_appliedBaseGroup->checkedId();
    m_chordGroup->uncheckAll();
    emitApplied(base);
}

void TChoProButtons::on_btnClearChord_clicked()
{
    m_chordGroup->uncheckAll();
    m_appliedBaseGroup->uncheckAll();
    // The other places that emit chordClicked check for a number above 0, so -1 tells listeners
    // that the chord was cleared. clearSelection resets the groups without this signal.
    emit chordClicked(-1);
}

void TChoProButtons::clearSelection()
{
    m_chordGroup->uncheckAll();
    m_appliedBaseGroup->uncheckAll();
}

// Shows a chord as selected and scrolls to it without reporting it back. Zero and negative numbers
// clear the selection, so the -1 sent by the Clear button can be passed in as it is.
void TChoProButtons::selectChord(int chordNum)
{
    if (chordNum <= 0) {
        clearSelection();
        return;
    }
    TButtonGroup* used = nullptr;
    if (const THar_AppliedChord* applied = harData().appliedChordsByNumber.value(chordNum)) {
        m_chordGroup->uncheckAll();
        {
            // Without the blocker the new index would run the combo box slot, which emits
            // chordClicked for the old base.
            const QSignalBlocker blocker(m_appliedCombo);
            m_appliedCombo->setCurrentValue(applied->appliedChordNumber);
        }
        m_appliedBaseGroup->setCheckedId(applied->baseChordNumber);
        used = m_appliedBaseGroup;
    } else {
        m_appliedBaseGroup->uncheckAll();
        m_chordGroup->setCheckedId(chordNum);
        used = m_chordGroup;
    }
    if (QAbstractButton* checked = used->checkedButton()) {
        // Scrolls to the whole box around the button, with a margin of 50, so that its neighbours
        // come into view too.
        QWidget* target = checked->parentWidget() && checked->parentWidget() != m_contents ? checked->parentWidget()
                                                                                           : checked;
        m_scrollArea->ensureWidgetVisible(target, 50, 50);
    }
}

QString TChoProButtons::chordText(int chordNum) const
{
    if (chordNum < 1)
        return QString();
    // Numbers from 500 up are looked up as applied chords and written as function, slash, base:
    // function 13 on base 4 gives the label of 13, "/" and the label of 4. An unknown one gives an
    // empty string.
    if (chordNum >= 500) {
        const THar_AppliedChord* applied = harData().appliedChordsByNumber.value(chordNum);
        if (!applied)
            return QString();
        return harData().chordLabel(applied->appliedChordNumber, true, m_style, m_tonality) + QLatin1Char('/')
               + harData().chordLabel(applied->baseChordNumber, true, m_style, m_tonality);
    }
    return harData().chordLabel(chordNum, true, m_style, m_tonality);
}

// Shows or hides the row with the clear buttons, not the panel itself. sizeHint counts that row,
// so the parent layout must be told to ask again.
void TChoProButtons::setPanelVisible(bool visible)
{
    m_clearGroup->setVisible(visible);
    updateGeometry();
}
