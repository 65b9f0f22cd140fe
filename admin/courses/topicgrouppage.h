#pragma once

// Renames the topic groups of the program and changes their order; drives the
// topics page beside it.

#include <QList>
#include <QPointer>

#include "admin/adminpage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TAdminTopicPage;
class TListWidget;
class TTopicGroup;
class TTopicGroupList;

class TAdminTopicGroupPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminTopicGroupPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminTopicGroupPage() override;

    void retranslate() override;
    bool canLeave() override;

    void setTopicPage(TAdminTopicPage *page);
    int currentGroupNum() const { return m_currentGroupNum; }

signals:
    void groupRenamed(int appNum, int groupNum, const QString &name);
    void groupSelected(int appNum, int groupNum);

private slots:
    void on_btnDown_clicked();
    void on_btnUp_clicked();
    void on_edtName_textEdited(const QString &text);
    void on_list_itemSelectionChanged();
    void refreshList();
    void reselectShown();

private:
    void retranslateUi();
    void updateSelection();
    void showGroup();
    bool validateAndSave();
    bool saveGroups();
    void moveGroup(int direction);
    TTopicGroup *findGroup() const;
    TTopicGroupList *groups() const;

    int m_appNum = 0;
    QList<int> m_selection;
    int m_currentGroupNum = 0;
    bool m_updating = true;
    QPointer<TAdminTopicPage> m_topicPage;

    QLabel *windowCaption = nullptr;
    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
    TListWidget *list = nullptr;
    QGroupBox *groupDetails = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edtName = nullptr;
};

void registerTopicGroupPages();
