/*
 * Drives the tempo control against a real player object, and measures the beat picture by its size
 * and by counting coloured pixels in grabbed images. Tempo values travel both ways: a slider move
 * must reach the player and a signal, while a change from the player must move the slider without
 * being reported as the user's. Each test builds its own player and widgets, so the tests share no
 * state and can run in any order. The _data slot supplies the rows for the size test.
 */
#include <QtTest>

#include <QLabel>
#include <QPalette>
#include <QSlider>
#include <QStyleOptionSlider>

#include <functional>

#include "sound/midi/midiplay.h"
#include "widgets/notationduration.h"
#include "widgets/toolbartempo.h"

// The tool bar's tempo slider and the beat note picture it shows.
class TestTempoControls : public QObject
{
    Q_OBJECT
private slots:
    void tempoControlFollowsThePlayer()
    {
        TMidiPlay player;
        // The player's tempo is read before the control exists, so the later comparison can show
        // that the slider's starting value is not written back to it.
        const int before = player.tempo();
        TToolBarTempo tempo(nullptr, &player);
        QCOMPARE(tempo.objectName(), QStringLiteral("toolBarTempo"));
        QSlider *slider = tempo.findChild<QSlider *>(QStringLiteral("tempoSlider"));
        QLabel *text = tempo.findChild<QLabel *>(QStringLiteral("tempoText"));
        QCOMPARE(slider->minimum(), 20);
        QCOMPARE(slider->maximum(), 360);
        QCOMPARE(slider->value(), 90);
        QCOMPARE(text->text(), QStringLiteral("= 90"));
        QCOMPARE(player.tempo(), before);   // building it changes nothing

        // The spy is attached after construction, so only changes made from here on are counted.
        QSignalSpy user(&tempo, &TToolBarTempo::userSetTempo);
        slider->setValue(100);
        slider->setValue(101);
        QCOMPARE(user.count(), 2);
        QCOMPARE(user.at(0).at(0).toInt(), 100);
        QCOMPARE(user.at(1).at(0).toInt(), 101);
        QCOMPARE(player.tempo(), 101);

        // The player's own change moves the slider quietly; the text keeps
        // a tempo beyond the slider's range.
        tempo.midi_tempoChanged(400, 8, 1);
        // QSlider clamps 400 to 360. If that clamped move were taken for the user's, the count
        // would be 3 and the player would stand at 360 instead of 101.
        QCOMPARE(user.count(), 2);
        QCOMPARE(slider->value(), 360);
        QCOMPARE(text->text(), QStringLiteral("= 400"));
        QCOMPARE(tempo.beat()->durationType(), 8);
        QCOMPARE(tempo.beat()->dotCount(), 1);
        QCOMPARE(player.tempo(), 101);
        // Emitting the player's signal tests the connection made by the constructor, where the
        // call above went straight to the slot.
        emit player.TempoChanged(72, 4, 0);
        QCOMPARE(slider->value(), 72);
        QCOMPARE(user.count(), 2);
        // A beat the score cannot show keeps the last picture.
        tempo.midi_tempoChanged(60, 3, 0);
        // The 4 was left by the player's signal above; duration 3 did not replace it.
        QCOMPARE(tempo.beat()->durationType(), 4);

        tempo.setPartVisible(false);
        QVERIFY(!tempo.labelVisible());
        QVERIFY(!tempo.property("labelVisible").toBool());
        // Setting by name works only if the property is declared. An undeclared name would merely
        // create a dynamic property and leave the beat visible.
        tempo.setProperty("beatVisible", false);
        // isHidden is asked because the tool bar was never shown: isVisible would be false here
        // whatever the property did.
        QVERIFY(tempo.beat()->isHidden());
    }

