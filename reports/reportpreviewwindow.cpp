/*
 * Pages through a finished report held as TReportPages, and prints it or saves it as PDF or CSV.
 * The window owns the pages and lends them to the page view, which draws one page at the current
 * scale inside the scroll area. Toolbar actions, the page box and the Page Up and Page Down keys
 * lead to loadPage(int, int), which moves the view, records the page and lets updateControls bring
 * buttons and page box into line. Zoom runs through the zoom box, whose index change sets the
 * view's scale. Paging and printing do nothing until setOutput has supplied pages, while CSV
 * export depends on setReport instead.
 */
#include "reports/reportpreviewwindow.h"

#include "core/utilities.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include "reports/reportengine.h"
#include "reports/reportrun.h"
#include "settings/programsettings.h"
#include "widgets/printdialog.h"

std::function<QString(QWidget *, const QString &, const QString &, const QString &)>
    TReportPreviewWindow::saveFileDialog;

// Start folder for the save dialogs: the user's documents folder, or the home folder when the
// former does not exist on disk.
static QString documentFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(docs).exists() ? docs : QDir::homePath();
}

// ---- page view

TReportPageView::TReportPageView(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Dark);
}

// Keeps the pointer without owning the pages, so the caller must pass nullptr before deleting
// them. The scale survives the change, but the page goes back to 1.
void TReportPageView::setPages(const TReportPages *pages)
{
    m_pages = pages;
    m_page = 1;
    updateGeometry();
    adjustSize();
    update();
}

void TReportPageView::showPage(int page)
{
    m_page = page;
    // The scroll area does not resize its widget, so the view has to take its new sizeHint itself.
    // Pages of one output may differ in size.
    adjustSize();
    update();
}

void TReportPageView::setScale(qreal scale)
{
    m_scale = scale;
    adjustSize();
    update();
}

QSize TReportPageView::sizeHint() const
{
    if (!m_pages || m_page < 1 || m_page > m_pages->pageCount())
        return QSize(200, 200);
    const QSizeF s = m_pages->pages.at(m_page - 1).size * (m_scale * logicalDpiX() / 72.0);
    return QSize(int(s.width()) + 20, int(s.height()) + 20);
}

void TReportPageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!m_pages || m_page < 1 || m_page > m_pages->pageCount())
        return;
    // Must stay the same factor as in sizeHint, or the paper would no longer fit the widget.
    const qreal f = m_scale * logicalDpiX() / 72.0;
    const QSizeF s = m_pages->pages.at(m_page - 1).size * f;
    const QRectF paper(10, 10, s.width(), s.height());
    p.fillRect(paper.translated(3, 3), QColor(0x50, 0x50, 0x50));
    p.fillRect(paper, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Translating before scaling keeps the border at 10 pixels at any zoom; after it paintPage can
    // draw in points from the paper's corner.
    p.translate(10, 10);
    p.scale(f, f);
    // m_page counts from 1, paintPage from 0.
    m_pages->paintPage(p, m_page - 1);
}

// ---- scroll area

TReportPreviewScrollArea::TReportPreviewScrollArea(TReportPreviewWindow *window, QWidget *parent)
    : QScrollArea(parent), m_window(window)
{
}

