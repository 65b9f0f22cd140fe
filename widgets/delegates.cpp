/*
 * Both delegates let the style draw the cell with one part taken out, then draw that part
 * themselves on top. For html cells the part is the text, rendered through a text document; for
 * icon cells it is the icon, drawn at a chosen size and alignment. The html size hint builds its
 * document with the same font and margin as painting does, so the two must be changed together.
 */
#include "widgets/delegates.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

#include "notation/symbols/label.h"

namespace {
// Cell texts come from other schools and the cloud: they load only the program's own resources.
class TCellDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &url) override { return safeTextResource(type, url); }
};
} // namespace

THtmlDelegate::THtmlDelegate(int margin, QObject *parent) : QStyledItemDelegate(parent), documentMargin(margin) {}

void THtmlDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    // The text rectangle is asked for while the option still holds its text, because the style may
    // use the text to work it out.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    // With the text empty, the style draws the background, selection and decoration but not the
    // raw html source.
    opt.text.clear();
    opt.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QAbstractTextDocumentLayout::PaintContext context;
    const bool enabled = opt.state & QStyle::State_Enabled;
    const bool selected = opt.state & QStyle::State_Selected;
    // Selection comes before greying, so a selected grey item still gets the highlighted text
    // colour. These colours apply to text for which the html sets no colour of its own.
    if (selected && enabled) {
        const QPalette::ColorGroup group = opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        context.palette.setColor(QPalette::Text, opt.palette.color(group, QPalette::HighlightedText));
    } else if (greyRole > 0 && index.data(greyRole).toBool() && enabled) {
        context.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Disabled, QPalette::Text));
    } else {
        context.palette.setColor(QPalette::Text, opt.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                                                   QPalette::Text));
    }
    TCellDocument doc;
    doc.setDefaultFont(opt.font);
    doc.setDocumentMargin(documentMargin);
    doc.setHtml(text);
    doc.setTextWidth(textRect.width());
    painter->save();
    // The document draws from its own origin, so the painter moves to the cell's text corner and
    // the clip becomes the same rectangle shifted to (0, 0). Save and restore keep both changes
    // from reaching the next cell.
    painter->translate(textRect.topLeft());
    painter->setClipRect(textRect.translated(-textRect.topLeft()));
    context.clip = textRect.translated(-textRect.topLeft());
    doc.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize THtmlDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    int width = textWidth;
    // Deeper tree items have less room: with textWidth 300, level 2 and indentation 20 the text is
    // laid out at 260.
    if (levelRole > 0 && indentation > 0)
        width -= index.data(levelRole).toInt() * indentation;
    TCellDocument doc;
    doc.setDefaultFont(opt.font);
    doc.setDocumentMargin(documentMargin);
    doc.setHtml(opt.text);
    doc.setTextWidth(width);
    return QSize(int(doc.idealWidth()), int(doc.size().height()));
}

TIconDelegate::TIconDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void TIconDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const QIcon icon = opt.icon;
    // the style draws the cell; the icon is ours, at its own size
    opt.icon = QIcon();
    // Clearing the feature flag as well as the icon stops the style from reserving space for a
    // decoration.
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (icon.isNull())
        return;
    const QRect rect = opt.rect.marginsRemoved(margins);
    // The icon shrinks to the cell but does not grow past iconSize: a 30 by 18 area with a 20 by
    // 20 icon size gives 20 by 18.
    const QSize size = rect.size().boundedTo(iconSize);
    const bool enabled = opt.state & QStyle::State_Enabled;
    const bool selected = opt.state & QStyle::State_Selected;
    const QIcon::Mode mode = !enabled ? QIcon::Disabled : selected ? QIcon::Selected : QIcon::Normal;
    const QPixmap pixmap = icon.pixmap(size, mode, selected ? QIcon::On : QIcon::Off);
    style->drawItemPixmap(painter, rect, int(alignment), pixmap);
}

QSize TIconDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return iconSize; }
