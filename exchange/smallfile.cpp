/*
 * Fetches the content of one address into memory and hands it back with a result that describes
 * any failure. getSmallFile() builds a task and calls get(), which checks the address, starts the
 * request and runs a local event loop until the reply has finished. Cancel, the size cap and a
 * refused redirect each set a flag before they abort, and get() reads these flags afterwards to
 * decide whether checkReply() may judge the reply. A time-out sets no flag and is judged as a
 * failed reply. A result without an error counts as success.
 */
#include "exchange/smallfile.h"

#include "core/versioninfo.h"
#include "database/requestgate.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
int g_timeoutMs = 30000;

QString tooLargeText()
{
    return TGetSmallFileFromUrl::tr("The file on the server is too large (more than %1 MB).")
        .arg(TGetSmallFileFromUrl::maxBytes / (1024 * 1024));
}

QString notAllowedText(const QUrl &url)
{
    return TGetSmallFileFromUrl::tr("The address %1 is not allowed.").arg(url.toDisplayString(QUrl::RemoveUserInfo));
}
}

// The value is shared by all downloads and read at each start of the timer; zero or a negative
// number brings back 30000 ms.
void TGetSmallFileFromUrl::setTransferTimeout(int milliseconds)
{
    g_timeoutMs = milliseconds > 0 ? milliseconds : 30000;
}

int TGetSmallFileFromUrl::transferTimeout()
{
    return g_timeoutMs;
}

// Scheme and host are compared in lower case. QUrl gives an IPv6 host without its brackets, hence
// the plain ::1 below.
bool TGetSmallFileFromUrl::isAllowedAddress(const QUrl &url, bool allowFile)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("http")) {
        const QString host = url.host().toLower();
        return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1")
               || host == QLatin1String("localhost");
    }
    if (scheme == QLatin1String("file"))
        return allowFile;
    // Any other scheme, and an address without one, is refused.
    return false;
}

TGetSmallFileFromUrl::TGetSmallFileFromUrl(QWidget *parent, const QString &caption)
    : TLongRunningTask(true, parent, caption, false, TProgressForm::animCloud, 0),
      m_manager(new QNetworkAccessManager),
      m_caption(caption)
{
    if (TProgressForm *form = window()) {
        form->show();
        form->setMinimumWidth(300);
        connect(form, &TProgressForm::cancelled, this, &TGetSmallFileFromUrl::get_cancelled);
    }
}

TGetSmallFileFromUrl::~TGetSmallFileFromUrl()
{
    // The manager has no QObject parent, so it is freed here; a reply still waiting for its
    // deleteLater() is its child and goes with it.
    delete m_manager;
}

void TGetSmallFileFromUrl::get_cancelled()
{
    // Set before abort(): the flag makes get() skip checkReply(), which would replace the
    // cancelled result with a connection error.
    m_cancelled = true;
    m_result.set(QString(), TTaskResult::etUserCancelled);
    if (m_reply)
        m_reply->abort();
}

void TGetSmallFileFromUrl::abortTooLarge()
{
    // Header and progress signals can report the same excess, so only the first call aborts. get()
    // sets the message once its loop has ended.
    if (m_tooLarge)
        return;
    m_tooLarge = true;
    if (m_reply)
        m_reply->abort();
}

