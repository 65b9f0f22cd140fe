#pragma once

#include "service/engineusers.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class TEngineServer;

namespace fb {
class ReadChannel;
}


// The attachments one worker thread holds for the sessions it serves: one
// per engine user and role, used by that user's sessions on this worker only
// (never by another user's), opened on this thread (a connection belongs to
// the thread that made it), again when it was lost or the engine started
// anew, and closed when none of its sessions is alive, when it idles or when
// the worker holds too many.
class TSessionAttachments
{
public:
    // firstSelect: of an engine role, the text a session of it ran first of late
    // (empty for none), prepared on each attachment as it opens
    TSessionAttachments(const QString &prefix, const TEngineServer *engine, int maxOpen, int idleSecs,
                        std::function<QString(const QString &role)> firstSelect = {});
    ~TSessionAttachments();
    TSessionAttachments(const TSessionAttachments &) = delete;
    TSessionAttachments &operator=(const TSessionAttachments &) = delete;

    // The session's attachment, opened when missing; invalid with error set
    // when it cannot be opened. id: the engine's number of it.
    QSqlDatabase attachment(const QString &sessionId, const TEngineUsers::Login &login, QString &error,
                            qint64 *id = nullptr);
    // The read channel of the attachment attachment() gave for that login
    // last, its selects run without the driver (null without one); valid
    // until the next call of this object.
    fb::ReadChannel *reads(const TEngineUsers::Login &login);
    // Ends what the read channels' last selects left open.
    void finishReads();
    // Takes a cancel the engine holds for the attachment of that number,
    // if it is one of these.
    void takeCancel(qint64 id);
    // Closes the session's attachment (lost), for its user's other sessions too.
    void drop(const QString &sessionId);
    // Closes those whose session is no longer alive and those idle too long.
    void sweep(const std::function<bool(const QString &)> &alive);
    void closeAll();
    int count() const { return m_open.size(); }
    // Whether attachment() has one of login's open, of the engine as it runs now.
    bool holds(const TEngineUsers::Login &login) const { return holds(keyOf(login)); }
    // The same by the name keyOf gives.
    bool holds(const QString &key) const;
    // The name an engine user and role's attachment goes by.
    static QString keyOf(const TEngineUsers::Login &login);

    // The client library's handle of an open connection; 0 for none.
    static unsigned int handleOf(const QSqlDatabase &db);
    // Opens a connection to the engine's school on this thread.
    static QSqlDatabase open(const QString &connectionName, const TEngineServer *engine, const QString &user,
                             const QString &password, const QString &role, QString &error);
    // Whether an error tells that the attachment itself is gone.
    static bool isLost(const QSqlError &error);
    // The same of the engine's SQL code and words.
    static bool isLost(int sqlCode, const QString &text);
    // Starts the driver's transaction on a session's attachment. A cancel
    // that came as the attachment's last statement ended is raised at its
    // next call: a start refused for it is made again.
    static bool begin(QSqlDatabase &db);
    // How long opening one took of late, in ms.
    static int typicalOpenMsecs();

private:
    struct Open
    {
        QString connection;
        QSet<QString> sessions;     // those it served
        int generation = 0;
        qint64 id = 0;              // CURRENT_CONNECTION
        QElapsedTimer used;
        std::shared_ptr<fb::ReadChannel> reads;
    };
    static std::shared_ptr<fb::ReadChannel> channelOf(const QSqlDatabase &db);
    // gone: the attachment is lost (its engine ended, or it was ended)
    void close(const Open &open, bool gone = false);

    QString m_prefix;
    std::function<QString(const QString &)> m_firstSelect;
    const TEngineServer *m_engine;
    int m_maxOpen;
    qint64 m_idleMsecs;
    quint64 m_counter = 0;
    QHash<QString, Open> m_open;
};
