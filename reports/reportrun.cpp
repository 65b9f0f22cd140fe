/*
 * Runs a prepared report definition through the engine and delivers the pages to the preview
 * window or a PDF file, and the rows to a CSV file. showReport is the entry for the preview: it
 * prepares the parameters, starts a run and translates its outcome into the caller's result. While
 * the definition is being read, definitionRead fits it to the program settings and swaps in data
 * sources that keep their rows, which exportCsv can later reuse. The progress form is set only
 * while runPreview is producing pages; at other times the progress slots do nothing.
 */
#include "reports/reportrun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>
#include <QScreen>
#include <QSqlField>
#include <QSqlRecord>
#include <QTextStream>

#include "reports/reportdatasource.h"
#include "reports/reportpreviewwindow.h"
#include "settings/programsettings.h"
#include "widgets/progress.h"
#include "widgets/widgetutilities.h"

TReportRun::TReportRun(TReportParams *params, QObject *parent) : TReportEngine(parent), m_params(params)
{
    // Only the first two letters count, in lower case: pt_BR becomes pt.
    setLanguage(programSettings()->LANG_CURRENT.left(2).toLower());
    connect(this, &TReportEngine::pageProgress, this, &TReportRun::pageStarted);
    connect(this, &TReportEngine::dataSourceOpen, this, &TReportRun::dataSourceOpening);
}

TReportRun::~TReportRun() = default;

// Adjusts the parsed definition before the report is produced: parameters, paper, date formats and
// data sources.
void TReportRun::definitionRead()
{
    TReportDefinitionModel &def = definition();
    // Kept in the run because runPreview needs it later to size the window.
    m_orientation = def.orientation;
    for (auto it = m_params->reportParameters.constBegin(); it != m_params->reportParameters.constEnd(); ++it)
        addParameter(it.key(), it.value());
    def.pageSize = programSettings()->paperSize();
    def.endless = programSettings()->isEndlessPage();
    const QString shortDateTime = QLocale().dateTimeFormat(QLocale::ShortFormat);
    QList<TReportBandDef *> bands = {&def.pageHeader, &def.reportHeader, &def.detail,
                                     &def.noData,     &def.reportFooter, &def.pageFooter};
    for (TReportGroupDef &g : def.groups)
        bands << &g.header << &g.footer;
    for (TReportBandDef *band : bands) {
        for (TReportItemDef &item : band->items) {
            if (item.kind != TReportItemDef::Field)
                continue;
            // This fixed format stands for the locale's short date and time. A format set for the
            // column is applied afterwards and so wins over it.
            if (item.format == QLatin1String("MM/dd/yyyy HH:mm:ss"))
                item.format = shortDateTime;
            const bool dated = item.type == QLatin1String("date") || item.type == QLatin1String("datetime");
            const QString f = m_params->columnFormats.value(item.column);
            if (dated && !f.isEmpty())
                item.format = f;
        }
    }
    // Each source is replaced under its own id, so the definition's references still resolve, but
    // the query now comes from the parameters. Keeping the rows lets exportCsv write them without
    // a second query.
    for (TReportSqlDataSource *ds : dataSources()) {
        auto *mine = new TReportSqlDataSource;
        mine->setParams(m_params, QString());
        mine->setKeepRows(true);
        replaceDataSource(ds->id(), mine);
    }
    if (m_params->reportType == 6 && !m_params->syllabusLevels) {
        // A definition without this group is left as it is.
        if (TReportGroupDef *g = group(QStringLiteral("Syllabus")))
            g->startsOnNewPage = false;
    }
}

// The supplied definitions' texts share the run's context with its own
// ("Yes", "No").
QString TReportRun::translateText(const QString &text) const
{
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("TReportRun", text.toUtf8().constData());
}

void TReportRun::dataSourceOpening()
{
    if (!m_progressForm || programSettings()->cloudSessionActive)
        return;
    // The button stays hidden while the query opens and returns with page 1 in pageStarted.
    m_progressForm->cancelButton()->setVisible(false);
    m_progressForm->setProgressMessage(tr("Running report"));
}

void TReportRun::pageStarted(int page)
{
    if (!m_progressForm)
        return;
    // Our engine announces each page once, so page messages stay on.
    if (page == 1)
        m_progressForm->cancelButton()->setVisible(true);
    if (!m_pageMessagesOff)
        m_progressForm->setProgressMessage(tr("Producing page %1").arg(page));
}

