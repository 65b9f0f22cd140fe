/*
 * Runs the lessons course of a topic in a viewer window and records the time spent on its lessons.
 * start finds the topic's course, loads it through loadLessons unless it is already held, and
 * steps to the first entry; after that the viewer's signals drive the moves and the exit. Moves
 * between entries meet in showLesson, which records the lesson being left before it sets up the
 * new one. Entry numbers count from 1, while positions in entries and in the viewer's selector
 * count from 0. The free functions show a single entry without a runner, using the same title and
 * address rules.
 */
#include "lessons/lessonrunner.h"

#include "core/clock.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/topic.h"
#include "drills/topicmanager.h"
#include "lessons/lessonlist.h"
#include "lessons/lessonviewer.h"
#include "runners/courserunnerentry.h"
#include "runners/lessontoolbar.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/valuename.h"

#include <QEventLoop>

#include <limits>

namespace {
std::function<QString()> &urlRootHook()
{
    static std::function<QString()> hook;
    return hook;
}
} // namespace

void TLessonRunner::setLessonUrlRoot(std::function<QString()> root)
{
    urlRootHook() = std::move(root);
}

// A hook that is set decides alone. Otherwise the root is built from the program's language, or
// en_US when there are no settings or no language; en_US gives the folder en-US. The trailing
// slash matters, as callers append a path directly.
QString TLessonRunner::lessonUrlRoot()
{
    if (urlRootHook())
        return urlRootHook()();
    const TProgramSettings *settings = programSettings();
    QString code = settings && !settings->LANG_CURRENT.isEmpty() ? settings->LANG_CURRENT : QStringLiteral("en_US");
    code.replace(QLatin1Char('_'), QLatin1Char('-'));
    return QStringLiteral("qrc:/lessons/") + code + QLatin1Char('/');
}

TLessonRunner::TLessonRunner(TAppSession *session, QObject *toolBar, QWidget *parent)
    : TCourseRunnerBase(session, parent, parent, nullptr), m_toolBar(toolBar)
{
    const TProgramSettings *settings = programSettings();
    m_terminology = settings ? qMax(0, settings->LANG_RHYTHM) : 0;
    m_viewer = new TLessonViewer(parent, qobject_cast<QWidget *>(toolBar));
    m_viewer->hide();
    // The connections are queued, so a slot runs only once control is back in the event loop, not
    // inside the viewer's own signal handling.
    connect(m_viewer.data(), &TKorvunShowForm::finished, this, &TLessonRunner::lessonExit, Qt::QueuedConnection);
    connect(m_viewer.data(), &TLessonViewer::nextLesson, this, &TLessonRunner::lessonNext, Qt::QueuedConnection);
    connect(m_viewer.data(), &TLessonViewer::previousLesson, this, &TLessonRunner::lessonPrevious,
            Qt::QueuedConnection);
    connect(m_viewer.data(), &TLessonViewer::selectLesson, this, &TLessonRunner::lessonCombo, Qt::QueuedConnection);
}

TLessonViewer *TLessonRunner::viewer() const
{
    return m_viewer.data();
}

// A lesson still on show is recorded first. The viewer was created with the parent widget, not the
// runner, so it has to be cut off from the slots, hidden and left to the event loop to delete.
TLessonRunner::~TLessonRunner()
{
    recordLesson();
    if (m_viewer) {
        m_viewer->disconnect(this);
        m_viewer->hide();
        m_viewer->deleteLater();
    }
}

bool TLessonRunner::fail(const QString &message)
{
    taskResult.set(message, TTaskResult::etGeneralError);
    dropCourse();
    return false;
}

// A failed start leaves no half-read course behind: the next start reads it again.
void TLessonRunner::dropCourse()
{
    setCourse(new TCourse);
    m_busy = false;
    if (m_viewer)
        m_viewer->setLessonList(TValueNameList());
}

