#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "core/taskresult.h"
#include "lessons/htmlplayblob.h"
#include "lessons/lessonwidget.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/part.h"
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
        QTest::newRow("two of one type")
            << "a<object type=\"guitar_tab\" width=90 height=120 string1EHigh=0></object>b"
               "<object type=\"guitar_tab\" width=90 height=120 string1EHigh=3></object>c"
            << 2 << "a[[object0]]b[[object1]]c";
        QTest::newRow("empty element removed") << "x<object   \n </object>y" << 0 << "xy";
        QTest::newRow("upper case stays") << "<OBJECT type=a></OBJECT>" << 0 << "<OBJECT type=a></OBJECT>";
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
        handler.parseObjects(QStringLiteral("<object type=\"chord_info\" width=\"300\" height=200 class=x "
                                            "chordNumbers=\"1,5\" onlyChoRec=1 Type=y lone></object>"
                                            "<object type=term_info width=wide height=10></object>"));
        const HtmlObjectHandler::Entry &e = handler.entries().at(0);
        QCOMPARE(e.type, QStringLiteral("chord_info"));
        QCOMPARE(e.width, 300);
        QCOMPARE(e.height, 200);
        // last written first; a capital Type is no type
        QCOMPARE(e.names, (QStringList{"Type", "onlyChoRec", "chordNumbers"}));
        QCOMPARE(e.values, (QStringList{"y", "1", "1,5"}));
        QCOMPARE(handler.entries().at(1).width, 0);
    }

    void objectsOnAPage()
    {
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
        QVERIFY(QTest::qWaitForWindowExposed(&lesson));
        QSignalSpy urls(&lesson, &TLessonWidget::urlChanged);
        lesson.loadPage(address);
        QCOMPARE(urls.count(), 1);
        QCOMPARE(urls.first().first().toUrl(), QUrl::fromUserInput(address));
        const auto &entries = lesson.handler()->entries();
        QCOMPARE(entries.size(), 4);
        auto *tab = qobject_cast<TGuitarTab *>(entries.at(0).widget.data());
        QVERIFY(tab);
        QCOMPARE(tab->size(), QSize(120, 140));
        QCOMPARE(tab->string1(), QStringLiteral("0"));
        auto *blob = qobject_cast<HtmlPlayBlob *>(entries.at(1).widget.data());
        QVERIFY(blob);
        QCOMPARE(blob->blobType(), QStringLiteral("form"));
        QVERIFY(!entries.at(2).widget);
        // shown in their places once the text is laid out
        QTRY_VERIFY(tab->isVisible() && blob->isVisible());
        QVERIFY(blob->geometry().top() > tab->geometry().bottom());
        QVERIFY(!lesson.browser()->toPlainText().contains(QStringLiteral("[[")));
        const QString text = lesson.browser()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("A crotchet note.")) || text.contains(QStringLiteral("A quarter note.")),
                 qPrintable(text));
        QVERIFY(QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots")));
        QVERIFY(lesson.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/lesson_page.png")));
        // the next page discards these objects
        QPointer<TGuitarTab> kept(tab);
        lesson.showHtml(QStringLiteral("<p>plain</p>"));
        QCOMPARE(lesson.handler()->entries().size(), 0);
        QTRY_VERIFY(kept.isNull());
    }

    void notationObject()
    {
        TNotation source;
        TNotationPart *part = source.insertPart(-1);
        part->setPlayNotesFromText(QStringLiteral("L4CDEF"), &source, 0, 0, true);
        QFile xml(dir.filePath(QStringLiteral("scale.xml")));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(TNotationDocument::toXml(source));
        xml.close();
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
        QCOMPARE(missing->partCount(), 1);
        notes.clear();
        missing->partAt(0)->getPlayNotes(notes, 0);
        QCOMPARE(notes.size(), 1);
    }

    void terminology()
    {
        TLessonWidget lesson;
        lesson.setTerminology(-1);
        QCOMPARE(lesson.terminology(), 0);
        lesson.setTerminology(1);
        QCOMPARE(lesson.terminology(), 1);
    }

    void playBlob_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("form, any case") << "form" << "FORM_BINARY_2_4_1" << true;
        QTest::newRow("jazz progression") << "jazchopro" << "major ii-v-i" << true;
        QTest::newRow("cadence score") << "cadence" << "cad_major_IVI_1.xml" << true;
        QTest::newRow("modulation 1, file 2") << "modulation" << "mod1002" << true;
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
            TSMF smf;
            QCOMPARE(smf.loadFromBlob(bytes), QString());
        }
    }
};

QTEST_MAIN(TestLessonWidget)
#include "tst_lessonwidget.moc"
