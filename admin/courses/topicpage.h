#pragma once

// The topics of one topic group: the school's own topics are created, renamed,
// regrouped and deleted here, and every topic's order and default marks set.

#include <QList>

#include "admin/courses/orderedlistpage.h"
#include "drills/topic.h"

class QLabel;
class QSpinBox;
class QToolButton;
class TComboBox;

class TAdminTopicPage : public TAdminOrderedListPage
{
    Q_OBJECT
public:
    TAdminTopicPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminTopicPage() override;

    QString helpPath() const override;
    bool canLeave() override;

    int groupNum() const { return m_groupNum; }
    int currentTopicNum() const { return m_currentNum; }

    // The most topics a group takes from the New button.
    static const int maxTopicsInGroup = 12;

public slots:
    void groupRenamed(int app_num, int group_num, const QString &name);
    void groupSelected(int app_num, int group_num);

private slots:
    void on_btnNew_clicked();
    void on_btnDelete_clicked();
    void on_btnDown_clicked();
    void on_btnHelp_clicked();
    void on_btnUp_clicked();
    void on_comboGroup_currentIndexChanged(int index);
    void refreshList() override;

private:
    void retranslateUi() override;
    void showCurrent() override;
    bool currentExists() const override { return findTopic(); }
    bool saveTopics();
    void moveTopic(int direction);
    TTopicPtr findTopic() const;
    const TTopicPtrList *groupTopics() const;

    int m_groupNum = 0;

    QToolButton *btnNew = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
    QToolButton *btnHelp = nullptr;
    QLabel *label_2 = nullptr;
    TComboBox *comboGroup = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *default_marks = nullptr;
};

// Names shown in topic lists: the formatted name, or the plain one when a
// topic has none.
QList<QPair<int, QString>> topicNameList(const TTopicPtrList &topics);
// The first other topic, not deleted, whose plain name equals name ignoring case; -1 when none.
int indexOfTopicName(const TTopicPtrList &topics, int topicNum, const QString &name);
