/*
 * Shows lesson HTML in a text browser with live widgets, such as scores, where the page has object
 * elements. The text has its tags expanded, parseObjects swaps each element for a numbered marker,
 * setHtml takes the result, and insertObjects turns the markers into inline object characters with
 * widgets made by createObject. From then on the text layout asks the handler for sizes and
 * drawing by document position. On screen, drawing only places a widget, and a short timer shows
 * it; in print the widget is painted. The widgets live on a layer over the text, masked to the
 * visible ones.
 */
#include "lessons/lessonwidget.h"

#include "core/utilities.h"
#include "lessons/htmlplayblob.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/part.h"
#include "theory/duration.h"
#include "topics/harmony/choproinfowidget.h"
#include "topics/pitch/sabspitinfowidget.h"
#include "widgets/instruments/guitarwidget.h"
#include "widgets/printdialog.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFile>
#include <QMetaProperty>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QRegion>
#include <QScrollBar>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One factory serves all lesson widgets. Being a local static, it exists from the first call on,
// whichever code asks first, and it is empty until setObjectFactory fills it.
TLessonWidget::ObjectFactory &objectFactory()
{
    static TLessonWidget::ObjectFactory factory;
    return factory;
}

// The match is case sensitive and includes the space, so an element is found only when written in
// lower case with a space after its name.
const QString objectStart = QStringLiteral("<object ");
const QString objectEnd = QStringLiteral("</object>");

// The closing brackets keep the markers apart: a search for [[object1]] does not stop at
// [[object10]].
QString markerFor(int index)
{
    return QStringLiteral("[[object%1]]").arg(index);
}

// The placeholder part of a score: one whole-note C.
void placeholderPart(TNotation *score)
{
    // Deletes at index 0 until no part is left, so the shifting of the remaining indexes does not
    // matter.
    while (score->partCount() > 0)
        score->deletePart(0);
    if (TNotationPart *part = score->insertPart(-1))
        part->setPlayNotesFromText(QStringLiteral("L1C"), score, 0, 0, true);
}
} // namespace

// ---- TextBrowser

TextBrowser::TextBrowser(QWidget *parent) : QTextBrowser(parent) {}

void TextBrowser::applyMargins()
{
    setViewportMargins(int(m_left), int(m_top), int(m_right), int(m_bottom));
}

// Resolves a relative name against the document's address: an image img/x.png on
// qrc:/lessons/en-US/html/a.html is read from :/lessons/en-US/html/img/x.png. A resource that
// cannot be opened gives an invalid value here and does not fall through to the base class.
QVariant TextBrowser::loadResource(int type, const QUrl &name)
{
    QUrl url = name;
    const QUrl base(document()->metaInformation(QTextDocument::DocumentUrl));
    if (url.isRelative() && !base.isEmpty())
        url = base.resolved(url);
    // the program's own resources, read directly
    if (url.scheme() == QLatin1String("qrc")) {
        QFile file(QLatin1Char(':') + url.path());
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
        return QVariant();
    }
    return QTextBrowser::loadResource(type, url);
}

// ---- TLessonWidget

void TLessonWidget::setObjectFactory(ObjectFactory factory)
{
    objectFactory() = std::move(factory);
}

TLessonWidget::TLessonWidget(QWidget *parent) : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("lesson_widget"));
    resize(100, 100);
    setWindowTitle(QCoreApplication::translate("lesson_widget", "Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *web = new QWidget(this);
    web->setObjectName(QStringLiteral("webWidget"));
    layout->addWidget(web);
    auto *inner = new QVBoxLayout(web);
    inner->setContentsMargins(0, 0, 0, 0);
    m_browser = new TextBrowser(web);
    m_browser->setObjectName(QStringLiteral("browser"));
    // The browser does not follow links itself; it still emits anchorClicked, and linkClicked
    // hands the address to the desktop.
    m_browser->setOpenLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    inner->addWidget(m_browser);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &TLessonWidget::linkClicked);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &TLessonWidget::urlChanged);
    // Tied to the layout of the present document, as is the handler's registration. showText keeps
    // that document and only replaces its content; a new document would need both again.
    connect(m_browser->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TLessonWidget::documentSizeChanged);
    m_handler = new HtmlObjectHandler(m_browser);
    // As a child of the viewport the layer moves along when the text scrolls, so widgets keep
    // their place in document coordinates.
    m_layer = new QWidget(m_browser->viewport());
    m_layer->setObjectName(QStringLiteral("objectLayer"));
    // the layer passes clicks between its objects on to the text
    m_layer->setMask(QRegion(-1, -1, 1, 1));
    m_layer->show();
}

TLessonWidget::~TLessonWidget() = default;

// Takes effect with the next page; a page already shown is not expanded again. The value -1 is
// stored as 0.
void TLessonWidget::setTerminology(int terminology)
{
    m_terminology = terminology == -1 ? 0 : terminology;
}

