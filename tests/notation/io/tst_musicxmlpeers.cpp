#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "tests/notation/timesigfixture.h"
#include "theory/key.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The MusicXML 4.0 schema set lies beside the project's root (or beside the worktrees' folder).
QString schemaFolder()
{
    const QString override = qEnvironmentVariable("SELVANE_MUSICXML_SCHEMA");
    if (!override.isEmpty())
        return override;
    for (const char* relative : {"/../shared/data/musicxml-4.0", "/../../shared/data/musicxml-4.0"}) {
        const QString folder = QDir::cleanPath(QStringLiteral(SELVANE_SOURCE_DIR) + QLatin1String(relative));
        if (QFile::exists(folder + QStringLiteral("/musicxml.xsd")))
            return folder;
    }
    return QString();
}

} // namespace

class TestMusicXmlPeers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exportValidates_data();
    void exportValidates();
};

void TestMusicXmlPeers::initTestCase()
{
    addTestTimeSigs();
    addTestTimeSig(TTimeSigClass::tsC, 4, 4);
    TNotationDocument::install();
}

void TestMusicXmlPeers::exportValidates_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("piano") << QStringLiteral("piano.musicxml");
    QTest::newRow("rhythms") << QStringLiteral("rhythms.musicxml");
    QTest::newRow("pick-up and percussion") << QStringLiteral("pickup68.musicxml");
}

void TestMusicXmlPeers::exportValidates()
{
    QFETCH(QString, fixture);
    const QString schema = schemaFolder();
    if (schema.isEmpty())
        QSKIP("the MusicXML 4.0 schema folder is missing");
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint is not installed");
    TNotationScore score;
    QCOMPARE(score.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/") + fixture),
             QString());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.musicxml"));
    QCOMPARE(score.exportMusicXmlFile(path), QString());

    QProcess lint;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XML_CATALOG_FILES"), schema + QStringLiteral("/catalog.xml"));
    lint.setProcessEnvironment(env);
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                           schema + QStringLiteral("/musicxml.xsd"), path});
    QVERIFY(lint.waitForFinished(60000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());

    TNotationScore back;
    QCOMPARE(back.importMusicXmlFile(path), QString());
    QCOMPARE(back.partCount(), score.partCount());
    QCOMPARE(back.barCount(), score.barCount());
}

QTEST_GUILESS_MAIN(TestMusicXmlPeers)
#include "tst_musicxmlpeers.moc"
