/*
 * Turns an XML report definition into pages of paint operations, which can then be painted on
 * screen, read as text or written to a PDF. A run parses and translates the definition, compiles
 * its scripts, opens the data sources and walks the detail rows, placing a band at a time at the
 * current height of the page. Positions are held in points from the page's top left corner. The
 * current source, the cached row object and the task result are shared by the layout methods, so
 * an error met deep inside a band is stored in the result and stops the run when a later check
 * sees it.
 */
#include "reports/reportengine.h"

#include "core/localetext.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QJSEngine>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <cmath>
#include <cstring>

#include "reports/reportdatasource.h"
#include "reports/reportevaluator.h"

// Measured in bytes of UTF-8: 1048576 of them still pass.
static const int maxDefinitionBytes = 1024 * 1024;
// Counted over the bands of the whole definition together, not for one band.
static const int maxDefinitionItems = 10000;
// 72 points to the inch of 25.4 mm: a millimetre is about 2.835 points.
static const qreal ptPerMm = 72.0 / 25.4;
// Left free on the four sides of a page. Items count their x from this margin, so on a portrait A4
// page 210 - 2 * 15 = 180 mm are left for them.
static const qreal marginMm = 15.0;

namespace {
// Gives the free functions and the parser a tr() in the translation context of TReportEngine,
// without being members of it.
struct TReportEngineTexts
{
    Q_DECLARE_TR_FUNCTIONS(TReportEngine)
};
} // namespace

// ---- parsing

namespace {

// A recursive reader over one XML stream. The read functions are entered with the stream on their
// element's start tag and, on success, leave it on the matching end tag; on failure they return
// false with m_error set. Attributes must be read before the stream moves on, because they belong
// to the current start tag.
class TDefinitionParser
{
public:
    explicit TDefinitionParser(const QString &xml) : r(xml) {}

    // Returns an empty string on success, otherwise the message of the first error. The model is
    // filled while reading, so after an error it may hold part of the definition.
    QString parse(TReportDefinitionModel &m)
    {
        while (!r.atEnd()) {
            r.readNext();
            // A document type could declare entities that expand to far more text than the size
            // limit lets in, so the definition is refused as soon as one is met.
            if (r.tokenType() == QXmlStreamReader::DTD)
                return fail(TReportEngineTexts::tr("a document type declaration is not allowed"));
            if (r.isStartElement()) {
                if (r.name() != QLatin1String("report"))
                    return fail(TReportEngineTexts::tr("unknown element '%1'").arg(r.name().toString()));
                if (!readReport(m))
                    return m_error;
            }
        }
        // Malformed XML makes atEnd() true as well, so the end of the loop alone does not mean
        // that the text was read to its end.
        if (r.hasError())
            return fail(r.errorString());
        return QString();
    }

private:
    // Keeps the first error: a caller further up may report again, but the message stays at the
    // position where reading first went wrong.
    QString fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = TReportEngineTexts::tr("Report definition error: %1 at line %2, column %3.")
                          .arg(what)
                          .arg(r.lineNumber())
                          .arg(r.columnNumber());
        return m_error;
    }

    // Refuses names outside the list, so that a misspelt attribute is reported rather than
    // silently left at its default.
    bool checkAttributes(const QStringList &allowed)
    {
        for (const QXmlStreamAttribute &a : r.attributes()) {
            if (!allowed.contains(a.name().toString())) {
                fail(TReportEngineTexts::tr("unknown attribute '%1' of '%2'")
                         .arg(a.name().toString(), r.name().toString()));
                return false;
            }
        }
        return true;
    }

    // The default stands in for an attribute that is absent from the current start tag.
    QString attr(const char *name, const QString &def = QString()) const
    {
        const QStringRef v = r.attributes().value(QLatin1String(name));
        return v.isNull() ? def : v.toString();
    }

