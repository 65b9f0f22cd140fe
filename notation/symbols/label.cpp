/*
 * Measures and draws the texts of a measure, either as plain styled text or through a rich text
 * document, and limits what such a document may load. A label keeps its font as separate fields,
 * and layout() turns them into either a text item or a document. paint() then uses whatever the
 * last layout left, so layout() has to run after a change of text or style. A label list owns its
 * labels and passes its own position settings on to new ones.
 */
#include "notation/symbols/label.h"

#include "notation/canvas.h"
#include "notation/musicfont.h"
#include "notation/symbols/eventdivision.h"

#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

// Any name that yields no bytes, whether refused, missing or empty, ends in the same fallback at
// the bottom.
QVariant safeTextResource(int type, const QUrl& url)
{
    const QString text = url.toString();
    QByteArray bytes;
    if (url.scheme() == QLatin1String("data")) {
        // The url stays percent-encoded until the comma is found, so an encoded comma can't split
        // it in the wrong place; mid(5) drops "data:". From "data:text/css;base64,QUJD" the header
        // is "text/css;base64" and the payload "QUJD", which decodes to "ABC".
        const QString rest = url.toString(QUrl::FullyEncoded).mid(5);
        const int comma = rest.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            const QString header = rest.left(comma);
            const QByteArray payload = QByteArray::fromPercentEncoding(rest.mid(comma + 1).toLatin1());
            bytes = header.endsWith(QLatin1String(";base64")) ? QByteArray::fromBase64(payload) : payload;
        }
    } else {
        // The path stays empty for other schemes, and an empty path is not opened below.
        // "qrc:/a.png" becomes ":/a.png".
        QString path;
        if (url.scheme() == QLatin1String("qrc"))
            path = QLatin1Char(':') + url.path();
        else if (text.startsWith(QLatin1String(":/")))
            path = text;
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    if (bytes.isEmpty()) {
        // The image handler would open a refused name itself: hand it an empty picture instead.
        if (type == QTextDocument::ImageResource) {
            QImage blank(1, 1, QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            return blank;
        }
        return QVariant();
    }
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(bytes);
    return bytes;
}

namespace {

// Html labels load pictures and style sheets from the program's resources and
// data: URLs only; local files and network addresses load nothing.
class TLabelDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& url) override { return safeTextResource(type, url); }
};

} // namespace

TNotationMeasureLabel::TNotationMeasureLabel() : family(QString::fromLatin1(NOTATION_LABEL_FAMILY)) {}

TNotationMeasureLabel::TNotationMeasureLabel(const TNotationMeasureLabel& o)
{
    assign(o);
}

TNotationMeasureLabel::~TNotationMeasureLabel()
{
    // The column was given a plain pointer to this label by the measure's layout, so it must hear
    // of the end before the label goes.
    if (column)
        column->releaseLabel(this);
    dropDocument();
}

QTextDocument* TNotationMeasureLabel::document() const
{
    return static_cast<QTextDocument*>(m_document.data());
}

void TNotationMeasureLabel::dropDocument()
{
    // Deletion waits for the event loop, so code still working with the document can finish; the
    // pointer is cleared at once and the next html layout makes a new one.
    if (m_document)
        m_document->deleteLater();
    m_document = nullptr;
}

// Leaves the column pointer alone and drops the document, which was built from the former text.
void TNotationMeasureLabel::assign(const TNotationMeasureLabel& o)
{
    position = o.position;
    between = o.between;
    item = o.item;
    html = o.html;
    alignment = o.alignment;
    bold = o.bold;
    colour = o.colour;
    family = o.family;
    italic = o.italic;
    size = o.size;
    underline = o.underline;
    text = o.text;
    dropDocument();
}

QFont TNotationMeasureLabel::font() const
{
    QFont f(family);
    // Qt wants a point size above 0, while a font sized in pixels reports -1, which setFont()
    // stores as it is. Such a label falls back to 10.
    f.setPointSize(size > 0 ? size : 10);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

void TNotationMeasureLabel::setFont(const QFont& f)
{
    bold = f.weight() > 57;
    family = f.family();
    italic = f.style() != QFont::StyleNormal;
    size = f.pointSize();
    underline = f.underline();
}

// An html label keeps its document from one layout to the next and only refills it. A plain one
// drops it, because paint() picks its branch by the presence of the document and not by the html
// flag.
int TNotationMeasureLabel::layout()
{
    clearTextItem(item);
    const int vAlign = position == 1 ? nvaTop : nvaBottom;
    if (html) {
        if (!m_document)
            m_document = new TLabelDocument;
        QTextDocument* doc = document();
        doc->setDefaultFont(font());
        doc->setHtml(text);
        // Rounded up so that a fraction isn't cut off: a width of 40.2 becomes 41.
        const QSizeF size = doc->size();
        item.bounds = alignTextRect(int(std::ceil(size.width())), int(std::ceil(size.height())), nhaCenter, vAlign,
                                    false, item.offset);
    } else {
        dropDocument();
        item.text = text;
        item.style = ntsUser + registerTextStyle(font(), colour, alignment, vAlign);
        item.measure();
    }
    return item.bounds.width();
}

void TNotationMeasureLabel::paint(TCanvas* canvas, int dx, int dy)
{
    if (m_document)
        canvas->drawTextDocument(dx + item.x + item.offset.x, dy + item.y + item.offset.y, document());
    else
        canvas->drawStyledText(dx, dy, item, QColor(Qt::black));
}

// Copies the labels themselves, since each list deletes its own.
void TNotationLabelList::assign(const TNotationLabelList& o)
{
    clear();
    position = o.position;
    between = o.between;
    for (const TNotationMeasureLabel* l : o.labels)
        labels.append(new TNotationMeasureLabel(*l));
}

void TNotationLabelList::clear()
{
    while (!labels.isEmpty())
        delete labels.takeLast();
}

TNotationMeasureLabel* TNotationLabelList::append()
{
    auto* l = new TNotationMeasureLabel;
    l->position = position;
    l->between = between;
    labels.append(l);
    return l;
}
