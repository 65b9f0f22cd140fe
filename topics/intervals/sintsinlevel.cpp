#include "topics/intervals/sintsinlevel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "database/sqlquery.h"
#include "leveleditors/rangedialogs.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectintervalsgrid.h"
#include "theory/interval.h"

using I = TIntervalNameClass;

const QList<int> &TSIntSinLevel::offeredIntervals()
{
    static const QList<int> list = {I::intMin2, I::intMaj2, I::intMin3, I::intMaj3, I::intPer4, I::intTritone,
                                    I::intPer5, I::intMin6, I::intMaj6, I::intMin7, I::intMaj7, I::intPer8};
    return list;
}

TSIntSinLevel::TSIntSinLevel(QObject *parent) : TTopicLevel(parent)
{
    intervals.allowedIntervals = offeredIntervals();
    intervals.allowedGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending};
    controllers.reset();
    for (int device = 0; device < 4; ++device)
        controllers.setAllowed(device, true);
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
}

QString TSIntSinLevel::singingRangeCheck(TStartNoteRange &range)
{
    if (range.rangeType() != 3)
        return QString();
    const QString text = range.startFixed ? range.checkStartNote() : range.checkRangeWidth();
    if (text.isEmpty())
        return QString();
    if (range.startFixed)
        return QCoreApplication::translate(
            "TSIntSinLevel", "The fixed starting note that you have selected needs to be changed.  The spot where "
                             "you have placed it won't allow the largest interval to fit within your range.");
    return QCoreApplication::translate("TSIntSinLevel",
                                       "The range that you have selected isn't large enough for your largest interval!");
}

QString TSIntSinLevel::check()
{
    if (intervals.choices.isEmpty())
        return tr("You must select at least one interval!");
    if (startNoteRange.rangeType() != 3)
        return QString();
    prepareRangeCheck();
    return singingRangeCheck(startNoteRange);
}

void TSIntSinLevel::prepareRangeCheck()
{
    startNoteRange.contentSpan = intervals.maxSemitones();
    startNoteRange.spanUp = intervals.groupCount(TLevelIntervalGroup::Ascending) > 0;
    startNoteRange.spanDown = intervals.groupCount(TLevelIntervalGroup::Descending) > 0;
}

void TSIntSinLevel::bindValues(TSqlQuery &query)
{
    startNoteRange.bind(query);
}

void TSIntSinLevel::readValues(const TSqlQuery &query)
{
    startNoteRange.read(query);
}

bool TSIntSinLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readSubLevels(result, &batch, levelNum) && controllers.read(result, batch, levelNum);
}

bool TSIntSinLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return intervals.writeSubLevels(result, db, levelNum) && controllers.write(result, db, levelNum);
}

// ---------------------------------------------------------------------------

namespace {
struct TSIntSinEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSIntSinEditForm)
};
}

TSIntSinLevelEditor::TSIntSinLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSIntSinEditForm"));
    resize(548, 399);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    const double scale = (screen() ? screen()->logicalDotsPerInch() : 96.0) / 96.0;
    intervals = new TSelectIntervalsGrid(page);
    intervals->setObjectName(QStringLiteral("intervals"));
    intervals->setMinimumSize(int(250 * scale), int(300 * scale));
    grid->addWidget(intervals, 0, 0, 3, 2);
    selectControllers = new TSelectControllers(page);
    selectControllers->setObjectName(QStringLiteral("selectControllers"));
    selectControllers->setShowMidiIn(false);
    selectControllers->setShowDisable(false);
    grid->addWidget(selectControllers, 0, 2);
    btnRangeStartNote = new QPushButton(page);
    btnRangeStartNote->setObjectName(QStringLiteral("btnRangeStartNote"));
    btnRangeStartNote->setProperty("style", QStringLiteral("btnBlank"));
    grid->addWidget(btnRangeStartNote, 1, 2);
    addTab(page, QString());
    btnRangeStartNote->style()->unpolish(btnRangeStartNote);
    btnRangeStartNote->style()->polish(btnRangeStartNote);
    connect(btnRangeStartNote, &QPushButton::clicked, this, &TSIntSinLevelEditor::on_btnRangeStartNote_clicked);
    retranslateUi();
}

void TSIntSinLevelEditor::retranslateUi()
{
    setTabText(0, TSIntSinEditFormTexts::tr("Custom Level"));
    selectControllers->setTitle(TSIntSinEditFormTexts::tr("Show notes on (optional)"));
    btnRangeStartNote->setText(TSIntSinEditFormTexts::tr("Range and Starting Note"));
}

void TSIntSinLevelEditor::readLevel()
{
    const TSIntSinLevel *lv = levelAs<TSIntSinLevel>();
    if (!lv)
        return;
    intervals->setIntervals(lv->intervals);
    selectControllers->setControllers(lv->controllers);
}

void TSIntSinLevelEditor::writeLevel()
{
    TSIntSinLevel *lv = levelAs<TSIntSinLevel>();
    if (!lv)
        return;
    intervals->getIntervals(lv->intervals);
    selectControllers->getControllers(lv->controllers);
}

void TSIntSinLevelEditor::on_btnRangeStartNote_clicked()
{
    TSIntSinLevel *lv = levelAs<TSIntSinLevel>();
    if (!lv)
        return;
    writeLevel();
    lv->prepareRangeCheck();
    runRangeStartNoteDialog(lv->startNoteRange, this);
}
