#include "exchange/smallfile.h"

#include "core/versioninfo.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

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
    delete m_manager;
}

void TGetSmallFileFromUrl::get_cancelled()
{
    m_result.set(QString(), TTaskResult::etUserCancelled);
}

void TGetSmallFileFromUrl::get(const QString &url)
{
    m_data.clear();
    m_result.clear();
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader, TProgramVersionInfo::instance()->userAgent().toUtf8());
    request.setAttribute(QNetworkRequest::FollowRedirectsAttribute, true);
    QNetworkReply *reply = m_manager->get(request);
    if (TProgressForm *form = window())
        connect(reply, &QNetworkReply::downloadProgress, form,
                [form](qint64 received, qint64 total) {
                    // the bar takes ints: scale large transfers to kilobytes
                    if (total > INT_MAX || received > INT_MAX)
                        form->setProgressValueMaximum(int(received / 1024), int(total / 1024));
                    else
                        form->setProgressValueMaximum(int(received), int(qMax<qint64>(total, 0)));
                });
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    checkReply(reply);
    reply->deleteLater();
}

bool TGetSmallFileFromUrl::checkReply(QNetworkReply *reply)
{
    const int error = reply->error();
    if (error != QNetworkReply::NoError) {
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
    if (!reply->request().url().toString().startsWith(QLatin1String("file:")) && status != 200) {
        m_result.set(tr("Unexpected status %1 returned.").arg(status), TTaskResult::etGeneralError);
        return false;
    }
    m_data = reply->readAll();
    if (m_data.isEmpty()) {
        m_result.set(tr("Returned information is empty."), TTaskResult::etGeneralError);
        return false;
    }
    return true;
}

bool getSmallFile(TTaskResult &result, QWidget *parent, const QString &caption, const QString &url,
                  QByteArray &data)
{
    TGetSmallFileFromUrl task(parent, caption);
    task.get(url);
    const TTaskResult outcome = task.result();
    result.setDetails(outcome.details());
    result.setErrorType(outcome.errorType());
    result.setMessage(outcome.message());
    data = task.data();
    return result.errorType() == TTaskResult::etNoError;
}