bool TLessonRunner::start(int topicNum, int userNum, QSqlDatabase db)
{
    // Has to come before the topic, user and database are replaced, as the row belongs to the
    // former ones.
    recordLesson();
    // recorded: showing lesson 1 must not write it a second time
    m_lessonNum = 0;
    m_shownAt = programNowLocal();
    m_topicNum = topicNum;
    m_userNum = userNum;
    database = db;
    taskResult.clear();

    QSharedPointer<TTopicManager> topics = session ? session->topicManager() : QSharedPointer<TTopicManager>();
    const TTopicPtr topic = topics ? TTopicManager::topicByNumber(topics->allTopics, topicNum) : TTopicPtr();
    if (!topic)
        return taskResult.set(tr("Unknown topic number %1.").arg(topicNum), TTaskResult::etGeneralError);
    const int courseNum = topic->lessonCourseNum;
    if (courseNum <= 0)
        return taskResult.set(tr("Topic %1 has no lessons.").arg(topic->topicName), TTaskResult::etGeneralError);
    m_topicName = topic->topicName;

    // A course already held with entries is not read again; a new start within it only goes back
    // to the first lesson.
    if (!course || course->COURSE_NUM != courseNum || entryCount == 0) {
        if (!loadLessons(courseNum))
            return false;
    }
    currentEntryNum = 0;
    lessonNext();
    emit showActivityToolBar();
    return true;
}

// Reads and checks a course for start. Until setCourse, loaded is owned here, so the early exits
// delete it; afterwards dropCourse puts an empty course in its place. A single bad entry rejects
// the whole course, so a lesson missing from TLessonList is reported at the start and not halfway
// through.
bool TLessonRunner::loadLessons(int courseNum)
{
    dropCourse();
    TTaskResult r;
    const QString country = session ? session->countryCode() : QString();
    TCourse *loaded = TCourseList::loadCourse(r, database, courseNum, country);
    if (!loaded) {
        taskResult = r;
        return taskResult.addContext(tr("Unable to read lessons course %1.").arg(courseNum));
    }
    const QString name = loaded->COURSE_NAME;
    if (loaded->COURSE_TYPE != TCourse::ckLesson) {
        delete loaded;
        return fail(tr("Course %1 is not type Lessons.").arg(name));
    }
    TSqlQuery query(database);
    if (!TCourse::loadEntries(loaded->entries, r, query, courseNum, loaded->isTranslatable())) {
        delete loaded;
        taskResult = r;
        dropCourse();
        return taskResult.addContext(tr("Unable to read entries for lessons %1.").arg(name));
    }
    if (loaded->entries.isEmpty()) {
        delete loaded;
        return fail(tr("Lessons %1 does not have any entries yet.").arg(name));
    }
    m_busy = true;
    setCourse(loaded);
    TValueNameList selector;
    for (int i = 0; i < entries.count(); ++i) {
        const TCourseRunnerEntry *entry = entries.at(i);
        const TCourseEntry *ce = entry->courseEntry();
        QString problem;
        if (ce->ENTRY_TYPE < 0 || ce->ENTRY_TYPE > TCourseEntry::ekLibraryDrill)
            problem = tr("Entry %1 has an unknown type %2.").arg(ce->ENTRY_NUM).arg(ce->ENTRY_TYPE);
        else if (ce->ENTRY_TYPE == TCourseEntry::ekLesson && !TLessonList::instance().findByNum(ce->LESSON_NUM))
            problem = tr("Unable to find lesson with number %1.").arg(ce->LESSON_NUM);
        if (!problem.isEmpty()) {
            taskResult.set(problem, TTaskResult::etGeneralError);
            taskResult.addContext(tr("Lessons %1 has invalid entries.").arg(name));
            dropCourse();
            return false;
        }
        selector.append(TValueName(i, entryTitle(entry)));
    }
    if (m_viewer)
        m_viewer->setLessonList(selector);
    m_busy = false;
    return true;
}

// Gives an empty string for other entry types and for a lesson not in the list;
// showCourseLessonEntry and previewLessonEntry then fall back on the entry's own title.
QString lessonEntryTitle(const TCourseEntry *ce, int terminology)
{
    if (ce->ENTRY_TYPE == TCourseEntry::ekLesson) {
        const TLesson *lesson = TLessonList::instance().findByNum(ce->LESSON_NUM);
        return lesson ? lesson->displayName(terminology) : QString();
    }
    if (ce->ENTRY_TYPE == TCourseEntry::ekDisplay)
        return TDuration::expandDurationTags(ce->title, terminology);
    return QString();
}

