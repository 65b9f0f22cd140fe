/*
 * Builds the lesson information widgets over a copy of the built database and compares what their
 * lists, labels and notation views show with the reference lists held in memory. initTestCase
 * loads those lists once and the tests share them, so a test that changes a voicing flag, a
 * language setting or the pattern list puts it back for the tests after it. Message boxes go to a
 * hook that records them, and the polyrhythm tests read that record. The tests reach straight into
 * the widgets' child controls, so renaming one of those breaks them. Counts are worked out from
 * the loaded lists, while the instrument answers and scale steps are fixed texts that depend on
 * the shipped data.
 */
#include "lessons/infowidgets/infowidgets.h"
#include "lessons/infowidgets/vchoinfowidget.h"
#include "lessons/infowidgets/vchoscarelinfowidget.h"
#include "lessons/infowidgets/vconinfowidget.h"
#include "lessons/infowidgets/vpolrhyinfowidget.h"
#include "lessons/infowidgets/vscahomkeyinfowidget.h"
#include "lessons/infowidgets/vscainfowidget.h"
#include "lessons/infowidgets/vsyminfowidget.h"
#include "lessons/infowidgets/vinsinfowidgets.h"
#include "lessons/lessonwidget.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/io/polyrhythmnotation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/chordscale.h"
#include "theory/concepts.h"
#include "theory/guitarsymbols.h"
#include "theory/polyrhythms.h"
#include "theory/scale.h"
#include "theory/symbols.h"
#include "theory/terms.h"
#include "theory/instruments.h"
#include "theory/timesig.h"
#include "widgets/forms.h"
#include "widgets/instruments/guitarwidget.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QLineEdit>
#include <QTextEdit>
#include "widgets/combobox.h"
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestInfoWidgets : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Held as a member so the connection stays open for the whole run. cleanupTestCase has to let
    // go of this handle before the connection can be removed by name.
    QSqlDatabase db;
    // Boxes in the order they were raised. Nothing empties the list between tests, so a test that
    // counts boxes clears it first.
    QList<TMessageBoxRecord> boxes;

