/*
 * Tests the reference lists of musical symbols and terms against a Firebird database, together
 * with the rules that validate a term. One fixture is filled before the tests with two terms and
 * two symbols, chosen so that sorting, translation and empty columns show in the results. The
 * lists are singletons that keep their rows between tests, so a test that needs rows loads them
 * itself. The last test builds a second database from the project's scripts and holds its rows to
 * the same rules.
 */
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/symbols.h"
#include "theory/terms.h"

namespace {

// Translates two source strings, each under a single context, so a lookup with the wrong context
// shows up as untranslated text. The null string for anything else makes Qt fall back to the
// source text.
class TTermTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "c_term.answer_1") == 0 && qstrcmp(source, "Slow") == 0)
            return QStringLiteral("Langsam");
        if (qstrcmp(context, "c_symbol.question_text") == 0 && qstrcmp(source, "Zeta") == 0)
            return QStringLiteral("Alpha");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

QByteArray png(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so they are filled before encoding.
    image.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Fills ratings from comma-separated text by position. The text needs at least
// CONCEPT_ANSWER_COUNT entries, since at() accepts no index past the end; an entry that is not a
// number becomes 0.
void setRatings(int *ratings, const QString &text)
{
    const QStringList r = text.split(QLatin1Char(','));
    for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i)
        ratings[i] = r.at(i).toInt();
}

// The values go in by position, so they must follow the column order of C_TERM. The last eight are
// the ratings 1,2,3,4,2,3,4,4: a single 1 and at least one of each level, like the valid row of
// termValidation_data().
const char *const termInsert = "INSERT INTO C_TERM VALUES (%1, '%2', 0, 16, 0, 'Slow', 'Fast', 'c', 'd', 'e', 'f', "
                               "'g', 'h', 1, 2, 3, 4, 2, 3, 4, 4)";

} // namespace