    // An absent or empty attribute leaves out as the caller set it, which is how item defaults
    // survive. Values must be finite and lie from -10000 to 100000; the check for finite numbers
    // is needed because a NaN would pass both comparisons.
    bool number(const char *name, qreal &out)
    {
        const QString s = attr(name);
        if (s.isEmpty())
            return true;
        bool ok = false;
        const qreal v = s.toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < -10000 || v > 100000) {
            fail(TReportEngineTexts::tr("bad number '%1' in attribute '%2'").arg(s, QLatin1String(name)));
            return false;
        }
        out = v;
        return true;
    }

    // As with number(), an absent or empty attribute leaves out unchanged. The spellings are
    // case-sensitive: "True" is an error.
    bool boolean(const char *name, bool &out)
    {
        const QString s = attr(name);
        if (s.isEmpty())
            return true;
        if (s == QLatin1String("true") || s == QLatin1String("1"))
            out = true;
        else if (s == QLatin1String("false") || s == QLatin1String("0"))
            out = false;
        else {
            fail(TReportEngineTexts::tr("bad flag '%1' in attribute '%2'").arg(s, QLatin1String(name)));
            return false;
        }
        return true;
    }

    bool readReport(TReportDefinitionModel &m)
    {
        if (!checkAttributes({QStringLiteral("version"), QStringLiteral("orientation"), QStringLiteral("title"),
                              QStringLiteral("pageSize")}))
            return false;
        // A version that is not a number becomes 0 and is not an error.
        m.version = attr("version", QStringLiteral("1")).toInt();
        const QString o = attr("orientation", QStringLiteral("portrait"));
        if (o == QLatin1String("landscape") || o == QLatin1String("1"))
            m.orientation = 1;
        else if (o == QLatin1String("portrait") || o == QLatin1String("0"))
            m.orientation = 0;
        else {
            fail(TReportEngineTexts::tr("bad orientation '%1'").arg(o));
            return false;
        }
        m.title = attr("title");
        // 2 and 0 are the codes pageSizePoints() reads; a value other than the exact "Letter"
        // gives the A4 size.
        m.pageSize = attr("pageSize") == QLatin1String("Letter") ? 2 : 0;
        // readNextStartElement() returns false at the end tag of the current parent. A branch that
        // left its element unfinished would therefore end this loop early or have its children
        // taken for bands.
        while (r.readNextStartElement()) {
            const QString n = r.name().toString();
            bool ok = true;
            if (n == QLatin1String("datasource"))
                ok = readDataSource(m);
            else if (n == QLatin1String("pageHeader"))
                ok = readBand(m.pageHeader);
            else if (n == QLatin1String("reportHeader"))
                ok = readBand(m.reportHeader);
            else if (n == QLatin1String("group"))
                ok = readGroup(m);
            else if (n == QLatin1String("detail")) {
                // Taken before readBand() moves the stream off the start tag of the detail
                // element.
                m.detailDataSource = attr("datasource");
                ok = readBand(m.detail, {QStringLiteral("datasource")});
            } else if (n == QLatin1String("noData"))
                ok = readBand(m.noData);
            else if (n == QLatin1String("reportFooter"))
                ok = readBand(m.reportFooter);
            else if (n == QLatin1String("pageFooter"))
                ok = readBand(m.pageFooter);
            else {
                fail(TReportEngineTexts::tr("unknown element '%1'").arg(n));
                return false;
            }
            if (!ok)
                return false;
        }
        if (r.hasError()) {
            fail(r.errorString());
            return false;
        }
        return true;
    }

    // The element's text is the SQL statement. The attributes are checked first, since
    // readElementText() moves the stream to the end tag, and child elements inside the text are an
    // error.
    bool readDataSource(TReportDefinitionModel &m)
    {
        if (!checkAttributes({QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("connection")}))
            return false;
        TReportDataSourceDef d;
        d.id = attr("id");
        d.kind = attr("kind", QStringLiteral("sql"));
        d.connection = attr("connection");
        if (d.id.isEmpty()) {
            fail(TReportEngineTexts::tr("a data source needs an id"));
            return false;
        }
        if (d.kind != QLatin1String("sql")) {
            fail(TReportEngineTexts::tr("unknown data source kind '%1'").arg(d.kind));
            return false;
        }
        d.sql = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
        if (r.hasError()) {
            fail(r.errorString());
            return false;
        }
        m.dataSources.append(d);
        return true;
    }

    // Groups are kept in the order of the definition, and layout() takes that order as the
    // nesting, outermost first. Header and footer may be left out; the band then stays undefined
    // and takes no room.
    bool readGroup(TReportDefinitionModel &m)
    {
        if (!checkAttributes({QStringLiteral("name"), QStringLiteral("by"), QStringLiteral("startsOnNewPage")}))
            return false;
        TReportGroupDef g;
        g.name = attr("name");
        g.by = attr("by");
        if (!boolean("startsOnNewPage", g.startsOnNewPage))
            return false;
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("header")) {
                if (!readBand(g.header))
                    return false;
            } else if (r.name() == QLatin1String("footer")) {
                if (!readBand(g.footer))
                    return false;
            } else {
                fail(TReportEngineTexts::tr("unknown element '%1'").arg(r.name().toString()));
                return false;
            }
        }
        m.groups.append(g);
        return true;
    }

    // A band counts as defined once its element is present, even without items, so an empty one
    // with a height still takes up space. If the same band element comes twice, the items of the
    // second are added to those of the first.
    bool readBand(TReportBandDef &band, QStringList extra = QStringList())
    {
        extra << QStringLiteral("height");
        if (!checkAttributes(extra))
            return false;
        band.defined = true;
        if (!number("height", band.heightMm))
            return false;
        while (r.readNextStartElement()) {
            if (++m_items > maxDefinitionItems) {
                fail(TReportEngineTexts::tr("more than %1 items").arg(maxDefinitionItems));
                return false;
            }
            TReportItemDef item;
            if (!readItem(item))
                return false;
            band.items.append(item);
        }
        // Both a normal end tag and broken XML end the loop; the comma expression stores the
        // stream's error and then yields false.
        return !r.hasError() || (fail(r.errorString()), false);
    }

    // Reads one item in millimetres relative to its band. The checks that need only attributes
    // come first, then the element text is read, then the checks that depend on both.
    bool readItem(TReportItemDef &item)
    {
        static const QMap<QString, TReportItemDef::Kind> kinds = {
            {QStringLiteral("label"), TReportItemDef::Label}, {QStringLiteral("field"), TReportItemDef::Field},
            {QStringLiteral("param"), TReportItemDef::Param}, {QStringLiteral("expr"), TReportItemDef::Expr},
            {QStringLiteral("line"), TReportItemDef::Line}, {QStringLiteral("box"), TReportItemDef::Box},
            {QStringLiteral("bar"), TReportItemDef::Bar}, {QStringLiteral("pageNumber"), TReportItemDef::PageNumber}};
        const QString n = r.name().toString();
        if (!kinds.contains(n)) {
            fail(TReportEngineTexts::tr("unknown element '%1'").arg(n));
            return false;
        }
        item.kind = kinds.value(n);
        item.line = int(r.lineNumber());
        if (!checkAttributes({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"), QStringLiteral("h"),
                              QStringLiteral("column"), QStringLiteral("type"), QStringLiteral("format"),
                              QStringLiteral("font"), QStringLiteral("size"), QStringLiteral("bold"),
                              QStringLiteral("italic"), QStringLiteral("align"), QStringLiteral("wrap"),
                              QStringLiteral("printWhen"), QStringLiteral("name"), QStringLiteral("lineWidth")}))
            return false;
        qreal x = 0, y = 0, w = 0, h = 0;
        // Font size, line width and the flags keep the values of a fresh TReportItemDef where the
        // attribute is missing, while position and size fall back to 0.
        if (!number("x", x) || !number("y", y) || !number("w", w) || !number("h", h) || !number("size", item.fontSize)
            || !number("lineWidth", item.lineWidth) || !boolean("bold", item.bold) || !boolean("italic", item.italic)
            || !boolean("wrap", item.wrap))
            return false;
        if (item.fontSize <= 0 || item.fontSize > 200) {
            fail(TReportEngineTexts::tr("bad font size"));
            return false;
        }
        item.rectMm = QRectF(x, y, w, h);
        item.column = attr("column");
        item.type = attr("type", QStringLiteral("text"));
        if (!QStringList({QStringLiteral("text"), QStringLiteral("number"), QStringLiteral("date"),
                          QStringLiteral("datetime")})
                 .contains(item.type)) {
            fail(TReportEngineTexts::tr("unknown field type '%1'").arg(item.type));
            return false;
        }
        item.format = attr("format");
        item.fontFamily = attr("font");
        item.printWhen = attr("printWhen");
        const QString a = attr("align", QStringLiteral("left"));
        Qt::Alignment h2 = Qt::AlignLeft;
        if (a == QLatin1String("center"))
            h2 = Qt::AlignHCenter;
        else if (a == QLatin1String("right"))
            h2 = Qt::AlignRight;
        else if (a != QLatin1String("left")) {
            fail(TReportEngineTexts::tr("bad alignment '%1'").arg(a));
            return false;
        }
        // A wrapped text starts at the top so that it can grow downwards. placeBand() turns this
        // back into vertical centring when the text fits its box.
        item.alignment = h2 | (item.wrap ? Qt::AlignTop : Qt::AlignVCenter);
        const QString paramName = attr("name");
        // The stream stands on the end tag after this, so the name attribute had to be fetched
        // before it.
        const QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r.hasError()) {
            fail(r.errorString());
            return false;
        }
        // For a parameter the text becomes the parameter's name: the name attribute wins, and the
        // element text is used if it is empty. Other kinds keep their text with its spaces, which
        // matter in labels.
        item.text = item.kind == TReportItemDef::Param ? (paramName.isEmpty() ? text.trimmed() : paramName) : text;
        if (item.kind == TReportItemDef::Expr)
            item.text = item.text.trimmed();
        // Stored untranslated here and only marked for the translation files;
        // translateDefinition() looks it up later. %1 and %2 stay in place until the page is
        // painted.
        if (item.kind == TReportItemDef::PageNumber && item.text.trimmed().isEmpty())
            item.text = QString::fromLatin1(QT_TRANSLATE_NOOP("TReportRun", "Page %1 of %2"));
        // A field has no other source for its value than a column. A bar may instead take an
        // expression as its text, which compileItem() compiles when the column is empty.
        if ((item.kind == TReportItemDef::Field || item.kind == TReportItemDef::Bar) && item.column.isEmpty()
            && !(item.kind == TReportItemDef::Bar && !item.text.trimmed().isEmpty())) {
            fail(TReportEngineTexts::tr("'%1' needs a column").arg(n));
            return false;
        }
        if (item.kind == TReportItemDef::Bar)
            item.text = item.text.trimmed();
        return true;
    }

    QXmlStreamReader r;
    // Empty as long as nothing has failed; fail() writes it once.
    QString m_error;
    int m_items = 0;
};

} // namespace

