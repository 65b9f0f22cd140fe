/*
 * Checks how composers and concepts are named, sorted, validated, translated and saved. Most
 * database tests use a small database that holds the reference tables and four rows inserted by
 * hand, two with low numbers as supplied rows and two numbered from 1000000 up as a school's own.
 * suppliedContent() builds a second database from the project's scripts and checks the real rows.
 * The lists are singletons, so a test that reads them loads them first and replaces what the
 * previous one left.
 */
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "tests/support/firebirdfixture.h"
#include "theory/composers.h"
#include "theory/concepts.h"
#include "theory/countries.h"

namespace {

// Knows one question, one answer and one first name. A null result makes Qt use the source text,
// so "Tchaikovsky" and the remaining answers stay as stored, which gives rows with translated and
// untranslated fields side by side.
class TTestTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "c_concept.question") == 0 && qstrcmp(source, "What is a triad?") == 0)
            return QStringLiteral("Was ist ein Dreiklang?");
        if (qstrcmp(context, "c_concept.answer_1") == 0 && qstrcmp(source, "Three notes") == 0)
            return QStringLiteral("Drei Töne");
        if (qstrcmp(context, "c_composer.name_first") == 0 && qstrcmp(source, "Pyotr Ilyich") == 0)
            return QStringLiteral("Pjotr Iljitsch");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Sets the shown and the stored names alike, as for a composer that is neither translated nor
// edited. The caller has to take the object over: displayNames() keeps it in a unique_ptr, the
// sorting test hands it to a list.
TComposerItem *composer(int num, const QString &first, const QString &last)
{
    auto *c = new TComposerItem;
    c->composerNum = num;
    c->firstName = c->storedFirstName = first;
    c->lastName = c->storedLastName = last;
    return c;
}

// The values follow the column order of the table, as no columns are named: eight answers, then
// their eight ratings. The ratings have a single 1 and use each level from 1 to 4, as validate()
// demands. The question goes in between quotes unescaped, so it must not contain an apostrophe.
const char *const conceptInsert =
    "INSERT INTO C_CONCEPT VALUES (%1, '%2', 9, %3, 'Three notes', 'b', 'c', 'd', 'e', 'f', 'g', 'h', "
    "1, 2, 3, 4, 2, 3, 4, 4)";

} // namespace

