/*
 * Keeps the settings of one scale singing level, loads and stores them, and provides the tab for
 * editing them. The scales, directions and controllers pass between level and widgets in readLevel
 * and writeLevel. The range and starting note have no widgets on the tab; they stay in the level's
 * startNoteRange and are changed through a separate dialog. That dialog needs the page written to
 * the level beforehand, since the scales and directions set its range options.
 */
#include "topics/intervals/sscasinlevel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "database/sqlquery.h"
#include "leveleditors/leveleditorscale.h"
#include "leveleditors/rangedialogs.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectdirections.h"
#include "topics/intervals/sintsinlevel.h"

TSScaSinLevel::TSScaSinLevel(QObject *parent) : TTopicLevel(parent)
{
    // Clears the controllers before allowing devices 0 to 3, so that the settings made here are
    // the ones that last.
    controllers.reset();
    for (int device = 0; device < 4; ++device)
        controllers.setAllowed(device, true);
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
}

// Gives the first problem as a message, or an empty string if there is none. For range type 3 it
// also refreshes the options held in startNoteRange.
QString TSScaSinLevel::check()
{
    const QString directions = scales.check();
    if (!directions.isEmpty())
        return directions;
    // One scale is enough here, because the student sings a named scale and does not have to tell
    // it from others.
    if (scales.scales.isEmpty())
        return tr("You must select at least one scale!");
    // Just range type 3 goes through the range check below; a level of another type is accepted at
    // this point.
    if (startNoteRange.rangeType() != 3)
        return QString();
    // The range check receives only startNoteRange, so the scales and directions have to be put
    // into it first.
    scales.setRangeOptions(startNoteRange);
    return TSIntSinLevel::singingRangeCheck(startNoteRange);
}

// Binds the whole range object and then the directions. readValues reads back the same two parts,
// so a value added to one method needs its partner in the other.
void TSScaSinLevel::bindValues(TSqlQuery &query)
{
    startNoteRange.bind(query);
    scales.bindDirections(query);
}

void TSScaSinLevel::readValues(const TSqlQuery &query)
{
    startNoteRange.read(query);
    scales.readDirections(query);
}

bool TSScaSinLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    // If reading the scales fails, && skips the controllers and the failure is returned.
    return scales.readSubLevels(result, batch, levelNum) && controllers.read(result, batch, levelNum);
}

bool TSScaSinLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return scales.writeSubLevels(result, db, levelNum) && controllers.write(result, db, levelNum);
}

// ---------------------------------------------------------------------------

namespace {
// Looks texts up under the context TSScaSinEditForm instead of the editor's class name, so the
// name must match the one in the translations.
struct TSScaSinEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSScaSinEditForm)
};
}

TSScaSinLevelEditor::TSScaSinLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSScaSinEditForm"));
    resize(524, 434);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    directionBox = new TSelectDirections(page);
    directionBox->setObjectName(QStringLiteral("directionBox"));
    grid->addWidget(directionBox, 0, 0);
    selectControllers = new TSelectControllers(page);
    selectControllers->setObjectName(QStringLiteral("selectControllers"));
    selectControllers->setShowGuitar(true);
    selectControllers->setShowMidiIn(false);
    selectControllers->setShowDisable(false);
    grid->addWidget(selectControllers, 0, 1);
    btnRangeStartNote = new QPushButton(page);
    btnRangeStartNote->setObjectName(QStringLiteral("btnRangeStartNote"));
    btnRangeStartNote->setProperty("style", QStringLiteral("btnBlank"));
    grid->addWidget(btnRangeStartNote, 1, 0);
    note = new QLabel(page);
    note->setObjectName(QStringLiteral("LMDSimpleLabel1"));
    note->setWordWrap(true);
    grid->addWidget(note, 1, 1);
    selectScales = new TLevelEditorScale(page);
    selectScales->setObjectName(QStringLiteral("selectScales"));
    selectScales->setMinimumSize(500, 220);
    grid->addWidget(selectScales, 2, 0, 1, 2);
    // The empty title is filled in by retranslateUi at the end of the constructor, which addresses
    // this tab as index 0.
    addTab(page, QString());
    // A style sheet rule that selects on a property is not applied again when the property
    // changes. Removing and reapplying the style makes the "style" value set above take effect.
    btnRangeStartNote->style()->unpolish(btnRangeStartNote);
    btnRangeStartNote->style()->polish(btnRangeStartNote);
    connect(btnRangeStartNote, &QPushButton::clicked, this, &TSScaSinLevelEditor::on_btnRangeStartNote_clicked);
    retranslateUi();
}

void TSScaSinLevelEditor::retranslateUi()
{
    setTabText(0, TSScaSinEditFormTexts::tr("Custom Level"));
    directionBox->setTitle(TSScaSinEditFormTexts::tr("Sing scales..."));
    selectControllers->setTitle(TSScaSinEditFormTexts::tr("Show notes on controllers (optional)"));
    btnRangeStartNote->setText(TSScaSinEditFormTexts::tr("Range and Starting Note"));
    note->setText(
        TSScaSinEditFormTexts::tr("NOTE: Melodic minor can be sung 'Ascending', and 'Ascending, then descending'."));
    selectScales->setAvailableTitle(TSScaSinEditFormTexts::tr("Available Scales"));
}

void TSScaSinLevelEditor::readLevel()
{
    TSScaSinLevel *lv = levelAs<TSScaSinLevel>();
    if (!lv)
        return;
    // The box numbers 0, 1 and 2 stand for up, down and up then down, and must agree with those in
    // writeLevel.
    directionBox->setChecked(0, lv->scales.scaleUp);
    directionBox->setChecked(1, lv->scales.scaleDown);
    directionBox->setChecked(2, lv->scales.scaleUpDown);
    selectScales->readScales(&lv->scales.scales);
    selectControllers->setControllers(lv->controllers);
}

// Copies the widgets into the level and leaves startNoteRange alone, so saving the page keeps what
// was chosen in the range dialog.
void TSScaSinLevelEditor::writeLevel()
{
    TSScaSinLevel *lv = levelAs<TSScaSinLevel>();
    if (!lv)
        return;
    lv->scales.scaleUp = directionBox->isChecked(0);
    lv->scales.scaleDown = directionBox->isChecked(1);
    lv->scales.scaleUpDown = directionBox->isChecked(2);
    selectScales->writeScales(&lv->scales.scales);
    selectControllers->getControllers(lv->controllers);
}

void TSScaSinLevelEditor::on_btnRangeStartNote_clicked()
{
    TSScaSinLevel *lv = levelAs<TSScaSinLevel>();
    if (!lv)
        return;
    // The dialog must work with the scales and directions now on the page, so they are stored
    // before the range options are derived from them.
    writeLevel();
    lv->scales.setRangeOptions(lv->startNoteRange);
    // The dialog edits the level's own range object, and this page shows none of its values, so no
    // widget has to be refreshed afterwards.
    runRangeStartNoteDialog(lv->startNoteRange, this);
}
