#pragma once

#include "database/cloudrights.h"
#include "database/requestgate.h"
#include "core/taskresult.h"

#include <QDomDocument>
#include <QObject>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class QXmlStreamReader;
class QSqlDatabase;
class QSqlQuery;
class QSslConfiguration;
class QSslError;
class QTimer;
class TConnectionSchema;

namespace fb {
class Cursor;
}

namespace THttpIBase {

class ITopicLevelBatch;
class Result;

// Where a media file is to be uploaded.
class MediaServerUploadParams : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QString mediaItemToken;
    QString mediaItemUrl;
    QUuid uuid;
};

// One bound value of a statement.
struct BoundValue
{
    QString name;
    QVariant value;
    int direction = 0; // QSql::In
};

// The SQL driver "HTTPIBASE": SQL as XML documents over HTTP(S) to the
// school's cloud service, with the cloud session and client-side transactions.
class Driver : public QSqlDriver
{
    Q_OBJECT
public:
    static const char *const clientVersion;     // "1022"
    static const char *const minServerVersion;  // "1020"

    explicit Driver(QObject *parent = nullptr);
    ~Driver() override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    bool hasFeature(DriverFeature feature) const override;
    void close() override;
    QSqlResult *createResult() const override;
    // The connection's schema, as the Firebird driver reports it: user tables,
    // columns and primary keys from the schema cache.
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    // The name of the connection the driver serves, under which the schema
    // cache knows its schema; the connection layer sets it.
    void setConnectionName(const QString &name) { m_connectionName = name; }
    QString connectionName() const { return m_connectionName; }
    bool open(const QString &db, const QString &user, const QString &password, const QString &host,
              int port, const QString &connOpts) override;
    void setLastError(const QSqlError &error) override;

    QString executeStatement(Result *result, const QString &sql);
    bool sendRequest(QDomDocument &request, QDomDocument &reply);
    bool startSession();
    TTaskResult lastTaskResult() const { return lastResult; }
    void loginData(TCloudLoginData &out) const;
    QString currentServerUrl() const { return serverUrl; }
    int responseTimeout() const { return responseTimeoutSecs; }

    // Side requests.
    TTaskResult topicLevels(ITopicLevelBatch &batch);
    bool mediaUpload(TTaskResult &result, const QUuid &mediaId, const QString &fileName,
                     const QString &checksum, MediaServerUploadParams &params);
    bool ltiResult(TTaskResult &result, const QString &resultData);

    bool setError(const QString &message, TTaskResult::ErrorType type, QSqlError::ErrorType kind);
    bool setErrorText(const QString &message);
    void clearError();

    // Protocol documents.
    QDomElement newRequest(QDomDocument &doc, const QString &kind) const;
    static bool encodeStatement(TTaskResult &result, const QString &sql, const QVector<BoundValue> &binds,
                                QDomElement &statement);
    static bool encodeValue(QDomDocument &doc, QDomElement &element, int type, const QVariant &value,
                            int decimals);
    // A value as the protocol writes it: the "v" attribute or the element's text.
    static bool valueText(int type, const QVariant &value, int decimals, QString &text, bool &inAttribute);
    // The texts valueText writes, from the engine's raw values: a double with
    // its places (-1: the shortest exact form), a date by its day number
    // from 17 November 1858 and a timestamp's milliseconds into the day.
    static void doubleText(double value, int decimals, QString &text);
    static void dateText(int days, QString &text);
    static void dateTimeText(int days, int msecsOfDay, QString &text);
    static bool decodeValue(const QDomElement &element, int type, QVariant &value);
    static QString typeName(int type);
    static int typeFromName(const QString &name);
    // A select held by an element of a parsed document, through readSelect.
    static bool decodeSelect(TTaskResult &result, Result *set, const QDomElement &element, int filterColumn,
                             const QVariant &filterValue);
    // The reader of every select's rows: from the start element that holds
    // them (its "fieldcount" and "recordcount") to its end element. With a
    // filter column only the rows whose value there is the filter value are
    // kept, and the record count is not checked. Lets events through now and
    // then; stops when result is no longer ok.
    // Given the reply's bytes (raw), rows in the exact form the service
    // writes are read from them directly; readAll is then set, the reader
    // left behind. Anything else goes through the reader.
    static bool readSelect(TTaskResult &result, Result *set, QXmlStreamReader &xml, int filterColumn,
                           const QVariant &filterValue, bool excludeUserInput = false,
                           const QByteArray *raw = nullptr, bool *readAll = nullptr);
    // A whole select reply of the request kind: the root checks of
    // checkReply, the rows, and the rest of the body well formed.
    static bool readSelectReply(TTaskResult &result, Result *set, const QByteArray &body, const QString &kind,
                                bool excludeUserInput = false);
    static void appendTextElement(QDomElement &parent, const QString &name, const QString &text);
    static int intAttribute(const QDomElement &element, const QString &name, int defaultValue);
    static bool boolAttribute(const QDomElement &element, const QString &name, bool defaultValue);
    // Reply checks after parsing: error reply, version and root name.
    static bool checkReply(TTaskResult &result, const QDomElement &root, const QString &kind);
    // Limits of every request body. The program's requests are three deep;
    // each element it writes takes more than 32 bytes, so no body of its own
    // within the service's 64 MB reaches the element limit, and the
    // document of one the service reads stays under half a gigabyte.
    static constexpr int maxRequestDepth = 6;
    static constexpr int maxRequestElements = 2 * 1024 * 1024;
    // No element the program writes has more than ten.
    static constexpr int maxRequestAttributes = 64;
    // Counts the elements, their nesting and each tag's attributes over the
    // bytes, in time that grows with the body's length; false with the reason
    // when one goes past its limit or the body has a document type
    // declaration. Malformed markup passes here and fails at the parse.
    static bool requestMarkupFits(const QByteArray &body, QString *error = nullptr);
    // Parses a request body as the service reads it: whitespace between
    // elements is layout, an element's whole text is kept even when it is
    // blanks only. False, with the reason in error, when the body is not
    // well formed, has a document type declaration or goes past the limits;
    // the time it takes grows with the body's length alone.
    static bool parseRequest(const QByteArray &body, QDomDocument &request, QString *error = nullptr);
    // Parses a reply body; false with "invalid xml, line %1 %2".
    static bool parseReply(TTaskResult &result, const QByteArray &body, QDomDocument &reply);
    static QString transactionId(int counter);
    static bool isSelectSql(const QString &sql);
    static QString normaliseUrl(const QString &url, bool useSsl);