// Returns an empty string on success. The model is reset first, so nothing of an earlier
// definition shows through.
QString TReportEngine::parseDefinition(const QString &xml, TReportDefinitionModel &model)
{
    model = TReportDefinitionModel();
    if (xml.trimmed().isEmpty())
        return TReportEngineTexts::tr("Report definition is empty.");
    // The size in UTF-8 is what counts, not the number of characters: 600000 letters of two bytes
    // each make 1200000 bytes and are refused.
    if (xml.toUtf8().size() > maxDefinitionBytes)
        return TReportEngineTexts::tr("Report definition error: %1 at line %2, column %3.")
            .arg(TReportEngineTexts::tr("the definition is larger than 1 MiB"))
            .arg(1)
            .arg(1);
    TDefinitionParser p(xml);
    return p.parse(model);
}

// ---- engine

// tr(text, arguments...) of report expressions: the text in the report's
// language, %1, %2 ... replaced by the arguments.
class TReportTexts : public QObject
{
    Q_OBJECT
public:
    TReportTexts(const TReportEngine *engine, QObject *parent) : QObject(parent), m_engine(engine) {}

    // The arguments arrive as one script array because an invokable method has a fixed number of
    // parameters; the wrapper made in compileScripts() collects them.
    Q_INVOKABLE QString tr(const QString &text, const QJSValue &arguments) const
    {
        QString out = m_engine->translateText(text);
        const int count = arguments.property(QStringLiteral("length")).toInt();
        // Counts down so that %1 does not eat the start of %10: with ten arguments %10 is replaced
        // first and %1 last.
        for (int i = count; i >= 1; --i)
            out.replace(QLatin1Char('%') + QString::number(i), arguments.property(quint32(i - 1)).toString());
        return out;
    }

private:
    // Not owned; the engine must outlive this object, which it does as the evaluator's child.
    const TReportEngine *m_engine;
};

// Starts with an empty set of pages, so m_pages can be used before the first run.
TReportEngine::TReportEngine(QObject *parent) : QObject(parent), m_pages(new TReportPages) {}

// The sources have no parent and are deleted here. The evaluator is a QObject child of the engine
// and goes with it, so its pointer is just cleared.
TReportEngine::~TReportEngine()
{
    qDeleteAll(m_dataSources);
    m_dataSources.clear();
    m_korvun = nullptr;
}

// Sets the flag that checkCancel() reads and breaks off a script that is running. The script
// engine exists only for part of a run, hence the test. runReport() clears the flag at its start,
// so a call made before the run has no effect on it.
void TReportEngine::cancel()
{
    m_cancelled = true;
    if (m_js)
        m_js->setInterrupted(true);
}

// Lets waiting events run, except user input, so that timers and queued calls get their turn
// during a long run. Returns true, with the result set to cancelled, when the run has to stop.
bool TReportEngine::checkCancel()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!m_cancelled)
        return false;
    m_result.set(TReportEngineTexts::tr("Report cancelled by user"), TTaskResult::etUserCancelled);
    return true;
}

// Takes ownership of the source and deletes the one held under the id before. The parent is
// removed so that the source is not deleted a second time by a parent object. runReport() empties
// the map when it starts and fills it from the definition, so a replacement has to be made after
// that to be used.
void TReportEngine::replaceDataSource(const QString &id, TReportSqlDataSource *source)
{
    delete m_dataSources.take(id);
    source->setParent(nullptr);
    source->setId(id);
    m_dataSources.insert(id, source);
}

// Returns the first group of that name, or null. The pointer leads into the definition and must
// not be kept once the groups change or a new run parses them again.
TReportGroupDef *TReportEngine::group(const QString &name)
{
    for (TReportGroupDef &g : m_def.groups) {
        if (g.name == name)
            return &g;
    }
    return nullptr;
}

// Hands the finished pages to the caller and leaves an empty set behind, so m_pages stays valid.
std::unique_ptr<TReportPages> TReportEngine::takePages()
{
    std::unique_ptr<TReportPages> out = std::move(m_pages);
    m_pages.reset(new TReportPages);
    return out;
}

// Compiles an item's expression and its print condition once per run; the row loop then only calls
// the functions. A syntax error goes into the result and ends the run before a data source is
// opened.
bool TReportEngine::compileItem(TReportItemDef &item)
{
    auto compile = [&](const QString &code, QJSValue &out) -> bool {
        // Collects the columns that scripts name, so that rowObject() converts just those.
        // "row.score > 50" adds score, while the look-behind leaves out "arrow.score" and
        // "x.row.score".
        static const QRegularExpression named(QStringLiteral("(?<![\\w.$])row\\s*\\.\\s*([A-Za-z_$][\\w$]*)"));
        // Finds a row that is used other than by a plain dot, as in row["a b"] or f(row). The
        // names cannot be told from the code then, so the row object must carry the full set of
        // columns.
        static const QRegularExpression bare(QStringLiteral("(?<![\\w.$])row(?!\\s*\\.)(?![\\w$])"));
        for (auto it = named.globalMatch(code); it.hasNext();)
            m_scriptColumns.insert(it.next().captured(1));
        if (bare.match(code).hasMatch())
            m_scriptsUseWholeRow = true;
        // The line break before the closing bracket ends a trailing // comment in the expression,
        // which would otherwise swallow the bracket.
        const QJSValue f = m_js->evaluate(QStringLiteral("(function(row, params) { return (%1\n); })").arg(code));
        if (f.isError() || !f.isCallable()) {
            m_result.set(TReportEngineTexts::tr("Report expression error in '%1': %2").arg(code, f.toString()),
                         TTaskResult::etGeneralError);
            return false;
        }
        out = f;
        return true;
    };
    if ((item.kind == TReportItemDef::Expr || (item.kind == TReportItemDef::Bar && item.column.isEmpty()))
        && !compile(item.text, item.exprFunction))
        return false;
    if (!item.printWhen.isEmpty() && !compile(item.printWhen, item.printWhenFunction))
        return false;
    return true;
}

// Replaces title, labels and page number texts by their translations. Expressions are left alone,
// since a changed text would change the code; they call tr() themselves.
void TReportEngine::translateDefinition()
{
    m_def.title = translateText(m_def.title);
    QList<TReportBandDef *> bands = {&m_def.pageHeader, &m_def.reportHeader, &m_def.detail,
                                     &m_def.noData,     &m_def.reportFooter, &m_def.pageFooter};
    for (TReportGroupDef &g : m_def.groups)
        bands << &g.header << &g.footer;
    for (TReportBandDef *b : bands)
        for (TReportItemDef &item : b->items)
            if (item.kind == TReportItemDef::Label || item.kind == TReportItemDef::PageNumber)
                item.text = translateText(item.text);
}

