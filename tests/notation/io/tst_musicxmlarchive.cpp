/*
 * Builds compressed MusicXML archives in memory and imports them, to check that an archive gives
 * the same notes as its plain document and that a malformed one is refused with the right message.
 * rootfile() and container() write the XML that points to the score, makeZip() packs it with the
 * other entries, and importMxl() hands the bytes to a score and returns its error text. An empty
 * text means success throughout.
 */
#include "notation/io/musicxmlreader.h"
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "tests/notation/timesigfixture.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QtTest>

namespace {

using TEntries = QList<QPair<QString, QByteArray>>;

// Packs name and content pairs in list order and returns the bytes of the archive. If the archive
// or an entry cannot be opened, the result is an empty array.
QByteArray makeZip(const TEntries& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The inner scope ends the QuaZip's life before the buffer's bytes are taken.
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        for (const auto& entry : entries) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
                return QByteArray();
            file.write(entry.second);
            // QuaZip writes one entry at a time, so this one must be closed before the next is
            // opened.
            file.close();
        }
        // Closing writes the central directory, without which the bytes are no readable zip.
        zip.close();
    }
    return buffer.data();
}

// The argument is pasted in as finished XML, so callers pass what rootfile() returns.
QByteArray container(const QByteArray& rootfile)
{
    return "<?xml version=\"1.0\"?><container><rootfiles>" + rootfile + "</rootfiles></container>";
}

// An empty mediaType leaves the attribute out altogether. The path is not escaped, so it must hold
// no quote, ampersand or angle bracket.
QByteArray rootfile(const QByteArray& path, const QByteArray& mediaType = "application/vnd.recordare.musicxml+xml")
{
    return "<rootfile full-path=\"" + path + "\"" + (mediaType.isEmpty() ? QByteArray() : " media-type=\"" + mediaType + "\"")
        + "/>";
}

// One whole note D5: with one division to the quarter, a duration of 4 fills the 4/4 bar.
const QByteArray score = "<?xml version=\"1.0\"?><score-partwise version=\"4.0\"><part-list>"
                         "<score-part id=\"P1\"><part-name>Oboe</part-name></score-part></part-list>"
                         "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
                         "<time><beats>4</beats><beat-type>4</beat-type></time></attributes>"
                         "<note><pitch><step>D</step><octave>5</octave></pitch><duration>4</duration>"
                         "<type>whole</type></note></measure></part></score-partwise>";

QString importMxl(TNotationScore& target, const QByteArray& zip)
{
    QBuffer buffer;
    // QBuffer ignores setData() once it is open, so the data goes in first.
    buffer.setData(zip);
    buffer.open(QIODevice::ReadOnly);
    return target.importMusicXmlCompressed(&buffer, TKey(0, 0, true));
}

} // namespace

class TestMusicXmlArchive : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsLikeThePlainDocument();
    void refusals_data();
    void refusals();
    void oversizedEntryIsRefused();
};

// QtTest calls this once, before the other tests, so they all share this setup.
void TestMusicXmlArchive::initTestCase()
{
    addTestTimeSigs();
    TNotationDocument::install();
}

void TestMusicXmlArchive::readsLikeThePlainDocument()
{
    // The root file must be accepted both with the MusicXML media type and with none given.
    for (const QByteArray& media : {QByteArray("application/vnd.recordare.musicxml+xml"), QByteArray()}) {
        TNotationScore fromZip;
        QCOMPARE(importMxl(fromZip, makeZip({{"META-INF/container.xml", container(rootfile("music/score.xml", media))},
                                             {"music/score.xml", score}})),
                 QString());
        TNotationScore plain;
        QCOMPARE(plain.importMusicXmlData(score, TKey(0, 0, true)), QString());
        QCOMPARE(fromZip.partCount(), 1);
        QCOMPARE(fromZip.partAt(0)->partName, plain.partAt(0)->partName);
        const TNotationEvent* a = fromZip.partAt(0)->measureAt(0)->voiceAt(0)->event(0);
        const TNotationEvent* b = plain.partAt(0)->measureAt(0)->voiceAt(0)->event(0);
        QCOMPARE(a->note(0)->name, b->note(0)->name);
        // The score counts octaves one higher than MusicXML, so the 5 of the document is held as
        // 6.
        QCOMPARE(a->note(0)->octave, 6);
        // The whole note is held as duration 1.
        QCOMPARE(a->duration, 1);
    }
    // The document loader routes archives by their "PK".
    TNotationScore loaded;
    // loadFromData() gets the raw bytes without being told the format, so an empty error and one
    // part show that it recognised the archive.
    QCOMPARE(loaded.loadFromData(makeZip({{"META-INF/container.xml", container(rootfile("s.xml"))}, {"s.xml", score}})),
             QString());
    QCOMPARE(loaded.partCount(), 1);
}