    // Local answers in the reply format.
    static TTaskResult topicLevelsRequest(const QDomElement &request, QDomElement &response,
                                          const QSqlDatabase &connection);
    static bool encodeSelect(TTaskResult &result, QSqlQuery &query, QDomElement &element);
    // The same rows written as they are read, without a document: the
    // "fields" and "record" elements into body, and their counts for the
    // element's "fieldcount" and "recordcount". Rows past byteLimit bytes
    // (above 0) are an error.
    static bool writeSelect(TTaskResult &result, QSqlQuery &query, QByteArray &body, int &fieldCount,
                            int &recordCount, qint64 byteLimit = 0);
    // The fields of a select whose rows were read with the client library,
    // as the driver described them: the same text's rows read again that
    // way need no driver.
    struct DirectFields
    {
        QByteArray header;          // the "fields" element
        QVector<int> types;         // each column's variant type
        QVector<int> decimals;
        bool isEmpty() const { return types.isEmpty(); }
    };
    // A whole reply document of that form: rootName with its version and
    // counts around the rows; direct, when given, gets the fields when the
    // rows were read with the client library (else it is emptied).
    static bool selectReply(TTaskResult &result, QSqlQuery &query, const QString &rootName,
                            const QString &version, QByteArray &reply, qint64 byteLimit = 0,
                            DirectFields *direct = nullptr);
    // The same reply from the rows of a statement the client library ran,
    // under the fields kept for its text; false with unfit set and nothing
    // read when its columns do not read as those fields. The engine's
    // failure while the rows are read is thrown (fb::SqlException).
    static bool selectReply(TTaskResult &result, fb::Cursor &cursor, const DirectFields &fields,
                            const QString &rootName, const QString &version, QByteArray &reply,
                            qint64 byteLimit, bool &unfit);

    // Lets the program or a test adjust the TLS settings of every request (e.g. add a CA).
    static void setSslConfigurationHook(std::function<void(QSslConfiguration &)> hook);

private slots:
    void networkCancelled();
    void networkShowProgress();
    void networkFinished();
    void networkKill();
    void networkSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    TConnectionSchema *schema() const;
    // Posts the request and waits for the reply's body; false with the
    // error set. excludeUserInput says whether user input may be handled
    // meanwhile.
    bool postRequest(QDomDocument &request, QByteArray &data, bool &excludeUserInput);
    // A select request and its reply read into the result's rows.
    bool sendSelect(QDomDocument &request, Result *result);
    // The error of a reply the checks refused.
    void replyRefused(const TTaskResult &check);
    // Why a redirect to the URL is not followed; empty when it is.
    QString redirectRefusal(const QString &url) const;
    void storeStartReply(const QDomElement &root);
    QString sslErrorReport() const;

    bool inTransaction = false;
    std::unique_ptr<TRequestGate::Hold> transactionHold;
    TTaskResult lastResult;
    QString lastRequestKind;
    int transactionCounter = 0;
    int programId = 0;
    int responseTimeoutSecs = 30;
    TCloudLoginData login;
    QString serverUrl;
    QString configuredUrl;
    QStringList builtInHosts;
    QDomDocument transactionDocument;
    QEventLoop *runningLoop = nullptr;
    QTimer *timeoutTimer = nullptr;
    QNetworkAccessManager *network = nullptr;
    bool progressArmed = false;
    bool resending = false;         // the silent resend of a select after a network failure
    QPointer<QObject> cancelSource;
    QTimer *progressTimer = nullptr;
    QPointer<QNetworkReply> reply;
    bool useSsl = true;
    QStringList sslErrors;
    QString launchToken;
    bool tokenMode = false;
    QString m_connectionName;
};

}
