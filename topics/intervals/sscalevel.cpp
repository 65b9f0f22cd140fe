/*
 * Keeps the settings of one level, moves them to and from the database, and runs the tab on which
 * a user edits them. The level holds the scales with their directions, the answer devices and the
 * starting note. The query methods carry the starting note and directions, while the sub-level
 * methods hand levelNum to the scales and the controllers. The editor copies these values into its
 * widgets in readLevel and back in writeLevel. Choosing a fixed starting note also writes the page
 * to the level first, because the range depends on the chosen scales and directions.
 */
#include "topics/intervals/sscalevel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/sqlquery.h"
#include "leveleditors/leveleditorscale.h"
#include "leveleditors/rangedialogs.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectdirections.h"
#include "widgets/forms.h"

TSScaLevel::TSScaLevel(QObject *parent) : TTopicLevel(parent)
{
    // The reset comes first so that the values set below are the ones that remain. Devices 0 to 3
    // are then all allowed, so a new level starts with no device ruled out.
    controllers.reset();
    for (int device = 0; device < 4; ++device)
        controllers.setAllowed(device, true);
    controllers.defaultController = -1;
    controllers.disableOtherEntry = false;
    // Only the starting note is stored: random starting notes come from the vocal range.
    startNoteRange.setRangeType(2);
}

// Returns the first problem found as a message, or an empty string when the level can be used. It
// also updates startNoteRange when the starting note is fixed.
QString TSScaLevel::check()
{
    const QString directions = scales.check();
    if (!directions.isEmpty())
        return directions;
    // With a single scale each question would have the same answer, so recognition needs two or
    // more.
    if (scales.scales.count() < 2)
        return tr("You must select at least two scales!");
    // A random start has no chosen note to test, so the check ends here with success.
    if (!startNoteRange.startFixed)
        return QString();
    // checkStartNote takes no arguments and sees just the range object, so the scales and
    // directions must be passed into it first.
    scales.setRangeOptions(startNoteRange);
    return startNoteRange.checkStartNote();
}

void TSScaLevel::bindValues(TSqlQuery &query)
{
    startNoteRange.bindStartNote(query);
    scales.bindDirections(query);
}

void TSScaLevel::readValues(const TSqlQuery &query)
{
    startNoteRange.readStartNote(query);
    scales.readDirections(query);
}

bool TSScaLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    // The && stops at the first failure: if the scales cannot be read, the controllers are not
    // tried and false goes back to the caller.
    return scales.readSubLevels(result, batch, levelNum) && controllers.read(result, batch, levelNum);
}

bool TSScaLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return scales.writeSubLevels(result, db, levelNum) && controllers.write(result, db, levelNum);
}

// ---------------------------------------------------------------------------

namespace {
// Gives tr() the translation context TSScaEditForm, which differs from the editor's class name.
// Renaming it would cut these texts off from their translations.
struct TSScaEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSScaEditForm)
};
}

