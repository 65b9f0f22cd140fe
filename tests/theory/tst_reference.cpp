/*
 * Checks the scale, home key, tonality and time signature lists against a Firebird database built
 * once from the project's scripts. The lists are singletons, so what one test loads stays in
 * memory for the next, and tests on the stored scales start with loadScales(). The tests run from
 * top to bottom on one database. Some changes are undone by a rollback or a restoring UPDATE,
 * while one added scale and one deleted scale stay that way to the end.
 */
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include "database/sqlquery.h"
#include "core/taskresult.h"
#include "theory/playnote.h"
#include "tests/support/firebirdfixture.h"
#include "theory/key.h"
#include "theory/scale.h"
#include "theory/timesig.h"

using T = TTimeSigClass;

namespace {
class TScaleTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "c_scale.scale_name") == 0 && qstrcmp(source, "Major") == 0)
            return QStringLiteral("Dur");
        if (qstrcmp(context, "c_scale.scale_desc") == 0 && QByteArray(source).startsWith("The major"))
            return QStringLiteral("Die Durtonleiter.");
        // A null string means no translation, so Qt falls back to the source text and the other
        // scales keep their English names.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() would then
    // return false and send no language change event.
    bool isEmpty() const override { return false; }
};

// Reads the name straight from the table, so a check on a save does not depend on the list that
// did the saving. A deleted row gives a marker text that cannot be mistaken for an empty name.
QString storedScaleName(const QSqlDatabase &db, int num)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT SCALE_NAME FROM C_SCALE WHERE SCALE_NUM = %1").arg(num));
    return q.next() ? q.value(0).toString() : QStringLiteral("<missing>");
}
} // namespace

