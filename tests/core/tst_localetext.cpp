// Numbers, percentages, dates and pitches in each language's own writing.
#include "core/localetext.h"

#include <QtTest>

// Most checks go through the process-wide default locale, which a test sets to the language of its
// row before calling TLocaleText.
class tst_LocaleText : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and data row, so a language set by one row does
    // not leak into the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The kind column picks the TLocaleText call in formats(). All values travel as double and are
    // converted there where an integer is needed.
    void formats_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // French puts a no-break space between the number and the percent sign, so the two cannot
        // be parted at a line end.
        const QString nb(QChar(0x00A0));
        QTest::newRow("en percent") << "en_US" << "percent" << 100.0 << "100%";
        QTest::newRow("fr percent") << "fr_FR" << "percent" << 100.0 << QString("100" + nb + "%");
        // Canadian French is held to the same spacing as the French of France.
        QTest::newRow("fr percent of a Canadian system") << "fr_CA" << "percent" << 5.0 << QString("5" + nb + "%");
        QTest::newRow("en percent 2") << "en_US" << "percent2" << 22.2222 << "22.22%";
        QTest::newRow("fr percent 2") << "fr_FR" << "percent2" << 22.2222 << QString("22,22" + nb + "%");
        QTest::newRow("en decimals") << "en_US" << "decimals" << 22.2222 << "22.22";
        QTest::newRow("fr decimals") << "fr_FR" << "decimals" << 22.2222 << "22,22";
        // Rounding to two places carries through to a new leading digit: 99.999 becomes 100,00.
        QTest::newRow("fr decimals round") << "fr_FR" << "decimals" << 99.999 << "100,00";
        QTest::newRow("en thousands") << "en_US" << "integer" << 1500.0 << "1,500";
        // the French group separator of the locale data (a narrow no-break space)
        QTest::newRow("fr thousands") << "fr_FR" << "integer" << 1500.0
                                      << QStringLiteral("1") + QLocale(QStringLiteral("fr_FR")).groupSeparator() + QStringLiteral("500");
        // In English the two numberings differ by one octave: value 5 is C5 as a pitch but C4 as a
        // key, and value 2 is C1 as a key.
        QTest::newRow("en middle C") << "en_US" << "pitch" << 5.0 << "C5";
        QTest::newRow("en middle C key") << "en_US" << "key" << 5.0 << "C4";
        QTest::newRow("en lowest piano C key") << "en_US" << "key" << 2.0 << "C1";
        // In French both kinds give the value less two: 5 is do3, 2 is do0, and 1 goes below zero
        // to do-1.
        QTest::newRow("fr middle C") << "fr_FR" << "pitch" << 5.0 << "do3";
        QTest::newRow("fr middle C key") << "fr_FR" << "key" << 5.0 << "do3";
        QTest::newRow("fr lowest piano C key") << "fr_FR" << "key" << 2.0 << "do0";
        QTest::newRow("fr below the piano") << "fr_FR" << "pitch" << 1.0 << "do-1";
    }
    void formats()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(double, value);
        // the language's locale is the program's default one
        QLocale::setDefault(QLocale(language));
        QString text;
        if (kind == QLatin1String("percent"))
            text = TLocaleText::percent(value);
        else if (kind == QLatin1String("percent2"))
            text = TLocaleText::percent(value, 2);
        else if (kind == QLatin1String("decimals"))
            text = TLocaleText::number(value, 2);
        else if (kind == QLatin1String("integer"))
            text = TLocaleText::number(qint64(value));
        else {
            // Only the language prefix decides the name of the note; the octave number comes from
            // TLocaleText and the default locale.
            const QString c = language.startsWith(QLatin1String("fr")) ? QStringLiteral("do") : QStringLiteral("C");
            text = kind == QLatin1String("key") ? TLocaleText::keyboardPitch(c, int(value))
                                                : TLocaleText::pitch(c, int(value));
        }
        // Compares with the expected column of the current row.
        QTEST(text, "expected");
    }

    void datesFollowTheLanguage()
    {
        const QDate day(2026, 3, 9);
        QCOMPARE(TLocaleText::date(day, QLocale::LongFormat, QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("lundi 9 mars 2026"));
        QCOMPARE(TLocaleText::date(day, QLocale::ShortFormat, QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("09/03/2026"));
        // The calls above pass a locale explicitly; this one leaves it out and must follow the
        // default.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Only the name of the month is checked, so the order and punctuation of the English long
        // form are left open.
        QVERIFY(TLocaleText::date(day, QLocale::LongFormat).contains(QStringLiteral("March")));
    }

    // Without a note name there is no lone octave number either; the result is empty.
    void noNameNoPitch() { QCOMPARE(TLocaleText::pitch(QString(), 5), QString()); }

    // Lists sort as the language orders its words, letter case aside.
    void sortsAsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        // By code point the typographic apostrophe (U+2019) comes after e and would put this title
        // second.
        QTest::newRow("French apostrophe") << "fr_FR" << QStringList{"Chant des voix extrêmes", "Chant d’accords"}
                                           << QStringList{"Chant d’accords", "Chant des voix extrêmes"};
        // By code point à comes after r; the language sorts it with a.
        QTest::newRow("French accent") << "fr_FR" << QStringList{"Dictée rythmique", "Dictée à plusieurs voix"}
                                       << QStringList{"Dictée à plusieurs voix", "Dictée rythmique"};
        // Plain code order would give Eau, Zèbre, ecrire, écoute, élan: capitals first and accents
        // last.
        QTest::newRow("French capitals and accents")
            << "fr_FR" << QStringList{"Zèbre", "élan", "Eau", "écoute", "ecrire"}
            << QStringList{"Eau", "écoute", "ecrire", "élan", "Zèbre"};
        QTest::newRow("English case aside") << "en_US" << QStringList{"banana", "Cherry", "apple", "Banjo"}
                                            << QStringList{"apple", "banana", "Banjo", "Cherry"};
        QTest::newRow("English accent") << "en_US" << QStringList{"Zoo", "Éclair", "Eagle"}
                                        << QStringList{"Eagle", "Éclair", "Zoo"};
        // Swedish å is a letter of its own after z, while the German Ä below sorts with A. The
        // same kind of mark therefore lands at opposite ends, depending on the locale.
        QTest::newRow("Swedish å after z") << "sv_SE" << QStringList{"ålder", "zebra", "apa"}
                                           << QStringList{"apa", "zebra", "ålder"};
        QTest::newRow("German umlaut") << "de_DE" << QStringList{"Zug", "Äpfel", "Birne"}
                                       << QStringList{"Äpfel", "Birne", "Zug"};
    }

    void sortsAsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QLocale::setDefault(QLocale(language));
        TLocaleText::sort(texts);
        QTEST(texts, "sorted");
        // Neighbours must be strictly less, not just in order, so lessThan() has to agree with
        // sort() and no row may hold two texts that tie.
        for (int i = 1; i < texts.size(); ++i)
            QVERIFY(TLocaleText::lessThan(texts.at(i - 1), texts.at(i)));
    }

    void caseAloneIsATie()
    {
        // A result of 0 means equal apart from letter case, not the same text. An accent does
        // decide: the plain E comes before é.
        QCOMPARE(TLocaleText::compare(QStringLiteral("Étude"), QStringLiteral("étude"), QLocale(QStringLiteral("fr_FR"))), 0);
        QVERIFY(TLocaleText::compare(QStringLiteral("Etude"), QStringLiteral("étude"), QLocale(QStringLiteral("fr_FR"))) < 0);
    }
};

QTEST_GUILESS_MAIN(tst_LocaleText)
#include "tst_localetext.moc"
