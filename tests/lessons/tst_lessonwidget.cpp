/*
 * Tests the lesson page from its HTML to playing sound. The object handler cuts object elements
 * out of the text, leaves numbered marks and makes a widget for the types it knows; the lesson
 * widget loads pages and shows those widgets in place; the play bar fetches a stored recording by
 * type and name and plays it. Pages are written to a temporary directory and recordings come from
 * a database made once from the project scripts. Playing runs on a fake MIDI system, so no sound
 * device is needed.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "lessons/htmlplayblob.h"
#include "lessons/lessonwidget.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/instruments/guitarwidget.h"

// The lesson page: object elements cut out and made into widgets in the
// text, and the play button of stored recordings on real Firebird rows.
class TestLessonWidget : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    QTemporaryDir dir;

    // Writes the page as UTF-8 and returns its file address, or a null string when the file cannot
    // be opened. The file is flushed and closed when f goes out of scope on return, before a
    // caller can load the address.
    QString writePage(const QString &name, const QString &html)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(html.toUtf8());
        return QStringLiteral("file://") + f.fileName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("left");
        // Marks are numbered from 0 in the order of the text, so [[object1]] belongs to
        // entries().at(1), even when both objects have the same type.
        QTest::newRow("two of one type")
            << "a<object type=\"guitar_tab\" width=90 height=120 string1EHigh=0></object>b"
               "<object type=\"guitar_tab\" width=90 height=120 string1EHigh=3></object>c"
            << 2 << "a[[object0]]b[[object1]]c";
        // An element without attributes vanishes from the text and makes no entry, so it uses up
        // no number.
        QTest::newRow("empty element removed") << "x<object   \n </object>y" << 0 << "xy";
        // The tag is matched in lower case only; anything else stays in the text as written.
        QTest::newRow("upper case stays") << "<OBJECT type=a></OBJECT>" << 0 << "<OBJECT type=a></OBJECT>";
        // Without a closing bracket and end tag nothing is cut, so a broken page does not lose the
        // rest of its text.
        QTest::newRow("no end") << "p<object type=a width=1" << 0 << "p<object type=a width=1";
    }
    void parsing()
    {
        QFETCH(QString, html);
        QFETCH(int, entries);
        QFETCH(QString, left);
        QTextBrowser browser;
        HtmlObjectHandler handler(&browser);
        QCOMPARE(handler.parseObjects(html), left);
        QCOMPARE(handler.entries().size(), entries);
    }

    void attributes()
    {
        QTextBrowser browser;
        HtmlObjectHandler handler(&browser);
        // Mixes quoted and bare values in one element. Type, width and height go into fields of
        // their own, class is dropped, and so is the attribute that has no value.
        handler.parseObjects(QStringLiteral("<object type=\"chord_info\" width=\"300\" height=200 class=x "
                                            "chordNumbers=\"1,5\" onlyChoRec=1 Type=y lone></object>"
                                            "<object type=term_info width=wide height=10></object>"));
        const HtmlObjectHandler::Entry &e = handler.entries().at(0);
        QCOMPARE(e.type, QStringLiteral("chord_info"));
        QCOMPARE(e.width, 300);
        QCOMPARE(e.height, 200);
        // last written first; a capital Type is no type
        QCOMPARE(e.names, (QStringList{"Type", "onlyChoRec", "chordNumbers"}));
        // Values stand at the same index as their names: index 2 pairs chordNumbers with 1,5.
        QCOMPARE(e.values, (QStringList{"y", "1", "1,5"}));
        // A width that is not a number, here "wide", becomes 0.
        QCOMPARE(handler.entries().at(1).width, 0);
    }

    void objectsOnAPage()
    {
        // Four objects, of which only the first two become checked widgets; the third has an
        // unknown type and the fourth has no width. The attribute names are in mixed case on
        // purpose: STRING1EHIGH must still reach the string1 property.
        const QString address = writePage(
            QStringLiteral("page.html"),
            QStringLiteral("<html><body><p>Open strings:</p>"
                           "<object type=\"guitar_tab\" width=\"120\" height=\"140\" STRING1EHIGH=\"0\"></object>"
                           "<p>Play it:</p>"
                           "<object type=\"play_blob\" width=\"200\" height=\"40\" blobname=\"x\" "
                           "BlobType=\"form\"></object>"
                           "<object type=\"nothing_known\" width=\"50\" height=\"50\"></object>"
                           "<object type=\"guitar_tab\" width=\"0\" height=\"50\"></object>"
                           "<p>A [[duration=4]] note.</p></body></html>"));
        TLessonWidget lesson;
        lesson.resize(600, 500);
        lesson.show();
        // The widgets are only placed and shown when the text is laid out, which needs a window
        // that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&lesson));
        QSignalSpy urls(&lesson, &TLessonWidget::urlChanged);
        lesson.loadPage(address);
        QCOMPARE(urls.count(), 1);
        QCOMPARE(urls.first().first().toUrl(), QUrl::fromUserInput(address));
        const auto &entries = lesson.handler()->entries();
        // All four are kept as entries, so the numbers in the marks go on matching the list.
        QCOMPARE(entries.size(), 4);
        auto *tab = qobject_cast<TGuitarTab *>(entries.at(0).widget.data());
        QVERIFY(tab);
        QCOMPARE(tab->size(), QSize(120, 140));
        QCOMPARE(tab->string1(), QStringLiteral("0"));
        auto *blob = qobject_cast<HtmlPlayBlob *>(entries.at(1).widget.data());
        QVERIFY(blob);
        QCOMPARE(blob->blobType(), QStringLiteral("form"));
        // The unknown type leaves its entry without a widget and does not stop the page from
        // loading.
        QVERIFY(!entries.at(2).widget);
        // shown in their places once the text is laid out
        QTRY_VERIFY(tab->isVisible() && blob->isVisible());
        // The second object follows a later paragraph, so its widget must lie below the first.
        QVERIFY(blob->geometry().top() > tab->geometry().bottom());
        QVERIFY(!lesson.browser()->toPlainText().contains(QStringLiteral("[[")));
        const QString text = lesson.browser()->toPlainText();
        // Either word will do: the test fixes only that the tag was replaced by a name for the
        // note.
        QVERIFY2(text.contains(QStringLiteral("A crotchet note.")) || text.contains(QStringLiteral("A quarter note.")),
                 qPrintable(text));
        QVERIFY(QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots")));
        QVERIFY(lesson.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/lesson_page.png")));
        // the next page discards these objects
        QPointer<TGuitarTab> kept(tab);
        // From here tab and blob must not be used again. The guarded pointer turns null when its
        // widget is deleted, and the check for it waits because that need not happen within the
        // call.
        lesson.showHtml(QStringLiteral("<p>plain</p>"));
        QCOMPARE(lesson.handler()->entries().size(), 0);
        QTRY_VERIFY(kept.isNull());
    }

    void notationObject()
    {
        TNotation source;
        TNotationPart *part = source.insertPart(-1);
        // Four notes, C D E F, so that the count read back from the page shows the score came from
        // the file.
        part->setPlayNotesFromText(QStringLiteral("L4CDEF"), &source, 0, 0, true);
        QFile xml(dir.filePath(QStringLiteral("scale.xml")));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(TNotationDocument::toXml(source));
        xml.close();
        // scale.xml is named without a path and sits beside the page, so it has to be found
        // relative to the page's address. The second object names a file that does not exist.
        const QString address = writePage(QStringLiteral("score.html"),
                                          QStringLiteral("<object type=\"notation\" data=\"scale.xml\" width=\"400\" "
                                                         "height=\"150\" zoom=\"80\"></object>"
                                                         "<object type=\"notation\" data=\"missing.xml\" width=\"400\" "
                                                         "height=\"150\"></object>"));
        TLessonWidget lesson;
        lesson.loadPage(address);
        auto *score = qobject_cast<TNotation *>(lesson.handler()->entries().at(0).widget.data());
        QVERIFY(score);
        QCOMPARE(score->zoomPercent(), 80);
        TMidiPlayNoteList notes;
        QVERIFY(score->partCount() == 1);
        score->partAt(0)->getPlayNotes(notes, 0);
        QCOMPARE(notes.size(), 4);
        auto *missing = qobject_cast<TNotation *>(lesson.handler()->entries().at(1).widget.data());
        QVERIFY(missing);
        // A missing file still gives a usable score with one part and one play note, not an empty
        // place on the page.
        QCOMPARE(missing->partCount(), 1);
        notes.clear();
        missing->partAt(0)->getPlayNotes(notes, 0);
        QCOMPARE(notes.size(), 1);
    }

    void terminology()
    {
        TLessonWidget lesson;
        // A negative terminology falls back to 0, while 1 is taken as it is.
        lesson.setTerminology(-1);
        QCOMPARE(lesson.terminology(), 0);
        lesson.setTerminology(1);
        QCOMPARE(lesson.terminology(), 1);
    }

    void playBlobPlays();
    void jazzProgressionBalance();
    void playBlob_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("form, any case") << "form" << "FORM_BINARY_2_4_1" << true;
        QTest::newRow("jazz progression") << "jazchopro" << "major ii-v-i" << true;
        QTest::newRow("cadence score") << "cadence" << "cad_major_IVI_1.xml" << true;
        QTest::newRow("modulation 1, file 2") << "modulation" << "mod1002" << true;
        // The name is one that exists, so the failure comes from the type alone: types are matched
        // by exact case, names are not.
        QTest::newRow("unknown type") << "Form" << "form_binary_2_4_1" << false;
        QTest::newRow("no row") << "drumming" << "no such groove" << false;
    }
    void playBlob()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, found);
        HtmlPlayBlob blob;
        blob.setDatabase(fx.database());
        blob.setBlobType(type);
        blob.setBlobName(name);
        const QByteArray bytes = blob.fetch();
        QCOMPARE(!bytes.isEmpty(), found);
        if (found) {
            // Finding bytes is not enough; they must also load as a MIDI file, which leaves the
            // error text empty.
            TSMF smf;
            QCOMPARE(smf.loadFromBlob(bytes), QString());
        }
    }
};


// The play bar of a lesson can be pressed before anything was fetched, and
// its press plays the stored file; a press that finds no row plays what the
// bar held, a row with no file disables it; one that names nothing is not
// pressable.
void TestLessonWidget::playBlobPlays()
{
    // Drops whatever instances exist, so that the next audio system is built on the factory set
    // below.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}); });
    TAudioSystem *audio = TAudioSystem::instance();
    // Replaces the waits of the audio system with nothing, so the test does not have to sit
    // through them.
    audio->setSleepHook([](int) {});
    audio->settings().midi_gm_reset = false;
    QVERIFY(audio->openMidiOutput(nullptr));
    auto *out = qobject_cast<TMidiOutputRecorder *>(audio->midiPlay()->output());
    QVERIFY(out);
    {
        // The inner block makes the query and the play bars go away before the audio system is
        // released at the end.
        TSqlQuery insert(fx.database());
        TTaskResult result;
        // A row that exists but has a null file. This is a different case from a name that finds
        // no row, and the bar treats the two differently.
        QVERIFY2(insert.exec(result, QStringLiteral("insert into C_SONG_FORM_MIDI (MIDI_NAME, MIDI_BLOB) "
                                                    "values ('empty_form.mid', null)")),
                 qPrintable(result.message()));
        HtmlPlayBlob nothing;
        QVERIFY(!nothing.isEnabled());
        HtmlPlayBlob blob;
        blob.setDatabase(fx.database());
        // Set by lower case property name instead of by the setters, the two ways of naming a
        // recording being expected to work alike.
        blob.setProperty("blobtype", QStringLiteral("form"));
        blob.setProperty("blobname", QStringLiteral("form_binary_2_4_1"));
        // Naming a recording is enough to enable the bar; nothing has been fetched yet, the click
        // does that.
        QVERIFY(blob.isEnabled());
        auto *play = blob.findChild<QPushButton *>(QStringLiteral("btnPlay"));
        QVERIFY(play);
        play->click();
        QVERIFY(audio->midiPlay()->isPlaying());
        QVERIFY(blob.isPlaying());
        // The notes are sent after play has returned, so this waits for the first to arrive.
        QTRY_VERIFY(!out->shortMessages().isEmpty());
        const QByteArray fetched = blob.soundData();
        QVERIFY(!fetched.isEmpty());
        // Stops the first playback, so that the next isPlaying() check can only be met by the new
        // click.
        audio->stopAll();
        // a name with no row: the bar stays as it was and plays its last file
        blob.setProperty("blobname", QStringLiteral("no such form"));
        play->click();
        QVERIFY(blob.isEnabled());
        QCOMPARE(blob.soundData(), fetched);
        QVERIFY(audio->midiPlay()->isPlaying());
        audio->stopAll();
        // a row without its file
        blob.setProperty("blobname", QStringLiteral("EMPTY_FORM"));
        // EMPTY_FORM finds the row stored as empty_form.mid, so neither the case nor the ending
        // has to match.
        play->click();
        QVERIFY(!blob.isEnabled());
        QVERIFY(!audio->midiPlay()->isPlaying());
    }
    // Put back for later tests: the audio system goes first, then the fake MIDI system it was
    // using.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
}

// A jazz progression plays its walking bass and drums softened under the
// piano; the two-feel bass and drums are left out.
void TestLessonWidget::jazzProgressionBalance()
{
    HtmlPlayBlob blob;
    blob.setDatabase(fx.database());
    blob.setBlobType(QStringLiteral("jazchopro"));
    blob.setBlobName(QStringLiteral("Major II-V-I"));
    TSMF smf;
    QCOMPARE(smf.loadFromBlob(blob.fetch()), QString());
    QMap<int, QSet<int>> velocities;   // by channel
    // Collects the different velocities of each channel. A note-on with velocity 0 means note-off
    // in MIDI and is skipped, as it would add a 0 to every set.
    for (const TMidiEvent &e : smf.events)
        if (e.type == metNoteOn && e.data2() > 0)
            velocities[e.channel()].insert(e.data2());
    // stored: piano 78/84 on channel 3; walking bass 94/100 on 2; its drums 50/78/80/92 on 10
    QCOMPARE(velocities.value(3), (QSet<int>{78, 84}));
    // The bass is lowered by 30: 94 becomes 64 and 100 becomes 70.
    QCOMPARE(velocities.value(2), (QSet<int>{64, 70}));
    // The drums are lowered by 45: 50, 78, 80 and 92 become 5, 33, 35 and 47. The softest stays
    // above 0, where it would turn into a note-off.
    QCOMPARE(velocities.value(10), (QSet<int>{5, 33, 35, 47}));
    // Three channels and no more: a two-feel part on a channel of its own would add a fourth, and
    // on channel 2 or 10 its velocities would have to fit the sets above.
    QCOMPARE(velocities.size(), 3);
}

QTEST_MAIN(TestLessonWidget)
#include "tst_lessonwidget.moc"
