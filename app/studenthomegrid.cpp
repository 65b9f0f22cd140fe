/*
 * Fills a single grid with whichever home page table is asked for, replacing what it held. Each
 * show method takes the same path: begin() empties the body and fixes the column count, the
 * headers go on, the rows are filled, any totals go to the strip, and end() picks the current row
 * and announces the selection. The score display mode decides which score columns exist, and a
 * Block records where each group begins, so that rows and totals land under the right headers.
 */
#include "app/studenthomegrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <limits>

#include "app/homedata.h"
#include "courses/courselist.h"
#include "courses/coursesummaries.h"
#include "courses/syllabus.h"
#include "settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/tablewidget.h"
#include "widgets/widgetutilities.h"

namespace {
const int kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const int kCentre = Qt::AlignCenter;
const QColor kPlain(Qt::transparent);

// The stored name is itself the lookup key within the context. When the catalogue has no match,
// translate() gives the same text back, so an untranslated name still shows.
QString contentName(const char *context, const QString &text)
{
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(context, source.constData());
}

QString entryRangeText(const QString &name, int first, int last)
{
    if (first == last)
        return TStudentHomeGrid::tr("%1 step %2").arg(name).arg(first);
    return TStudentHomeGrid::tr("%1 steps %2 to %3").arg(name).arg(first).arg(last);
}

QString testEntryText(const TCourseEntrySummary &s)
{
    if (s.entryType == 4)
        return s.title;
    return s.topicName.trimmed() + QLatin1String(", ") + s.levelName + QLatin1String(" \n") + s.syllabusName;
}

QString countOrNA(int value)
{
    return value < 1 ? TStudentHomeGrid::tr("N/A") : QString::number(value);
}
} // namespace

TStudentHomeGrid::TStudentHomeGrid(QWidget *parent) : TReportGrid(parent)
{
    setObjectName(QStringLiteral("StudentHomeGrid"));
    bodyTable()->setAlternatingRowColors(true);
    bodyTable()->setWordWrap(true);
}

// Adding 59 before the division rounds up: 60 seconds give 119 / 60 = 1 minute, 61 give 120 / 60 =
// 2. The sum is done in 64 bits and capped before the cast, so a huge total cannot wrap to a
// negative int.
int TStudentHomeGrid::practiceMinutes(qint64 seconds)
{
    return seconds <= 0 ? 0 : int(qMin<qint64>((seconds + 59) / 60, std::numeric_limits<int>::max()));
}

bool TStudentHomeGrid::hasRows() const
{
    return bodyTable()->rowCount() > 0;
}

// Has to come before the headers and rows are set. Dropping the rows also drops the current row
// and the data in its cells, so anything to be carried over must be read before this call.
void TStudentHomeGrid::begin(int columns, bool withSummary)
{
    bodyTable()->setRowCount(0);
    setColumnCount(columns);
    bodyTable()->horizontalHeader()->setStretchLastSection(false);
    summaryTable()->setVisible(withSummary);
}

// currentRow is clamped to the rows there are, so 5 in a table of 3 selects row 2; an empty table
// skips this, as the upper bound would be -1. The signal goes out for an empty table too, so
// listeners also hear that nothing is selected.
void TStudentHomeGrid::end(int currentRow)
{
    if (bodyTable()->rowCount() > 0)
        bodyTable()->setCurrentCell(qBound(0, currentRow, bodyTable()->rowCount() - 1), 0);
    setUpdating(false);
    emit itemSelectionChanged();
}

// The table takes ownership of the item; the returned pointer lets callers add a tooltip or data
// afterwards. Headers have to be set first, because their colour is copied at this moment.
QTableWidgetItem *TStudentHomeGrid::cell(int row, int column, QTableWidgetItem *item)
{
    // a score block's cells take its header's colour
    if (const QTableWidgetItem *header = bodyTable()->horizontalHeaderItem(column))
        if (header->background().style() != Qt::NoBrush)
            item->setBackground(header->background());
    bodyTable()->setItem(row, column, item);
    return item;
}

QTableWidgetItem *TStudentHomeGrid::cell(int row, int column, const QString &text, int alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return cell(row, column, item);
}

