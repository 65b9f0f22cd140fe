/*
 * Sessions live in a hash from the digest of their id to user and last use, and the hash is
 * written out whole after a change. load fills it from the file at the path set before; find then
 * answers from memory, without testing the age of what it finds. The methods that touch the hash
 * take the mutex, and write relies on its caller holding it.
 */
#include "service/sessionstore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace {
constexpr qint64 kWriteEverySecs = 60;
}

TSessionStore::TSessionStore(const QString &path) : m_path(path) {}

void TSessionStore::setPath(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_path = path;
}

QByteArray TSessionStore::digest(const QString &id)
{
    return QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void TSessionStore::load(qint64 timeoutSecs)
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // one session a line: digest, user, last use (seconds since 1970)
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        // 64 is the length of a SHA-256 digest in hex; a line of another shape is skipped and the
        // rest still read.
        if (fields.size() != 3 || fields.at(0).size() != 64)
            continue;
        bool userOk = false, timeOk = false;
        Entry entry;
        entry.userNum = fields.at(1).toInt(&userOk);
        entry.lastUsed = QDateTime::fromSecsSinceEpoch(fields.at(2).toLongLong(&timeOk), Qt::UTC);
        if (!userOk || !timeOk || entry.userNum <= 0)
            continue;
        const qint64 idle = entry.lastUsed.secsTo(now);
        // A last use in the future, as after the clock was set back, drops the session too.
        if (idle < 0 || idle > timeoutSecs)
            continue;
        m_entries.insert(fields.at(0), entry);
    }
}

bool TSessionStore::find(const QString &id, Entry &entry) const
{
    QMutexLocker lock(&m_mutex);
    if (m_path.isEmpty() || id.isEmpty())
        return false;
    const auto it = m_entries.constFind(digest(id));
    if (it == m_entries.constEnd())
        return false;
    entry = *it;
    return true;
}

void TSessionStore::remember(const QString &id, int userNum)
{
    QMutexLocker lock(&m_mutex);
    if (m_path.isEmpty())
        return;
    m_entries.insert(digest(id), {userNum, QDateTime::currentDateTimeUtc()});
    write();
}

void TSessionStore::used(const QString &id)
{
    QMutexLocker lock(&m_mutex);
    if (m_path.isEmpty())
        return;
    const auto it = m_entries.find(digest(id));
    if (it == m_entries.end())
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The time in memory stays old as well, so the difference keeps growing and the first use
    // after 60 seconds is written.
    if (it->lastUsed.secsTo(now) < kWriteEverySecs)
        return;
    it->lastUsed = now;
    write();
}

void TSessionStore::forget(const QString &id)
{
    QMutexLocker lock(&m_mutex);
    if (m_entries.remove(digest(id)) > 0)
        write();
}

void TSessionStore::forgetIdle(qint64 timeoutSecs)
{
    QMutexLocker lock(&m_mutex);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool dropped = false;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // The noted use may be up to a minute behind: with a timeout of 1800 a session goes once
        // its noted use is more than 1860 seconds back.
        if (it->lastUsed.secsTo(now) > timeoutSecs + kWriteEverySecs) {
            it = m_entries.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped && !m_path.isEmpty())
        write();
}

void TSessionStore::write()
{
    // QSaveFile replaces the target in commit, so a failure halfway leaves the former file whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it)
        file.write(it.key() + ' ' + QByteArray::number(it->userNum) + ' '
                   + QByteArray::number(it->lastUsed.toSecsSinceEpoch()) + '\n');
    file.commit();
}
