#pragma once

// Saves a widget's picture into the build tree for review.

#include <QDir>
#include <QWidget>

inline bool saveShot(QWidget *widget, const QString &name)
{
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
