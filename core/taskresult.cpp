/*
 * Fills and reads the outcome object that operations pass along by reference. The failure setters
 * go through set(), which overwrites message, type and details together and returns isOk(), so an
 * operation can end with a return of the setter's result and hand false to its caller. Outer
 * levels may then call addContext() to put their own message on top of the earlier one.
 */
#include "core/taskresult.h"

#include <QCoreApplication>
#include <QMetaEnum>

namespace {
// Runs during static initialisation, so the type is known by name before a queued signal carries
// it.
const int registered = qRegisterMetaType<TTaskResult>("TTaskResult");
}

TTaskResult::TTaskResult(const QString &message, ErrorType type, const QString &details)
    : m_details(details), m_errorType(type), m_message(message)
{
    Q_UNUSED(registered)
}

void TTaskResult::clear()
{
    m_message.clear();
    m_details.clear();
    m_errorType = etNoError;
}

bool TTaskResult::set(const QString &message, ErrorType type, const QString &details)
{
    m_message = message;
    m_errorType = type;
    m_details = details;
    return isOk();
}

bool TTaskResult::setDatabaseError(const QString &message, const QString &details)
{
    return set(message, etDatabaseError, details);
}

bool TTaskResult::setUserCancelled()
{
    return set(QString(), etUserCancelled, QString());
}

bool TTaskResult::setTimerExpired()
{
    return set(QCoreApplication::translate("TTaskResult", "Timer has expired."), etCourseExpired);
}

bool TTaskResult::setEntryTimerExpired()
{
    return set(QCoreApplication::translate("TTaskResult", "Entry timer has expired."), etEntryExpired);
}

bool TTaskResult::addContext(const QString &message)
{
    // The old message moves to the front of the details; the error type stays. "Disk full" with
    // context "Cannot save" becomes message "Cannot save" and details "Disk full".
    if (m_details.isEmpty())
        m_details = m_message;
    else if (!m_message.isEmpty())
        m_details = m_message + QLatin1Char('\n') + m_details;
    m_message = message;
    return isOk();
}

QString TTaskResult::text() const
{
    if (m_details.isEmpty())
        return m_message;
    return m_message + QLatin1Char('\n') + m_details;
}

QString TTaskResult::errorTypeName(int type)
{
    const QMetaEnum e = QMetaEnum::fromType<ErrorType>();
    // valueToKey() returns null for an unknown value, which fromLatin1() turns into an empty
    // string.
    return QString::fromLatin1(e.valueToKey(type));
}

int TTaskResult::errorTypeFromName(const QString &name)
{
    const QMetaEnum e = QMetaEnum::fromType<ErrorType>();
    bool ok = false;
    const int v = e.keyToValue(name.toLatin1().constData(), &ok);
    // Zero could not signal failure, because it is etNoError.
    return ok ? v : -1;
}

bool TTaskResult::setCourseExpired()
{
    return set(QCoreApplication::translate("TTaskResult", "Timer has expired."), etCourseExpired, QString());
}

bool TTaskResult::setEntryExpired()
{
    return set(QCoreApplication::translate("TTaskResult", "Entry timer has expired."), etEntryExpired, QString());
}
