/*
 * Both size hints add a surplus to the toolkit's own width, so that long day and month names fit.
 * The surplus comes from measuring many sample dates and is cached under a key of format, font and
 * locale, which spares the layout from repeating the work on each query.
 */
#include "widgets/dateedit.h"

#include <QEvent>
#include <QFontMetrics>

TDateEdit::TDateEdit(QWidget *parent) : QDateEdit(parent)
{
}

int TDateEdit::extraWidth() const
{
    const QString format = displayFormat();
    const QString key = format + QLatin1Char('|') + font().key() + QLatin1Char('|') + locale().name();
    if (key == m_measuredKey)
        return m_extra;
    m_measuredKey = key;
    const QFontMetrics fm(font());
    // the widths the toolkit allowed for: the range's first and last dates
    const int measured = qMax(fm.horizontalAdvance(textFromDateTime(minimumDateTime())),
                              fm.horizontalAdvance(textFromDateTime(maximumDateTime())));
    // every weekday and month name, with two-digit days and varied digits
    int widest = 0;
    // Seven consecutive days cover every weekday, so this measures 3 × 12 × 7 = 252 texts.
    for (int year : {2000, 2088, 2044})
        for (int month = 1; month <= 12; ++month)
            for (int day = 22; day <= 28; ++day)
                widest = qMax(widest, fm.horizontalAdvance(locale().toString(QDate(year, month, day), format)));
    // If the widest sample takes 95 pixels and the toolkit allowed for 80, the surplus is 15; it
    // is never negative.
    m_extra = qMax(0, widest - measured);
    return m_extra;
}

QSize TDateEdit::sizeHint() const
{
    QSize hint = QDateEdit::sizeHint();
    hint.rwidth() += extraWidth();
    return hint;
}

QSize TDateEdit::minimumSizeHint() const
{
    QSize hint = QDateEdit::minimumSizeHint();
    hint.rwidth() += extraWidth();
    return hint;
}

void TDateEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LocaleChange) {
        m_measuredKey.clear();
        updateGeometry();
    }
    QDateEdit::changeEvent(event);
}
