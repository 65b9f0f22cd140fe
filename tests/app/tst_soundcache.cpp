// "Clear Library Cache" of the sound form in the program as its start-up
// wires it: the wave envelopes of the derived-data cache and the library
// items the content store downloaded go; other files stay.
#include "admin/adminsoundpic.h"
#include "app/programwiring.h"
#include "library/contentfilestore.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/wave/waveenvelope.h"
#include "widgets/forms.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

class TestSoundCache : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {}); });
        registerProgramParts();
        applyProgramSoundSettings();
        TAudioSystem::instance()->setSleepHook([](int) {});
    }
    void clearsEnvelopesAndItems();
};

void TestSoundCache::clearsEnvelopesAndItems()
{
    // Makes the folder if needed and writes a one-byte file; false means that opening or writing
    // failed. The file is closed when the lambda returns.
    auto touch = [](const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    const QString envelopes = TDerivedDataItem::cacheDir().absolutePath();
    const QString items = TCloudContentFileStore::cacheFolder();
    QVERIFY(envelopes.startsWith(TProgramSettings::cacheFolder()));
    const QString envelope = envelopes + QStringLiteral("/0b3a56a4-7c36-4e4c-9a5b-2d3f3c0b1d11.waveenv");
    const QString item = items + QStringLiteral("/{0b3a56a4-7c36-4e4c-9a5b-2d3f3c0b1d11}.item");
    // Lies in the same folder as the downloaded item but lacks the ".item" ending, so it shows
    // that the folder isn't simply emptied.
    const QString other = items + QStringLiteral("/notes.txt");
    QVERIFY(touch(envelope) && touch(item) && touch(other));

    QStringList asked;
    setMessageBoxHook([&asked](const TMessageBoxRecord &r) {
        asked << r.text;
        return QMessageBox::Yes;
    });
    TAppSession session(true);
    // Turned on before the form is built and off after the inner block has destroyed it, since the
    // settings object is shared by the whole process.
    programSettings()->databaseCloud = true;
    {
        TfrmAdminSoundPic form(21, 0, &session);
        form.findChild<QPushButton *>(QStringLiteral("btnClearLibraryCache"))->click();
    }
    programSettings()->databaseCloud = false;
    // The hook refers to the local list asked, so it must be gone before this method returns, and
    // a failing check below returns early.
    setMessageBoxHook({});
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().startsWith(QStringLiteral("Are you sure you wish to clear your library cache?")));
    QVERIFY(!QFile::exists(envelope));
    QVERIFY(!QFile::exists(item));
    QVERIFY(QFile::exists(other));
    QFile::remove(other);
}

QTEST_MAIN(TestSoundCache)
#include "tst_soundcache.moc"
