/*
 * Turns the rows of a finished query into a table of test entries with a line of totals. The
 * column numbers are members set by setupColumns, and fill uses them for every score cell, so it
 * sets up the layout before it writes anything. The query must have been run beforehand; fill
 * reads it to the end, adds up the raw counts and leaves the total percentages as texts for the
 * window around the grid.
 */
#include "runners/results/testentrygrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QSqlRecord>
#include <QTableWidgetItem>

#include "database/sqlquery.h"
#include "widgets/tablewidget.h"

namespace {
// Entries of this type show their own title in place of topic, syllabus and level.
const int kLibraryEntry = 4;

QString content(const char *context, const QString &text)
{
    if (text.isEmpty())
        return text;
    // The text from the database is itself the key of the translation, and a text without a
    // translation comes back unchanged. The byte array is held in a variable so that the pointer
    // passed on stays valid during the call.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(context, source.constData());
}

QTableWidgetItem *textItem(const QString &text, int alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}
} // namespace

TTestEntryGrid::TTestEntryGrid(QWidget *parent) : TReportGrid(parent)
{
    // Gives the grid the layout without question columns until fill chooses one.
    setupColumns(2);
}

void TTestEntryGrid::setupColumns(int scoreDisplay)
{
    if (scoreDisplay == 1) {
        questionCountColumn = 4;
        questionMarksColumn = 5;
        questionPercentageColumn = 6;
        scoreCountColumn = 7;
        scoreMarksColumn = 8;
        scorePercentageColumn = 9;
        columnCount = 10;
    } else if (scoreDisplay == 2) {
        // -1 marks the question columns as absent, and fill tests for it before writing a row's
        // question cells. The score columns then move up to 4, 5 and 6, directly after the four
        // fixed ones.
        questionCountColumn = questionMarksColumn = questionPercentageColumn = -1;
        scoreCountColumn = 4;
        scoreMarksColumn = 5;
        scorePercentageColumn = 6;
        columnCount = 7;
    }
    // Reached for other display values too: the column numbers stay as they were, but the headers
    // are written again in the current language.
    setColumnCount(columnCount);
    const QColor none(Qt::transparent);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    setColumnHeader(0, tr("Entry"), 0, left, none);
    setColumnHeader(1, tr("Level"), 0, left, none);
    setColumnHeader(2, tr("Questions"), 80, Qt::AlignCenter, none);
    setColumnHeader(3, tr("Minutes"), 80, Qt::AlignCenter, none);
    addQuestionColumns(questionCountColumn, true, scoreDisplay == 2, true);
    addScoreColumns(scoreCountColumn, true, scoreDisplay == 2);
}

