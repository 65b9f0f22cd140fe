#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "app/appsession.h"
#include "app/base/forms.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "drills/topicmanager.h"
#include "runners/base/resultpage.h"
#include "runners/base/runnersound.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintrecdrill.h"
#include "users/user.h"

namespace {

const int kUser = 1000300;

class TTestSession : public TAppSession
{
public:
    TTestSession() : TAppSession(false) {}
    QSharedPointer<TTopicManager> topicManager() override { return topics; }
    QSharedPointer<TClass> currentClass() override { return cls; }
    QSharedPointer<TUser> currentUser() override { return user; }
    QSharedPointer<TSyllabusList> syllabi() override { return syllabusList; }
    QSqlDatabase &database() override { return db; }

    QSharedPointer<TTopicManager> topics;
    QSharedPointer<TClass> cls;
    QSharedPointer<TUser> user;
    QSharedPointer<TSyllabusList> syllabusList{new TSyllabusList};
    QSqlDatabase db;
};

class TToolBarStub : public QObject, public IPractiseToolBar
{
    Q_OBJECT
    Q_INTERFACES(IPractiseToolBar)
public:
    void setLevelButtons(bool, bool, bool) override {}
    void setInfoGroupsVisible(bool, bool) override {}
    void setTitle(const QString &topic, const QString &level) override { title = topic + '/' + level; }
    void setScoreTexts(const QString &first, const QString &second) override { scores = first + '|' + second; }
    void setTempoVisible(bool) override {}
    void setMetronome(bool, bool) override {}
    QString title, scores;
public slots:
    void setControllerButtons(bool, bool, bool, int) {}
signals:
    void controllerButtonSelected(int);
    void nextLevel();
    void previousLevel();
    void metronomeToggled(bool);
    void userSetTempo(int);
};

QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// Supplied levels practised through the real runner, level choice and
// result page, answered as a student would.
class TestIntervalPractice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void practiseFirstLevel_data();
    void practiseFirstLevel();

private:
    void answer(bool right);
    void exec(const QString &sql)
    {
        QSqlQuery q(fx.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    TFirebirdFixture fx;
    TTestSession *session = nullptr;
    TToolBarStub *toolBar = nullptr;
    QWidget *window = nullptr;
    TPractiseRunner *runner = nullptr;
    QSignalSpy *finished = nullptr;
    QTimer answerer;
    QStringList seen;
    QStringList captions;  // the result pages' notation captions
};

void TestIntervalPractice::initTestCase()
{
    registerIntervalTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'intervals')").arg(kUser));
    TPractiseRunner::setLevelChooseFactory(chooseForm);
    TRunnerSoundHooks hooks;
    hooks.answerSound = [](bool) { return QByteArray(); };
    hooks.stopAll = [] {};
    setRunnerSoundHooks(hooks);
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        seen << QStringLiteral("box:") + box.title;
        return QMessageBox::Ok;
    });
    answerer.setInterval(5);
    connect(&answerer, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (qobject_cast<TResultDesktopForm *>(modal)) {
            seen << QStringLiteral("result");
            const QList<QLabel *> labels = modal->findChildren<QLabel *>();
            for (QLabel *label : labels)
                if (label->objectName() == QLatin1String("scoreTwoTopCaption") && label->isVisibleTo(modal))
                    captions << label->text();
            modal->findChild<QPushButton *>(QStringLiteral("btnYesDesktop"))->click();
        } else {
            seen << QStringLiteral("unknown:") + modal->objectName();
            modal->close();
        }
    });
    answerer.start();
}

void TestIntervalPractice::init()
{
    exec(QStringLiteral("delete from G_STATS"));
    exec(QStringLiteral("delete from G_PROGRESS"));
    programSettings()->SCORE_RETRY_WRONG = false;
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    session = new TTestSession;
    session->db = fx.database();
    session->topics.reset(new TTopicManager);
    TTaskResult r;
    QVERIFY2(session->topics->load(r, fx.database(), 1, false), qPrintable(r.text()));
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls.reset(new TClass);
    session->cls->CLASS_NUM = 1;
    session->cls->SYLLABUS_NUM = 15;
    session->cls->RETRYWRONG = false;
    session->user.reset(new TUser);
    session->user->USER_NUM = kUser;
    session->user->SHOW_CORRECT_FEEDBACK = false;
    window = new QWidget;
    toolBar = new TToolBarStub;
    runner = new TPractiseRunner(session, window, window, nullptr, toolBar);
    finished = new QSignalSpy(runner, &TAsyncTask::taskFinished);
    seen.clear();
    captions.clear();
}

void TestIntervalPractice::cleanup()
{
    delete finished;
    delete runner;
    delete toolBar;
    delete window;
    delete session;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Picks the right or a wrong answer in the window and submits it.
void TestIntervalPractice::answer(bool right)
{
    TDrillForm *form = runner->questionRunner->activeForm();
    QVERIFY(form);
    const int before = runner->drill->scores.questionsAnswered;
    if (auto *comparison = qobject_cast<TSIntComDrill *>(runner->drill)) {
        const bool first = (comparison->correctAnswer == 0) == right;
        form->findChild<QRadioButton *>(first ? QStringLiteral("answer1") : QStringLiteral("answer2"))->setChecked(true);
    } else {
        auto *recognition = qobject_cast<TSIntRecDrill *>(runner->drill);
        QVERIFY(recognition);
        QButtonGroup *group = form->findChild<QButtonGroup *>();
        QVERIFY(group);
        QAbstractButton *button = nullptr;
        for (QAbstractButton *b : group->buttons()) {
            const bool isRight = group->id(b) == recognition->questionInterval;
            if (b->isEnabled() && isRight == right) {
                button = b;
                break;
            }
        }
        QVERIFY(button);
        button->setChecked(true);
    }
    form->submitAnswer();
    QTRY_VERIFY(runner->drill->scores.questionsAnswered > before);
}

void TestIntervalPractice::practiseFirstLevel_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("levelDefNum");
    QTest::newRow("interval comparison") << 201 << 201001;
    QTest::newRow("interval recognition") << 202 << 202001;
}

void TestIntervalPractice::practiseFirstLevel()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    QVERIFY2(runner->createLevelChoose(15, topicNum), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() > 0);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY(runner->questionRunner->activeForm());
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
    QCOMPARE(runner->drill->currentTopicLevel()->levelNum, levelDefNum);

    // Four right answers pass quietly; the wrong one shows its review.
    for (bool right : {true, true, false, true, true})
        answer(right);
    QCOMPARE(seen, QStringList{QStringLiteral("result")});
    QCOMPARE(captions.count(), 1);
    QVERIFY(captions.first().contains(topicNum == 201 ? QStringLiteral("First Interval - ")
                                                      : QStringLiteral("Correct answer - ")));
    const int closed = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > closed);
    QCOMPARE(seen.last(), QStringLiteral("box:Practice Score"));

    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS where USER_NUM = %1")
                       .arg(kUser)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), levelDefNum);
    QCOMPARE(q.value(1).toInt(), 5);
    QCOMPARE(q.value(2).toInt(), 4);
    QVERIFY(!q.next());
}

QTEST_MAIN(TestIntervalPractice)
#include "tst_practice.moc"
