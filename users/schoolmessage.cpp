/*
 * Loads, validates and saves school messages, and shows a user the ones meant for them. A message
 * owns the numbers of the applications it appears in and a list of recipients, each with the time
 * of viewing. The message list loads either everything, for editing, or just what one user may see
 * now. The table widget uses the second way, marks messages as viewed in memory when they are
 * selected, and writes those times to the database when saveViewed() runs.
 */
#include "users/schoolmessage.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QSqlError>
#include <QSqlRecord>

#include "core/clock.h"
#include "core/utilities.h"
#include "courses/coursetimeslot.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"

namespace {

const char *const MESSAGE_TABLE = "G_SCHOOL_MESSAGE";

} // namespace

// Stored times are in UTC and are converted to local time only for display. An invalid time, such
// as that of a message not yet viewed, gives an empty text.
QString messageDateTimeText(const QDateTime &utc)
{
    if (!utc.isValid())
        return QString();
    const QDateTime local = utc.toLocalTime();
    return QLocale().toString(local, shortDateTimeFormat());
}

// ---- TUserMessage

QString TUserMessage::keyText() const
{
    // A recipient row is identified by user and message together, so user 12 and message 7 give
    // "12,7".
    return QStringLiteral("%1,%2").arg(USER_NUM).arg(MESSAGE_NUM);
}

QString TUserMessage::tableName() const
{
    return QStringLiteral("G_USER_MESSAGE");
}

void TUserMessage::bindValues(TSqlQuery &query, bool keyOnly)
{
    // Both numbers are bound even for keyOnly, because the key is the pair. A message not yet
    // viewed is stored with a null time.
    query.bindInt(QStringLiteral(":MESSAGE_NUM"), MESSAGE_NUM);
    query.bindInt(QStringLiteral(":USER_NUM"), USER_NUM);
    if (!keyOnly)
        query.bindDateTime(QStringLiteral(":MESSAGE_VIEWED_UTC"), MESSAGE_VIEWED_UTC,
                           !MESSAGE_VIEWED_UTC.isValid());
}

QString TUserMessage::viewedText() const
{
    return messageDateTimeText(MESSAGE_VIEWED_UTC);
}

TUserMessage *TUserMessageList::find(int messageNum, int userNum) const
{
    for (TUserMessage *item : *this)
        if (item->MESSAGE_NUM == messageNum && item->USER_NUM == userNum)
            return item;
    return nullptr;
}

// ---- TSchoolMessage

TSchoolMessage::TSchoolMessage()
{
    // A new message starts enabled for applications 1 and 2. Code that fills a message from the
    // database must clear this list first, or a message linked to 2 alone would end up with 1, 2,
    // 2.
    apps << 1 << 2;
}

// Links and recipients live in their own tables, so a change there counts even when the message's
// own row is untouched.
bool TSchoolMessage::isModified() const
{
    return appsChanged || TDataRecord::isModified() || recipients.isModified();
}

// Saves the message row first, then its application links, then its recipients, and stops at the
// first failure. It opens no transaction itself, so the caller has to provide one if the three are
// to succeed or fail together.
bool TSchoolMessage::save(TTaskResult &result, TSqlQuery &query)
{
    // Both flags are copied before the base save, so the decisions below do not depend on what it
    // does to the record.
    const bool wasDeleted = deleted;
    const bool linksChanged = appsChanged;
    if (!TDataRecord::save(result, query))
        return false;
    // The rows of a deleted message go with it (foreign keys).
    if (wasDeleted)
        return true;
    if (linksChanged) {
        appsChanged = false;
        if (!query.replaceLinks(result, QStringLiteral("G_SCHOOL_MESSAGE_APP"), QStringLiteral("MESSAGE_NUM"),
                                MESSAGE_NUM, QStringLiteral("APP_NUM"), apps)) {
            appsChanged = true;
            return false;
        }
    }
    if (!recipients.save(result, query)) {
        // The links were already written, but the flag is put back so that the next save writes
        // them again after the caller has dropped this attempt.
        appsChanged = linksChanged;
        return false;
    }
    return true;
}

// The base class cannot know of the links flag and the recipients, so they are added here; without
// this a restore would miss them.
void TSchoolMessage::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    snapshot.keepValue(appsChanged);
    snapshot.keep(recipients);
}

QString TSchoolMessage::keyText() const
{
    return QString::number(MESSAGE_NUM);
}

QString TSchoolMessage::tableName() const
{
    return QLatin1String(MESSAGE_TABLE);
}

