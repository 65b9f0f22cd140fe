// Stored levels of every topic opened in the topic's level editor from the
// syllabus levels page and closed without a change, on both connections: the
// rows stay as they were stored. Closing writes nothing then; what the editor
// itself writes back of an unchanged level is checked apart.
#include <QPointer>
#include <QSqlQuery>
#include <QtTest>

#include "app/programwiring.h"
#include "app/startup.h"
#include "courses/editors/syllabusentriespage.h"
#include "courses/syllabus.h"
#include "drills/drill.h"
#include "drills/levels/level.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "leveleditors/leveleditform.h"
#include "leveleditors/leveleditor.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testshard.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

// Opens stored levels in the level editor through the syllabus entries page and compares their
// database rows, as text, before and after. initTestCase builds the database, loads the program's
// lists into one shared session and notes which tables hold level rows; the data functions then
// pick levels by topic and connection, and roundTrip opens, optionally saves, and closes them one
// by one. Rows are read from the fixture's own database, whichever connection the editor works on.
// Message boxes go to a hook that collects them, so an unexpected box fails the row.
class TestLevelRoundTrip : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;
    // Started on fx and declared after it, so it is destroyed before the database it serves.
    TConnectionFixture connections;
    std::unique_ptr<TAppSession> session;
    // Number of the syllabus copy made in initTestCase; it stays 0 until the copy succeeds.
    int schoolSyllabus = 0;
    // Title, text and details of the boxes shown since roundTrip last cleared the list.
    QStringList boxes;
    // Topic tables first, then the L_ tables with a LEVEL_DEF_NUM column, each name once.
    // levelRows reads them for each level, before and after the editor.
    QStringList levelTables;

    QStringList rows(const QString &sql) const { return queryRows(fx.database(), sql); }

    // The level's rows in every table that holds level settings.
    // One transaction for all of them: a commit a table cost a tenth of the test.
    QStringList levelRows(int level) const
    {
        QSqlDatabase db = fx.database();
        // own is false when no transaction could be begun here; the commit below is then left out,
        // so that it ends only a transaction started by this method.
        const bool own = db.transaction();
        QStringList out;
        for (const QString &table : levelTables)
            for (const QString &r : rows(QStringLiteral("select * from %1 where LEVEL_DEF_NUM = %2 order by 1, 2, 3")
                                             .arg(table)
                                             .arg(level)))
                out << table + QLatin1Char(':') + r;
        if (own)
            db.commit();
        return out;
    }

    // QVERIFY2 returns from this helper alone: a failed statement is reported with its SQL, but
    // the caller runs on.
    void exec(const QString &sql)
    {
        QSqlQuery q(fx.database());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

    // The first, a middle and the last level of each topic in the school's
    // syllabus, and the cadence levels above; the cloud takes their
    // neighbours, as the embedded rows saved these already.
    void addLevelRows()
    {
        // The fixture's column goes in first; its newRow fills that one, and the values streamed
        // after it fill topic and levels in this order.
        TConnectionFixture::addColumn();
        QTest::addColumn<int>("topic");
        QTest::addColumn<QList<int>>("levels");
        TSyllabus *syllabus = session->syllabi()->findNum(schoolSyllabus);
        QVERIFY(syllabus);
        int row = 0;
        for (const TTopicPtr &t : qAsConst(session->topicManager()->registeredTopics)) {
            if (t->customTopic || t->topicCode.isEmpty())
                continue;
            const TLevelList *list = syllabus->findTopic(t->topicNum);
            // The order of the conditions matters: row counts only topics that have levels, so the
            // shards divide topics that give rows, and both connections of a topic fall into the
            // same shard.
            if (!list || list->isEmpty() || !inTestShard(row++))
                continue;
            const int n = list->count();
            for (TConnectionFixture::Kind kind : TConnectionFixture::kinds()) {
                // With 10 levels the embedded row takes indexes 0, 5 and 9, the cloud row 1, 6 and
                // 8. With 2 levels the embedded row takes 0 and 1, while the cloud row gets 1, 2
                // and 0 and drops 2 as out of range.
                const int step = kind == TConnectionFixture::Embedded ? 0 : 1;
                QList<int> levels;
                for (int i : {step, n / 2 + step, n - 1 - step})
                    if (i >= 0 && i < n && !levels.contains(list->at(i)->levelDefNum))
                        levels << list->at(i)->levelDefNum;
                TConnectionFixture::newRow(t->topicCode, kind) << t->topicNum << levels;
            }
        }
    }

    // Runs one data row. With saveWhatEditorWrites the editor's values are put into the level and
    // saved although nobody edited it; without it the form is only opened and closed.
    void roundTrip(bool saveWhatEditorWrites)
    {
        QFETCH(int, topic);
        QFETCH(QList<int>, levels);
        const QSqlDatabase db = connections.useFetched();
        // The page and the editor work on the fetched connection through the session; cleanup puts
        // the embedded one back.
        session->mainDatabase() = db;
        boxes.clear();
        TSyllabusEntriesPage page(15, session.get());
        page.setSyllabus(schoolSyllabus);
        page.findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(topic);
        QCOMPARE(page.shownTopic(), topic);
        auto *levelList = page.findChild<TListWidget *>(QStringLiteral("levelList"));
        QStringList changed;
        for (int number : qAsConst(levels)) {
            const QStringList stored = levelRows(number);
            levelList->setCurrentValue(number);
            // Called by name, so the slot's name must stay as it is. In the same thread the call
            // is direct, so the form can be asked for right after it.
            QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
            // The form may be deleted once closed; the guarded pointer turns null then instead of
            // dangling.
            QPointer<TLevelEditForm> form = page.openLevelEditor();
            QVERIFY2(form && form->editor(), qPrintable(boxes.join(QLatin1Char('\n'))));
            TTopicLevel *level = form->drill()->currentTopicLevel();
            QCOMPARE(level->levelNum, number);
            form->show();
            // a language change while it is open shows the same level
            form->retranslateUi();
            if (saveWhatEditorWrites) {
                form->editor()->writeLevel();
                // No edit has marked the level as changed, so both marks are set by hand before
                // the save.
                level->rowModified = true;
                level->subLevelsModified = true;
                TTaskResult r;
                QVERIFY2(form->drill()->saveLevel(r, db), qPrintable(r.text()));
            }
            QVERIFY2(form->close(), qPrintable(boxes.join('\n')));
            // Deletions put off with deleteLater happen now, not at the next return to the event
            // loop, so a closed form is gone before the rows are read again and the next level
            // opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QStringList saved = levelRows(number);
            // Rows are compared as sets, so their order does not matter. A row with one altered
            // value shows up twice: as "-" with the old text and as "+" with the new.
            for (const QString &row : stored)
                if (!saved.contains(row))
                    changed << QStringLiteral("%1 - %2").arg(number).arg(row);
            for (const QString &row : saved)
                if (!stored.contains(row))
                    changed << QStringLiteral("%1 + %2").arg(number).arg(row);
        }
        // editors whose write restates a stored level by their own rules
        static const QString cadences = QStringLiteral(
            "internal cadences dropped while one cadence is asked for; a final cadence brings those of the same chords");
        static const QString contexts = QStringLiteral("chords without contexts get their default contexts");
        static const QString rhythm = QStringLiteral("a hidden tapping accuracy stores 0; note values the time signature does not offer are dropped");
        // Keyed by topic code; the text is the reason given for the expected failure.
        static const QHash<QString, QString> restated{
            {QStringLiteral("S_ADVCHOPRO"), cadences + QStringLiteral("; the chord count clamps to 16 to 32")},
            {QStringLiteral("S_ADVPARDIC"), cadences + QStringLiteral("; the chord count clamps to 16 to 32")},
            {QStringLiteral("S_CHOPRO"), cadences},
            {QStringLiteral("S_PARDIC"), cadences},
            {QStringLiteral("S_CHOIMI"), contexts},
            {QStringLiteral("S_CHOREC"), contexts},
            {QStringLiteral("S_CHOSIN"), contexts + QStringLiteral("; a hidden MIDI in row stores not allowed")},
            {QStringLiteral("S_JAZCHO"), contexts},
            {QStringLiteral("S_JAZCHOIMI"), contexts},
            {QStringLiteral("S_JAZCHOSIN"), contexts + QStringLiteral("; a hidden MIDI in row stores not allowed")},
            {QStringLiteral("S_JAZCHOPRO"), QStringLiteral("progressions stored in the list's order")},
            {QStringLiteral("S_MELDIC"), QStringLiteral("no compound rests at compound difficulty 1")},
            {QStringLiteral("S_PITDIC"), QStringLiteral("a largest interval below 2 stores 7")},
            {QStringLiteral("S_METREC"), rhythm},
            {QStringLiteral("S_RHYCOM"), rhythm},
            {QStringLiteral("S_RHYDIC"), rhythm},
            {QStringLiteral("S_RHYIMI"), rhythm},
        };
        // The data tag starts with the topic code and a slash, so the part before the first slash
        // is the key into restated.
        const QString code = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char('/'), 0, 0);
        // The failure is expected only when rows did change, as a check that passes against
        // expectation counts as a failure itself. It applies to the very next check, so nothing
        // may come between; Continue lets the box check still run.
        if (saveWhatEditorWrites && restated.contains(code) && !changed.isEmpty())
            QEXPECT_FAIL("", qPrintable(restated.value(code)), Continue);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join('\n')));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    }