QString TLessonWidget::expandTags(const QString &html, int terminology)
{
    return TDuration::expandDurationTags(html, terminology);
}

// The layer is as large as the whole document, not just the viewport, because a widget further
// down would otherwise be clipped at the layer's edge.
void TLessonWidget::documentSizeChanged(QSizeF newSize)
{
    if (m_layer)
        m_layer->resize(newSize.toSize());
}

void TLessonWidget::linkClicked(QUrl url)
{
    QDesktopServices::openUrl(url);
}

void TLessonWidget::showText(const QString &html, const QString &address)
{
    QString text = expandTags(html, m_terminology);
    // Elements must be taken out before setHtml sees the text. This call also discards the widgets
    // of the previous page.
    if (m_handler)
        text = m_handler->parseObjects(text);
    // Scrolling moves the layer, so the bars go back to 0 first and the layer is then put at the
    // origin, where document and layer coordinates agree.
    m_browser->horizontalScrollBar()->setValue(0);
    m_browser->verticalScrollBar()->setValue(0);
    if (m_layer) {
        m_layer->move(0, 0);
        m_layer->setMask(QRegion(-1, -1, 1, 1));
    }
    // Set before setHtml so that loadResource can resolve relative names while the text is taken
    // in, and again afterwards so that insertObjects finds the address whatever setHtml did to the
    // document's information.
    m_browser->document()->setMetaInformation(QTextDocument::DocumentUrl, address);
    m_browser->setHtml(text);
    m_browser->document()->setMetaInformation(QTextDocument::DocumentUrl, address);
    if (m_handler)
        m_handler->insertObjects(this);
}

// Falls back to the English page when a translated one is missing: without a German file,
// qrc:/lessons/de-DE/html/a.html becomes qrc:/lessons/en-US/html/a.html. If the English page is
// missing too, the address comes back unchanged, as does one outside the lesson resources.
QString TLessonWidget::pageOrEnglish(const QString &address)
{
    static const QRegularExpression root(QStringLiteral("^(qrc)?:/lessons/([A-Za-z]{2}-[A-Za-z]{2})/"));
    const QRegularExpressionMatch match = root.match(address);
    if (!match.hasMatch() || match.captured(2) == QLatin1String("en-US"))
        return address;
    // The length is 3 with the qrc scheme and 0 without it; cutting that many characters leaves a
    // path starting with a colon, the form QFile wants.
    const int scheme = match.capturedLength(1);
    if (QFile::exists(address.mid(scheme)))
        return address;
    const QString english = QStringLiteral(":/lessons/en-US/") + address.mid(match.capturedEnd(0));
    return QFile::exists(english) ? address.left(scheme) + english : address;
}

void TLessonWidget::loadPage(const QString &requested)
{
    const QString address = pageOrEnglish(requested);
    QByteArray bytes;
    if (address.startsWith(QLatin1String("qrc:/")))
        bytes = readFileBytes(QLatin1Char(':') + address.mid(4));
    else if (address.startsWith(QLatin1String("file:///")))
        bytes = readFileBytes(address.mid(7));
    if (!bytes.isEmpty()) {
        // Uses the character set the page itself declares and ISO-8859-1 when it declares none.
        QTextCodec *codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("ISO-8859-1"));
        showText(codec->toUnicode(bytes), address);
        // setHtml does not make the browser emit sourceChanged, so the signal is sent by hand. In
        // the other branch it comes from setSource, which does not pass through tag expansion or
        // object parsing.
        emit urlChanged(QUrl::fromUserInput(address));
    } else {
        m_browser->setSource(QUrl(address));
    }
    m_browser->setFocus(Qt::OtherFocusReason);
}

void TLessonWidget::showHtml(const QString &html)
{
    showText(html, QString());
    emit urlChanged(QUrl());
    m_browser->setFocus(Qt::OtherFocusReason);
}

