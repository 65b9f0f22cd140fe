#pragma once

// School messages: what teachers write for students, the programs each is
// for and its recipients with the time each viewed it; and the grid of the
// student home page that lists the current user's messages.

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include "database/datarecord.h"
#include "widgets/tablewidget.h"

class TUserMessage : public TDataRecord
{
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    // The view time in local time, short date and time; empty when unviewed.
    QString viewedText() const;
    bool viewed() const { return MESSAGE_VIEWED_UTC.isValid(); }

    int USER_NUM = 0;
    int MESSAGE_NUM = 0;
    QDateTime MESSAGE_VIEWED_UTC;
};

class TUserMessageList : public TDataRecordList<TUserMessage>
{
public:
    TUserMessage *find(int messageNum, int userNum) const;
};

class TSchoolMessage : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TSchoolMessage)
public:
    enum DeliverType { dtAlways = 0, dtWindow = 1 };

    TSchoolMessage();

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    // The first rule the message breaks, empty when it may be saved.
    QString validationError() const;
    QString createdText() const;

    int recordNum() const { return MESSAGE_NUM; }
    QString recordName() const { return MESSAGE_NAME; }

    bool appsChanged = true;
    int MESSAGE_NUM = 0;
    QString MESSAGE_NAME;
    QString MESSAGE_TITLE;
    QString MESSAGE_TEXT;
    QDateTime MESSAGE_CREATED_UTC;
    QDateTime DELIVER_START_UTC;
    QDateTime DELIVER_FINISH_UTC;
    int DELIVER_TYPE = dtAlways;
    bool SHOW_POPUP = false;
    TUserMessageList recipients;
    QList<int> apps;
};

class TSchoolMessageList : public TDataRecordList<TSchoolMessage>
{
public:
    // Every message with its applications and recipients, newest first.
    bool load(TTaskResult &result, QSqlDatabase db);
    // The messages the user should see now in the program (every program
    // for an appNum below 0), each with the user's recipient row.
    bool loadForUser(TTaskResult &result, QSqlDatabase db, int userNum, int appNum);

    TSchoolMessage *findNum(int messageNum) const { return findByNum(messageNum); }
    QList<QPair<int, QString>> nameList() const;
    // A message not deleted, of another number and exactly this name, or -1.
    int indexOfOtherWithName(int messageNum, const QString &name) const;
};

int newSchoolMessageNum(TTaskResult &result, QSqlDatabase db);
int messageNameMaxChars(QSqlDatabase db);
int messageTitleMaxChars(QSqlDatabase db);
// The short local date and time a message page shows ("Tue 15/12/26 21:30").
QString messageDateTimeText(const QDateTime &utc);

// The student home page's list of the user's messages: unviewed ones in bold,
// pop-ups gathered into one text, view times kept until saved.
class TSchoolMessageWidget : public TTableWidget
{
    Q_OBJECT
public:
    explicit TSchoolMessageWidget(QWidget *parent = nullptr);

    // Loads the user's messages into the grid; popupHtml receives the text
    // of every unviewed pop-up message.
    bool showMessages(TTaskResult &result, QSqlDatabase db, int userNum, int appNum, QString &popupHtml);
    // Every unviewed pop-up is viewed now; then saveViewed.
    bool markShownMessagesViewed(TTaskResult &result);
    // Saves the view times in one transaction when any changed.
    bool saveViewed(TTaskResult &result);
    bool hasRows() const { return rowCount() > 0; }

    const TSchoolMessageList &messages() const { return m_messages; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void markCurrentViewed();

private:
    void retranslate();

    TSchoolMessageList m_messages;
    QSqlDatabase m_db;
    int m_userNum = 0;
    bool m_updating = false;
};
