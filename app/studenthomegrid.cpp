#include "app/studenthomegrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/homedata.h"
#include "courses/courselist.h"
#include "courses/coursesummaries.h"
#include "courses/syllabus.h"
#include "settings/programsettings.h"
#include "theory/duration.h"
#include "theory/scoretally.h"
#include "widgets/widgetutilities.h"

namespace {
const char *const kQuestionBackground = "#D7ECFA";
const char *const kScoreBackground = "#F0F0F0";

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

TStudentHomeGrid::TStudentHomeGrid(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_body = new TTableWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    m_body->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_body->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_body->setSelectionMode(QAbstractItemView::SingleSelection);
    m_body->verticalHeader()->hide();
    m_body->setWordWrap(true);
    m_body->setAlternatingRowColors(true);
    m_summary = new QTableWidget(1, 0, this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->horizontalHeader()->hide();
    m_summary->setVerticalHeaderLabels({tr("Total")});
    m_summary->verticalHeader()->hide();
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_summary);
    connect(m_body, &QTableWidget::itemSelectionChanged, this, &TStudentHomeGrid::itemSelectionChanged);
    connect(m_body->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int index, int, int size) { m_summary->setColumnWidth(index, size); });
    connect(m_body, &TTableWidget::resized, this, [this] { syncSummaryWidths(); });
}

QString TStudentHomeGrid::timeText(int value)
{
    if (value <= 0)
        return QString();
    if (value > 60000)
        return QStringLiteral("******");
    return QStringLiteral("%1:%2").arg(value / 60).arg(value % 60, 2, 10, QLatin1Char('0'));
}

QString TStudentHomeGrid::fractionText(int correct, int total)
{
    return QStringLiteral("%1 / %2").arg(correct).arg(total);
}

QString TStudentHomeGrid::percentText(int correct, int total)
{
    // the report grids' percentage
    return formatScoreValue(correct, total, true);
}

bool TStudentHomeGrid::hasRows() const
{
    return m_body->rowCount() > 0;
}

int TStudentHomeGrid::currentRowValue() const
{
    return m_body->currentRowValue(0);
}

void TStudentHomeGrid::begin(int columns)
{
    m_body->clear();
    m_summary->clear();
    m_body->setRowCount(0);
    m_body->setColumnCount(columns);
    m_summary->setColumnCount(columns);
    m_summary->setRowCount(1);
    m_align.clear();
    m_background.clear();
    for (int c = 0; c < columns; ++c) {
        m_align.append(Left);
        m_background.append(QString());
    }
    m_body->horizontalHeader()->setStretchLastSection(false);
}

void TStudentHomeGrid::syncSummaryWidths()
{
    for (int c = 0; c < m_body->columnCount(); ++c)
        m_summary->setColumnWidth(c, m_body->columnWidth(c));
}

void TStudentHomeGrid::end(bool wrap)
{
    syncSummaryWidths();
    if (wrap)
        m_body->resizeRowsToContents();
    m_summary->setMaximumHeight(m_summary->rowHeight(0) + 4);
    m_summary->setMinimumHeight(m_summary->rowHeight(0) + 4);
    if (m_body->rowCount() > 0)
        m_body->setCurrentCell(0, 0);
    emit itemSelectionChanged();
}

