/*
 * Runs SQL as XML requests over HTTP(S) behind Qt's driver interface. open() stores the login and
 * startSession() looks for a host that accepts it; after that executeStatement() sends statements,
 * or collects changes in transactionDocument until commitTransaction() sends them together.
 * sendRequest() and sendSelect() both go through postRequest(), which waits in a nested event loop
 * until the reply, the time-out or a cancel ends it. lastResult is the shared outcome: the slots
 * write their errors there, and the senders, the XML source and the retry loops read it to decide
 * whether to go on.
 */
#include "database/clouddriver.h"

#include "database/cloudcursor.h"
#include "database/cloudresult.h"
#include "database/cloudsettings.h"
#include "database/cloudui.h"
#include "database/schemacache.h"

#include "core/utilities.h"
#include "core/versioninfo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScreen>
#include <QSqlField>
#include <QSqlError>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QXmlInputSource>

namespace THttpIBase {

namespace {
// Holds the one hook that all drivers share. As a static inside a function it is built on first
// use, so it can be set before any driver exists.
std::function<void(QSslConfiguration &)> &sslHook()
{
    static std::function<void(QSslConfiguration &)> hook;
    return hook;
}

// Adds the configured certificates to Qt's default TLS configuration, once per process. The
// settings must hold their caFiles before the first Driver is constructed, because later changes
// to the list are not read.
void loadCaFilesOnce()
{
    static bool done = false;
    if (done)
        return;
    // Set before the files are read, so a file that cannot be opened is skipped for good and not
    // tried again by the next driver.
    done = true;
    QList<QSslCertificate> extra;
    for (const QString &path : TCloudSettings::instance().caFiles) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QSslCertificate cert(&f, QSsl::Pem);
        // Only certificates issued by another one are taken; null, self-signed and blacklisted
        // ones are left out.
        if (!cert.isNull() && !cert.isSelfSigned() && !cert.isBlacklisted())
            extra << cert;
    }
    if (!extra.isEmpty()) {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        // The system's certificates stay in the list and the extra ones are appended to them.
        conf.setCaCertificates(conf.caCertificates() + extra);
        QSslConfiguration::setDefaultConfiguration(conf);
    }
}

bool isMainThread()
{
    // False as well while no application object exists.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Supplies tr() in the driver's translation context to the code of this file.
struct THttpIBaseDriverTexts
{
    Q_DECLARE_TR_FUNCTIONS(THttpIBase::Driver)
};

// Parses in steps, letting events through so that a cancel or time-out can stop it.
class TXmlInputSource : public QXmlInputSource
{
public:
    // Keeps a reference to the watched result, which must outlive the source; sendRequest() passes
    // the driver's lastResult.
    TXmlInputSource(const TTaskResult &watched, bool excludeUserInput)
        : watched(watched)
        , excludeUserInput(excludeUserInput)
    {
    }

    QChar next() override
    {
        ++counter;
        // Events run at every thousandth character, so 2500 characters give two turns, at 1000 and
        // 2000. In such a turn networkCancelled() can set the watched result.
        if (counter % 1000 == 0)
            QCoreApplication::processEvents(excludeUserInput ? QEventLoop::ExcludeUserInputEvents
                                                             : QEventLoop::AllEvents);
        // Tested for each character, so the parser meets the end of the document right after a
        // cancel and does not read the rest.
        if (!watched.isOk())
            return QChar(QXmlInputSource::EndOfDocument);
        return QXmlInputSource::next();
    }

private:
    int counter = 0;
    const TTaskResult &watched;
    bool excludeUserInput;
};

// host and port, for comparing service addresses
QString authorityOf(const QString &url)
{
    const QUrl u(url, QUrl::TolerantMode);
    // Without a host there is nothing to compare; redirectRefusal() takes the empty text as
    // unknown.
    if (u.host().isEmpty())
        return QString();
    // The port defaults to 443 and the host is put in lower case, so "Host" and "host:443" over
    // https both give "host:443".
    return u.host().toLower() + QLatin1Char(':') + QString::number(u.port(443));
}
}

void Driver::setSslConfigurationHook(std::function<void(QSslConfiguration &)> hook)
{
    // Replaces the hook for all drivers from their next https request on; an empty function
    // switches it off.
    sslHook() = std::move(hook);
}

Driver::Driver(QObject *parent)
    : QSqlDriver(parent)
{
    timeoutTimer = new QTimer(this);
    // Each request starts its timers anew, so one shot per start is enough.
    timeoutTimer->setSingleShot(true);
    connect(timeoutTimer, &QTimer::timeout, this, &Driver::networkKill);
    progressTimer = new QTimer(this);
    progressTimer->setSingleShot(true);
    progressTimer->setInterval(1000);
    connect(progressTimer, &QTimer::timeout, this, &Driver::networkShowProgress);
    network = new QNetworkAccessManager(this);
    // Qt needs the list type registered to carry it through a queued signal.
    qRegisterMetaType<QList<QSslError>>();
    connect(network, &QNetworkAccessManager::sslErrors, this, &Driver::networkSslErrors);
    loadCaFilesOnce();
}

Driver::~Driver()
{
    if (reply)
        reply->abort();
    // An armed progress display would otherwise stay behind with no driver left to hide it.
    if (progressArmed)
        ICloudUi::current()->hideProgress();
}

bool Driver::hasFeature(DriverFeature feature) const
{
    // QSqlDatabase::transaction() calls beginTransaction() only when this feature is reported.
    return feature == Transactions;
}

QSqlResult *Driver::createResult() const
{
    // The method is const by Qt's interface, but running a statement changes the driver's state,
    // hence the cast.
    return new Result(const_cast<Driver *>(this));
}

// Null while the connection is closed or has no name, since the cache is keyed by that name.
// tables(), record() and primaryIndex() then return empty answers.
TConnectionSchema *Driver::schema() const
{
    if (!isOpen() || m_connectionName.isEmpty())
        return nullptr;
    return TSchemaCache::instance().schemaFor(m_connectionName, const_cast<Driver *>(this),
                                              QStringLiteral("HTTPIBASE"));
}

QStringList Driver::tables(QSql::TableType type) const
{
    QStringList names;
    // Just user tables are listed; a request for views or system tables alone gets an empty list.
    if (!(type & QSql::Tables))
        return names;
    if (const TConnectionSchema *s = schema())
        names = s->tables.keys();
    return names;
}

QSqlRecord Driver::record(const QString &tableName) const
{
    const TConnectionSchema *s = schema();
    if (!s)
        return QSqlRecord();
    // the fields name the table as it was asked for, as with the Firebird driver
    QSqlRecord record = s->record(tableName);
    for (int i = 0; i < record.count(); ++i) {
        // field() returns a copy, so the changed field has to be put back with replace().
        QSqlField field = record.field(i);
        field.setTableName(tableName);
        record.replace(i, field);
    }
    return record;
}

QSqlIndex Driver::primaryIndex(const QString &tableName) const
{
    const TConnectionSchema *s = schema();
    if (!s)
        return QSqlIndex();
    const QSqlIndex stored = s->primaryIndex(tableName);
    // Built anew under the name asked for; the key's own name, the field order and the sort
    // directions are carried over.
    QSqlIndex index(tableName, stored.name());
    for (int i = 0; i < stored.count(); ++i) {
        QSqlField field = stored.field(i);
        field.setTableName(tableName);
        index.append(field, stored.isDescending(i));
    }
    return index;
}

// Keeps Qt's error and lastResult in step. An error without a type clears lastResult; the others
// are mapped to the nearest task error type, with etSqlErrorUnknown for those not listed.
void Driver::setLastError(const QSqlError &error)
{
    QSqlDriver::setLastError(error);
    if (error.type() == QSqlError::NoError) {
        lastResult.clear();
        return;
    }
    TTaskResult::ErrorType type = TTaskResult::etSqlErrorUnknown;
    switch (error.type()) {
    case QSqlError::ConnectionError:
        type = TTaskResult::etSqlErrorConnection;
        break;
    case QSqlError::StatementError:
        type = TTaskResult::etSqlErrorStatement;
        break;
    case QSqlError::TransactionError:
        type = TTaskResult::etTransactionLogic;
        break;
    default:
        break;
    }
    lastResult.set(error.databaseText(), type);
}

bool Driver::setError(const QString &message, TTaskResult::ErrorType type, QSqlError::ErrorType kind)
{
    // Calls the base class and not the override above, which would replace the caller's type: a
    // ConnectionError always maps to etSqlErrorConnection, so etNetworkError would be lost and
    // with it the retries that depend on it.
    QSqlDriver::setLastError(QSqlError(message, QString(), kind));
    return lastResult.set(message, type);
}

bool Driver::setErrorText(const QString &message)
{
    // Goes through the override, so lastResult gets etTransactionLogic.
    setLastError(QSqlError(message, QString(), QSqlError::TransactionError));
    return false;
}

void Driver::clearError()
{
    // The default error has no type, so this empties lastResult too.
    setLastError(QSqlError());
    sslErrors.clear();
}

bool Driver::open(const QString &db, const QString &user, const QString &password, const QString &host,
                  int port, const QString &connOpts)
{
    clearError();
    setOpen(false);
    setOpenError(false);
    serverUrl = host;
    // serverUrl changes when another host is tried or a redirect is followed; this copy keeps the
    // host as given, for redirectRefusal() to compare with.
    configuredUrl = host;
    if (connOpts.contains(QLatin1String("USE_TOKEN"))) {
        launchToken = db;
        tokenMode = true;
    } else {
        // A token left from an earlier open would make startSession() send it in place of the name
        // and password.
        launchToken.clear();
        tokenMode = false;
        login.schoolCode = db;
        login.loginName = user;
        login.password = password;
    }
    // The port field holds the application number, not a network port.
    programId = port;
    useSsl = connOpts.contains(QLatin1String("USE_SSL"));
    if (startSession())
        setOpen(true);
    else
        setOpenError(true);
    return isOpen();
}

void Driver::close()
{
    clearError();
    // The collected statements have not been sent yet, so dropping the document is all it takes to
    // undo them.
    if (inTransaction) {
        transactionDocument.clear();
        inTransaction = false;
    }
    setOpen(false);
    setOpenError(false);
}

void Driver::loginData(TCloudLoginData &out) const
{
    out = login;
    // This is the address in use, which after a fallback or redirect differs from the configured
    // one.
    out.serverUrl = serverUrl;
}

// Returns the reason as text for the error message, or an empty string when the redirect may be
// followed. Only host and port count, so a different path on a known host is accepted.
QString Driver::redirectRefusal(const QString &url) const
{
    if (!useSsl)
        return QStringLiteral("the connection does not use TLS.");
    const QString target = authorityOf(url);
    if (!target.isEmpty()) {
        if (target == authorityOf(normaliseUrl(configuredUrl, true)))
            return QString();
        for (const QString &h : builtInHosts) {
            if (target == authorityOf(normaliseUrl(h, true)))
                return QString();
        }
    }
    return QStringLiteral("the host is not a known service host.");
}

// Tries the configured host first, then the service hosts from the settings, and follows at most
// one redirect. Only a network error leads on to the next host; a server that answers with a
// refusal ends the search, as the others are not asked about the same login.
bool Driver::startSession()
{
    // The reset must leave loginName and password in place: open() stored them just before and
    // they are read below.
    login.reset();
    builtInHosts.clear();
    for (const QString &h : TCloudSettings::instance().serviceHosts) {
        if (!h.trimmed().isEmpty())
            builtInHosts << h.trimmed();
    }
    QDomDocument request;
    QDomElement root = newRequest(request, QStringLiteral("start"));
    if (!launchToken.isEmpty()) {
        root.setAttribute(QStringLiteral("loginToken"), launchToken);
    } else {
        root.setAttribute(QStringLiteral("loginName"), login.loginName);
        root.setAttribute(QStringLiteral("password"), login.password);
    }
    int width = 0;
    int height = 0;
    qreal ratio = 1.0;
    // A program without a GUI application has no screens and reports 0 by 0 with a ratio of 1.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QScreen *screen = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->screen()
                                                         : QGuiApplication::primaryScreen();
        if (screen) {
            width = screen->geometry().width();
            height = screen->geometry().height();
        }
        ratio = qApp->devicePixelRatio();
    }
    appendTextElement(root, QStringLiteral("monitor_width"), QString::number(width));
    appendTextElement(root, QStringLiteral("monitor_height"), QString::number(height));
    appendTextElement(root, QStringLiteral("device_pixel_ratio"), QString::number(ratio, 'g', 6));