// Sets up a fresh script engine with its global objects and compiles the items. It must run after
// the definition has its final form, because functions are stored in the items and caches are
// keyed by the items' addresses.
bool TReportEngine::compileScripts()
{
    m_js.reset(new QJSEngine);
    // The caches are keyed by item address, and a newly parsed definition may have a different
    // item at an old address, so they are emptied with the engine.
    m_fonts.clear();
    m_widths.clear();
    m_wrappedHeights.clear();
    m_letterWidths.clear();
    m_itemLetterWidths.clear();
    m_fieldTexts.clear();
    m_rowMaker = QJSValue();
    m_scriptStrings.clear();
    m_scriptColumns.clear();
    m_scriptsUseWholeRow = false;
    // Makes rowObject() choose the columns anew, even if the next source happens to have the
    // address of the last one.
    m_rowColumnsOf = nullptr;
    // A parent keeps the script engine from taking ownership.
    auto *korvun = new TReportEvaluator(this);
    m_korvun = korvun;
    m_js->globalObject().setProperty(QStringLiteral("korvun"), m_js->newQObject(korvun));
    // Wraps the invokable tr() so that scripts can pass a varying number of arguments: tr("%1 of
    // %2", 3, 5) calls it with the text and the array ["3", "5"].
    const QJSValue makeTr = m_js->evaluate(QStringLiteral(
        "(function(texts) { return function(text) {"
        " return texts.tr(String(text), Array.prototype.slice.call(arguments, 1).map(String)); }; })"));
    // The text helper is a child of the evaluator, so it is deleted together with it when the run
    // ends and the script engine does not take it over.
    m_js->globalObject().setProperty(QStringLiteral("tr"),
                                     QJSValue(makeTr).call({m_js->newQObject(new TReportTexts(this, korvun))}));
    // Parameter values reach the scripts as text: with "2" in params.a, params.a + 1 gives "21",
    // whereas params.a * 1 gives the number 2.
    m_paramsValue = m_js->newObject();
    for (auto it = m_parameters.constBegin(); it != m_parameters.constEnd(); ++it)
        m_paramsValue.setProperty(it.key(), it.value());
    QList<TReportBandDef *> bands = {&m_def.pageHeader, &m_def.reportHeader, &m_def.detail,
                                     &m_def.noData,     &m_def.reportFooter, &m_def.pageFooter};
    for (TReportGroupDef &g : m_def.groups)
        bands << &g.header << &g.footer;
    for (TReportBandDef *b : bands) {
        for (TReportItemDef &item : b->items) {
            if (item.kind == TReportItemDef::Expr || !item.printWhen.isEmpty()
                || (item.kind == TReportItemDef::Bar && item.column.isEmpty()))
                m_hasScripts = true;
            // Compiled in place, through pointers into the definition, so that the functions are
            // stored in the items layout() reads.
            if (!compileItem(item))
                return false;
        }
    }
    return true;
}

// Runs the report from the XML to finished pages. False means that the result holds the reason;
// the pages of a failed layout are thrown away.
bool TReportEngine::runReport()
{
    m_result.clear();
    m_cancelled = false;
    m_pages.reset(new TReportPages);
    qDeleteAll(m_dataSources);
    m_dataSources.clear();
    const QString error = parseDefinition(m_xml, m_def);
    if (!error.isEmpty()) {
        m_result.set(error, TTaskResult::etGeneralError);
        return false;
    }
    // The sources are given only their ids here. They exist before definitionRead() is called, so
    // they can be set up or replaced there.
    for (const TReportDataSourceDef &d : qAsConst(m_def.dataSources)) {
        auto *ds = new TReportSqlDataSource;
        ds->setId(d.id);
        m_dataSources.insert(d.id, ds);
    }
    // Translation comes before definitionRead() and compiling after it: items changed there are
    // still compiled, but texts added there are not translated any more.
    translateDefinition();
    definitionRead();
    if (!compileScripts())
        return false;
    for (auto it = m_dataSources.constBegin(); it != m_dataSources.constEnd(); ++it) {
        emit dataSourceOpen(it.key());
        // Opening a source may take long, so a cancel is looked for before each one.
        if (checkCancel())
            return false;
        if (!it.value()->open()) {
            m_result.set(
                TReportEngineTexts::tr("Unable to open data source %1.  %2").arg(it.key(), it.value()->lastError()),
                TTaskResult::etGeneralError);
            return false;
        }
    }
    // If the detail band names no source, or an id that is not there, the first source in order of
    // ids is used. Without a source the pointer stays null and layout() prints the no-data band.
    TReportSqlDataSource *detail = m_dataSources.value(m_def.detailDataSource);
    if (!detail && !m_dataSources.isEmpty())
        detail = m_dataSources.first();
    const bool ok = layout(detail);
    // Script values belong to their engine, so the cached ones are dropped before it is deleted.
    // The evaluator goes after the engine whose scripts refer to it.
    m_rowMaker = QJSValue();
    m_scriptStrings.clear();
    m_js.reset();
    delete m_korvun;
    m_korvun = nullptr;
    // A half-finished layout is not left for takePages().
    if (!ok) {
        m_pages.reset(new TReportPages);
        return false;
    }
    return true;
}

// ---- layout

static QSizeF pageSizePoints(int pageSize, int orientation)
{
    // Letter is 8.5 by 11 inches, 612 by 792 points; A4 is 210 by 297 mm, and 210 * 72 / 25.4 =
    // 595.2756. Landscape swaps the two sides.
    QSizeF s = pageSize == 2 ? QSizeF(612, 792) : QSizeF(595.2756, 841.8898);
    return orientation == 1 ? s.transposed() : s;
}

// A small image that is never painted on. Fonts are measured against it so that the layout does
// not depend on the screen: 2835 dots per metre are 72 dots per inch, which makes one unit of the
// metrics one point.
static const QPaintDevice *measureDevice()
{
    static QImage image = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        i.setDotsPerMeterX(2835);
        i.setDotsPerMeterY(2835);
        return i;
    }();
    return &image;
}

QFont TReportEngine::itemFont(const TReportItemDef &item) const
{
    QFont f(item.fontFamily.isEmpty() ? QStringLiteral("Liberation Sans") : item.fontFamily);
    f.setPointSizeF(item.fontSize);
    f.setBold(item.bold);
    f.setItalic(item.italic);
    return f;
}

// An item's font and its metrics on the measuring device, made once a run.
const QPair<QFont, QFontMetricsF> &TReportEngine::itemFontAndMetrics(const TReportItemDef &item)
{
    auto it = m_fonts.constFind(&item);
    if (it == m_fonts.constEnd()) {
        const QFont f = itemFont(item);
        // The pair is held by a shared pointer, so the reference returned below stays good when
        // the hash grows and moves its entries.
        it = m_fonts.insert(&item, std::make_shared<QPair<QFont, QFontMetricsF>>(
                                       f, QFontMetricsF(f, const_cast<QPaintDevice *>(measureDevice()))));
    }
    return *it.value();
}

namespace {
// Measures a text once for its item; a run of many distinct texts starts afresh.
template <typename F> qreal measuredOnce(QHash<QString, qreal> &known, const QString &text, F measure)
{
    const auto it = known.constFind(text);
    if (it != known.constEnd())
        return it.value();
    // Bounds the memory of a long run. Emptying the cache costs repeated measuring but does not
    // change a result.
    if (known.size() >= 20000)
        known.clear();
    const qreal value = measure();
    known.insert(text, value);
    return value;
}
}

// The width of the text on a single line, in points.
qreal TReportEngine::textWidth(const TReportItemDef &item, const QString &text)
{
    return measuredOnce(m_widths[&item], text, [&] { return itemFontAndMetrics(item).second.horizontalAdvance(text); });
}