void TGetSmallFileFromUrl::get(const QString &url, bool allowFile)
{
    // Drops what an earlier call left behind, so a refused address returns with empty data.
    m_data.clear();
    m_result.clear();
    m_cancelled = m_tooLarge = m_refused = false;
    const QUrl address(url, QUrl::TolerantMode);
    if (!isAllowedAddress(address, allowFile)) {
        m_result.set(notAllowedText(address), TTaskResult::etGeneralError);
        return;
    }
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, TProgramVersionInfo::instance()->userAgent().toUtf8());
    // redirects are followed only to addresses this download may fetch (never to a file)
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    m_reply = reply;
    // Under this policy Qt holds a redirect until redirectAllowed is emitted. On a refusal,
    // m_refused keeps the text set here from being overwritten after the loop.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) {
        if (isAllowedAddress(target, false)) {
            emit reply->redirectAllowed();
        } else {
            m_refused = true;
            m_result.set(notAllowedText(target), TTaskResult::etGeneralError);
            reply->abort();
        }
    });
    // Stops an oversized file before its body arrives. A reply without a length header gives 0
    // here and is left to the byte count below.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
            abortTooLarge();
    });
    // total is -1 while the size is unknown, so the bytes received are tested too. Exactly
    // maxBytes still passes.
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes)
            abortTooLarge();
    });
    if (TProgressForm *form = window())
        connect(reply, &QNetworkReply::downloadProgress, form,
                [form](qint64 received, qint64 total) {
                    // the bar takes ints: scale large transfers to kilobytes
                    if (total > INT_MAX || received > INT_MAX)
                        form->setProgressValueMaximum(int(received / 1024), int(total / 1024));
                    else
                        form->setProgressValueMaximum(int(received), int(qMax<qint64>(total, 0)));
                });
    // the transfer times out only when nothing arrives for the whole interval
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    // The timer is the context object, so these connections end with it and the captured reference
    // is not used after get() returns.
    connect(reply, &QNetworkReply::downloadProgress, &timeout, [&timeout] { timeout.start(g_timeoutMs); });
    connect(reply, &QNetworkReply::metaDataChanged, &timeout, [&timeout] { timeout.start(g_timeoutMs); });
    // Started here as well, because a server that never answers sends no signal to start it. When
    // it fires, the reply ends with code 5 (operation cancelled), which checkReply() reports as a
    // connection failure.
    timeout.start(g_timeoutMs);
    // user input reaches the (application-modal) progress window, so Cancel works
    const TRequestGate::Hold underWay;
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timeout.stop();
    if (m_tooLarge)
        m_result.set(tooLargeText(), TTaskResult::etGeneralError);
    else if (!m_cancelled && !m_refused)
        checkReply(reply);
    reply->deleteLater();
}

bool TGetSmallFileFromUrl::checkReply(QNetworkReply *reply)
{
    const int error = reply->error();
    if (error != QNetworkReply::NoError) {
        // Qt keeps its content errors in this range: HTTP 404, for example, arrives as 203.
        if (error >= 200 && error <= 299)
            m_result.set(tr("We couldn't access the information on the server.  Error code %1.").arg(error),
                         TTaskResult::etGeneralError);
        else
            m_result.set(tr("We couldn't connect to the server - check your internet connection and try again.  "
                            "Error code %1.")
                             .arg(error),
                         TTaskResult::etGeneralError);
        return false;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A file: reply has no HTTP status and reads as 0, so it is exempt. For http and https only
    // 200 passes; 204 or 206 is a failure.
    if (!reply->request().url().toString().startsWith(QLatin1String("file:")) && status != 200) {
        m_result.set(tr("Unexpected status %1 returned.").arg(status), TTaskResult::etGeneralError);
        return false;
    }
    m_data = reply->readAll();
    // The last size check, on the bytes actually held. They are dropped so that data() is empty
    // after a failure.
    if (m_data.size() > maxBytes) {
        m_data.clear();
        m_result.set(tooLargeText(), TTaskResult::etGeneralError);
        return false;
    }
    if (m_data.isEmpty()) {
        m_result.set(tr("Returned information is empty."), TTaskResult::etGeneralError);
        return false;
    }
    return true;
}

bool getSmallFile(TTaskResult &result, QWidget *parent, const QString &caption, const QString &url,
                  QByteArray &data, bool allowFile)
{
    // data is overwritten on failure too, then with an empty array.
    TGetSmallFileFromUrl task(parent, caption);
    task.get(url, allowFile);
    const TTaskResult outcome = task.result();
    result.setDetails(outcome.details());
    result.setErrorType(outcome.errorType());
    result.setMessage(outcome.message());
    data = task.data();
    return result.errorType() == TTaskResult::etNoError;
}