// Lesson entries point to the lesson's file in the html folder below the root, display entries to
// a path drawn from their description. An empty result means there is no page, for instance when
// the file name does not pass isPageFileName.
QString lessonEntryAddress(const TCourseEntry *ce)
{
    if (ce->ENTRY_TYPE == TCourseEntry::ekLesson) {
        const TLesson *lesson = TLessonList::instance().findByNum(ce->LESSON_NUM);
        if (!lesson || !isPageFileName(lesson->fileName))
            return QString();
        return TLessonRunner::lessonUrlRoot() + QStringLiteral("html/") + lesson->fileName;
    }
    if (ce->ENTRY_TYPE != TCourseEntry::ekDisplay)
        return QString();
    const QString path = displayPagePath(ce->DISPLAY_DESC);
    return path.isEmpty() ? QString() : TLessonRunner::lessonUrlRoot() + path;
}

// Blocks in a local event loop until the viewer reports a choice: 1 for the next lesson, 2 for the
// previous one and 0 when it is just closed. The lambdas refer to exit and loop on the stack,
// which is possible because the function does not return before the loop has ended.
int showCourseLessonEntry(const TCourseEntry *entry, const QString &courseName, const QString &nextText,
                          bool previousAllowed, QWidget *parent)
{
    const TProgramSettings *settings = programSettings();
    const int terminology = settings ? qMax(0, settings->LANG_RHYTHM) : 0;
    QString title = lessonEntryTitle(entry, terminology);
    if (title.isEmpty())
        title = entry->title;
    TLessonViewer viewer(parent);
    viewer.setWindowModality(Qt::ApplicationModal);
    int exit = 0;
    QEventLoop loop;
    QObject::connect(&viewer, &TLessonViewer::nextLesson, &loop, [&] {
        exit = 1;
        loop.quit();
    });
    QObject::connect(&viewer, &TLessonViewer::previousLesson, &loop, [&] {
        exit = 2;
        loop.quit();
    });
    QObject::connect(&viewer, &TKorvunShowForm::finished, &loop, &QEventLoop::quit);
    viewer.showLesson(courseName.isEmpty() ? title : courseName + QStringLiteral(" - ") + title,
                      lessonEntryAddress(entry), entry->DISPLAY_DESC, nextText, previousAllowed, terminology);
    loop.exec();
    viewer.hide();
    return exit;
}

// Does not wait for the viewer, which deletes itself on closing, so a caller must not use the
// pointer after that. Null comes back when there is no entry or it cannot be prepared.
QWidget *previewLessonEntry(QWidget *parent, const TCourseEntry *entry)
{
    if (!entry)
        return nullptr;
    // prepared as the course would prepare it: a lesson not on file shows why
    TCourseRunnerEntry prepared(const_cast<TCourseEntry *>(entry));
    TTaskResult problem;
    if (!prepared.prepareOther(problem)) {
        showErrorBox(parent, parent ? parent->window()->windowTitle() : QString(),
                     QCoreApplication::translate("TLessonRunner", "Unable to view lesson"), problem);
        return nullptr;
    }
    const TProgramSettings *settings = programSettings();
    const int terminology = settings ? qMax(0, settings->LANG_RHYTHM) : 0;
    QString title = lessonEntryTitle(entry, terminology);
    if (title.isEmpty())
        title = entry->title;
    auto *viewer = new TLessonViewer(parent);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->showPreview(title, lessonEntryAddress(entry), entry->DISPLAY_DESC, terminology);
    return viewer;
}

QString TLessonRunner::entryTitle(const TCourseRunnerEntry *entry) const
{
    return lessonEntryTitle(entry->courseEntry(), m_terminology);
}

// n counts from 1 and must lie within entries, which the callers see to. recordLesson goes first
// because it reads m_lessonNum and m_shownAt, which are overwritten below.
void TLessonRunner::showLesson(int n)
{
    recordLesson();
    currentEntryNum = n;
    m_shownAt = programNowLocal();
    TCourseRunnerEntry *entry = entries.at(n - 1);
    currentEntry = entry;
    const TCourseEntry *ce = entry->courseEntry();
    // Only lesson entries have a number here; 0 for the rest keeps recordLesson from writing a row
    // for them.
    m_lessonNum = ce->ENTRY_TYPE == TCourseEntry::ekLesson ? ce->LESSON_NUM : 0;
    m_title = entryTitle(entry);
    if (m_viewer) {
        m_viewer->showLessonAt(m_title, lessonEntryAddress(ce), ce->DISPLAY_DESC, n < entries.count(), n > 1, n - 1,
                               m_terminology);
    }
    updateToolBar();
}

