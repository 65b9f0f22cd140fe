#pragma once

// Downloads one small file into memory under the shared progress window.

#include "widgets/progress.h"
#include "core/taskresult.h"

class QNetworkAccessManager;
class QNetworkReply;

class TGetSmallFileFromUrl : public TLongRunningTask
{
    Q_OBJECT
public:
    TGetSmallFileFromUrl(QWidget *parent, const QString &caption);
    ~TGetSmallFileFromUrl() override;

    void get(const QString &url);
    bool checkReply(QNetworkReply *reply);

    QByteArray data() const { return m_data; }
    TTaskResult result() const { return m_result; }

public slots:
    void get_cancelled();

private:
    QByteArray m_data;
    QNetworkAccessManager *m_manager;
    TTaskResult m_result;
    QString m_caption;
};

// True when the file was fetched; result gets the failure otherwise.
bool getSmallFile(TTaskResult &result, QWidget *parent, const QString &caption, const QString &url,
                  QByteArray &data);
