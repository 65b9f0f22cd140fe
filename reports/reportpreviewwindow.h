/*
 * Declares the preview window with its scroll area and page view. The window owns the pages, the
 * view only borrows them, and the scroll area calls back into the window to turn pages at either
 * end of its range. Page and report numbers count from 1 throughout. The accessors hand out the
 * window's own widgets and actions, which stay its property.
 */
#pragma once

// The window in which a finished report is paged through, zoomed, printed,
// saved as PDF or exported as CSV.

#include <QScrollArea>
#include <functional>
#include <memory>

#include "widgets/forms.h"

class QAction;
class QComboBox;
class QSpinBox;
class QToolBar;
class TReportPages;
class TReportRun;
class TReportPreviewWindow;

// Shows one page of the output at a scale (1.0 = 100 %).
class TReportPageView : public QWidget
{
    Q_OBJECT
public:
    explicit TReportPageView(QWidget *parent = nullptr);
    // Borrowed pointer; nullptr leaves an empty grey view.
    void setPages(const TReportPages *pages);
    // Does not check the number: sizeHint and paintEvent treat one out of range as no page.
    void showPage(int page);
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }
    int page() const { return m_page; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TReportPages *m_pages = nullptr;
    int m_page = 1;
    qreal m_scale = 1.0;
};

// Turns the page when Page Up or Page Down is pressed at the end of the scroll range.
class TReportPreviewScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    TReportPreviewScrollArea(TReportPreviewWindow *window, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TReportPreviewWindow *m_window;
};

class TReportPreviewWindow : public TKorvunForm
{
    Q_OBJECT
public:
    // Where the new page is scrolled to after a page change.
    enum PagePosition { Top = 0, Bottom = 1 };

    explicit TReportPreviewWindow(QWidget *parent = nullptr);
    ~TReportPreviewWindow() override;

    // Takes ownership of output and shows its first page.
    void setOutput(TReportPages *output);
    TReportPages *output() const { return m_output.get(); }
    // Not owned. The caller resets it to nullptr before the run goes away; printCSV then does
    // nothing.
    void setReport(TReportRun *report) { m_report = report; }
    // Rounds down to a step of the zoom box, so zoomPercent can return less than was set.
    void setZoomPercent(int percent);
    int zoomPercent() const;
    int currentPage() const { return m_currentPage; }
    int pageCount() const;
    QString outputFolder() const { return m_outputFolder; }

    QAction *printAction() const { return m_actPrint; }
    QAction *pdfAction() const { return m_actPdf; }
    QAction *csvAction() const { return m_actCsv; }
    QAction *firstAction() const { return m_actFirst; }
    QAction *previousAction() const { return m_actPrevious; }
    QAction *nextAction() const { return m_actNext; }
    QAction *lastAction() const { return m_actLast; }
    QAction *nextReportAction() const { return m_actNextReport; }
    QAction *previousReportAction() const { return m_actPrevReport; }
    int currentReport() const { return m_currentReport; }
    QComboBox *zoomBox() const { return m_zoomBox; }
    QSpinBox *pageBox() const { return m_pageBox; }
    TReportPreviewScrollArea *scrollArea() const { return m_scroll; }
    TReportPageView *pageView() const { return m_view; }

    // Seams of the file dialogs (tests): caption, start path, filter -> chosen file or "".
    static std::function<QString(QWidget *, const QString &, const QString &, const QString &)> saveFileDialog;
    // Prints the pages (printing pages from..to when the printer asks for a range).
    void printPages(class QPrinter *printer);

    void retranslateUi() override;

public slots:
    void print();
    void printPDF();
    QString suggestedPath(const QString &extension) const;
    void printCSV();
    void zoomPlus();
    void zoomMinus();
    void zoom1();
    // Takes an index into the zoom box, not a percentage.
    void zoomIndexChanged(int index);
    void nextPage(int position = Top);
    void prevPage(int position = Top);
    void firstPage(int position = Top);
    void lastPage(int position = Top);
    void nextReport();
    void prevReport();
    void gotoPage();
    // Goes to the top of the page, and does nothing if it is already current.
    void loadPage(int pageno);
    void loadPage(int pageno, int position);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateControls();
    QAction *makeAction(const QString &text, const QString &iconText, int icon, const QString &tip);

    // The view holds a raw pointer to this object, so clear the view before replacing or deleting
    // it.
    std::unique_ptr<TReportPages> m_output;
    TReportRun *m_report = nullptr;
    int m_currentPage = 1;
    // Starts as the documents folder, then follows the folder of the last file chosen.
    QString m_outputFolder;
    QToolBar *m_toolbar;
    TReportPreviewScrollArea *m_scroll;
    TReportPageView *m_view;
    QComboBox *m_zoomBox;
    QSpinBox *m_pageBox;
    QAction *m_actPrint, *m_actPdf, *m_actCsv, *m_actZoomIn, *m_actZoomOut, *m_actZoom1;
    QAction *m_actFirst, *m_actPrevious, *m_actNext, *m_actLast, *m_actGoto;
    QAction *m_actNextReport, *m_actPrevReport;
    // Changed by nextReport and prevReport, and set back to 1 by setOutput.
    int m_currentReport = 1;
};
