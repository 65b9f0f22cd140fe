/*
 * Loads the reference lists from a copy of the built database and checks that their rows can be
 * used. initTestCase() opens the copy and loads the time signatures and countries, which stay in
 * their singletons for the tests. everyListHoldsRows() then fills the lists whose numbers
 * suppliedRowsAreTranslatable() goes through, so it has to run first: over empty lists those loops
 * would pass without checking anything.
 */
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "core/taskresult.h"
#include "notation/io/polyrhythmnotation.h"
#include "sound/midi/smf.h"
#include "tests/support/firebirdfixture.h"
#include "theory/cadencefiles.h"
#include "theory/composers.h"
#include "theory/concepts.h"
#include "theory/contentoptions.h"
#include "theory/countries.h"
#include "theory/drumlists.h"
#include "theory/guitarsymbols.h"
#include "theory/instruments.h"
#include "theory/ornaments.h"
#include "theory/polyrhythms.h"
#include "theory/solfege.h"
#include "theory/songforms.h"
#include "theory/symbols.h"
#include "theory/terms.h"
#include "theory/timesig.h"
#include "theory/timezones.h"

// The reference lists as the program ships them: every list loads from the
// built korvun5.fdb in start-up order and holds rows.
class TestContent : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QSqlDatabase db;

private slots:
    void initTestCase()
    {
        // Has to come before the tests, as the check on the cadence files asks
        // polyRhythmNotation() to read their notation.
        installPolyRhythmNotation();
        TFirebirdFixture::prepareEnvironment();
        const QString built = QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb");
        QVERIFY2(QFile::exists(built), qPrintable(built));
        // The tests open a copy in a temporary directory, so the built file stays as it is.
        // QFile::copy() takes the permissions along, and a read-only original would give a copy
        // that cannot be written; hence the explicit owner rights.
        const QString copy = dir.filePath(QStringLiteral("korvun5.fdb"));
        QVERIFY(QFile::copy(built, copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QString error;
        db = TFirebirdFixture::openFile(QStringLiteral("reflists_content"), copy, &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        TTaskResult result;
        QVERIFY2(TTimeSigData::instance().readDB(result, db), qPrintable(result.text()));
        QVERIFY2(TCountryList::instance().load(result, db), qPrintable(result.text()));
    }

    void cleanupTestCase()
    {
        db.close();
        // A QSqlDatabase is a handle to a shared connection. Dropping this last one first lets
        // removeDatabase() work without Qt's warning that the connection is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("reflists_content"));
    }

    void everyListHoldsRows()
    {
        TTaskResult r;
        QVERIFY2(TInstrumentData::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TInstrumentData::instance().count() > 0);
        QVERIFY2(TOrnamentList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TOrnamentList::instance().count() > 0);
        QVERIFY2(TPolRhyPatternList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TPolRhyPatternList::instance().count() > 0);
        QVERIFY2(TSymbolList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TSymbolList::instance().count() > 0);
        QVERIFY2(TSolfegeList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TSolfegeList::instance().count() > 0);
        QVERIFY2(TDrumStyleData::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TDrumStyleData::instance().count() > 0);
        // A positive count alone would hide drum styles left out while loading, so the list of
        // skipped ones must be empty too.
        QVERIFY(TDrumStyleData::instance().skipped().isEmpty());
        QVERIFY2(TGuitarSymbolList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TGuitarSymbolList::instance().count() > 0);
        QVERIFY2(TDrumStickingList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TDrumStickingList::instance().count() > 0);
        QVERIFY2(TTimeZoneList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TTimeZoneList::instance().count() > 0);
        QVERIFY2(TTermList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TTermList::instance().count() > 0);
        QVERIFY2(TConceptList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TConceptList::instance().count() > 0);
        QVERIFY2(TComposerData::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TComposerData::instance().count() > 0);
        QVERIFY2(TContentOptionList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY(TContentOptionList::instance().count() > 0);
        // Recordings of other content: whatever is there must be usable.
        QVERIFY2(TCadenceMidiFileList::instance().load(r, db), qPrintable(r.text()));
        // No row count is demanded here, so an empty list passes. partCount() returns an error
        // text, empty on success, and puts the number of parts in its second argument.
        for (const TCadenceMidiFile *f : TCadenceMidiFileList::instance()) {
            int parts = 0;
            QVERIFY2(polyRhythmNotation()->partCount(f->xml, parts).isEmpty() && parts > 0, qPrintable(f->fileName));
        }
        // A single static call fills both the classical and the jazz forms, which the loop then
        // visits in turn.
        QVERIFY2(TSongFormList::load(r, db), qPrintable(r.text()));
        for (const TSongFormList *forms : {&TSongFormData::instance().classicalForms, &TSongFormData::instance().jazzForms}) {
            for (const TSongForm *form : *forms) {
                QVERIFY2(!form->name().isEmpty(), qPrintable(QString::number(form->formNumber)));
                for (const TSongFormMidi &e : form->examples) {
                    // A fresh object for each example, so nothing parsed from one blob carries
                    // over to the next.
                    TSMF smf;
                    QVERIFY2(smf.loadFromBlob(e.midi).isEmpty(), qPrintable(e.name));
                }
            }
        }
    }

    void suppliedRowsAreTranslatable()
    {
        // Every supplied row has a number below the first number of a school's rows.
        for (const TComposerItem *c : TComposerData::instance())
            QVERIFY(c->composerNum > 0 && c->composerNum < 1000000);
        for (const TConcept *c : TConceptList::instance())
            QVERIFY(c->conceptNum > 0 && c->conceptNum < 1000000);
        for (const TTerm *t : TTermList::instance())
            QVERIFY(t->termNum > 0 && t->termNum < 1000000);
        TTaskResult r;
        // The counterpart to the upper bound above: new rows are numbered from 1000000 on, so they
        // cannot collide with supplied ones.
        QVERIFY(nextComposerNum(r, db) >= 1000000);
        QVERIFY(nextConceptNum(r, db) >= 1000000);
        QVERIFY(nextTermNum(r, db) >= 1000000);
    }
};

int main(int argc, char **argv)
{
    // Written out by hand to create a QGuiApplication ahead of the test object. Being declared
    // first, it also outlives the test and the database handle in it.
    QGuiApplication app(argc, argv);
    TestContent test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_reflists_content.moc"
