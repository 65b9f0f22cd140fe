#pragma once

// The information widgets of lesson pages, made by object type.

#include <QList>
#include <QString>

class QWidget;

// The widget of an information object type ("chord_info", "scale_info",
// ...), without a parent; null for a type that is not one of them.
QWidget *createInfoWidget(const QString &type, int terminology);
QStringList infoWidgetTypes();

// A number-list property's text: decimal parts kept in order, duplicates
// included, empty and other parts dropped; `keep` decides which stay.
template <typename Keep>
QList<int> parseInfoNumbers(const QString &text, Keep keep)
{
    QList<int> numbers;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok, 10);
        if (ok && keep(n))
            numbers.append(n);
    }
    return numbers;
}
QString joinInfoNumbers(const QList<int> &numbers);
