/*
 * Lines the title of a group box up with the side margins of its layout and keeps the minimum
 * width large enough for the title.
 */
#include "widgets/groupbox.h"

#include <QEvent>
#include <QLayout>

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent) {}

TGroupBox::TGroupBox(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

bool TGroupBox::event(QEvent *e)
{
    // Without a layout there are no margins to copy, so the title keeps its normal padding.
    if (e->type() == QEvent::Polish && layout()) {
        const QMargins m = layout()->contentsMargins();
        setStyleSheet(QStringLiteral("TGroupBox::title { padding-left: %1px;  padding-right: %2px }")
                          .arg(m.left())
                          .arg(m.right()));
    }
    return QGroupBox::event(e);
}

QSize TGroupBox::minimumSizeHint() const
{
    QSize hint = QGroupBox::minimumSizeHint();
    const QFontMetrics fm(font());
    // Title, one space and 2 spare pixels; the base hint stays when it is wider.
    int width = fm.horizontalAdvance(QLatin1Char(' ')) + fm.horizontalAdvance(title()) + 2;
    if (layout()) {
        const QMargins m = layout()->contentsMargins();
        width += m.left() + m.right();
    }
    if (hint.width() < width)
        hint.setWidth(width);
    return hint;
}
