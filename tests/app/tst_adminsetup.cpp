// The services the shell installs for the administration pages.

#include "admin/adminpage.h"
#include "app/adminsetup.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/midihub.h"
#include "sound/soundstartup.h"
#include "sound/wave/wavedevices.h"
#include "settings/programsettings.h"
#include "app/programwiring.h"
#include "core/taskresult.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "courses/editors/courseentriespage.h"
#include "database/sqlquery.h"
#include "library/contentquestiondata.h"
#include "library/contentquestionswidget.h"
#include "session/appsession.h"
#include "tests/support/firebirdfixture.h"

#include <QSqlError>
#include <QSqlQuery>

#include <QtTest>

// Tests the wiring between the shell and the parts it connects: stopping sound from the
// administration pages, stopping a question on input, and filtering course questions against the
// library. The sound tests run on a fake MIDI system and release the sound singletons at their
// end, so the next test or data row starts with new ones.
class TestAdminSetup : public QObject
{
    Q_OBJECT

private slots:
    void stopAllStopsPlayingSound();
    void inputStopsTheQuestionWhenTheSchoolSaysSo_data();
    void inputStopsTheQuestionWhenTheSchoolSaysSo();
    void courseEntriesKeepOnlyLibraryQuestions();
};

void TestAdminSetup::stopAllStopsPlayingSound()
{
    // The factory is set before the audio system is fetched, so the output opened below belongs to
    // the fake and the test needs no MIDI device.
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
    TAudioSystem *audio = TAudioSystem::instance();
    // An empty hook takes the place of real waiting.
    audio->setSleepHook([](int) {});
    QVERIFY(audio->openMidiOutput(nullptr));
    // one long note: a quarter at 120 ticks of 480 per quarter
    const QByteArray file = QByteArray::fromHex("4d546864000000060000000101e0"
                                                "4d54726b0000000c"
                                                "00903c40"
                                                "8360803c00"
                                                "00ff2f00");
    // The call returns an error text, and an empty one means that playing started.
    QCOMPARE(audio->playSoundData(file), QString());
    // Needed as a starting point: if nothing had been playing, the final check would pass without
    // anything being stopped.
    QVERIFY(audio->midiPlay()->isPlaying());

    // Connects the stop function behind TAdminServices to the real sound code, so it has to come
    // before stopAllSound().
    installAdminServices();
    TAdminServices::stopAllSound();
    QVERIFY(!audio->midiPlay()->isPlaying());

    // The audio system goes first, since it opened its output on the MIDI system released after
    // it.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
}

// One long note, a quarter at 120 ticks of 480 per quarter.
static const QByteArray kLongNote = QByteArray::fromHex("4d546864000000060000000101e0"
                                                       "4d54726b0000000c"
                                                       "00903c40"
                                                       "8360803c00"
                                                       "00ff2f00");

// Sound stops when the setting is on and the note comes from the on-screen piano. A microphone
// note leaves it playing even with the setting on, and with the setting off the piano does too.
void TestAdminSetup::inputStopsTheQuestionWhenTheSchoolSaysSo_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<bool>("stops");
    QTest::newRow("on, on-screen piano") << true << true << true;
    QTest::newRow("on, microphone") << true << false << false;
    QTest::newRow("off, on-screen piano") << false << true << false;
}

void TestAdminSetup::inputStopsTheQuestionWhenTheSchoolSaysSo()
{
    QFETCH(bool, setting);
    QFETCH(bool, onScreen);
    QFETCH(bool, stops);
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
    TAudioSystem *audio = TAudioSystem::instance();
    audio->setSleepHook([](int) {});
    // the school's setting reaches the facade as the program copies it in
    programSettings()->MIDI_STOP_UPON_INPUT = setting;
    // Copies the settings into the sound system at this moment, so the line above must come first.
    applySoundSettings(*programSettings(), false);
    QVERIFY(audio->openMidiOutput(nullptr));
    TMidiHub *hub = audio->midiHub();
    hub->setActive(true);
    QCOMPARE(audio->playSoundData(kLongNote), QString());
    QVERIFY(audio->midiPlay()->isPlaying());
    if (onScreen) {
        hub->pianoEvent(TNoteNameClass::nnC, 4, 64);
    } else {
        // Wave input is marked as started before its note is reported, so the hub receives the
        // note as part of running input.
        hub->setWaveInputStarted(true);
        hub->waveInputNoteChanged(60, true);
    }
    // The negation turns "still playing" into "stopped". In the microphone row the sound goes on,
    // so false is compared with false.
    QCOMPARE(!audio->midiPlay()->isPlaying(), stops);
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
    // The settings object outlives the row, so the value is put back for whatever runs next.
    programSettings()->MIDI_STOP_UPON_INPUT = false;
}