qreal TReportEngine::wrappedHeight(const TReportItemDef &item, const QString &text)
{
    // a text that plainly fits on one line is as high as any other line of the font
    const qreal width = item.rectMm.width() * ptPerMm;
    static const QString oneLine = QStringLiteral("x");
    if (text != oneLine && surelyFits(item, text, width) && surelyFits(item, oneLine, width))
        return wrappedHeight(item, oneLine);
    // The box is given a height of 1e6 points, so that the width alone decides where the lines
    // break.
    return measuredOnce(m_wrappedHeights[&item], text, [&] {
        return itemFontAndMetrics(item)
            .second.boundingRect(QRectF(0, 0, item.rectMm.width() * ptPerMm, 1e6),
                                 int(item.alignment) | Qt::TextWordWrap, text)
            .height();
    });
}

// A cheap test that errs on one side: true means that the text fits on one line of the width,
// false merely that this is not certain and the text has to be measured in full.
bool TReportEngine::surelyFits(const TReportItemDef &item, const QString &text, qreal width)
{
    // The width table is shared between items of the same font and found through the font's key
    // once per item. It has a place for each Latin-1 code: -1 stands for not measured yet, -2 for
    // a letter the font lacks.
    std::shared_ptr<QVector<qreal>> &ofItem = m_itemLetterWidths[&item];
    if (!ofItem) {
        std::shared_ptr<QVector<qreal>> &ofFont = m_letterWidths[itemFontAndMetrics(item).first.key()];
        if (!ofFont)
            ofFont = std::make_shared<QVector<qreal>>(256, -1);
        ofItem = ofFont;
    }
    QVector<qreal> &letters = *ofItem;
    // kerning and hinting move a letter by far less than this
    qreal sum = 1 + 0.15 * item.fontSize * text.size();
    // With size 10 and 20 letters the allowance alone is 1 + 0.15 * 10 * 20 = 31 points, so a box
    // of 31 points or less is given up before a letter is looked at.
    if (sum >= width)
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Control characters may break the line or have no fixed width, and codes above 0xff have
        // no place in the table.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u > 0xff)
            return false;
        if (letters[u] == -1) {
            // a letter of another font may be wider or taller: measured in full
            const QFontMetricsF &fm = itemFontAndMetrics(item).second;
            letters[u] = fm.inFont(c) ? fm.horizontalAdvance(c) : -2;
        }
        if (letters[u] < 0)
            return false;
        sum += letters[u];
        if (sum >= width)
            return false;
    }
    return true;
}

// Reads a column of the row being printed. While a footer is placed the source already stands on
// the next row, so the value comes from the kept copy; an index outside that copy gives an empty
// value.
QVariant TReportEngine::columnValue(const QString &column)
{
    if (!m_current)
        return QVariant();
    if (m_footerRow)
        return m_lastRow.value(m_current->columnIndex(column));
    return m_current->value(column);
}

// Copies the current row's values. layout() calls this after the detail band and before next(),
// the last moment at which the source still stands on the row.
void TReportEngine::keepRowForFooters()
{
    const int n = m_current ? m_current->record().count() : 0;
    m_lastRow.resize(n);
    for (int i = 0; i < n; ++i)
        m_lastRow[i] = m_current->value(i);
}

// Places a group footer with the last row of the closing group. The cached row object is dropped
// before and after, because it belongs to a different row each time. If the footer needs a new
// page, the page bands printed on the way see the kept row too.
bool TReportEngine::placeFooter(const TReportBandDef &band)
{
    if (!band.defined)
        return true;
    m_footerRow = true;
    m_rowValueValid = false;
    const bool ok = placeBand(band);
    m_footerRow = false;
    m_rowValueValid = false;
    return ok;
}

// Gives the scripts their row argument. It is built at most once for a row and reused until
// m_rowValueValid is cleared, so code that moves to another row has to clear that flag.
QJSValue TReportEngine::rowObject()
{
    if (m_rowValueValid)
        return m_rowValue;
    // A report without a source still runs its scripts; they get an object without members.
    if (!m_current) {
        m_rowValue = m_js->newObject();
        m_rowValueValid = true;
        return m_rowValue;
    }
    const QSqlRecord rec = m_current->record();
    // The choice of columns and the row maker depend on the source's columns, not on the row, so
    // they are worked out once per source.
    if (m_rowColumnsOf != m_current) {
        m_rowColumns.clear();
        for (int i = 0; i < rec.count(); ++i)
            if (m_scriptsUseWholeRow || m_scriptColumns.contains(rec.fieldName(i)))
                m_rowColumns << i;
        m_rowColumnsOf = m_current;
        // one script call makes the row of plain column names; other names
        // are set one by one
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
        QStringList members;
        for (const int i : qAsConst(m_rowColumns)) {
            // A name such as "full name" cannot stand unquoted in the object literal. One of them
            // is enough to empty the list, and the members are then set individually.
            if (!plainName.match(rec.fieldName(i)).hasMatch()) {
                members.clear();
                break;
            }
            members << QStringLiteral("%1: arguments[%2]").arg(rec.fieldName(i)).arg(members.size());
        }
        // For the columns score and name the code becomes { score: arguments[0], name:
        // arguments[1] }. The positions follow m_rowColumns, so the values below must be listed in
        // the same order.
        m_rowMaker = members.size() == m_rowColumns.size() && !members.isEmpty()
                         ? m_js->evaluate(QStringLiteral("(function() { return { %1 }; })").arg(members.join(QStringLiteral(", "))))
                         : QJSValue();
    }
    QJSValueList values;
    values.reserve(m_rowColumns.size());
    for (const int i : qAsConst(m_rowColumns)) {
        const QVariant v = m_footerRow ? m_lastRow.value(i) : m_current->value(i);
        // A null of the database becomes a script null, so an expression can tell it from 0 and
        // from an empty text.
        if (v.isNull()) {
            values << QJSValue(QJSValue::NullValue);
        } else if (v.type() == QVariant::Int || v.type() == QVariant::LongLong || v.type() == QVariant::Double) {
            // Only these types become numbers. Others, dates and booleans among them, reach the
            // script as text.
            values << QJSValue(v.toDouble());
        } else {
            // rows repeat their names: each text becomes a script string once
            const QString text = v.toString();
            auto it = m_scriptStrings.constFind(text);
            if (it == m_scriptStrings.constEnd()) {
                if (m_scriptStrings.size() >= 20000)
                    m_scriptStrings.clear();
                it = m_scriptStrings.insert(text, m_js->toScriptValue(text));
            }
            values << it.value();
        }
    }
    if (m_rowMaker.isCallable()) {
        m_rowValue = m_rowMaker.call(values);
    } else {
        m_rowValue = m_js->newObject();
        for (int c = 0; c < m_rowColumns.size(); ++c)
            m_rowValue.setProperty(rec.fieldName(m_rowColumns[c]), values[c]);
    }
    m_rowValueValid = true;
    return m_rowValue;
}

