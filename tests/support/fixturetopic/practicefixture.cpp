/*
 * Runs a practice session against a real project database without a person at the screen. create()
 * prepares the database, the student and the hooks and starts a timer; newRun() then builds the
 * session, window, tool bar and runner, and clearRun() takes them down. While a modal window's own
 * event loop blocks the test, the timer still fires there and answerModal() presses the button
 * that the next script entry asks for. What came up is collected in seen, in order, for the test
 * to compare.
 */
#include "tests/support/fixturetopic/practicefixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "widgets/forms.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/topicmanager.h"
#include "runners/base/resultpage.h"
#include "runners/base/runnersound.h"
#include "settings/programsettings.h"
#include "users/user.h"

TPracticeSession::TPracticeSession() : TAppSession(false), syllabusList(new TSyllabusList) {}

TPracticeSession::~TPracticeSession() = default;

bool TPracticeFixture::create(const QString &extraDdl, int studentNum, const QString &loginName)
{
    userNum = studentNum;
    if (!fx.createFromProjectScripts(extraDdl)) {
        m_error = fx.lastError();
        return false;
    }
    QSqlQuery q(fx.database());
    q.prepare(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (?, ?)"));
    q.addBindValue(studentNum);
    q.addBindValue(loginName);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    TRunnerSoundHooks hooks;
    // An empty sound and a stopAll that does nothing let the runner work without playing anything.
    hooks.answerSound = [](bool) { return QByteArray(); };
    hooks.stopAll = [] {};
    setRunnerSoundHooks(hooks);
    // Message boxes are recorded and answered with Ok here, and take no entry from the script.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        seen << QStringLiteral("box:") + box.title;
        return QMessageBox::Ok;
    });
    // The timer runs on between runs too; a tick without a visible modal window does nothing.
    m_answerer.setInterval(5);
    connect(&m_answerer, &QTimer::timeout, this, &TPracticeFixture::answerModal);
    m_answerer.start();
    return true;
}

// QVERIFY2 marks the test as failed and returns from this method alone, so the caller carries on
// after a failing statement.
void TPracticeFixture::exec(const QString &sql)
{
    QSqlQuery q(fx.database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
}

// Overwrites the run's pointers without deleting what they held, so a previous run has to be ended
// with clearRun() first.
void TPracticeFixture::newRun()
{
    // With the old results gone, statsRows() counts just the rows of this run.
    exec(QStringLiteral("delete from G_STATS"));
    exec(QStringLiteral("delete from G_PROGRESS"));
    programSettings()->SCORE_RETRY_WRONG = false;
    session = new TPracticeSession;
    session->db = fx.database();
    session->topics.reset(new TTopicManager);
    TTaskResult r;
    // A failure returns from here with the runner and window not yet made.
    QVERIFY2(session->topics->load(r, fx.database(), 1, false), qPrintable(r.text()));
    session->cls.reset(new TClass);
    session->cls->CLASS_NUM = 1;
    session->user.reset(new TUser);
    session->user->USER_NUM = userNum;
    session->user->SHOW_CORRECT_FEEDBACK = false;
    window = new QWidget;
    toolBar = new TPracticeToolBar;
    runner = new TPractiseRunner(session, window, window, nullptr, toolBar);
    // Attached before the test can start the runner, so no finish signal is missed.
    finished = new QSignalSpy(runner, &TAsyncTask::taskFinished);
    // Both lists are emptied at the end, so a test fills script after newRun(), not before.
    script.clear();
    seen.clear();
}

// Goes from the users to the used: the spy watches the runner, and the runner was given the tool
// bar, window and session. Calling it twice does no harm, as the pointers are null by then.
void TPracticeFixture::clearRun()
{
    delete finished;
    delete runner;
    delete toolBar;
    delete window;
    delete session;
    finished = nullptr;
    runner = nullptr;
    toolBar = nullptr;
    window = nullptr;
    session = nullptr;
    // Objects handed to deleteLater() would otherwise wait for an event loop and live on into the
    // next run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives -1 when the query fails, which a test can tell from 0 for no rows.
int TPracticeFixture::statsRows()
{
    QSqlQuery q(fx.database());
    if (!q.exec(QStringLiteral("select count(*) from G_STATS")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Handles at most one window per tick, told apart by object name or, for result pages, by type.
void TPracticeFixture::answerModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (onModal) {
        onModal(modal);
        // The window may have gone meanwhile.
        modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
    }
    // One entry is taken for whichever window is up, even an unknown one that ignores it. Once the
    // script is empty, retries and advice are accepted, result pages continued and course
    // decisions closed.
    const QString step = script.isEmpty() ? QString() : script.takeFirst();
    if (modal->objectName() == QLatin1String("retryForm")) {
        seen << QStringLiteral("retry");
        auto *box = modal->findChild<QDialogButtonBox *>();
        box->button(step == QLatin1String("no") ? QDialogButtonBox::No : QDialogButtonBox::Yes)->click();
    } else if (modal->objectName() == QLatin1String("frmProfessorAdvice")) {
        // The form offers either the next or the previous level; which of the two buttons is
        // visible tells the direction, and the same button accepts it.
        const bool up = modal->findChild<QPushButton *>(QStringLiteral("btnNextYes"))->isVisible();
        seen << (up ? QStringLiteral("up") : QStringLiteral("down"));
        if (step == QLatin1String("no"))
            modal->findChild<QPushButton *>(QStringLiteral("btnNo"))->click();
        else
            modal->findChild<QPushButton *>(up ? QStringLiteral("btnNextYes") : QStringLiteral("btnPreviousYes"))
                ->click();
    } else if (modal->objectName() == QLatin1String("CourseDrillActionForm")) {
        // The course's choice after an entry: the button the script names, clicked.
        QStringList offered;
        QPushButton *chosen = nullptr;
        for (const char *name : {"btnLessonsReview", "btnRepeat", "btnContinue"}) {
            auto *b = modal->findChild<QPushButton *>(QLatin1String(name));
            // Buttons the form hides are left out of the record and cannot be chosen.
            if (!b || !b->isVisibleTo(modal))
                continue;
            offered << b->text();
            // Compared by the text shown, not by object name, so the script entry has to match the
            // label exactly.
            if (b->text() == step)
                chosen = b;
        }
        seen << QStringLiteral("decision:") + offered.join(QLatin1Char('|'));
        if (chosen)
            QTest::mouseClick(chosen, Qt::LeftButton);
        else
            modal->close();
    } else if (auto *page = qobject_cast<TResultDesktopForm *>(modal)) {
        seen << QStringLiteral("result");
        // Called while the page is still open, so the test can read its contents.
        if (onResultPage)
            onResultPage(page);
        if (step == QLatin1String("close"))
            page->done(0);
        else
            page->findChild<QPushButton *>(QStringLiteral("btnYesDesktop"))->click();
    } else {
        seen << QStringLiteral("unknown:") + modal->objectName();
        // Closing an unexpected window lets its event loop end, so the run does not hang; the
        // recorded name tells the test what it was.
        modal->close();
    }
}