void TStudentHomeGrid::header(int column, const QString &caption, int width, Align align, const char *background)
{
    auto *item = new QTableWidgetItem(caption);
    item->setTextAlignment((align == Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    if (background)
        item->setBackground(QColor(QLatin1String(background)));
    m_body->setHorizontalHeaderItem(column, item);
    QHeaderView *h = m_body->horizontalHeader();
    if (width == 0) {
        h->setSectionResizeMode(column, QHeaderView::Stretch);
    } else if (width < 0) {
        h->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    } else {
        int widest = 0;
        for (const QString &line : caption.split(QLatin1Char('\n')))
            widest = qMax(widest, h->fontMetrics().horizontalAdvance(line));
        h->setSectionResizeMode(column, QHeaderView::Fixed);
        m_body->QTableWidget::setColumnWidth(column, qMax(width, widest + 20));
    }
    m_summary->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    m_summary->setColumnWidth(column, m_body->columnWidth(column));
    m_align[column] = align;
    m_background[column] = background ? QString::fromLatin1(background) : QString();
}

int TStudentHomeGrid::addQuestionColumns(int start, bool plain, bool marks, bool percent)
{
    int c = start;
    header(c++, plain ? tr("Questions") : tr("Questions\nScore"), 90, Centre, kQuestionBackground);
    if (marks)
        header(c++, tr("Marks"), 90, Centre, kQuestionBackground);
    if (percent)
        header(c++, tr("%"), 60, Right, kQuestionBackground);
    return c;
}

int TStudentHomeGrid::addScoreColumns(int start, bool plain, bool marks, bool percent)
{
    int c = start;
    header(c++, plain ? tr("Score") : tr("Detailed\nScore"), 110, Centre, kScoreBackground);
    if (marks)
        header(c++, tr("Marks"), 90, Centre, kScoreBackground);
    if (percent)
        header(c++, tr("%"), 60, Right, kScoreBackground);
    return c;
}

QTableWidgetItem *TStudentHomeGrid::cell(QTableWidget *table, int row, int column, const QString &text, Align align)
{
    auto *item = new QTableWidgetItem(text);
    Qt::Alignment a = align == Left ? Qt::AlignLeft : align == Right ? Qt::AlignRight : Qt::AlignHCenter;
    item->setTextAlignment(a | Qt::AlignVCenter);
    if (column < m_background.size() && !m_background.at(column).isEmpty())
        item->setBackground(QColor(m_background.at(column)));
    table->setItem(row, column, item);
    return item;
}

void TStudentHomeGrid::fillBlock(QTableWidget *table, int row, const Block &block, int correct, int total,
                                 int marks, int totalMarks, bool notScored)
{
    if (block.start < 0)
        return;
    const QString dash = QStringLiteral("-");
    int c = block.start;
    cell(table, row, c++, notScored ? dash : fractionText(correct, total), Centre);
    if (block.marks) {
        cell(table, row, c++, notScored ? dash : fractionText(marks, totalMarks), Centre);
        if (block.percent)
            cell(table, row, c++, notScored ? dash : percentText(marks, totalMarks), Right);
    } else if (block.percent) {
        cell(table, row, c++, notScored ? dash : percentText(correct, total), Right);
    }
}

void TStudentHomeGrid::showActivity(const QList<THomeActivityEntry *> &activity)
{
    TUpdatesLock lock(this);
    begin(4);
    header(0, tr("Date"), 140, Left);
    header(1, tr("Activity"), 60, Left);
    header(2, tr("Description"), 0, Left);
    header(3, tr("Time"), 60, Centre);
    m_summary->hide();
    m_body->setRowCount(activity.size());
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
        cell(m_body, row, 0, date, Left);
        cell(m_body, row, 1, kind, Left);
        cell(m_body, row, 2, description, Left);
        cell(m_body, row, 3, timeText(e->minutes), Centre);
    }
    end(true);
}

void TStudentHomeGrid::showCourseEntries(const TCourse &, const TCourseSummaries &summaries,
                                         const TSyllabusList *syllabi)
{
    TUpdatesLock lock(this);
    begin(3);
    header(0, tr("Entry"), -1, Left);
    header(1, tr("Description"), 0, Left);
    header(2, tr("Details"), 0, Left);
    m_summary->show();
    const int schoolStyle = qMax(0, programSettings()->LANG_RHYTHM);
    m_body->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &s = summaries.entrySummaries.at(row);
        const TSyllabus *syllabus = syllabi && s.syllabusNum > 0 ? syllabi->findNum(s.syllabusNum) : nullptr;
        const int style = syllabus ? (syllabus->drillOptions.usesUSRhythmNames() ? 1 : 0) : schoolStyle;
        QString details;
        if (s.entryType == 0)
            details = tr("Questions: %1 - Syllabus: %2 - Level: %3").arg(s.questions).arg(s.syllabusName, s.levelName);
        else if (s.entryType == 4)
            details = tr("Questions: %1 - %2").arg(s.questions).arg(s.title);
        else if (s.entryType == 2)
            details = tr("Test: %1 - Entries: %2 - Questions: %3").arg(s.testName).arg(s.testEntryCount).arg(s.questions);
        if (!details.isEmpty())
            details = TDuration::expandDurationTags(details, style);
        cell(m_body, row, 0, QString::number(s.entryNum) + QLatin1String(" - ") + s.entryTypeText, Left);
        cell(m_body, row, 1, s.title, Left);
        cell(m_body, row, 2, details, Left);
    }
    cell(m_summary, 0, 0, tr("Total"), Left);
    const int entries = summaries.entrySummaries.size();
    cell(m_summary, 0, 1, entries == 1 ? tr("1 entry") : tr("%1 entries").arg(entries), Left);
    end(true);
}