void TTestEntryGrid::fill(int scoreDisplay)
{
    // Must come first, since it may change the column numbers used for every cell below.
    setupColumns(scoreDisplay);
    TSqlQuery *q = currentQuery();
    // Columns are looked up by name once, before the loop, rather than for each row.
    const QSqlRecord rec = q->record();
    auto col = [&rec](const char *name) { return rec.indexOf(QLatin1String(name)); };
    const int cTest = col("TEST_NUM"), cType = col("ENTRY_TYPE"), cTitle = col("ENTRY_TITLE"),
              cSyllabus = col("SYLLABUS_NAME"), cTopic = col("TOPIC_NAME"), cLevel = col("LEVEL_NAME"),
              cQuestions = col("ENTRY_QUESTIONS"), cMarks = col("MARKS"), cComplexCorrect = col("COMPLEX_CORRECT"),
              cComplexTotal = col("COMPLEX_TOTAL"), cComplexMarks = col("COMPLEX_MARKS"), cCorrect = col("CORRECT"),
              cAttempted = col("ATTEMPTED"), cCorrectMarks = col("CORRECT_MARKS"),
              cSpent = col("ENTRY_TIME_SPENT_SECONDS"), cLimit = col("ENTRY_TIME_LIMIT_SECONDS");
    // A column the query does not deliver has index -1 and reads as 0, or as an empty text below,
    // so the grid can still be filled.
    auto intAt = [q](int c) { return c < 0 ? 0 : q->valueInt(c); };
    auto textAt = [q](int c) { return c < 0 ? QString() : q->valueString(c).trimmed(); };

    summaryTable()->setMaximumHeight(summaryTable()->horizontalHeader()->height() + 4);
    // Repainting, the cursor and the updating state are changed together here and put back after
    // the loop. A return added in between would leave the wait cursor on and the grid frozen.
    setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdating(true);
    TTableWidget *grid = bodyTable();
    grid->setRowCount(0);

    int questions = 0, marks = 0, complexCorrect = 0, complexTotal = 0, complexMarks = 0, correct = 0,
        attempted = 0, correctMarks = 0, spent = 0;
    // The loop leaves the query behind its last row, so another fill needs a new runQuery first.
    while (q->next()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        // Decided for each row by its own test number, not once for the whole grid.
        const bool translated = translatedTests.contains(intAt(cTest));
        QString syllabus = textAt(cSyllabus), level = textAt(cLevel), topic = textAt(cTopic);
        if (translated) {
            syllabus = content("g_syllabus.syllabus_name", syllabus);
            level = content("g_level.level_name", level);
            topic = content("g_topics.topic_name", topic);
        }
        if (intAt(cType) == kLibraryEntry) {
            grid->setItem(row, 0, textItem(textAt(cTitle)));
            // The title stretches over the Entry and Level columns, so no level item is made for
            // this row.
            grid->setSpan(row, 0, 1, 2);
        } else {
            grid->setItem(row, 0, textItem(topic + QLatin1Char('\n') + syllabus));
            QTableWidgetItem *levelItem = textItem(level);
            // A name of 20 characters gets no tooltip, one of 21 does.
            if (level.length() > 20)
                levelItem->setToolTip(level);
            grid->setItem(row, 1, levelItem);
        }
        // Both kinds of score are measured against the same maximum m. With m = 20, cm = 15 and
        // crm = 10, the detailed cells are made from 15 and 20, the question cells from 10 and 20.
        const int n = intAt(cQuestions), m = intAt(cMarks), cc = intAt(cComplexCorrect), ct = intAt(cComplexTotal),
                  cm = intAt(cComplexMarks), c = intAt(cCorrect), a = intAt(cAttempted), crm = intAt(cCorrectMarks),
                  s = intAt(cSpent);
        grid->setItem(row, 2, textItem(QString::number(n), Qt::AlignCenter));
        grid->setItem(row, 3, timeLimitItem(s, intAt(cLimit), false));
        grid->setItem(row, scoreCountColumn, fractionItem(cc, ct, false));
        grid->setItem(row, scoreMarksColumn, fractionItem(cm, m, false));
        grid->setItem(row, scorePercentageColumn, decimalItem(cm, m, false));
        if (questionCountColumn >= 0) {
            grid->setItem(row, questionCountColumn, fractionItem(c, a, false));
            grid->setItem(row, questionMarksColumn, fractionItem(crm, m, false));
            grid->setItem(row, questionPercentageColumn, decimalItem(crm, m, false));
        }
        questions += n;
        marks += m;
        complexCorrect += cc;
        complexTotal += ct;
        complexMarks += cm;
        correct += c;
        attempted += a;
        correctMarks += crm;
        spent += s;
    }

    totalQuestionsText = QString::number(questions);
    setTotalItem(2, textItem(totalQuestionsText, Qt::AlignCenter));
    setTotalItem(3, timeItem(spent, false));
    setTotalItem(scoreCountColumn, fractionItem(complexCorrect, complexTotal, false));
    setTotalItem(scoreMarksColumn, fractionItem(complexMarks, marks, false));
    // The total is worked out from the summed marks and is not an average of the rows. Entries
    // with 5 of 10 and 30 of 30 marks give 35 of 40, that is 87.5 percent, where the mean of the
    // two rows would be 75.
    QTableWidgetItem *detailed = decimalItem(complexMarks, marks, false);
    detailedPercentageText = detailed->text();
    setTotalItem(scorePercentageColumn, detailed);
    QTableWidgetItem *questionPercent = decimalItem(correctMarks, marks, false);
    questionPercentageText = questionPercent->text();
    setTotalItem(questionCountColumn, fractionItem(correct, attempted, false));
    setTotalItem(questionMarksColumn, fractionItem(correctMarks, marks, false));
    setTotalItem(questionPercentageColumn, questionPercent);

    // An empty result has no cell to make current.
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
    wrapRows();
    setUpdating(false);
    // Sent after updating has ended, so that listeners find the finished rows and totals.
    emit itemSelectionChanged();
    QApplication::restoreOverrideCursor();
    setUpdatesEnabled(true);
}
