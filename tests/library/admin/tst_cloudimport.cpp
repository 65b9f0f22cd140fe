/*
 * Runs the library page's file import from chosen paths to stored rows, against a cloud server
 * thread started by the test. The server, its connection and the global hooks are set up once,
 * while the session, the page and the school's own file rows are made afresh before each test or
 * data row. The hooks act as the user: one supplies the chosen paths, one records and answers
 * message boxes, one counts openings of the file editor. Results are read directly from the
 * school's database, not through the cloud connection, and compared with the server's count of
 * upload requests.
 */
#include <QAction>
#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>

#include "tests/database/tst_cloudfixture.h"
#include "tests/support/cloudsession.h"
#include "tests/support/schoolswitches.h"

#include "database/cloudconnections.h"
#include "database/clouddriver.h"
#include "library/admin/contentfilepage.h"
#include "library/admin/contentquestionlistpage.h"
#include "library/admin/libraryhooks.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/sources/wavesource.h"
#include "service/cloudserver.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

namespace {

const QByteArray midiBytes = QByteArray::fromHex("4d546864000000060000000101e04d54726b0000000c00903c408360803c0000ff2f00");

// Builds a mono wave file in memory. At 441 Hz and 44100 samples a second a cycle takes exactly
// 100 samples, and the factor 0.5 keeps the peaks at half of full scale.
QByteArray toneWave(int seconds)
{
    QVector<float> samples(44100 * seconds);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * float(std::sin(2 * M_PI * 441.0 * i / 44100.0));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeMonoWave(samples, &out, 44100);
    return out.data();
}

} // namespace

// The library page's import in a cloud session: rows through the cloud SQL
// service, media uploaded to the stand-in's own media server over HTTP.
class TestCloudImport : public QObject
{
    Q_OBJECT
    TCloudTestSchool school;
    std::unique_ptr<TCloudServerThread> server;
    // One handle on the connection named importcloud; the session gets another through
    // mainDatabase(). Both must be gone before the connection is removed.
    QSqlDatabase cloud;
    QTemporaryDir dir;
    std::unique_ptr<TAppSession> session;
    // Built on a raw pointer to the session, so it is destroyed before the session is replaced or
    // released.
    std::unique_ptr<TAdminContentFilePage> page;
    QList<TMessageBoxRecord> boxes;
    // Returned by the open-files hook in place of a file dialog; a test sets it before it triggers
    // the import.
    QStringList chosen;
    int editorRuns = 0;

    // The local QFile is closed by its destructor on return, so the content is flushed before the
    // caller can use the path. Opening for writing truncates, so a second data row can reuse a
    // name such as long.mid.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // The school's own files as the service holds them, with the size of each stored item.
    QStringList serverFiles() const
    {
        // The left join keeps a file row whose blob is missing, so a half-finished import would
        // show up here. The columns come back joined by a bar, as in 'tune.mid|4|1|' and the byte
        // count.
        return queryRows(school.fx.database(),
                         QStringLiteral("select f.FILE_NAME, f.CONTENT_TYPE, f.SIZE_KB, octet_length(d.FILE_BLOB) from "
                                        "C_CONTENT_FILE f left join C_CONTENT_FILE_DATA d on d.UUID = f.UUID where "
                                        "f.FILE_NUM >= 1000000 order by 1"));
    }
    // A failed query and a name without a row both give an empty array, so callers compare the
    // result with expected content.
    QByteArray serverBlob(const QString &fileName) const
    {
        QSqlQuery q(school.fx.database());
        q.prepare(QStringLiteral("select d.FILE_BLOB from C_CONTENT_FILE f join C_CONTENT_FILE_DATA d on d.UUID = "
                                 "f.UUID where f.FILE_NAME = :N"));
        q.bindValue(QStringLiteral(":N"), fileName);
        return q.exec() && q.next() ? q.value(0).toByteArray() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        programSettings()->setAppNum(1);
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        TCloudServerConfig config = school.config(false);
        config.ownMediaServer = true;
        // The server takes its limits in bytes while the settings report kilobytes: 10240 * 1024 =
        // 10485760 bytes is read back as 10240.
        config.mediaItemSizeLimit = 10240 * 1024;
        config.mediaItemSizeWarningLimit = 2048 * 1024;
        server.reset(new TCloudServerThread(config));
        QString error;
        QVERIFY2(server->start(&error), qPrintable(error));
        error = openCloudTestSession(QStringLiteral("importcloud"), server->url(), cloud);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        installWidgetInterfaces();
        setContentFileStore(new TCloudContentFileStore(cloud, true));
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            // Yes accepts a question such as the one about large files; a box without a Yes button
            // is acknowledged with Ok.
            return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
        TAdminContentFilePage::setOpenFilesHook(
            [this](const QString &, const QString &, const QString &) { return chosen; });
        TLibraryPageHooks::setFileEditor([this](TContentFile *, TAppSession *, QWidget *) { ++editorRuns; });
    }

