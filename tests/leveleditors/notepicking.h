/*
 * Helpers for widget tests: one finds and clicks the staff position of a pitch, the other saves a
 * picture of a widget under the build folder.
 */
#pragma once

// Clicks a note onto the staff of a note picker, as a teacher would.

#include <QDir>
#include <QtTest>

#include "leveleditors/selectnotewidget.h"
#include "notation/editor/notation.h"
#include "notation/symbols/prompt.h"
#include "widgets/buttongroup.h"

// Tries points until the staff's own hover state matches, so it needs no knowledge of the layout.
// Returns false if a visible window is not exposed or no point fits.
inline bool pickNote(TSelectNoteWidget *picker, const TPitch &pitch)
{
    if (picker->window()->isVisible() && !QTest::qWaitForWindowExposed(picker->window()))
        return false;
    QCoreApplication::processEvents();
    TNotation *staff = picker->staff();
    QWidget *canvas = staff->canvas();
    // noteName holds letter and accidental together: 7 gives letter 7 / 5 = 1 and 7 % 5 + 1 = 3,
    // which is passed as 0.
    const int acc = pitch.noteName % 5 + 1 == 3 ? 0 : pitch.noteName % 5 + 1;
    picker->acc_clicked(acc);
    const int letter = pitch.noteName / 5;
    for (int x = canvas->width() / 3; x < canvas->width(); x += 4)
        for (int y = 0; y < canvas->height(); ++y) {
            staff->mouseMove(x, y);
            if (staff->hover.measure && staff->prompt->visible && staff->hover.octave == pitch.octave
                && staff->hover.noteName / 5 == letter) {
                QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
                return true;
            }
        }
    return false;
}

inline void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
