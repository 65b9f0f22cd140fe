/*
 * Drives the report preview window: zoom, paging, printing, saving files, the progress form and
 * the painting of a page. For cases that need a finished report, pages() puts a small statement
 * and layout into params, runs them through TReportRun and returns the TReportPages for setOutput.
 * init() renews params and the paper setting before each case, so a case may change both. Two
 * cases open the window modally, and a timer closes it from within the modal loop, as the call
 * would otherwise not return.
 */
#include <QtTest>
#include <QTranslator>
#include <QPainter>
#include <QToolBar>
#include <QAction>
#include <QComboBox>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include "courses/syllabus.h"
#include "reports/reportpreviewwindow.h"
#include "reports/reportrun.h"
#include "widgets/progress.h"
#include "reportschool.h"

class TestReportPreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sizing();
    void zoomSteps_data();
    void zoomSteps();
    void pageKeys();
    void reportActions();
    void endlessDisablesPrinting();
    void printsAPageRange();
    void showsTheReportModally();
    void pdfAndCsvFromTheWindow();
    void progressMessages();
    void pageAsPrinted_data();
    void pageAsPrinted();

private:
    std::unique_ptr<TReportPages> pages(int rows, TReportRun **keep = nullptr);
    TReportSchool school;
    QTemporaryDir dir;
    // Runs hold a plain pointer to this object, so it must outlive any run made from it.
    std::unique_ptr<TReportParams> params;
};

void TestReportPreview::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(school.setUp(), qPrintable(school.error));
    // The window title starts with this name, and showsTheReportModally compares the full title.
    programSettings()->programName = QStringLiteral("Selvane");
}

void TestReportPreview::init()
{
    // The settings are shared by the whole program and endlessDisablesPrinting changes the paper,
    // so it is put back here; the page counts expected below also rest on A4.
    programSettings()->REPORT_PAPER = QStringLiteral("A4");
    params = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
}

// Runs a report with the given number of rows and returns its pages, or null when the run fails.
// With keep the caller receives the run and has to delete it; without keep it is deleted here.
std::unique_ptr<TReportPages> TestReportPreview::pages(int rows, TReportRun **keep)
{
    // Counts upwards inside the database, so no table is needed: rows 3 gives 1, 2 and 3. The
    // first select yields its row before the limit is looked at, so 1 is the smallest useful
    // value.
    params->sqlText = QStringLiteral("with recursive n(i) as (select 1 from rdb$database union all select i + 1 "
                                     "from n where i < %1) select i as NUM from n")
                          .arg(rows);
    // These band heights decide how many rows fit on a page, and with them the 3 pages that 120
    // rows are expected to fill.
    params->reportXml = QStringLiteral(
        "<report><datasource id=\"main\" kind=\"sql\"/><pageHeader height=\"10\"><label x=\"0\" y=\"0\" w=\"80\" "
        "h=\"6\">Numbers</label></pageHeader><detail datasource=\"main\" height=\"6\"><field x=\"0\" y=\"0\" "
        "w=\"20\" h=\"5\" column=\"NUM\"/></detail><pageFooter height=\"8\"><pageNumber x=\"100\" y=\"1\" w=\"80\" "
        "h=\"5\"/></pageFooter></report>");
    // Having the test object as parent means a run left behind by the early return is still
    // deleted in the end.
    auto *run = new TReportRun(params.get(), this);
    run->setReportXml(params->reportXml);
    if (!run->runReport())
        return nullptr;
    // The pages are taken out before the run is deleted, so they can live on without it.
    auto out = run->takePages();
    if (keep)
        *keep = run;
    else
        delete run;
    return out;
}

// Width and zoom are returned through the last two arguments. In the second call the expected 1152
// is 90 percent of the 1280 passed in, the same figure as the zoom.
void TestReportPreview::sizing()
{
    int width = 0, zoom = 0;
    previewWindowSizing(0, 1.0, 1920, width, zoom);
    QCOMPARE(width, 930);
    QCOMPARE(zoom, 100);
    previewWindowSizing(1, 1.0, 1280, width, zoom);
    QCOMPARE(width, 1152);
    QCOMPARE(zoom, 90);
}