    QDomDocument reply;
    // a refusal for too many attempts says when the next may go
    auto refusal = [this, &reply] {
        // sendRequest() leaves a refused reply in the document, so its "wait" can still be read
        // here. After a network failure the document is empty and the tag test fails.
        const QDomElement root = reply.documentElement();
        if (root.tagName().compare(QLatin1String("error"), Qt::CaseInsensitive) == 0)
            login.retryAfterSecs = qMax(0, intAttribute(root, QStringLiteral("wait"), 0));
        return false;
    };
    bool sent = false;
    QString tried;
    if (!serverUrl.isEmpty()) {
        serverUrl = normaliseUrl(serverUrl, useSsl);
        tried = serverUrl;
        sent = sendRequest(request, reply);
        // Any other error means the server was reached, so no other host is tried.
        if (!sent && !lastResult.isNetworkError())
            return refusal();
    }
    // A launch token is sent only to the host it came with, apart from an accepted redirect.
    if (!sent && !tokenMode) {
        for (const QString &entry : qAsConst(builtInHosts)) {
            serverUrl = normaliseUrl(entry, useSsl);
            // The configured host may be in the list too and has just failed.
            if (serverUrl == tried)
                continue;
            sent = sendRequest(request, reply);
            if (sent)
                break;
            if (!lastResult.isNetworkError())
                return refusal();
        }
    }
    if (!sent) {
        // lastResult is still ok only when no request was made, as with an empty host and an empty
        // list.
        if (lastResult.isOk())
            setError(QStringLiteral("No cloud service host is configured"), TTaskResult::etNetworkError,
                     QSqlError::ConnectionError);
        return false;
    }
    const QString redirect = reply.documentElement().attribute(QStringLiteral("redirecturl"));
    if (!redirect.isEmpty() && redirect != serverUrl) {
        const QString target = normaliseUrl(redirect, useSsl);
        // Compared again after normalising, because two spellings of one address are no redirect.
        if (target != serverUrl) {
            // followed only over TLS and only to a known service host
            const QString refused = redirectRefusal(target);
            if (!refused.isEmpty()) {
                setError(QStringLiteral("Redirect to %1 refused: %2").arg(target, refused),
                         TTaskResult::etClientLogic, QSqlError::ConnectionError);
                return false;
            }
            // The same start document goes to the new host, and its reply replaces the first. A
            // "redirecturl" in that second reply is not looked at.
            serverUrl = target;
            if (!sendRequest(request, reply))
                return refusal();
        }
    }
    const QDomElement replyRoot = reply.documentElement();
    const QString version = replyRoot.attribute(QStringLiteral("version"));
    // The versions are compared as text, which needs the same number of digits on both sides:
    // "1019" is refused and "1020" passes. A missing attribute is an empty string and is refused
    // too.
    if (version < QLatin1String(minServerVersion)) {
        setError(QStringLiteral("Server version %1 is too old for this client. Version %2 is required.")
                     .arg(version, QLatin1String(minServerVersion)),
                 TTaskResult::etInvalidServerResponse, QSqlError::StatementError);
        return false;
    }
    storeStartReply(replyRoot);
    return true;
}