// Writes one group of score cells from block.start rightwards: a fraction, then the marks if the
// block has them, then a decimal if percent is set. The decimal comes from the marks when they are
// shown, else from the counts. With start 3, marks and percent fill columns 3, 4 and 5. A start of
// -1 means that the mode has no such group, so callers need no test of their own.
void TStudentHomeGrid::fillBlock(int row, const Block &block, int correct, int total, int marks, int totalMarks,
                                 bool notScored)
{
    if (block.start < 0)
        return;
    int c = block.start;
    cell(row, c++, fractionItem(correct, total, notScored));
    if (block.marks) {
        cell(row, c++, fractionItem(marks, totalMarks, notScored));
        if (block.percent)
            cell(row, c++, decimalItem(marks, totalMarks, notScored));
    } else if (block.percent) {
        cell(row, c++, decimalItem(correct, total, notScored));
    }
}

// Has to step through the columns exactly as fillBlock() does, or totals would stand under the
// wrong headers. Totals are written as scored even when some entries are not.
void TStudentHomeGrid::totalBlock(const Block &block, int correct, int total, int marks, int totalMarks)
{
    if (block.start < 0)
        return;
    int c = block.start;
    setTotalItem(c++, fractionItem(correct, total, false));
    if (block.marks) {
        setTotalItem(c++, fractionItem(marks, totalMarks, false));
        if (block.percent)
            setTotalItem(c++, decimalItem(marks, totalMarks, false));
    } else if (block.percent) {
        setTotalItem(c++, decimalItem(correct, total, false));
    }
}

void TStudentHomeGrid::showActivity(const QList<THomeActivityEntry *> &activity)
{
    begin(4, false);
    setColumnHeader(0, tr("Date"), 140, kLeft, kPlain);
    setColumnHeader(1, tr("Activity"), 60, kLeft, kPlain);
    setColumnHeader(2, tr("Description"), 0, kLeft, kPlain);
    setColumnHeader(3, tr("Time"), 60, kCentre, kPlain);
    TUpdatesLock lock(this);
    setUpdating(true);
    // The body gets one row per entry up front, so an entry whose type the switch does not know
    // leaves its row blank and later rows keep their index.
    bodyTable()->setRowCount(activity.size());
    for (int row = 0; row < activity.size(); ++row) {
        const THomeActivityEntry *e = activity.at(row);
        QString date, kind, description;
        const QString dateTime = homeShortDate(e->date.date()) + QLatin1Char(' ') + homeShortTime(e->date.time());
        const QString done = QLatin1String(".  ") + tr("(Completed)");
        switch (e->type) {
        case 1:
            date = homeShortDate(e->date.date());
            kind = tr("Practice");
            description = e->topicName;
            break;
        case 2:
            date = dateTime;
            kind = tr("Test");
            // An unfinished test names its range of steps, as in "Name steps 2 to 5.  Not
            // completed"; a finished one gives only the course name. A course, below, keeps the
            // range in both cases.
            description = e->completed ? e->courseName + done
                                       : entryRangeText(e->courseName, e->firstEntry, e->lastEntry)
                                             + QLatin1String(".  ") + tr("Not completed");
            break;
        case 3:
            date = dateTime;
            kind = tr("Course");
            description = entryRangeText(e->courseName, e->firstEntry, e->lastEntry);
            if (e->completed)
                description += done;
            break;
        default:
            continue;
        }
        cell(row, 0, date, kLeft);
        cell(row, 1, kind, kLeft);
        cell(row, 2, description, kLeft);
        cell(row, 3, timeItem(e->minutes, false));
    }
    wrapRows();
    end(0);
}

void TStudentHomeGrid::showCourseEntries(const TCourse &, const TCourseSummaries &summaries,
                                         const TSyllabusList *syllabi)
{
    begin(3, true);
    setColumnHeader(0, tr("Entry"), -1, kLeft, kPlain);
    setColumnHeader(1, tr("Description"), 0, kLeft, kPlain);
    setColumnHeader(2, tr("Details"), 0, kLeft, kPlain);
    TUpdatesLock lock(this);
    setUpdating(true);
    const int schoolStyle = qMax(0, programSettings()->LANG_RHYTHM);
    bodyTable()->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &s = summaries.entrySummaries.at(row);
        const TSyllabus *syllabus = syllabi && s.syllabusNum > 0 ? syllabi->findNum(s.syllabusNum) : nullptr;
        // 1 stands for US rhythm names. An entry without a syllabus number takes the school's
        // style, as does each entry when no list is passed.
        const int style = syllabus ? (syllabus->drillOptions.usesUSRhythmNames() ? 1 : 0) : schoolStyle;
        QString details;
        if (s.entryType == 0)
            details = tr("Questions: %1 - Syllabus: %2 - Level: %3").arg(s.questions).arg(s.syllabusName, s.levelName);
        else if (s.entryType == 4)
            details = tr("Questions: %1 - %2").arg(s.questions).arg(s.title);
        else if (s.entryType == 2)
            details = tr("Test: %1 - Entries: %2 - Questions: %3").arg(s.testName).arg(s.testEntryCount).arg(s.questions);
        // Tags are expanded once the whole text is put together, so those inside a title or name
        // are covered by the same call.
        if (!details.isEmpty())
            details = TDuration::expandDurationTags(details, style);
        cell(row, 0, QString::number(s.entryNum) + QLatin1String(" - ") + s.entryTypeText, kLeft);
        cell(row, 1, s.title, kLeft);
        cell(row, 2, details, kLeft);
    }
    const int entries = summaries.entrySummaries.size();
    auto *count = new QTableWidgetItem(entries == 1 ? tr("1 entry") : tr("%1 entries").arg(entries));
    count->setTextAlignment(kLeft);
    setTotalItem(1, count);
    wrapRows();
    end(0);
}