class TestSymbols : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromScripts({QStringLiteral("database/sql/schema/210_reference.sql"),
                                       QStringLiteral("database/sql/procedures/210_reference.sql")}),
                 qPrintable(fx.lastError()));
        QSqlQuery q(fx.database());
        // arg() fills the lowest marker left, so the number goes to %1 and the name to %2. Term 3
        // is translated on loading and term 1000000 is not. The lower-case adagio exposes a sort
        // by character code, which would put Lento first.
        QVERIFY(q.exec(QString::fromLatin1(termInsert).arg(3).arg(QStringLiteral("Lento"))));
        QVERIFY(q.exec(QString::fromLatin1(termInsert).arg(1000000).arg(QStringLiteral("adagio"))));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO C_SYMBOL (SYMBOL_NUM, QUESTION_TEXT, CATEGORY, QUESTION, "
                                         "ANSWER_1, RATING_1) VALUES (?, ?, 0, ?, 'Slow', 1)")));
        q.addBindValue(1);
        q.addBindValue(QStringLiteral("Zeta"));
        q.addBindValue(png(40, 24));
        QVERIFY(q.exec());
        q.addBindValue(2);
        q.addBindValue(QStringLiteral("Beta"));
        // A null byte array stores NULL, which gives a symbol without a picture. Binding starts
        // again at the first placeholder after exec(), so the prepared statement can be reused.
        q.addBindValue(QVariant(QVariant::ByteArray));
        QVERIFY(q.exec());
    }

    void symbolAnswersAndPictures()
    {
        TSymbol s;
        s.ratings[0] = 2;
        QVERIFY(s.correctAnswerText().isEmpty());
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i)
            s.answers[i] = QString::number(i);
        // With two answers rated 1 the lower index wins, so the text is that of answer 3 and not
        // of answer 6.
        s.ratings[3] = 1;
        s.ratings[6] = 1;
        QCOMPARE(s.correctAnswerText(), QStringLiteral("3"));
        s.picture = png(40, 24);
        QPixmap full = s.pixmap(4, 2);
        QCOMPARE(full.size(), QSize(40, 24));
        QCOMPARE(full.devicePixelRatio(), 2.0);
        // The first argument counts quarters of the stored size: 1 turns 40 x 24 into 10 x 6,
        // while 4 gave the full picture. The ratio only marks the pixmap and leaves its pixel
        // count alone.
        QPixmap quarter = s.pixmap(1, 1.5);
        QCOMPARE(quarter.size(), QSize(10, 6));
        QCOMPARE(quarter.devicePixelRatio(), 1.5);
        s.picture = QByteArray("not a picture");
        QVERIFY(s.pixmap(4, 1).isNull());
        // One pixel over the limit on a single side is enough for a null pixmap, although the data
        // is a valid PNG.
        s.picture = png(MAX_REFERENCE_PICTURE_SIDE + 1, 2);
        QVERIFY(s.pixmap(4, 1).isNull());
    }

    void symbolLoad()
    {
        TTermTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TTaskResult result;
        TSymbolList &list = TSymbolList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        // load() stored the translated names in the rows, so the checks below still see them with
        // the translator gone.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(list.count(), 2);
        // Sorted by the translated names.
        QCOMPARE(list.at(0)->questionText, QStringLiteral("Alpha"));
        QCOMPARE(list.at(0)->storedQuestionText, QStringLiteral("Zeta"));
        QCOMPARE(list.symbolByNum(1)->correctAnswerText(), QStringLiteral("Slow"));
        QVERIFY(list.symbolByNum(2)->picture.isEmpty());
        QCOMPARE(list.symbolByNum(2)->ratings[1], 0);
        QVERIFY(!list.symbolByNum(3));
        QCOMPARE(TSymbolList::categoryNames().size(), 7);
        QCOMPARE(TSymbolList::categoryNames().at(list.symbolByNum(1)->category), QStringLiteral("Time and Tempo"));
        QCOMPARE(TTermList::categoryNames().at(0), QStringLiteral("Tempo"));
    }

    void termsTranslateOnlySuppliedRows()
    {
        TTermTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TTaskResult result;
        TTermList &list = TTermList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0)->question, QStringLiteral("adagio"));
        QCOMPARE(list.termByNum(3)->answers[0], QStringLiteral("Langsam"));
        QCOMPARE(list.termByNum(1000000)->answers[0], QStringLiteral("Slow"));
        QCOMPARE(correctAnswerText(*list.termByNum(3)), QStringLiteral("Langsam"));
        // Saving under the translation writes the English meaning back, an edit its own text.
        TTerm *lento = list.termByNum(3);
        lento->answers[1] = QStringLiteral("Schnell");
        lento->modified = true;
        TSqlQuery query(fx.database());
        // The save runs with the translator still installed: answer 0 holds Langsam in memory and
        // must reach the table as Slow, while Schnell is stored as typed.
        QVERIFY2(list.save(result, query), qPrintable(result.text()));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(queryRows(fx.database(), QStringLiteral("SELECT ANSWER_1, ANSWER_2, CATEGORY FROM C_TERM WHERE TERM_NUM = 3")),
                 QStringList({"Slow|Schnell|0"}));
        QVERIFY(termQuestionMaxChars(fx.database()) >= 100);
        QVERIFY(termAnswerMaxChars(fx.database()) >= 200);
        QVERIFY(nextTermNum(result, fx.database()) >= 1000000);
    }

    void termValidation_data()
    {
        QTest::addColumn<QString>("ratings");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("message");
        // The question's trailing blank is part of the expected message, so validate() must quote
        // the text untrimmed.
        const QString tail = QStringLiteral(" for the following term: \n\nLento ");
        QTest::newRow("valid") << "1,2,3,4,2,3,4,4" << 1 << 0 << QString();
        QTest::newRow("rating 5") << "1,2,3,4,2,3,4,5" << 1 << 0
                                  << "You must fill in all the rating fields" + tail;
        QTest::newRow("two at 1") << "1,1,2,3,4,2,3,4" << 1 << 0
                                  << "You must have one, and only one, answer at rating 1" + tail;
        QTest::newRow("level missing") << "1,2,2,3,3,3,2,2" << 1 << 0
                                       << "You must ensure that there is at least one answer for each rating level"
                                              + tail;
        QTest::newRow("no language") << "1,2,3,4,2,3,4,4" << 0 << 0
                                     << "You must select the original language" + tail;
        // Category 0 is a real category, as the valid row shows, so -1 marks a missing one; for
        // the language the missing value is 0.
        QTest::newRow("no category") << "1,2,3,4,2,3,4,4" << 9 << -1 << "You must select a category" + tail;
    }

    void termValidation()
    {
        QFETCH(QString, ratings);
        TTerm t;
        t.question = QStringLiteral("Lento ");
        for (QString &a : t.answers)
            a = QStringLiteral("meaning");
        setRatings(t.ratings, ratings);
        QFETCH(int, language);
        QFETCH(int, category);
        t.questionLanguage = language;
        t.category = category;
        QTEST(t.validate(), "message");
    }

    void blankTerm()
    {
        TTerm t;
        t.question = QStringLiteral("   ");
        QCOMPARE(t.validate(), QStringLiteral("You must fill in the term question text!"));
        t.question = QStringLiteral("Lento");
        QCOMPARE(t.validate(), QStringLiteral("You must fill in all the answer fields for the following term: \n\nLento"));
    }

    void hiddenLanguage()
    {
        TProgramSettings *settings = programSettings();
        const QString before = settings->LANG_CURRENT;
        // The settings object is shared, so the language is put back at the end. A German program
        // hides the German term language, and 0 means that none is hidden.
        settings->LANG_CURRENT = QStringLiteral("de_DE");
        QCOMPARE(hiddenTermLanguage(), TERM_LANGUAGE_GERMAN);
        settings->LANG_CURRENT = QStringLiteral("fr_FR");
        QCOMPARE(hiddenTermLanguage(), 0);
        settings->LANG_CURRENT = before;
    }

    void suppliedContent()
    {
        TFirebirdFixture supplied;
        QVERIFY2(supplied.createFromProjectScripts(), qPrintable(supplied.lastError()));
        TTaskResult result;
        TTermList &terms = TTermList::instance();
        QVERIFY2(terms.load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(terms.count() >= 200);
        QSet<int> languages;
        for (const TTerm *t : terms) {
            QVERIFY2(t->validate().isEmpty(), qPrintable(t->validate()));
            QVERIFY2(t->category >= 0 && t->category < TTermList::categoryNames().size(), qPrintable(t->question));
            languages.insert(t->questionLanguage);
        }
        QCOMPARE(languages, QSet<int>({7, 9, 12, 16}));
        TSymbolList &symbols = TSymbolList::instance();
        QVERIFY2(symbols.load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(symbols.count() >= 60);
        QSet<int> categories;
        for (const TSymbol *s : symbols)
            categories.insert(s->category);
        // Equal sizes prove that no category is left without a symbol, given that the loop below
        // keeps each category within 0 to 6.
        QCOMPARE(categories.size(), TSymbolList::categoryNames().size());
        for (const TSymbol *s : symbols) {
            QVERIFY2(answerRatingRule(s->ratings) == 0, qPrintable(s->questionText));
            QVERIFY2(s->category >= 0 && s->category < 7, qPrintable(s->questionText));
            const QImage image = decodeReferencePicture(s->picture);
            QVERIFY2(!image.isNull(), qPrintable(s->questionText));
            // Sides divisible by four keep the quarter steps of pixmap() in whole pixels, as with
            // 40 x 24 and 10 x 6.
            QVERIFY2(image.width() % 4 == 0 && image.height() % 4 == 0, qPrintable(s->questionText));
        }
    }
};

int main(int argc, char **argv)
{
    // QPixmap needs a QGuiApplication, so a plain core application would not do here.
    QGuiApplication app(argc, argv);
    TestSymbols test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_reflists_symbols.moc"
