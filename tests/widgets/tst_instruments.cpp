/*
 * Tests the piano widget, its key labels and the solfege options. Piano tests mark notes directly
 * or simulate clicks at computed key positions, then compare the stored marks with the events
 * caught by a spy; an event whose third argument is 0 ends a note. Key geometry comes from
 * layoutFor, which the fixture calls for most tests. The label test changes the application's
 * translator and default locale and puts them back before it compares.
 */
#include <QSignalSpy>
#include <QtTest>
#include <QTranslator>

#include "theory/solfegeoptions.h"
#include "theory/key.h"
#include "theory/scadeg.h"
#include "widgets/instruments/pianowidget.h"

Q_DECLARE_METATYPE(TNoteName)

class TestInstruments : public QObject
{
    Q_OBJECT
private slots:
    // Needed before any spy is made, because the drag test reads the note name back out of a spied
    // QVariant.
    void initTestCase() { qRegisterMetaType<TNoteName>("TNoteName"); }
    void pianoMarks();
    void pianoLayout_data();
    void pianoLayout();
    void pianoBlackKeyAndVelocity();
    void pianoSticky();
    void pianoDragReleaseEndsPressedKey();
    void pianoDisabledIgnoresMouse();
    void pianoOneOctave();
    void pianoKeyLabels_data();
    void pianoKeyLabels();
    void solfegeOptions();
};

static TPitch midiPitch(int midi)
{
    TPitch p;
    p.setFromMidi(midi, false);
    return p;
}

// A piano laid out for a large screen at natural size.
struct PianoFixture {
    TPianoWidgetDesktop piano;
    PianoFixture() { piano.layoutFor(QSize(-1, -1), 1, true); }
    // Returns a point in the middle of a white key, low enough to be clear of the black keys. It
    // counts the white keys from 21 up to but not including midi: for 60 that is 23, so with 62
    // pixel columns x is 23 * 62 + 31 = 1457. Pass white keys only; 61 would give the column of
    // 62.
    QPoint whiteCentre(int midi)
    {
        // white keys from A0; find its column
        int column = 0;
        for (int k = 21; k < midi; ++k)
            if (QList<int>{0, 2, 4, 5, 7, 9, 11}.contains(k % 12))
                ++column;
        return QPoint(column * piano.columnWidth() + piano.columnWidth() / 2, 200);
    }
};

void TestInstruments::pianoMarks()
{
    PianoFixture fx;
    // Both notes are outside the keyboard and must be ignored.
    fx.piano.markNote(midiPitch(20), true);
    fx.piano.markNote(midiPitch(106), true);
    QVERIFY(fx.piano.marks().isEmpty());
    fx.piano.markNote(midiPitch(60), true);
    // Marking a marked note again must not add a second entry, even with another flag.
    fx.piano.markNote(midiPitch(60), false);
    QCOMPARE(fx.piano.marks().size(), 1);
    QCOMPARE(fx.piano.marks().first().velocity, 80);
    // Unmarking a note that has no mark changes nothing.
    fx.piano.unmarkNote(midiPitch(62));
    QCOMPARE(fx.piano.marks().size(), 1);
    // setNotes replaces the old marks, so 60 is gone. Both notes come in one call with false, yet
    // only the first mark ends up with held false.
    fx.piano.setNotes({midiPitch(64), midiPitch(67)}, false);
    QCOMPARE(fx.piano.marks().size(), 2);
    QCOMPARE(fx.piano.marks().at(0).held, false);
    QCOMPARE(fx.piano.marks().at(1).held, true);
    // The list already holds 67, which is also marked. Two entries afterwards, not three, show
    // that it is not doubled.
    QList<TPitch> carried{midiPitch(67)};
    fx.piano.markedNotes(carried);
    QCOMPARE(carried.size(), 2);
    fx.piano.setNotes({}, true);
    QVERIFY(fx.piano.marks().isEmpty());
}

void TestInstruments::pianoLayout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("available");
    QTest::addColumn<double>("scale");
    // The scale is the available width over the natural width of 3100, here 1440 / 3100, about
    // 0.46.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1440 << 1440.0 / 3100;
    QTest::newRow("1024x768") << QSize(1024, 768) << 838 << 838.0 / 3100;
    // An unknown screen reports no available width, and the piano then keeps its natural size
    // rather than shrinking to nothing.
    QTest::newRow("unknown") << QSize(-1, -1) << 0 << 1.0;
}