// As the program wires it, a course entry keeps the library questions the
// loaded library holds; a deleted question's row is dropped at load.
void TestAdminSetup::courseEntriesKeepOnlyLibraryQuestions()
{
    TFirebirdFixture fx;
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    registerProgramParts();
    // Shows that registerProgramParts() has installed the filter; the loading of entries below
    // depends on it.
    QVERIFY(courseQuestionCheck());
    TTaskResult r;
    // The library is loaded before the course, because the filter compares a course's questions
    // with what the library holds at that time.
    QVERIFY2(contentQuestionData().load(r, fx.database(), 1, 0, fx.database()), qPrintable(r.text()));
    QVERIFY(!contentQuestionData().questions.isEmpty());
    // Taken from the loaded library rather than written as a fixed number, so the test keeps
    // working when the content changes.
    const int kept = contentQuestionData().questions.at(0)->recordNum();
    QSqlQuery q(fx.database());
    // Rows go in from the course down to its questions. The entry gets two questions, the existing
    // one in kept and 99999999, which stands for a deleted one.
    for (const QString &sql :
         {QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1000100, 0, 1, 'C')"),
          QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000100, 1, 4, 'L')"),
          QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) values (1000100, 1, 2)"),
          QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (1000100, 1, 1, %1)").arg(kept),
          QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (1000100, 1, 2, 99999999)")})
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + sql));
    TCourseEntryList list;
    TSqlQuery load(fx.database());
    QVERIFY2(TCourse::loadEntries(list, r, load, 1000100, false), qPrintable(r.text()));
    // Checked first because the next line dereferences the pointer.
    QVERIFY(list.at(0)->drill());
    QCOMPARE(list.at(0)->drill()->questions, QList<int>{kept});

    // The entries page shows the chosen questions in the library's table:
    // type, question and level, without the lock column.
    for (const char *name : {SESSION_MAIN_CONNECTION, SESSION_LOCAL_CONNECTION}) {
        // cloneDatabase() copies the connection settings under a new name but does not open the
        // connection. The session is given no database, so it has to find these two by name.
        QSqlDatabase db = QSqlDatabase::cloneDatabase(fx.database(), QString::fromLatin1(name));
        QVERIFY(db.open());
    }
    // Matches the APP_NUM of 1 in the course row inserted above.
    programSettings()->appNum = 1;
    {
        TAppSession session;
        session.reconnect();
        QVERIFY(session.reloadCourses(true));
        TCourseEntriesPage page(23, &session, nullptr, 1000100);
        auto *table = qobject_cast<TContentQuestionsWidget *>(page.libraryQuestions);
        QVERIFY(table);
        // The count includes the hidden column 1, so three of the four columns are seen.
        QCOMPARE(table->columnCount(), 4);
        QVERIFY(table->isColumnHidden(1));
        QCOMPARE(table->headerItem()->text(0), QStringLiteral("Type"));
        QCOMPARE(table->headerItem()->text(3), QStringLiteral("Level"));
        // Two question rows were stored, and one item shows that the page leaves out the unknown
        // question as well.
        QCOMPARE(table->topLevelItemCount(), 1);
        QCOMPARE(table->itemValue(table->topLevelItem(0)), kept);
        QCOMPARE(table->topLevelItem(0)->text(2),
                 contentQuestionData().questions.findByNumber(kept)->displayText());
    }
    // The library data is shared by the whole process. It is cleared after the block above has
    // destroyed the page and the session, which may still refer to it.
    contentQuestionData().clear();
}

QTEST_MAIN(TestAdminSetup)
#include "tst_adminsetup.moc"