void TStudentHomeGrid::showCourseResults(const TCourse &course, const TCourseSummaries &summaries, int attemptCount)
{
    const int mode = course.SCORE_DISPLAY;
    // Entry, Description and Questions take three columns and each group adds two, a fraction and
    // a decimal: mode 0 has the question group (3 + 2 = 5), mode 1 both (7), mode 2 the score
    // group (5), other modes neither. These counts must agree with the starts set below.
    const int columns = mode == 0 ? 5 : mode == 1 ? 7 : mode == 2 ? 5 : 3;
    begin(columns, true);
    setColumnHeader(0, tr("Entry"), -1, kLeft, kPlain);
    setColumnHeader(1, tr("Description"), 0, kLeft, kPlain);
    setColumnHeader(2, tr("Questions"), 80, kCentre, kPlain);
    Block q, s;
    if (mode == 0 || mode == 1) {
        q.start = 3;
        addQuestionColumns(q.start, false, false, true);
    }
    if (mode == 1 || mode == 2) {
        s.start = mode == 1 ? 5 : 3;
        addScoreColumns(s.start, false, mode == 2);
    }
    TUpdatesLock lock(this);
    setUpdating(true);
    // attemptCount counts from 1, so attempt 2 reads index 1. Zero, or a number past the stored
    // attempts, gives no attempt, and the entries are then listed with default results.
    const TCourseAttemptResult *attempt =
        attemptCount > 0 && attemptCount <= summaries.attempts.size() ? &summaries.attempts.at(attemptCount - 1) : nullptr;
    int questions = 0, sumCorrect = 0, sumAttempted = 0, sumCc = 0, sumCt = 0;
    bodyTable()->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &e = summaries.entrySummaries.at(row);
        const TCourseEntryResult none;
        // An entry past the end of the attempt's results reads the default-made result. r refers
        // to it without a copy, so none has to live as long as r.
        const TCourseEntryResult &r = attempt && row < attempt->entryResults.size() ? attempt->entryResults.at(row) : none;
        // Types 1 and 3 are flagged as not scored in their own cells only; the sums below still
        // add whatever their results hold.
        const bool notScored = e.entryType == 1 || e.entryType == 3;
        cell(row, 0, QString::number(e.entryNum) + QLatin1String(" - ") + e.entryTypeText, kLeft);
        cell(row, 1, e.title, kLeft);
        cell(row, 2, e.questions < 1 ? QString() : QString::number(e.questions), kCentre);
        fillBlock(row, q, r.correct, r.attempted, 0, 0, notScored);
        fillBlock(row, s, r.complexCorrect, r.complexTotal, 0, 0, notScored);
        questions += qMax(0, e.questions);
        sumCorrect += r.correct;
        sumAttempted += r.attempted;
        sumCc += r.complexCorrect;
        sumCt += r.complexTotal;
    }
    auto *total = new QTableWidgetItem(QString::number(questions));
    total->setTextAlignment(kCentre);
    setTotalItem(2, total);
    totalBlock(q, sumCorrect, sumAttempted, 0, 0);
    totalBlock(s, sumCc, sumCt, 0, 0);
    wrapRows();
    end(0);
}