// Doubles quotes, turns each line feed into two spaces, trims and then encloses the text in
// quotes, so a record stays on one line. The text 5" pipe becomes "5"" pipe", and an empty text
// becomes "".
static QString csvField(QString text)
{
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    text.replace(QLatin1Char('\n'), QStringLiteral("  "));
    return QLatin1Char('"') + text.trimmed() + QLatin1Char('"');
}

QString TReportRun::exportCsv(const QString &fileName)
{
    // the rows the preview shows, else the query run again
    std::unique_ptr<TReportSqlDataSource> source;
    TReportSqlDataSource *shown = dataSource(definition().detailDataSource);
    if (!shown && !dataSources().isEmpty())
        shown = dataSources().first();
    // Kept rows serve only if they are complete and come from the current SQL text; otherwise the
    // export would miss rows or show those of another query.
    if (shown && shown->keptAllRows() && shown->sql() == m_params->sqlText)
        source = shown->keptRowsCopy();
    if (!source) {
        source = std::make_unique<TReportSqlDataSource>();
        source->setParams(m_params, QString());
        if (!source->open())
            return tr("Unable to execute csv query.  %1").arg(source->lastError());
    }
    source->setId(QStringLiteral("CsvExport"));
    TReportSqlDataSource &ds = *source;
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed export
    // does not damage an existing file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return tr("Unable to open output file %1").arg(fileName);
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out.setGenerateByteOrderMark(true);
    static const QStringList inputMethods = {QStringLiteral("USE_KEYBOARD"), QStringLiteral("USE_MIDI_KEYBOARD"),
                                             QStringLiteral("USE_GUITAR"), QStringLiteral("USE_SOLFEGE")};
    const QSqlRecord rec = ds.record();
    QList<int> columns;
    // Runs parallel to columns: kinds[c] belongs to the field index in columns[c], since omitted
    // columns shift the positions.
    QList<int> kinds; // 0 plain, 1 yes/no, 2 input method
    QStringList header;
    for (int i = 0; i < rec.count(); ++i) {
        const QString name = rec.fieldName(i);
        if (m_params->csvOmittedColumns.contains(name))
            continue;
        columns << i;
        // The input method names matter only for columns also listed in yesNoColumns. USE_GUITAR
        // listed there gives 2, another listed column 1, the rest 0.
        kinds << (m_params->yesNoColumns.contains(name) ? (inputMethods.contains(name) ? 2 : 1) : 0);
        QString caption = name;
        caption.replace(QStringLiteral("COMPLEX"), QStringLiteral("DETAILED"), Qt::CaseInsensitive);
        header << csvField(caption);
    }
    out << header.join(QLatin1Char(',')) << '\n';
    while (ds.next()) {
        QStringList line;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant v = ds.value(columns[c]);
            // In a yes/no column a NULL turns into empty text here and therefore ends up as No.
            QString text = v.isNull() ? QString() : v.toString();
            if (kinds[c] == 1)
                text = text == QLatin1String("1") ? tr("Yes") : tr("No");
            else if (kinds[c] == 2)
                text = text == QLatin1String("1") ? tr("Syllabus") : tr("Disabled");
            else if (v.type() == QVariant::DateTime) {
                const QDateTime dt = v.toDateTime();
                // Milliseconds appear only when they are not zero: 14:30:05 stays so, while 250 ms
                // more gives 14:30:05.250.
                text = dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                                    : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                text.replace(QLatin1Char('T'), QLatin1Char(' '));
            }
            line << csvField(text);
        }
        out << line.join(QLatin1Char(',')) << '\n';
    }
    // next() also ends the loop on a failed fetch, so the error has to be asked for before the
    // file is committed.
    if (ds.queryError()) {
        // The old file stays as it was; nothing partial is left.
        file.cancelWriting();
        return tr("Unable to fetch on csv query.  %1").arg(ds.lastError());
    }
    // The stream buffers its text; it must reach the file before commit.
    out.flush();
    if (!file.commit())
        return tr("Unable to open output file %1").arg(fileName);
    return QString();
}