void Driver::storeStartReply(const QDomElement &root)
{
    login.userNum = intAttribute(root, QStringLiteral("userNum"), -2);
    login.sessionId = root.attribute(QStringLiteral("sessionId"));
    login.mediaItemSizeLimit = intAttribute(root, QStringLiteral("media_item_size_limit"), 0);
    login.mediaItemSizeWarningLimit = intAttribute(root, QStringLiteral("media_item_size_warning_limit"), 0);
    login.browserEnabled = boolAttribute(root, QStringLiteral("browser_enabled"), false);
    // The server's school code wins over the one given; a token login gets its code from here.
    if (root.hasAttribute(QStringLiteral("school")))
        login.schoolCode = root.attribute(QStringLiteral("school"));
    for (QDomElement p = root.firstChildElement(QStringLiteral("program")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("program")))
        login.programs.append(TCloudProgramRights::fromElement(p));
    const QDomElement urls = root.firstChildElement(QStringLiteral("download_urls"));
    // A missing "download_urls" gives a null element without children, so the loop does not run.
    for (QDomElement v = urls.firstChildElement(QStringLiteral("value")); !v.isNull();
         v = v.nextSiblingElement(QStringLiteral("value")))
        login.downloadUrls << v.text();
    const QDomElement lti = root.firstChildElement(QStringLiteral("lti_data"));
    // Tells an empty "lti_data" element from a missing one, which the text alone cannot.
    login.hasLtiData = !lti.isNull();
    login.ltiData = lti.text();
    // Applies from the next request on; the start request itself ran with the value held before.
    responseTimeoutSecs = intAttribute(root, QStringLiteral("response_timeout_secs"), 30);
}

