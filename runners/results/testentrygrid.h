#pragma once

// The entries of one test attempt: a row per entry with its level, questions,
// time and scores, and a summary row of totals.

#include <QList>
#include <QString>

#include "reports/reportgrid.h"

class TTestEntryGrid : public TReportGrid
{
    Q_OBJECT
public:
    explicit TTestEntryGrid(QWidget *parent = nullptr);

    // Score display 1: question and detailed columns (10); 2: score columns
    // only (7); other values keep the layout.
    void setupColumns(int scoreDisplay);
    // Reads the rows of the query run beforehand (runQuery).
    void fill(int scoreDisplay);

    QList<int> translatedTests;
    QString questionPercentageText;
    QString detailedPercentageText;
    QString totalQuestionsText;

private:
    int questionCountColumn = -1;
    int questionMarksColumn = -1;
    int questionPercentageColumn = -1;
    int scoreCountColumn = 4;
    int scoreMarksColumn = 5;
    int scorePercentageColumn = 6;
    int columnCount = 7;
};
