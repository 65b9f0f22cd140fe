#pragma once

// Texts a picture shows that a finished form must not: leftovers of the
// designer and object names in place of translated texts, in the visible
// labels, buttons, group boxes and tabs under root.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

inline QStringList unfinishedTexts(QWidget *root)
{
    QStringList bad;
    auto check = [&bad](const QObject *o, const QString &text) {
        if (text.contains(QLatin1String("TODO")) || text.contains(QLatin1String("TextLabel"))
            || text.contains(QLatin1String("PLACEHOLDER")) || (!o->objectName().isEmpty() && text == o->objectName()))
            bad << o->objectName() + QStringLiteral(": ") + text;
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            check(l, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(b, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            check(g, g->title());
        else if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                check(t, t->tabText(i)); // pages may be named as their tabs read
    }
    return bad;
}