void TStudentHomeGrid::showCourseResults(const TCourse &course, const TCourseSummaries &summaries, int attemptCount)
{
    TUpdatesLock lock(this);
    const int mode = course.SCORE_DISPLAY;
    const int columns = mode == 0 ? 5 : mode == 1 ? 7 : mode == 2 ? 5 : 3;
    begin(columns);
    header(0, tr("Entry"), -1, Left);
    header(1, tr("Description"), 0, Left);
    header(2, tr("Questions"), 80, Centre);
    Block q, s;
    int next = 3;
    if (mode == 0 || mode == 1) {
        q.start = next;
        next = addQuestionColumns(next, false, false, true);
    }
    if (mode == 1 || mode == 2) {
        s.start = next;
        next = addScoreColumns(next, mode == 2, false, true);
    }
    m_summary->show();
    const TCourseAttemptResult *attempt =
        attemptCount > 0 && attemptCount <= summaries.attempts.size() ? &summaries.attempts.at(attemptCount - 1) : nullptr;
    int questions = 0, sumCorrect = 0, sumAttempted = 0, sumCc = 0, sumCt = 0;
    m_body->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &e = summaries.entrySummaries.at(row);
        const TCourseEntryResult none;
        const TCourseEntryResult &r = attempt && row < attempt->entryResults.size() ? attempt->entryResults.at(row) : none;
        const bool notScored = e.entryType == 1 || e.entryType == 3;
        cell(m_body, row, 0, QString::number(e.entryNum) + QLatin1String(" - ") + e.entryTypeText, Left);
        cell(m_body, row, 1, e.title, Left);
        cell(m_body, row, 2, e.questions < 1 ? QString() : QString::number(e.questions), Centre);
        fillBlock(m_body, row, q, r.correct, r.attempted, 0, 0, notScored);
        fillBlock(m_body, row, s, r.complexCorrect, r.complexTotal, 0, 0, notScored);
        questions += qMax(0, e.questions);
        sumCorrect += r.correct;
        sumAttempted += r.attempted;
        sumCc += r.complexCorrect;
        sumCt += r.complexTotal;
    }
    cell(m_summary, 0, 0, tr("Total"), Left);
    cell(m_summary, 0, 2, QString::number(questions), Centre);
    fillBlock(m_summary, 0, q, sumCorrect, sumAttempted, 0, 0, false);
    fillBlock(m_summary, 0, s, sumCc, sumCt, 0, 0, false);
    end(true);
}

void TStudentHomeGrid::showTestEntries(const TCourse &, const TCourseSummaries &summaries)
{
    TUpdatesLock lock(this);
    begin(5);
    header(0, tr("Entry"), 0, Left);
    header(1, tr("Questions"), 80, Centre);
    header(2, tr("Plays"), 60, Centre);
    header(3, tr("Secondary\nPlays"), 80, Centre);
    header(4, tr("Time"), 60, Centre);
    m_summary->show();
    int questions = 0;
    m_body->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &e = summaries.entrySummaries.at(row);
        cell(m_body, row, 0, testEntryText(e), Left);
        cell(m_body, row, 1, QString::number(e.questions), Centre);
        cell(m_body, row, 2, countOrNA(e.plays), Centre);
        cell(m_body, row, 3, countOrNA(e.plays2), Centre);
        cell(m_body, row, 4, e.timeLimitSecs < 1 ? tr("N/A") : QString::number((e.timeLimitSecs + 59) / 60), Centre);
        questions += e.questions;
    }
    cell(m_summary, 0, 0, tr("Total"), Left);
    cell(m_summary, 0, 1, QString::number(questions), Centre);
    end(true);
}