void TLessonRunner::updateToolBar()
{
    auto *bar = m_toolBar ? qobject_cast<ILessonToolBar *>(m_toolBar.data()) : nullptr;
    if (!bar)
        return;
    // The title goes in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder. Entry 2 of 5 reads as the title followed by (2 / 5).
    const QString text = tr("%3 (%1 / %2)").arg(currentEntryNum).arg(entries.count()).arg(m_title);
    bar->showLessonTitle(m_topicName, text);
}

void TLessonRunner::lessonNext()
{
    if (!m_viewer)
        return;
    if (currentEntryNum + 1 > entries.count())
        lessonExit();
    else
        showLesson(currentEntryNum + 1);
}

void TLessonRunner::lessonPrevious()
{
    if (m_viewer && currentEntryNum > 1)
        showLesson(currentEntryNum - 1);
}

void TLessonRunner::lessonCombo(int index)
{
    if (m_busy)
        return;
    if (index >= 0 && index < entries.count())
        showLesson(index + 1);
}

void TLessonRunner::lessonExit()
{
    recordLesson();
    // Set to 0 after recording, so that the destructor or the next start does not write the same
    // lesson again.
    m_lessonNum = 0;
    currentEntry = nullptr;
    if (m_viewer)
        m_viewer->hide();
    emit taskFinished();
}

void TLessonRunner::activateEntryWindow()
{
    if (m_viewer)
        m_viewer->activateWindow();
}

void TLessonRunner::retranslate()
{
    TCourseRunnerBase::retranslate();
    if (!m_viewer)
        return;
    m_viewer->retranslateUi();
    // m_lessonNum is also 0 while a display entry is on show, so currentEntry is needed to tell
    // that nothing is.
    if (m_lessonNum == 0 && !currentEntry)
        return;
    TValueNameList selector;
    for (int i = 0; i < entries.count(); ++i)
        selector.append(TValueName(i, entryTitle(entries.at(i))));
    m_busy = true;
    m_viewer->setLessonList(selector);
    m_busy = false;
    if (currentEntryNum >= 1 && currentEntryNum <= entries.count()) {
        m_title = entryTitle(entries.at(currentEntryNum - 1));
        m_viewer->setWindowTitle(m_title);
        updateToolBar();
    }
}

// One row each time a shown lesson is left; a failure stays silent.
void TLessonRunner::recordLesson()
{
    // Without a user, a lesson, a start time or an open database nothing is written, so callers
    // need not check these first.
    if (m_userNum == 0 || m_lessonNum == 0 || m_shownAt.isNull() || !database.isOpen())
        return;
    const QDateTime now = programNowLocal();
    qint64 spent = m_shownAt.msecsTo(now);
    // If the clock was set back during the lesson, the difference is negative and counts as 0. The
    // upper limit, about 24.8 days in milliseconds, keeps the value within the int it is cast to
    // below.
    if (spent <= 0)
        spent = 0;
    spent = qMin<qint64>(spent, std::numeric_limits<qint32>::max());
    TTaskResult r;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (query.prepare(r, QStringLiteral("INSERT INTO G_LESSON_STATS (LESSON_NUM, USER_NUM, FINISHED_TIME, "
                                        "TOPIC_NUM, TIME_SPENT_MSECS) VALUES (:LESSON_NUM, :USER_NUM, "
                                        ":FINISHED_TIME, :TOPIC_NUM, :TIME_SPENT_MSECS)"))) {
        query.bindInt(QStringLiteral(":LESSON_NUM"), m_lessonNum);
        query.bindInt(QStringLiteral(":USER_NUM"), m_userNum);
        query.bindDateTime(QStringLiteral(":FINISHED_TIME"), now);
        query.bindInt(QStringLiteral(":TOPIC_NUM"), m_topicNum, true, 0);
        query.bindInt(QStringLiteral(":TIME_SPENT_MSECS"), int(spent));
        // The commit is reached only when the insert worked; errors stay in the local r.
        if (query.exec(r))
            transaction.commit(r);
    }
    taskResult.clear();
}
