/*
 * Checks the rhythm element table and the two widgets built on it, a selector with check boxes and
 * a page of answer buttons, by comparing them with fixed indexes, tick sums and pixel sizes. The
 * same element index links play string, picture, check box, label and button, and
 * isSimpleTimeElement() decides which beat length, picture height and page to expect for it. Each
 * test builds its own widget, so the picture setup done at the start is the only thing they share.
 * Tests that send mouse clicks show the widget first and wait until it is exposed, while a signal
 * spy records the index that each click reports.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "leveleditors/selectrhythmelements.h"
#include "leveleditors/selectrhythmelementsbtn.h"
#include "tests/leveleditors/shots.h"
#include "theory/playnote.h"
#include "theory/rhythmelements.h"
#include "widgets/widgetutilities.h"

// The rhythm element table, the element selector of the level editors, the
// answer buttons of the drills and the engraved element pictures.
class TestRhythmElements : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs private slots as tests, except for reserved names such as this one, which it
    // calls once before the first test.
    void initTestCase();
    void playStringsFillOneBeat();
    void pictures();
    void selectorIndexesAndCounts();
    void tripletRule();
    void ruleOff();
    void clicksEmit();
    void selectorPictures();
    void hidpiPictures();
    void buttons();
    void buttonClicks();
    void scaledIconSizes();
};

void TestRhythmElements::initTestCase()
{
    // Has to come before any test that loads an element picture.
    initRhythmElementPictures();
}

// Sums the note lengths of each element. A simple time element must give 256 ticks and a compound
// one 384, which is one and a half times as much.
void TestRhythmElements::playStringsFillOneBeat()
{
    int simple = 0;
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        TMidiPlayNoteList notes;
        // The list can also hold callback entries, which are not notes and are left out of the sum
        // below.
        notes.setFromPlayString(rhythmElementPlayString(i), true);
        // tuplet notes in exact fractions of their written value
        double exact = 0;
        // Rounding waits until the whole sum is known. Three triplet notes written as 128 ticks
        // count 128 * 2 / 3 = 85.33 each and add up to 256, whereas rounding each one to 85 would
        // give 255.
        for (const TMidiPlayNote &n : notes)
            if (!n.callBack)
                exact += n.isTuplet() ? double(n.ticks()) * n.tupletRight / n.tupletLeft : n.ticks();
        const int ticks = qRound(exact);
        const bool isSimple = isSimpleTimeElement(i);
        simple += isSimple ? 1 : 0;
        QVERIFY2(ticks == (isSimple ? 256 : 384), qPrintable(QStringLiteral("element %1: %2 ticks").arg(i).arg(ticks)));
    }
    // The simple elements are not one unbroken run of indexes: 33 is simple, but 10 sits on the
    // compound page. The total therefore guards the table better than a range check would.
    QCOMPARE(simple, 18);
    QVERIFY(isSimpleTimeElement(33) && !isSimpleTimeElement(34) && !isSimpleTimeElement(51));
    // 51 lies just past the last element and must give an empty string.
    QVERIFY(rhythmElementPlayString(51).isEmpty());
}

void TestRhythmElements::pictures()
{
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        // Heights are for scale 1; the @2x pictures must be exactly twice as high, 80 or 62
        // pixels.
        const int height = isSimpleTimeElement(i) ? 40 : 31;
        for (int scale : {1, 2}) {
            QImage picture(rhythmElementPicture(i, scale == 2 ? QStringLiteral("@2x") : QString()));
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(i)));
            QCOMPARE(picture.height(), height * scale);
            QVERIFY2(picture.width() >= 28 * scale && picture.width() <= 86 * scale,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(picture.width())));
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            // The bottom left corner must not be fully opaque, which catches a picture saved with
            // a solid background.
            QCOMPARE(qAlpha(picture.pixel(0, picture.height() - 1)) < 255, true);
            int inked = 0;
            bool black = true;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    // Only pixels more than half opaque count as ink, so faint smoothed edges
                    // affect neither the count nor the colour check.
                    if (qAlpha(p) > 128) {
                        ++inked;
                        black = black && qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
                    }
                }
            QVERIFY(inked > 20);
            QVERIFY(black);
            // Ink must stay under half the area, for example under 560 pixels in a 28 x 40
            // picture, so a filled block fails.
            QVERIFY(inked < picture.width() * picture.height() / 2);
        }
    }
}

void TestRhythmElements::selectorIndexesAndCounts()
{
    TSelectRhythmElements selector;
    QCOMPARE(selector.tabs()->currentIndex(), 0);
    QCOMPARE(selector.tabs()->tabText(1), QStringLiteral("Elements - Compound Time Signatures"));
    QVERIFY(!selector.isElementChecked(51) && !selector.isElementChecked(-1));
    // Indexes outside the table are ignored by the setter and read as unchecked, so both counts
    // stay at zero.
    selector.setElementChecked(51, true);
    selector.setElementChecked(-1, true);
    QCOMPARE(selector.countCheckedKind0() + selector.countCheckedKind1(), 0);
    for (int i : {0, 26, 10})
        selector.setElementChecked(i, true);
    // Kind 1 counts the simple elements, here 0 and 26, and kind 0 the compound ones, here 10.
    QCOMPARE(selector.countCheckedKind1(), 2);
    QCOMPARE(selector.countCheckedKind0(), 1);
    // A disabled box that is checked still counts.
    selector.elementBox(10)->setEnabled(false);
    QCOMPARE(selector.countCheckedKind0(), 1);
    QVERIFY(selector.elementBox(33)->parentWidget()->objectName() == QLatin1String("tabSimple"));
    QVERIFY(selector.elementBox(50)->parentWidget()->objectName() == QLatin1String("tabCompound"));
}

// Elements 7 and 10 exclude each other, although they sit on different tabs. The rule is applied
// on a user click, not by setElementChecked(), and 7 wins when both are checked.
void TestRhythmElements::tripletRule()
{
    TSelectRhythmElements selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy clicked(&selector, &TSelectRhythmElements::customElementClicked);
    QTest::mouseClick(selector.elementBox(7), Qt::LeftButton);
    QVERIFY(selector.isElementChecked(7));
    QVERIFY(!selector.elementBox(10)->isEnabled() && !selector.elementLabel(10)->isEnabled());
    QTest::mouseClick(selector.elementBox(7), Qt::LeftButton);
    QVERIFY(selector.elementBox(10)->isEnabled() && selector.elementLabel(10)->isEnabled());
    QCOMPARE(clicked.count(), 2);
    // both set from a level: nothing until the next click, then 7 stays
    selector.setElementChecked(7, true);
    selector.setElementChecked(10, true);
    QVERIFY(selector.isElementChecked(10));
    // Any click applies the rule to the whole selection, even one on an unrelated box.
    QTest::mouseClick(selector.elementBox(0), Qt::LeftButton);
    QVERIFY(selector.isElementChecked(7) && !selector.isElementChecked(10));
    QVERIFY(!selector.elementBox(10)->isEnabled());
    QCOMPARE(clicked.last().at(0).toInt(), 0);
    // box 10 from a level, box 7 still enabled: clicking 7 moves the choice
    selector.setElementChecked(7, false);
    // Unchecking 7 from code leaves box 10 disabled, so this click is needed to enable it again
    // before the next case.
    QTest::mouseClick(selector.elementBox(0), Qt::LeftButton);
    selector.setElementChecked(10, true);
    QVERIFY(selector.elementBox(10)->isEnabled() && selector.elementBox(7)->isEnabled());
    QTest::mouseClick(selector.elementBox(7), Qt::LeftButton);
    QVERIFY(selector.isElementChecked(7) && !selector.isElementChecked(10) && !selector.elementBox(10)->isEnabled());
    QCOMPARE(clicked.last().at(0).toInt(), 7);
}

void TestRhythmElements::ruleOff()
{
    TSelectRhythmElements selector;
    // With this option set, 7 and 10 may be checked together and neither box gets disabled.
    selector.setBoolOption(true);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QTest::mouseClick(selector.elementBox(7), Qt::LeftButton);
    // Box 10 is on the second tab, which must be in front for the box to be visible and take the
    // click.
    selector.tabs()->setCurrentIndex(1);
    QTest::mouseClick(selector.elementBox(10), Qt::LeftButton);
    QVERIFY(selector.isElementChecked(7) && selector.isElementChecked(10));
    QVERIFY(selector.elementBox(7)->isEnabled() && selector.elementBox(10)->isEnabled());
}

void TestRhythmElements::clicksEmit()
{
    TSelectRhythmElements selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy clicked(&selector, &TSelectRhythmElements::customElementClicked);
    // Checking from code must stay silent; only user clicks are reported.
    selector.setElementChecked(3, true);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(selector.elementBox(26), Qt::LeftButton);
    QTest::mouseClick(selector.elementBox(26), Qt::LeftButton);
    QTest::mouseClick(selector.elementBox(7), Qt::LeftButton);
    // Checking and unchecking box 26 count as two clicks, and the click on 7 adds just one,
    // although it also disables box 10.
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(0).at(0).toInt(), 26);
    QCOMPARE(clicked.at(1).at(0).toInt(), 26);
    QCOMPARE(clicked.at(2).at(0).toInt(), 7);
    selector.tabs()->setCurrentIndex(1);
    QTest::mouseClick(selector.elementBox(48), Qt::LeftButton);
    QCOMPARE(clicked.last().at(0).toInt(), 48);
}

void TestRhythmElements::selectorPictures()
{
    TSelectRhythmElements selector;
    // Labels have no picture until the selector is shown. The pointer is tested first because
    // pixmap() may return null.
    QVERIFY(!selector.elementLabel(0)->pixmap() || selector.elementLabel(0)->pixmap()->isNull());
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    if (devicePixelRatioOf(&selector) >= 2.0)
        QSKIP("runs at ratio 1");
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        const QPixmap *p = selector.elementLabel(i)->pixmap();
        QVERIFY(p && !p->isNull());
        QCOMPARE(p->height(), isSimpleTimeElement(i) ? 40 : 31);
    }
    QVERIFY(leftoverText(&selector).isEmpty());
    selector.adjustSize();
    QVERIFY(saveShot(&selector, QStringLiteral("rhythm_elements_simple")));
    selector.tabs()->setCurrentIndex(1);
    QVERIFY(saveShot(&selector, QStringLiteral("rhythm_elements_compound")));
}

void TestRhythmElements::hidpiPictures()
{
    // run with QT_SCALE_FACTOR=2 (the test's second CTest entry)
    TSelectRhythmElements selector;
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    if (devicePixelRatioOf(&selector) < 2.0)
        QSKIP("needs a device pixel ratio of 2");
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        const QPixmap *p = selector.elementLabel(i)->pixmap();
        QVERIFY(p && !p->isNull());
        // QPixmap::height() is in device pixels, so at ratio 2 the labels must hold 80 or 62 rows.
        QCOMPARE(p->height(), (isSimpleTimeElement(i) ? 40 : 31) * 2);
    }
}

void TestRhythmElements::buttons()
{
    TSelectRhythmElementsBtn buttons;
    QCOMPARE(buttons.pages()->currentIndex(), 0);
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        QPushButton *b = buttons.elementButton(i);
        QVERIFY(b);
        QCOMPARE(b->objectName(), QStringLiteral("elementButton%1").arg(i));
        // Unlike the selector's labels, the buttons have their pictures without being shown.
        QVERIFY(b->isCheckable() && !b->isChecked() && !b->icon().isNull());
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->parentWidget()->objectName(),
                 isSimpleTimeElement(i) ? QStringLiteral("elementsSimple") : QStringLiteral("elementsCompound"));
    }
    QSignalSpy clicked(&buttons, &TSelectRhythmElementsBtn::elementClicked);
    // Only one button is checked at a time, so checking 5 releases 3.
    buttons.setCheckedElement(3);
    buttons.setCheckedElement(5);
    QVERIFY(!buttons.elementButton(3)->isChecked() && buttons.elementButton(5)->isChecked());
    // Indexes outside the table must leave the current choice alone.
    buttons.setCheckedElement(51);
    buttons.setCheckedElement(-1);
    buttons.setElementEnabled(51, false);
    QVERIFY(buttons.elementButton(5)->isChecked());
    buttons.uncheckAll();
    QVERIFY(!buttons.elementButton(5)->isChecked());
    // None of the calls from code above may look like an answer from the user.
    QCOMPARE(clicked.count(), 0);
    buttons.setSimpleTime(false);
    QCOMPARE(buttons.pages()->currentIndex(), 1);
    buttons.setSimpleTime(true);
    QCOMPARE(buttons.pages()->currentIndex(), 0);
}

void TestRhythmElements::buttonClicks()
{
    TSelectRhythmElementsBtn buttons;
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    QSignalSpy clicked(&buttons, &TSelectRhythmElementsBtn::elementClicked);
    // Clearing a choice made from code must leave the buttons ready for a normal click.
    buttons.setCheckedElement(5);
    buttons.uncheckAll();
    QTest::mouseClick(buttons.elementButton(9), Qt::LeftButton);
    QVERIFY(buttons.elementButton(9)->isChecked());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).toInt(), 9);
    // the checked button again stays checked and answers again
    QTest::mouseClick(buttons.elementButton(9), Qt::LeftButton);
    QVERIFY(buttons.elementButton(9)->isChecked());
    QCOMPARE(clicked.count(), 2);
    buttons.setElementEnabled(0, false);
    // A disabled button swallows the click, so the count stays at 2.
    QTest::mouseClick(buttons.elementButton(0), Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(saveShot(&buttons, QStringLiteral("rhythm_element_buttons_simple")));
    buttons.setSimpleTime(false);
    QVERIFY(saveShot(&buttons, QStringLiteral("rhythm_element_buttons_compound")));
}

void TestRhythmElements::scaledIconSizes()
{
    // Halves round up: 57 / 2 = 28.5 becomes 29 and 81 / 2 = 40.5 becomes 41, so odd sizes do not
    // lose a pixel.
    QCOMPARE(scaledSize(QSize(57, 81), 2.0), QSize(29, 41));
    QCOMPARE(scaledSize(QSize(28, 40), 1.0), QSize(28, 40));
    QCOMPARE(scaledSize(QSize(56, 80), 2.0), QSize(28, 40));
}

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRhythmElements)
#include "tst_rhythmelements.moc"