TSScaLevelEditor::TSScaLevelEditor(QWidget *parent) : TLevelEditor(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSScaEditForm"));
    resize(524, 498);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    selectControllers = new TSelectControllers(page);
    selectControllers->setObjectName(QStringLiteral("selectControllers"));
    // The controllers fill three rows of the left column, beside the starting note, the directions
    // and the note text. The scale list takes row 3 across both columns.
    grid->addWidget(selectControllers, 0, 0, 3, 1);
    startGroup = new QGroupBox(page);
    startGroup->setObjectName(QStringLiteral("startGroup"));
    startGroup->setStyleSheet(QString());
    auto *start = new QVBoxLayout(startGroup);
    start->setObjectName(QStringLiteral("verticalLayout_2"));
    startRandom = new QRadioButton(startGroup);
    startRandom->setObjectName(QStringLiteral("startRandom"));
    startFixed = new QRadioButton(startGroup);
    startFixed->setObjectName(QStringLiteral("startFixed"));
    start->addWidget(startRandom);
    start->addWidget(startFixed);
    grid->addWidget(startGroup, 0, 1);
    directionBox = new TSelectDirections(page);
    directionBox->setObjectName(QStringLiteral("directionBox"));
    grid->addWidget(directionBox, 1, 1);
    note = new QLabel(page);
    note->setObjectName(QStringLiteral("LMDSimpleLabel1"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    grid->addWidget(note, 2, 1);
    selectScales = new TLevelEditorScale(page);
    selectScales->setObjectName(QStringLiteral("selectScales"));
    selectScales->setMinimumSize(500, 220);
    grid->addWidget(selectScales, 3, 0, 1, 2);
    // The tab starts without a title. retranslateUi sets it through index 0, so it must run after
    // the tab and all the widgets exist.
    addTab(page, QString());
    // clicked fires on a user's click and not on setChecked, so readLevel can tick this button
    // without opening the dialog. It also fires when the button is already ticked, which lets the
    // user reopen the dialog to change the note.
    connect(startFixed, &QRadioButton::clicked, this, &TSScaLevelEditor::on_startFixed_clicked);
    retranslateUi();
}

void TSScaLevelEditor::retranslateUi()
{
    setTabText(0, TSScaEditFormTexts::tr("Custom Level"));
    startGroup->setTitle(TSScaEditFormTexts::tr("Starting Note"));
    startRandom->setText(TSScaEditFormTexts::tr("Random"));
    startFixed->setText(TSScaEditFormTexts::tr("Fixed"));
    directionBox->setTitle(TSScaEditFormTexts::tr("Play scales..."));
    note->setText(TSScaEditFormTexts::tr(
        "NOTE: Melodic minor can only be played 'Ascending', and 'Ascending, then descending'."));
    selectScales->setAvailableTitle(TSScaEditFormTexts::tr("Available Scales"));
}

void TSScaLevelEditor::readLevel()
{
    TSScaLevel *lv = levelAs<TSScaLevel>();
    if (!lv)
        return;
    startFixed->setChecked(lv->startNoteRange.startFixed);
    startRandom->setChecked(!lv->startNoteRange.startFixed);
    // Box 0 is up, 1 is down and 2 is up then down. writeLevel uses the same numbers, so both must
    // change together.
    directionBox->setChecked(0, lv->scales.scaleUp);
    directionBox->setChecked(1, lv->scales.scaleDown);
    directionBox->setChecked(2, lv->scales.scaleUpDown);
    selectScales->readScales(&lv->scales.scales);
    selectControllers->setControllers(lv->controllers);
}

void TSScaLevelEditor::writeLevel()
{
    TSScaLevel *lv = levelAs<TSScaLevel>();
    if (!lv)
        return;
    lv->startNoteRange.startFixed = startFixed->isChecked();
    lv->scales.scaleUp = directionBox->isChecked(0);
    lv->scales.scaleDown = directionBox->isChecked(1);
    lv->scales.scaleUpDown = directionBox->isChecked(2);
    selectScales->writeScales(&lv->scales.scales);
    selectControllers->getControllers(lv->controllers);
}

// Tests whether a fixed start is possible with the options now on the page, then asks for the
// note. Either failure puts both the button and the level back to random.
void TSScaLevelEditor::on_startFixed_clicked()
{
    TSScaLevel *lv = levelAs<TSScaLevel>();
    if (!lv)
        return;
    // Stores the page first, so that the range below is worked out from the current choices and
    // not from those last loaded.
    writeLevel();
    lv->scales.setRangeOptions(lv->startNoteRange);
    if (!lv->startNoteRange.checkRangeWidth().isEmpty()) {
        showWarningBox(this, QCoreApplication::translate("TSScaLevelEditor", "Scales selection"),
                       QCoreApplication::translate(
                           "TSScaLevelEditor",
                           "You can't select a fixed starting note or change your fixed starting note, as the "
                           "options you've chosen will result in a range that is too large.\n\nYou will need to "
                           "select a different combination of Ascending and Descending."));
        // Ticking one radio button unticks the other in the same group. The level's flag needs its
        // own reset, because writeLevel has already stored true.
        startRandom->setChecked(true);
        lv->startNoteRange.startFixed = false;
        return;
    }
    if (!runStartNoteDialog(lv->startNoteRange, this)) {
        startRandom->setChecked(true);
        lv->startNoteRange.startFixed = false;
    }
}