// Makes the widget for one object element, or returns null for a type nobody knows. The address
// has already been resolved against the page. The new widget belongs to the layer; the caller
// fixes its size and keeps it hidden until it is first drawn.
QWidget *TLessonWidget::createObject(const QString &type, const QUrl &address, const QStringList &names,
                                     const QStringList &values)
{
    QWidget *widget = nullptr;
    if (type == QLatin1String("notation")) {
        auto *score = new TNotation;
        score->setFrameShape(QFrame::NoFrame);
        score->setMargin(0);
        placeholderPart(score);
        QString path;
        if (address.isValid()) {
            if (address.scheme() == QLatin1String("qrc"))
                path = QLatin1Char(':') + address.path(QUrl::FullyDecoded);
            else if (address.isLocalFile())
                path = address.toLocalFile();
        }
        const QString fileName = path.isEmpty() ? QString() : path.section(QLatin1Char('/'), -1);
        if (!path.isEmpty()) {
            // The blob is unpacked first because the duration tags are expanded in the unpacked
            // text.
            const QByteArray bytes = TNotationDocument::unpackBlob(readFileBytes(path));
            if (!bytes.isEmpty()) {
                const QByteArray expanded = TDuration::expandDurationTagsUtf8(bytes, m_terminology);
                // a document that does not load leaves the placeholder; one with play
                // units plays the unit the student clicks
                score->showNotationData(expanded);
            }
        }
        score->setViewport(new QWidget);
        auto *canvas = new QWidget;
        canvas->resize(50, 50);
        canvas->setAutoFillBackground(false);
        score->setCanvas(canvas);
        if (!fileName.isEmpty())
            score->setZoomPercent(100);
        score->relayout();
        widget = score;
    } else if (type == QLatin1String("play_blob")) {
        widget = new HtmlPlayBlob;
    } else if (type == QLatin1String("guitar_tab")) {
        widget = new TGuitarTab;
    } else if (type == QLatin1String("harmony_chords_info")) {
        widget = new TSChoProInfoWidget;
    } else if (type == QLatin1String("absolute_pitch_info")) {
        widget = new TSAbsPitInfoWidget;
    } else if (objectFactory()) {
        // Asked last, so a factory can add types but cannot replace the built-in ones.
        widget = objectFactory()(type, m_terminology);
    }
    if (!widget)
        return nullptr;
    // the most derived class's properties first, names in any letter case
    const QMetaObject *meta = widget->metaObject();
    // Attribute values arrive as strings, and setProperty converts them to the property's type. A
    // name without a matching property is ignored.
    for (int a = 0; a < names.size() && a < values.size(); ++a) {
        for (int p = meta->propertyCount() - 1; p >= 0; --p) {
            const QMetaProperty property = meta->property(p);
            if (QString::fromLatin1(property.name()).compare(names.at(a), Qt::CaseInsensitive) != 0)
                continue;
            if (property.isWritable())
                widget->setProperty(property.name(), QVariant(values.at(a)));
            // The search ends at the first name that matches, writable or not, so a read-only
            // property hides one of the same name further up the class hierarchy.
            break;
        }
    }
    if (m_layer)
        widget->setParent(m_layer);
    return widget;
}

void TLessonWidget::pagePrint()
{
    QPrinter printer;
    QPrintDialog *dialog = newPrintDialog(&printer, this);
    if (dialog && dialog->exec() == QDialog::Accepted) {
        // In printing mode drawObject paints the widgets instead of moving them. The mode must be
        // switched off after print returns, or drawing on screen would no longer place them.
        if (m_handler)
            m_handler->setPrinting(true);
        m_browser->document()->print(&printer);
        if (m_handler)
            m_handler->setPrinting(false);
    }
    delete dialog;
}

// ---- HtmlObjectHandler

HtmlObjectHandler::HtmlObjectHandler(QTextBrowser *browser) : QObject(browser), m_browser(browser)
{
    browser->document()->documentLayout()->registerHandler(ObjectType, this);
}

HtmlObjectHandler::~HtmlObjectHandler()
{
    discardEntries();
}

// deleteLater lets a widget finish an event it may be handling. Clearing the list makes pointers
// from entryAt invalid.
void HtmlObjectHandler::discardEntries()
{
    for (Entry &e : m_entries)
        if (e.widget)
            e.widget->deleteLater();
    m_entries.clear();
}

// Splits at spaces, so a value must not contain one. The closing bracket of the opening tag is cut
// from the last part, parts without an equals sign are skipped, and a value may itself contain
// one, since only the first is used.
bool HtmlObjectHandler::parseElement(const QString &text, Entry &entry) const
{
    entry = Entry();
    QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    if (parts.last().endsWith(QLatin1Char('>')))
        parts.last().chop(1);
    // Going from last to first lets the leftmost of repeated attributes win: width="200"
    // width="300" gives 200. The other attributes are collected in reverse order.
    for (int i = parts.size() - 1; i >= 0; --i) {
        const QString &part = parts.at(i);
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = part.left(eq);
        QString value = part.mid(eq + 1);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        if (name == QLatin1String("type"))
            entry.type = value;
        else if (name == QLatin1String("data"))
            entry.data = value;
        else if (name == QLatin1String("width"))
            entry.width = value.toInt();
        else if (name == QLatin1String("height"))
            entry.height = value.toInt();
        else if (name == QLatin1String("class"))
            continue;
        else {
            entry.names << name;
            entry.values << value;
        }
    }
    return true;
}