private slots:
    void initTestCase()
    {
        registerProgramParts();
        programSettings()->appNum = 1;
        programSettings()->fluidsynth_load_fonts = false;
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
        connections.use(TConnectionFixture::Embedded);
        session.reset(new TAppSession);
        // Main and local database are the same here, so the loaders find their tables through
        // either.
        session->mainDatabase() = fx.database();
        session->localDatabase() = fx.database();
        // the reference lists and topics the program loads at start-up
        TStartupLoadContext context;
        context.session = session.get();
        context.database = fx.database();
        for (const TStartupLoader &loader : startupLoaders()) {
            if (loader.loadSwitch == lsLtiTasks || loader.loadSwitch == lsLessons)
                continue;
            TTaskResult r;
            // The kinds report success differently: a Plain loader returns true, while the other
            // two return their errors, so an empty result is the good one.
            if (loader.kind == TStartupLoader::Plain && loader.load)
                QVERIFY2(loader.load(r, context), qPrintable(QLatin1String(loader.stepText) + r.text()));
            else if (loader.kind == TStartupLoader::ErrorLines && loader.lines)
                QVERIFY2(loader.lines(context).isEmpty(), loader.stepText);
            else if (loader.kind == TStartupLoader::ErrorText && loader.text)
                QVERIFY2(loader.text(context).isEmpty(), loader.stepText);
        }
        QVERIFY(session->reloadSyllabi(true));
        TTaskResult r;
        schoolSyllabus = session->syllabi()->copySyllabus(r, fx.database(), session->topicManager(), 15);
        QVERIFY2(schoolSyllabus > 0, qPrintable(r.text()));
        // cadence levels offering "IV6 - V" in major keys only
        for (int level : {218900, 218901}) {
            // arg() replaces each %1 at once, so 218900 becomes the level's number, its sequence
            // number and part of its name. Where these two levels end the topic's list, the
            // embedded row takes 218901 as the last level and the cloud row 218900 beside it.
            exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                "LEVEL_NAME, LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) values "
                                "(%1, %2, 218, %1, 'Major keys only %1', '', 0, 0, 0)")
                     .arg(level)
                     .arg(schoolSyllabus));
            exec(QStringLiteral("insert into S_CAD (LEVEL_DEF_NUM, MAJOR, MINOR, CADENCE_NAMES, CADENCE_NUMS, "
                                "TERMINOLOGY, PLAY_ONE, PLAY_ONE_MELODY, PLAY_TWO_MELODY) values (%1, 1, 0, 0, 1, 0, "
                                "1, 0, 0)")
                     .arg(level));
            for (int number : {0, 1, 7})
                exec(QStringLiteral("insert into L_CAD_NUMBER (LEVEL_DEF_NUM, NUMBER_INDEX) values (%1, %2)")
                         .arg(level)
                         .arg(number));
        }
        // The session read the syllabi before the two cadence levels were inserted; without this
        // second load addLevelRows would not see them.
        QVERIFY(session->reloadSyllabi(true));
        for (const TTopicPtr &t : qAsConst(session->topicManager()->registeredTopics))
            if (!t->databaseName.isEmpty())
                levelTables << t->databaseName;
        // Firebird pads the names in its system tables with blanks, hence the trim; a padded name
        // would not match the same table named by a topic.
        levelTables += rows("select trim(RDB$RELATION_NAME) from RDB$RELATION_FIELDS where RDB$FIELD_NAME = "
                            "'LEVEL_DEF_NUM' and RDB$RELATION_NAME starting with 'L_' order by 1");
        levelTables.removeDuplicates();
        // Installed after the loading, so only boxes from the tests are collected. Ok is the
        // answer to each box, so none waits for a person.
        setMessageBoxHook([this](const TMessageBoxRecord &box) {
            boxes << box.title + QStringLiteral(": ") + box.text + QLatin1Char('\n') + box.details;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The hook holds this object, so it goes before the object does; the session goes while fx
        // and connections still exist.
        setMessageBoxHook({});
        session.reset();
    }

    // Runs after each data row, a failed one too, so the next row starts from the embedded
    // connection.
    void cleanup()
    {
        connections.use(TConnectionFixture::Embedded);
        session->mainDatabase() = fx.database();
    }

    void openAndCloseChangesNothing_data() { addLevelRows(); }
    void openAndCloseChangesNothing() { roundTrip(false); }

    // The editor's own write of a level it showed, saved as a change would be.
    void editorWritesBackAsStored_data() { addLevelRows(); }
    void editorWritesBackAsStored() { roundTrip(true); }

};

QTEST_MAIN(TestLevelRoundTrip)
#include "tst_levelroundtrip.moc"