private slots:
    // Runs once before the first test. If a check in here fails, QtTest runs none of the tests, so
    // a list that did not load shows up as one clear message and not as a row of odd failures.
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        TNotationDocument::install();
        installPolyRhythmNotation();
        // the reference lists as the program ships them
        TFirebirdFixture::prepareEnvironment();
        // The tests open a private copy, which leaves the database in the build directory as it
        // was built. The copy goes away with the temporary directory.
        const QString built = QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb");
        const QString copy = dir.filePath(QStringLiteral("korvun5.fdb"));
        QVERIFY(QFile::copy(built, copy));
        // QFile::copy gives the copy the permissions of its source, so a read-only build file
        // would yield a read-only database. Owner write access is set before the file is opened.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QString error;
        db = TFirebirdFixture::openFile(QStringLiteral("infowidgets"), copy, &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        // One result object serves all the loads, and each check prints its text when that load
        // fails.
        TTaskResult r;
        QVERIFY2(TTimeSigData::instance().readDB(r, db), qPrintable(r.text()));
        QVERIFY2(TScaleList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TScaleHomeKeyList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TChordData::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TChordScaleRelationList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TConceptList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TGuitarSymbolList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TPolRhyPatternList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TSymbolList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TTermList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TInstrumentData::instance().load(r, db), qPrintable(r.text()));
        // Each box is recorded and answered with Ok. The lambda captures this, so it must not stay
        // installed longer than the test object lives.
        setMessageBoxHook([this](const TMessageBoxRecord &box) {
            boxes.append(box);
            return QMessageBox::Ok;
        });
    }

    // Takes down what initTestCase set up, after the last test.
    void cleanupTestCase()
    {
        setMessageBoxHook(nullptr);
        db.close();
        // Assigning an empty handle drops the reference held by this object. removeDatabase warns
        // that the connection is still in use as long as a handle to it is alive.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("infowidgets"));
    }

    // A type that infoWidgetTypes() lists but the factory does not handle fails here, with its
    // name as the message.
    void factoryMakesEveryType()
    {
        for (const QString &type : infoWidgetTypes()) {
            std::unique_ptr<QWidget> w(createInfoWidget(type, 0));
            QVERIFY2(w, qPrintable(type));
        }
        QVERIFY(!createInfoWidget(QStringLiteral("no_such_info"), 0));
        // a page embeds them through the factory with their attributes
        TLessonWidget::setObjectFactory(createInfoWidget);
        // The page is made after the factory is set, because showHtml needs it to turn object tags
        // into widgets. The factory is static and stays set for the tests that follow.
        TLessonWidget page;
        page.showHtml(QStringLiteral("<p>x</p><object type=chord_info width=300 height=200 "
                                     "chordnumbers=1,5></object>"));
        // Follows the tag's attributes to the finished widget: the type picks the class, width and
        // height become its size, and chordnumbers reaches its number list. Chords 1 and 5 both
        // have to be in the loaded data, since unknown numbers are dropped.
        const auto widgets = page.objectLayer()->findChildren<TVChoInfoWidget *>();
        QCOMPARE(widgets.size(), 1);
        QCOMPARE(widgets.first()->size(), QSize(300, 200));
        QCOMPARE(widgets.first()->chordNumbers(), QStringLiteral("1,5"));
    }

    // With no numbers set, the widget lists as many chords as have their chorec flag set and
    // starts in the plain, unvoiced view.
    void chordDefaults()
    {
        TVChoInfoWidget w;
        int chorec = 0;
        const TChordList &chords = TChordData::instance().chords;
        for (int i = 0; i < chords.count(); ++i)
            chorec += chords.at(i)->chorec ? 1 : 0;
        // Without a single flagged chord both counts could be zero and the comparison would prove
        // nothing.
        QVERIFY(chorec > 0);
        QCOMPARE(w.chordList->count(), chorec);
        // The chord is looked up through the value stored in the row, so the check holds whatever
        // order the list is in.
        QCOMPARE(w.chordList->item(0)->text(), chords.chordByNum(w.chordList->valueAt(0))->displayName(2));
        QVERIFY(w.styleBlock->isChecked());
        // isHidden() tells whether the child itself was hidden. isVisible() would be false for
        // each child here, because the widget is never shown.
        QVERIFY(w.labelVoiced->isHidden());
        QVERIFY(w.notationVoiced->isHidden());
        QVERIFY(w.jazzSymbolGroup->isHidden());
        QVERIFY(!w.labelNotes->isHidden());
        QVERIFY(w.notation->partCount() >= 1);
    }

    // The setter keeps known chord numbers in the order given, repeats included, and drops the
    // rest. The getter returns just what was kept.
    void chordNumbers()
    {
        const TChordList &chords = TChordData::instance().chords;
        const int a = chords.at(0)->chordNum, b = chords.at(1)->chordNum;
        TVChoInfoWidget w;
        // If a is 1, the input is "1,x,,999999": a word, an empty item and an unknown number
        // follow the valid one, and "1" comes back.
        w.setChordNumbers(QStringLiteral("%1,x,,999999").arg(a));
        QCOMPARE(w.chordNumbers(), QString::number(a));
        // With a = 1 and b = 2 the input is "2,1,2". It gives three rows, neither sorted nor with
        // the repeated chord merged.
        w.setChordNumbers(QStringLiteral("%2,%1,%2").arg(a).arg(b));
        QCOMPARE(w.chordNumbers(), QStringLiteral("%2,%1,%2").arg(a).arg(b));
        QCOMPARE(w.chordList->count(), 3);
        QCOMPARE(w.chordList->valueAt(0), b);
        QCOMPARE(w.chordList->valueAt(2), b);
        // Input with nothing valid in it clears the earlier numbers instead of leaving them in
        // force.
        w.setChordNumbers(QStringLiteral("x"));
        QCOMPARE(w.chordNumbers(), QString());
    }

    // The voiced view: a voicing on two staves; with every voicing disabled
    // still two staves, empty.
    void chordVoicedView()
    {
        const TChordList &chords = TChordData::instance().chords;
        TChord *voiced = nullptr;
        // Any chord with voicings will do, so the search stops at the first one.
        for (int i = 0; i < chords.count() && !voiced; ++i)
            if (chords.at(i)->hasVoicings())
                voiced = chords.at(i);
        QVERIFY(voiced);
        // Counts the parts that hold at least one measure. partCount() alone would also count a
        // part with nothing in it.
        auto staves = [](TNotation *view) {
            int withMeasure = 0;
            for (int p = 0; p < view->partCount(); ++p)
                withMeasure += view->partAt(p)->count() > 0 ? 1 : 0;
            return withMeasure;
        };
        TVChoInfoWidget w;
        w.setShowVoiced(true);
        w.setChordNumbers(QString::number(voiced->chordNum));
        QCOMPARE(w.notationVoiced->partCount(), 2);
        QCOMPARE(staves(w.notationVoiced), 2);
        QCOMPARE(w.notationVoiced->partAt(1)->clefType, int(NotationClef::Bass));
        // The voicings belong to the shared chord list, so their flags are saved before they are
        // all switched off.
        QList<bool> saved;
        for (TChordVoicing *v : voiced->voicings) {
            saved << v->enabled;
            v->enabled = false;
        }
        // The same number is set again to make the widget draw the chord anew, this time with no
        // voicing it may use.
        w.setChordNumbers(QString::number(voiced->chordNum));
        // The flags go back before the checks. A failing QCOMPARE leaves the function at once and
        // would otherwise leave the voicings disabled for later tests.
        for (int i = 0; i < saved.size(); ++i)
            voiced->voicings.at(i)->enabled = saved.at(i);
        QCOMPARE(w.notationVoiced->partCount(), 2);
        QCOMPARE(staves(w.notationVoiced), 2);
        QCOMPARE(w.notationVoiced->barCount(), 1);
        QCOMPARE(w.notationVoiced->partAt(1)->clefType, int(NotationClef::Bass));
    }

    // The naming is settled when setChordNumbers runs: displayName(3) if jazz symbols were already
    // on, displayName(2) if not. Turning them on later does not rename the rows, so whoever sets
    // both has to mind the order.
    void chordNamingFollowsSetterOrder()
    {
        const TChord *chord = nullptr;
        const TChordList &chords = TChordData::instance().chords;
        // Only a chord whose two names differ can show which of them the list used.
        for (int i = 0; i < chords.count() && !chord; ++i)
            if (chords.at(i)->displayName(2) != chords.at(i)->displayName(3))
                chord = chords.at(i);
        QVERIFY(chord);
        TVChoInfoWidget jazzFirst;
        jazzFirst.setShowJazzSymbols(true);
        jazzFirst.setChordNumbers(QString::number(chord->chordNum));
        QCOMPARE(jazzFirst.chordList->item(0)->text(), chord->displayName(3));
        QVERIFY(!jazzFirst.jazzSymbolGroup->isHidden());
        TVChoInfoWidget numbersFirst;
        numbersFirst.setChordNumbers(QString::number(chord->chordNum));
        numbersFirst.setShowJazzSymbols(true);
        QCOMPARE(numbersFirst.chordList->item(0)->text(), chord->displayName(2));
    }

    // Each row pairs a scale name with the same name after line breaks are put in. A break takes
    // the place of a space, so no letters are added or lost.
    void relationListAndNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("broken");
        // The break comes after the comma only. The space inside "Half Tone" stays, which keeps
        // the two words together.
        QTest::newRow("half tone") << "Half Tone, Wholetone" << "Half Tone,\nWholetone";
        // The space before the slash is kept, so the slash ends the first line, and the two later
        // spaces both become breaks.
        QTest::newRow("aeolian") << "Aeolian / Natural minor" << "Aeolian /\nNatural\nminor";
        // The bracketed part stays whole: the space before the bracket breaks and the one inside
        // it does not.
        QTest::newRow("locrian") << "Locrian (natural 2)" << "Locrian\n(natural 2)";
        QTest::newRow("other") << "Lydian Dominant" << "Lydian\nDominant";
        QTest::newRow("one word") << "Dorian" << "Dorian";
    }
    void relationListAndNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, broken);
        QCOMPARE(TVChoScaRelInfoWidget::brokenName(name), broken);
    }

    // Ties the drawing to the relation of the chord that is current right after construction: one
    // part in scales1 for each of its scales, and a single part for the chord.
    void relationWidget()
    {
        TVChoScaRelInfoWidget w;
        QVERIFY(w.chordList->count() > 0);
        // Neighbours are compared with QString's own operator, which goes by character code, so
        // the list has to be sorted that way and not by the rules of a locale.
        for (int i = 1; i < w.chordList->count(); ++i)
            QVERIFY(w.chordList->item(i - 1)->text() <= w.chordList->item(i)->text());
        const TChordScaleRelation *relation =
            TChordScaleRelationList::instance().relationForChord(w.chordList->currentValue(0));
        QVERIFY(relation);
        QCOMPARE(w.scales1->partCount(), relation->scales().size());
        QCOMPARE(w.chord->partCount(), 1);
    }

    // Both rows use scale 1, so the seven steps are the same and only the wording changes with the
    // terminology: 1 gives WS and HS, 0 gives T and S.
    void scaleSteps_data()
    {
        QTest::addColumn<int>("terminology");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("steps");
        QTest::newRow("major, American") << 1 << 1 << "WS WS HS WS WS WS HS";
        QTest::newRow("major, British") << 0 << 1 << "T T S T T T S";
    }
    void scaleSteps()
    {
        QFETCH(int, terminology);
        QFETCH(int, scale);
        QFETCH(QString, steps);
        // Set before the widget is made, so that the step texts and the key text below them are
        // both produced under the chosen terminology.
        programSettings()->LANG_RHYTHM = terminology;
        TVScaInfoWidget w;
        w.setScaleNumbers(QString::number(scale));
        QCOMPARE(w.stepTexts().join(QLatin1Char(' ')), steps);
        QVERIFY(w.keyText->text().contains(terminology == 1 ? "WS: Whole Step." : "T: Tone."));
        // Leaves the setting at -1 for the tests that follow.
        programSettings()->LANG_RHYTHM = -1;
    }

    // An empty selection means the full list. Numbers that match no scale count as an empty
    // selection too.
    void scaleEdges()
    {
        TVScaInfoWidget w;
        QCOMPARE(w.scaleList->count(), TScaleList::instance().count());
        // a harmonic minor has a step of three half steps
        for (int i = 0; i < TScaleList::instance().count(); ++i)
            if (TScaleList::instance().at(i)->scaleName.contains(QLatin1String("Harmonic Minor"))) {
                // In A harmonic minor the wide step runs from F to G sharp. Neither a whole-step
                // nor a half-step sign fits it, so the widget writes the number of half steps.
                w.setScaleNumbers(QString::number(TScaleList::instance().at(i)->scaleNum));
                QVERIFY(w.stepTexts().contains(QStringLiteral("3")));
            }
        // The unknown number is dropped, so the getter returns nothing and all scales are listed
        // again. The concept widget treats such input differently.
        w.setScaleNumbers(QStringLiteral("999999"));
        QCOMPARE(w.scaleNumbers(), QString());
        QCOMPARE(w.scaleList->count(), TScaleList::instance().count());
    }

    // Picks one scale and checks that the source labels and the two notation parts follow the
    // selection.
    void homeKey()
    {
        TVScaHomKeyInfoWidget w;
        QCOMPARE(w.scaleList->count(), TScaleHomeKeyList::instance().count());
        // The row is found by scale number, so the test does not depend on where the scale stands
        // in the list.
        const int row = w.scaleList->rowOfValue(5); // Dorian: degree 2 of major
        QVERIFY(row >= 0);
        w.scaleList->setCurrentRow(row);
        // D Dorian uses the notes of C major and starts on its second note, hence degree 2 and
        // scale 1 as the source.
        QCOMPARE(w.sourceDegree->text(), QStringLiteral("2"));
        QCOMPARE(w.sourceScale->text(), TScaleList::instance().scaleByNum(1)->displayName());
        QCOMPARE(w.notation->partCount(), 2);
        QCOMPARE(w.notation->partAt(0)->partName, QStringLiteral("Scale"));
        QCOMPARE(w.notation->partAt(1)->partName, QStringLiteral("Source"));
    }

    // Unlike the scale widget, this one keeps unknown numbers. They come back from the getter, yet
    // match no row, and the full list does not return in their place.
    void concepts()
    {
        TVConInfoWidget w(0);
        QCOMPARE(w.conceptList->count(), TConceptList::instance().count());
        // A meaning is shown straight after construction, without a row being chosen by hand.
        QVERIFY(!w.meaningText->toPlainText().isEmpty());
        w.setConceptNumbers(QStringLiteral("999998,999999"));
        QCOMPARE(w.conceptList->count(), 0);
        // With no row left, the meaning of the concept shown before has to be cleared as well.
        QCOMPARE(w.meaningText->toPlainText(), QString());
        QCOMPARE(w.conceptNumbers(), QStringLiteral("999998,999999"));
    }

    void guitarSymbols()
    {
        TVGuiSymInfoWidget w;
        QCOMPARE(w.symbolList->count(), TGuitarSymbolList::instance().count());
        QVERIFY(w.symbolList->rowOfText(QStringLiteral("C (Barre)")) >= 0);
        // the shown chord is drawn: its strings carry diagram codes
        QStringList shown;
        // The codes are read through properties by name, from the high E string down to the low
        // one, the same order that diagramCodes uses.
        for (const char *name : {"string1EHigh", "string2B", "string3G", "string4D", "string5A", "string6ELow"})
            shown << w.symbol->property(name).toString();
        // The six codes are joined without a separator, so the pattern repeats over empty codes,
        // O, U, P1 to P4 and B11 to B16. Six empty codes would match too, which is why the next
        // check asks for at least one P or B.
        QVERIFY(shown.join(QString()).contains(QRegularExpression(QStringLiteral("^(|[OU]|P[1-4]|B1[1-6])*$"))));
        QVERIFY(shown.join(QString()).contains(QRegularExpression(QStringLiteral("[PB]"))));
    }

    // Frets and codes both run from the high E string to the low one. firstFret is the fret at
    // which the diagram starts.
    void guitarDiagramCodes_data()
    {
        QTest::addColumn<QString>("frets");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<int>("firstFret");
        // 0 becomes O and x becomes U. The diagram starts at fret 1, so frets 1, 2 and 3 become
        // P1, P2 and P3.
        QTest::newRow("open C") << "0,1,0,2,3,x" << "O,P1,O,P2,P3,U" << 1;
        // Two strings share fret 2, but each keeps its own P2. Equal frets alone do not make a
        // barre.
        QTest::newRow("E, all six") << "0,0,1,2,2,0" << "O,O,P1,P2,P2,O" << 1;
        // Counted from fret 3, fret 5 is 5 - 3 + 1 = 3, hence P3. The two strings at fret 3 make
        // the barre: the lower one carries B11 and the higher one is left empty.
        QTest::newRow("C barre at 3") << "3,5,5,5,3,x" << ",P3,P3,P3,B11,U" << 3;
        // Three strings share fret 8. The lowest takes B11, the other two stay empty, and frets 9
        // and 10 become P2 and P3.
        QTest::newRow("C barre at 8") << "8,8,9,10,10,8" << ",,P2,P3,P3,B11" << 8;
        // Input that already consists of codes comes back unchanged, with 1 as the first fret.
        QTest::newRow("codes pass") << "O,P1,O,P2,P3,U" << "O,P1,O,P2,P3,U" << 1;
    }

    void guitarDiagramCodes()
    {
        QFETCH(QString, frets);
        QFETCH(QString, codes);
        QFETCH(int, firstFret);
        // Starts at 0, which no row expects, so diagramCodes has to write the value itself.
        int first = 0;
        QCOMPARE(TVGuiSymInfoWidget::diagramCodes(frets.split(QLatin1Char(',')), &first).join(QLatin1Char(',')), codes);
        QCOMPARE(first, firstFret);
    }


    // Takes one widget through its states in turn: all symbols, one category, all again, then
    // fixed numbers. The steps build on each other, so their order matters.
    void symbols()
    {
        TVSymInfoWidget w(0);
        QCOMPARE(w.symbolList->count(), TSymbolList::instance().count());
        for (int i = 1; i < w.symbolList->count(); ++i)
            QVERIFY(w.symbolList->item(i - 1)->text() <= w.symbolList->item(i)->text());
        QVERIFY(w.showAll->isChecked());
        QVERIFY(!w.symbolFilter->isEnabled());
        QVERIFY(!w.meaningText->text().isEmpty());
        // "TextLabel" is the text Qt Designer gives a new label. Finding it would mean that the
        // meaning was never filled in.
        QVERIFY(w.meaningText->text() != QLatin1String("TextLabel"));
        w.showFiltered->click();
        // The checks below take entry 2 of the filter box to be category 2, so the box's entries
        // have to stay in line with the category numbers.
        w.symbolFilter->setCurrentIndex(2);
        int inCategory = 0;
        for (const TSymbol *sym : TSymbolList::instance())
            inCategory += sym->category == 2 ? 1 : 0;
        QCOMPARE(w.symbolList->count(), inCategory);
        // A right count could still hide wrong rows, so each listed symbol is looked up and its
        // category checked.
        for (int i = 0; i < w.symbolList->count(); ++i)
            QCOMPARE(TSymbolList::instance().symbolByNum(w.symbolList->valueAt(i))->category, 2);
        w.showAll->click();
        QCOMPARE(w.symbolList->count(), TSymbolList::instance().count());
        const int a = TSymbolList::instance().at(0)->number;
        // With a = 5 the input is "5,,x,999999". The empty item and the word are dropped, but the
        // unknown number stays in the text and merely gets no row: "5,999999" comes back and one
        // symbol is listed.
        w.setSymbolNumbers(QStringLiteral("%1,,x,999999").arg(a));
        QCOMPARE(w.symbolNumbers(), QStringLiteral("%1,999999").arg(a));
        QCOMPARE(w.symbolList->count(), 1);
        // A fixed selection leaves nothing to filter, so the filter controls go.
        QVERIFY(w.filterOptions->isHidden());
    }

    // A stored symbol picture shows at a quarter of its pixel size on any screen: on a 2x screen
    // the pixmap holds twice the shown pixels.
    void symbolPictureSize_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("scale 1") << qreal(1);
        QTest::newRow("scale 2") << qreal(2);
    }

    void symbolPictureSize()
    {
        QFETCH(qreal, ratio);
        const TSymbol *s = nullptr;
        // Symbols without a picture have no size to compare, so the first one that has a picture
        // is used.
        for (const TSymbol *sym : TSymbolList::instance())
            if (!sym->picture.isEmpty()) {
                s = sym;
                break;
            }
        QVERIFY(s);
        // Serves as the measure: the picture on screen should be a quarter as wide and as high as
        // this pixmap.
        const QPixmap stored = s->pixmap(4.0, 1.0);
        QVERIFY(!stored.isNull());
        const QPixmap shown = TVSymInfoWidget::symbolPicture(*s, ratio);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        // A stored width of 200 has to show as 50, so the pixmap is 50 pixels wide at ratio 1 and
        // 100 at ratio 2. One pixel of slack allows for rounding to whole pixels.
        QVERIFY(std::abs(shown.width() / ratio - stored.width() / 4.0) <= 1.0);
        QVERIFY(std::abs(shown.height() / ratio - stored.height() / 4.0) <= 1.0);
    }

    // The rows begin with the first term of the loaded list, and its answer is on show before
    // anything is clicked.
    void terms()
    {
        TVTerInfoWidget w;
        QCOMPARE(w.termList->count(), TTermList::instance().count());
        QCOMPARE(w.termList->valueAt(0), TTermList::instance().at(0)->termNum);
        QCOMPARE(w.meaningText->toPlainText(), correctAnswerText(*TTermList::instance().at(0)));
        w.setTermNumbers(QStringLiteral("%1").arg(TTermList::instance().at(1)->termNum));
        QCOMPARE(w.termList->count(), 1);
        QVERIFY(w.filterOptions->isHidden());
        // An empty text lifts the fixed selection, which brings back both the filter controls and
        // the full list.
        w.setTermNumbers(QString());
        QVERIFY(!w.filterOptions->isHidden());
        QCOMPARE(w.termList->count(), TTermList::instance().count());
        // in German the full list leaves out the German terms
        int german = 0;
        for (int i = 0; i < TTermList::instance().count(); ++i)
            german += TTermList::instance().at(i)->questionLanguage == 7 ? 1 : 0;
        const QString language = programSettings()->LANG_CURRENT;
        programSettings()->LANG_CURRENT = QStringLiteral("de_DE");
        // The list is filled during construction, so the language is switched only around this
        // line. It is put back before the check, which may leave the function early.
        TVTerInfoWidget de;
        programSettings()->LANG_CURRENT = language;
        QCOMPARE(de.termList->count(), TTermList::instance().count() - german);
    }

    // By default only instruments with knowledge are listed. One that is asked for by number is
    // listed even if it has none.
    void instrumentKnowledge()
    {
        TVInsKnoInfoWidget w;
        int withKnowledge = 0;
        const TInstrument *without = nullptr;
        // A single pass counts the instruments with knowledge and keeps the first one without.
        for (const TInstrument *i : TInstrumentData::instance().instruments()) {
            if (i->hasKnowledge())
                ++withKnowledge;
            else if (!without)
                without = i;
        }
        QVERIFY(withKnowledge > 0);
        QCOMPARE(w.instrumentList->count(), withKnowledge);
        // " --- " stands in for an answer that is not there, so the first instrument listed must
        // have a real one.
        QVERIFY(w.answers[0]->text() != QLatin1String(" --- "));
        QVERIFY(without);
        w.setInsNumbers(QString::number(without->number));
        QCOMPARE(w.instrumentList->count(), 1);
        for (QLineEdit *answer : w.answers)
            QCOMPARE(answer->text(), QStringLiteral(" --- "));
    }

    // Each field answers the question its label names, for the supplied instruments.
    void instrumentKnowledgeMatchesLabels_data()
    {
        // Answers are tied to the label the reader sees and not to an index, so two swapped labels
        // or fields are caught although every field is filled.
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("answer");
        QTest::newRow("violin shape") << "Violin" << "Body Shape" << "Hollow, with a waist";
        QTest::newRow("violin held") << "Violin" << "Holding Position" << "Under the chin";
        QTest::newRow("violin strings") << "Violin" << "Number of Strings" << "Four";
        QTest::newRow("violin tuning") << "Violin" << "String Tuning" << "Fifths";
        QTest::newRow("double bass tuning") << "Double Bass" << "String Tuning" << "Fourths";
        QTest::newRow("guitar tuning") << "Classical Guitar" << "String Tuning" << "E A D G B E";
        QTest::newRow("banjo strings") << "Banjo" << "Number of Strings" << "Five";
        QTest::newRow("harp tuning") << "Harp" << "String Tuning" << "Diatonic, with pedals";
        QTest::newRow("trumpet family") << "Trumpet" << "Family" << "Brass instruments";
        QTest::newRow("trumpet pitch") << "Trumpet" << "Pitch Changes" << "Valves and lips";
        QTest::newRow("trumpet strings") << "Trumpet" << "Number of Strings" << "None";
        QTest::newRow("trumpet tuning") << "Trumpet" << "String Tuning" << "No strings";
        QTest::newRow("trombone held") << "Trombone" << "Holding Position" << "On the left shoulder";
        QTest::newRow("flute held") << "Flute" << "Holding Position" << "Sideways, to the right";
        QTest::newRow("oboe sound") << "Oboe" << "Sound Production" << "A double reed";
        QTest::newRow("piano clef") << "Piano" << "Common Clef" << "Treble and bass";
        QTest::newRow("piano material") << "Piano" << "Body Material (common)" << "Wood and metal";
        QTest::newRow("piano tuning") << "Piano" << "String Tuning" << "Semitones, one per key";
        QTest::newRow("accordion shape") << "Accordion" << "Body Shape" << "Folding bellows";
        QTest::newRow("soprano material") << "Soprano" << "Body Material (common)" << "The human body";
        QTest::newRow("marimba material") << "Marimba" << "Body Material (common)" << "Wood";
    }

    void instrumentKnowledgeMatchesLabels()
    {
        QFETCH(QString, instrument);
        QFETCH(QString, label);
        QFETCH(QString, answer);
        TVInsKnoInfoWidget w;
        // The name has to match in full, and exactly one row has to be found before first() is
        // used.
        const QList<QListWidgetItem *> items = w.instrumentList->findItems(instrument, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        w.instrumentList->setCurrentItem(items.first());
        // the field beside the label in the form's grid
        auto *grid = qobject_cast<QGridLayout *>(w.layout());
        QVERIFY(grid);
        QLineEdit *field = nullptr;
        // The label is found by its text, then its grid position leads to the field in the next
        // column of the same row.
        for (QLabel *l : w.findChildren<QLabel *>()) {
            int row, column, rows, columns;
            // indexOf is negative for a label outside this grid, and getItemPosition needs a valid
            // index.
            if (l->text() != label || grid->indexOf(l) < 0)
                continue;
            grid->getItemPosition(grid->indexOf(l), &row, &column, &rows, &columns);
            field = qobject_cast<QLineEdit *>(grid->itemAtPosition(row, column + 1)->widget());
        }
        // field stays null if no label has this text, or if the widget beside it is not a line
        // edit.
        QVERIFY2(field, qPrintable(label));
        QCOMPARE(field->text(), answer);
    }

    // Every supplied answer fits its field at the form's own size.
    void instrumentKnowledgeFits()
    {
        // Measures every possible answer, including those no instrument uses at present, against
        // the width its field really gets.
        TVInsKnoInfoWidget w;
        w.show();
        // The layout gives the fields their final widths when the form is shown, so measuring
        // waits until the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<TInstrumentQuestion> &questions = TInstrumentData::instance().questions();
        // The loop below indexes both the questions and the answer fields up to 8, so the count is
        // checked first.
        QCOMPARE(questions.size(), 9);
        // Answers that are too long are collected, so one run reports them all instead of stopping
        // at the first.
        QStringList cut;
        for (int q = 0; q < 9; ++q) {
            QLineEdit *field = w.answers[q];
            // the text area of a line edit: its width less the frame and text margins
            QStyleOptionFrame option;
            option.initFrom(field);
            const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
            for (const QString &answer : questions.at(q).answers) {
                // With 120 pixels of room, an answer 125 pixels wide is reported as "(125 > 120)".
                // One of exactly 120 still fits.
                const int width = field->fontMetrics().horizontalAdvance(answer);
                if (width > room)
                    cut << QStringLiteral("%1 (%2 > %3)").arg(answer).arg(width).arg(room);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // The same pairs of labels and views serve two purposes. At first they compare sounding and
    // written notes with one part each; with the range shown they hold the general and
    // professional ranges on two parts each.
    void instrumentKeys()
    {
        TVInsKeyInfoWidget w;
        QVERIFY(w.instrumentList->count() > 0);
        QVERIFY(w.keyList->count() > 0);
        QCOMPARE(w.lblSoundsGeneral->text(), QStringLiteral("Sounds"));
        QCOMPARE(w.notationSoundsGeneral->partCount(), 1);
        QCOMPARE(w.notationWrittenPro->partCount(), 1);
        // a single common key reads " (Common)"
        for (const TInstrument *i : TInstrumentData::instance().instruments())
            if (i->keyRanges.count() == 1 && i->keyRanges.at(0)->common) {
                // One such instrument is enough, so the loop ends after it.
                w.setInsNumbers(QString::number(i->number));
                QCOMPARE(w.keyList->count(), 1);
                QVERIFY(w.keyList->item(0)->text().endsWith(QLatin1String(" (Common)")));
                break;
            }
        w.setShowRange(true);
        QCOMPARE(w.lblSoundsGeneral->text(), QStringLiteral("General"));
        QCOMPARE(w.lblWrittenPro->text(), QStringLiteral("Professional"));
        QCOMPARE(w.notationSoundsGeneral->partCount(), 2);
        QCOMPARE(w.notationWrittenPro->partCount(), 2);
        // The two range views must agree on their clefs part by part, whichever instrument was
        // left selected above.
        QCOMPARE(w.notationWrittenPro->partAt(0)->clefType, w.notationSoundsGeneral->partAt(0)->clefType);
        QCOMPARE(w.notationWrittenPro->partAt(1)->clefType, w.notationSoundsGeneral->partAt(1)->clefType);
    }

    // Lesson notes carry the key signature the instrument reads, while the range views carry none
    // in either part.
    void instrumentKeyRangesInDefaultKey()
    {
        // a transposing instrument: its written lesson note has a key signature of its own
        const TInstrument *transposing = nullptr;
        int accidentals = 0;
        for (const TInstrument *i : TInstrumentData::instance().instruments())
            if (!i->keyRanges.isEmpty() && !transposing) {
                // An instrument written a whole step above its sound, for example, reads C major
                // as D major, with two sharps. Once one is found the condition skips the rest, so
                // accidentals keeps the value that belongs to it.
                accidentals = i->keyRanges.at(0)->transposeKey(TKey::defaultKey()).accidentals();
                if (accidentals > 0)
                    transposing = i;
            }
        QVERIFY(transposing);
        TVInsKeyInfoWidget w;
        w.setInsNumbers(QString::number(transposing->number));
        QCOMPARE(w.notationWrittenPro->partAt(0)->keyCount, accidentals);
        QCOMPARE(w.notationSoundsGeneral->partAt(0)->keyCount, 0);
        // Switching to ranges has to clear the signature that the written view has just shown.
        w.setShowRange(true);
        for (TNotation *view : {w.notationSoundsGeneral, w.notationWrittenPro})
            for (int p = 0; p < 2; ++p)
                QCOMPARE(view->partAt(p)->keyCount, 0);
    }

    void instrumentRecognition()
    {
        TVInsRecInfoWidget w;
        TInstrumentList sampled(false);
        // The default list holds the instruments that have samples, so the expected count comes
        // from the same data and not from a fixed number.
        TInstrumentData::instance().instrumentsWithSamples(sampled);
        QCOMPARE(w.instrumentList->count(), sampled.count());
        const TInstrument *noPicture = nullptr;
        for (const TInstrument *i : TInstrumentData::instance().instruments())
            if (i->imageName.isEmpty())
                noPicture = i;
        // The text that replaces a picture can be checked only if some instrument has no image
        // name.
        if (noPicture) {
            w.setInsNumbers(QString::number(noPicture->number));
            QCOMPARE(w.image->text(), QStringLiteral("No image available"));
        }
    }

    void polyrhythm()
    {
        // Cleared before the widget is made, because its first pattern loads during construction
        // and could already raise a box.
        boxes.clear();
        TVPolRhyInfoWidget w(0);
        QVERIFY(w.patterns->count() > 0);
        // The message expression may be evaluated even if the check passes, so first() must not be
        // reached with an empty list.
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
        QCOMPARE(w.notation->partCount(), 2);
        QVERIFY(w.playControls->isEnabled());
        QCOMPARE(w.notation->partAt(0)->partName, QStringLiteral("Right Hand"));
        // soundData() is asked again after each change, so it has to follow the current number of
        // repetitions.
        w.repetitions->setValue(1);
        const QByteArray once = w.soundData();
        w.repetitions->setValue(16);
        const QByteArray sixteen = w.soundData();
        // MThd is the chunk name that opens a standard MIDI file.
        QVERIFY(once.startsWith("MThd"));
        // Some of the file does not grow with the repetitions, so sixteen of them are not sixteen
        // times the size. If one takes 200 bytes, sixteen must take more than 800.
        QVERIFY(sixteen.size() > once.size() * 4);
    }

    // A pattern must have two parts. Selecting one that has a single part raises one box, disables
    // the play controls and leaves no sound data.
    void polyrhythmOfOnePart()
    {
        auto *pattern = new TPolRhyPattern;
        pattern->number = 999001;
        pattern->name = QStringLiteral("One part");
        TVScaInfoWidget scaleView; // a one-part score stored as the pattern
        // The scale view supplies well-formed notation, so the refusal comes from the number of
        // parts and not from text that cannot be read.
        pattern->notation = TNotationDocument::toXml(*scaleView.notation);
        TPolRhyPatternList &list = TPolRhyPatternList::instance();
        // Added before the widget is made, so that the pattern is among its rows, in the last
        // place.
        list.add(pattern);
        TVPolRhyInfoWidget w(0);
        // Cleared after construction, so that only the box raised by selecting the row is counted.
        boxes.clear();
        w.patterns->setCurrentRow(w.patterns->count() - 1);
        // The list is shared, so the pattern is taken out before the checks. A failure below then
        // cannot leave it behind for other code.
        list.removeAt(list.count() - 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Load pattern"));
        QCOMPARE(boxes.first().text, QStringLiteral("Pattern does not have 2 parts."));
        QVERIFY(!w.playControls->isEnabled());
        QVERIFY(w.soundData().isEmpty());
    }
};

// Supplies main() with the application object that the widgets need before they can be made.
QTEST_MAIN(TestInfoWidgets)
#include "tst_infowidgets.moc"