void TSchoolMessage::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":MESSAGE_NUM"), MESSAGE_NUM);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":MESSAGE_NAME"), MESSAGE_NAME);
    query.bindString(QStringLiteral(":MESSAGE_TITLE"), MESSAGE_TITLE);
    query.bindString(QStringLiteral(":MESSAGE_TEXT"), MESSAGE_TEXT);
    // Each invalid date is bound as null.
    query.bindDateTime(QStringLiteral(":MESSAGE_CREATED_UTC"), MESSAGE_CREATED_UTC, !MESSAGE_CREATED_UTC.isValid());
    query.bindDateTime(QStringLiteral(":DELIVER_START_UTC"), DELIVER_START_UTC, !DELIVER_START_UTC.isValid());
    query.bindDateTime(QStringLiteral(":DELIVER_FINISH_UTC"), DELIVER_FINISH_UTC, !DELIVER_FINISH_UTC.isValid());
    query.bindInt(QStringLiteral(":DELIVER_TYPE"), DELIVER_TYPE);
    query.bindBool(QStringLiteral(":SHOW_POPUP"), SHOW_POPUP);
}

// Returns the first problem found, or an empty text when the message may be saved. The two
// delivery times are compared only for dtWindow.
QString TSchoolMessage::validationError() const
{
    if (MESSAGE_NAME.trimmed().isEmpty() || MESSAGE_TEXT.trimmed().isEmpty())
        return tr("Each message must have a name and some text!");
    if (DELIVER_TYPE == dtWindow && DELIVER_FINISH_UTC < DELIVER_START_UTC)
        return tr("The display finish time must be after the start time.");
    // loadForUser() joins the application links, so a message without one would reach nobody.
    if (apps.isEmpty())
        return tr("The message must be enabled for at least one application.");
    return QString();
}

QString TSchoolMessage::createdText() const
{
    return messageDateTimeText(MESSAGE_CREATED_UTC);
}

// ---- TSchoolMessageList

bool TSchoolMessageList::load(TTaskResult &result, QSqlDatabase db)
{
    // Three queries fill the list: messages first, then application links and recipients, which
    // are attached by message number and so need the messages in place.
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * from G_SCHOOL_MESSAGE order by MESSAGE_CREATED_UTC desc")))
        return false;
    while (q.next()) {
        auto *m = new TSchoolMessage;
        // The constructor's default applications make room for the stored links read below.
        m->apps.clear();
        m->appsChanged = false;
        m->MESSAGE_NUM = q.valueInt(QStringLiteral("MESSAGE_NUM"));
        m->MESSAGE_NAME = q.valueString(QStringLiteral("MESSAGE_NAME"));
        m->MESSAGE_TITLE = q.valueString(QStringLiteral("MESSAGE_TITLE"));
        m->MESSAGE_TEXT = q.valueString(QStringLiteral("MESSAGE_TEXT"));
        const int record = q.record().indexOf(QStringLiteral("MESSAGE_CREATED_UTC"));
        m->MESSAGE_CREATED_UTC = q.valueDateTimeUtc(record);
        m->DELIVER_START_UTC = q.valueDateTimeUtc(q.record().indexOf(QStringLiteral("DELIVER_START_UTC")));
        m->DELIVER_FINISH_UTC = q.valueDateTimeUtc(q.record().indexOf(QStringLiteral("DELIVER_FINISH_UTC")));
        m->DELIVER_TYPE = q.valueInt(QStringLiteral("DELIVER_TYPE"));
        m->SHOW_POPUP = q.valueBool(QStringLiteral("SHOW_POPUP"));
        add(m);
    }

    if (!q.exec(result, QStringLiteral("select * from G_SCHOOL_MESSAGE_APP order by MESSAGE_NUM, APP_NUM")))
        return false;
    // The rows come ordered by message number, so the last message found is reused. Rows (3,1),
    // (3,2), (5,1) need two searches instead of three. A row whose message is not in the list is
    // passed over.
    TSchoolMessage *last = nullptr;
    while (q.next()) {
        const int num = q.valueInt(QStringLiteral("MESSAGE_NUM"));
        if (!last || last->MESSAGE_NUM != num)
            last = findNum(num);
        if (last)
            last->apps.append(q.valueInt(QStringLiteral("APP_NUM")));
    }

    if (!q.exec(result, QStringLiteral("select * from G_USER_MESSAGE order by MESSAGE_NUM, USER_NUM")))
        return false;
    // The pointer is reset because the rows start again from the lowest message number.
    last = nullptr;
    while (q.next()) {
        const int num = q.valueInt(QStringLiteral("MESSAGE_NUM"));
        if (!last || last->MESSAGE_NUM != num)
            last = findNum(num);
        if (!last)
            continue;
        auto *r = new TUserMessage;
        r->MESSAGE_NUM = num;
        r->USER_NUM = q.valueInt(QStringLiteral("USER_NUM"));
        r->MESSAGE_VIEWED_UTC = q.valueDateTimeUtc(q.record().indexOf(QStringLiteral("MESSAGE_VIEWED_UTC")));
        last->recipients.add(r);
    }
    return true;
}