// A marker's number is the index of its entry. A blank element is removed without a marker or an
// entry, so the numbering has no gaps: two usable elements give [[object0]] and [[object1]]. An
// element without an end tag stops the search and stays in the text.
QString HtmlObjectHandler::parseObjects(const QString &html)
{
    discardEntries();
    QString text = html;
    int p = text.indexOf(objectStart);
    while (p >= 0) {
        const int inner = p + objectStart.size();
        const int end = text.indexOf(objectEnd, inner);
        if (end < 0)
            break;
        Entry entry;
        QString replacement;
        if (parseElement(text.mid(inner, end - inner), entry)) {
            replacement = markerFor(m_entries.size());
            m_entries.append(entry);
        }
        text.replace(p, end + objectEnd.size() - p, replacement);
        // Continues behind the replacement, so the marker itself is not searched.
        p = text.indexOf(objectStart, p + replacement.size());
    }
    return text;
}

// Works through the markers in document order, which keeps the recorded positions right:
// [[object0]] at 40 shrinks from 11 characters to one, moving a marker at 100 to 90, but nothing
// changes before 40. A marker that did not reach the document is skipped.
void HtmlObjectHandler::insertObjects(TLessonWidget *lesson)
{
    QTextDocument *doc = m_browser->document();
    QTextCharFormat format;
    format.setObjectType(ObjectType);
    const QUrl base(doc->metaInformation(QTextDocument::DocumentUrl));
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        QTextCursor cursor = doc->find(markerFor(i));
        if (cursor.isNull())
            continue;
        // an object without a size takes no room and leaves no marker text
        if (e.width <= 0 || e.height <= 0) {
            cursor.removeSelectedText();
            continue;
        }
        QWidget *widget = lesson ? lesson->createObject(e.type, base.resolved(QUrl(e.data)), e.names, e.values)
                                 : nullptr;
        if (widget) {
            widget->setFixedSize(e.width, e.height);
            widget->hide();
        }
        cursor.removeSelectedText();
        // The entry is completed before the character is inserted, because the insertion can make
        // the layout ask for the size at that position at once.
        e.widget = widget;
        e.position = cursor.position();
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
}

HtmlObjectHandler::Entry *HtmlObjectHandler::entryAt(int position)
{
    for (Entry &e : m_entries)
        if (e.position == position)
            return &e;
    return nullptr;
}

// The size comes from the page, not from the widget, so an object of unknown type still takes up
// its declared room.
QSizeF HtmlObjectHandler::intrinsicSize(QTextDocument *, int posInDocument, const QTextFormat &)
{
    const Entry *e = entryAt(posInDocument);
    return e ? QSizeF(e->width, e->height) : QSizeF();
}

// On screen this paints nothing: it moves the widget to the rectangle the layout gives, which is
// in document coordinates and so fits the layer. In print it renders the widget into the page.
void HtmlObjectHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int posInDocument,
                                   const QTextFormat &)
{
    Entry *e = entryAt(posInDocument);
    if (!e)
        return;
    const QRect r = rect.toRect();
    if (m_printing) {
        painter->save();
        if (e->widget) {
            const int w = e->widget->width();
            const int avail = painter->clipBoundingRect().toRect().width() - 50;
            QRect target = r;
            // A widget too wide for the page is scaled down. With a width of 800 and 600 available
            // the factor is 0.75, and a left edge of 30 is passed as 40 so that it lands on 30
            // after scaling.
            if (avail < w && w > 0) {
                const qreal factor = qreal(avail) / w;
                painter->scale(factor, factor);
                target = QRect(QPoint(int(r.left() / factor), int(r.top() / factor)),
                               QPoint(int(r.right() / factor), int(r.bottom() / factor)));
            }
            e->widget->render(painter, target.topLeft(), QRegion(0, 0, r.width(), r.height()),
                              QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        painter->restore();
        return;
    }
    // An unchanged rectangle needs no work; without this test, each repaint would move the widget
    // and start the timer again.
    if (!e->widget || r == e->lastGeometry)
        return;
    e->lastGeometry = r;
    e->widget->setGeometry(r);
    e->geometrySet = true;
    // One timer serves the objects drawn in the same pass, and showing them is put off until
    // painting is over.
    if (!m_showPending) {
        m_showPending = true;
        QTimer::singleShot(10, this, &HtmlObjectHandler::showObjects);
    }
}

// Shows the widgets placed since the last run and builds the layer's mask from those visible. An
// object not yet drawn, such as one far down the page, stays hidden and outside the mask until it
// is painted.
void HtmlObjectHandler::showObjects()
{
    QRegion shown;
    QWidget *layer = nullptr;
    for (Entry &e : m_entries) {
        if (e.widget && !layer)
            layer = e.widget->parentWidget();
        if (e.widget && e.geometrySet) {
            e.widget->show();
            e.geometrySet = false;
        }
        if (e.widget && e.widget->isVisible())
            shown += e.widget->geometry();
    }
    m_showPending = false;
    if (layer)
        layer->setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : shown);
}
