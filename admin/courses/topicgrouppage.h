/*
 * Declares a list page whose selected group is kept as a number and looked up again by findGroup()
 * when needed, rather than held as a pointer. Its two signals carry the selection and the name
 * being typed to the topics page given to setTopicPage().
 */
#pragma once

// Renames the topic groups of the program and changes their order; drives the
// topics page beside it.

#include <QList>
#include <QPointer>

#include "admin/courses/orderedlistpage.h"

class QToolButton;
class TAdminTopicPage;
class TTopicGroup;
class TTopicGroupList;

class TAdminTopicGroupPage : public TAdminOrderedListPage
{
    Q_OBJECT
public:
    TAdminTopicGroupPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminTopicGroupPage() override;

    bool canLeave() override;

    void setTopicPage(TAdminTopicPage *page);
    int currentGroupNum() const { return m_currentNum; }

signals:
    void groupRenamed(int appNum, int groupNum, const QString &name);
    void groupSelected(int appNum, int groupNum);

private slots:
    void on_btnDown_clicked();
    void on_btnUp_clicked();
    void refreshList() override;

private:
    void retranslateUi() override;
    void showCurrent() override;
    bool currentExists() const override { return findGroup(); }
    void nameEdited(const QString &text) override;
    bool validateAndSave();
    bool saveGroups();
    void moveGroup(int direction);
    TTopicGroup *findGroup() const;
    TTopicGroupList *groups() const;

    // Becomes null by itself when the topics page is destroyed; canLeave() then depends on the
    // groups alone.
    QPointer<TAdminTopicPage> m_topicPage;

    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
};

void registerTopicGroupPages();