// Writes a column value as the item's type asks. A value that cannot be read as that type is
// printed as its plain text, and null prints nothing. Number and date texts are cached per item;
// the two can share one cache since an item has a single type.
QString TReportEngine::fieldText(const TReportItemDef &item, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    const QLocale loc;
    if (item.type == QLatin1String("number")) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            return value.toString();
        // The bit pattern is the key, so a cached text is reused only for exactly the same number.
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        QHash<quint64, QString> &known = m_fieldTexts[&item];
        const auto it = known.constFind(bits);
        if (it != known.constEnd())
            return it.value();
        // The digits after the point in the format give the decimals: "0.00" has its point at 1
        // and a size of 4, so 4 - 1 - 1 = 2. A format without a point prints whole numbers.
        const int dot = item.format.indexOf(QLatin1Char('.'));
        const int decimals = dot < 0 ? 0 : item.format.size() - dot - 1;
        // the decimal sign of the report's language ("70,50"), no group separators
        QLocale plain = loc;
        plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
        if (known.size() >= 20000)
            known.clear();
        return known.insert(bits, TLocaleText::number(d, decimals, plain)).value();
    }
    if (item.type == QLatin1String("date")) {
        const QDate d = value.toDate();
        if (!d.isValid())
            return value.toString();
        QHash<quint64, QString> &known = m_fieldTexts[&item];
        // The day number identifies the date completely, so rows of the same day share one text.
        const quint64 day = quint64(d.toJulianDay());
        const auto it = known.constFind(day);
        if (it != known.constEnd())
            return it.value();
        if (known.size() >= 20000)
            known.clear();
        return known
            .insert(day, item.format.isEmpty() ? loc.toString(d, QLocale::ShortFormat) : d.toString(item.format))
            .value();
    }
    if (item.type == QLatin1String("datetime")) {
        const QDateTime d = value.toDateTime();
        if (!d.isValid())
            return value.toString();
        return item.format.isEmpty() ? loc.toString(d, QLocale::ShortFormat) : d.toString(item.format);
    }
    return value.toString();
}

// Works out an item's text for the current row and, through visible, whether it is printed at all.
// Script errors are not returned but put into m_result, where placeBand() finds them.
QString TReportEngine::itemText(const TReportItemDef &item, bool &visible)
{
    visible = true;
    if (item.printWhenFunction.isCallable()) {
        // The function value is copied because call() is not const while the item is.
        const QJSValue v = QJSValue(item.printWhenFunction).call({rowObject(), m_paramsValue});
        if (v.isError()) {
            m_result.set(
                TReportEngineTexts::tr("Report expression error in '%1': %2").arg(item.printWhen, v.toString()),
                TTaskResult::etGeneralError);
            visible = false;
            return QString();
        }
        // Follows the script rules for truth: 0, null and an empty text hide the item, while the
        // text "0" shows it.
        visible = v.toBool();
        if (!visible)
            return QString();
    }
    switch (item.kind) {
    case TReportItemDef::Label: return item.text;
    case TReportItemDef::Param: return m_parameters.value(item.text);
    case TReportItemDef::Field: return fieldText(item, columnValue(item.column));
    case TReportItemDef::Expr: {
        const QJSValue v = QJSValue(item.exprFunction).call({rowObject(), m_paramsValue});
        if (v.isError()) {
            m_result.set(TReportEngineTexts::tr("Report expression error in '%1': %2").arg(item.text, v.toString()),
                         TTaskResult::etGeneralError);
            return QString();
        }
        // Without this test a missing value would print as the word undefined or null.
        return v.isUndefined() || v.isNull() ? QString() : v.toString();
    }
    // Lines, boxes and bars have no text; for them the method is called for its print condition.
    default: return QString();
    }
}

// How far the first line of a wrapped text moves down so that it sits on the
// line of the one-line texts centred in boxes of the same height.
static qreal firstLineInset(const TReportItemDef &item, const QFontMetricsF &fm)
{
    // A box of 10 mm is 28.35 points high; with a line of 12 points the text moves down by (28.35
    // - 12) / 2 = 8.17 points. A box lower than the line gives 0.
    return qMax<qreal>(0, (item.rectMm.height() * ptPerMm - fm.height()) / 2);
}

// The height a band needs in points: its defined height, or more if a wrapped text reaches further
// down. The texts go into measured, so that placeBand() does not run their scripts a second time.
qreal TReportEngine::bandHeight(const TReportBandDef &band, QHash<const TReportItemDef *, TMeasuredText> &measured)
{
    qreal h = band.heightMm * ptPerMm;
    for (const TReportItemDef &item : band.items) {
        if (!item.wrap || (item.kind != TReportItemDef::Field && item.kind != TReportItemDef::Label
                           && item.kind != TReportItemDef::Expr && item.kind != TReportItemDef::Param))
            continue;
        bool visible = true;
        const QString text = itemText(item, visible);
        // A height of -1 marks a text that was not measured, because it is hidden or empty.
        measured.insert(&item, {text, visible, -1});
        if (!visible || text.isEmpty())
            continue;
        const QFontMetricsF &fm = itemFontAndMetrics(item).second;
        const qreal height = wrappedHeight(item, text);
        measured[&item].height = height;
        // A band and box of 6 mm are 17 points. Three lines of 12 points need 0 + 2.5 + 36 + 1 =
        // 39.5 points, so the band grows to that; the last point is spare room.
        h = qMax(h, item.rectMm.y() * ptPerMm + firstLineInset(item, fm) + height + 1);
    }
    return h;
}

// Opens a page, sets the range between m_y and m_bottom that bands may fill, and prints the page
// header. The page footer's defined height is taken off the bottom beforehand, so that
// finishPage() has room for it.
void TReportEngine::startPage()
{
    TReportPage page;
    page.size = pageSizePoints(m_def.pageSize, m_def.orientation);
    // a page holds about as many texts as the one before it
    if (!m_pages->pages.isEmpty())
        page.ops.reserve(m_pages->pages.last().ops.size());
    m_pages->pages.append(page);
    // Points into the page list and is set again for each page, since appending may move the
    // pages.
    m_page = &m_pages->pages.last();
    m_y = marginMm * ptPerMm;
    m_bottom = page.size.height() - marginMm * ptPerMm;
    if (m_def.pageFooter.defined)
        m_bottom -= m_def.pageFooter.heightMm * ptPerMm;
    // An endless report has one growing page; a bottom this far away keeps placeBand() from
    // breaking it.
    if (m_def.endless)
        m_bottom = 1e9;
    emit pageProgress(m_pages->pages.size());
    // Placed without page breaks: a header that did not fit would otherwise start another page,
    // which would print its header again without end.
    if (m_def.pageHeader.defined)
        placeBand(m_def.pageHeader, false);
}

// Prints the page footer and closes the page. Does nothing when no page is open.
void TReportEngine::finishPage()
{
    if (!m_page)
        return;
    // The length of an endless page is known only now: the content, the footer and the lower
    // margin.
    if (m_def.endless) {
        const qreal footer = m_def.pageFooter.defined ? m_def.pageFooter.heightMm * ptPerMm : 0;
        m_page->size.setHeight(m_y + footer + marginMm * ptPerMm);
        m_bottom = m_y;
    }
    if (m_def.pageFooter.defined) {
        const qreal saveBottom = m_bottom;
        // The footer sits at a fixed distance from the lower edge, wherever the last band ended.
        m_y = m_page->size.height() - marginMm * ptPerMm - m_def.pageFooter.heightMm * ptPerMm;
        m_bottom = 1e9;
        placeBand(m_def.pageFooter, false);
        m_bottom = saveBottom;
    }
    m_page = nullptr;
}