    void draggingReportsEveryValue()
    {
        TMidiPlay player;
        TToolBarTempo tempo(nullptr, &player);
        tempo.resize(300, 24);
        tempo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tempo));
        QSlider *slider = tempo.findChild<QSlider *>(QStringLiteral("tempoSlider"));
        QSignalSpy moved(slider, &QSlider::valueChanged);
        QSignalSpy user(&tempo, &TToolBarTempo::userSetTempo);
        // The option is filled by hand so that the style can tell where the handle lies. A press
        // beside the handle would not start a drag.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->value();
        const QPoint start =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
        QTest::mousePress(slider, Qt::LeftButton, {}, start);
        for (int dx = 1; dx <= 40; ++dx) {
            // A move has no button that caused it, but the left button is still held, which is how
            // a drag arrives.
            QMouseEvent move(QEvent::MouseMove, start + QPoint(dx, 0), slider->mapToGlobal(start + QPoint(dx, 0)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(40, 0));
        // How many values 40 pixels cover depends on the style and the slider's width, so only a
        // lower bound is asked. The comparisons after it are exact: one user signal for each
        // slider change, in the same order and with the same value.
        QVERIFY(moved.size() > 10);
        QCOMPARE(user.size(), moved.size());
        for (int i = 0; i < user.size(); ++i)
            QCOMPARE(user.at(i).at(0), moved.at(i).at(0));
        QCOMPARE(player.tempo(), slider->value());
    }

    void beatPictureSize_data()
    {
        QTest::addColumn<int>("duration");
        // Pixels added to the height and also to the vertical origin.
        QTest::addColumn<int>("drop");
        QTest::newRow("whole") << 1 << 4;
        QTest::newRow("breve") << 5 << 4;
        QTest::newRow("half") << 2 << 0;
        QTest::newRow("quarter") << 4 << 0;
        QTest::newRow("eighth") << 8 << 0;
    }

    void beatPictureSize()
    {
        QFETCH(int, duration);
        QFETCH(int, drop);
        TNotationDuration beat(nullptr, 3, 100, duration);
        const QRect box = beat.glyphBounds();
        QVERIFY(box.width() > 0 && box.height() > 0);
        // Whole notes and breves have no stem: 4 pixels taller, drawn 4 lower.
        QCOMPARE(beat.size(), QSize(box.width(), box.height() + 3 + drop));
        // The origin moves the glyph box's corner to (0, drop). A box starting at (-1, -18) with
        // drop 4 puts the origin at (1, 22).
        QCOMPARE(beat.eventOrigin(), QPoint(-box.left(), -box.top() + drop));
        QVERIFY(beat.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(beat.focusPolicy(), Qt::NoFocus);

        // Sixty per cent rounds each side up.
        TNotationDuration small(nullptr, 0, 60, duration);
        // Adding 99 before the integer division rounds up: a width of 11 gives 759 / 100 = 7,
        // where plain division would give 6.
        QCOMPARE(small.size().width(), (box.width() * 60 + 99) / 100);
    }

    void disabledBeatHasAShadow()
    {
        // On a blue ground: whitish pixels have much red, black ones none.
        TNotationDuration beat(nullptr, 0, 200, 4);
        QPalette palette = beat.palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        beat.setPalette(palette);
        beat.setAutoFillBackground(true);
        auto count = [](const QImage &image, std::function<bool(const QColor &)> match) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += match(QColor(image.pixel(x, y)));
            return n;
        };
        // The ground (0, 0, 255) must match none of the three filters: its blue rules out black,
        // and its red of 0 rules out white and grey.
        auto black = [](const QColor &c) { return c.red() < 30 && c.blue() < 30; };
        auto white = [](const QColor &c) { return c.red() > 220 && c.green() > 220; };
        auto grey = [](const QColor &c) { return qAbs(c.red() - 128) < 16 && qAbs(c.blue() - 128) < 16; };
        const QImage enabled = beat.grab().toImage();
        QVERIFY(count(enabled, black) > 0);
        QCOMPARE(count(enabled, white), 0);
        beat.setEnabled(false);
        const QImage disabled = beat.grab().toImage();
        // Disabling swaps the colours: no black pixel may remain, the glyph turns grey, and white
        // appears that the enabled picture did not have.
        QCOMPARE(count(disabled, black), 0);
        QVERIFY(count(disabled, grey) > 0);
        QVERIFY(count(disabled, white) > 0);
    }
    void valuesChangeTheGlyph()
    {
        TNotationDuration glyph(nullptr, 0, 100, 4);
        const QSize plain = glyph.size();
        glyph.setEvent(4, 1, false);
        QVERIFY2(glyph.width() > plain.width(), "a dotted quarter is wider");
        QCOMPARE(glyph.dotCount(), 1);
        glyph.setEvent(4, 0, true);
        QVERIFY(glyph.isRest());
        QVERIFY(glyph.size() != plain);
        // No layout is involved here, so the widget has to resize itself to its new hint whenever
        // the event changes.
        QCOMPARE(glyph.size(), glyph.sizeHint());

        // scale 0 (or below) sizes and paints at 100 per cent
        TNotationDuration unscaled(nullptr, 0, 0, 4);
        QCOMPARE(unscaled.size(), plain);
    }

    void colourPaintsTheGlyph()
    {
        TNotationDuration glyph(nullptr, 0, 200, 4);
        glyph.setAutoFillBackground(true);
        QPalette palette = glyph.palette();
        palette.setColor(QPalette::Window, Qt::white);
        glyph.setPalette(palette);
        auto reds = [](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c(image.pixel(x, y));
                    // Only nearly pure red counts. The white ground fails on green and blue, and
                    // so do pale pixels at smoothed edges.
                    n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                }
            return n;
        };
        // A count of zero first shows that the red found later comes from setColour.
        QCOMPARE(reds(glyph.grab().toImage()), 0);
        glyph.setColour(Qt::red);
        QVERIFY(reds(glyph.grab().toImage()) > 20);
    }
};

QTEST_MAIN(TestTempoControls)
#include "tst_tempo.moc"
