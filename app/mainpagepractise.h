#pragma once

// The student's practice page: the chosen syllabus above a grid of coloured
// topic groups; clicking a topic asks for practice of it (form id 77).

#include <QFrame>
#include <QMap>
#include <QSharedPointer>

#include "admin/adminpage.h"

class QAction;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class TLabelWidget;
class TScoreBarWidget;
class TTopicGroup;
class TTopicManager;

class TTopicGroupLabels : public QFrame
{
    Q_OBJECT
public:
    TTopicGroupLabels(TTopicGroup *group, const QSharedPointer<TTopicManager> &topicManager,
                      QWidget *parent = nullptr);

    void retranslate();
    void showTopics(const QList<int> &topicNums);
    void repolish();

    TTopicGroup *group() const { return m_group; }
    TScoreBarWidget *scoreBar() const { return m_scoreBar; }
    TLabelWidget *title() const { return m_title; }
    const QMap<int, TLabelWidget *> &labels() const { return m_labels; }

signals:
    void topicLabelClicked(int topicNum);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TTopicGroup *m_group;
    QSharedPointer<TTopicManager> m_topicManager;
    TScoreBarWidget *m_scoreBar;
    TLabelWidget *m_title;
    QScrollArea *m_scroll;
    QFrame *m_topicFrame;
    QMap<int, TLabelWidget *> m_labels;
};

class TMainPagePractise : public TAdminPage
{
    Q_OBJECT
public:
    TMainPagePractise(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TMainPagePractise() override;

    void refreshSyllabi(bool resetSelection);
    void refreshTopics();

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override { return true; }
    // Shown while the sound device is not open: nothing of a drill is heard.
    QLabel *noSoundNotice() const { return m_noSound; }

    int syllabusNum() const { return m_syllabusNum; }
    QPushButton *syllabusButton() const { return m_syllabusButton; }
    const QList<TTopicGroupLabels *> &groups() const { return m_groups; }
    QGridLayout *grid() const { return m_grid; }

public slots:
    void selectSyllabus(int syllabusNum);
    // The session changed the class or its lists: the topics shown follow.
    void refreshPage();
    // The style of every widget of the page again (the compact look follows the screen).
    void repolish();

private slots:
    void syllabusAction_triggered(QAction *action);
    void topicLabelClicked(int topicNum);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateSoundNotice();
    void retranslateNotice();

    QList<TTopicGroupLabels *> m_groups;
    QLabel *m_noSound;
    QFrame *m_mainFrame;
    QGridLayout *m_grid;
    QPushButton *m_syllabusButton;
    int m_syllabusNum = 15;
};

// Makes page 61 known to the page registry.
void registerPractisePage();