// Places a band at m_y and moves m_y below it. A band is not split: if it does not fit, it goes as
// a whole to a new page. Returns false once the result holds an error, including one from a page
// band printed during the break.
bool TReportEngine::placeBand(const TReportBandDef &band, bool allowBreak)
{
    if (!band.defined)
        return true;
    // the wrapped texts measured for the band's height, read once
    QHash<const TReportItemDef *, TMeasuredText> measured;
    const qreal h = bandHeight(band, measured);
    // The small tolerance keeps rounding in the sums of heights from pushing an exactly fitting
    // band to the next page.
    if (allowBreak && m_y + h > m_bottom + 0.01) {
        finishPage();
        startPage();
    }
    const qreal left = marginMm * ptPerMm;
    for (const TReportItemDef &item : band.items) {
        TReportPaintOp op;
        op.rect = QRectF(left + item.rectMm.x() * ptPerMm, m_y + item.rectMm.y() * ptPerMm,
                         item.rectMm.width() * ptPerMm, item.rectMm.height() * ptPerMm);
        op.lineWidth = item.lineWidth;
        bool visible = true;
        switch (item.kind) {
        case TReportItemDef::Line:
        case TReportItemDef::Box:
            // Called for the print condition alone; the returned text is empty and not used.
            if (item.printWhenFunction.isCallable())
                itemText(item, visible);
            if (!visible)
                continue;
            op.kind = item.kind == TReportItemDef::Line ? TReportPaintOp::Line : TReportPaintOp::Rect;
            break;
        case TReportItemDef::Bar: {
            if (item.printWhenFunction.isCallable())
                itemText(item, visible);
            if (!visible)
                continue;
            op.kind = TReportPaintOp::Bar;
            if (!item.column.isEmpty()) {
                op.percent = columnValue(item.column).toDouble();
            } else {
                const QJSValue v = QJSValue(item.exprFunction).call({rowObject(), m_paramsValue});
                // An expression that fails draws an empty bar and does not stop the report.
                op.percent = v.isError() ? 0 : v.toNumber();
            }
            // NaN and infinity are turned into 0 before the range is applied; finite values are
            // cut to it, so 250 draws as 100 and -5 as 0.
            if (!std::isfinite(op.percent))
                op.percent = 0;
            op.percent = qBound(0.0, op.percent, 100.0);
            break;
        }
        case TReportItemDef::PageNumber:
            op.kind = TReportPaintOp::PageNumber;
            // Keeps its placeholders, because the number of pages is known only after the layout;
            // paintPage() and pageText() fill them in.
            op.text = item.text;
            op.font = itemFont(item);
            op.flags = int(item.alignment);
            break;
        default: {
            // Wrapped items were already evaluated by bandHeight(); the others get their text
            // here.
            const auto done = measured.constFind(&item);
            if (done != measured.constEnd()) {
                op.text = done->text;
                visible = done->visible;
            } else {
                op.text = itemText(item, visible);
            }
            if (!visible || op.text.isEmpty())
                continue;
            op.kind = TReportPaintOp::Text;
            const auto &fontAndMetrics = itemFontAndMetrics(item);
            op.font = fontAndMetrics.first;
            op.flags = int(item.alignment) | (item.wrap ? Qt::TextWordWrap : 0);
            const QFontMetricsF &fm = fontAndMetrics.second;
            if (item.wrap) {
                // a wrapped text of one line sits on the line of its neighbours
                const qreal needed = done != measured.constEnd() && done->height >= 0 ? done->height
                                                                                       : wrappedHeight(item, op.text);
                if (needed <= op.rect.height()) {
                    op.flags = (op.flags & ~int(Qt::AlignTop)) | Qt::AlignVCenter;
                } else {
                    // The height is set before the top, because setTop() keeps the lower edge and
                    // shortens the box. In a band grown to 39.5 points a box at y 0 becomes 39.5
                    // high, then starts 2.5 lower and keeps 37 points for a text of 36.
                    op.rect.setHeight(qMax(op.rect.height(), h - item.rectMm.y() * ptPerMm));
                    op.rect.setTop(op.rect.top() + firstLineInset(item, fm));
                }
            } else if (!surelyFits(item, op.text, op.rect.width()) && textWidth(item, op.text) > op.rect.width()) {
                // a text wider than its box ends in an ellipsis instead of a cut letter
                op.text = fm.elidedText(op.text, Qt::ElideRight, op.rect.width());
            }
            break;
        }
        }
        m_page->ops.append(op);
    }
    // Checked once after the loop, so it covers the scripts of the whole band.
    if (m_result.errorType() != TTaskResult::etNoError)
        return false;
    m_y += h;
    return true;
}

// Walks the rows of the source and places the bands in print order. For each row it compares the
// group values, closes and opens groups as needed and then prints the detail band. Returns false
// with the result set on an error or a cancel.
bool TReportEngine::layout(TReportSqlDataSource *detail)
{
    m_current = detail;
    m_rowValueValid = false;
    startPage();
    // This band and the first page's header are placed before the first next(), so no row has been
    // read for them yet.
    if (!placeBand(m_def.reportHeader))
        return false;
    bool hasRows = detail && detail->next();
    if (!hasRows) {
        // next() returns false both at the end and on a failed read; queryError() tells the two
        // apart.
        if (detail && detail->queryError()) {
            m_result.set(
                TReportEngineTexts::tr("Unable to open data source %1.  %2").arg(detail->id(), detail->lastError()),
                TTaskResult::etGeneralError);
            return false;
        }
        if (m_def.noData.defined) {
            if (!placeBand(m_def.noData))
                return false;
        } else {
            // Stands in for a missing no-data band. It is built after translateDefinition() has
            // run, so its text is translated on the spot.
            TReportBandDef band;
            band.defined = true;
            band.heightMm = 10;
            TReportItemDef item;
            item.text = TReportEngineTexts::tr("No results for these selections.");
            item.rectMm = QRectF(0, 2, 180, 6);
            item.fontSize = 10;
            band.items.append(item);
            if (!placeBand(band))
                return false;
        }
    } else {
        QVector<QVariant> groupValues(m_def.groups.size());
        bool hasFooters = false;
        // Footers without items print no values, so copying each row is spared if no group needs
        // it.
        for (const TReportGroupDef &g : m_def.groups)
            hasFooters = hasFooters || (g.footer.defined && !g.footer.items.isEmpty());
        bool first = true;
        int rows = 0;
        while (hasRows) {
            // The source has moved on, so the cached row object is out of date.
            m_rowValueValid = false;
            // Every 50th row only, as processing events for each row would slow the run.
            if ((++rows % 50) == 0 && checkCancel())
                return false;
            int changed = -1;
            for (int g = 0; g < m_def.groups.size(); ++g) {
                // A group without a column has the same empty value for each row, so it opens at
                // the first row and closes after the last.
                const QVariant v = m_def.groups[g].by.isEmpty() ? QVariant() : detail->value(m_def.groups[g].by);
                if (first || v != groupValues[g]) {
                    // The outermost group whose value differs decides, and the groups inside it
                    // start anew with it. With class and course, a new class gives 0 and reopens
                    // both, a new course alone gives 1 and reopens the course.
                    changed = g;
                    break;
                }
            }
            if (changed >= 0) {
                if (!first) {
                    // Footers of the closing groups print the group's last row.
                    for (int g = m_def.groups.size() - 1; g >= changed; --g) {
                        if (!placeFooter(m_def.groups[g].footer))
                            return false;
                    }
                }
                for (int g = changed; g < m_def.groups.size(); ++g) {
                    groupValues[g] = m_def.groups[g].by.isEmpty() ? QVariant() : detail->value(m_def.groups[g].by);
                    // Only the outermost changed group can ask for a new page here, so one change
                    // of groups makes at most one such break. It comes after the old footers and
                    // before the new header.
                    if (!first && m_def.groups[g].startsOnNewPage && g == changed) {
                        finishPage();
                        startPage();
                    }
                    if (!placeBand(m_def.groups[g].header))
                        return false;
                }
            }
            first = false;
            if (!placeBand(m_def.detail))
                return false;
            // Must happen before next(), since a footer may be due only after the source has left
            // this row.
            if (hasFooters)
                keepRowForFooters();
            hasRows = detail->next();
        }
        // A read that fails midway ends the loop like the last row does; without this test a
        // cut-off report would pass as complete.
        if (detail->queryError()) {
            m_result.set(
                TReportEngineTexts::tr("Unable to open data source %1.  %2").arg(detail->id(), detail->lastError()),
                TTaskResult::etGeneralError);
            return false;
        }
        // The last row closes the groups that are still open, innermost first.
        for (int g = m_def.groups.size() - 1; g >= 0; --g) {
            if (!placeFooter(m_def.groups[g].footer))
                return false;
        }
    }
    if (!placeBand(m_def.reportFooter))
        return false;
    finishPage();
    if (checkCancel())
        return false;
    m_pages->orientation = m_def.orientation;
    m_pages->pageSize = m_def.pageSize;
    m_pages->endless = m_def.endless;
    // A title given to the pages during the run wins over the definition's.
    if (m_pages->title.isEmpty())
        m_pages->title = m_def.title;
    return true;
}

