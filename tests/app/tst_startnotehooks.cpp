// The level edit form as the program wires it: the recognition editors'
// "Fixed" starting note runs the starting-note dialog installed at start-up
// and the note picked is saved with the level; a user's own level edits its
// drill options on the "Custom user options" tab.

#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

#include "app/programwiring.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "courses/editors/syllabusoptions.h"
#include "database/sqlquery.h"
#include "drills/levels/level.h"
#include "leveleditors/leveleditform.h"
#include "leveleditors/rangedialogs.h"
#include "settings/programsettings.h"
#include "tests/leveleditors/notepicking.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "topics/chords/schorecdrill.h"
#include "topics/chords/schoreclevel.h"
#include "topics/chords/schorecleveleditor.h"
#include "topics/chords/schorectopic.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintreclevel.h"
#include "topics/intervals/sintrecleveleditor.h"

namespace {
// Texts of the message boxes shown since the current test began. They are joined into failure
// messages, so a refused save or note shows its reason.
QStringList &boxes()
{
    static QStringList list;
    return list;
}
} // namespace

// Each recognition test changes a level through the edit form, closes the form to save it, and
// then reads the level back into a new drill. The database in fx is built once and shared, so
// changes made by one test stay for the next.
class TestStartNoteHooks : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

    // The topic's record as start-up reads it: its default range comes from G_TOPICS.
    bool readTopic(TRegisteredTopic &topic)
    {
        TSqlQuery q(fx.database());
        TTaskResult r;
        if (!q.exec(r, QStringLiteral("select * from G_TOPICS where TOPIC_NUM = %1").arg(topic.topicNum)) || !q.next())
            return false;
        TTopicFieldIndexes f;
        // The column positions are taken from the query's record first; readRecord needs them to
        // find its fields.
        f.locate(q.record());
        topic.readRecord(q, f);
        return true;
    }

    // Builds a drill over the topic's first count levels, numbered topicNum * 1000 + i: topic 5
    // with a count of 3 would read 5001, 5002 and 5003. Returns null if the topic, a level or the
    // topic's level data can't be read; otherwise the caller owns the drill.
    template <class Drill> Drill *makeDrill(TRegisteredTopic &topic, int count)
    {
        if (!readTopic(topic))
            return nullptr;
        auto *drill = new Drill(&topic);
        // The drill then deletes its levels with itself. A level that failed to read isn't in the
        // list yet, which is why it is deleted separately below.
        drill->levels.setOwnsItems(true);
        for (int i = 1; i <= count; ++i) {
            auto *level = new TLevel;
            TTaskResult r;
            if (!level->read(r, fx.database(), topic.topicNum * 1000 + i, false)) {
                delete level;
                delete drill;
                return nullptr;
            }
            drill->levels.add(level);
        }
        TTaskResult r;
        if (!drill->readTopicLevel(r, fx.database())) {
            qWarning() << r.text();
            delete drill;
            return nullptr;
        }
        // the first level: small intervals and chords leave room for a fixed start
        drill->currentLevel = 0;
        return drill;
    }

    // START_FIXED and STARTING_NOTE of a level as stored.
    QPair<int, QString> storedStart(const TRegisteredTopic &topic, int levelNum)
    {
        // A failed query or a missing level gives -1 and an empty note, which can't equal the
        // expected pair that begins with 1.
        QSqlQuery q(fx.database());
        if (!q.exec(QStringLiteral("select START_FIXED, STARTING_NOTE from %1 where LEVEL_DEF_NUM = %2")
                        .arg(topic.databaseName)
                        .arg(levelNum))
            || !q.next())
            return {-1, QString()};
        // Trimmed so that blanks padding the stored text don't upset the comparison with
        // pitchStoredText.
        return {q.value(0).toInt(), q.value(1).toString().trimmed()};
    }

    // Clicks "Fixed", picks the note on the dialog's staff and closes the dialog.
    bool chooseFixed(QRadioButton *fixed, const TPitch &note)
    {
        bool opened = false;
        // The click below doesn't return while the modal dialog is open, so the work on the dialog
        // is queued first and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmInputStartNote *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const bool picked = pickNote(dialog->selectNote, note);
            // True only if the note was taken and the dialog agreed to close. After a refused note
            // close isn't called, so the dialog is still visible and is rejected below.
            opened = picked && dialog->close();
            // a refused note must not leave the test waiting on the dialog
            if (dialog->isVisible())
                dialog->reject();
        });
        fixed->click();
        return opened;
    }

    // Queues its work before the click as chooseFixed does, but leaves the dialog with Escape and
    // picks nothing. The result tells only that the dialog came up; the caller checks which button
    // ends up checked.
    bool escapeFixed(QRadioButton *fixed)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmInputStartNote *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        fixed->click();
        return opened;
    }