// Page Down at the bottom of a page opens the next page at its top, and Page Up at the top opens
// the previous one at its bottom, so reading continues without a jump. A page that fits the
// viewport has equal minimum and maximum, so either key turns the page at once. Other keys, and
// these two in mid-page, scroll as usual.
void TReportPreviewScrollArea::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    if (event->key() == Qt::Key_PageDown && bar->value() >= bar->maximum()) {
        if (m_window->output() && m_window->currentPage() < m_window->pageCount())
            m_window->loadPage(m_window->currentPage() + 1, TReportPreviewWindow::Top);
        // Accepted even on the last page, where nothing moves, so the key does not travel on to
        // the parent.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_PageUp && bar->value() <= bar->minimum()) {
        if (m_window->output() && m_window->currentPage() >= 2)
            m_window->loadPage(m_window->currentPage() - 1, TReportPreviewWindow::Bottom);
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

// ---- window

TReportPreviewWindow::TReportPreviewWindow(QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
                              | Qt::WindowCloseButtonHint),
      m_outputFolder(documentFolder())
{
    setObjectName(QStringLiteral("reportPreviewWindow"));
    m_toolbar = new QToolBar(this);
    m_toolbar->setFloatable(false);
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_scroll = new TReportPreviewScrollArea(this, this);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::NoRole);
    m_view = new TReportPageView(m_scroll);
    m_scroll->setWidget(m_view);
    // The view sets its own size from page and zoom; a resizable widget would be stretched to the
    // viewport instead.
    m_scroll->setWidgetResizable(false);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolbar, 0, 0);
    layout->addWidget(m_scroll, 1, 0);

    // Read once here, so a change of the endless page setting affects the next window, not an open
    // one.
    const bool endless = programSettings()->isEndlessPage();
    const QString endlessTip = tr("Printing is not available when endless pages is selected");
    m_actPrint = makeAction(tr("Print the report"), tr("Print"), QStyle::SP_FileDialogDetailedView,
                            endless ? endlessTip : tr("Print"));
    m_actPdf = makeAction(tr("Print report to PDF file"), tr("PDF"), QStyle::SP_DialogSaveButton,
                          endless ? endlessTip : tr("Print to PDF file"));
    m_actCsv = makeAction(tr("Export to CSV file"), tr("CSV"), QStyle::SP_FileIcon, tr("Export to CSV file"));
    m_actZoomIn = makeAction(tr("Zoom in the page"), tr("Zoom in"), QStyle::SP_ArrowUp, tr("Zoom in page"));
    m_actZoomOut = makeAction(tr("Zoom out page"), tr("Zoom out"), QStyle::SP_ArrowDown, tr("Zoom out"));
    m_actZoom1 = makeAction(tr("Original page size"), tr("1:1"), QStyle::SP_DesktopIcon, tr("1:1 size"));
    m_actFirst = makeAction(tr("First page"), tr("First"), QStyle::SP_MediaSkipBackward, tr("Go to first page"));
    m_actPrevious = makeAction(tr("Previous page"), tr("Previous"), QStyle::SP_MediaSeekBackward,
                               tr("Go to previous page"));
    m_actNext = makeAction(tr("Next page"), tr("Next"), QStyle::SP_MediaSeekForward, tr("Go to next page"));
    m_actLast = makeAction(tr("Last page"), tr("Last"), QStyle::SP_MediaSkipForward, tr("Go to final page"));
    m_actGoto = makeAction(tr("Go to page..."), tr("Go to"), QStyle::SP_FileDialogContentsView,
                           tr("Go to specified page"));
    // Window actions only: they are not placed on the toolbar.
    m_actNextReport = makeAction(tr("Next report"), tr("Next report"), QStyle::SP_ArrowRight, tr("Go to next report"));
    m_actPrevReport = makeAction(tr("Previous report"), tr("Previous report"), QStyle::SP_ArrowLeft,
                                 tr("Go to previous report"));
    connect(m_actNextReport, &QAction::triggered, this, &TReportPreviewWindow::nextReport);
    connect(m_actPrevReport, &QAction::triggered, this, &TReportPreviewWindow::prevReport);
    m_actPrint->setEnabled(!endless);
    m_actPdf->setEnabled(!endless);
    m_actZoomIn->setShortcut(Qt::Key_Plus);
    m_actZoomOut->setShortcut(Qt::Key_Minus);
    m_actZoom1->setShortcut(Qt::Key_0);
    m_actFirst->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Home));
    m_actPrevious->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Left));
    m_actNext->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Right));
    m_actLast->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_End));
    m_actGoto->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_G));
    connect(m_actPrint, &QAction::triggered, this, &TReportPreviewWindow::print);
    connect(m_actPdf, &QAction::triggered, this, &TReportPreviewWindow::printPDF);
    connect(m_actCsv, &QAction::triggered, this, &TReportPreviewWindow::printCSV);
    connect(m_actZoomIn, &QAction::triggered, this, &TReportPreviewWindow::zoomPlus);
    connect(m_actZoomOut, &QAction::triggered, this, &TReportPreviewWindow::zoomMinus);
    connect(m_actZoom1, &QAction::triggered, this, &TReportPreviewWindow::zoom1);
    // The lambdas drop the bool that triggered carries; connected directly, it would arrive as the
    // position argument.
    connect(m_actFirst, &QAction::triggered, this, [this] { firstPage(); });
    connect(m_actPrevious, &QAction::triggered, this, [this] { prevPage(); });
    connect(m_actNext, &QAction::triggered, this, [this] { nextPage(); });
    connect(m_actLast, &QAction::triggered, this, [this] { lastPage(); });
    connect(m_actGoto, &QAction::triggered, this, &TReportPreviewWindow::gotoPage);

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    // Steps of 10 from 20 to 200, then 300, 400 and 500. The percentage is stored as item data,
    // which the zoom code reads instead of parsing the label.
    for (int step = 20; step <= 500; step += step < 200 ? 10 : 100)
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(step), step);
    m_zoomBox->setMinimumWidth(60);
    // Without focus the box cannot swallow the keys meant for scrolling and paging.
    m_zoomBox->setFocusPolicy(Qt::NoFocus);
    // Connected after the box is filled, because adding the first item already changes the current
    // index.
    connect(m_zoomBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TReportPreviewWindow::zoomIndexChanged);
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    m_pageBox->setPrefix(tr("Page: "));
    m_pageBox->setMinimum(1);
    m_pageBox->setMaximum(1);
    // Takes the one-argument loadPage, which ignores the page already shown. updateControls relies
    // on that when it sets the box.
    connect(m_pageBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            QOverload<int>::of(&TReportPreviewWindow::loadPage));

    m_toolbar->addAction(m_actPrint);
    m_toolbar->addAction(m_actPdf);
    m_toolbar->addAction(m_actCsv);
    m_toolbar->addAction(m_actZoomIn);
    m_toolbar->addAction(m_actZoomOut);
    m_toolbar->addAction(m_actZoom1);
    m_toolbar->addSeparator();
    m_toolbar->addWidget(m_zoomBox);
    m_toolbar->addAction(m_actFirst);
    m_toolbar->addAction(m_actPrevious);
    m_toolbar->addAction(m_actNext);
    m_toolbar->addAction(m_actLast);
    m_toolbar->addSeparator();
    m_toolbar->addAction(m_actGoto);
    m_toolbar->addWidget(m_pageBox);
    m_toolbar->addSeparator();
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_toolbar->addWidget(spacer);

    m_view->setScale(1.0);
    updateControls();
}

