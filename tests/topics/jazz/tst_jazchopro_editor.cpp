/*
 * Operates the level editor's widgets and looks at what they offer and what they write back. Data
 * runs from the drill's level through setLevel() and readLevel() into the widgets, and returns to
 * the level with writeLevel(). The filters for group, tonality, slash chords and length decide
 * which progressions can be included, and the tests name these by their index in the shared
 * progression list. That list and the chord data are loaded once, before the first editor is
 * created.
 */
#include <QtTest>

#include <QCheckBox>
#include <QSpinBox>

#include "core/taskresult.h"
#include "leveleditors/selectavailable.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "topics/jazz/sjazchoprodrill.h"
#include "topics/jazz/sjazchoproleveleditor.h"
#include "topics/jazz/sjazchoprolevel.h"

// The jazz chord-progression level editor on the supplied progressions.
class TestJazChoProEditor : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(TJazzProgressionList::instance().loadJazzProgressions(r, fx.database()), qPrintable(r.text()));
    }
    void cleanupTestCase()
    {
        TJazzProgressionList::instance().clearAll();
        TChordData::instance().clear();
    }

    // The answer variation reads "20 %" in French, "20%" in English, again after a switch.
    void variationPercentSign()
    {
        // The default locale is set before the editor is built, so its first suffix is already
        // French: a no-break space, then the percent sign.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        TSJazChoProLevelEditor editor;
        auto *variation = editor.findChild<QSpinBox *>(QStringLiteral("question_variation"));
        QVERIFY(variation);
        QCOMPARE(variation->suffix(), QString(QChar(0x00A0)) + QLatin1Char('%'));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Changing the default locale does not alter the suffix already set on the spin box; this
        // call writes it again.
        editor.retranslateUi();   // as its host does on a language change
        QCOMPARE(variation->suffix(), QStringLiteral("%"));
    }

    void editing()
    {
        TSJazChoProDrill drill(nullptr);
        auto *level = new TSJazChoProLevel;
        drill.topicLevels = {level};
        drill.currentLevel = 0;
        TSJazChoProLevelEditor editor;
        editor.setLevel(&drill);
        editor.readLevel();
        QVERIFY(editor.groupBoxes[7]->isHidden());
        QVERIFY(editor.progressions->includedValues().isEmpty());
        // Include everything offered: only major, slash-free extracts of groups 2, 4, 7.
        const TJazzProgressionList &list = TJazzProgressionList::instance();
        QList<int> expected;
        // Restates the default filter independently of the editor. Length is left out, so the
        // comparison also relies on no matching extract exceeding the default length of 24.
        for (int i = 0; i < list.size(); ++i) {
            const TJazzProgression *p = list.at(i);
            if ((p->group == 2 || p->group == 4 || p->group == 7) && p->key.keyTonality == 1 && !p->hasSlashChords)
                expected << i;
        }
        QVERIFY(!expected.isEmpty());
        editor.progressions->setIncludedValues(expected);
        QList<int> included = editor.progressions->includedValues();
        // Only membership matters here, so the indexes are sorted to match the ascending order of
        // the expected list.
        std::sort(included.begin(), included.end());
        QCOMPARE(included, expected);
        editor.fillProgressionList(*level);
        int offeredCount = 0;
        // Tries every index by itself. One that the filter does not offer is dropped and leaves
        // the included list empty, so the count is the number offered. This catches surplus
        // entries, which the comparison above cannot show.
        for (int i = 0; i < list.size(); ++i) {
            editor.progressions->setIncludedValues({i});
            if (editor.progressions->includedValues() == QList<int>{i})
                ++offeredCount;
        }
        QCOMPARE(offeredCount, expected.size());

        // Lowering the length drops an included extract at once.
        const int rhythm = list.indexOf(list.findByName("Rhythm changes A with III-VI", Qt::CaseSensitive));
        editor.progressions->setIncludedValues({rhythm});
        QCOMPARE(editor.progressions->includedValues(), QList<int>{rhythm});
        // This extract fits into 24 but not into 12, so the filter has to remove it.
        editor.progLength->setValue(12);
        QVERIFY(editor.progressions->includedValues().isEmpty());
        // Restores the length, so that the empty lists below are due to the tonality alone.
        editor.progLength->setValue(24);

        // Neither tonality: empty lists, and the save is refused by the check.
        editor.keyMajor->click();
        for (int i = 0; i < list.size(); ++i) {
            editor.progressions->setIncludedValues({i});
            QVERIFY(editor.progressions->includedValues().isEmpty());
        }
        // Writing does not validate: the incomplete state reaches the level, and check() is what
        // rejects it.
        editor.writeLevel();
        QVERIFY(level->midiFiles.isEmpty());
        QCOMPARE(level->check(), QStringLiteral("You must select at least major or minor for your progressions!"));
    }

    void readingKeepsNamedExtracts()
    {
        TSJazChoProDrill drill(nullptr);
        auto *level = new TSJazChoProLevel;
        // A minor extract the default filter hides, and a name no recording carries.
        level->midiFiles = QStringList{"Minor blues", "Lost recording", "Major II-V-I"};
        // Leaves only the second question type on. The variation belongs to that type and showing
        // the first chord to the other, hence the enabled states checked below.
        level->questionTypes[1] = true;
        level->questionTypes[0] = false;
        drill.topicLevels = {level};
        drill.currentLevel = 0;
        TSJazChoProLevelEditor editor;
        editor.setLevel(&drill);
        editor.readLevel();
        QVERIFY(editor.variation->isEnabled());
        QVERIFY(!editor.questionShowFirst->isEnabled());
        editor.writeLevel();
        // Compared as sets, so the order of the names does not count. Reading and writing without
        // touching a filter must lose none of them.
        QCOMPARE(QSet<QString>(level->midiFiles.begin(), level->midiFiles.end()),
                 (QSet<QString>{"Minor blues", "Lost recording", "Major II-V-I"}));
        // A filter change drops what it hides, never the unrecorded name.
        editor.slash->click();
        // Clicking the slash box refilters the list. "Minor blues" goes because minor is still
        // off, while "Lost recording" matches no progression that a filter could hide.
        editor.writeLevel();
        QCOMPARE(QSet<QString>(level->midiFiles.begin(), level->midiFiles.end()),
                 (QSet<QString>{"Lost recording", "Major II-V-I"}));
    }
};

QTEST_MAIN(TestJazChoProEditor)
#include "tst_jazchopro_editor.moc"