    void cleanupTestCase()
    {
        // The page goes before the session it points to, and the session before the connection it
        // has a handle on. The hooks capture this, so they are taken out as well.
        page.reset();
        session.reset();
        setMessageBoxHook({});
        TAdminContentFilePage::setOpenFilesHook({});
        TLibraryPageHooks::setFileEditor({});
        contentFileData().clear();
        setContentFileStore(nullptr);
        cloud.close();
        // QSqlDatabase::removeDatabase() expects no handle to be in use, so the member is emptied
        // first. The server stops last, after its connection has been closed.
        cloud = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("importcloud"));
        programSettings()->databaseCloud = false;
        server.reset();
    }

    // Runs before each test function and each data row. The school's own files are those numbered
    // from 1000000, so serverFiles() starts out empty.
    void init()
    {
        boxes.clear();
        editorRuns = 0;
        QSqlQuery q(school.fx.database());
        QVERIFY(q.exec(QStringLiteral("delete from C_CONTENT_FILE where FILE_NUM >= 1000000")));
        QVERIFY(q.exec(QStringLiteral("delete from C_CONTENT_FILE_DATA")));
        session.reset(new TAppSession(true));
        session->mainDatabase() = cloud;
        page.reset(new TAdminContentFilePage(30, session.get()));
    }

    void cleanup() { page.reset(); }

    // The session's limits come from the service, in kilobytes.
    void limitsFromTheService()
    {
        QCOMPARE(programSettings()->mediaItemSizeLimit(), 10240);
        QCOMPARE(programSettings()->mediaItemSizeWarningLimit(), 2048);
    }

    // A file at the limit is uploaded (after the large-file question); one byte more is refused
    // before anything reaches the service.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("at the limit") << 0;
        QTest::newRow("one byte more") << 1;
    }

    void sizeLimit()
    {
        QFETCH(int, extra);
        // The padding makes the file exactly 10485760 bytes for extra 0 and 10485761 for extra 1,
        // one on each side of the limit.
        const QByteArray bytes = midiBytes + QByteArray(10240 * 1024 - midiBytes.size() + extra, '\0');
        chosen = QStringList{write(QStringLiteral("long.mid"), bytes)};
        // The server lives through all tests and keeps counting, so the checks use the difference
        // from here.
        const int uploads = server->server()->mediaRequests(QStringLiteral("upload"));
        page->on_actionImportFiles_triggered();
        QVERIFY(boxes.size() >= 2);
        QVERIFY(boxes.at(0).text.startsWith(QStringLiteral("Please ensure that you have appropriate permissions")));
        if (extra == 0) {
            QVERIFY(boxes.at(1).text.startsWith(QStringLiteral("The media file is large")));
            QCOMPARE(boxes.size(), 2);
            QCOMPARE(serverFiles(), QStringList({QStringLiteral("long.mid|4|10240|%1").arg(bytes.size())}));
            QCOMPARE(serverBlob(QStringLiteral("long.mid")), bytes);
            QCOMPARE(server->server()->mediaRequests(QStringLiteral("upload")), uploads + 1);
            QCOMPARE(editorRuns, 1);
        } else {
            // The second box is the refusal itself, so the large-file question is not asked for a
            // file that is turned down anyway.
            QCOMPARE(boxes.size(), 2);
            QVERIFY2(boxes.at(1).text.startsWith(QStringLiteral("Unable to import file 'long.mid'.")),
                     qPrintable(boxes.at(1).text));
            QVERIFY2((boxes.at(1).text + boxes.at(1).details).contains(QStringLiteral("Media files are limited to "
                                                                                      "10240kb.")),
                     qPrintable(boxes.at(1).text + QLatin1Char('|') + boxes.at(1).details));
            QVERIFY(serverFiles().isEmpty());
            QCOMPARE(server->server()->mediaRequests(QStringLiteral("upload")), uploads);
            QCOMPARE(editorRuns, 0);
        }
    }

    // A sound file reaches the service as Ogg Opus with its converted size; MIDI unchanged; several
    // files open no details.
    void soundAndMidi()
    {
        chosen = QStringList{write(QStringLiteral("tone.wav"), toneWave(2)),
                             write(QStringLiteral("tune.mid"), midiBytes)};
        page->on_actionImportFiles_triggered();
        QCOMPARE(boxes.size(), 1);
        const QByteArray opus = serverBlob(QStringLiteral("tone.wav"));
        QVERIFY(opus.startsWith("OggS"));
        QCOMPARE(serverBlob(QStringLiteral("tune.mid")), midiBytes);
        // Adding 1023 before the division rounds up to whole kilobytes: 1024 bytes give 1, 1025
        // give 2. The name stays tone.wav although the content is now Opus.
        QCOMPARE(serverFiles(), QStringList({QStringLiteral("tone.wav|1|%1|%2").arg((opus.size() + 1023) / 1024)
                                                 .arg(opus.size()),
                                             QStringLiteral("tune.mid|4|1|%1").arg(midiBytes.size())}));
        QVERIFY(server->server()->lastUploadParts().join(QLatin1Char('\n')).contains(QStringLiteral("tune.mid")));
        QCOMPARE(editorRuns, 0);
        // the library the page shows has both
        int found = 0;
        for (TContentFile *f : contentFileData().files)
            found += f->fileName == QLatin1String("tone.wav") || f->fileName == QLatin1String("tune.mid");
        QCOMPARE(found, 2);
    }

    // The school's switches in its service's start reply govern the import, new notation and new
    // questions: a file of a kind it keeps out is refused before anything is uploaded.
    void switchesOfTheSchool_data()
    {
        // Empty values have a meaning: no import text means the action is enabled, no filters
        // skips the filter check, and no refused text means no box is expected. With both texts
        // empty, as in the last row, no import is tried.
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<QString>("import");        // the Import action's tool tip when it is off
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("refused");       // the box importing tone.wav and tune.mid shows
        QTest::addColumn<bool>("newNotation");
        QTest::addColumn<bool>("newQuestion");
        const QString midi = QStringLiteral("*.kar *.mid *.midi");
        QTest::newRow("only MIDI comes in")
            << QStringList{"library_import_all", "library_import_audio", "library_import_image",
                           "library_import_notation"}
            << QString()
            << QStringList{"All supported files (" + midi + ")", QStringLiteral("MIDI (*.mid *.midi *.kar)")}
            << "The file 'tone.wav' was not imported: your school does not allow files of its kind in the library."
            << true << true;
        QTest::newRow("no imports, no notation, no questions")
            << QStringList{"library_import_all", "library_import_audio", "library_import_image",
                           "library_import_notation", "library_import_midi", "library_create_notation",
                           "question_create_all", "question_create_multi", "question_create_notation",
                           "question_create_tapping"}
            << "Your school does not allow files to be imported into the library." << QStringList()
            << QString() << false << false;
        // The tapping switch is not in this list, and that alone keeps the New button enabled.
        QTest::newRow("questions through one switch of their own")
            << QStringList{"question_create_all", "question_create_multi", "question_create_notation"} << QString()
            << QStringList() << QString() << true << true;
    }

    // Starts a second server on the same school with the given switches off and checks pages built
    // under a session on it. The first connection stays open meanwhile.
    void switchesOfTheSchool()
    {
        QFETCH(QStringList, off);
        QFETCH(QString, import);
        QFETCH(QStringList, filters);
        QFETCH(QString, refused);
        QFETCH(bool, newNotation);
        QFETCH(bool, newQuestion);
        TCloudServerConfig config = school.config(false);
        config.programs = {programSwitchesOff(off)};
        TCloudServerThread switched(config);
        QString error;
        QVERIFY2(switched.start(&error), qPrintable(error));
        QSqlDatabase other;
        error = openCloudTestSession(QStringLiteral("switchedcloud"), switched.url(), other);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Runs on every exit from here, also when a failed check returns early. Being declared
        // after switched, it closes the connection while that server is still running, and then
        // makes the first session current again.
        auto restore = qScopeGuard([&] {
            other.close();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("switchedcloud"));
            adoptCloudTestSession(cloud);
        });
        // The page from init() was built before the second session was opened, so it is replaced
        // by one that sees the new switches.
        page.reset(new TAdminContentFilePage(30, session.get()));
        QAction *importFiles = page->findChild<QAction *>(QStringLiteral("actionImportFiles"));
        QCOMPARE(importFiles->isEnabled(), import.isEmpty());
        QCOMPARE(importFiles->toolTip(),
                 import.isEmpty() ? QStringLiteral("Import one or more files and create extracts") : import);
        QCOMPARE(page->findChild<QAction *>(QStringLiteral("actionNewNotation"))->isEnabled(), newNotation);
        if (!filters.isEmpty())
            QCOMPARE(importFileFilters(), filters);
        TAdminContentQuestionListPage questions(46, session.get());
        questions.setQuestions({});
        QCOMPARE(questions.findChild<QToolButton *>(QStringLiteral("btnNew"))->isEnabled(), newQuestion);
        if (!newQuestion)
            QCOMPARE(questions.findChild<QToolButton *>(QStringLiteral("btnNew"))->toolTip(),
                     QStringLiteral("Your school does not allow new questions."));

        chosen = QStringList{write(QStringLiteral("tone.wav"), toneWave(1)),
                             write(QStringLiteral("tune.mid"), midiBytes)};
        if (!refused.isEmpty() || !import.isEmpty()) {
            // Counted on the first server, because the content store was created with the first
            // connection.
            const int uploads = server->server()->mediaRequests(QStringLiteral("upload"));
            // Calling the slot directly runs it even when the action is disabled; it must then
            // stop without a box. In the first row tune.mid would be allowed, but the refused
            // tone.wav keeps the whole batch out.
            page->on_actionImportFiles_triggered();
            QCOMPARE(boxes.size(), refused.isEmpty() ? 0 : 1);
            if (!refused.isEmpty())
                QCOMPARE(boxes.at(0).text, refused);
            QVERIFY(serverFiles().isEmpty());
            QCOMPARE(server->server()->mediaRequests(QStringLiteral("upload")), uploads);
        }
    }
};

QTEST_MAIN(TestCloudImport)
#include "tst_cloudimport.moc"
