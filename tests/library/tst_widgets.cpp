#include <QtTest>

#include <QDir>
#include <QHeaderView>

#include "core/taskresult.h"
#include "library/contentfile.h"
#include "library/contentmusicalwidget.h"
#include "library/contentquestiondata.h"
#include "library/contentquestionswidget.h"
#include "tests/support/firebirdfixture.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/toolbartempo.h"
#include "widgets/notationduration.h"

namespace {

TContentQuestion *addQuestion(int num, const QString &name, const QList<int> &levels, bool editable)
{
    auto *q = new TContentQuestion;
    q->questionNum = num;
    q->name = name;
    q->questionType = qtMultipleChoice;
    q->levels = levels;
    q->editable = editable;
    contentQuestionData().questions.add(q);
    return q;
}

// The controls of the musical widget, by their object names.
struct TMusicalControls
{
    explicit TMusicalControls(QWidget &w)
        : tonality(w.findChild<TComboBox *>(QStringLiteral("tonality"))),
          keySignature(w.findChild<TComboBox *>(QStringLiteral("keySignature"))),
          tonicNote(w.findChild<TComboBox *>(QStringLiteral("tonicNote"))),
          meter(w.findChild<TComboBox *>(QStringLiteral("meter"))),
          tempo(w.findChild<TTempoInput *>(QStringLiteral("tempo"))),
          tempoName(w.findChild<TComboBox *>(QStringLiteral("tempoName"))),
          instrument(w.findChild<TComboBox *>(QStringLiteral("instrument")))
    {
    }
    TComboBox *tonality, *keySignature, *tonicNote, *meter;
    TTempoInput *tempo;
    TComboBox *tempoName, *instrument;
};

void savePicture(QWidget &w, const QString &name)
{
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
    QVERIFY(w.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/") + name + QStringLiteral(".png")));
}

QString longText(int n)
{
    return QStringLiteral("<b>Question %1</b><br>").arg(n)
           + QStringLiteral("Listen to the extract and name the interval you hear between the two notes. ").repeated(3);
}

} // namespace

class TestLibraryWidgets : public QObject
{
    Q_OBJECT
    TFirebirdFixture main;
    QList<QPair<int, QString>> rows;

private slots:
    void initTestCase()
    {
        QVERIFY2(main.createFromScripts({QStringLiteral("database/sql/schema/200_theory.sql"),
                                         QStringLiteral("database/sql/content/200_theory.sql"),
                                         QStringLiteral("database/sql/schema/210_reference.sql"),
                                         QStringLiteral("database/sql/content/210_reference.sql")}),
                 qPrintable(main.lastError()));
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, main.database()), qPrintable(r.text()));
        QVERIFY2(tonalityData().load(r, main.database()), qPrintable(r.text()));
        QVERIFY2(TInstrumentData::instance().load(r, main.database()), qPrintable(r.text()));
        addQuestion(1000001, QStringLiteral("None"), {}, true);
        addQuestion(1000002, QStringLiteral("Three"), {1, 2, 3}, true);
        addQuestion(1000003, QStringLiteral("Four"), {1, 2, 3, 4}, false);
        for (int n = 1; n <= 3; ++n)
            rows.append({1000000 + n, longText(n)});
    }

    void cleanupTestCase() { contentQuestionData().questions.clear(); }

    void levelsColumn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("no levels") << 0 << QString() << QString();
        QTest::newRow("three") << 1 << "1,2,3" << QString();
        QTest::newRow("four") << 2 << "1,2,3,4" << "1,2,3,4";
    }

    void levelsColumn()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        TContentQuestionsWidget table;
        table.setupColumns(true);
        table.refreshItems(rows);
        QCOMPARE(table.topLevelItemCount(), 3);
        QTreeWidgetItem *item = table.topLevelItem(row);
        QCOMPARE(item->text(3), text);
        QCOMPARE(item->toolTip(3), tip);
        QCOMPARE(item->textAlignment(3), int(Qt::AlignCenter));
        QCOMPARE(table.itemValue(item), 1000001 + row);
    }

    void lockedColumn()
    {
        TContentQuestionsWidget table;
        table.setupColumns(true);
        table.refreshItems(rows);
        QVERIFY(!table.isColumnHidden(1));
        QCOMPARE(table.topLevelItem(2)->toolTip(1), QStringLiteral("This question cannot be edited."));
        QCOMPARE(table.topLevelItem(0)->toolTip(1), QString());
        table.retranslate();
        QVERIFY(!table.isColumnHidden(1));

        TContentQuestionsWidget hidden;
        hidden.setupColumns(false);
        hidden.refreshItems(rows);
        QVERIFY(hidden.isColumnHidden(1));
        QCOMPARE(hidden.topLevelItem(2)->toolTip(1), QString());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&hidden, &change);
        QVERIFY(hidden.isColumnHidden(1));
        QCOMPARE(hidden.headerItem()->text(2), QStringLiteral("Question"));
        QCOMPARE(hidden.headerItem()->toolTip(1), QStringLiteral("Locked"));
        QVERIFY(!hidden.header()->stretchLastSection());
    }

    void widerColumnRewraps()
    {
        TContentQuestionsWidget table;
        table.setupColumns(true);
        table.refreshItems(rows);
        table.resize(400, 500);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.header()->setSectionResizeMode(2, QHeaderView::Interactive);
        table.header()->resizeSection(2, 250);
        QList<int> narrow;
        for (int i = 0; i < 3; ++i)
            narrow << table.visualItemRect(table.topLevelItem(i)).height();
        table.header()->resizeSection(2, 900);
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            const int wide = table.visualItemRect(table.topLevelItem(i)).height();
            QVERIFY2(wide < narrow.at(i), qPrintable(QStringLiteral("row %1: %2 -> %3").arg(i).arg(narrow.at(i)).arg(wide)));
        }
        table.header()->setSectionResizeMode(2, QHeaderView::Stretch);
        table.resize(600, 300);
        savePicture(table, QStringLiteral("library_questionstable"));
    }

    void keyPicksTonic_data()
    {
        QTest::addColumn<int>("tonality");
        QTest::addColumn<int>("keySig");
        QTest::addColumn<bool>("follows");
        QTest::newRow("two sharps major") << int(TTonalityClass::tonMajor) << 2 << true;
        QTest::newRow("three flats minor") << int(TTonalityClass::tonHarmonicMinor) << -3 << true;
        QTest::newRow("dorian keeps tonic") << int(TTonalityClass::tonDorian) << 2 << false;
    }

    void keyPicksTonic()
    {
        QFETCH(int, tonality);
        QFETCH(int, keySig);
        QFETCH(bool, follows);
        TContentExtract x;
        x.startTonality = TTonalityClass::tonMajor;
        x.startKeySig = 0;
        x.startTonicNote = TKey::fromFifths(0, TTonalityClass::tonMajor).tonic();
        TContentMusicalWidget w;
        w.setContent(nullptr, &x);
        TMusicalControls f(w);
        // The user chooses, as a click in the list would.
        f.tonality->setCurrentValue(tonality);
        f.keySignature->setCurrentValue(keySig);
        const int expected = follows ? int(TKey::fromFifths(keySig, tonality).tonic()) : x.startTonicNote;
        QCOMPARE(f.tonicNote->currentValue(), expected);
        if (follows && keySig == 2)
            QCOMPARE(f.tonicNote->currentText(), QStringLiteral("D"));
    }

    void meterKeepsTempo()
    {
        TContentExtract x;
        x.timeSig = TTimeSigClass::ts44;
        x.startTempo = 100;
        TContentMusicalWidget w;
        w.setContent(nullptr, &x);
        TMusicalControls f(w);
        QCOMPARE(f.tempo->beat()->durationType(), timeSigData().timeSigItem(TTimeSigClass::ts44).beatUnit);
        f.meter->setCurrentValue(TTimeSigClass::ts68);
        QCOMPARE(f.tempo->tempo(), 100);
        const TTimeSigItem &six = timeSigData().timeSigItem(TTimeSigClass::ts68);
        QCOMPARE(f.tempo->beat()->durationType(), six.beatUnit);
        QCOMPARE(f.tempo->beat()->dotCount(), six.beatUnitDotted);
        // A tempo chosen by the user picks its term.
        f.tempo->combo()->setCurrentValue(130);
        QCOMPARE(f.tempoName->currentValue(), tempoRangeForTempo(130));
    }

    void defaultsWithoutMeta_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("term");
        QTest::newRow("tempo in a range") << 130 << tempoRangeForTempo(130);
        QTest::newRow("tempo the input lacks") << 500 << tempoRangeForTempo(90);
    }

    void defaultsWithoutMeta()
    {
        QFETCH(int, tempo);
        QFETCH(int, term);
        TContentExtract x;
        x.startTempo = tempo;
        TContentMusicalWidget w;
        w.setContent(nullptr, &x);
        TMusicalControls f(w);
        QCOMPARE(f.instrument->currentIndex(), 0);
        QCOMPARE(f.instrument->currentText(), QStringLiteral("Not applicable"));
        QCOMPARE(f.instrument->valueAt(1), 0);
        QCOMPARE(f.tempoName->currentValue(), term);
        w.applyTo();
        if (tempo == 500) {
            // The input has no such tempo: applyTo stores 0, the row it shows.
            QCOMPARE(x.startTempo, 0);
            return;
        }
        QVERIFY(!x.isModified());
        QVERIFY(!x.metaItems.contains(mkTempoTerm));
        QVERIFY(!x.metaItems.contains(mkFeaturedInstrument));
    }

    void applyWritesChanges()
    {
        TContentExtract x;
        x.startTempo = 90;
        TContentMusicalWidget w;
        w.setContent(nullptr, &x);
        TMusicalControls f(w);
        f.keySignature->setCurrentValue(-2);
        f.meter->setCurrentValue(TTimeSigClass::ts34);
        f.instrument->setCurrentIndex(2);
        const int instrument = f.instrument->currentValue();
        w.applyTo();
        QVERIFY(x.isModified());
        QCOMPARE(x.startKeySig, -2);
        QCOMPARE(x.startTonicNote, int(TKey::fromFifths(-2, TTonalityClass::tonMajor).tonic()));
        QCOMPARE(int(x.timeSig), int(TTimeSigClass::ts34));
        QCOMPARE(x.startTempo, 90);
        QCOMPARE(x.metaNumber(mkFeaturedInstrument, -1), instrument);
        QVERIFY(!x.metaItems.contains(mkTempoTerm));
        w.resize(w.sizeHint());
        savePicture(w, QStringLiteral("library_musicalwidget"));
    }
};

QTEST_MAIN(TestLibraryWidgets)
#include "tst_widgets.moc"