// 100 is a zoom step itself. 250 is not and falls back to 200, while 10 and 1000 lie beyond the
// ends and become 20 and 500.
void TestReportPreview::zoomSteps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("chosen");
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("250") << 250 << 200;
    QTest::newRow("10") << 10 << 20;
    QTest::newRow("1000") << 1000 << 500;
}

void TestReportPreview::zoomSteps()
{
    QFETCH(int, percent);
    QFETCH(int, chosen);
    TReportPreviewWindow w;
    QCOMPARE(w.zoomBox()->count(), 22);
    w.setZoomPercent(percent);
    QCOMPARE(w.zoomPercent(), chosen);
    QCOMPARE(w.pageView()->scale(), chosen / 100.0);
}

// Checks that the page keys turn the page at the edge of the scroll range and land where reading
// goes on: at the bottom after going back, at the top after going forward.
void TestReportPreview::pageKeys()
{
    TReportPreviewWindow w;
    w.resize(900, 600);
    // release() gives the pages up to the window, so the test must not delete them.
    w.setOutput(pages(120).release());
    QCOMPARE(w.pageCount(), 3);
    w.setZoomPercent(100);
    w.show();
    // The scroll bar has a usable range only once the window has been laid out, so the checks wait
    // until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.previousAction()->isEnabled());
    w.lastAction()->trigger();
    QCOMPARE(w.currentPage(), 3);
    QScrollBar *bar = w.scrollArea()->verticalScrollBar();
    QCOMPARE(bar->value(), bar->minimum());
    QTest::keyClick(w.scrollArea(), Qt::Key_PageUp);
    QCOMPARE(w.currentPage(), 2);
    QCOMPARE(bar->value(), bar->maximum());
    // With a range of zero, top and bottom would be the same value and the comparisons around this
    // line would prove nothing.
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(w.scrollArea(), Qt::Key_PageDown);
    QCOMPARE(w.currentPage(), 3);
    QCOMPARE(bar->value(), bar->minimum());
    w.pageBox()->setValue(1);
    QCOMPARE(w.currentPage(), 1);
}

void TestReportPreview::reportActions()
{
    TReportPreviewWindow w;
    QVERIFY(!w.nextReportAction()->isEnabled());
    w.setOutput(pages(120).release());
    // One report: both report actions stay off, and they are not on the toolbar.
    QVERIFY(!w.nextReportAction()->isEnabled());
    QVERIFY(!w.previousReportAction()->isEnabled());
    const QList<QToolBar *> bars = w.findChildren<QToolBar *>();
    QVERIFY(!bars.isEmpty());
    QVERIFY(!bars.first()->actions().contains(w.nextReportAction()));
    // Two reports, the second from page 3 of three.
    auto two = pages(120);
    // Holds the first page of each report, counted from 1: report 1 covers pages 1 and 2, report 2
    // page 3. It is filled in before the window receives the pages.
    two->reportStarts = {1, 3};
    w.setOutput(two.release());
    QVERIFY(w.nextReportAction()->isEnabled());
    QVERIFY(!w.previousReportAction()->isEnabled());
    w.nextReportAction()->trigger();
    QCOMPARE(w.currentReport(), 2);
    QCOMPARE(w.currentPage(), 3);
    QVERIFY(!w.nextReportAction()->isEnabled());
    QVERIFY(w.previousReportAction()->isEnabled());
    // The action is disabled at the last report, and triggering a disabled action does nothing, so
    // the report stays at 2.
    w.nextReportAction()->trigger();
    QCOMPARE(w.currentReport(), 2);
    w.previousReportAction()->trigger();
    QCOMPARE(w.currentReport(), 1);
    QCOMPARE(w.currentPage(), 1);
}

void TestReportPreview::endlessDisablesPrinting()
{
    // Set before the window is built, because the actions are checked straight after construction,
    // without output. The trailing ~ selects endless pages.
    programSettings()->REPORT_PAPER = QStringLiteral("A4~");
    TReportPreviewWindow w;
    QVERIFY(!w.printAction()->isEnabled());
    QVERIFY(!w.pdfAction()->isEnabled());
    QCOMPARE(w.printAction()->toolTip(), QStringLiteral("Printing is not available when endless pages is selected"));
    QVERIFY(w.csvAction()->isEnabled());
}

