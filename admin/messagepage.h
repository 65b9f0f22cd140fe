#pragma once

// The page on which teachers write school messages: a name only teachers
// see, a title and text for students, an optional display period, a pop-up
// option, the programs it shows in and its recipients with their view times.

#include "admin/adminpage.h"
#include "users/schoolmessage.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimeEdit;
class QToolButton;
class TListWidget;
class TTableWidget;
class TTextEdit;

class TAdminMessagePage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminMessagePage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminMessagePage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    const TSchoolMessageList &messageList() const { return m_messages; }
    int currentMessage() const { return m_currentMessage; }

private slots:
    void on_actionSelectAll_triggered();
    void on_actionSelectNone_triggered();
    void on_btnDeleteMessage_clicked();
    void on_btnNewMessage_clicked();
    void on_messageName_textChanged();
    void on_messages_itemSelectionChanged();
    void on_classes_itemSelectionChanged();
    void on_timeRange_stateChanged(int state);
    void reselectMessage();

private:
    void buildForm();
    void loadMessages(int messageNum);
    void refreshMessageList(int messageNum);
    void showMessageDetails();
    void showRecipients(const TSchoolMessage *message);
    bool storeAndSaveMessage();
    void syncRecipients(TSchoolMessage *message);
    bool saveMessages();
    void setPeriodEnabled(bool on);

    TSchoolMessageList m_messages;
    QMenu *m_recipientsMenu = nullptr;
    bool m_updating = true;
    int m_currentMessage = 0;

    QLabel *m_labelHeading = nullptr;
    QToolButton *m_btnNew = nullptr;
    QToolButton *m_btnDelete = nullptr;
    TListWidget *m_list = nullptr;
    QLabel *m_labelDetails = nullptr;
    QGroupBox *m_details = nullptr;
    QLabel *m_labelName = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_labelTitle = nullptr;
    QLineEdit *m_title = nullptr;
    QLabel *m_labelText = nullptr;
    TTextEdit *m_text = nullptr;
    QLabel *m_labelOptions = nullptr;
    QCheckBox *m_showSelvane = nullptr;
    QCheckBox *m_showVellomir = nullptr;
    QCheckBox *m_showPopup = nullptr;
    QCheckBox *m_timeRange = nullptr;
    QDateEdit *m_dateFrom = nullptr;
    QTimeEdit *m_timeFrom = nullptr;
    QLabel *m_labelAnd = nullptr;
    QDateEdit *m_dateTo = nullptr;
    QTimeEdit *m_timeTo = nullptr;
    // The period as the editors showed it, so that a message only looked at keeps its stored times.
    QDateTime m_shownStart;
    QDateTime m_shownFinish;
    QLabel *m_labelCreated = nullptr;
    QLabel *m_created = nullptr;
    QLabel *m_labelClasses = nullptr;
    TListWidget *m_classes = nullptr;
    QLabel *m_labelUsers = nullptr;
    QToolButton *m_btnUsersMenu = nullptr;
    TTableWidget *m_users = nullptr;
    QAction *m_actionSelectAll = nullptr;
    QAction *m_actionSelectNone = nullptr;
};

// Makes page 44 known to the page registry.
void registerMessagePage();