// m_output is destroyed with the members, before the base class deletes the child widgets. The
// view would outlive the pages, so its pointer is cleared first.
TReportPreviewWindow::~TReportPreviewWindow()
{
    m_view->setPages(nullptr);
}

void TReportPreviewWindow::retranslateUi() {}

// Calls QDialog's handler directly, so whatever TKorvunForm does in its own showEvent is bypassed.
void TReportPreviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
}

// Adding the action to the window as well makes its shortcut work without a toolbar button, and is
// what holds the next and previous report actions.
QAction *TReportPreviewWindow::makeAction(const QString &text, const QString &iconText, int icon, const QString &tip)
{
    auto *a = new QAction(style()->standardIcon(QStyle::StandardPixmap(icon)), text, this);
    a->setIconText(iconText);
    a->setToolTip(tip);
    addAction(a);
    return a;
}

// 0 without output, which makes loadPage refuse any page number.
int TReportPreviewWindow::pageCount() const
{
    return m_output ? m_output->pageCount() : 0;
}

// Takes ownership of the pages and deletes the former ones. nullptr empties the window.
void TReportPreviewWindow::setOutput(TReportPages *output)
{
    // The view lets go of the old pages before reset deletes them, so that no repaint can reach
    // freed memory.
    m_view->setPages(nullptr);
    m_output.reset(output);
    m_view->setPages(m_output.get());
    const int count = pageCount();
    // Lowering the maximum can clamp the value and emit valueChanged. Going from page 8 of an old
    // output to one of 3 pages would otherwise load page 3 on the way.
    m_pageBox->blockSignals(true);
    m_pageBox->setMaximum(qMax(1, count));
    m_pageBox->setSuffix(QStringLiteral("/%1").arg(count));
    m_pageBox->blockSignals(false);
    m_currentReport = 1;
    if (m_output)
        loadPage(1, Top);
    updateControls();
}

// Picks the largest step not above percent, searching from the top: 96 gives 90 and 250 gives 200.
// Values below 30 end at index 0, which is 20.
void TReportPreviewWindow::setZoomPercent(int percent)
{
    int index = 0;
    for (int i = m_zoomBox->count() - 1; i >= 1; --i) {
        if (m_zoomBox->itemData(i).toInt() <= percent) {
            index = i;
            break;
        }
    }
    m_zoomBox->setCurrentIndex(index);
    // setCurrentIndex emits nothing when the index stays the same, so the scale is applied
    // explicitly here.
    zoomIndexChanged(index);
}

