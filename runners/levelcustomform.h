#pragma once

// The window where a student sets up a level of their own for a topic: the
// topic's level editor on the drill's custom level, and Start.

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QSharedPointer>

#include "widgets/forms.h"

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TDrill;
class TTopicManager;

class TLevelCustomForm : public TKorvunShowForm
{
    Q_OBJECT
public:
    TLevelCustomForm(TDrill *drill, QObject *lessonRunner, QSharedPointer<TTopicManager> topicManager,
                     QWidget *parent);
    ~TLevelCustomForm() override;

    void retranslateUi() override;

    QWidget *editor = nullptr;
    int topicNum = 0;
    QLabel *topicName = nullptr;
    QToolButton *btnLessons = nullptr;
    QToolButton *btnHelp = nullptr;
    QPushButton *btnStart = nullptr;
    QPointer<TDrill> drill;
    QPointer<QObject> lessonRunner;
    QElapsedTimer openedTimer;
    QPoint newPos;

public slots:
    void on_btnLessons_clicked();
    void on_btnHelp_clicked();
    void on_btnStart_clicked();
    void topicLessonFinished();
    void moveToNewPos();

protected:
    bool event(QEvent *event) override;

private:
    void setTitle();
    QVBoxLayout *m_layout = nullptr;
};
