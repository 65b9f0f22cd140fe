/*
 * Loads the MIDI instrument and drum tables from a database built by the project's scripts and
 * checks their size, order and numbering. initTestCase() fills the shared lists that
 * midiInstruments() and midiDrums() return, so it has to succeed before the two list tests mean
 * anything. The random program test draws from a constant table instead.
 */
#include "core/random.h"
#include "core/taskresult.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/firebirdfixture.h"

#include <QtTest>

class TestMidiInstruments : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void instrumentsSortedCaseInsensitively();
    void drumKeysAndSamples();
    void randomProgramsStayInTable();

private:
    TFirebirdFixture m_fx;
};

void TestMidiInstruments::initTestCase()
{
    QVERIFY(m_fx.createFromProjectScripts());
    TTaskResult result;
    QVERIFY2(loadMidiInstruments(result, m_fx.database()), qPrintable(result.text()));
    QVERIFY2(loadMidiDrums(result, m_fx.database()), qPrintable(result.text()));
}

void TestMidiInstruments::instrumentsSortedCaseInsensitively()
{
    const QList<TMidiInstrument> &list = midiInstruments();
    QCOMPARE(list.size(), 128);
    QSet<int> numbers;
    for (int i = 0; i < list.size(); ++i) {
        numbers << list.at(i).number;
        if (i > 0)
            QVERIFY(QString::compare(list.at(i - 1).name, list.at(i).name, Qt::CaseInsensitive) <= 0);
    }
    QCOMPARE(numbers.size(), 128);
    // 128 distinct numbers holding 1 and 128 but not 0 catch a table counted from zero.
    QVERIFY(numbers.contains(1) && numbers.contains(128) && !numbers.contains(0));
    QCOMPARE(list.first().name, QStringLiteral("Accordion"));
}

void TestMidiInstruments::drumKeysAndSamples()
{
    const QList<TMidiDrum> &list = midiDrums();
    QCOMPARE(list.size(), 47);
    int low = 1000, high = 0;
    for (const TMidiDrum &d : list) {
        low = qMin(low, d.number);
        high = qMax(high, d.number);
    }
    // Keys 35 to 81 inclusive make 81 - 35 + 1 = 47, which agrees with the size checked above.
    QCOMPARE(low, 35);
    QCOMPARE(high, 81);
    // Only keys with a sample in the resources are listed with onlyWithSound.
    int withSound = 0;
    for (const TMidiDrum &d : list)
        withSound += d.sound.isEmpty() ? 0 : 1;
    QCOMPARE(midiDrumNames(true).size(), withSound);
    QCOMPARE(midiDrumNames(false).size(), 47);
}

void TestMidiInstruments::randomProgramsStayInTable()
{
    seedRandom(7);
    const QSet<int> table(std::begin(kRandomMidiPrograms), std::end(kRandomMidiPrograms));
    QCOMPARE(table.size(), 35);
    QSet<int> seen;
    // With 35 programs, 2000 draws miss one with negligible probability, and the fixed seed makes
    // a run repeatable.
    for (int i = 0; i < 2000; ++i) {
        const int p = randomMidiProgram();
        QVERIFY(table.contains(p));
        seen << p;
    }
    QCOMPARE(seen.size(), 35);
}

QTEST_GUILESS_MAIN(TestMidiInstruments)
#include "tst_midiinstruments.moc"