// Empty when no TLS error was noted, so callers can append it without a test. Otherwise it lists
// the errors and the certificates of the default configuration, including those from
// loadCaFilesOnce().
QString Driver::sslErrorReport() const
{
    if (sslErrors.isEmpty())
        return QString();
    QString out = QStringLiteral("\nSSL errors:\n") + sslErrors.join(QLatin1Char('\n'))
                  + QStringLiteral("\n\nCertificates:\n");
    const QList<QSslCertificate> certs = QSslConfiguration::defaultConfiguration().caCertificates();
    for (const QSslCertificate &c : certs) {
        QString flags;
        if (c.isBlacklisted())
            flags += THttpIBaseDriverTexts::tr(" blacklisted");
        if (c.isNull())
            flags += THttpIBaseDriverTexts::tr(" null");
        out += QStringLiteral("O=%1, CN=%2 (%3 - %4)%5\n")
                   .arg(c.issuerInfo(QSslCertificate::Organization).join(QStringLiteral(", ")),
                        c.issuerInfo(QSslCertificate::CommonName).join(QStringLiteral(", ")),
                        c.effectiveDate().toString(Qt::TextDate), c.expiryDate().toString(Qt::TextDate), flags);
    }
    return out;
}

bool Driver::postRequest(QDomDocument &request, QByteArray &data, bool &excludeUserInput)
{
    const QString kind = request.documentElement().tagName();
    // The waiting loop delivers events, and a slot among them could start another request. That
    // one would overwrite reply and runningLoop while the first still needs them, so it is
    // refused.
    if (runningLoop) {
        setError(THttpIBaseDriverTexts::tr("Recursive cloud request with %1, last %2").arg(kind, lastRequestKind),
                 TTaskResult::etClientLogic, QSqlError::StatementError);
        return false;
    }
    // Each attempt starts with a clean result; otherwise a resend would fail on the error of the
    // attempt before.
    lastResult.clear();
    lastRequestKind = kind;

    const QUrl url(serverUrl, QUrl::TolerantMode);
    if (url.scheme() == QLatin1String("http") && !TCloudSettings::instance().allowsPlainHttp(url.host()))
        return setError(QStringLiteral("Plain HTTP is not allowed for %1").arg(url.host()),
                        TTaskResult::etClientLogic, QSqlError::ConnectionError);

    ICloudUi *ui = ICloudUi::current();
    excludeUserInput = true;
    QObject *cancel = ui->longTaskActive() ? ui->cancelSource() : nullptr;
    if (cancel) {
        // Connected once per source. Connecting again for every request would make one cancel run
        // the slot several times.
        if (cancel != cancelSource) {
            if (cancelSource)
                disconnect(cancelSource, SIGNAL(cancelled()), this, SLOT(networkCancelled()));
            cancelSource = cancel;
            connect(cancel, SIGNAL(cancelled()), this, SLOT(networkCancelled()));
        }
        // The user's click on cancel is input, so it must get through while the request waits.
        excludeUserInput = false;
    } else if (!ui->longTaskActive() && isMainThread()) {
        // a resend after a time-out says so at once
        ui->armProgress(resending ? THttpIBaseDriverTexts::tr("The server did not answer in time. Trying again...")
                                  : THttpIBaseDriverTexts::tr("Accessing server"));
        progressArmed = true;
        // An ordinary request shows progress only when it takes longer than a second; a resend
        // shows it as soon as the loop runs.
        progressTimer->start(resending ? 0 : 1000);
    }

    QByteArray body = request.toByteArray(1);
    data.clear();
    // Over plain HTTP the body is scrambled with the configured key; over https it is sent as it
    // is.
    const bool plain = url.scheme() != QLatin1String("https");
    if (plain)
        scrambleBytes(body, TCloudSettings::instance().scrambleKey);

    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::UserAgentHeader, TProgramVersionInfo::instance()->userAgent().toUtf8());
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    // Qt must not follow HTTP redirects by itself: a change of host goes through the "redirecturl"
    // attribute and the check in redirectRefusal().
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!plain && sslHook()) {
        // The hook changes a copy, which takes effect only when it is set on the request again.
        QSslConfiguration conf = req.sslConfiguration();
        sslHook()(conf);
        req.setSslConfiguration(conf);
    }
    if (reply)
        reply->deleteLater();
    reply = network->post(req, body);
    connect(reply.data(), &QNetworkReply::finished, this, &Driver::networkFinished);

    // A server value of 0 or less still gives one second; the default of 30 gives 30000 ms.
    timeoutTimer->start(qMax(1, responseTimeoutSecs) * 1000);
    QEventLoop loop;
    runningLoop = &loop;
    // Blocks here until networkFinished(), networkKill() or networkCancelled() quits the loop. The
    // last two set lastResult first.
    loop.exec(excludeUserInput ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    // The slots take a null loop as "no request is waiting", so a late time-out does nothing.
    runningLoop = nullptr;
    timeoutTimer->stop();
    progressTimer->stop();
    if (progressArmed && isMainThread()) {
        ui->hideProgress();
        progressArmed = false;
    }

    // Still ok means neither time-out nor cancel ended the wait, so the reply itself decides.
    if (lastResult.isOk() && reply) {
        if (reply->error() != QNetworkReply::NoError) {
            setError(reply->errorString(), TTaskResult::etNetworkError, QSqlError::ConnectionError);
            lastResult.setDetails(lastResult.details() + sslErrorReport());
        } else {
            data = reply->readAll();
            // An XML reply begins with "<", so another first byte marks a scrambled body. The call
            // that scrambles requests turns it back, and the "<?xml" test below shows whether that
            // worked.
            if (!data.isEmpty() && data.at(0) != '<')
                scrambleBytes(data, TCloudSettings::instance().scrambleKey);
            QString headers;
            for (const QNetworkReply::RawHeaderPair &h : reply->rawHeaderPairs())
                headers += QString::fromLatin1(h.first) + QStringLiteral(": ") + QString::fromLatin1(h.second)
                           + QLatin1Char('\n');
            if (data.isEmpty()) {
                // Empty and non-XML answers count as network errors, so startSession() goes on to
                // another host and the retry loops apply.
                setError(QStringLiteral("Server response is empty."), TTaskResult::etNetworkError,
                         QSqlError::ConnectionError);
                lastResult.setDetails(QStringLiteral("HTTP headers:\n") + headers + sslErrorReport());
            } else if (!data.startsWith("<?xml")) {
                setError(QStringLiteral("Server response is not xml."), TTaskResult::etNetworkError,
                         QSqlError::ConnectionError);
                // At most 10240 bytes of the body go into the details.
                lastResult.setDetails(QStringLiteral("HTTP headers:\n") + headers + QStringLiteral("\nBody: ")
                                      + QString::fromUtf8(data.left(10240)) + sslErrorReport());
            }
        }
    } else if (lastResult.isOk()) {
        // The loop ended without an error, but the reply object is gone.
        setError(QStringLiteral("Request was abandoned"), TTaskResult::etNetworkError,
                 QSqlError::ConnectionError);
    }
    if (reply) {
        // After a time-out the transfer may still be running. runningLoop is already null, so the
        // finished signal this may cause is ignored.
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    return lastResult.isOk();
}

// Posts the request, parses the whole reply into replyDoc and checks its root. The document is
// empty after a network or XML error but stays filled after a refusal, which startSession() relies
// on.
bool Driver::sendRequest(QDomDocument &request, QDomDocument &replyDoc)
{
    const QString kind = request.documentElement().tagName();
    replyDoc.clear();
    QByteArray data;
    bool excludeUserInput = true;
    if (!postRequest(request, data, excludeUserInput))
        return false;
    TXmlInputSource source(lastResult, excludeUserInput);
    source.setData(data);
    QString message;
    int line = 0;
    int column = 0;
    if (!replyDoc.setContent(&source, false, &message, &line, &column)) {
        replyDoc.clear();
        // When a cancel cut the parsing short, its error is already set and must not be replaced
        // by "invalid xml".
        if (lastResult.isOk())
            setError(QStringLiteral("invalid xml, line %1 %2").arg(line).arg(message),
                     TTaskResult::etInvalidServerResponse, QSqlError::StatementError);
        return false;
    }
    if (!lastResult.isOk())
        return false;
    // Checked into a separate result, so that replyRefused() sets lastResult and Qt's error
    // together.
    TTaskResult check;
    if (!checkReply(check, replyDoc.documentElement(), kind)) {
        replyRefused(check);
        return false;
    }
    return true;
}

void Driver::replyRefused(const TTaskResult &check)
{
    // check may be lastResult itself, as sendSelect() passes it; message and type are then written
    // back unchanged and Qt's error is added.
    setError(check.message(), check.errorType(), QSqlError::StatementError);
    if (check.errorType() == TTaskResult::etSessionTimeout)
        ICloudUi::current()->showSessionTimeout(THttpIBaseDriverTexts::tr("Cloud session timeout"), check.message());
}

bool Driver::sendSelect(QDomDocument &request, Result *result)
{
    const QString kind = request.documentElement().tagName();
    // Old rows go first, so a failed request cannot leave those of the previous select.
    result->clearRows();
    QByteArray data;
    bool excludeUserInput = true;
    if (!postRequest(request, data, excludeUserInput))
        return false;
    // Reading watches lastResult, so a cancel that arrives while it lets
    // events through stops it at once.
    if (readSelectReply(lastResult, result, data, kind, excludeUserInput))
        return true;
    // Rows read before the failure are dropped; a result holds a whole reply or nothing.
    result->clearRows();
    // a cancel has set its own error
    if (QSqlDriver::lastError().type() == QSqlError::NoError)
        replyRefused(lastResult);
    return false;
}

// Returns the error message, empty on success. Outside a transaction the statement is sent at
// once. Inside one, changes are only collected, so a server error in them shows at commit, while
// selects are still sent immediately and do not see the collected changes.
QString Driver::executeStatement(Result *result, const QString &sql)
{
    clearError();
    QVector<BoundValue> binds;
    for (int i = 0; i < result->boundValueCount(); ++i)
        binds.append({result->protocolBindName(i), result->boundValue(i), int(result->bindValueType(i))});
    const bool select = result->isSelect();
    if (inTransaction && !select) {
        QDomElement root = transactionDocument.documentElement();
        // Created by the transaction's own document, to which it is appended below.
        QDomElement statement = transactionDocument.createElement(QStringLiteral("sql"));
        TTaskResult encoded;
        // A statement that cannot be encoded is not added; the transaction stays open with the
        // earlier ones.
        if (!encodeStatement(encoded, sql, binds, statement)) {
            setError(encoded.message(), encoded.errorType(), QSqlError::StatementError);
            return lastResult.message();
        }
        root.appendChild(statement);
        return QString();
    }
    QDomDocument request;
    QDomElement statement = newRequest(request, QStringLiteral("sql"));
    TTaskResult encoded;
    if (!encodeStatement(encoded, sql, binds, statement)) {
        setError(encoded.message(), encoded.errorType(), QSqlError::StatementError);
        return lastResult.message();
    }
    QDomDocument replyDoc;
    auto send = [&] { return select ? sendSelect(request, result) : sendRequest(request, replyDoc); };
    bool ok = send();
    // Only a select is repeated. A change may have been carried out although its reply was lost,
    // and sending it again could apply it twice.
    if (!ok && select && lastResult.isNetworkError()) {
        // Makes postRequest() show its "Trying again" text without delay.
        resending = true;
        ok = send();
        resending = false;
        // Goes on until the select succeeds, fails with another kind of error or the user
        // declines.
        while (!ok && lastResult.isNetworkError()) {
            if (!ICloudUi::current()->askRetry(
                    THttpIBaseDriverTexts::tr("Cloud network error in query"),
                    THttpIBaseDriverTexts::tr(
                        "We couldn't connect to your Cloud service.  We recommend that you try again by "
                        "clicking the Retry button?"),
                    lastResult.message() + QLatin1Char('\n') + lastResult.details()))
                break;
            ok = send();
        }
    }
    return lastResult.message();
}

bool Driver::beginTransaction()
{
    clearError();
    if (inTransaction)
        return setErrorText(THttpIBaseDriverTexts::tr("begin: transaction has already begun"));
    inTransaction = true;
    // The request is opened here and filled by executeStatement(); nothing is sent before the
    // commit.
    QDomElement root = newRequest(transactionDocument, QStringLiteral("transaction"));
    ++transactionCounter;
    // Written once per transaction, so every resend of the document in commitTransaction() carries
    // the same transId.
    root.setAttribute(QStringLiteral("transId"), transactionId(transactionCounter));
    return true;
}

bool Driver::commitTransaction()
{
    clearError();
    if (!inTransaction)
        return setErrorText(THttpIBaseDriverTexts::tr("commit: transaction has not begun"));
    QDomDocument replyDoc;
    bool ok = sendRequest(transactionDocument, replyDoc);
    // The same document is sent again for as long as the network fails and the user agrees. A
    // refusal by the server ends the loop at once.
    while (!ok && lastResult.isNetworkError()) {
        if (!ICloudUi::current()->askRetry(
                THttpIBaseDriverTexts::tr("Cloud network error committing changes"),
                THttpIBaseDriverTexts::tr(
                    "We couldn't connect to your Cloud service.  We recommend that you try again by "
                    "clicking the Retry button?"),
                lastResult.message() + QLatin1Char('\n') + lastResult.details()))
            break;
        ok = sendRequest(transactionDocument, replyDoc);
    }
    // Dropped whatever the outcome: after a failed commit the statements are gone and must be run
    // again in a new transaction.
    transactionDocument.clear();
    inTransaction = false;
    return lastResult.isOk();
}

bool Driver::rollbackTransaction()
{
    clearError();
    if (!inTransaction)
        return setErrorText(THttpIBaseDriverTexts::tr("rollback: transaction has not begun"));
    // The server has seen none of the statements, so no request is needed.
    transactionDocument.clear();
    inTransaction = false;
    return true;
}

void Driver::networkCancelled()
{
    // Set before the loop ends and the reply is aborted, so postRequest() reports the cancel and
    // not the abort. It also stops a reply that is still being parsed, since the XML source
    // watches lastResult.
    setError(THttpIBaseDriverTexts::tr("User cancelled"), TTaskResult::etUserCancelled, QSqlError::ConnectionError);
    if (runningLoop)
        runningLoop->quit();
    if (reply)
        reply->abort();
}

void Driver::networkKill()
{
    if (!runningLoop)
        return;
    setError(THttpIBaseDriverTexts::tr("Request has timed-out"), TTaskResult::etNetworkKilled,
             QSqlError::ConnectionError);
    runningLoop->quit();
}

void Driver::networkShowProgress()
{
    ICloudUi *ui = ICloudUi::current();
    // The request may have ended or a long task begun since the timer was started; then nothing is
    // shown.
    if (!ui->longTaskActive() && progressArmed && runningLoop)
        ui->showProgress();
}

void Driver::networkFinished()
{
    // A late signal from an earlier reply must not end the wait for the current one.
    if (runningLoop && sender() == reply.data())
        runningLoop->quit();
}

// Only notes the errors for sslErrorReport(). Nothing tells Qt to ignore them, so the reply fails
// and postRequest() reports it.
void Driver::networkSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    for (const QSslError &e : errors) {
        const QSslCertificate c = e.certificate();
        sslErrors << QStringLiteral("%1 [O: %2, CN: %3]")
                         .arg(e.errorString(),
                              c.issuerInfo(QSslCertificate::Organization).join(QStringLiteral(", ")),
                              c.issuerInfo(QSslCertificate::CommonName).join(QStringLiteral(", ")));
    }
}

}
