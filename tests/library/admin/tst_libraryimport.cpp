#include <QBuffer>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "library/admin/contentfilepage.h"
#include "library/admin/libraryhooks.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/sources/wavesource.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

namespace {

// Stored media in memory, named by new identifiers.
class TRecordingStore : public TContentFileStore
{
public:
    QHash<QUuid, QByteArray> items;
    QStringList names;
    bool failNext = false;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        data = items.value(uuid);
        return items.contains(uuid);
    }
    bool store(QUuid &uuid, QIODevice *source, const QString &name, TTaskResult &result) override
    {
        if (failNext) {
            result = TTaskResult(QStringLiteral("The server is away."), TTaskResult::etNetworkError);
            return false;
        }
        if (uuid.isNull())
            uuid = QUuid::createUuid();
        items.insert(uuid, source->readAll());
        names << name;
        return true;
    }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

QByteArray pngBytes(int w, int h, bool noisy)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, noisy ? qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x + y * 31) % 256)
                                       : qRgb(200, 100, 50));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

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

const QByteArray midiBytes = QByteArray::fromHex("4d546864000000060000000101e04d54726b0000000c00903c408360803c0000ff2f00");

} // namespace

class TestLibraryImport : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    QTemporaryDir dir;
    std::unique_ptr<TAppSession> session;
    std::unique_ptr<TAdminContentFilePage> page;
    TRecordingStore *store = nullptr;
    QList<TMessageBoxRecord> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList chosen;
    int editorRuns = 0;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QStringList schoolFiles() const
    {
        return queryRows(fixture.database(), QStringLiteral("select FILE_NAME, CONTENT_TYPE, SIZE_KB from "
                                                            "C_CONTENT_FILE where FILE_NUM >= 1000000 order by 1"));
    }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
        installWidgetInterfaces();
        TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
        store = new TRecordingStore;
        setContentFileStore(store);
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
        TAdminContentFilePage::setOpenFilesHook(
            [this](const QString &, const QString &, const QString &) { return chosen; });
        TLibraryPageHooks::setFileEditor([this](TContentFile *, TAppSession *, QWidget *) { ++editorRuns; });
    }

    void cleanupTestCase()
    {
        page.reset();
        setMessageBoxHook({});
        TAdminContentFilePage::setOpenFilesHook({});
        TLibraryPageHooks::setFileEditor({});
        contentFileData().clear();
    }

    void init()
    {
        boxes.clear();
        answer = QMessageBox::Yes;
        editorRuns = 0;
        store->items.clear();
        store->names.clear();
        store->failNext = false;
        programSettings()->media_item_size_limit = 10240;
        programSettings()->media_item_size_warning_limit = 2048;
        QSqlQuery q(fixture.database());
        QVERIFY(q.exec(QStringLiteral("delete from C_CONTENT_FILE where FILE_NUM >= 1000000")));
        session.reset(new TAppSession(true));
        session->mainDatabase() = fixture.database();
        page.reset(new TAdminContentFilePage(30, session.get()));
    }

    void cleanup() { page.reset(); }

    void sizeLimit()
    {
        TTaskResult result;
        bool warned = true;
        QVERIFY(page->checkBlobSize(10240u * 1024u, result, warned));
        QVERIFY(!page->checkBlobSize(10240u * 1024u + 1u, result, warned));
        QVERIFY(result.text().startsWith(QStringLiteral("The media file is too large.")));
        QCOMPARE(result.details(), QStringLiteral("Media files are limited to 10240kb."));
        QVERIFY(boxes.isEmpty());
    }

    // One picture: the permission question, the stored bytes, the size and the details dialog.
    void onePicture()
    {
        const QByteArray png = pngBytes(40, 30, false);
        chosen = QStringList{write(QStringLiteral("cat.png"), png)};
        page->on_actionImportFiles_triggered();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(
            QStringLiteral("Please ensure that you have appropriate permissions to use this work.\n\n")));
        QCOMPARE(schoolFiles(), QStringList({QStringLiteral("cat.png|2|%1").arg((png.size() + 1023) / 1024)}));
        QCOMPARE(store->names, QStringList({"cat.png"}));
        QCOMPARE(store->items.values().value(0), png);
        QCOMPARE(editorRuns, 1);
        TContentFile *file = contentFileData().files.fileByNum(page->currentItem().second);
        QVERIFY(file);
        QCOMPARE(file->defaultExtract()->sizeText().trimmed(), QStringLiteral("40x30px"));
        QCOMPARE(queryRows(fixture.database(),
                           QStringLiteral("select UUID from C_CONTENT_FILE where FILE_NUM = %1").arg(file->fileNum)),
                 QStringList({file->uuid.toString()}));
    }

    // Three large files ask once; No ends the run without a message and stores nothing.
    void largeFiles_data()
    {
        QTest::addColumn<int>("answerLarge");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void largeFiles()
    {
        QFETCH(int, answerLarge);
        programSettings()->media_item_size_warning_limit = 1;
        chosen.clear();
        for (const char *name : {"a.png", "b.png", "c.png"})
            chosen << write(QLatin1String(name), pngBytes(60, 60, true));
        QVERIFY(QFileInfo(chosen.first()).size() > 1024);
        setMessageBoxHook([&](const TMessageBoxRecord &r) {
            boxes << r;
            return r.text.startsWith(QStringLiteral("The media file is large"))
                       ? QMessageBox::StandardButton(answerLarge)
                       : QMessageBox::Yes;
        });
        page->on_actionImportFiles_triggered();
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("Please ensure that you have appropriate permissions to "
                                                             "use these works.")));
        QVERIFY(boxes.at(1).text.startsWith(QStringLiteral("The media file is large, which may impact performance")));
        QCOMPARE(schoolFiles().size(), answerLarge == QMessageBox::Yes ? 3 : 0);
        QCOMPARE(store->items.size(), answerLarge == QMessageBox::Yes ? 3 : 0);
        QCOMPARE(editorRuns, 0);
    }

    // A sound file is stored as Ogg Opus with the converted size; MIDI is stored unchanged.
    void soundAndMidi()
    {
        chosen = QStringList{write(QStringLiteral("tone.wav"), toneWave(2)), write(QStringLiteral("tune.mid"), midiBytes)};
        page->on_actionImportFiles_triggered();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(store->items.size(), 2);
        QByteArray opus, midi;
        for (const QByteArray &b : store->items)
            (b.startsWith("OggS") ? opus : midi) = b;
        QVERIFY(!opus.isEmpty());
        QCOMPARE(midi, midiBytes);
        QCOMPARE(schoolFiles(), QStringList({QStringLiteral("tone.wav|1|%1").arg((opus.size() + 1023) / 1024),
                                             QStringLiteral("tune.mid|4|1")}));
        QVERIFY((opus.size() + 1023) / 1024 < toneWave(2).size() / 1024);
        QCOMPARE(editorRuns, 0);
    }

    // A failure before the upload stores nothing of the run.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::newRow("unknown suffix") << "notes.txt" << QByteArray("hello") << "Unable to import file 'notes.txt'."
                                        << "The file 'notes.txt' is not in a supported file format.";
        QTest::newRow("corrupt picture") << "broken.png" << QByteArray("\x89PNG\r\n\x1a\nrubbish")
                                         << "Unable to import file 'broken.png'." << "Unable to read image.";
        QTest::newRow("too large") << "big.mid" << QByteArray(3 * 1024 + 1, 'x') << "Unable to import file 'big.mid'."
                                   << "The media file is too large.";
    }

    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        programSettings()->media_item_size_limit = 3;
        if (name == QStringLiteral("big.mid"))
            bytes = midiBytes + QByteArray(3 * 1024, '\0');
        chosen = QStringList{write(QStringLiteral("good.mid"), midiBytes), write(name, bytes)};
        page->on_actionImportFiles_triggered();
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes.at(1).text.startsWith(message), qPrintable(boxes.at(1).text));
        QVERIFY2((boxes.at(1).text + boxes.at(1).details).contains(detail),
                 qPrintable(boxes.at(1).text + QLatin1Char('|') + boxes.at(1).details));
        QVERIFY(store->items.isEmpty());
        QVERIFY(schoolFiles().isEmpty());
        QVERIFY(!contentFileData().files.isModified());
    }

    void noPermissionOrFiles()
    {
        chosen.clear();
        page->on_actionImportFiles_triggered();
        QVERIFY(boxes.isEmpty());
        chosen = QStringList{write(QStringLiteral("tune.mid"), midiBytes)};
        answer = QMessageBox::No;
        page->on_actionImportFiles_triggered();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(store->items.isEmpty());
        QVERIFY(schoolFiles().isEmpty());
    }

    void uploadFailure()
    {
        store->failNext = true;
        chosen = QStringList{write(QStringLiteral("tune.mid"), midiBytes)};
        page->on_actionImportFiles_triggered();
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes.at(1).text.startsWith(QStringLiteral("Unable to upload file 'tune.mid'.")));
        QVERIFY(schoolFiles().isEmpty());
        QVERIFY(!contentFileData().files.isModified());
    }
};

QTEST_MAIN(TestLibraryImport)
#include "tst_libraryimport.moc"
