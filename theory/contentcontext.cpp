/*
 * Translates a stored text under its table-column context: a context among the content columns
 * goes through translateContentText, falling back on the text itself, and any other context goes
 * to Qt's own translator.
 */
#include "theory/contentcontext.h"

#include "database/contenttext.h"

#include <QCoreApplication>
#include <QHash>

QString translateContentIn(const char *context, const QString &text)
{
    // Built on the first call, then kept.
    static QHash<QByteArray, int> columns;
    if (columns.isEmpty()) {
        for (int i = 0; i < CONTENT_COLUMN_COUNT; ++i)
            columns.insert(QByteArray(contentColumnContext(i)), i);
    }
    const auto it = columns.constFind(QByteArray(context));
    if (it == columns.constEnd()) {
        const QByteArray source = text.toUtf8();
        return QCoreApplication::translate(context, source.constData());
    }
    const QString translated = translateContentText(it.value(), text);
    return translated.isEmpty() ? text : translated;
}
