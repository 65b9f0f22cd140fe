#pragma once
// Pictures of engraved music kept beside reference pictures in the source tree.
//
// Each picture is saved under <build>/engraving/ together with a copy of its reference, so the
// two can be looked at side by side. Run a test with SELVANE_UPDATE_REFERENCES=1 to make its
// pictures the new references (look at them before committing).

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

inline QString referenceFolder() { return QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/data/engraving"); }
inline QString pictureFolder() { return QStringLiteral(SELVANE_BINARY_DIR "/engraving"); }

// A pixel is ink when it is clearly darker than the paper.
inline bool isInk(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 160;
}

inline int inkIn(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isInk(image, x, y) ? 1 : 0;
    return n;
}

// Pixels whose grey levels lie more than 96 apart; the size must agree.
inline int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96 ? 1 : 0;
    return n;
}

// Saves the picture and a copy of its reference; empty when the picture matches the reference,
// else what differs.
inline QString compareWithReference(const QImage& picture, const QString& name)
{
    QDir().mkpath(pictureFolder());
    const QString reference = referenceFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    picture.save(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (qEnvironmentVariableIsSet("SELVANE_UPDATE_REFERENCES")) {
        QDir().mkpath(referenceFolder());
        picture.save(reference);
        return QString();
    }
    const QImage expected(reference);
    if (expected.isNull())
        return QStringLiteral("no reference picture %1").arg(reference);
    expected.save(pictureFolder() + QLatin1Char('/') + name + QStringLiteral(".reference.png"));
    const QImage a = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    const int n = differingPixels(a, b);
    if (n == 0)
        return QString();
    return QStringLiteral("%1: %2 pixels differ from the reference (%3x%4 against %5x%6)")
        .arg(name)
        .arg(n)
        .arg(a.width())
        .arg(a.height())
        .arg(b.width())
        .arg(b.height());
}