// ---- painting

static QString pageNumberText(QString format, int index, int count)
{
    // The index counts from 0 and the printed number from 1: "Page %1 of %2" with index 0 and
    // count 3 gives "Page 1 of 3".
    return format.replace(QLatin1String("%1"), QString::number(index + 1))
        .replace(QLatin1String("%2"), QString::number(count));
}

static void paintBar(QPainter &p, const QRectF &rect, qreal percent)
{
    // As the score bar widget paints: a rounded frame filled to the percentage.
    const qreal r = qMin(rect.height() / 2, 6.0);
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(path, QColor(0xE6, 0xE6, 0xE6));
    // Clipping to the frame gives the fill its rounded corners.
    p.setClipPath(path);
    QRectF fill = rect;
    // The fraction is dropped: 66.7 percent fills 66 hundredths of the width.
    fill.setWidth(rect.width() * int(percent) / 100.0);
    p.fillRect(fill, QColor(0x3C, 0x8D, 0xC8));
    // The clip is lifted before the frame is drawn, as it would cut off the outer half of the
    // line.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
    p.drawPath(path);
    p.restore();
}

// Replays a page's operations in the order they were placed, so later items cover earlier ones.
// Positions are in points, so the caller has to scale the painter if a unit of it is not a point.
// An index out of range paints nothing.
void TReportPages::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= pages.size())
        return;
    const TReportPage &page = pages.at(index);
    QPaintDevice *device = painter.device();
    // The painter turns font points into device units by the device's resolution, which would
    // enlarge fonts against the boxes. At 96 dots per inch the factor is 0.75: a font of 10
    // becomes 7.5 points, which is 10 units again.
    const qreal fontScale = device ? 72.0 / device->logicalDpiY() : 1.0;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    for (const TReportPaintOp &op : page.ops) {
        switch (op.kind) {
        case TReportPaintOp::Text:
        case TReportPaintOp::PageNumber: {
            QFont f = op.font;
            f.setPointSizeF(op.font.pointSizeF() * fontScale);
            // on a widget the painter would take what the font leaves unset
            // from the widget's font (the style sheet's family before a
            // missing family's substitute): the text is painted in the font
            // it was measured in, as in the PDF
            f.resolve(QFont::AllPropertiesResolved);
            painter.setFont(f);
            painter.setPen(Qt::black);
            QString text = op.text;
            if (op.kind == TReportPaintOp::PageNumber)
                text = pageNumberText(op.text, index, pages.size());
            painter.drawText(op.rect, op.flags, text);
            break;
        }
        case TReportPaintOp::Line:
            painter.setPen(QPen(Qt::black, op.lineWidth));
            // Drawn from corner to corner of the item's box: a height of 0 gives a horizontal
            // line, a width of 0 a vertical one.
            painter.drawLine(op.rect.topLeft(), op.rect.bottomRight());
            break;
        case TReportPaintOp::Rect:
            painter.setPen(QPen(Qt::black, op.lineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(op.rect);
            break;
        case TReportPaintOp::Bar: paintBar(painter, op.rect, op.percent); break;
        }
    }
    painter.restore();
}

// The page's texts in the order they were placed, one to a line, as they are printed: shortened
// texts stay shortened. An index out of range gives an empty string.
QString TReportPages::pageText(int index) const
{
    QStringList parts;
    if (index >= 0 && index < pages.size()) {
        for (const TReportPaintOp &op : pages.at(index).ops) {
            if (op.kind == TReportPaintOp::Text)
                parts << op.text;
            else if (op.kind == TReportPaintOp::PageNumber)
                parts << pageNumberText(op.text, index, pages.size());
        }
    }
    return parts.join(QLatin1Char('\n'));
}

// Writes the pages fromPage to toPage, counted from 1; a toPage below 1 means up to the last page.
// Returns an empty string on success, otherwise the message.
QString writeReportPdf(const TReportPages &pages, const QString &fileName, int fromPage, int toPage)
{
    if (pages.pageCount() == 0)
        return TReportEngineTexts::tr("The report has no pages.");
    // Writes to a temporary file that replaces the target only on commit(), so a failed export
    // leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return TReportEngineTexts::tr("Unable to open output file %1").arg(fileName);
    {
        QPdfWriter writer(&file);
        // At 72 dots per inch a unit of the writer is a point, so the pages are painted without
        // scaling.
        writer.setResolution(72);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(pages.title);
        // The page margins are already part of the positions of the operations.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // In a report of 5 pages a toPage of 9 becomes 5, and a fromPage of 0 becomes 1.
        const int last = toPage < 1 ? pages.pageCount() : qMin(toPage, pages.pageCount());
        const int first = qMax(1, fromPage);
        // The size has to be set before begin(), which opens the first page; later sizes are
        // likewise set before newPage(). Pages bring their own size because the height of an
        // endless page follows its content.
        writer.setPageSize(QPageSize(pages.pages.at(first - 1).size, QPageSize::Point));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return TReportEngineTexts::tr("Unable to open output file %1").arg(fileName);
        }
        for (int i = first; i <= last; ++i) {
            if (i > first) {
                writer.setPageSize(QPageSize(pages.pages.at(i - 1).size, QPageSize::Point));
                writer.newPage();
            }
            pages.paintPage(painter, i - 1);
        }
        painter.end();
    }
    // The block above has ended the painter and destroyed the writer, so the PDF is complete
    // before the file is put in place.
    if (!file.commit())
        return TReportEngineTexts::tr("Unable to write output file %1").arg(fileName);
    return QString();
}

#include "reportengine.moc"