bool TSchoolMessageList::loadForUser(TTaskResult &result, QSqlDatabase db, int userNum, int appNum)
{
    // A negative appNum means messages of all applications. The name, delivery times and type are
    // not selected, so these messages are only partly filled.
    clear();
    const QString filter = appNum >= 0 ? QStringLiteral(" and ma.app_num = %1").arg(appNum) : QString();
    // Messages of deliver type 0 are returned whatever the time; others need the current time to
    // lie within their start and finish, both ends included.
    const QString sql = QStringLiteral(
        "select sm.message_num, sm.message_title, sm.message_text, sm.show_popup, um.message_viewed_utc, "
        "ma.app_num from G_SCHOOL_MESSAGE sm inner join G_USER_MESSAGE um on (um.message_num = sm.message_num) "
        "inner join G_SCHOOL_MESSAGE_APP ma on (ma.message_num = sm.message_num) where um.user_num = :user_num "
        "and (sm.deliver_type = %1 or      :time_now between sm.deliver_start_utc and sm.deliver_finish_utc) %2 "
        "order by sm.message_created_utc desc, sm.message_num").arg(0).arg(filter);
    TSqlQuery q(db);
    if (!q.prepare(result, sql))
        return false;
    q.bindInt(QStringLiteral(":user_num"), userNum);
    // The current time is taken in UTC because the delivery columns hold UTC.
    q.bindDateTime(QStringLiteral(":time_now"), programNowUtc());
    if (!q.exec(result))
        return false;
    while (q.next()) {
        const int num = q.valueInt(0);
        // The join gives one row for each application. If message 7 is linked to 1 and 2 and there
        // is no filter, its first row creates the message and its second just adds the
        // application, leaving apps as 1, 2.
        TSchoolMessage *m = findNum(num);
        if (!m) {
            m = new TSchoolMessage;
            m->apps.clear();
            m->appsChanged = false;
            m->MESSAGE_NUM = num;
            m->MESSAGE_TITLE = q.valueString(1);
            m->MESSAGE_TEXT = q.valueString(2);
            m->SHOW_POPUP = q.valueBool(3);
            // The list gets exactly one recipient, the given user, and the widget relies on this
            // when it takes recipients.first().
            auto *r = new TUserMessage;
            r->USER_NUM = userNum;
            r->MESSAGE_NUM = num;
            r->MESSAGE_VIEWED_UTC = q.valueDateTimeUtc(4);
            m->recipients.add(r);
            add(m);
        }
        m->apps.append(q.valueInt(5));
    }
    return true;
}

QList<QPair<int, QString>> TSchoolMessageList::nameList() const
{
    QList<QPair<int, QString>> list;
    for (TSchoolMessage *m : *this)
        list.append(qMakePair(m->MESSAGE_NUM, m->MESSAGE_NAME));
    return list;
}

// Looks for a name clash, ignoring deleted messages and the message being edited. Names must match
// in letter case too. The result is a position in the list, not a message number, and -1 means the
// name is free.
int TSchoolMessageList::indexOfOtherWithName(int messageNum, const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        const TSchoolMessage *m = at(i);
        if (!m->deleted && m->MESSAGE_NUM != messageNum && m->MESSAGE_NAME == name)
            return i;
    }
    return -1;
}

int newSchoolMessageNum(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QLatin1String(MESSAGE_TABLE));
}

int messageNameMaxChars(QSqlDatabase db)
{
    // The length is read from the database once and kept for the rest of the run. A negative
    // answer is not kept, so the next call asks again.
    static int chars = -1;
    if (chars < 0)
        chars = TSqlQuery::fieldMaxChars(db, QLatin1String(MESSAGE_TABLE), QStringLiteral("MESSAGE_NAME"));
    return chars;
}

int messageTitleMaxChars(QSqlDatabase db)
{
    static int chars = -1;
    if (chars < 0)
        chars = TSqlQuery::fieldMaxChars(db, QLatin1String(MESSAGE_TABLE), QStringLiteral("MESSAGE_TITLE"));
    return chars;
}

// ---- TSchoolMessageWidget

