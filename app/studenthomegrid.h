#pragma once

// The tables of the student home page: recent activity, a course's or
// test's entries or latest results, and practice results by topic and by
// syllabus level. A body table over a one-row "Total" table.

#include <QFrame>
#include <QList>

#include "widgets/tablewidget.h"

class QTableWidget;
class QTableWidgetItem;
class TCourse;
class TSyllabusList;
struct TCourseSummaries;
struct THomeActivityEntry;
struct THomePracticeRow;

class TStudentHomeGrid : public QFrame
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

    TTableWidget *body() const { return m_body; }
    QTableWidget *summary() const { return m_summary; }
    bool hasRows() const;
    int currentRowValue() const;
    QList<int> translatableSyllabi;

    // Hours and minutes of a number of minutes (or minutes and seconds of
    // seconds): "1:15"; empty for 0 or less, "******" above 60000.
    static QString timeText(int value);
    static QString fractionText(int correct, int total);
    static QString percentText(int correct, int total);

signals:
    void itemSelectionChanged();

private:
    enum Align { Left, Centre, Right };
    struct Block {
        int start = -1;
        bool marks = false;
        bool percent = true;
    };
    void begin(int columns);
    void end(bool wrap);
    void syncSummaryWidths();
    void header(int column, const QString &caption, int width, Align align, const char *background = nullptr);
    int addQuestionColumns(int start, bool plain, bool marks, bool percent);
    int addScoreColumns(int start, bool plain, bool marks, bool percent);
    QTableWidgetItem *cell(QTableWidget *table, int row, int column, const QString &text, Align align);
    void fillBlock(QTableWidget *table, int row, const Block &block, int correct, int total, int marks,
                   int totalMarks, bool notScored);
    void showPractice(const QList<THomePracticeRow> &rows, int scoreDisplay, bool topics);

    TTableWidget *m_body;
    QTableWidget *m_summary;
    QList<Align> m_align;
    QList<QString> m_background;
};