int TReportPreviewWindow::zoomPercent() const
{
    return m_zoomBox->currentData().toInt();
}

void TReportPreviewWindow::zoomIndexChanged(int index)
{
    // An index of -1 yields no data and so 0, which leaves the scale as it is.
    const int value = m_zoomBox->itemData(index).toInt();
    if (value > 0)
        m_view->setScale(value / 100.0);
}

void TReportPreviewWindow::zoomPlus()
{
    if (m_zoomBox->currentIndex() < m_zoomBox->count() - 1)
        m_zoomBox->setCurrentIndex(m_zoomBox->currentIndex() + 1);
}

void TReportPreviewWindow::zoomMinus()
{
    if (m_zoomBox->currentIndex() > 0)
        m_zoomBox->setCurrentIndex(m_zoomBox->currentIndex() - 1);
}

void TReportPreviewWindow::zoom1()
{
    setZoomPercent(100);
}

void TReportPreviewWindow::nextPage(int position)
{
    if (m_currentPage < pageCount())
        loadPage(m_currentPage + 1, position);
}

void TReportPreviewWindow::prevPage(int position)
{
    if (m_currentPage > 1)
        loadPage(m_currentPage - 1, position);
}

void TReportPreviewWindow::firstPage(int position)
{
    loadPage(1, position);
}

// With no pages this asks for page 0, which loadPage rejects.
void TReportPreviewWindow::lastPage(int position)
{
    loadPage(pageCount(), position);
}

void TReportPreviewWindow::nextReport()
{
    if (!m_output || m_currentReport >= m_output->reportCount())
        return;
    // Reports count from 1 as pages do. The number is raised before loadPage so that the controls
    // it updates already see the new report.
    ++m_currentReport;
    loadPage(m_output->reportStart(m_currentReport), Top);
    // loadPage returns early if the start page is out of range; this call brings the report
    // buttons up to date even then.
    updateControls();
}

void TReportPreviewWindow::prevReport()
{
    if (!m_output || m_currentReport <= 1)
        return;
    --m_currentReport;
    loadPage(m_output->reportStart(m_currentReport), Top);
    updateControls();
}

void TReportPreviewWindow::gotoPage()
{
    bool ok = false;
    // The upper limit is kept at 1 or more so that the dialog gets a valid range when there are no
    // pages.
    const int page = QInputDialog::getInt(this, tr("Go to page"), tr("Page number:"), 1, 1, qMax(1, pageCount()), 1, &ok);
    if (ok && m_output)
        loadPage(page, Top);
}

// Slot of the page box. The comparison ends the loop in which loadPage(int, int) sets the box
// through updateControls and the box reports the change back here.
void TReportPreviewWindow::loadPage(int pageno)
{
    if (pageno != m_currentPage && m_output)
        loadPage(pageno, Top);
}

// The one place where m_currentPage changes. A number outside 1 to pageCount() is ignored and
// leaves page, controls and scroll position alone.
void TReportPreviewWindow::loadPage(int pageno, int position)
{
    if (!m_output || pageno < 1 || pageno > pageCount())
        return;
    m_view->showPage(pageno);
    // Has to precede updateControls, which compares the page box with it and enables the buttons
    // by it.
    m_currentPage = pageno;
    updateControls();
    // Scrolling comes after showPage has resized the view, since the bar's range depends on the
    // new page's height.
    QScrollBar *bar = m_scroll->verticalScrollBar();
    if (position == Bottom)
        bar->setValue(bar->maximum());
    else {
        bar->setValue(bar->minimum());
        m_scroll->horizontalScrollBar()->setValue(0);
    }
}

void TReportPreviewWindow::updateControls()
{
    const bool has = m_output != nullptr;
    m_actFirst->setEnabled(has && m_currentPage > 1);
    m_actPrevious->setEnabled(has && m_currentPage > 1);
    m_actNext->setEnabled(has && m_currentPage < pageCount());
    m_actLast->setEnabled(has && m_currentPage < pageCount());
    m_actNextReport->setEnabled(has && m_currentReport < m_output->reportCount());
    m_actPrevReport->setEnabled(has && m_currentReport > 1);
    // Setting the box emits valueChanged, which ends in the one-argument loadPage without effect
    // because the page is already current.
    if (m_pageBox->value() != m_currentPage)
        m_pageBox->setValue(m_currentPage);
}