void TStudentHomeGrid::showTestResults(const TCourse &test, const TCourseSummaries &summaries, int attemptCount)
{
    TUpdatesLock lock(this);
    const int mode = test.SCORE_DISPLAY;
    const int columns = mode == 0 ? 6 : mode == 1 ? 9 : mode == 2 ? 6 : 3;
    begin(columns);
    header(0, tr("Entry"), 0, Left);
    header(1, tr("Questions"), 80, Centre);
    header(2, tr("Minutes"), 80, Centre);
    Block q, s;
    q.marks = s.marks = true;
    int next = 3;
    if (mode == 0 || mode == 1) {
        q.start = next;
        next = addQuestionColumns(next, false, true, true);
    }
    if (mode == 1 || mode == 2) {
        s.start = next;
        next = addScoreColumns(next, mode == 2, true, true);
    }
    m_summary->show();
    const TCourseAttemptResult *attempt =
        attemptCount > 0 && attemptCount <= summaries.attempts.size() ? &summaries.attempts.at(attemptCount - 1) : nullptr;
    int questions = 0, spent = 0, sc = 0, sa = 0, sm = 0, scc = 0, sct = 0, scm = 0, tm = 0;
    m_body->setRowCount(summaries.entrySummaries.size());
    for (int row = 0; row < summaries.entrySummaries.size(); ++row) {
        const TCourseEntrySummary &e = summaries.entrySummaries.at(row);
        const TCourseEntryResult none;
        const TCourseEntryResult &r = attempt && row < attempt->entryResults.size() ? attempt->entryResults.at(row) : none;
        QString minutes = timeText(r.timeSpentSecs);
        if (e.timeLimitSecs > 0)
            minutes += QLatin1String(" / ") + timeText(e.timeLimitSecs);
        cell(m_body, row, 0, testEntryText(e), Left);
        cell(m_body, row, 1, QString::number(e.questions), Centre);
        cell(m_body, row, 2, minutes, Centre);
        fillBlock(m_body, row, q, r.correct, r.attempted, r.correctMarks, e.totalMarks, false);
        fillBlock(m_body, row, s, r.complexCorrect, r.complexTotal, r.complexMarks, e.totalMarks, false);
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
    cell(m_summary, 0, 0, tr("Total"), Left);
    cell(m_summary, 0, 1, QString::number(questions), Centre);
    cell(m_summary, 0, 2, timeText(spent), Centre);
    fillBlock(m_summary, 0, q, sc, sa, sm, tm, false);
    fillBlock(m_summary, 0, s, scc, sct, scm, tm, false);
    end(true);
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
    const int remembered = topics ? currentRowValue() : 0;
    const int fixed = topics ? 2 : 3;
    const int columns = fixed + (mode == 0 ? 2 : mode == 1 ? 4 : mode == 2 ? 3 : 0);
    TUpdatesLock lock(this);
    begin(columns);
    int c = 0;
    if (topics) {
        header(c++, tr("Topic"), 0, Left);
    } else {
        header(c++, tr("Syllabus"), 0, Left);
        header(c++, tr("Level"), 0, Left);
    }
    const int minutesColumn = c;
    header(c++, tr("Minutes"), 60, Centre);
    Block q, s;
    if (mode != 3) {
        q.start = c;
        q.percent = mode != 2;
        c = addQuestionColumns(c, mode == 2, false, q.percent);
    }
    if (mode == 1 || mode == 2) {
        s.start = c;
        c = addScoreColumns(c, mode == 2, false, true);
    }
    m_summary->show();
    int minutes = 0, pc = 0, pa = 0, cc = 0, ct = 0;
    m_body->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const THomePracticeRow &r = rows.at(row);
        if (topics) {
            const QString name = contentName("g_topics.topic_name", r.topicName);
            QTableWidgetItem *item = cell(m_body, row, 0, name, Left);
            item->setData(Qt::UserRole, r.topicNum);
            if (name.size() > 30)
                item->setToolTip(name);
        } else {
            const bool translate = translatableSyllabi.contains(r.syllabusNum);
            const QString syllabus = translate ? contentName("g_syllabus.syllabus_name", r.syllabusName) : r.syllabusName;
            const QString level = translate ? contentName("g_level.level_name", r.levelName) : r.levelName;
            QTableWidgetItem *a = cell(m_body, row, 0, syllabus, Left);
            QTableWidgetItem *b = cell(m_body, row, 1, level, Left);
            if (syllabus.size() > 30)
                a->setToolTip(syllabus);
            if (level.size() > 30)
                b->setToolTip(level);
        }
        cell(m_body, row, minutesColumn, timeText(r.minutes), Centre);
        if (mode == 2)
            cell(m_body, row, q.start, QString::number(r.pracAttempted), Centre);
        else
            fillBlock(m_body, row, q, r.pracCorrect, r.pracAttempted, 0, 0, false);
        fillBlock(m_body, row, s, r.complexCorrect, r.complexTotal, 0, 0, false);
        minutes += r.minutes;
        pc += r.pracCorrect;
        pa += r.pracAttempted;
        cc += r.complexCorrect;
        ct += r.complexTotal;
    }
    cell(m_summary, 0, 0, tr("Total"), Left);
    cell(m_summary, 0, minutesColumn, timeText(minutes), Centre);
    if (mode == 2)
        cell(m_summary, 0, q.start, QString::number(pa), Centre);
    else
        fillBlock(m_summary, 0, q, pc, pa, 0, 0, false);
    fillBlock(m_summary, 0, s, cc, ct, 0, 0, false);
    m_summary->setMaximumHeight(m_body->horizontalHeader()->height() + 4);
    m_summary->resizeRowsToContents();
    syncSummaryWidths();
    if (m_body->rowCount() > 0) {
        int row = topics ? m_body->rowOfValue(remembered, 0) : 0;
        if (row < 0)
            row = 0;
        m_body->setCurrentCell(row, 0);
    }
    emit itemSelectionChanged();
}