class TestComposers : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Gives one string per row, with the columns joined by "|" and a NULL column written as the
    // word NULL.
    QStringList row(const QString &sql) { return queryRows(fx.database(), sql); }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromScripts({QStringLiteral("database/sql/schema/210_reference.sql"),
                                       QStringLiteral("database/sql/procedures/210_reference.sql")}),
                 qPrintable(fx.lastError()));
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO C_COMPOSER VALUES (1, 'Pyotr Ilyich', 'Tchaikovsky', "
                                      "'1840-05-07', '1893-11-06', 3, NULL, 0, 'RU')")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO C_COMPOSER VALUES (1000000, 'Ann', 'Teacher', NULL, NULL, "
                                      "NULL, NULL, 1, NULL)")));
        // Both concepts get the same question, so that a difference after loading can only come
        // from their being supplied or not.
        QVERIFY(q.exec(QString::fromLatin1(conceptInsert).arg(5).arg(QStringLiteral("What is a triad?")).arg(0)));
        QVERIFY(q.exec(QString::fromLatin1(conceptInsert).arg(1000001).arg(QStringLiteral("What is a triad?")).arg(1)));
    }

    void displayNames()
    {
        std::unique_ptr<TComposerItem> c(composer(1, QString(), QStringLiteral("Pérotin")));
        QCOMPARE(c->displayName(true), QStringLiteral("Pérotin"));
        QCOMPARE(c->displayName(false), QStringLiteral("Pérotin"));
        c->firstName = QStringLiteral("Clara");
        c->lastName = QStringLiteral("Schumann");
        QCOMPARE(c->displayName(true), QStringLiteral("Schumann, Clara"));
        QCOMPARE(c->displayName(false), QStringLiteral("Clara Schumann"));
    }

    void sortingAndItems()
    {
        TComposerData list;
        list.add(composer(3, QStringLiteral("Robert"), QStringLiteral("Schumann")));
        list.add(composer(7, QStringLiteral("Johann"), QStringLiteral("Bach")));
        // Differs from composer 7 in case alone and is added after it, yet comes first in both
        // sort orders, so the order of adding does not settle such a pair.
        list.add(composer(9, QStringLiteral("johann"), QStringLiteral("BACH")));
        list.add(composer(2, QStringLiteral("Clara"), QStringLiteral("Schumann")));
        list.sort(true);
        QCOMPARE(list.at(0)->composerNum, 9);
        QCOMPARE(list.at(1)->composerNum, 7);
        QCOMPARE(list.at(2)->composerNum, 2);
        QCOMPARE(list.at(3)->composerNum, 3);
        list.sort(false);
        QCOMPARE(list.at(0)->composerNum, 2);
        QCOMPARE(list.at(1)->composerNum, 9);
        QCOMPARE(list.composerName(3, false), QStringLiteral("Robert Schumann"));
        QVERIFY(list.composerName(0, false).isEmpty());
        QVERIFY(list.composerName(44, false).isEmpty());
        const TIntTextList items = list.composerItems(true, true);
        // Four composers plus the "Not applicable" entry, which has the value 0 and stands first.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items.first(), TIntText(0, QStringLiteral("Not applicable")));
    }

    void ages()
    {
        // No 29 February follows within a year, so 365 days later is 1 March 2002 and the first
        // birthday; 364 days stop one day short. An unknown birth gives -1, while an unknown death
        // means counting up to today: 3650 days lack the leap days of ten years, which makes 9.
        const QDate birth(2001, 3, 1);
        QCOMPARE(composerAgeYears(birth, birth.addDays(365)), 1);
        QCOMPARE(composerAgeYears(birth, birth.addDays(364)), 0);
        QCOMPARE(composerAgeYears(QDate(), birth), -1);
        QVERIFY(composerAgeYears(QDate::currentDate().addDays(-3650), QDate()) >= 9);
    }

    void savesStoredNamesOfSuppliedComposers()
    {
        TTestTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TTaskResult result;
        TComposerData &data = TComposerData::instance();
        QVERIFY2(data.load(result, fx.database()), qPrintable(result.text()));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(data.count(), 2);
        TComposerItem *supplied = data.findByNum(1);
        QCOMPARE(supplied->firstName, QStringLiteral("Pjotr Iljitsch"));
        QCOMPARE(supplied->dateBirth, QDate(1840, 5, 7));
        QCOMPARE(supplied->musicPeriod, 3);
        TComposerItem *own = data.findByNum(1000000);
        QVERIFY(!own->dateBirth.isValid());
        QCOMPARE(own->musicPeriod, 0);
        // Nothing else is changed in this composer, whose first name now reads "Pjotr Iljitsch".
        // The save must write the stored English name, and period and country must come through
        // unharmed.
        supplied->modified = true;
        own->firstName = QStringLiteral("Anna");
        own->lastName = QStringLiteral("Lehrer");
        own->modified = true;
        TSqlQuery query(fx.database());
        QVERIFY2(data.save(result, query), qPrintable(result.text()));
        QCOMPARE(row(QStringLiteral("SELECT NAME_FIRST, MUSIC_PERIOD, COUNTRY_BIRTH FROM C_COMPOSER WHERE COMPOSER_NUM = 1")),
                 QStringList({"Pyotr Ilyich|3|RU"}));
        // The empty values make the round trip: NULL was loaded as period 0 and an invalid date,
        // and both are written as NULL again.
        QCOMPARE(row(QStringLiteral("SELECT NAME_FIRST, NAME_LAST, MUSIC_PERIOD, COUNTRY_BIRTH, DATE_BIRTH "
                                    "FROM C_COMPOSER WHERE COMPOSER_NUM = 1000000")),
                 QStringList({"Anna|Lehrer|NULL|NULL|NULL"}));
        // A deleted composer leaves the list after its save.
        own->deleted = true;
        QVERIFY2(data.save(result, query), qPrintable(result.text()));
        QCOMPARE(data.count(), 1);
        QCOMPARE(row(QStringLiteral("SELECT COUNT(*) FROM C_COMPOSER")), QStringList({"1"}));
        // Only composer 1 is left in the table, yet the next number is not 2: own rows start at
        // 1000000, clear of the supplied ones.
        const int key = nextComposerNum(result, fx.database());
        QVERIFY2(key >= 1000000, qPrintable(result.text()));
    }

    // The ratings column describes all eight answers at once. An entry is the rating of that
    // answer, and -1 means that the answer text is blank as well, with conceptValidation() turning
    // the rating into 0. The expected message ends with the question, except where the question
    // itself is missing.
    void conceptValidation_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("ratings");
        QTest::addColumn<QString>("message");
        const QString q = QStringLiteral("Q?");
        QTest::newRow("valid") << q << "1,2,3,4,2,3,4,4" << QString();
        QTest::newRow("two at 1") << q << "1,1,2,3,4,2,3,4"
                                  << "You must have one, and only one, answer at rating 1 for the following concept: \n\nQ?";
        QTest::newRow("no level 4") << q << "1,2,2,3,3,3,2,2"
                                    << "You must ensure that there is at least one answer for each rating level for "
                                       "the following concept: \n\nQ?";
        QTest::newRow("rating 0") << q << "1,2,3,4,2,3,4,0"
                                  << "You must fill in all the rating fields for the following concept: \n\nQ?";
        // The last answer lacks both text and rating, and the message about the answers wins, so
        // validate() looks at the texts before the ratings. The next row shows that the question
        // comes before both.
        QTest::newRow("blank answer") << q << "1,2,3,4,2,3,4,-1"
                                      << "You must fill in all the answer fields for the following concept: \n\nQ?";
        QTest::newRow("blank question") << "  " << "0,0,0,0,0,0,0,-1" << "You must fill in the concept question text!";
    }

    void conceptValidation()
    {
        QFETCH(QString, question);
        QFETCH(QString, ratings);
        TConcept c;
        c.question = question;
        const QStringList r = ratings.split(QLatin1Char(','));
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
            c.ratings[i] = qMax(0, r.at(i).toInt());
            c.answers[i] = r.at(i) == QLatin1String("-1") ? QStringLiteral(" ") : QStringLiteral("answer");
        }
        QTEST(c.validate(), "message");
    }

    void correctAnswers()
    {
        TConcept c;
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
            c.answers[i] = QString::number(i);
            c.ratings[i] = 2;
        }
        // Without an answer rated 1 there is no correct one. With two, at 5 and 6, the first is
        // taken, although validate() would refuse such a concept.
        QVERIFY(correctAnswerText(c).isEmpty());
        c.ratings[5] = 1;
        c.ratings[6] = 1;
        QCOMPARE(correctAnswerText(c), QStringLiteral("5"));
    }

    void suppliedConceptKeepsItsEnglishText()
    {
        TTestTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TTaskResult result;
        TConceptList &list = TConceptList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        TConcept *supplied = list.conceptByNum(5);
        TConcept *own = list.conceptByNum(1000001);
        QCOMPARE(supplied->question, QStringLiteral("Was ist ein Dreiklang?"));
        QCOMPARE(supplied->answers[0], QStringLiteral("Drei Töne"));
        QCOMPARE(own->question, QStringLiteral("What is a triad?"));
        // The other concept has the same question in the table, but this one is shown in German.
        // The search compares the texts on display, so it finds no duplicate.
        QCOMPARE(list.indexOfDuplicateQuestion(list.indexOf(supplied)), -1);
        QCOMPARE(list.indexOfDuplicateQuestion(-1), -1);
        // One edited answer must not drag the translations into the table: the question and the
        // first answer are still expected in English after the save.
        supplied->answers[1] = QStringLiteral("B edited");
        supplied->modified = true;
        TSqlQuery query(fx.database());
        QVERIFY2(list.save(result, query), qPrintable(result.text()));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(row(QStringLiteral("SELECT QUESTION, ANSWER_1, ANSWER_2 FROM C_CONCEPT WHERE CONCEPT_NUM = 5")),
                 QStringList({"What is a triad?|Three notes|B edited"}));
        QVERIFY(conceptQuestionMaxChars(fx.database()) >= 250);
        QVERIFY(nextConceptNum(result, fx.database()) >= 1000000);
    }

    void suppliedContent()
    {
        TFirebirdFixture supplied;
        QVERIFY2(supplied.createFromProjectScripts(), qPrintable(supplied.lastError()));
        TTaskResult result;
        // The countries have to be loaded before the composers are checked, as each country of
        // birth is looked up in this list.
        QVERIFY2(TCountryList::instance().load(result, supplied.database()), qPrintable(result.text()));
        TComposerData &composers = TComposerData::instance();
        QVERIFY2(composers.load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(composers.count() >= 150);
        for (const TComposerItem *c : composers) {
            const QString name = c->displayName(false);
            QVERIFY2(!c->lastName.isEmpty(), qPrintable(name));
            QVERIFY2(TCountryList::instance().indexOfCode(c->countryBirth) >= 0, qPrintable(name));
            if (c->dateBirth.isValid() && c->dateDeath.isValid())
                QVERIFY2(c->dateBirth < c->dateDeath, qPrintable(name));
            QVERIFY(!c->editable && c->url.isEmpty());
        }
        // every composer's period is a dated period holding the years known of the composer
        const QStringList periods = queryRows(
            supplied.database(),
            QStringLiteral("SELECT c.COMPOSER_NUM, p.START_YEAR, p.END_YEAR, EXTRACT(YEAR FROM c.DATE_BIRTH), "
                           "EXTRACT(YEAR FROM c.DATE_DEATH) FROM C_COMPOSER c LEFT JOIN C_MUSIC_PERIOD p "
                           "ON p.MUSIC_PERIOD_NUM = c.MUSIC_PERIOD ORDER BY 1"));
        // The LEFT JOIN keeps composers whose period is unknown, with NULL as start year, so they
        // fail the check below instead of dropping out of the result.
        QCOMPARE(periods.size(), composers.count());
        for (const QString &line : periods) {
            const QStringList f = line.split(QLatin1Char('|'));
            QVERIFY2(f.value(1) != QLatin1String("NULL"), qPrintable(line));
            const int first = f.value(1).toInt(), last = f.value(2).toInt();
            // A composer born in 1840 needs a period that lasts until 1860 at least, and one who
            // died in 1893 needs one that began by then. Unknown years are passed over.
            if (f.value(3) != QLatin1String("NULL"))
                QVERIFY2(f.value(3).toInt() + 20 <= last, qPrintable(line));
            if (f.value(4) != QLatin1String("NULL"))
                QVERIFY2(f.value(4).toInt() >= first, qPrintable(line));
        }
        TConceptList &concepts = TConceptList::instance();
        QVERIFY2(concepts.load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(concepts.count() >= 100);
        for (int i = 0; i < concepts.count(); ++i) {
            const TConcept *c = concepts.at(i);
            QVERIFY2(c->validate().isEmpty(), qPrintable(c->validate()));
            QCOMPARE(c->questionLanguage, 9);
            QVERIFY2(concepts.indexOfDuplicateQuestion(i) < 0, qPrintable(c->question));
        }
    }
};

QTEST_GUILESS_MAIN(TestComposers)
#include "tst_reflists_composers.moc"
