#pragma once

// The tables of the student home page: recent activity, a course's or
// test's entries or latest results, and practice results by topic and by
// syllabus level. A report grid: the body over a "Total" strip.

#include <QList>

#include "reports/reportgrid.h"
#include "widgets/tablewidget.h"

class QTableWidget;
class QTableWidgetItem;
class TCourse;
class TSyllabusList;
struct TCourseSummaries;
struct THomeActivityEntry;
struct THomePracticeRow;

class TStudentHomeGrid : public TReportGrid
{
    Q_OBJECT
public:
    explicit TStudentHomeGrid(QWidget *parent = nullptr);

    void showActivity(const QList<THomeActivityEntry *> &activity);
    // Details name durations in each entry's syllabus terminology (the
    // school's when the syllabus is not in the list).
    void showCourseEntries(const TCourse &course, const TCourseSummaries &summaries,
                           const TSyllabusList *syllabi = nullptr);
    void showCourseResults(const TCourse &course, const TCourseSummaries &summaries, int attemptCount);
    void showTestEntries(const TCourse &test, const TCourseSummaries &summaries);
    void showTestResults(const TCourse &test, const TCourseSummaries &summaries, int attemptCount);
    // mode: the school's score display; the row whose topic was current stays current.
    void showPracticeTopics(const QList<THomePracticeRow> &rows, int scoreDisplay);
    void showPracticeLevels(const QList<THomePracticeRow> &rows, int scoreDisplay);

    TTableWidget *body() const { return bodyTable(); }
    TTableWidget *summary() const { return summaryTable(); }
    bool hasRows() const;
    QList<int> translatableSyllabi;

    // Whole minutes of practice, rounded up as the practice reports round them.
    static int practiceMinutes(qint64 seconds);

private:
    struct Block {
        int start = -1;
        bool marks = false;
        bool percent = true;
    };
    void begin(int columns, bool withSummary);
    void end(int currentRow);
    QTableWidgetItem *cell(int row, int column, QTableWidgetItem *item);
    QTableWidgetItem *cell(int row, int column, const QString &text, int alignment);
    void fillBlock(int row, const Block &block, int correct, int total, int marks, int totalMarks, bool notScored);
    void totalBlock(const Block &block, int correct, int total, int marks, int totalMarks);
    void showPractice(const QList<THomePracticeRow> &rows, int scoreDisplay, bool topics);
};