// The pages carry the report type's title (the PDF's document title).
void TReportRun::nameThePages()
{
    if (const TReportType *type = reportTypes.findType(m_params->reportType))
        if (!type->displayTitle.isEmpty())
            setPagesTitle(type->displayTitle);
}

// Returns the error text of whichever step fails. It sets no progress form, so the run reports no
// page messages.
QString TReportRun::runToPdf(const QString &fileName)
{
    if (m_params->reportXml.isEmpty())
        return tr("Report definition is empty.");
    setReportXml(m_params->reportXml);
    if (!runReport())
        return lastErrorMessage();
    nameThePages();
    return writeReportPdf(pages(), fileName);
}

// Base widths are 1270 for landscape (orientation 1) and 930 otherwise, times the scale, limited
// to 90 % of the screen. Landscape at scale 1.5 on a 1920 wide screen wants 1905 but gets 1728,
// and the zoom drops to 1728 * 100 / 1905 = 90.
void previewWindowSizing(int orientation, qreal scale, int screenWidth, int &width, int &zoom)
{
    zoom = 100;
    const int maxWidth = screenWidth * 90 / 100;
    width = int((orientation == 1 ? 1270 : 930) * scale);
    if (width > maxWidth) {
        zoom = maxWidth * 100 / width;
        width = maxWidth;
    }
}

QString TReportRun::runPreview(QWidget *parent)
{
    if (m_params->reportXml.isEmpty())
        return tr("Report definition is empty.");
    m_pageMessagesOff = false;
    bool ok = false;
    {
        const bool cloud = programSettings()->cloudSessionActive;
        TLongRunningTask task(true, parent, tr("Running report"), !cloud, progressAnimationFor(cloud), 0);
        // Can be null, and the QPointer also clears itself if the form is deleted during the run,
        // hence the checks.
        m_progressForm = currentProgressForm();
        QMetaObject::Connection c;
        if (m_progressForm)
            c = connect(m_progressForm.data(), &TProgressForm::cancelled, this, &TReportEngine::cancel);
        setReportXml(m_params->reportXml);
        ok = runReport();
        if (m_progressForm) {
            disconnect(c);
            m_progressForm->hideForm();
        }
        m_progressForm = nullptr;
    }
    QCoreApplication::processEvents();
    // A cancelled run returns an empty text like a success; showReport tells the two apart by the
    // result's error type.
    if (!ok)
        return result().errorType() == TTaskResult::etUserCancelled ? QString() : lastErrorMessage();
    auto *window = new TReportPreviewWindow(parent);
    const qreal scale = logicalDpiScale(window);
    QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    int zoom = 100;
    int width = 0;
    previewWindowSizing(m_orientation, scale, screenRect.width(), width, zoom);
    window->setMinimumHeight(screenRect.height() * 80 / 100);
    // The title has to be set while the run still holds the pages, before takePages hands them
    // over.
    nameThePages();
    // release passes ownership to the window. This precedes the width calculation because the page
    // count becomes part of the page box.
    window->setOutput(takePages().release());
    // wide enough for the whole tool bar (its page number too) where the screen has room
    window->setMinimumWidth(qMax(width, qMin(window->sizeHint().width(), screenRect.width() * 90 / 100)));
    window->setReport(this);
    window->setWindowTitle(tr("%1 Report Preview").arg(programSettings()->programName.isEmpty()
                                                           ? QCoreApplication::applicationName()
                                                           : programSettings()->programName));
    window->setZoomPercent(zoom);
    window->exec();
    // exec has returned but the window lives on until deleteLater takes effect, so its pointer to
    // the run is cleared now.
    window->setReport(nullptr);
    window->deleteLater();
    return QString();
}

// Returns true once the preview has been closed. On false, result holds the failure or the user's
// cancellation.
bool showReport(TReportParams &params, TTaskResult &result, QWidget *parent)
{
    if (!params.prepareReport(result))
        return false;
    auto *run = new TReportRun(&params, parent);
    const QString error = run->runPreview(parent);
    // Checked ahead of the error text, which is empty after a cancellation and would otherwise
    // pass for success.
    const bool cancelled = run->result().errorType() == TTaskResult::etUserCancelled;
    run->deleteLater();
    if (cancelled) {
        result.setUserCancelled();
        return false;
    }
    if (!error.isEmpty()) {
        result.set(error, TTaskResult::etGeneralError);
        return false;
    }
    return true;
}