TSchoolMessageWidget::TSchoolMessageWidget(QWidget *parent) : TTableWidget(parent)
{
    setObjectName(QStringLiteral("messages"));
    setWordWrap(true);
    setColumnCount(2);
    // Comes after setColumnCount(), because header labels are applied only to columns that exist.
    retranslate();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    QTableWidget::setColumnWidth(0, 300);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Selecting a row counts as viewing its message. The slot also runs when code changes the
    // selection, which is why showMessages() sets m_updating.
    connect(this, &QTableWidget::itemSelectionChanged, this, &TSchoolMessageWidget::markCurrentViewed);
}

void TSchoolMessageWidget::retranslate()
{
    setHorizontalHeaderLabels({tr("Title"), tr("Message")});
}

void TSchoolMessageWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TTableWidget::changeEvent(event);
}

// Reloads the user's messages and fills the table. Unviewed popup messages are also gathered in
// popupHtml for the caller to show; it stays empty when there are none.
bool TSchoolMessageWidget::showMessages(TTaskResult &result, QSqlDatabase db, int userNum, int appNum,
                                        QString &popupHtml)
{
    // Kept for saveViewed(), which later writes to the same database.
    m_db = db;
    m_userNum = userNum;
    popupHtml.clear();
    if (!m_messages.loadForUser(result, db, userNum, appNum))
        return false;

    // While this is set, selection changes caused by refilling the table do not mark a message as
    // viewed.
    m_updating = true;
    clearContents();
    setRowCount(m_messages.count());
    for (int row = 0; row < m_messages.count(); ++row) {
        const TSchoolMessage *m = m_messages.at(row);
        // The message number is stored with the cell, and markCurrentViewed() uses it to get from
        // a row back to its message.
        QTableWidgetItem *title = setCell(row, 0, m->MESSAGE_TITLE, m->MESSAGE_NUM, false, false);
        QTableWidgetItem *text = setCell(row, 1, m->MESSAGE_TEXT, m->MESSAGE_NUM, false, false);
        title->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        const TUserMessage *r = m->recipients.isEmpty() ? nullptr : m->recipients.first();
        const bool unviewed = r && !r->viewed();
        // Bold marks an unviewed message the user still has to select. Unviewed popup messages
        // stay in normal weight, since their text goes into popupHtml instead.
        setRowFontWeight(row, unviewed && !m->SHOW_POPUP);
        if (unviewed && m->SHOW_POPUP) {
            if (!popupHtml.isEmpty())
                popupHtml += QLatin1String("<br/>");
            if (!m->MESSAGE_TITLE.isEmpty())
                popupHtml += QLatin1String("<h2>") + toHtmlText(m->MESSAGE_TITLE) + QLatin1String("</h2>");
            popupHtml += QLatin1String("<p>") + toHtmlText(m->MESSAGE_TEXT) + QLatin1String("</p>");
        }
    }
    resizeRowsToContents();
    clearSelection();
    // With no current row, the user's first click is a real selection change, even on the top row.
    setCurrentItem(nullptr);
    m_updating = false;
    return true;
}

void TSchoolMessageWidget::markCurrentViewed()
{
    if (m_updating)
        return;
    const int row = currentRow();
    if (row < 0)
        return;
    TSchoolMessage *m = m_messages.findNum(valueAt(row, 0));
    if (!m || m->recipients.isEmpty())
        return;
    TUserMessage *r = m->recipients.first();
    // The first viewing time is kept; selecting the message again does not move it.
    if (r->viewed())
        return;
    // This changes memory only; the time reaches the database with the next saveViewed().
    r->MESSAGE_VIEWED_UTC = programNowUtc();
    r->modified = true;
    setRowFontWeight(row, false);
}

// Meant to be called once the popup text has been shown. All the popup messages get the same time,
// and times set earlier by selecting rows are saved along with them.
bool TSchoolMessageWidget::markShownMessagesViewed(TTaskResult &result)
{
    const QDateTime now = programNowUtc();
    for (TSchoolMessage *m : m_messages) {
        if (!m->SHOW_POPUP || m->recipients.isEmpty())
            continue;
        TUserMessage *r = m->recipients.first();
        if (!r->viewed()) {
            r->MESSAGE_VIEWED_UTC = now;
            r->modified = true;
        }
    }
    return saveViewed(result);
}

bool TSchoolMessageWidget::saveViewed(TTaskResult &result)
{
    if (!m_messages.isModified())
        return true;
    // view times that did not reach the database are saved with the next try
    TSaveSnapshot kept;
    // The snapshot has to be taken before save(), which may change the pending marks even if the
    // commit then fails. Restoring it makes isModified() true again, so the next call does not
    // return early.
    kept.keep(m_messages);
    TDbTransaction transaction(m_db);
    TSqlQuery q(m_db);
    if (m_messages.save(result, q) && transaction.commit(result))
        return true;
    kept.restore();
    return false;
}
