/*
 * These tests load polyrhythm patterns, ornaments, solfège syllables and song forms from a
 * database and compare the resulting lists with known rows. Most cases read one small database
 * that is filled once at the start, while the last case builds a second one from the project's own
 * scripts. The lists are singletons that keep their content from case to case, so a case that
 * reads one loads it again first. The pattern cases also share a table, so they empty it before
 * they insert their own rows.
 */
#include <QGuiApplication>
#include <QImage>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "notation/io/polyrhythmnotation.h"
#include "tests/support/firebirdfixture.h"
#include "theory/ornaments.h"
#include "theory/polyrhythms.h"
#include "theory/solfege.h"
#include "theory/songforms.h"
#include "theory/symbols.h"
#include "theory/timesig.h"

namespace {

// Each part holds one voice with a single rest, so the number of parts is the only thing that
// varies. The pattern loader accepts document(2) and refuses document(1) and document(3).
QByteArray document(int parts)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<notation version=\"2\">\n<bars><bar/></bars>\n<parts>\n";
    for (int i = 0; i < parts; ++i)
        xml += "<part><measure><voice><event duration=\"1\" rest=\"yes\"/></voice></measure></part>\n";
    return xml + "</parts>\n</notation>\n";
}

// Knows one ornament and one pattern name, so a test can tell translated texts from those that
// stay as stored.
class TOrnamentTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The context has to match as well as the text, so "Trill" looked up under another context
        // stays as it is.
        if (qstrcmp(context, "c_ornament.question_text") == 0 && qstrcmp(source, "Trill") == 0)
            return QStringLiteral("Triller");
        if (qstrcmp(context, "c_polrhy_pattern.pattern_name") == 0 && qstrcmp(source, "Two") == 0)
            return QStringLiteral("Zwei");
        // A null string tells Qt that there is no translation here, and the lookup ends with the
        // source text.
        return QString();
    }
    // A QTranslator with no file loaded reports itself empty, and installing an empty one returns
    // false and sends no language change event.
    bool isEmpty() const override { return false; }
};