// Prints pages 2 to 3 of three and counts the pages in the file. This needs the pdfinfo program on
// the path; if it cannot start, waitForFinished returns false and the test fails.
void TestReportPreview::printsAPageRange()
{
    TReportPreviewWindow w;
    w.setOutput(pages(120).release());
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("range.pdf"));
    printer.setOutputFileName(file);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    w.printPages(&printer);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    QVERIFY(info.waitForFinished(10000));
    QVERIFY2(info.readAllStandardOutput().contains("Pages:           2"), "two pages expected");
}

// Goes through showReport with class and date filters, so parameters, database, layout and window
// are tested together.
void TestReportPreview::showsTheReportModally()
{
    params->reportType = 7;
    params->classNum = 1000001;
    params->dateFrom = QDate(2024, 3, 1);
    params->dateTo = QDate(2024, 3, 31);
    QWidget parent;
    QString title;
    int count = 0;
    QString text;
    // showReport blocks until the window closes, so the timer has to be running beforehand; its
    // ticks arrive through the event loop of the modal window.
    QTimer poll;
    poll.setInterval(20);
    poll.start();
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *w = qobject_cast<TReportPreviewWindow *>(QApplication::activeModalWidget());
        // A tick may come before the window is active; it then does nothing and the next one tries
        // again.
        if (!w)
            return;
        // What the checks need is copied before reject(), since the window is not reachable once
        // showReport has returned.
        title = w->windowTitle();
        count = w->pageCount();
        text = w->output()->pageText(0);
        w->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/reports/report_preview.png"));
        w->reject();
    });
    TTaskResult r;
    QVERIFY2(showReport(*params, r, &parent), qPrintable(r.text()));
    QCOMPARE(title, QStringLiteral("Selvane Report Preview"));
    QCOMPARE(count, 1);
    QVERIFY2(text.contains(QStringLiteral("Brook, Ada")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("80.00")));
}

void TestReportPreview::pdfAndCsvFromTheWindow()
{
    // The window exports through the run, so it is kept alive here and deleted at the end.
    TReportRun *run = nullptr;
    auto out = pages(50, &run);
    QVERIFY(run);
    TReportPreviewWindow w;
    w.setOutput(out.release());
    w.setReport(run);
    QStringList asked;
    // Stands in for the file dialog, notes the caption and offered path, and answers with a name
    // chosen by the caption.
    TReportPreviewWindow::saveFileDialog = [&](QWidget *, const QString &caption, const QString &path, const QString &) {
        asked << caption + QLatin1Char('|') + path;
        return dir.filePath(caption.contains(QLatin1String("PDF")) ? QStringLiteral("w.pdf") : QStringLiteral("w.csv"));
    };
    w.pdfAction()->trigger();
    w.csvAction()->trigger();
    // The hook is static but the lambda refers to local variables, so it is taken out before any
    // check can leave the function.
    TReportPreviewWindow::saveFileDialog = nullptr;
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("w.pdf"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("w.csv"))));
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked.at(0).startsWith(QStringLiteral("Save PDF File|")));
    // The second dialog opens in the folder of the first file.
    QCOMPARE(asked.at(1), QStringLiteral("Export to CSV File|") + dir.path() + QStringLiteral("/report.csv"));

    // the offered name is in the program's language
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
    QCoreApplication::installTranslator(&french);
    asked.clear();
    // An empty answer stands for a cancelled dialog: nothing is saved, and the offered paths still
    // show the folder of the earlier files.
    TReportPreviewWindow::saveFileDialog = [&](QWidget *, const QString &, const QString &path, const QString &) {
        asked << path;
        return QString();
    };
    w.pdfAction()->trigger();
    w.csvAction()->trigger();
    TReportPreviewWindow::saveFileDialog = nullptr;
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(asked, QStringList({dir.path() + QStringLiteral("/rapport.pdf"), dir.path() + QStringLiteral("/rapport.csv")}));
    // The window lives until the end of the function, so it must let go of the run before the run
    // is deleted.
    w.setReport(nullptr);
    delete run;
}

