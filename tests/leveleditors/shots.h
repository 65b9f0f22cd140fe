#pragma once
// Pictures of editors and selectors for a person to look at, and a check
// that no text left on them is a placeholder or a designer name.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

inline QString leftoverText(const QWidget *widget)
{
    static const QStringList bad{QStringLiteral("PLACEHOLDER"), QStringLiteral("TODO"), QStringLiteral("TextLabel")};
    QStringList texts;
    for (const QLabel *l : widget->findChildren<QLabel *>())
        texts << l->text();
    for (const QAbstractButton *b : widget->findChildren<QAbstractButton *>())
        texts << b->text();
    for (const QGroupBox *g : widget->findChildren<QGroupBox *>())
        texts << g->title();
    if (const auto *g = qobject_cast<const QGroupBox *>(widget))
        texts << g->title();
    for (const QString &t : texts) {
        for (const QString &b : bad)
            if (t.contains(b, Qt::CaseInsensitive))
                return t;
        if (t.startsWith(QLatin1String("LMD")) || t.contains(QLatin1Char('_')))
            return t;
    }
    return QString();
}

inline bool saveShot(QWidget *widget, const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/shots");
    QDir().mkpath(folder);
    return widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