void TStudentHomeGrid::showTestEntries(const TCourse &, const TCourseSummaries &summaries)
{
    begin(5, true);
    setColumnHeader(0, tr("Entry"), 0, kLeft, kPlain);
    setColumnHeader(1, tr("Questions"), 80, kCentre, kPlain);
    setColumnHeader(2, tr("Plays"), 60, kCentre, kPlain);
    setColumnHeader(3, tr("Secondary\nPlays"), 80, kCentre, kPlain);
    setColumnHeader(4, tr("Time"), 60, kCentre, kPlain);
    TUpdatesLock lock(this);
    setUpdating(true);
    int questions = 0;
    bodyTable()->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &e = summaries.entrySummaries.at(row);
        cell(row, 0, testEntryText(e), kLeft);
        cell(row, 1, QString::number(e.questions), kCentre);
        cell(row, 2, countOrNA(e.plays), kCentre);
        cell(row, 3, countOrNA(e.plays2), kCentre);
        // The limit is held in seconds and shown in whole minutes, rounded up: 90 seconds give 149
        // / 60 = 2.
        cell(row, 4, e.timeLimitSecs < 1 ? tr("N/A") : QString::number((e.timeLimitSecs + 59) / 60), kCentre);
        questions += e.questions;
    }
    auto *total = new QTableWidgetItem(QString::number(questions));
    total->setTextAlignment(kCentre);
    setTotalItem(1, total);
    wrapRows();
    end(0);
}

void TStudentHomeGrid::showTestResults(const TCourse &test, const TCourseSummaries &summaries, int attemptCount)
{
    const int mode = test.SCORE_DISPLAY;
    // Tests also show marks, so each group takes three columns rather than two: 3 + 3 = 6 for
    // modes 0 and 2, and 3 + 6 = 9 for mode 1, where the score group starts at column 6.
    const int columns = mode == 0 ? 6 : mode == 1 ? 9 : mode == 2 ? 6 : 3;
    begin(columns, true);
    setColumnHeader(0, tr("Entry"), 0, kLeft, kPlain);
    setColumnHeader(1, tr("Questions"), 80, kCentre, kPlain);
    setColumnHeader(2, tr("Minutes"), 80, kCentre, kPlain);
    Block q, s;
    q.marks = s.marks = true;
    if (mode == 0 || mode == 1) {
        q.start = 3;
        addQuestionColumns(q.start, true, false, true);
    }
    if (mode == 1 || mode == 2) {
        s.start = mode == 1 ? 6 : 3;
        addScoreColumns(s.start, true, mode == 2);
    }
    TUpdatesLock lock(this);
    setUpdating(true);
    const TCourseAttemptResult *attempt =
        attemptCount > 0 && attemptCount <= summaries.attempts.size() ? &summaries.attempts.at(attemptCount - 1) : nullptr;
    int questions = 0, spent = 0, sc = 0, sa = 0, sm = 0, scc = 0, sct = 0, scm = 0, tm = 0;
    bodyTable()->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &e = summaries.entrySummaries.at(row);
        const TCourseEntryResult none;
        const TCourseEntryResult &r = attempt && row < attempt->entryResults.size() ? attempt->entryResults.at(row) : none;
        cell(row, 0, testEntryText(e), kLeft);
        cell(row, 1, QString::number(e.questions), kCentre);
        cell(row, 2, timeLimitItem(r.timeSpentSecs, e.timeLimitSecs, false));
        // Both groups are measured against the same total marks, so tm serves both totals. It
        // grows for each entry, even one without a result, so entries not reached still weigh on
        // the marks total.
        fillBlock(row, q, r.correct, r.attempted, r.correctMarks, e.totalMarks, false);
        fillBlock(row, s, r.complexCorrect, r.complexTotal, r.complexMarks, e.totalMarks, false);
        questions += e.questions;
        spent += r.timeSpentSecs;
        sc += r.correct;
        sa += r.attempted;
        sm += r.correctMarks;
        scc += r.complexCorrect;
        sct += r.complexTotal;
        scm += r.complexMarks;
        tm += e.totalMarks;
    }
    auto *total = new QTableWidgetItem(QString::number(questions));
    total->setTextAlignment(kCentre);
    setTotalItem(1, total);
    setTotalItem(2, timeItem(spent, false));
    totalBlock(q, sc, sa, sm, tm);
    totalBlock(s, scc, sct, scm, tm);
    wrapRows();
    end(0);
}

void TStudentHomeGrid::showPracticeTopics(const QList<THomePracticeRow> &rows, int scoreDisplay)
{
    showPractice(rows, scoreDisplay, true);
}

void TStudentHomeGrid::showPracticeLevels(const QList<THomePracticeRow> &rows, int scoreDisplay)
{
    showPractice(rows, scoreDisplay, false);
}