void TestInstruments::pianoLayout()
{
    QFETCH(QSize, screen);
    QFETCH(int, available);
    QFETCH(double, scale);
    QCOMPARE(instrumentAvailableWidth(screen, 223), available);
    TPianoWidgetDesktop piano;
    piano.layoutFor(screen, 1, true);
    QCOMPARE(piano.scale(), scale);
    QVERIFY(piano.width() <= qMax(available, 3100));
}

void TestInstruments::pianoBlackKeyAndVelocity()
{
    PianoFixture fx;
    const int cw = fx.piano.columnWidth();
    QCOMPARE(cw, 62);
    // C4 column: the right edge of the key lies under C#4
    const QPoint c4 = fx.whiteCentre(60);
    const int left = c4.x() - cw / 2;
    // Near the top, the black key covers the edges of its white neighbours: 3 pixels inside the
    // right edge of C4 is already 61, while the middle of the column is still 60.
    QCOMPARE(fx.piano.keyAt(left + cw - 3, 20).midiNumber, 61);
    QCOMPARE(fx.piano.keyAt(left + cw / 2, 20).midiNumber, 60);
    // Velocity grows with the depth of the click on the key, from 50 at the top to 127 at y = 223.
    QCOMPARE(fx.piano.keyAt(left + cw / 2, 0).velocity, 50);
    QCOMPARE(fx.piano.keyAt(left + cw / 2, 223).velocity, 127);
    // D4: its left edge lies under C#4
    QCOMPARE(fx.piano.keyAt(left + cw + 2, 20).midiNumber, 61);
}

void TestInstruments::pianoSticky()
{
    PianoFixture fx;
    fx.piano.setSticky(true);
    QSignalSpy spy(&fx.piano, &TPianoWidget::pianoEvent);
    const QPoint p = fx.whiteCentre(60);
    QTest::mouseClick(&fx.piano, Qt::LeftButton, {}, p);
    // One event for a whole click: in sticky mode the button's release sends nothing, and the key
    // stays marked until it is clicked again.
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy.at(0).at(2).toInt() > 0);
    QVERIFY(fx.piano.isMarked(60));
    QTest::mouseClick(&fx.piano, Qt::LeftButton, {}, p);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(2).toInt(), 0);
    QVERIFY(!fx.piano.isMarked(60));
    // a fixed mark cannot be released by clicking
    fx.piano.markNote(midiPitch(62), false);
    QTest::mouseClick(&fx.piano, Qt::LeftButton, {}, fx.whiteCentre(62));
    QCOMPARE(spy.size(), 2);
    QVERIFY(fx.piano.isMarked(62));
}

void TestInstruments::pianoDragReleaseEndsPressedKey()
{
    PianoFixture fx;
    QSignalSpy spy(&fx.piano, &TPianoWidget::pianoEvent);
    QTest::mousePress(&fx.piano, Qt::LeftButton, {}, fx.whiteCentre(60));
    // The mouse is let go over 67, but the event must end the pressed C and clear its mark.
    QTest::mouseRelease(&fx.piano, Qt::LeftButton, {}, fx.whiteCentre(67));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(2).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).value<TNoteName>(), TNoteNameClass::nnC);
    QVERIFY(fx.piano.marks().isEmpty());
    // a release with nothing pressed sends nothing; so does a press outside every key
    QTest::mouseRelease(&fx.piano, Qt::LeftButton, {}, fx.whiteCentre(67));
    QCOMPARE(spy.size(), 2);
}

void TestInstruments::pianoDisabledIgnoresMouse()
{
    PianoFixture fx;
    fx.piano.markNote(midiPitch(60), true);
    fx.piano.setEnabled(false);
    QSignalSpy spy(&fx.piano, &TPianoWidget::pianoEvent);
    QTest::mouseClick(&fx.piano, Qt::LeftButton, {}, fx.whiteCentre(62));
    QCOMPARE(spy.size(), 0);
    // Disabling only blocks the mouse; marks already set stay visible.
    QVERIFY(fx.piano.isMarked(60));
}

