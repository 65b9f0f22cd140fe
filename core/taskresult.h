#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// The outcome of an operation: an error type, a message for the user and
// technical details. Operations that can fail take one by reference, fill
// it on failure and return false.
class TTaskResult
{
    Q_GADGET
public:
    // The values travel between the cloud service and the program: never renumber.
    enum ErrorType {
        etNoError = 0,
        etUserCancelled = 1,
        etTransactionLogic = 2,
        etClientLogic = 3,
        etNetworkError = 4,
        etInvalidRequestHeaders = 5,
        etInvalidRequest = 6,
        etInvalidServerResponse = 7,
        etInvalidSchoolCode = 8,
        etSchoolDisabled = 9,
        etProgramDisabled = 11,
        etLoginFailed = 12,
        etThreadException = 14,
        etDatabaseError = 15,
        etGeneralError = 16,
        etNetworkKilled = 17,
        etSqlErrorConnection = 18,
        etSqlErrorStatement = 19,
        etSqlErrorUnknown = 20,
        etUserNoProgram = 21,
        etSoftError = 22,
        etSessionTimeout = 24,
        etProgramNoStudents = 25,
        etEndOfData = 26,
        etEndOfAvailable = 27,
        etUserDisabled = 28,
        etUserDisabledCrm = 29,
        etCourseExpired = 30,
        etEntryExpired = 31,
        etResourceNotFound = 33,
        ErrorTypeCount = 34
    };
    Q_ENUM(ErrorType)

    TTaskResult() = default;
    TTaskResult(const QString &message, ErrorType type, const QString &details = QString());

    void clear();
    bool set(const QString &message, ErrorType type, const QString &details = QString());
    bool setDatabaseError(const QString &message, const QString &details = QString());
    // The course timer's expiry results (false).
    bool setCourseExpired();
    bool setEntryExpired();
    bool setUserCancelled();
    bool setTimerExpired();
    bool setEntryTimerExpired();
    bool addContext(const QString &message);

    bool isOk() const { return m_errorType == etNoError; }
    bool isOkOrCancelled() const { return m_errorType == etNoError || m_errorType == etUserCancelled; }
    bool isNetworkError() const { return m_errorType == etNetworkError || m_errorType == etNetworkKilled; }
    QString text() const;

    QString message() const { return m_message; }
    QString details() const { return m_details; }
    ErrorType errorType() const { return m_errorType; }
    void setMessage(const QString &message) { m_message = message; }
    void setDetails(const QString &details) { m_details = details; }
    void setErrorType(ErrorType type) { m_errorType = type; }

    // The enumeration's name of a value ("etDatabaseError"), empty for an unknown one.
    static QString errorTypeName(int type);
    // The value named, or -1.
    static int errorTypeFromName(const QString &name);

private:
    QString m_details;
    ErrorType m_errorType = etNoError;
    QString m_message;
};

Q_DECLARE_METATYPE(TTaskResult)
