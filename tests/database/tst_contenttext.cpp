/*
 * Checks that each content column number leads to the right translation context and that texts are
 * looked up under it. The context table is sampled by number, then translateContentText() is run
 * without a translator and with one that answers with the context it was asked for. The numbers
 * are fixed in the rows, so renumbering columns breaks them.
 */
#include <QtTest>
#include <QTranslator>

#include "database/contenttext.h"

namespace {
// Translates by context, so a test sees which context was asked.
class TContextTranslator : public QTranslator
{
public:
    // Returns context and source joined by a colon, so "Blues" in column 36 comes back as
    // c_scale.scale_name:Blues. Both are decoded as UTF-8.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QString::fromUtf8(context) + QLatin1Char(':') + QString::fromUtf8(source);
    }
    // The base class calls a translator empty when no file is loaded, and Qt treats installing an
    // empty one as a failure; this one works without a file.
    bool isEmpty() const override { return false; }
};
} // namespace

class TestContentText : public QObject
{
    Q_OBJECT
private slots:
    void contexts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("context");
        QTest::newRow("first") << 0 << "c_chopro_chord.chord_name_base";
        QTest::newRow("interval") << 25 << "c_interval.interval_name";
        QTest::newRow("scale name") << 36 << "c_scale.scale_name";
        QTest::newRow("scale desc") << 37 << "c_scale.scale_desc";
        QTest::newRow("tonality") << 42 << "c_tonality.tonality_name";
        QTest::newRow("classical chord name") << 74 << "c_chord_user.chord_name_classical";
        QTest::newRow("time zone") << 69 << "g_time_zone.time_zone_name";
        QTest::newRow("notation") << 73 << "notation_xml";
        QTest::newRow("solfege syllables") << 76 << "g_drill_solfege.base1";
        QTest::newRow("voicing name") << 77 << "c_chord_voicing.voicing_name";
    }
    void contexts()
    {
        QFETCH(int, column);
        QFETCH(QString, context);
        QCOMPARE(QString::fromLatin1(contentColumnContext(column)), context);
    }

    void outsideTheTable()
    {
        // The count is the first number past the table and -1 lies just before it. Both give a
        // null context, and the text lookup then returns an empty string instead of the source.
        QVERIFY(!contentColumnContext(CONTENT_COLUMN_COUNT));
        QVERIFY(!contentColumnContext(-1));
        QCOMPARE(translateContentText(CONTENT_COLUMN_COUNT, QStringLiteral("Major")), QString());
    }

    void untranslatedTextComesBack()
    {
        // No translator is installed at this point, so the source itself must come back, with the
        // umlaut of the second text intact.
        QCOMPARE(translateContentText(25, QStringLiteral("Major 3rd")), QStringLiteral("Major 3rd"));
        QCOMPARE(translateContentText(36, QStringLiteral("Dür")), QStringLiteral("Dür"));
    }

    void eachColumnHasItsContext()
    {
        // The translator lives on the stack and is removed again at the end of the test. The same
        // word is asked in columns 36 and 37, so only the context can make the answers differ.
        TContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(translateContentText(36, QStringLiteral("Blues")), QStringLiteral("c_scale.scale_name:Blues"));
        QCOMPARE(translateContentText(37, QStringLiteral("Blues")), QStringLiteral("c_scale.scale_desc:Blues"));
        QCOMPARE(translateContentText(36, QStringLiteral("Gruß")), QStringLiteral("c_scale.scale_name:Gruß"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_GUILESS_MAIN(TestContentText)
#include "tst_contenttext.moc"