void TestReportPreview::progressMessages()
{
    // Called for what it writes into params; the returned pages are dropped at once. One row gives
    // one page and so a single page message.
    pages(1);
    QStringList messages;
    TReportRun run(params.get());
    // Reads the progress form at the moment a signal arrives, recording what the user would see at
    // that step.
    auto note = [&] {
        if (TProgressForm *f = currentProgressForm())
            messages << f->progressMessage();
    };
    connect(&run, &TReportEngine::dataSourceOpen, this, note);
    connect(&run, &TReportEngine::pageProgress, this, note);
    QTimer poll;
    poll.setInterval(20);
    poll.start();
    connect(&poll, &QTimer::timeout, this, [] {
        if (auto *w = qobject_cast<TReportPreviewWindow *>(QApplication::activeModalWidget()))
            w->reject();
    });
    QWidget parent;
    // An empty string means success. The same run is used again below after the definition is
    // cleared, and then returns the reason as text.
    QCOMPARE(run.runPreview(&parent), QString());
    QCOMPARE(messages, QStringList({QStringLiteral("Running report"), QStringLiteral("Producing page 1")}));
    params->reportXml.clear();
    QCOMPARE(run.runPreview(&parent), QStringLiteral("Report definition is empty."));
}

void TestReportPreview::pageAsPrinted_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("scale 1") << 100;
    QTest::newRow("scale 2") << 200;
}

// The preview paints a page as it is printed: a text in the font the report
// measured it in, also where the definition names a family the machine lacks
// and the window's style sheet names another (the program's), so that a text
// that fits its box in the PDF fits it on screen.
void TestReportPreview::pageAsPrinted()
{
    QFETCH(int, zoom);
    // The page is made by hand, without the database. The window receives it through setOutput,
    // but this pointer is used again for paintPage while the window still exists.
    auto *out = new TReportPages;
    TReportPage page;
    page.size = QSizeF(300, 100);
    TReportPaintOp op;
    op.kind = TReportPaintOp::Text;
    op.text = QStringLiteral("Course Results by Entry");
    op.font = QFont(QStringLiteral("Arial"));
    op.font.setPointSizeF(14);
    op.font.setBold(true);
    op.flags = Qt::AlignLeft | Qt::AlignVCenter;
    op.rect = QRectF(20, 20, 260, 20);
    page.ops << op;
    out->pages << page;
    TReportPreviewWindow w;
    w.setStyleSheet(QStringLiteral("QWidget { font-family: \"Open Sans\"; font-size: 10pt; }"));
    w.setOutput(out);
    w.setZoomPercent(zoom);
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TReportPageView *view = w.pageView();
    // Cuts 10 pixels off each side, so the picture begins at the corner of the page, as the one
    // painted below does.
    const QImage shown =
        view->grab(QRect(10, 10, view->width() - 20, view->height() - 20)).toImage().convertToFormat(QImage::Format_RGB32);
    // the page painted as the PDF paints it: on a device without a font of its own
    QImage printed(shown.size(), QImage::Format_RGB32);
    // Gives the image the resolution of the view, converted from dots per inch to dots per metre:
    // 96 becomes 3780.
    printed.setDotsPerMeterX(qRound(view->logicalDpiX() / 0.0254));
    printed.setDotsPerMeterY(qRound(view->logicalDpiY() / 0.0254));
    printed.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&printed);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Page units are points, 72 to the inch. At 96 dpi, zoom 200 and a pixel ratio of 1 the
        // factor is 2 * 96 / 72, about 2.67, so the page width of 300 becomes 800 pixels.
        const qreal f = shown.devicePixelRatio() * zoom / 100.0 * view->logicalDpiX() / 72.0;
        p.scale(f, f);
        out->paintPage(p, 0);
    }
    // Counts pixels whose grey values differ by more than 96 of 255. Slight differences at
    // smoothed edges pass, but a shifted or different glyph does not.
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += qAbs(qGray(shown.pixel(x, y)) - qGray(printed.pixel(x, y))) > 96 ? 1 : 0;
    QCOMPARE(differing, 0);
}

// Windows and printing need a full QApplication, which this main creates.
QTEST_MAIN(TestReportPreview)
#include "tst_preview.moc"
