#pragma once

// The topics of one topic group: the school's own topics are created, renamed,
// regrouped and deleted here, and every topic's order and default marks set.

#include <QList>

#include "admin/adminpage.h"
#include "drills/topic.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TComboBox;
class TListWidget;

class TAdminTopicPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminTopicPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminTopicPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    int groupNum() const { return m_groupNum; }
    int currentTopicNum() const { return m_currentTopicNum; }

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
    void on_edtName_textEdited(const QString &text);
    void on_list_itemSelectionChanged();
    void refreshList();
    void reselectShown();

private:
    void retranslateUi();
    void updateSelection();
    void showTopic();
    bool saveTopics();
    void moveTopic(int direction);
    TTopicPtr findTopic() const;
    const TTopicPtrList *groupTopics() const;

    int m_appNum = 0;
    int m_groupNum = 0;
    QList<int> m_selection;
    int m_currentTopicNum = 0;
    bool m_updating = true;

    QLabel *windowCaption = nullptr;
    QToolButton *btnNew = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
    QToolButton *btnHelp = nullptr;
    TListWidget *list = nullptr;
    QGroupBox *topicDetails = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edtName = nullptr;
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
