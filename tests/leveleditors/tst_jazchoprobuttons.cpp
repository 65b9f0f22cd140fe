/*
 * Drives the panel in which a user answers with a jazz chord, picked from a group of buttons or
 * from four combos. The chord tables are loaded once into the shared TChordData, and each test
 * then builds its own panel and fills it with setChordList. The main rule under test is that
 * buttons and combos act as one choice: picking in one place clears the others, and detailsChanged
 * comes once for a pick. Further tests cover reading and resetting without a chord, retranslated
 * captions and chord symbols as labels.
 */
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "core/taskresult.h"
#include "leveleditors/jazchoprobuttons.h"
#include "leveleditors/selectscaledegree.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testtranslator.h"
#include "theory/chord.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/chordwidgets.h"

// The jazz chord answer panel on the supplied chord tables.
class TestJazChoProButtons : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // isVisibleTo tells whether a button would appear if the panel were shown. isVisible would be
    // false for each button here, as jazzTypesOnly does not show its panel.
    static int visibleButtons(TJazChoProButtons &panel)
    {
        int n = 0;
        for (QAbstractButton *b : panel.buttonGroup()->buttons())
            n += b->isVisibleTo(&panel) ? 1 : 0;
        return n;
    }

private slots:
    // The chords are read from the database the scripts create, so the order of the two steps is
    // fixed. A failure here stops the whole run.
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
    }

    void jazzTypesOnly()
    {
        TJazChoProButtons panel;
        panel.setChordList(QMap<int, QString>(), false);
        QCOMPARE(visibleButtons(panel), 25);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!panel.combo(i)->isVisibleTo(&panel));
        panel.setChordList(QMap<int, QString>(), true);
        QVERIFY(visibleButtons(panel) > 25);
        // The group is counted with its hidden buttons, unlike visibleButtons.
        QVERIFY(panel.buttonGroup()->buttons().size() <= 39);
        int items = 0;
        for (int i = 1; i <= 4; ++i)
            items += panel.combo(i)->count();
        QVERIFY(items > 0);
    }

    void comboAndButtons()
    {
        TJazChoProButtons panel;
        panel.setChordList(QMap<int, QString>(), true);
        panel.show();
        TChordCombo *withItems = nullptr, *other = nullptr;
        // Finds the first two combos that have entries. If combos 1, 3 and 4 are filled, withItems
        // becomes 1, other becomes 3, and 4 changes nothing. With a single filled combo, other
        // stays null.
        for (int i = 1; i <= 4; ++i) {
            if (panel.combo(i)->count() == 0)
                continue;
            (withItems ? other : withItems) = withItems ? (other ? other : panel.combo(i)) : panel.combo(i);
        }
        QVERIFY(withItems);
        QSignalSpy changed(&panel, &TJazChoProButtons::detailsChanged);
        QAbstractButton *button = panel.buttonGroup()->buttons().first();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(panel.chosenChordNum(), panel.buttonGroup()->id(button));
        // Gives the second combo a choice, so that the next pick has something to clear. The
        // signals it causes are dropped before counting.
        if (other)
            other->setCurrentIndex(0);
        changed.clear();
        // One pick unchecks the button and empties the other combo, yet it must be reported as one
        // change. QButtonGroup gives -1 when no button is checked.
        withItems->setCurrentIndex(0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(panel.buttonGroup()->checkedId(), -1);
        if (other && other != withItems)
            QCOMPARE(other->currentIndex(), -1);
        QCOMPARE(panel.chosenChordNum(), withItems->currentValue());
        // A pressed button clears every combo.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(withItems->currentIndex(), -1);
        // selectChord of a combo chord shows it there; of an unknown chord clears everything.
        const int inCombo = withItems->valueAt(0);
        panel.selectChord(inCombo);
        QCOMPARE(withItems->currentValue(), inCombo);
        QCOMPARE(panel.buttonGroup()->checkedId(), -1);
        panel.selectChord(99999);
        QCOMPARE(withItems->currentIndex(), -1);
        QCOMPARE(panel.chosenChordNum() <= 0, true);
    }

    void detailsWithoutChord()
    {
        TJazChoProButtons panel;
        panel.setChordList(QMap<int, QString>(), true);
        panel.selectChord(panel.buttonGroup()->id(panel.buttonGroup()->buttons().first()));
        panel.tonic()->setDegree(2);
        // The spy starts after the setup, so it sees setDetails alone. Loading a null chord resets
        // the panel silently.
        QSignalSpy changed(&panel, &TJazChoProButtons::detailsChanged);
        panel.setDetails(nullptr, TKey());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(panel.buttonGroup()->checkedId(), -1);
        QCOMPARE(panel.tonic()->degree(), 0);
        // Nothing chosen: no chord, yet both degrees are written.
        panel.tonic()->setDegree(5);
        // The chord and the bass are filled beforehand to show that getDetails overwrites them
        // even when it returns false: the chord becomes null, the root takes degree 5 from the
        // panel and the bass drops to 0.
        TJazzChord out;
        out.chordType = TChordData::instance().chords.chordByNum(panel.buttonGroup()->id(panel.buttonGroup()->buttons().first()));
        out.bass = TScaDeg(3, 0);
        QVERIFY(!panel.getDetails(out, TKey()));
        QVERIFY(!out.chordType);
        QCOMPARE(out.root.scaleDegree, 5);
        QCOMPARE(out.bass.scaleDegree, 0);
        QVERIFY(panel.chosenChordNum() <= 0);
    }

    // A language change gives the panel's texts and, until the chords' own
    // symbols label the buttons, the button captions in the new language.
    void languageChange()
    {
        TJazChoProButtons panel;
        auto *majMaj = panel.findChild<TChordButton *>(QStringLiteral("maj_maj"));
        QVERIFY(majMaj);
        TTestTranslator translator;
        // The entries are looked up by context and source text, so both have to match the strings
        // the panel translates.
        translator.add("TJazChoProButtons", "Maj", QStringLiteral("Dur"));
        translator.add("TJazChoProButtons", "Clear", QStringLiteral("L\u00f6schen"));
        TTestTranslator::languageChanged(&panel);
        QCOMPARE(majMaj->chord(), QStringLiteral("Dur"));
        QCOMPARE(panel.clearButton()->text(), QStringLiteral("L\u00f6schen"));
        // Once a symbol is supplied for this button's id, the symbol is its label, and a further
        // language change must not put the translated caption back.
        QMap<int, QString> symbols;
        symbols.insert(panel.buttonGroup()->id(majMaj), QStringLiteral("M"));
        panel.setChordList(symbols, true);
        TTestTranslator::languageChanged(&panel);
        QCOMPARE(majMaj->chord(), QStringLiteral("M"));
    }

    void superscriptLabels()
    {
        TJazChoProButtons panel;
        QAbstractButton *first = panel.buttonGroup()->buttons().first();
        const int id = panel.buttonGroup()->id(first);
        QMap<int, QString> symbols;
        symbols.insert(id, QStringLiteral("!7!alt"));
        panel.setChordList(symbols, false);
        // The exclamation marks are markup within the symbol and do not show up in chord().
        QCOMPARE(qobject_cast<TChordButton *>(first)->chord(), QStringLiteral("7alt"));
        panel.resize(1094, 293);
        const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        panel.setChordList(QMap<int, QString>(), true);
        // grab() renders the panel without its being shown. The picture goes to the build
        // directory and no check depends on it.
        panel.grab().save(dir + QStringLiteral("/jazchoprobuttons.png"));
    }
};

QTEST_MAIN(TestJazChoProButtons)
#include "tst_jazchoprobuttons.moc"