void TStudentHomeGrid::showPractice(const QList<THomePracticeRow> &rows, int mode, bool topics)
{
    // Taken before begin() empties the body. Only the topic table keeps its place; the level table
    // goes back to the top.
    const int remembered = topics ? currentRowValue(0) : 0;
    const int fixed = topics ? 2 : 3;
    // Two fixed columns for topics, three for levels. Mode 2 adds three, since its question group
    // is a bare count: one column, plus two for the scores. Levels in mode 1 come to 3 + 4 = 7.
    const int columns = fixed + (mode == 0 ? 2 : mode == 1 ? 4 : mode == 2 ? 3 : 0);
    begin(columns, true);
    int c = 0;
    if (topics) {
        setColumnHeader(c++, tr("Topic"), 0, kLeft, kPlain);
    } else {
        setColumnHeader(c++, tr("Syllabus"), 0, kLeft, kPlain);
        setColumnHeader(c++, tr("Level"), 0, kLeft, kPlain);
    }
    const int minutesColumn = c;
    setColumnHeader(c++, tr("Minutes"), 60, kCentre, kPlain);
    Block q, s;
    if (mode != 3) {
        q.start = c;
        q.percent = mode != 2;
        addQuestionColumns(c, false, mode == 2, q.percent);
        c += q.percent ? 2 : 1;
    }
    if (mode == 1 || mode == 2) {
        s.start = c;
        addScoreColumns(c, false, mode == 2);
    }
    summaryTable()->setMaximumHeight(bodyTable()->horizontalHeader()->height() + 4);
    TUpdatesLock lock(this);
    setUpdating(true);
    // Seconds are added, not the rounded minutes of each row: two rows of 61 seconds show 2
    // minutes each, but the total is 122 seconds, shown as 3 minutes.
    qint64 seconds = 0;
    int pc = 0, pa = 0, cc = 0, ct = 0;
    bodyTable()->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const THomePracticeRow &r = rows.at(row);
        if (topics) {
            const QString name = contentName("g_topics.topic_name", r.topicName);
            QTableWidgetItem *item = cell(row, 0, name, kLeft);
            item->setData(Qt::UserRole, r.topicNum);
            // Rows here are not passed to wrapRows() as in the other tables, so a name over 30
            // characters also goes into a tooltip, where it can be read in full.
            if (name.size() > 30)
                item->setToolTip(name);
        } else {
            // Syllabi outside the list show their names exactly as stored. The list has to be
            // filled before this runs, as a later change does not touch cells already made.
            const bool translate = translatableSyllabi.contains(r.syllabusNum);
            const QString syllabus = translate ? contentName("g_syllabus.syllabus_name", r.syllabusName) : r.syllabusName;
            const QString level = translate ? contentName("g_level.level_name", r.levelName) : r.levelName;
            QTableWidgetItem *a = cell(row, 0, syllabus, kLeft);
            QTableWidgetItem *b = cell(row, 1, level, kLeft);
            if (syllabus.size() > 30)
                a->setToolTip(syllabus);
            if (level.size() > 30)
                b->setToolTip(level);
        }
        // hours and minutes
        cell(row, minutesColumn, timeItem(practiceMinutes(r.seconds), false));
        // fillBlock() starts with a fraction, so the bare count of mode 2 is written directly. In
        // mode 3 q.start is -1 and the fillBlock() call does nothing.
        if (mode == 2)
            cell(row, q.start, QString::number(r.pracAttempted), kCentre);
        else
            fillBlock(row, q, r.pracCorrect, r.pracAttempted, 0, 0, false);
        fillBlock(row, s, r.complexCorrect, r.complexTotal, 0, 0, false);
        seconds += qMax(0, r.seconds);
        pc += r.pracCorrect;
        pa += r.pracAttempted;
        cc += r.complexCorrect;
        ct += r.complexTotal;
    }
    // the time practised, rounded once
    setTotalItem(minutesColumn, timeItem(practiceMinutes(seconds), false));
    if (mode == 2) {
        auto *count = new QTableWidgetItem(QString::number(pa));
        count->setTextAlignment(kCentre);
        setTotalItem(q.start, count);
    } else {
        totalBlock(q, pc, pa, 0, 0);
    }
    totalBlock(s, cc, ct, 0, 0);
    // The level table selects its first row. For topics, a negative answer from rowOfValue() also
    // becomes row 0.
    int row = 0;
    if (topics && bodyTable()->rowCount() > 0)
        row = qMax(0, bodyTable()->rowOfValue(remembered, 0));
    end(row);
}
