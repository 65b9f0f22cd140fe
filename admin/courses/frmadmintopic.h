/*
 * Declares the form that hosts both pages, gives callers access to them and overrides closing and
 * retranslation to involve them.
 */
#pragma once

// Topic groups and their topics side by side in one administration form.

#include <QPointer>

#include "admin/adminpage.h"

class QLabel;
class TAdminTopicGroupPage;
class TAdminTopicPage;

class TfrmAdminTopic : public TAdminForm
{
    Q_OBJECT
public:
    TfrmAdminTopic(int formId, qulonglong showPage, TAppSession *session, QWidget *parent, int currentNum);
    ~TfrmAdminTopic() override;

    void retranslateUi() override;
    TAdminTopicGroupPage *groupPage() const { return m_groupPage; }
    TAdminTopicPage *topicPage() const { return m_topicPage; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // QPointer starts as null and returns to null when a page is destroyed, so check before use.
    QPointer<TAdminTopicGroupPage> m_groupPage;
    QPointer<TAdminTopicPage> m_topicPage;
    QLabel *m_hint = nullptr;
};
