// A level made on the syllabus levels page of every topic, on both
// connections: it is stored with its topic's settings, opens in the topic's
// level editor and saves from there, as wired by the program.
#include <QSqlQuery>
#include <QtTest>

#include "app/programwiring.h"
#include "app/startup.h"
#include "courses/editors/syllabusentriespage.h"
#include "courses/syllabus.h"
#include "drills/drill.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "leveleditors/leveleditform.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

class TestNewLevels : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;
    TConnectionFixture connections;
    std::unique_ptr<TAppSession> session;
    int schoolSyllabus = 0;
    QStringList boxes;

    QStringList rows(const QString &sql) const { return queryRows(fx.database(), sql); }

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
            if (loader.kind == TStartupLoader::Plain && loader.load)
                QVERIFY2(loader.load(r, context), qPrintable(QLatin1String(loader.stepText) + r.text()));
            else if (loader.kind == TStartupLoader::ErrorLines && loader.lines)
                QVERIFY2(loader.lines(context).isEmpty(), loader.stepText);
            else if (loader.kind == TStartupLoader::ErrorText && loader.text)
                QVERIFY2(loader.text(context).isEmpty(), loader.stepText);
        }
        QVERIFY(session->topicManager() && !session->topicManager()->registeredTopics.isEmpty());
        QVERIFY(session->reloadSyllabi(true));
        TTaskResult r;
        schoolSyllabus = session->syllabi()->copySyllabus(r, fx.database(), session->topicManager(), 15);
        QVERIFY2(schoolSyllabus > 0, qPrintable(r.text()));
        setMessageBoxHook([this](const TMessageBoxRecord &box) {
            boxes << box.title + QStringLiteral(": ") + box.text + QLatin1Char('\n') + box.details;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        setMessageBoxHook({});
        session.reset();
    }

    void cleanup()
    {
        connections.use(TConnectionFixture::Embedded);
        session->mainDatabase() = fx.database();
    }

    void everyTopic_data()
    {
        TConnectionFixture::addColumn();
        QTest::addColumn<int>("topic");
        for (const TTopicPtr &t : qAsConst(session->topicManager()->registeredTopics)) {
            if (t->customTopic || t->topicCode.isEmpty())
                continue;
            for (TConnectionFixture::Kind kind : TConnectionFixture::kinds())
                TConnectionFixture::newRow(t->topicCode, kind) << t->topicNum;
        }
    }
    void everyTopic()
    {
        QFETCH(int, topic);
        const QSqlDatabase db = connections.useFetched();
        session->mainDatabase() = db;
        boxes.clear();
        const TRegisteredTopicPtr registered = session->topicManager()->findTopic(topic);
        QVERIFY(registered);
        const QString table = registered->databaseName;

        TSyllabusEntriesPage page(15, session.get());
        page.setSyllabus(schoolSyllabus);
        page.findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(topic);
        QCOMPARE(page.shownTopic(), topic);
        QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
        QVERIFY(page.shownLevels() && !page.shownLevels()->isEmpty());
        const int number = page.shownLevels()->last()->levelDefNum;
        QVERIFY(page.canLeave());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QCOMPARE(rows(QStringLiteral("select TOPIC_NUM from G_LEVEL where LEVEL_DEF_NUM = %1").arg(number)),
                 QStringList(QString::number(topic)));
        if (!table.isEmpty())
            QCOMPARE(rows(QStringLiteral("select count(*) from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(number)),
                     QStringList("1"));

        QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        TLevelEditForm *form = page.openLevelEditor();
        QVERIFY(form);
        TDrill *drill = form->drill();
        QVERIFY(drill && drill->currentTopicLevel());
        QCOMPARE(drill->currentTopicLevel()->levelNum, number);
        drill->currentTopicLevel()->rowModified = true;
        drill->currentTopicLevel()->subLevelsModified = true;
        TTaskResult r;
        QVERIFY2(drill->saveLevel(r, db), qPrintable(r.text()));
        emit form->finished(0);
        form->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A level stored without its settings row, as levels were made before,
    // opens in the editor with the topic's defaults; its sub-table rows stay.
    void levelWithoutItsRow_data()
    {
        TConnectionFixture::addColumn();
        QTest::addColumn<int>("topic");
        for (TConnectionFixture::Kind kind : TConnectionFixture::kinds()) {
            TConnectionFixture::newRow(QStringLiteral("Cadences"), kind) << 218;
            TConnectionFixture::newRow(QStringLiteral("Rhythm Dictation, key alone"), kind) << 221;
        }
    }
    void levelWithoutItsRow()
    {
        QFETCH(int, topic);
        const QSqlDatabase db = connections.useFetched();
        session->mainDatabase() = db;
        boxes.clear();
        const QString table = session->topicManager()->findTopic(topic)->databaseName;
        TSyllabusEntriesPage page(15, session.get());
        page.setSyllabus(schoolSyllabus);
        page.findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(topic);
        QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
        const int number = page.shownLevels()->last()->levelDefNum;
        QVERIFY(page.canLeave());
        QSqlQuery served(fx.database());
        QVERIFY(served.exec(QStringLiteral("delete from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(number)));
        QVERIFY(served.exec(QStringLiteral("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, "
                                           "QUESTION_NUM) values (%1, 1, 7)").arg(number)));
        QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QVERIFY(page.openLevelEditor());
        QCOMPARE(page.openLevelEditor()->drill()->currentTopicLevel()->libraryQuestions, QList<int>{7});
        QCOMPARE(rows(QStringLiteral("select count(*) from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(number)),
                 QStringList("1"));
        emit page.openLevelEditor()->finished(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestNewLevels)
#include "tst_newlevels.moc"
