#pragma once
// Small hand-built scores for layout, painting and playback checks.

#include "notation/canvasqt.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"

#include <QImage>
#include <QPainter>
#include <QString>

// A score of parts, each bar of each part filled from one play string per bar.
inline void fillScore(TNotationScore& score, int partCount, const QStringList& barStrings)
{
    for (int p = 0; p < partCount; ++p) {
        TNotationPart* part = score.insertPart(-1);
        for (int b = 0; b < barStrings.size(); ++b) {
            TNotationMeasure* m = part->measure(b);
            m->voice(0)->setPlayString(barStrings.at(b), nsdEither);
        }
    }
    score.syncBarsAndMeasures();
}

// Paints the score into an image the size of its content.
inline QImage renderScore(TNotationScore& score, bool layOutFirst = true)
{
    int h = 0, w = 0;
    if (layOutFirst) {
        score.layout(&h, &w);
        score.laidOut = true;
    } else {
        w = score.zoomed(score.systems.bounds.right);
        h = score.zoomed(score.systems.bounds.height()) + 2;
    }
    QImage image(std::max(w, 10) + 20, std::max(h, 10) + 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(10, 10 - score.systems.bounds.top * score.effectiveZoom() / 100.0);
    TCanvasQt canvas(&painter);
    score.paint(&canvas, -100000, 100000, -100000, 100000);
    painter.end();
    // Set SELVANE_SCORE_PNG to a folder to look at the pictures.
    const QString folder = qEnvironmentVariable("SELVANE_SCORE_PNG");
    if (!folder.isEmpty()) {
        // a row named "6/8 under 3/4" is a file name too
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('-'));
        image.save(folder + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('_')
                   + tag + QStringLiteral(".png"));
    }
    return image;
}