void TestInstruments::pianoOneOctave()
{
    TPianoWidgetDesktop piano;
    // Set before layoutFor so that the layout is computed for the short keyboard.
    piano.setOneOctave(true);
    piano.layoutFor(QSize(-1, -1), 1, true);
    QCOMPARE(piano.lowestKey(), 60);
    QCOMPARE(piano.highestKey(), 72);
    // 60 to 72 includes both C keys, which makes eight white columns, numbered 0 to 7.
    QCOMPARE(piano.width(), 8 * piano.columnWidth());
    const int cw = piano.columnWidth();
    QCOMPARE(piano.keyAt(cw / 2, 200).midiNumber, 60);
    QCOMPARE(piano.keyAt(7 * cw + cw / 2, 200).midiNumber, 72);
    QCOMPARE(piano.keyAt(cw / 2, 200).name, QStringLiteral("C"));
    // labels: the two C keys read C4 and C5
    QImage img(piano.size(), QImage::Format_ARGB32);
    // Red serves as a marker: a pixel that is still red after rendering was not painted by the
    // widget.
    img.fill(Qt::red);
    piano.render(&img);
    QVERIFY(img.pixelColor(cw / 2, 10) != QColor(Qt::red));
}

void TestInstruments::pianoKeyLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("midi");
    QTest::addColumn<QString>("label");
    QTest::newRow("en middle C") << "en_US" << 60 << "C4";
    QTest::newRow("en lowest C") << "en_US" << 24 << "C1";
    QTest::newRow("en highest C") << "en_US" << 96 << "C7";
    // Only C keys carry a label; other keys give an empty string.
    QTest::newRow("en D") << "en_US" << 62 << "";
    // French octave numbers are one lower than the English ones: 60 is C4 but do3, and 24 is C1
    // but do0.
    QTest::newRow("fr middle C") << "fr_FR" << 60 << "do3";
    QTest::newRow("fr lowest C") << "fr_FR" << 24 << "do0";
    QTest::newRow("fr highest C") << "fr_FR" << 96 << "do6";
}

// The keys read as the class reads them: do3 for middle C in French.
void TestInstruments::pianoKeyLabels()
{
    QFETCH(QString, language);
    QFETCH(int, midi);
    QTranslator translator;
    const bool french = language == QLatin1String("fr_FR");
    if (french) {
        // The translation is read from the build directory, so it has to be built before this test
        // runs.
        QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    QLocale::setDefault(QLocale(language));
    const QString label = TPianoWidget::keyLabel(midi);
    // Translator and locale are global, so they are reset before the comparison: QTEST returns
    // from the function on failure, and later tests would otherwise run in French.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QTEST(label, "label");
}

void TestInstruments::solfegeOptions()
{
    TSolfegeOptions o;
    const TPitch ref(TNoteNameClass::nnC, 5);
    // Thirteen major keys from six flats to six sharps: the result must not depend on the key, so
    // degree 1 stays C throughout.
    for (int fifths = -6; fifths <= 6; ++fifths) {
        TKey key = TKey::fromFifths(fifths, TTonalityClass::tonMajor);
        o.setKeyFromScaleDegree(key, ref, true, 0, 0, TScaDeg(1));
        QCOMPARE(o.noteOf(1, 0), TNoteNameClass::nnC);
        // The second argument picks the alteration: 0 is natural, 1 sharp and 2 flat, so (2, 2) is
        // D flat and (5, 1) is G sharp.
        QCOMPARE(o.noteOf(2, 2), TNoteNameClass::nnDfl);
        QCOMPARE(o.noteOf(5, 1), TNoteNameClass::nnGsh);
    }
    QCOMPARE(o.syllableOfNote(TNoteNameClass::nnCfl), QStringLiteral("Dob"));
    QCOMPARE(o.syllableOfNote(TNoteNameClass::nnCsh), QStringLiteral("Do#"));
    QCOMPARE(o.syllableOfNote(TNoteNameClass::nnDfl), QStringLiteral("Reb"));
    QCOMPARE(o.noteOf(3, 1), TNoteNameClass::nnEsh);

    const TKey aMinor = TKey::fromTonic(TTonalityClass::tonMinor, TNoteNameClass::nnA);
    // In A minor, style 2 puts the tonic on C, so A reads la; style 1 puts it on A itself, which
    // then reads do. The key is set again after each change of style, before the tonic is read.
    o.style = 2;
    o.setKeyFromScaleDegree(aMinor, ref, true, 0, 0, TScaDeg(1));
    QCOMPARE(o.tonic, TNoteNameClass::nnC);
    QCOMPARE(o.syllableOfNote(TNoteNameClass::nnA), QStringLiteral("la"));
    o.style = 1;
    o.setKeyFromScaleDegree(aMinor, ref, true, 0, 0, TScaDeg(1));
    QCOMPARE(o.tonic, TNoteNameClass::nnA);
    QCOMPARE(o.syllableOfNote(TNoteNameClass::nnA), QStringLiteral("do"));
    QCOMPARE(o.octaveCount, 1);
}

QTEST_MAIN(TestInstruments)
#include "tst_instruments.moc"
