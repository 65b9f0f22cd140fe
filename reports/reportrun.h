#pragma once

// The program's report: the definition and query of a prepared
// TReportParams, adjusted to the school's paper settings, with every SQL data
// source bound to the parameters; progress in the shared progress window;
// preview, PDF and CSV.

#include <QPointer>

#include "reports/reportengine.h"
#include "reports/reportparams.h"

class TProgressForm;
class QWidget;

class TReportRun : public TReportEngine
{
    Q_OBJECT
public:
    TReportRun(TReportParams *params, QObject *parent = nullptr);
    ~TReportRun() override;

    TReportParams *params() const { return m_params; }
    int orientation() const { return m_orientation; }

    // Writes the CSV file of the parameters' rows; "" on success.
    QString exportCsv(const QString &fileName);
    // Runs the report into the preview window and shows it modally; "" on success.
    QString runPreview(QWidget *parent);
    // Runs the report straight into a PDF file; "" on success.
    QString runToPdf(const QString &fileName);

public slots:
    void dataSourceOpening();
    void pageStarted(int page);

protected:
    void definitionRead() override;
    QString translateText(const QString &text) const override;

private:
    void nameThePages();

    TReportParams *m_params;
    QPointer<TProgressForm> m_progressForm;
    bool m_pageMessagesOff = false;
    int m_orientation = 0;
};

// The preview window's minimum width and zoom for a page orientation on a screen.
void previewWindowSizing(int orientation, qreal scale, int screenWidth, int &width, int &zoom);

// Prepares the parameters and shows their report in the preview window.
bool showReport(TReportParams &params, TTaskResult &result, QWidget *parent);