class TestReference : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Reads both lists anew, so that a test does not start from edits or an emptied list that an
    // earlier one left in memory.
    void loadScales()
    {
        TTaskResult result;
        QVERIFY2(TScaleList::instance().load(result, fx.database()), qPrintable(result.text()));
        QVERIFY2(TScaleHomeKeyList::instance().load(result, fx.database()), qPrintable(result.text()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    }

    void suppliedScales()
    {
        loadScales();
        const TScaleList &list = TScaleList::instance();
        QVERIFY(list.count() >= 18);
        for (const TScale *s : list) {
            QVERIFY2(s->validate(fx.database()).isEmpty(), qPrintable(s->validate(fx.database())));
            TMidiPlayNoteList notes;
            notes.setFromPlayString(s->notes, false);
            // One octave, ascending from the tonic.
            QCOMPARE(notes.last().noteNum - notes.first().noteNum, 12);
            QVERIFY2(s->tonality >= 0 && s->tonality < TTonalityClass::NUM_TONALITIES, qPrintable(s->scaleName));
        }
        QVERIFY(list.scaleByNum(1));
        QCOMPARE(list.scaleByNum(1)->storedName, QStringLiteral("Major"));
        // Sorted by name.
        for (int i = 1; i < list.count(); ++i)
            QVERIFY(list.at(i - 1)->scaleName.compare(list.at(i)->scaleName, Qt::CaseInsensitive) <= 0);
    }

    // Shows what the second argument of appendNotes() selects. For the major scale, 1 goes down
    // from 72 to 60 and 2 goes up and back. The melodic minor differs for 1: its way down has
    // other notes than its way up, so the result covers both directions.
    void melodicMinorDescends()
    {
        loadScales();
        const TScale *melodic = TScaleList::instance().scaleByNum(3);
        QVERIFY(melodic);
        TMidiPlayNoteList notes;
        melodic->appendNotes(notes, 1);
        // Eight notes up and seven down, as the top A is played once: A B C D E F# G# A, then G F
        // E D C B A.
        QCOMPARE(notes.size(), 15);
        QCOMPARE(notes.toPlayStringPlain(), QStringLiteral("O4AB")
                     + QStringLiteral("O5CDEF#G#AGFEDC") + QStringLiteral("O4BA"));
        for (const TMidiPlayNote &n : notes)
            QCOMPARE(n.duration, 4);
        // The list is passed again without being cleared, and 8 notes instead of 23 show that
        // appendNotes() starts it afresh.
        melodic->appendNotes(notes, 0);
        QCOMPARE(notes.size(), 8);

        const TScale *major = TScaleList::instance().scaleByNum(1);
        major->appendNotes(notes, 1);
        QCOMPARE(notes.first().noteNum, 72);
        QCOMPARE(notes.last().noteNum, 60);
        major->appendNotes(notes, 2);
        QCOMPARE(notes.size(), 15);
        QCOMPARE(notes.at(7).noteNum, 72);
        QCOMPARE(notes.last().noteNum, 60);
    }

    void homeKeys()
    {
        loadScales();
        // Scale 5 has its home on the second degree of scale 1, the major scale: C major played
        // from D to D is Dorian.
        const TScaleHomeKey *dorian = TScaleHomeKeyList::instance().homeKeyOf(5);
        QVERIFY(dorian);
        QCOMPARE(dorian->sourceScale()->scaleNum, 1);
        QCOMPARE(dorian->degree, 2);
        QVERIFY(!TScaleHomeKeyList::instance().homeKeyOf(424242));
    }

    void tonalities()
    {
        TTaskResult result;
        QVERIFY2(tonalityData().load(result, fx.database()), qPrintable(result.text()));
        QCOMPARE(tonalityData().count, 10);
        const TTonalityItem &pent = tonalityData().tonalityItem(TTonalityClass::tonMinorPentatonic);
        QCOMPARE(pent.numSteps, 5);
        QVERIFY(pent.isMinor);
        QCOMPARE(pent.validDegrees, (QVector<int>{1, 2, 3, 4, 5}));
        // Ten tonalities are loaded but nine are offered, as melodic minor is left out. A position
        // in this list is not a tonality value: the entry at index 1 carries the value 2.
        const TIntTextList items = tonalityData().tonalityItems();
        QCOMPARE(items.size(), 9);
        QCOMPARE(items.at(1), TIntText(2, QStringLiteral("Minor")));
        for (const TIntText &item : items)
            QVERIFY(item.value != TTonalityClass::tonMelodicMinor);
        QCOMPARE(TKey(TTonalityClass::tonMinorPentatonic, 0, true).scaleDegreeOf(TNoteNameClass::nnB), -1);
    }

    void timeSignatures()
    {
        TTimeSigData &data = TTimeSigData::instance();
        TTaskResult result;
        QVERIFY2(data.readDB(result, fx.database()), qPrintable(result.text()));
        // The codes have to run from 0 without gaps, each filed under its own number. contains()
        // is checked first because timeSigItem() also answers for a missing code, with a fallback
        // that would hide the gap.
        for (int code = 0; code < T::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
            QVERIFY2(data.timeSigItems.contains(code), qPrintable(QString::number(code)));
            const TTimeSigItem &item = data.timeSigItem(code);
            QCOMPARE(item.timeSigNum, code);
            QCOMPARE(item.groupingIndex(QStringLiteral("S")), 0);
            QVERIFY(data.meterItems.contains(item.meterTypeNum));
        }
        const TTimeSigItem &common = data.timeSigItem(T::ts44);
        QCOMPARE(common.groupings.first()->strengths, (QVector<int>{5, 3, 4, 3}));
        QCOMPARE(common.defaultBeaming(), QStringLiteral("4,4"));
        QCOMPARE(data.meterItem(common.meterTypeNum).name, QStringLiteral("Simple Quadruple"));
        QCOMPARE(data.timeSigName(T::tsC), QStringLiteral("C"));
        QCOMPARE(data.timeSigItem(T::tsCC).beatType, 2);
        QCOMPARE(data.timeSigFromBeats(4, 4), int(T::ts44));
        QCOMPARE(data.timeSigFromBeats(5, 4), int(T::ts54));
        QCOMPARE(data.timeSigFromBeats(11, 8), int(T::tsNone));
        QCOMPARE(data.timeSigItem(T::ts78).groupingTexts(),
                 (QStringList{"2,2,3", "2,3,2", "3,2,2"}));
        QCOMPARE(data.timeSigItem(T::ts58).groupingTexts(), (QStringList{"3,2", "2,3"}));
        QVERIFY(data.timeSigItem(T::ts68).compound);
        QCOMPARE(data.timeSigItem(T::tsMixed).name, QStringLiteral("Mixed"));
        QCOMPARE(data.timeSigItemList().at(T::tsC).text, QStringLiteral("Common"));
        QCOMPARE(data.timeSigItemsWithMixed().last().value, int(T::tsMixed));

        // The result is a key into data.tempoRanges: 90 lies between 86 and 97, so it is 11. A
        // tempo of 5000 fits no range and gives 0.
        QCOMPARE(tempoRangeForTempo(90), 11);
        QCOMPARE(data.tempoRanges.value(11)->text(), QStringLiteral("Moderato 86-97"));
        QCOMPARE(tempoRangeForTempo(5000), 0);
        // Contiguous from the slowest to the fastest.
        const QList<TTempoRange *> &ranges = data.tempoRangeList;
        // The list goes from high tempos to low, so each range must end one below the start of its
        // predecessor: the one after 86-97 has to end at 85.
        for (int i = 1; i < ranges.size(); ++i)
            QCOMPARE(ranges.at(i)->tempoTo + 1, ranges.at(i - 1)->tempoFrom);

        // The counts are copied because ranges refers to the live list, which the second readDB()
        // fills again. Equal counts show that a reload replaces the rows instead of adding them
        // twice.
        const int tempoCount = ranges.size();
        const int groupingCount = common.groupings.size();
        QVERIFY(data.readDB(result, fx.database()));
        QCOMPARE(data.tempoRangeList.size(), tempoCount);
        QCOMPARE(data.tempoRangeItems().size(), tempoCount);
        QCOMPARE(data.timeSigItem(T::ts44).groupings.size(), groupingCount);
    }

    // Each row pairs a statement that alters the tables with the message readDB() must then
    // report. An empty message means that the read has to succeed in spite of the change.
    void badTimeSigRows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("grouping") << "UPDATE C_TIME_SIG_GROUPING SET TIME_SIG_GROUPING = '3,,2' WHERE GROUPING_NUM = 81"
                                  << "TimeSigData.readDB: Invalid beat grouping '3,,2' for db time sig num 8";
        QTest::newRow("beaming") << "UPDATE C_TIME_SIG_GROUPING SET TIME_SIG_BEAMING = '4,5' WHERE GROUPING_NUM = 81"
                                 << "TimeSigData.readDB: Invalid beam grouping '4,5' for db time sig num 8";
        QTest::newRow("strengths") << "UPDATE C_TIME_SIG_GROUPING SET BEAT_STRENGTHS = '1623' WHERE GROUPING_NUM = 81"
                                   << "TimeSigData.readDB: Invalid beat strengths '1623' for db time sig num 8";
        QTest::newRow("no grouping") << "DELETE FROM C_TIME_SIG_GROUPING WHERE TIME_SIG_NUM = 20"
                                     << "TimeSigData.readDB: No default grouping for db time sig num 20";
        QTest::newRow("beat type") << "UPDATE C_TIME_SIG SET BEAT_TYPE = 3 WHERE TIME_SIG_NUM = 6"
                                   << "TimeSigData.readDB: Invalid beat type 3 for db time sig num 6";
        QTest::newRow("unknown time sig") << "INSERT INTO C_TIME_SIG_GROUPING (GROUPING_NUM, TIME_SIG_NUM, "
                                             "DEFAULT_GROUPING, TIME_SIG_GROUPING) VALUES (9999, 99, 1, 'x')"
                                          << "";
        // With both columns NULL, readDB() has to work out the values itself: badTimeSigRows()
        // expects the beaming 3,3 and six strengths for 6/8.
        QTest::newRow("derived") << "UPDATE C_TIME_SIG_GROUPING SET TIME_SIG_BEAMING = NULL, BEAT_STRENGTHS = NULL "
                                    "WHERE TIME_SIG_NUM = 20"
                                 << "";
    }
    void badTimeSigRows()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QSqlDatabase db = fx.database();
        // readDB() uses the same connection, so it sees the change before any commit. The outcome
        // is kept in ok and the rollback comes before the checks on it, because a failing check
        // leaves the function at once and the altered row would reach the next case.
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        TTaskResult result;
        const bool ok = TTimeSigData::instance().readDB(result, db);
        db.rollback();
        if (message.isEmpty()) {
            QVERIFY2(ok, qPrintable(result.text()));
            const TTimeSigItem &sixEight = TTimeSigData::instance().timeSigItem(T::ts68);
            QCOMPARE(sixEight.defaultBeaming(), QStringLiteral("3,3"));
            QCOMPARE(sixEight.groupings.first()->strengthsText.size(), 6);
        } else {
            QVERIFY(!ok);
            QCOMPARE(result.message(), message);
            QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
        }
    }

    // This database is created without the project's scripts, so the queries find no tables and
    // fail. Lookups still answer afterwards, with fallbacks: 4/4 for 6/8, Major for Dorian, tempo
    // range 0. The singletons stay in that state until the next successful load.
    void failingQueriesLeaveDefaults()
    {
        TFirebirdFixture empty;
        QVERIFY2(empty.create(), qPrintable(empty.lastError()));
        TTaskResult result;
        QVERIFY(!TScaleList::instance().load(result, empty.database()));
        QVERIFY(!result.isOk());
        QCOMPARE(TScaleList::instance().count(), 0);
        result.clear();
        QVERIFY(!TTimeSigData::instance().readDB(result, empty.database()));
        QVERIFY(!result.isOk());
        QCOMPARE(TTimeSigData::instance().timeSigName(T::ts68), QStringLiteral("4/4"));
        QCOMPARE(tempoRangeForTempo(90), 0);
        QCOMPARE(TTimeSigData::instance().meterItem(4).name, QStringLiteral("Simple Quadruple"));
        result.clear();
        QVERIFY(!tonalityData().load(result, empty.database()));
        QCOMPARE(tonalityData().tonalityItem(TTonalityClass::tonDorian).name, QStringLiteral("Major"));
    }

    void translatedNamesSaveTheEnglishText()
    {
        QSqlDatabase db = fx.database();
        {
            // The new scale shares its name with scale 1 but has to stay "Major" under the
            // translator, so the name alone must not decide whether a text is translated.
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, NOTES_MP) "
                                          "VALUES (1000001, 'Major', 'O5CDEFGAB>C')")));
        }
        TScaleTranslator translator;
        QCoreApplication::installTranslator(&translator);
        loadScales();
        QCoreApplication::removeTranslator(&translator);
        TScaleList &list = TScaleList::instance();
        TScale *major = list.scaleByNum(1);
        QCOMPARE(major->scaleName, QStringLiteral("Dur"));
        QCOMPARE(major->storedName, QStringLiteral("Major"));
        QCOMPARE(major->description, QStringLiteral("Die Durtonleiter."));
        QCOMPARE(list.scaleByNum(1000001)->scaleName, QStringLiteral("Major"));

        // Scale 1 is marked as modified with its texts untouched, so save() has to write "Major"
        // and not the "Dur" on display. Scale 2 gets a newly typed name, which must be written as
        // it stands.
        QCoreApplication::installTranslator(&translator);
        major->modified = true;
        TScale *minor = list.scaleByNum(2);
        minor->scaleName = QStringLiteral("Natürliches Moll");
        minor->modified = true;
        TSqlQuery q(db);
        TTaskResult result;
        // Kept in a variable so that the translator is removed before a failed check can end the
        // test.
        const bool saved = list.save(result, q);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(saved, qPrintable(result.text()));
        QCOMPARE(storedScaleName(db, 1), QStringLiteral("Major"));
        QCOMPARE(storedScaleName(db, 2), QStringLiteral("Natürliches Moll"));
        QSqlQuery desc(db);
        QVERIFY(desc.exec(QStringLiteral("SELECT SCALE_DESC FROM C_SCALE WHERE SCALE_NUM = 1")));
        QVERIFY(desc.next());
        QVERIFY(desc.value(0).toString().startsWith(QStringLiteral("The major")));
        QSqlQuery restore(db);
        QVERIFY(restore.exec(QStringLiteral("UPDATE C_SCALE SET SCALE_NAME = 'Natural Minor' WHERE SCALE_NUM = 2")));
    }

    // A supplied scale renamed and saved keeps its new name and description
    // when the names are translated again (a language change), and a later
    // save does not put the old stored text back.
    void editedTextsSurviveRetranslation()
    {
        QSqlDatabase db = fx.database();
        loadScales();
        TScaleList &list = TScaleList::instance();
        TScale *minor = list.scaleByNum(2);
        QVERIFY(minor);
        const QString oldName = minor->storedName;
        const QString oldDescription = minor->storedDescription;
        minor->scaleName = QStringLiteral("Aeolian Minor");
        minor->description = QStringLiteral("The sixth mode of the major scale.");
        minor->modified = true;
        TSqlQuery q(db);
        TTaskResult result;
        QVERIFY2(list.save(result, q), qPrintable(result.text()));

        list.translateAndSort();
        minor = list.scaleByNum(2);
        QCOMPARE(minor->scaleName, QStringLiteral("Aeolian Minor"));
        QCOMPARE(minor->description, QStringLiteral("The sixth mode of the major scale."));

        // Flipping a flag makes the second save write the row for another reason, which would
        // expose a storedName still holding the old text.
        minor->enharmonicNoteEntry = !minor->enharmonicNoteEntry;
        minor->modified = true;
        QVERIFY2(list.save(result, q), qPrintable(result.text()));
        QCOMPARE(storedScaleName(db, 2), QStringLiteral("Aeolian Minor"));

        QSqlQuery restore(db);
        restore.prepare(QStringLiteral("UPDATE C_SCALE SET SCALE_NAME = ?, SCALE_DESC = ?, "
                                       "ENHARMONIC_NOTE_ENTRY = ? WHERE SCALE_NUM = 2"));
        restore.addBindValue(oldName);
        restore.addBindValue(oldDescription);
        // The flag was flipped once, so its opposite is the value the row had at the start: if it
        // now reads true, 0 is written.
        restore.addBindValue(minor->enharmonicNoteEntry ? 0 : 1);
        QVERIFY2(restore.exec(), qPrintable(restore.lastError().text()));
    }

    // Deleting a scale takes its home key along and leaves that of scale 6 alone. The row is not
    // put back, so homeKeys(), which needs scale 5, has to stay above this test.
    void deletedScaleHasNoHomeKey()
    {
        loadScales();
        TScaleList &list = TScaleList::instance();
        TScale *dorian = list.scaleByNum(5);
        QVERIFY(TScaleHomeKeyList::instance().homeKeyOf(5));
        dorian->deleted = true;
        TSqlQuery q(fx.database());
        TTaskResult result;
        QVERIFY2(list.save(result, q), qPrintable(result.text()));
        QVERIFY(!list.scaleByNum(5));
        QVERIFY(!TScaleHomeKeyList::instance().homeKeyOf(5));
        QVERIFY(TScaleHomeKeyList::instance().homeKeyOf(6));
        QCOMPARE(storedScaleName(fx.database(), 5), QStringLiteral("<missing>"));
    }

    // Completes one scale step by step, since validate() reports only the first problem it meets:
    // the name, the notes, their order, then the description's length.
    void validationMessages()
    {
        TScale s;
        QCOMPARE(s.validate(fx.database()), QStringLiteral("Each scale must have a name!"));
        s.scaleName = QStringLiteral("Mine");
        QCOMPARE(s.validate(fx.database()), QStringLiteral("The scale 'Mine' has no notes!"));
        s.notes = QStringLiteral("CDD");
        QCOMPARE(s.validate(fx.database()),
                 QStringLiteral("Scales must be ascending only.  Please check this scale: Mine"));
        s.notes = QStringLiteral("CDE");
        QCOMPARE(s.validate(fx.database()), QString());
        const int maxChars = scaleDescMaxChars(fx.database());
        QVERIFY(maxChars > 0);
        s.description = QString(maxChars + 3, QLatin1Char('x'));
        QCOMPARE(s.validate(fx.database()),
                 QStringLiteral("The scale 'Mine' description is too long - you have 3 characters too many."));
    }

    void duplicateNames()
    {
        TScaleList list;
        auto *a = new TScale;
        a->scaleName = QStringLiteral("Blues");
        auto *b = new TScale;
        b->scaleName = QStringLiteral("BLUES");
        list.append(a);
        list.append(b);
        // Names are compared without regard to case, and the result is the index of the other
        // scale. Once that scale is marked as deleted it no longer counts.
        QCOMPARE(list.indexOfDuplicateName(0), 1);
        b->deleted = true;
        QCOMPARE(list.indexOfDuplicateName(0), -1);
        TScaleList view;
        a->scaleNum = 7;
        // Number 7 finds a scale and 8 finds none; the unmatched number is skipped and leaves no
        // empty entry.
        list.setFromNumbers(view, {7, 8});
        QCOMPARE(view.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestReference)
#include "tst_reference.moc"