// The expected column holds the start of the message; texts ending in "Zip error " leave open what
// follows.
void TestMusicXmlArchive::refusals_data()
{
    QTest::addColumn<QByteArray>("zip");
    QTest::addColumn<QString>("expected");
    // The data begins with "PK" but has no zip structure behind it.
    QTest::newRow("not a zip") << QByteArray("PK this is no archive") << QStringLiteral("Unable to open compressed MusicXml. Zip error ");
    // The archive does hold a valid score, but without container.xml nothing points to it and it
    // is not searched for.
    QTest::newRow("no container") << makeZip({{"score.xml", score}})
                                  << QStringLiteral("Unable to find or open compressed MusicXml file container.xml. Zip error ");
    // The root element is right; the message names the child found in place of rootfiles.
    QTest::newRow("wrong structure") << makeZip({{"META-INF/container.xml", "<container><files/></container>"}})
                                     << QStringLiteral("container.xml invalid structure, name is 'files'.");
    QTest::newRow("empty path") << makeZip({{"META-INF/container.xml", container(rootfile(""))}})
                                << QStringLiteral("container.xml first rootfile full-path is missing or empty.");
    // The PDF entry exists, so the refusal comes from its media type and not from a failed lookup.
    QTest::newRow("pdf") << makeZip({{"META-INF/container.xml", container(rootfile("score.pdf", "application/pdf"))},
                                     {"score.pdf", "%PDF"}})
                         << QStringLiteral("container.xml first rootfile 'score.pdf' unexpected media-type 'application/pdf'.");
    // This archive and the next two hold no such entry, yet the message is about the path: it is
    // checked before the entry is looked up.
    QTest::newRow("parent") << makeZip({{"META-INF/container.xml", container(rootfile("../score.xml"))}})
                            << QStringLiteral("container.xml first rootfile full-path '../score.xml' is not a path inside the archive.");
    QTest::newRow("absolute") << makeZip({{"META-INF/container.xml", container(rootfile("/score.xml"))}})
                              << QStringLiteral("container.xml first rootfile full-path '/score.xml' is not a path inside the archive.");
    // The C++ escape stands for a single backslash in the path.
    QTest::newRow("backslash") << makeZip({{"META-INF/container.xml", container(rootfile("a\\score.xml"))}})
                               << QStringLiteral("container.xml first rootfile full-path 'a\\score.xml' is not a path inside the archive.");
    // A well-formed path without an entry gives the same message as a missing container.xml, with
    // its own name in it.
    QTest::newRow("missing root") << makeZip({{"META-INF/container.xml", container(rootfile("gone.xml"))}})
                                  << QStringLiteral("Unable to find or open compressed MusicXml file gone.xml. Zip error ");
}

void TestMusicXmlArchive::refusals()
{
    QFETCH(QByteArray, zip);
    QFETCH(QString, expected);
    TNotationScore target;
    const QString error = importMxl(target, zip);
    QVERIFY2(error.startsWith(expected), qPrintable(error));
}

void TestMusicXmlArchive::oversizedEntryIsRefused()
{
    // The limit of 65536 KiB is 64 MiB, and 65 MiB is 66560 KiB, so the entry is 1 MiB over.
    // Blanks deflate to very little, so it is the unpacked size that breaks the limit, not the
    // size of the archive.
    QByteArray big(65 * 1024 * 1024, ' ');
    TNotationScore target;
    const QString error = importMxl(target, makeZip({{"META-INF/container.xml", container(rootfile("big.xml"))},
                                                     {"big.xml", big}}));
    // This message has no open end, so it is compared whole.
    QCOMPARE(error, QStringLiteral("Compressed MusicXml file big.xml is larger than 65536 KiB."));
}

// No widgets are used, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestMusicXmlArchive)
#include "tst_musicxmlarchive.moc"
