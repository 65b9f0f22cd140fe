#pragma once

// Downloads one small file into memory under the shared progress window.
// Only https (with the normal certificate checks), plain http to this
// machine and, when asked for, "file:" addresses are fetched; a transfer
// has a time-out and a size cap, and Cancel aborts it.

#include "widgets/progress.h"
#include "core/taskresult.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

class TGetSmallFileFromUrl : public TLongRunningTask
{
    Q_OBJECT
public:
    TGetSmallFileFromUrl(QWidget *parent, const QString &caption);
    ~TGetSmallFileFromUrl() override;

    // allowFile: the address is the configured content address and may be a "file:" one.
    void get(const QString &url, bool allowFile = false);
    bool checkReply(QNetworkReply *reply);

    QByteArray data() const { return m_data; }
    TTaskResult result() const { return m_result; }

    // The most a file may hold, and the time a transfer may take (tests shorten it).
    static constexpr qint64 maxBytes = 64 * 1024 * 1024;
    static void setTransferTimeout(int milliseconds);
    static int transferTimeout();
    // Whether an address may be fetched: https, http to 127.0.0.1, ::1 or localhost, file: when allowed.
    static bool isAllowedAddress(const QUrl &url, bool allowFile);

public slots:
    void get_cancelled();

private:
    void abortTooLarge();

    QByteArray m_data;
    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    TTaskResult m_result;
    QString m_caption;
    bool m_cancelled = false;
    bool m_tooLarge = false;
    bool m_refused = false;
};

// True when the file was fetched; result gets the failure otherwise.
bool getSmallFile(TTaskResult &result, QWidget *parent, const QString &caption, const QString &url,
                  QByteArray &data, bool allowFile = false);