TSongFormMidi example(const QString &name, int timeSig)
{
    TSongFormMidi e;
    e.name = name;
    e.timeSig = timeSig;
    return e;
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots in the order they are declared,
// all on this one object, so rows put into fx stay there for later cases.
class TestForms : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // The name depends on the number: pattern 1 is "Two", which the translator above knows, and
    // other numbers get "Pattern". The one tempo goes into both tempo columns, so minimum and
    // maximum are equal.
    bool insertPattern(int num, int sortKey, const QByteArray &notation, const QVariant &tempo)
    {
        QSqlQuery q(fx.database());
        q.prepare(QStringLiteral("INSERT INTO C_POLRHY_PATTERN VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(num);
        q.addBindValue(num == 1 ? QStringLiteral("Two") : QStringLiteral("Pattern"));
        q.addBindValue(sortKey);
        q.addBindValue(tempo);
        q.addBindValue(tempo);
        q.addBindValue(notation);
        return q.exec();
    }

    bool run(const QString &sql)
    {
        QSqlQuery q(fx.database());
        return q.exec(sql);
    }

private slots:
    void initTestCase()
    {
        // Comes before any pattern is loaded and before suppliedContent calls
        // polyRhythmNotation().
        installPolyRhythmNotation();
        // Only the schema script is run. Counts checked later, such as 4 song form rows, rely on
        // the tables holding nothing but the rows inserted below.
        QVERIFY2(fx.createFromScripts({QStringLiteral("database/sql/schema/210_reference.sql")}),
                 qPrintable(fx.lastError()));
        // Row 5 goes in before row 1, so finding "Do" first in the list shows that load orders the
        // rows. The hex bytes of row 1 are the ones compared with "\x89PNG" later.
        QVERIFY(run("INSERT INTO C_SOLFEGE VALUES (5, 'So', 5, NULL)"));
        QVERIFY(run("INSERT INTO C_SOLFEGE VALUES (1, 'Do', 1, x'89504E47')"));
        QVERIFY(run("INSERT INTO C_ORNAMENT (ORNAMENT_NUM, QUESTION_TEXT, ORN_DESC) VALUES (1, 'Trill', 'Fast')"));
        QVERIFY(run("INSERT INTO C_ORNAMENT (ORNAMENT_NUM, QUESTION_TEXT, ORN_DESC) VALUES (2, 'Mordent', NULL)"));
        // Four rows make three forms: classical 2 twice, classical 3 once and jazz 2 once. The
        // second column tells jazz from classical and the third is the form number, which is
        // unique only within its kind.
        QVERIFY(run("INSERT INTO C_SONG_FORM_MIDI VALUES ('rondo.mid', 0, 2, 8, NULL)"));
        QVERIFY(run("INSERT INTO C_SONG_FORM_MIDI VALUES ('turnaround.mid', 1, 2, 8, NULL)"));
        QVERIFY(run("INSERT INTO C_SONG_FORM_MIDI VALUES ('aaba.mid', 0, 3, 7, NULL)"));
        QVERIFY(run("INSERT INTO C_SONG_FORM_MIDI VALUES ('b_rondo.mid', 0, 2, 7, NULL)"));
    }

    void patternPartCounts_data()
    {
        // One and three lie on either side of the only accepted count, two.
        QTest::addColumn<int>("parts");
        QTest::newRow("one part") << 1;
        QTest::newRow("three parts") << 3;
    }

    void patternPartCounts()
    {
        QFETCH(int, parts);
        // The case runs once for each data row against the same table, so the patterns of the run
        // before must go first.
        QVERIFY(run("DELETE FROM C_POLRHY_PATTERN"));
        // The sort keys make load meet pattern 1, then 7, then 3. Pattern 1 is good and stays, 7
        // fails on its part count, and 3 is good but comes after the failure, so the list ends
        // with one entry. The null QVariant stores NULL in both tempo columns.
        QVERIFY(insertPattern(1, 1, document(2), QVariant(QVariant::Int)));
        QVERIFY(insertPattern(7, 2, document(parts), 80));
        QVERIFY(insertPattern(3, 3, document(2), 80));
        TTaskResult result;
        TPolRhyPatternList &list = TPolRhyPatternList::instance();
        QVERIFY(!list.load(result, fx.database()));
        QCOMPARE(result.message(), QStringLiteral("Polyrhythm notation must only have 2 parts.  Pattern number = 7."));
        QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
        // A wrong part count leaves the details empty, while a document that can't be read fills
        // them, as unreadablePattern checks.
        QVERIFY(result.details().isEmpty());
        QCOMPARE(list.count(), 1);
        // Patterns before the failure stay, untranslated, with NULL tempos read as 0.
        QCOMPARE(list.at(0)->name, QStringLiteral("Two"));
        QCOMPARE(list.at(0)->defaultTempoMin, 0);
        QCOMPARE(list.at(0)->defaultTempoMax, 0);
    }

    void unreadablePattern()
    {
        QVERIFY(run("DELETE FROM C_POLRHY_PATTERN"));
        // The elements are opened but not closed, so the XML can't be read to its end and no part
        // count is reached.
        QVERIFY(insertPattern(4, 1, QByteArray("<notation version=\"2\"><parts><part>"), 80));
        TTaskResult result;
        QVERIFY(!TPolRhyPatternList::instance().load(result, fx.database()));
        QCOMPARE(result.message(), QStringLiteral("Unable to load polyrhythm notation for pattern number = 4."));
        QVERIFY(!result.details().isEmpty());
        // The case before leaves one pattern in the singleton, so a count of 0 also shows that a
        // failed load doesn't keep old entries.
        QCOMPARE(TPolRhyPatternList::instance().count(), 0);
    }

    void patternsLoadInSortOrder()
    {
        QVERIFY(run("DELETE FROM C_POLRHY_PATTERN"));
        // The row with sort key 2 goes in first, so insertion order would give the wrong result.
        QVERIFY(insertPattern(3, 2, document(2), 70));
        QVERIFY(insertPattern(1, 1, document(2), 90));
        TOrnamentTranslator translator;
        // Must be in place before load, which translates the names itself when it succeeds: "Two"
        // is stored and "Zwei" arrives in name. If the check on load fails, the destructor of the
        // translator uninstalls it.
        QCoreApplication::installTranslator(&translator);
        TTaskResult result;
        TPolRhyPatternList &list = TPolRhyPatternList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0)->number, 1);
        QCOMPARE(list.at(0)->name, QStringLiteral("Zwei"));
        QCOMPARE(list.patternByNum(3)->defaultTempoMax, 70);
        // An unknown number gives null, so callers have to test the result.
        QVERIFY(!list.patternByNum(9));
    }

    void ornamentsAndSolfege()
    {
        TTaskResult result;
        TOrnamentList &ornaments = TOrnamentList::instance();
        QVERIFY2(ornaments.load(result, fx.database()), qPrintable(result.text()));
        // Mordent has number 2 and still comes first, because the list is ordered by its text.
        QCOMPARE(ornaments.at(0)->questionText, QStringLiteral("Mordent"));
        QVERIFY(ornaments.at(0)->description.isEmpty());
        QVERIFY(ornaments.at(0)->useInTypeQuestions);
        TOrnamentTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Only questionText changes. storedQuestionText keeps "Trill", the key needed to look the
        // text up again after another language change, and Mordent has no translation and so keeps
        // its own text.
        ornaments.translateAndSort();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(ornaments.at(0)->questionText, QStringLiteral("Mordent"));
        QCOMPARE(ornaments.at(1)->questionText, QStringLiteral("Triller"));
        QCOMPARE(ornaments.at(1)->storedQuestionText, QStringLiteral("Trill"));

        TSolfegeList &solfege = TSolfegeList::instance();
        QVERIFY2(solfege.load(result, fx.database()), qPrintable(result.text()));
        QCOMPARE(solfege.count(), 2);
        QCOMPARE(solfege.at(0)->name, QStringLiteral("Do"));
        QCOMPARE(solfege.at(0)->pictures[0], QByteArray("\x89PNG"));
        QCOMPARE(solfege.at(1)->scaleDegree, 5);
    }

    void songForms()
    {
        TTaskResult result;
        QVERIFY2(TSongFormList::load(result, fx.database()), qPrintable(result.text()));
        TSongFormData &data = TSongFormData::instance();
        // This counts the example rows, not the forms: four rows, three forms.
        QCOMPARE(data.count, 4);
        QCOMPARE(data.classicalForms.count(), 2);
        QCOMPARE(data.jazzForms.count(), 1);
        // indexOfForm turns a form number into a position in the given list, or -1 if the form
        // isn't there. Form 2 is the rondo here and the major turnaround in the jazz list, so the
        // right list has to be passed.
        const TSongForm *rondo = data.classicalForms.at(TSongFormList::indexOfForm(data.classicalForms, 2));
        QCOMPARE(rondo->name(), QStringLiteral("Rondo (ABACA)"));
        QCOMPARE(rondo->examples.size(), 2);
        QCOMPARE(rondo->examples.at(0).name, QStringLiteral("b_rondo.mid"));
        QCOMPARE(data.jazzForms.at(0)->name(), QStringLiteral("Major Turnaround"));
        QCOMPARE(data.jazzForms.at(0)->examples.size(), 1);
        // First example row decides the order of the forms.
        QCOMPARE(data.classicalForms.at(0)->formNumber, 3);
        QCOMPARE(TSongFormList::indexOfForm(data.classicalForms, 4), -1);
        // Numbers outside the table give an empty name. Jazz names reach 11 and classical ones 4,
        // so 12 and 5 are the first numbers past each end.
        QCOMPARE(TSongForm::formName(12, true), QString());
        QCOMPARE(TSongForm::formName(5, false), QString());
        QCOMPARE(TSongForm::formName(-1, false), QString());
        QCOMPARE(TSongForm::formName(7, true), QStringLiteral("Parker Blues"));
        QCOMPARE(TSongForm::formName(8, true), QStringLiteral("Coltrane Blues"));
        QCOMPARE(TSongForm::formName(11, true), QStringLiteral("Rhythm Changes (B)"));
        QCOMPARE(TSongForm::formName(4, false), QStringLiteral("Theme and Variations"));
    }

    void sortingAndRandomExamples()
    {
        TSongFormList forms;
        // The numbers leave a gap at 2, so after the sort position 2 holds form 3 and the two
        // can't be mixed up.
        for (int n : {3, 0, 1}) {
            auto *f = new TSongForm;
            f->formNumber = n;
            forms.add(f);
        }
        TSongFormList::sortByFormNumber(forms);
        QCOMPARE(forms.at(0)->formNumber, 0);
        QCOMPARE(forms.at(1)->formNumber, 1);
        QCOMPARE(forms.at(2)->formNumber, 3);
        TSongFormList::clear(forms);
        QCOMPARE(forms.count(), 0);

        const QList<TSongFormMidi> examples = {example("a", 7), example("b", 8), example("c", 8)};
        QSet<QString> seen;
        // With a fixed seed a run can be repeated. If the draws are even, the chance that 60 of
        // them miss one of three names is about 3 × (2/3)^60, far below one in a billion.
        seedRandom(38);
        for (int i = 0; i < 60; ++i) {
            TSongFormMidi out;
            // Time signature 0 sets no limit, so examples with 7 and with 8 can both be drawn.
            TSongFormList::randomExample(examples, out, 0);
            seen.insert(out.name);
        }
        QCOMPARE(seen, QSet<QString>({"a", "b", "c"}));
        TSongFormMidi out = example("kept", 99);
        // No example has time signature 20, and randomExample then leaves out as it was. With 7
        // only "a" fits, so that result is certain in spite of the random choice.
        TSongFormList::randomExample(examples, out, 20);
        QCOMPARE(out.name, QStringLiteral("kept"));
        TSongFormList::randomExample(examples, out, 7);
        QCOMPARE(out.name, QStringLiteral("a"));
    }

    void suppliedContent()
    {
        TFirebirdFixture supplied;
        QVERIFY2(supplied.createFromProjectScripts(), qPrintable(supplied.lastError()));
        TTaskResult result;
        // Start-up reads the time signatures before the patterns.
        QVERIFY2(TTimeSigData::instance().readDB(result, supplied.database()), qPrintable(result.text()));
        TPolRhyPatternList &patterns = TPolRhyPatternList::instance();
        QVERIFY2(patterns.load(result, supplied.database()), qPrintable(result.text()));
        QCOMPARE(patterns.count(), 8);
        for (const TPolRhyPattern *p : patterns)
            QVERIFY2(p->defaultTempoMin > 0 && p->defaultTempoMin <= p->defaultTempoMax, qPrintable(p->name));
        TSolfegeList &solfege = TSolfegeList::instance();
        QVERIFY2(solfege.load(result, supplied.database()), qPrintable(result.text()));
        QCOMPARE(solfege.count(), 7);
        for (int i = 0; i < solfege.count(); ++i) {
            // The position follows the scale degree: entry 0 is degree 1 and entry 6 is degree 7.
            QCOMPARE(solfege.at(i)->scaleDegree, i + 1);
            QVERIFY2(!decodeReferencePicture(solfege.at(i)->pictures[0]).isNull(), qPrintable(solfege.at(i)->name));
        }
        TOrnamentList &ornaments = TOrnamentList::instance();
        QVERIFY2(ornaments.load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(ornaments.count() >= 9);
        // A picture passes if it decodes and both sides divide by four: 64 by 32 passes, 66 by 32
        // doesn't.
        auto sides = [](const QImage &image) { return !image.isNull() && image.width() % 4 == 0 && image.height() % 4 == 0; };
        for (const TOrnament *o : ornaments) {
            QVERIFY2(sides(decodeReferencePicture(o->question)), qPrintable(o->questionText));
            QVERIFY2(!o->description.isEmpty(), qPrintable(o->questionText));
            const QByteArray *documents[] = {&o->answer, &o->secondAnswer, &o->turnAnswer};
            for (const QByteArray *doc : documents) {
                // The answer is required, so it is checked even when empty. The other two
                // documents are optional and are skipped when empty.
                if (doc == &o->answer || !doc->isEmpty()) {
                    int parts = 0;
                    // partCount returns its error as text, empty on success, and hands the count
                    // back through parts. An ornament needs one part where a pattern needs two.
                    const QString error = polyRhythmNotation()->partCount(*doc, parts);
                    QVERIFY2(error.isEmpty(), qPrintable(o->questionText + QLatin1String(": ") + error));
                    QCOMPARE(parts, 1);
                }
            }
            if (!o->secondQuestion.isEmpty())
                QVERIFY2(sides(decodeReferencePicture(o->secondQuestion)), qPrintable(o->questionText));
        }
        QVERIFY2(TSongFormList::load(result, supplied.database()), qPrintable(result.text()));
    }
};

// The application object is created before the tests and outlives them. qExec returns a value
// other than 0 if a test failed, and that becomes the exit code.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestForms test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_reflists_forms.moc"
