/*
 * Shows the candidates of a rhythm generator as a table of small scores with check boxes and
 * yields the numbers of the checked fragments. The constructor copies the generator, builds the
 * widgets, fills the table and only then connects the filter. The choice lives in the check states
 * of the cells; filtering merely hides rows, and the numbers are gathered when the window closes.
 * Closing is therefore how the user confirms: tuplet mode accepts at once, while the other mode
 * first needs a choice with which the generator succeeds.
 */
#include "leveleditors/leveleditrhythmfragments.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "theory/playnote.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"

namespace {
// Each cell carries two values: the fragment number under Qt::UserRole and its TFragmentFilter
// kind under this role.
const int kKindRole = Qt::UserRole + 1;
const int kPercussionClef = 5;

struct TFormLevelRhythmFragmentsTexts
{
    // Texts fetched through this struct are looked up in the translation context
    // formLevelRhythmFragments, not in that of the dialog class. Moving a text from one tr to the
    // other changes where its translation is searched.
    Q_DECLARE_TR_FUNCTIONS(formLevelRhythmFragments)
};

// The options of a generator and its candidates (the fragments stay the
// shared reference list's).
void copyGenerator(const TRhythmGenerator &from, TRhythmGenerator &to)
{
    to.timeSig = from.timeSig;
    to.grouping = from.grouping;
    to.numBars = from.numBars;
    to.anacrusis = from.anacrusis;
    to.syncopation = from.syncopation;
    to.allowedDurations = from.allowedDurations;
    to.useSpecificFragments = from.useSpecificFragments;
    to.specificFragments = from.specificFragments;
    to.tupletFragments = from.tupletFragments;
    // Both lists are emptied first, so the target ends up with the source's candidates and not a
    // mix of old and new.
    to.candidates.clear();
    to.tupletCandidates.clear();
    for (const TRhythmCandidate *c : from.candidates) {
        auto *copy = new TRhythmCandidate(c->fragment, c->length, c->spannedGroups);
        to.candidates.add(copy);
        // The tuplet list must point at the new objects, not at the source's. With candidates A,
        // B, C and B also a tuplet candidate, the target gets copies A', B', C' and a tuplet list
        // holding the same B'. The const_cast only satisfies the parameter type of contains;
        // nothing is changed through it.
        if (from.tupletCandidates.contains(const_cast<TRhythmCandidate *>(c)))
            to.tupletCandidates.append(copy);
    }
}
} // namespace

