/*
 * Builds the page shared by interval level editors and opens the range dialog from it. The
 * constructor lays out the grid of intervals, a derived class adds its own boxes, and
 * addRangeButton then completes the page and makes it a tab.
 */
#include "topics/intervals/intervalrangeeditor.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "drills/topiclevel.h"
#include "leveleditors/rangedialogs.h"
#include "leveleditors/selectintervalsgrid.h"

TIntervalRangeLevelEditor::TIntervalRangeLevelEditor(const char *formName, const QSize &size,
                                                     const QSize &intervalsSize, int intervalsRows, QWidget *parent)
    : TLevelEditor(parent)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(formName));
    resize(size);
    // Has no parent until addRangeButton hands it to addTab, so a derived constructor must make
    // that call.
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("customPage"));
    m_grid = new QGridLayout(m_page);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    // Sizes are given for 96 dpi: at 120 dpi the scale is 1.25, so a width of 200 becomes 250.
    // Without a screen the scale is 1.
    const double scale = (screen() ? screen()->logicalDotsPerInch() : 96.0) / 96.0;
    intervals = new TSelectIntervalsGrid(m_page);
    intervals->setObjectName(QStringLiteral("intervals"));
    intervals->setMinimumSize(int(intervalsSize.width() * scale), int(intervalsSize.height() * scale));
    m_grid->addWidget(intervals, 0, 0, intervalsRows, 2);
}

void TIntervalRangeLevelEditor::addRangeButton(int row)
{
    btnRangeStartNote = new QPushButton(m_page);
    btnRangeStartNote->setObjectName(QStringLiteral("btnRangeStartNote"));
    btnRangeStartNote->setProperty("style", QStringLiteral("btnBlank"));
    m_grid->addWidget(btnRangeStartNote, row, 2);
    addTab(m_page, QString());
    btnRangeStartNote->style()->unpolish(btnRangeStartNote);
    btnRangeStartNote->style()->polish(btnRangeStartNote);
    connect(btnRangeStartNote, &QPushButton::clicked, this, &TIntervalRangeLevelEditor::on_btnRangeStartNote_clicked);
}

void TIntervalRangeLevelEditor::on_btnRangeStartNote_clicked()
{
    TTopicLevel *lv = ownLevel();
    if (!lv)
        return;
    // The page is written to the level first, so that the range check and the dialog work on what
    // is ticked now.
    writeLevel();
    prepareRangeCheck();
    runRangeStartNoteDialog(lv->startNoteRange, this);
}