void TReportPreviewWindow::printPages(QPrinter *printer)
{
    if (!m_output)
        return;
    // Full page puts the origin at the paper's corner instead of the printable area's, matching
    // the coordinates of the stored pages. Layout settings must be made before painter.begin.
    printer->setFullPage(true);
    printer->setPageOrientation(m_output->orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setPageSize(QPageSize(m_output->pageSize == 2 ? QPageSize::Letter : QPageSize::A4));
    QPainter painter;
    if (!painter.begin(printer))
        return;
    int from = 1, to = pageCount();
    if (printer->printRange() == QPrinter::PageRange) {
        // The range is clamped to the existing pages: with 10 pages, a request for 8 to 20 prints
        // 8, 9 and 10.
        from = qMax(1, printer->fromPage());
        to = qMin(pageCount(), printer->toPage());
    }
    // Points to device dots: a printer at 144 dpi gives a factor of 2.
    const qreal f = printer->resolution() / 72.0;
    bool first = true;
    for (int i = from; i <= to; ++i) {
        // begin already opened the first sheet, so newPage comes only between pages; otherwise the
        // print would start with a blank one.
        if (!first)
            printer->newPage();
        first = false;
        // save and restore keep the scaling from adding up: with a factor of 2, the second page
        // would otherwise be drawn at 4.
        painter.save();
        painter.scale(f, f);
        m_output->paintPage(painter, i - 1);
        painter.restore();
    }
    painter.end();
}

void TReportPreviewWindow::print()
{
    if (!m_output)
        return;
    // Declared before the dialog, which works on this printer, so that the dialog is destroyed
    // first.
    QPrinter printer(QPrinter::ScreenResolution);
    std::unique_ptr<QPrintDialog> dialog(newPrintDialog(&printer, this));
    dialog->setMinMax(1, pageCount());
    if (dialog->exec() == QDialog::Accepted)
        printPages(&printer);
}

// Uses the replaceable saveFileDialog if one is set, else Qt's own dialog. Both callers take an
// empty result as a cancelled choice.
static QString askSaveFile(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    if (TReportPreviewWindow::saveFileDialog)
        return TReportPreviewWindow::saveFileDialog(parent, caption, path, filter);
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

// Joins the last used folder, the translated name and the extension, for example
// folder/report.pdf. If fileNameSafeText leaves nothing of the translation, the plain name is
// used.
QString TReportPreviewWindow::suggestedPath(const QString &extension) const
{
    //: the name a saved report is offered under, without its extension
    QString name = fileNameSafeText(tr("report", "file name"));
    if (name.isEmpty())
        name = QStringLiteral("report");
    return m_outputFolder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
}

void TReportPreviewWindow::printPDF()
{
    if (!m_output)
        return;
    const QString name = askSaveFile(this, tr("Save PDF File"), suggestedPath(QStringLiteral("pdf")),
                                     tr("Pdf files (*.pdf);;All files (*.*)"));
    if (name.isEmpty())
        return;
    // The window takes no input while the file is written, so the pages cannot be paged or printed
    // meanwhile.
    setEnabled(false);
    // Remembered before writing, so the next save starts in this folder even if this one fails.
    m_outputFolder = QFileInfo(name).absolutePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = writeReportPdf(*m_output, name);
    // Cursor and window are restored before the message box, which the user has to be able to
    // answer normally.
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (!error.isEmpty())
        QMessageBox::warning(this, tr("Save PDF File"), error, QMessageBox::Ok);
}

// Exports through the report run, not from the pages, so it needs m_report. runPreview sets that
// pointer for as long as the window is open.
void TReportPreviewWindow::printCSV()
{
    if (!m_report)
        return;
    const QString name = askSaveFile(this, tr("Export to CSV File"), suggestedPath(QStringLiteral("csv")),
                                     tr("Csv files (*.csv);;All files (*.*)"));
    if (name.isEmpty())
        return;
    m_outputFolder = QFileInfo(name).absolutePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = m_report->exportCsv(name);
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        QMessageBox::warning(this, tr("Export to CSV File"), error, QMessageBox::Ok);
}