TLevelEditRhythmFragments::TLevelEditRhythmFragments(const TRhythmGenerator &generator, bool tupletMode,
                                                     QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_tupletMode(tupletMode)
{
    // Working on a copy lets closeEvent try out a selection without altering the caller's
    // generator.
    copyGenerator(generator, m_generator);
    setObjectName(QStringLiteral("formLevelRhythmFragments"));
    resize(418, 707);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vboxLayout"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayoutTop"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    top->addWidget(m_caption);
    top->addItem(new QSpacerItem(17, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(top);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("fragments"));
    m_table->setColumnCount(1);
    // retranslateUi sets the text of this header item and would get a null pointer from
    // horizontalHeaderItem(0) without it.
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setMinimumSize(400, 510);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 1);

    m_tupletGroup = new QFrame(this);
    m_tupletGroup->setObjectName(QStringLiteral("tupletGroup"));
    m_tupletGroup->setFrameShape(QFrame::Box);
    m_tupletGroup->setFrameShadow(QFrame::Plain);
    auto *grid = new QGridLayout(m_tupletGroup);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_filter = new QCheckBox(m_tupletGroup);
    m_filter->setObjectName(QStringLiteral("tupletFilter"));
    grid->addWidget(m_filter, 0, 0, 1, 2);
    m_triplets = new QRadioButton(m_tupletGroup);
    m_triplets->setObjectName(QStringLiteral("tripletsOnly"));
    // One button is checked from the start, so switching the filter on for the first time shows
    // triplets rather than falling through to the last case of filterChanged.
    m_triplets->setChecked(true);
    m_duplets = new QRadioButton(m_tupletGroup);
    m_duplets->setObjectName(QStringLiteral("dupletsOnly"));
    m_others = new QRadioButton(m_tupletGroup);
    m_others->setObjectName(QStringLiteral("others"));
    grid->addWidget(m_triplets, 1, 0);
    grid->addWidget(m_duplets, 1, 1);
    grid->addWidget(m_others, 1, 2);
    layout->addWidget(m_tupletGroup);

    // Cancel leaves the row's list as it was.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press
    // Cancel and drop the choice.
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_tupletGroup->setVisible(m_tupletMode);
    // The filter box starts unchecked, and filterChanged enables these buttons only while it is
    // checked.
    for (QRadioButton *b : {m_triplets, m_duplets, m_others})
        b->setEnabled(false);
    retranslateUi();
    fillTable(m_generator, m_tupletMode ? m_generator.tupletFragments : m_generator.specificFragments);
    connect(m_filter, &QCheckBox::clicked, this, &TLevelEditRhythmFragments::filterChanged);
    // Switching buttons emits toggled for the one that loses the check and the one that gains it,
    // so filterChanged runs twice. It works everything out from the current button states, so the
    // repeat changes nothing.
    for (QRadioButton *b : {m_triplets, m_duplets, m_others})
        connect(b, &QRadioButton::toggled, this, &TLevelEditRhythmFragments::filterChanged);
    // A scroll area receives its mouse events on the viewport, so a filter on the table itself
    // would miss the clicks.
    m_table->viewport()->installEventFilter(this);
}

TLevelEditRhythmFragments::~TLevelEditRhythmFragments() = default;

void TLevelEditRhythmFragments::retranslateUi()
{
    setWindowTitle(QStringLiteral(" "));
    m_caption->setText(m_tupletMode ? tr("Select tuplet fragments") : tr("Select rhythm fragments"));
    m_table->horizontalHeaderItem(0)->setText(TFormLevelRhythmFragmentsTexts::tr("Fragments"));
    m_filter->setText(TFormLevelRhythmFragmentsTexts::tr("Filter tuplets"));
    m_triplets->setText(TFormLevelRhythmFragmentsTexts::tr("Triplets only"));
    m_duplets->setText(TFormLevelRhythmFragmentsTexts::tr("Duplets only"));
    m_others->setText(TFormLevelRhythmFragmentsTexts::tr("Others"));
    m_cancel->setText(tr("Cancel"));
}

// Returns null for ffNone and unknown values, as no button stands for them.
QRadioButton *TLevelEditRhythmFragments::filterButton(int filter) const
{
    switch (filter) {
    case ffTriplet: return m_triplets;
    case ffDuplet: return m_duplets;
    case ffOther: return m_others;
    default: return nullptr;
    }
}

TLevelEditRhythmFragments::TFragmentFilter TLevelEditRhythmFragments::fragmentKind(const TRhythmFragment &fragment)
{
    // ffNone doubles as "no filter" in m_filterKind, so plain fragments are hidden under every
    // active filter.
    if (!fragment.tuplet)
        return ffNone;
    // the supplied fragments spell tuplets as letters: judge the play string
    const QString play = TMidiPlayNoteList::rhythmToPlayString(fragment.rhythm);
    // The ratio is searched from index 1, since it has to follow something. A string containing
    // ":3:2" gives ffTriplet, one with ":2:3" gives ffDuplet, and a tuplet with neither, such as
    // ":5:4", gives ffOther. The triplet test comes first, so a fragment with both ratios counts
    // as a triplet.
    if (play.indexOf(QLatin1String(":3:2"), 1) > 0)
        return ffTriplet;
    if (play.indexOf(QLatin1String(":2:3"), 1) > 0)
        return ffDuplet;
    return ffOther;
}

// Table row i, m_notations[i] and candidate i belong together throughout, and other code finds a
// row's fragment only through the number stored in its cell.
void TLevelEditRhythmFragments::fillTable(const TRhythmGenerator &generator, const QList<int> &preChecked)
{
    const int n = generator.candidates.count();
    // Score widgets are reused: going from 10 to 7 candidates drops the last three, and going from
    // 7 to 10 creates three more. Only new ones need the fixed settings below.
    while (m_notations.size() > n)
        m_notations.takeLast()->deleteLater();
    while (m_notations.size() < n) {
        auto *notation = new TNotation(this);
        notation->setObjectName(QStringLiteral("Notation%1").arg(m_notations.size()));
        notation->setFrameShape(QFrame::NoFrame);
        // With scroll bars and margins gone, the widget can later be sized from the canvas's
        // minimum size.
        notation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notation->defaultClefType = kPercussionClef;
        notation->clefDraw = false;
        notation->timeSigDraw = false;
        notation->systemLineDraw = false;
        notation->barLineTypesAuto = false;
        notation->setMargin(0);
        notation->measureMarginBottom = notation->measureMarginTop = 0;
        notation->measureMinimumAbove = notation->measureMinimumBelow = 0;
        notation->systemMarginBottom = notation->systemMarginTop = 0;
        notation->setZoom(75);
        m_notations.append(notation);
    }
    m_table->setRowCount(n);
    const TTimeSigItem &item = timeSigData().timeSigItem(generator.timeSig);
    for (int i = 0; i < n; ++i) {
        const TRhythmFragment *fragment = generator.candidates.at(i)->fragment;
        QTableWidgetItem *cell = m_table->item(i, 0);
        if (!cell) {
            cell = new QTableWidgetItem;
            m_table->setItem(i, 0, cell);
        }
        // Setting the flags outright leaves out selectable and editable, so a cell can only be
        // checked. The state is reset because a cell kept from an earlier fill may still be
        // checked.
        cell->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        cell->setCheckState(Qt::Unchecked);
        cell->setData(Qt::UserRole, fragment->number);
        cell->setData(kKindRole, int(fragmentKind(*fragment)));

        TNotation *notation = m_notations.at(i);
        notation->clear();
        notation->defaultTimeSig = generator.timeSig;
        notation->defaultBeatGrouping = item.defaultGrouping();
        notation->defaultBeamGrouping = item.defaultBeaming();
        TMidiPlayNoteList notes;
        // The index is found by comparing pointers, which works because copied candidates still
        // point at the fragments of the shared list.
        rhythmFragments().fragmentNotes(notes, rhythmFragments().fragments.indexOf(fragment), 60);
        TNotationPart *part = notation->insertPart(-1);
        part->setClef(kPercussionClef);
        part->setPlayNotesInTime(notes, TTimeSigClass::tsNone, 0, part->stemDirections.dirs[0], true);
        part->setStaffLines(0, -1);
        notation->syncBarsAndMeasures();
        for (int b = 0; b < notation->barCount(); ++b)
            notation->barAt(b)->barLineType = nbtNone;
        notation->relayout();
        // A canvas 20 high gives max(20, 30) + 6 = 36 and one 50 high gives 56; without a canvas
        // the fallback of 30 also gives 36. The row gets the same height as the score, so nothing
        // is cut off.
        QSize size = notation->canvas() ? notation->canvas()->minimumSize() : QSize(100, 30);
        size.setHeight(qMax(size.height(), 30) + 6);
        notation->setMinimumSize(size);
        m_table->setCellWidget(i, 0, notation);
        m_table->setRowHeight(i, size.height());
        // The same rule as in filterChanged, so refilling the table keeps an active filter.
        m_table->setRowHidden(i, m_filterKind != ffNone && m_filterKind != cell->data(kKindRole).toInt());
    }
    // Runs after all rows exist, because the lookup scans the table. A number without a candidate
    // is skipped and so drops out of the next result.
    for (int number : preChecked) {
        QTableWidgetItem *cell = itemOfFragment(number);
        if (cell && (cell->flags() & Qt::ItemIsUserCheckable))
            cell->setCheckState(Qt::Checked);
    }
}

// Searches row by row and returns the first match, or null if no row has the number; callers must
// test for that.
QTableWidgetItem *TLevelEditRhythmFragments::itemOfFragment(int number) const
{
    for (int i = 0; i < m_table->rowCount(); ++i) {
        QTableWidgetItem *cell = m_table->item(i, 0);
        if (cell && cell->data(Qt::UserRole).toInt() == number)
            return cell;
    }
    return nullptr;
}

// Hidden rows are read too, so filtering never loses a checked fragment. The result follows row
// order, not the order of clicking: with rows 4, 9, 12 and 12 checked before 4, it is 4, 12.
void TLevelEditRhythmFragments::collectChecked()
{
    chosenFragments.clear();
    for (int i = 0; i < m_table->rowCount(); ++i) {
        const QTableWidgetItem *cell = m_table->item(i, 0);
        if (cell && cell->checkState() == Qt::Checked)
            chosenFragments.append(cell->data(Qt::UserRole).toInt());
    }
}

void TLevelEditRhythmFragments::filterChanged()
{
    const bool on = m_filter->isChecked();
    for (QRadioButton *b : {m_triplets, m_duplets, m_others})
        b->setEnabled(on);
    if (!on)
        m_filterKind = ffNone;
    else if (m_triplets->isChecked())
        m_filterKind = ffTriplet;
    else if (m_duplets->isChecked())
        m_filterKind = ffDuplet;
    else
        m_filterKind = ffOther;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        const QTableWidgetItem *cell = m_table->item(i, 0);
        // With no filter every row is shown again, and a row without a cell stays visible.
        m_table->setRowHidden(i, m_filterKind != ffNone && cell && m_filterKind != cell->data(kKindRole).toInt());
    }
}

