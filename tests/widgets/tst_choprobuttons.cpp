/*
 * Checks the chord button panel against harmony data read from a database that is built once for
 * the whole class. Tests set the panel up for a key, 1 for major or 2 for minor, then look at
 * which buttons are enabled, visible and labelled, and which signals a click sends. Expected
 * labels and chord numbers are mostly taken from harData(), the global store the panel also reads,
 * so the two must be given the same label style and key. Because that store is shared, a test that
 * empties it has to fill it again.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <QVBoxLayout>
#include <QScrollArea>

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmonydata.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/groupbox.h"

#include "shots.h"

class TestChoProButtons : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    // Left at its defaults and passed both to the panel and to chordLabel, so that the labels can
    // be compared as text.
    THar_LabelStyle style;

    // Finds a button by object name. Some chords have two buttons, chord_N and chordx_N, and
    // chordButton(N) gives the one in use; the name is how a test reaches the other.
    static TChordButton* named(TChoProButtons& panel, const QString& name)
    {
        return panel.findChild<TChordButton*>(name);
    }
    // True unless the widget or a parent below top was hidden explicitly, so it works on a panel
    // that has not been shown. isVisible would be false there for everything.
    static bool shown(QWidget* w, QWidget* top) { return w->isVisibleTo(top); }

private slots:
    void initTestCase()
    {
        // The order matters: the scripts create the database, then the chords are loaded from it.
        // An empty message list means the load had nothing to report, and the size check guards
        // the loops over chords from passing on no data.
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(harData().chords.size() > 100);
    }

    void includeAndExclude()
    {
        TChoProButtons panel;
        // An empty include list means no restriction, while the exclude list takes chord 1 away:
        // its button is disabled and loses its label.
        QList<int> include, exclude{1};
        panel.setupChords(include, exclude, style, 1, false);
        QVERIFY(!panel.chordButton(1)->isEnabled());
        QVERIFY(panel.chordButton(1)->chord().isEmpty());
        TChordButton* ii = panel.chordButton(4);
        QVERIFY(ii->isEnabled());
        QCOMPARE(ii->chord(), harData().chordLabel(4, true, style, 1));
        QCOMPARE(panel.chordText(4), ii->chord());
        // Numbers that stand for no chord give an empty text.
        QCOMPARE(panel.chordText(0), QString());
        QCOMPARE(panel.chordText(-1), QString());
        QVERIFY(panel.contentsWidth() > 0);
        // Chords not allowed in the key stay disabled outside full mode.
        for (THarChord* c : harData().chords)
            if (TChordButton* b = panel.chordButton(c->number))
                QCOMPARE(b->isEnabled(), c->allowedIn(1) && c->number != 1);
        panel.resize(1400, 206);
        saveShot(&panel, QStringLiteral("choprobuttons_major"));
        // The same panel is set up again for the other key, this time with nothing excluded.
        panel.setupChords(include, QList<int>(), style, 2, false);
        saveShot(&panel, QStringLiteral("choprobuttons_minor"));
    }

    void alternatesInFullMode()
    {
        TChoProButtons panel;
        const QList<int> none;
        // Chords 41 to 43 have a pair of buttons each. In key 2 the chord_N button is the live one
        // and chordx_N is disabled; in key 1 the roles are swapped.
        panel.setupChords(none, none, style, 2, true);
        QCOMPARE(panel.chordButton(41)->objectName(), QStringLiteral("chord_41"));
        QVERIFY(panel.chordButton(41)->isEnabled());
        for (int n = 41; n <= 43; ++n)
            QVERIFY(!named(panel, QStringLiteral("chordx_%1").arg(n))->isEnabled());
        panel.setupChords(none, none, style, 1, true);
        for (int n = 41; n <= 43; ++n) {
            QCOMPARE(panel.chordButton(n)->objectName(), QStringLiteral("chordx_%1").arg(n));
            QVERIFY(!named(panel, QStringLiteral("chord_%1").arg(n))->isEnabled());
        }
        // Repeating a call with the same key must not swap the pair back: chordButton(41) stays
        // the same object and stays enabled.
        TChordButton* before = panel.chordButton(41);
        panel.setupChords(none, none, style, 1, true);
        QCOMPARE(panel.chordButton(41), before);
        QVERIFY(before->isEnabled());
        // Full mode offers every box, but a chord with no name in the key
        // (a minor-only seventh in major) has no button to click.
        for (THarChord* c : harData().chords)
            if (TChordButton* b = panel.chordButton(c->number)) {
                QVERIFY2(!b->chord().startsWith(QLatin1Char('[')), qPrintable(b->chord()));
                if (b->chord().isEmpty())
                    QVERIFY(!b->isEnabled());
            }
        // Chord 133 is a case of the rule above: disabled without a name in key 1, enabled and
        // labelled "i|7" in key 2.
        QVERIFY(!panel.chordButton(133)->isEnabled());
        QCOMPARE(panel.chordButton(41)->chord(), QStringLiteral("v"));
        panel.setupChords(none, none, style, 2, true);
        QVERIFY(panel.chordButton(133)->isEnabled());
        QCOMPARE(panel.chordButton(133)->chord(), QStringLiteral("i|7"));
        // Goes back to full mode in key 1 first, where chordx_41 is live. Coming straight from key
        // 2 it would be disabled already, and the check after the next call would prove nothing.
        panel.setupChords(none, none, style, 1, true);
        // Outside full mode the alternates are disabled again.
        panel.setupChords(none, none, style, 1, false);
        QVERIFY(!named(panel, QStringLiteral("chordx_41"))->isEnabled());
    }

    void boxesAndColumnsVanish()
    {
        TChoProButtons panel;
        // With chords 1 and 4 included, the triad box is the one that remains of the three looked
        // at. Hiding works by whole columns, so chord 2 stays visible beside chord 1, while chord
        // 19 goes with its column.
        const QList<int> include{1, 4}, none;
        panel.setupChords(include, none, style, 1, false);
        auto* triads = panel.findChild<TGroupBox*>(QStringLiteral("triadBox"));
        auto* sevenths = panel.findChild<TGroupBox*>(QStringLiteral("seventhBox"));
        auto* applied = panel.findChild<TGroupBox*>(QStringLiteral("boxApplied"));
        QVERIFY(shown(triads, &panel));
        QVERIFY(!shown(sevenths, &panel));
        QVERIFY(!shown(applied, &panel));
        QVERIFY(shown(panel.chordButton(1), &panel));
        QVERIFY(shown(panel.chordButton(2), &panel)); // same column as 1
        QVERIFY(!shown(panel.chordButton(19), &panel));
        // The next call shows the columns again.
        panel.setupChords(none, none, style, 1, false);
        QVERIFY(shown(panel.chordButton(19), &panel));
        QVERIFY(shown(sevenths, &panel));
    }

    // Laid out at its own size the panel shows every box whole: the box with
    // four rows of sevenths is not cut off at the bottom.
    void boxesShownWhole()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* panel = new TChoProButtons(&host);
        layout->addWidget(panel);
        // The stretch takes the spare height of the 700 pixel host, so the panel is laid out at
        // its own height and a hint that is too small shows up as a cut box.
        layout->addStretch();
        const QList<int> none;
        panel->setupChords(none, none, style, 2, false);
        panel->setPanelVisible(true);
        host.resize(1600, 700);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* area = panel->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
        QVERIFY(area);
        for (TGroupBox* box : panel->findChildren<TGroupBox*>()) {
            // Hidden boxes are not laid out, so their geometry says nothing.
            if (!box->isVisibleTo(panel))
                continue;
            // Compares in viewport coordinates. QRect::bottom() is the last row inside the
            // rectangle: a box of height 200 at the top of a viewport of height 200 ends at 199
            // and passes, one of height 201 does not.
            const QRect inView(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
            QVERIFY2(inView.bottom() < area->viewport()->height(),
                     qPrintable(QStringLiteral("%1 ends at %2 of %3").arg(box->objectName()).arg(inView.bottom())
                                    .arg(area->viewport()->height())));
        }
    }

    void clearButtons()
    {
        TChoProButtons panel;
        const QList<int> none;
        panel.setupChords(none, none, style, 1, false);
        panel.setPanelVisible(true);
        panel.show();
        QSignalSpy chords(&panel, &TChoProButtons::chordClicked);
        QSignalSpy all(&panel, &TChoProButtons::clearAll);
        QTest::mouseClick(panel.chordButton(4), Qt::LeftButton);
        QCOMPARE(chords.size(), 1);
        QCOMPARE(chords.at(0).at(0).toInt(), 4);
        // Clearing the chord is reported as a click on chord -1 and leaves no button checked.
        // Clear All below sends its own signal and no chordClicked, so that count stays at 2.
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnClearChord")), Qt::LeftButton);
        QCOMPARE(chords.size(), 2);
        QCOMPARE(chords.at(1).at(0).toInt(), -1);
        QCOMPARE(panel.chordGroup()->checkedId(), -1);
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnClearAll")), Qt::LeftButton);
        QCOMPARE(all.size(), 1);
        QCOMPARE(chords.size(), 2);
    }

    // A language change re-applies the box titles and the clear buttons.
    void languageChange()
    {
        struct Upper : QTranslator {
            // A QTranslator with no file loaded counts as empty, and installTranslator refuses
            // such a one without sending a language change.
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* text, const char*, int) const override
            {
                // Other contexts get a null string, which makes Qt fall back to the source text.
                return qstrcmp(context, "TChoProButtons") == 0 ? QString::fromLatin1(text).toUpper() : QString();
            }
        } upper;
        TChoProButtons panel;
        auto* triads = panel.findChild<TGroupBox*>(QStringLiteral("triadBox"));
        auto* clear = panel.findChild<QPushButton*>(QStringLiteral("btnClearChord"));
        QCOMPARE(triads->title(), QStringLiteral("Triads"));
        QVERIFY(QCoreApplication::installTranslator(&upper));
        // The application posts the language change to its top-level widgets, so it has to be
        // delivered before the titles are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(triads->title(), QStringLiteral("TRIADS"));
        QCOMPARE(clear->text(), QStringLiteral("CLEAR"));
        // Removed while the local translator still exists, which also lets the panel go back to
        // the source texts.
        QCoreApplication::removeTranslator(&upper);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(triads->title(), QStringLiteral("Triads"));
        QCOMPARE(panel.findChild<QPushButton*>(QStringLiteral("btnClearAll"))->text(), QStringLiteral("Clear All"));
    }

    void appliedChords()
    {
        TChoProButtons panel;
        const QList<int> none;
        panel.setupChords(none, none, style, 1, true);
        panel.show();
        auto* combo = panel.findChild<TChordCombo*>(QStringLiteral("appliedCombo"));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 14);
        QVERIFY(!shown(named(panel, QStringLiteral("applied_base_bVII")), &panel));
        QSignalSpy chords(&panel, &TChoProButtons::chordClicked);
        // With no base chosen, a change of the combo has nothing to apply to and stays silent.
        // Once the base ii, chord 4, is clicked, the pair is reported, and from then on a change
        // of the combo alone reports the new pair.
        combo->setCurrentIndex(1);
        QCOMPARE(chords.size(), 0);
        QTest::mouseClick(named(panel, QStringLiteral("applied_base_ii")), Qt::LeftButton);
        QCOMPARE(chords.size(), 1);
        QCOMPARE(chords.at(0).at(0).toInt(), harData().appliedChordFor(combo->currentValue(), 4));
        QVERIFY(chords.at(0).at(0).toInt() >= 500);
        combo->setCurrentIndex(0);
        QCOMPARE(chords.size(), 2);
        QCOMPARE(chords.at(1).at(0).toInt(), harData().appliedChordFor(13, 4));

        // Selecting from code checks a button in one group and clears the other. An applied chord
        // is split into its parts: 14 over 13 sets the combo to 14 and the base to 13. Neither
        // call may emit, so the signal count is still 2.
        panel.selectChord(4);
        QCOMPARE(panel.chordGroup()->checkedId(), 4);
        QCOMPARE(panel.appliedBaseGroup()->checkedId(), -1);
        const int applied = harData().appliedChordFor(14, 13);
        // Without a record for this pair the number could not stand for an applied chord in the
        // calls below.
        QVERIFY(applied > 0);
        panel.selectChord(applied);
        QCOMPARE(panel.chordGroup()->checkedId(), -1);
        QCOMPARE(panel.appliedBaseGroup()->checkedId(), 13);
        QCOMPARE(combo->currentValue(), 14);
        QCOMPARE(chords.size(), 2);
        QCOMPARE(panel.chordText(applied),
                 harData().chordLabel(14, true, style, 1) + QLatin1Char('/') + harData().chordLabel(13, true, style, 1));
        panel.selectChord(0);
        QCOMPARE(panel.appliedBaseGroup()->checkedId(), -1);
        QCOMPARE(panel.chordGroup()->checkedId(), -1);
        // An applied pair without record reports nothing.
        panel.setupChords(none, none, style, 2, true);
        // Drops the earlier signals, so the loop looks at what these two steps send: a number that
        // is reported must belong to an applied chord on record.
        chords.clear();
        QTest::mouseClick(named(panel, QStringLiteral("applied_base_bVII")), Qt::LeftButton);
        combo->setCurrentIndex(combo->count() - 1);
        for (const QList<QVariant>& args : chords)
            QVERIFY(harData().appliedChordsByNumber.contains(args.at(0).toInt()));
    }

    // A new login reloads the harmony data: a panel made before labels the
    // chords read again (and, while none are read, none at all).
    void labelsAfterHarmonyReload()
    {
        TChoProButtons panel;
        panel.setupChords(QList<int>(), QList<int>(), style, 1, true);
        QVERIFY(panel.chordButton(4)->isEnabled());
        // Empties the store under a living panel. The same panel is used throughout, so its labels
        // have to be read from harData() in each setup call and cannot be kept from the first one.
        // The reload also restores the data shared by the class.
        harData().clear();
        panel.setupChords(QList<int>(), QList<int>(), style, 1, true);
        QVERIFY(!panel.chordButton(4)->isEnabled());
        QVERIFY(panel.chordButton(4)->chord().isEmpty());
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        panel.setupChords(QList<int>(), QList<int>(), style, 1, true);
        QCOMPARE(panel.chordButton(4)->chord(), harData().chordLabel(4, true, style, 1));
    }
};

QTEST_MAIN(TestChoProButtons)
#include "tst_choprobuttons.moc"
