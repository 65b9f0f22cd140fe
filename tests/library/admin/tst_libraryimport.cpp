/*
 * Drives the library file page through imports, new extracts, and writing and copying notation,
 * with a Firebird database built from the project scripts, a media store in memory, and hooks in
 * place of dialogs. The hooks and the store are installed once for the class; before each test the
 * store and the test rows are emptied and a new session and page are built. An import test sets
 * the chosen paths and the answer, calls the page's slot, and then compares database rows, stored
 * bytes, recorded message boxes and editor counts. Rows the page makes are looked for from number
 * 1000000 up, which keeps them apart from the supplied files and from the rows a test inserts
 * itself.
 */
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "admin/adminformgeneric.h"
#include "admin/notation/notationeditor.h"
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
#include "notation/io/notationdocument.h"
#include "notation/io/notationsource.h"
#include "sound/sources/mediasource.h"
#include "notation/score.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/treewidget.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

namespace {

// Stored media in memory, named by new identifiers.
class TRecordingStore : public TContentFileStore
{
public:
    QHash<QUuid, QByteArray> items;
    // Names in the order of successful store() calls, kept apart from the blobs because the hash
    // has no order.
    QStringList names;
    // Stays set until init() clears it, so each store() call in between fails.
    bool failNext = false;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        // An unknown identifier gives empty data; the return value tells that apart from an item
        // stored empty.
        data = items.value(uuid);
        return items.contains(uuid);
    }
    // The identifier goes both ways: a null one is replaced by a new one the caller gets back,
    // while a given one overwrites the blob already under it.
    bool store(QUuid &uuid, QIODevice *source, const QString &name, TTaskResult &result) override
    {
        // Checked ahead of everything else, so a refused upload leaves the identifier, the source
        // and the recorded names untouched.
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
    // Reports success but keeps the item, so the tests see each blob stored since init().
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// A flat picture compresses to very little, while the noisy one changes from pixel to pixel and
// stays large, which largeFiles() needs. For example pixel (1, 1) becomes (8, 1, 32) and its
// neighbour (2, 1) becomes (247, 2, 33).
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

// A sine of 441 Hz at 44100 samples a second has exactly 100 samples a period, so two seconds give
// 88200 samples and 882 whole periods. The amplitude of 0.5 keeps clear of clipping.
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

// Closes the modal dialog the next event-loop turn finds (the score settings of a new notation).
void closeNextModal()
{
    // Call this before the slot that opens the dialog: a modal dialog blocks its caller, and the
    // zero timer then fires inside the dialog's own event loop. With no modal window open at that
    // moment nothing happens.
    QTimer::singleShot(0, []() {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
}

const QByteArray midiBytes = QByteArray::fromHex("4d546864000000060000000101e04d54726b0000000c00903c408360803c0000ff2f00");

} // namespace

class TestLibraryImport : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    QTemporaryDir dir;
    // The page is given a raw pointer to the session, so it is declared after the session and
    // destroyed before it.
    std::unique_ptr<TAppSession> session;
    std::unique_ptr<TAdminContentFilePage> page;
    // Made once in initTestCase() and installed as the store in use. The pointer is kept so that
    // tests can look at the blobs and set failNext; init() empties the store and does not replace
    // it.
    TRecordingStore *store = nullptr;
    // Boxes in the order they were shown. In an import the first is the permission question, and a
    // warning or an error comes after it.
    QList<TMessageBoxRecord> boxes;
    // Given to boxes that offer a Yes button; the others get Ok.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Paths the hooked file dialog returns; an empty list acts as a cancelled dialog. init() does
    // not reset it, so each importing test sets its own.
    QStringList chosen;
    // The folder the page last asked the file dialog to open in.
    QString dialogFolder;
    // Counts calls of the details editor, which a hook replaces; extractEditorRuns does the same
    // for extracts.
    int editorRuns = 0;
    int extractEditorRuns = 0;

    // A notation file with its default extract and two more, and a MIDI file.
    void addSchoolFiles()
    {
        // The numbers 3001 to 3003 lie above the 3000 where init() starts deleting and below the
        // 1000000 where schoolFiles() starts reading, so they go away between tests and are not
        // taken for imported files.
        QSqlQuery q(fixture.database());
        const QUuid uuid = QUuid::createUuid();
        // File 3001 alone gets an identifier and a blob, because its notation is opened and
        // copied. For 3002 and 3003 the tests need no more than the rows.
        store->items.insert(uuid, schoolNotation());
        for (const QString &sql :
             {QStringLiteral("insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, UUID, EDITABLE) values "
                             "(3001, 'tune.korml', 3, '%1', 1)")
                  .arg(uuid.toString()),
              QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values "
                             "(3001, 30010, 'Tune', 1)"),
              QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values "
                             "(3001, 30011, 'Start', 0)"),
              QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values "
                             "(3001, 30012, 'End', 0)"),
              QStringLiteral("insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) values "
                             "(3002, 'solo.korml', 3, 1)"),
              QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values "
                             "(3002, 30020, 'Solo', 1)"),
              QStringLiteral("insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) values "
                             "(3003, 'beat.mid', 4, 1)"),
              QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values "
                             "(3003, 30030, 'Beat', 1)")})
            QVERIFY2(q.exec(sql), qPrintable(sql));
        // The page was built in init(), before these rows existed, so it has to read the list
        // again.
        QVERIFY(page->reloadFileList({0, 0}));
    }
    static QByteArray schoolNotation()
    {
        // Builds a real one-part score, since extractNotationReadOnly() opens the blob in the
        // editor.
        TNotationScore score;
        score.insertPart(-1);
        score.syncBarsAndMeasures();
        return TNotationDocument::toBlob(score);
    }
    QStringList extractNames(int fileNum) const
    {
        // Ordered by number, so the tests expect a newly made extract at the end of the list.
        return queryRows(fixture.database(), QStringLiteral("select EXTRACT_NAME from C_CONTENT_EXTRACT where "
                                                            "FILE_NUM = %1 order by EXTRACT_NUM")
                                                 .arg(fileNum));
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        // The folder lasts for the whole class and names such as tune.mid are used again; opening
        // for writing truncates, so a file left by an earlier test is replaced. The file is closed
        // when the function returns, before the page reads it.
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QStringList schoolFiles() const
    {
        // Each row comes back as one string with its columns joined by a bar, such as
        // "tune.mid|4|1", sorted by file name.
        return queryRows(fixture.database(), QStringLiteral("select FILE_NAME, CONTENT_TYPE, SIZE_KB from "
                                                            "C_CONTENT_FILE where FILE_NUM >= 1000000 order by 1"));
    }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        // If this fails, Qt Test runs none of the tests, so they can take the database for
        // granted.
        QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
        installWidgetInterfaces();
        TNotationDocument::install();
        setNotationSourceFactory(TNotationSource::create);
        // A fake MIDI system keeps the tests independent of the devices on the machine.
        TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
        store = new TRecordingStore;
        setContentFileStore(store);
        // The hook captures this object, so cleanupTestCase() has to take it away again. The same
        // goes for the hooks below.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
        // Takes the place of the file dialog: records the folder it was asked to open and returns
        // the paths the test prepared.
        TAdminContentFilePage::setOpenFilesHook([this](const QString &, const QString &folder, const QString &) {
            dialogFolder = folder;
            return chosen;
        });
        // Counts the call and opens nothing, so no test waits for a user.
        TLibraryPageHooks::setFileEditor([this](TContentFile *, TAppSession *, QWidget *) { ++editorRuns; });
        TLibraryPageHooks::setExtractEditor(
            [this](TContentExtract *, TAppSession *, QWidget *) { ++extractEditorRuns; });
    }

    void cleanupTestCase()
    {
        page.reset();
        setMessageBoxHook({});
        TAdminContentFilePage::setOpenFilesHook({});
        TLibraryPageHooks::setFileEditor({});
        TLibraryPageHooks::setExtractEditor({});
        // The file data are shared by the whole program and would otherwise outlive the database
        // they were read from.
        contentFileData().clear();
    }

    void init()
    {
        boxes.clear();
        answer = QMessageBox::Yes;
        editorRuns = 0;
        extractEditorRuns = 0;
        store->items.clear();
        store->names.clear();
        store->failNext = false;
        // Both limits are in kilobytes. Some tests lower them, so the usual values are put back
        // here.
        programSettings()->media_item_size_limit = 10240;
        programSettings()->media_item_size_warning_limit = 2048;
        QSqlQuery q(fixture.database());
        // Done before the page is built, so that the page does not load rows left by the previous
        // test.
        QVERIFY(q.exec(QStringLiteral("delete from C_CONTENT_FILE where FILE_NUM >= 1000000 or FILE_NUM > 3000")));
        // The old page is already gone through cleanup(), so replacing the session leaves no page
        // with a dangling pointer. The database is set before the new page gets the session.
        session.reset(new TAppSession(true));
        session->mainDatabase() = fixture.database();
        page.reset(new TAdminContentFilePage(30, session.get()));
    }

    void cleanup() { page.reset(); }

    void sizeLimit()
    {
        TTaskResult result;
        // Passing true says the large-file question was already answered. Without it 10240 KB,
        // being above the warning limit of 2048 KB, would be expected to ask, and the last check
        // wants no box.
        bool warned = true;
        // The limit itself is allowed: 10240 * 1024 = 10485760 bytes pass, and one byte more is
        // refused.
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
        // One box is the permission question alone; a 40x30 picture is far below the warning
        // limit.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(
            QStringLiteral("Please ensure that you have appropriate permissions to use this work.\n\n")));
        // Sizes are kilobytes rounded up: 1 to 1024 bytes count as 1, and 1025 bytes count as 2.
        QCOMPARE(schoolFiles(), QStringList({QStringLiteral("cat.png|2|%1").arg((png.size() + 1023) / 1024)}));
        QCOMPARE(store->names, QStringList({"cat.png"}));
        QCOMPARE(store->items.values().value(0), png);
        // The details editor opens after a single imported picture; the tests that import several
        // files expect no call.
        QCOMPARE(editorRuns, 1);
        // The import makes the new file the current item, so its number is read from the
        // selection.
        TContentFile *file = contentFileData().files.fileByNum(page->currentItem().second);
        QVERIFY(file);
        QCOMPARE(file->defaultExtract()->sizeText().trimmed(), QStringLiteral("40x30px"));
        // The identifier was null until store() made one, so this shows that the new value reached
        // the row as well as the object in memory.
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
        // With the warning limit at 1 KB each of the three pictures is large.
        programSettings()->media_item_size_warning_limit = 1;
        chosen.clear();
        for (const char *name : {"a.png", "b.png", "c.png"})
            chosen << write(QLatin1String(name), pngBytes(60, 60, true));
        // Checks the premise of the test: were the picture to compress below 1024 bytes, no
        // warning would be due.
        QVERIFY(QFileInfo(chosen.first()).size() > 1024);
        // Answers the large-file question with the row's value and everything else with Yes, so
        // that No refuses the size and not the permission.
        setMessageBoxHook([&](const TMessageBoxRecord &r) {
            boxes << r;
            return r.text.startsWith(QStringLiteral("The media file is large"))
                       ? QMessageBox::StandardButton(answerLarge)
                       : QMessageBox::Yes;
        });
        page->on_actionImportFiles_triggered();
        // The hook above refers to local variables. The usual one goes back before the checks,
        // because a failed check returns at once and would leave a hook that points at a dead
        // stack frame.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
        // One permission question and one size warning for all three files.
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
        // The order of a hash is not defined, so the Ogg file is told apart by the "OggS" its
        // pages start with.
        for (const QByteArray &b : store->items)
            (b.startsWith("OggS") ? opus : midi) = b;
        QVERIFY(!opus.isEmpty());
        QCOMPARE(midi, midiBytes);
        // The sound's row must hold the size of the converted bytes, not of the wave file. The
        // MIDI bytes are well under 1024, which rounds up to 1.
        QCOMPARE(schoolFiles(), QStringList({QStringLiteral("tone.wav|1|%1").arg((opus.size() + 1023) / 1024),
                                             QStringLiteral("tune.mid|4|1")}));
        // Shows that the conversion really made the sound smaller. The left side is rounded up and
        // the right side down, so rounding cannot make it pass.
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
        // refusedFiles() replaces these bytes by ones that begin like the accepted MIDI file.
        QTest::newRow("too large") << "big.mid" << QByteArray(3 * 1024 + 1, 'x') << "Unable to import file 'big.mid'."
                                   << "The media file is too large.";
    }

    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        // A limit of 3 KB lets good.mid through. The big file is the same bytes followed by 3 *
        // 1024 zeros, so it exceeds 3072 by the length of midiBytes and is refused for its size.
        programSettings()->media_item_size_limit = 3;
        if (name == QStringLiteral("big.mid"))
            bytes = midiBytes + QByteArray(3 * 1024, '\0');
        // The good file comes first, so the checks show that a later failure also drops what was
        // already accepted.
        chosen = QStringList{write(QStringLiteral("good.mid"), midiBytes), write(name, bytes)};
        page->on_actionImportFiles_triggered();
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes.at(1).text.startsWith(message), qPrintable(boxes.at(1).text));
        // The expected detail may stand in the text or in the details of the box, so both are
        // searched.
        QVERIFY2((boxes.at(1).text + boxes.at(1).details).contains(detail),
                 qPrintable(boxes.at(1).text + QLatin1Char('|') + boxes.at(1).details));
        QVERIFY(store->items.isEmpty());
        QVERIFY(schoolFiles().isEmpty());
        // No half-made file may stay in memory marked as changed, or a later save would write it.
        QVERIFY(!contentFileData().files.isModified());
    }

    // Also: the dialog opens in the session's remembered folder, which then becomes the chosen file's folder.
    void noPermissionOrFiles()
    {
        QTemporaryDir other;
        session->setLastFolder(other.path());
        // A cancelled dialog: no question is asked and the remembered folder stays the same.
        chosen.clear();
        page->on_actionImportFiles_triggered();
        QVERIFY(boxes.isEmpty());
        QCOMPARE(dialogFolder, other.path());
        QCOMPARE(session->lastFolder(), other.path());
        chosen = QStringList{write(QStringLiteral("tune.mid"), midiBytes)};
        answer = QMessageBox::No;
        page->on_actionImportFiles_triggered();
        // The folder is remembered even though the permission question is answered No and nothing
        // is imported.
        QCOMPARE(session->lastFolder(), QFileInfo(chosen.first()).absolutePath());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(store->items.isEmpty());
        QVERIFY(schoolFiles().isEmpty());
    }

    void uploadFailure()
    {
        store->failNext = true;
        chosen = QStringList{write(QStringLiteral("tune.mid"), midiBytes)};
        page->on_actionImportFiles_triggered();
        // The file passes its checks, so the permission question comes first and the store's
        // refusal second.
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes.at(1).text.startsWith(QStringLiteral("Unable to upload file 'tune.mid'.")));
        QVERIFY(schoolFiles().isEmpty());
        QVERIFY(!contentFileData().files.isModified());
    }

    // New extracts are named by the count of the file's extracts and open the extract editor.
    void newExtracts()
    {
        addSchoolFiles();
        page->tree()->setCurrentItem(page->tree()->findItem(3002, TAdminContentFilePage::itFile));
        page->on_actionNewExtract_triggered();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text));
        // File 3002 had one extract, hence "Extract 1". File 3001 below has three, the default one
        // included, hence "Extract 3".
        QCOMPARE(extractNames(3002), QStringList({"Solo", "Extract 1"}));
        QCOMPARE(page->currentItem().first, int(TAdminContentFilePage::itExtract));
        QCOMPARE(extractEditorRuns, 1);
        page->tree()->setCurrentItem(page->tree()->findItem(30012, TAdminContentFilePage::itExtract));
        // With an extract current, the copy button adds an extract to the same file and does not
        // copy the file.
        page->on_btnCopy_clicked();
        QCOMPARE(extractNames(3001), QStringList({"Tune", "Start", "End", "Extract 3"}));
        // Nothing for MIDI.
        page->tree()->setCurrentItem(page->tree()->findItem(3003, TAdminContentFilePage::itFile));
        // The action is disabled, but the slot is called directly all the same, to show that it
        // refuses by itself.
        QVERIFY(!page->findChild<QAction *>(QStringLiteral("actionNewExtract"))->isEnabled());
        page->on_actionNewExtract_triggered();
        QCOMPARE(extractNames(3003), QStringList({"Beat"}));
    }

    // An extract's notation opens read-only and its window's close saves nothing.
    void extractNotationReadOnly()
    {
        addSchoolFiles();
        page->tree()->setCurrentItem(page->tree()->findItem(30011, TAdminContentFilePage::itExtract));
        page->on_actionEditNotation_triggered();
        TNotationEditorUser *editor = page->notationEditor();
        QVERIFY(editor);
        QVERIFY(editor->isViewOnly());
        // Taken before the window closes; afterwards the identifiers are compared, so an upload
        // under a new identifier would show.
        const auto itemsBefore = store->items;
        // Closing the host form is what makes an editable notation save; here it must not.
        editor->hostForm()->done(0);
        QCOMPARE(store->items.keys(), itemsBefore.keys());
        QVERIFY(queryRows(fixture.database(),
                          QStringLiteral("select FILE_NUM from C_CONTENT_FILE where FILE_NUM >= 1000000"))
                    .isEmpty());
        QVERIFY(boxes.isEmpty());
    }

    // A new notation without a name is stored as "notation editor.korml" and its details open.
    void newNotation()
    {
        // Queued first, because the slot opens the score settings and does not return until they
        // are closed.
        closeNextModal();
        page->on_actionNewNotation_triggered();
        TNotationEditorUser *editor = page->notationEditor();
        QVERIFY(editor && editor->hostForm());
        // Closing the window saves the notation, so the rows are checked after this call.
        editor->hostForm()->done(0);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text + boxes.first().details));
        QCOMPARE(schoolFiles().size(), 1);
        QVERIFY(schoolFiles().first().startsWith(QStringLiteral("notation editor.korml|3|")));
        QCOMPARE(store->names, QStringList({"notation editor.korml"}));
        QCOMPARE(editorRuns, 1);
        QCOMPARE(page->currentItem().first, int(TAdminContentFilePage::itFile));
    }

    // A failed store leaves no row.
    void failedNotationStore()
    {
        closeNextModal();
        page->on_actionNewNotation_triggered();
        // Set once the editor is open and before it closes, so the failure hits the save alone.
        store->failNext = true;
        page->notationEditor()->hostForm()->done(0);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("Unable to save notation.")));
        QVERIFY(schoolFiles().isEmpty());
        QCOMPARE(editorRuns, 0);
        QVERIFY(!contentFileData().files.isModified());
    }

    // A copy of a notation file stores its blob again under a new name.
    void copyNotation()
    {
        addSchoolFiles();
        page->tree()->setCurrentItem(page->tree()->findItem(3001, TAdminContentFilePage::itFile));
        page->on_btnCopy_clicked();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text + boxes.first().details));
        const QStringList copies = queryRows(fixture.database(), QStringLiteral("select FILE_NAME from C_CONTENT_FILE "
                                                                                "where FILE_NUM >= 1000000"));
        // The rows from addSchoolFiles() are numbered below 1000000, so the copy is the one row
        // found.
        QCOMPARE(copies.size(), 1);
        QVERIFY2(copies.first().startsWith(QStringLiteral("Copy of")), qPrintable(copies.first()));
        // The original blob and the copy's. A copy that reused the identifier would overwrite the
        // original in the store and leave one item.
        QCOMPARE(store->items.size(), 2);
    }
};

// Creates the application object the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLibraryImport)
#include "tst_libraryimport.moc"