bool TLevelEditRhythmFragments::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        // itemAt expects viewport coordinates, which the event position already is because the
        // viewport is the watched object.
        QTableWidgetItem *cell = m_table->itemAt(me->pos());
        if (cell) {
            // A click anywhere in the cell toggles it, not just one on the check box.
            if (cell->flags() & Qt::ItemIsUserCheckable)
                cell->setCheckState(cell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            // The table does not see this press, so the current item has to be set by hand.
            // Returning true also keeps the table's own check box handling from toggling the state
            // a second time.
            m_table->setCurrentItem(cell);
            return true;
        }
    }
    return TKorvunForm::eventFilter(watched, event);
}

// Closing a QDialog normally ends in a rejection, so accept() is called explicitly to report the
// choice as taken. Ignoring the event instead keeps the window open for another try.
void TLevelEditRhythmFragments::closeEvent(QCloseEvent *event)
{
    collectChecked();
    // An empty list is a valid answer here: it means that no tuplet fragments are chosen.
    if (m_tupletMode) {
        event->accept();
        accept();
        return;
    }
    if (chosenFragments.isEmpty()) {
        showWarning(windowTitle(), tr("You must select at least one fragment!"));
        event->ignore();
        return;
    }
    // The selection goes into the dialog's own copy for a trial run. The caller reads the result
    // from chosenFragments.
    m_generator.specificFragments = chosenFragments;
    if (!m_generator.generate()) {
        showWarning(windowTitle(), tr("Cannot generate a rhythm with these selections!"));
        event->ignore();
        return;
    }
    event->accept();
    accept();
}
