/*
 * Edits which symbols each chord may show, working on a private map from symbol number to on or
 * off. Selecting a chord first stores and checks the ticks of the one being left, then fills the
 * twelve boxes for the new one; a failed check sends the selection back. setOptions loads the map
 * from a record, and getOptions runs the final check before it writes the map back. The updating
 * flag keeps the list's own signals from starting this cycle while code changes the selection.
 */
#include "courses/editors/syllabusoptionschord.h"

#include "drills/drilloptions.h"
#include "theory/chord.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int symbolCount = 12;
}

TSyllabusOptionsChordWidget::TSyllabusOptionsChordWidget(QWidget *parent) : QWidget(parent)
{
    updating = true;
    setObjectName(QStringLiteral("syllabusOptionsChordWidget"));
    resize(544, 349);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chordList = new TListWidget(this);
    chordList->setObjectName(QStringLiteral("chordList"));
    chordList->setMinimumWidth(300);
    layout->addWidget(chordList, 1);
    auto *right = new QVBoxLayout;
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(groupBox);
    symbolFrames.resize(symbolCount);
    symbolBoxes.resize(symbolCount);
    for (int i = 0; i < symbolCount; ++i) {
        auto *box = new QCheckBox(groupBox);
        box->setObjectName(QStringLiteral("cb%1").arg(i + 1));
        auto *frame = new TChordFrame(groupBox);
        frame->setObjectName(QStringLiteral("chordSymbol%1").arg(i + 1));
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setJazz(true);
        frame->setChord(tr("C"));
        frame->setMinimumSize(80, 36);
        symbolBoxes[i] = box;
        symbolFrames[i] = frame;
        const int row = i % 6;
        // Two columns of six pairs, each a box with its frame to the right: i = 7 gives row 1, box
        // in column 2 and frame in column 3.
        const int column = i < 6 ? 0 : 2;
        grid->addWidget(box, row, column);
        grid->addWidget(frame, row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    right->addWidget(groupBox);
    right->addStretch(1);
    layout->addLayout(right, 1);
    // Finds the slot by the object name chordList, so the list must be created and named before
    // this call.
    QMetaObject::connectSlotsByName(this);
    retranslate();
    updating = false;
}

TSyllabusOptionsChordWidget::~TSyllabusOptionsChordWidget() = default;

void TSyllabusOptionsChordWidget::retranslate()
{
    groupBox->setTitle(QCoreApplication::translate("syllabusOptionsChordWidget", "Symbols"));
    refreshChordList();
}

void TSyllabusOptionsChordWidget::refreshChordList()
{
    // The old value is restored at the end instead of false, because the constructor gets here
    // through retranslate with the flag already set.
    const bool was = updating;
    updating = true;
    const int keep = currentChord;
    chordList->clearItems();
    for (const TIntText &item : TChordData::instance().chordItems())
        chordList->addValueItem(item.text, item.value, false, false);
    if (keep > 0)
        chordList->setCurrentValue(keep);
    updating = was;
}

void TSyllabusOptionsChordWidget::showChord()
{
    currentChord = qMax(0, chordList->currentValue(0));
    updating = true;
    const TChord *chord = TChordData::instance().chords.chordByNum(currentChord);
    for (int i = 0; i < symbolCount; ++i) {
        // A chord with fewer than twelve symbols leaves the remaining boxes empty, unticked and
        // disabled. With no chord, that holds for all twelve.
        const TChordSymbol *symbol = chord && i < chord->symbols.count() ? chord->symbols.at(i) : nullptr;
        if (symbol) {
            // on a root, as drills write it: a symbol raised whole then sits beside a letter
            symbolFrames[i]->setChord(tr("C") + QLatin1Char('|') + symbol->symbol);
            symbolBoxes[i]->setChecked(symbols.value(symbol->symbolNum, false));
            symbolBoxes[i]->setEnabled(true);
        } else {
            symbolFrames[i]->setChord(QString());
            symbolBoxes[i]->setChecked(false);
            symbolBoxes[i]->setEnabled(false);
        }
    }
    updating = false;
}

bool TSyllabusOptionsChordWidget::storeChord(bool finalCheck)
{
    const TChord *chord = TChordData::instance().chords.chordByNum(currentChord);
    if (!chord)
        return true;
    // Symbols after the twelfth have no box, so their entries in the map stay as they were loaded.
    for (int i = 0; i < symbolCount && i < chord->symbols.count(); ++i) {
        // A symbol without an entry counts as off and gets an entry once it is ticked. Viewing a
        // chord thus leaves the map equal to the record, and getOptions sees no change.
        const int num = chord->symbols.at(i)->symbolNum;
        if (symbolBoxes[i]->isChecked() != symbols.value(num, false))
            symbols.insert(num, symbolBoxes[i]->isChecked());
    }
    TChordSymbolOptions selection;
    for (auto it = symbols.cbegin(); it != symbols.cend(); ++it)
        selection.insert(it.key(), it.value());
    // The shown chord is checked first; the check across chords runs when that one passes and the
    // caller asks for it.
    QString message = TChord::checkSymbols(selection, chord);
    if (message.isEmpty() && finalCheck)
        message = TChordData::instance().checkSymbols(selection);
    if (!message.isEmpty()) {
        showWarningBox(this, tr("Chord Symbols"), message);
        return false;
    }
    return true;
}

void TSyllabusOptionsChordWidget::on_chordList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(current);
    if (updating)
        return;
    // The ticks are stored if the item being left is the chord on show. After setOptions has
    // zeroed currentChord they belong to the previous record and are skipped. The reselect waits
    // for the event loop because the list is still in the middle of its own change.
    if (itemValue(previous, 0) != currentChord || storeChord(false))
        showChord();
    else
        QTimer::singleShot(0, this, &TSyllabusOptionsChordWidget::reselectChord);
}

void TSyllabusOptionsChordWidget::reselectChord()
{
    // setOptions may have cleared the chord between the timer's start and this call.
    if (currentChord <= 0)
        return;
    updating = true;
    chordList->setCurrentValue(currentChord);
    updating = false;
}

void TSyllabusOptionsChordWidget::setOptions(const TDrillOptions &record)
{
    currentChord = 0;
    symbols.clear();
    for (auto it = record.chordSymbols.cbegin(); it != record.chordSymbols.cend(); ++it)
        symbols.insert(it.key(), it.value());
    // Setting row 0 when it is already current emits no signal, so the chord is shown directly;
    // otherwise the slot does it.
    if (chordList->count() == 0 || chordList->currentRow() == 0) {
        showChord();
    } else {
        chordList->setCurrentRow(0);
        chordList->scrollToItem(chordList->item(0));
    }
}

bool TSyllabusOptionsChordWidget::getOptions(TDrillOptions &record)
{
    if (!storeChord(true))
        return false;
    QMap<int, bool> stored;
    for (auto it = record.chordSymbols.cbegin(); it != record.chordSymbols.cend(); ++it)
        stored.insert(it.key(), it.value());
    // The modified mark is set on a real difference, so opening and closing the editor does not
    // cause a write.
    if (stored != symbols) {
        record.chordSymbols.clear();
        for (auto it = symbols.cbegin(); it != symbols.cend(); ++it)
            record.chordSymbols.insert(it.key(), it.value());
        record.chordSymbolsModified = true;
    }
    return true;
}
