/*
 * Clicks the Lessons button of two level forms against a recording stub and checks how the form
 * behaves when lessons start and when they are refused. Hooks installed once in initTestCase count
 * MIDI stops and collect message boxes in members, which the test clears again for its data row.
 * On success the form has to hide and return with the stub's taskFinished signal; on a refusal it
 * stays and shows one box.
 */
#include <QtTest>

#include <QSqlDatabase>
#include <QToolButton>

#include "session/appsession.h"
#include "widgets/forms.h"
#include "courses/schoolclass.h"
#include "runners/base/runnersound.h"
#include "runners/levelchooseform.h"
#include "runners/levelcustomform.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "users/user.h"

namespace {

// Stands in for the lesson runner the level forms call by name.
class TLessonRunnerStub : public QObject
{
    Q_OBJECT
public:
    // A call by name finds this method only with matching parameter types, so the unused database
    // argument has to stay.
    Q_INVOKABLE bool startTopicLessons(int topicNum, int userNum, QSqlDatabase)
    {
        calls << QStringLiteral("%1/%2").arg(topicNum).arg(userNum);
        return accept;
    }
    Q_INVOKABLE QString resultText() const { return reason; }

    bool accept = true;
    QString reason;
    QStringList calls;

signals:
    void taskFinished();
};

} // namespace

// The Lessons button of the level choice and custom level forms.
class TestTopicLessons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lessonsButton_data();
    void lessonsButton();

private:
    QStringList boxes;
    int midiStops = 0;
};

void TestTopicLessons::initTestCase()
{
    fixtureTopic()->lessonCourseNum = 7;
    programSettings()->cloudRights.show_lessons = true;
    TReplayHooks replay;
    replay.stopMidi = [this] { ++midiStops; };
    setReplayHooks(replay);
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        boxes << box.title + '|' + box.text;
        return QMessageBox::Ok;
    });
}

void TestTopicLessons::lessonsButton_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("accept");
    QTest::newRow("level choice, lessons start") << false << true;
    QTest::newRow("level choice, lessons refused") << false << false;
    QTest::newRow("custom level, lessons start") << true << true;
    QTest::newRow("custom level, lessons refused") << true << false;
}

void TestTopicLessons::lessonsButton()
{
    QFETCH(bool, custom);
    QFETCH(bool, accept);
    TAppSession session(false);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    QSharedPointer<TClass> cls(new TClass);
    QSharedPointer<TUser> user(new TUser);
    user->USER_NUM = 1000200;
    drill.setClass(cls);
    drill.setUser(user);
    TLessonRunnerStub lessons;
    lessons.accept = accept;
    lessons.reason = QStringLiteral("No lessons for this topic.");
    // Declared after the session, drill and stub, so the form is destroyed before the objects it
    // was given.
    QScopedPointer<TKorvunShowForm> form;
    if (custom)
        form.reset(new TLevelCustomForm(&drill, &lessons, {}, nullptr));
    else
        form.reset(new TfrmLevelSyllabusChoose(-1, &drill, &lessons, &session, nullptr));
    form->show();
    // Cleared after show(), so nothing the form does while opening is counted as an effect of the
    // click.
    boxes.clear();
    midiStops = 0;

    auto *button = form->findChild<QToolButton *>(QStringLiteral("btnLessons"));
    QVERIFY(button && button->isEnabled());
    button->click();
    QCOMPARE(lessons.calls, QStringList{QStringLiteral("%1/1000200").arg(FIXTURE_TOPIC_NUM)});
    // Just the custom level form is expected to stop MIDI, once, whether or not the lessons are
    // accepted.
    QCOMPARE(midiStops, custom ? 1 : 0);
    if (!accept) {
        // The form stays and says why.
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.first().startsWith(QStringLiteral("Start lesson|Problem in start lesson.")),
                 qPrintable(boxes.first()));
        QVERIFY(form->isVisible());
        return;
    }
    QVERIFY(boxes.isEmpty());
    QVERIFY(!form->isVisible());
    // The form comes back when the lessons end.
    emit lessons.taskFinished();
    // QTRY_VERIFY keeps running events while it polls, so the form may also return a little after
    // the signal.
    QTRY_VERIFY(form->isVisible());
}

QTEST_MAIN(TestTopicLessons)
#include "tst_topiclessons.moc"