private slots:
    void initTestCase()
    {
        setMessageBoxHook([](const TMessageBoxRecord &r) {
            boxes().append(r.text);
            return QMessageBox::Ok;
        });
        programSettings()->databaseCloud = false;
        registerProgramParts();
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        // The chord data is a shared instance, loaded once here before the chord drills are made.
        QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
    }

    void init() { boxes().clear(); }

    void intervalRecognition()
    {
        const TPitch a4(TNoteNameClass::nnA, 4);
        TRegisteredTopic &topic = intRecTopic();
        // The first level's number, the one that makeDrill selects with currentLevel 0 and so the
        // one the form edits.
        const int levelNum = topic.topicNum * 1000 + 1;
        {
            // The drill is declared before the form, so the form that points to it is destroyed
            // first. Both are gone at the end of the block, so what follows comes from the
            // database and not from memory.
            QScopedPointer<TSIntRecDrill> drill(makeDrill<TSIntRecDrill>(topic, 3));
            QVERIFY(drill);
            TLevelEditForm form(nullptr, drill.data(), true);
            form.show();
            auto *editor = qobject_cast<TSIntRecLevelEditor *>(form.editor());
            QVERIFY(editor);
            QVERIFY2(chooseFixed(editor->startFixed, a4), qPrintable(boxes().join(QLatin1Char(10))));
            QVERIFY(editor->startFixed->isChecked());
            // Closing the form is what saves the level; a false result means that it refused to
            // close.
            QVERIFY2(form.close(), qPrintable(boxes().join('\n')));
        }
        QCOMPARE(storedStart(topic, levelNum), qMakePair(1, pitchStoredText(a4)));
        QScopedPointer<TSIntRecDrill> drill(makeDrill<TSIntRecDrill>(topic, 3));
        QVERIFY(drill);
        {
            TLevelEditForm form(nullptr, drill.data(), true);
            auto *editor = qobject_cast<TSIntRecLevelEditor *>(form.editor());
            QVERIFY(editor->startFixed->isChecked());
        }
        // A random start could hit A4 once by luck; ten different seeds that all start on A4 show
        // that the saved note is used.
        for (quint32 seed = 1; seed <= 10; ++seed) {
            seedRandom(seed);
            QCOMPARE(drill->generateQuestion(), QString());
            QCOMPARE(drill->intervalNotes.at(0).pitch(), a4);
        }
        // Escape on a level without a starting note goes back to Random.
        TLevelEditForm form(nullptr, drill.data(), true);
        auto *editor = qobject_cast<TSIntRecLevelEditor *>(form.editor());
        // The level was read back with Fixed checked, so Random is chosen first to give Escape a
        // choice to go back to.
        editor->startRandom->click();
        auto *level = qobject_cast<TSIntRecLevel *>(drill->currentTopicLevel());
        QVERIFY(level);
        // Empties the A4 that came from the database, which makes this a level without a starting
        // note.
        level->startNoteRange.startNote = TPitch();
        QVERIFY(escapeFixed(editor->startFixed));
        QVERIFY(editor->startRandom->isChecked());
    }

    void chordRecognition()
    {
        const TPitch g4(TNoteNameClass::nnG, 4);
        TRegisteredTopic &topic = choRecTopic();
        const int levelNum = topic.topicNum * 1000 + 1;
        {
            QScopedPointer<TSChoRecDrill> drill(makeDrill<TSChoRecDrill>(topic, 3));
            QVERIFY(drill);
            TLevelEditForm form(nullptr, drill.data(), true);
            form.show();
            auto *editor = qobject_cast<TSChoRecLevelEditor *>(form.editor());
            QVERIFY(editor);
            auto *fixed = editor->findChild<QRadioButton *>("startFixed");
            QVERIFY(fixed);
            QVERIFY2(chooseFixed(fixed, g4), qPrintable(boxes().join(QLatin1Char(10))));
            QVERIFY2(fixed->isChecked(), qPrintable(boxes().join('\n')));
            QVERIFY2(form.close(), qPrintable(boxes().join('\n')));
        }
        QCOMPARE(storedStart(topic, levelNum), qMakePair(1, pitchStoredText(g4)));
        QScopedPointer<TSChoRecDrill> drill(makeDrill<TSChoRecDrill>(topic, 3));
        QVERIFY(drill);
        TLevelEditForm form(nullptr, drill.data(), true);
        auto *editor = qobject_cast<TSChoRecLevelEditor *>(form.editor());
        auto *fixed = editor->findChild<QRadioButton *>("startFixed");
        QVERIFY(fixed->isChecked());
        for (quint32 seed = 1; seed <= 10; ++seed) {
            seedRandom(seed);
            QCOMPARE(drill->generateQuestion(), QString());
            // The chord drill's start is read from startPitch, where the interval test looks at
            // the first note of the question.
            QCOMPARE(drill->startPitch, g4);
        }
        editor->findChild<QRadioButton *>("startRandom")->click();
        auto *level = qobject_cast<TSChoRecLevel *>(drill->currentTopicLevel());
        QVERIFY(level);
        // As in the interval test, the saved G4 is emptied so that Escape leaves the level with no
        // note to fix.
        level->startNoteRange.startNote = TPitch();
        QVERIFY(escapeFixed(fixed));
        QVERIFY(editor->findChild<QRadioButton *>("startRandom")->isChecked());
    }


    // Covers both sides of the tab: a level as read from the database gets none, while a user's
    // level in custom mode gets it, and a change made there reaches G_DRILL_OPTIONS.
    void customUserOptions()
    {
        TRegisteredTopic &topic = intRecTopic();
        {
            QScopedPointer<TSIntRecDrill> drill(makeDrill<TSIntRecDrill>(topic, 1));
            QVERIFY(drill);
            TLevelEditForm form(nullptr, drill.data(), true);
            QVERIFY(!form.customUserOptions);
        }
        QScopedPointer<TSIntRecDrill> drill(makeDrill<TSIntRecDrill>(topic, 1));
        QVERIFY(drill);
        // Both values are set before the form is built, because the tab already exists or is
        // missing when the constructor returns.
        drill->levels.at(0)->userNum = 7;
        drill->customLevelMode = true;
        TLevelEditForm form(nullptr, drill.data(), true);
        QVERIFY(form.customUserOptions);
        QVERIFY(form.customUserOptions->findChild<TSyllabusOptionsWidget *>());
        QCOMPARE(form.editor()->tabText(form.editor()->indexOf(form.customUserOptions)),
                 QStringLiteral("Custom user options"));
        auto *random = form.customUserOptions->findChild<QRadioButton *>(QStringLiteral("rbInstrumentRandom"));
        // The button must start unchecked, or the click would change nothing and the stored 1
        // would prove nothing.
        QVERIFY(random && !random->isChecked());
        random->click();
        form.show();
        QVERIFY2(form.close(), qPrintable(boxes().join('\n')));
        // A number above 0 shows that the options have a record of their own after the close; the
        // query below uses it to find the row.
        QVERIFY(drill->drillOptions.number > 0);
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("select RANDOM_INSTRUMENT from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = %1")
                           .arg(drill->drillOptions.number)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }
};

QTEST_MAIN(TestStartNoteHooks)
#include "tst_startnotehooks.moc"
