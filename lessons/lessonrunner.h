#pragma once

// Takes a student through the lessons course of a topic: one lesson at a
// time in a lesson viewer under the activity tool bar, next, previous and
// the selector, and a G_LESSON_STATS row with the time spent each time a
// shown lesson is left.

#include <QDateTime>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "runners/courserunner.h"

class TCourseEntry;
class TLessonViewer;

// The title and page address of a lesson or display entry: a lesson entry
// shows its lesson's page below "html/", a display entry naming a page file
// that page below "html-display/"; otherwise the address is empty and the
// entry's text is the page.
QString lessonEntryTitle(const TCourseEntry *entry, int terminology);
QString lessonEntryAddress(const TCourseEntry *entry);

// Shows a lesson or display entry of an ordinary course in a lesson viewer
// until the student goes on (1), back (2, when previousAllowed) or closes it
// (0); nothing is recorded.
int showCourseLessonEntry(const TCourseEntry *entry, const QString &courseName, const QString &nextText,
                          bool previousAllowed, QWidget *parent);
// Shows a lesson or display entry as the student will see it, in a viewer
// without selector or steps that deletes itself when closed.
QWidget *previewLessonEntry(QWidget *parent, const TCourseEntry *entry);

class TLessonRunner : public TCourseRunnerBase
{
    Q_OBJECT
public:
    TLessonRunner(TAppSession *session, QObject *toolBar, QWidget *parent);
    ~TLessonRunner() override;

    // False leaves the reason in the task result.
    bool start(int topicNum, int userNum, QSqlDatabase db);
    // What the level forms call by name.
    Q_INVOKABLE bool startTopicLessons(int topicNum, int userNum, QSqlDatabase db)
    {
        return start(topicNum, userNum, db);
    }
    Q_INVOKABLE QString resultText() const { return taskResult.text(); }

    void retranslate() override;

    TLessonViewer *viewer() const;
    int lessonNum() const { return m_lessonNum; }
    int position() const { return currentEntryNum; }
    QString lessonTitle() const { return m_title; }

    // The address lesson pages are found under ("qrc:/lessons/en-US/");
    // the program installs its language's root.
    static void setLessonUrlRoot(std::function<QString()> root);
    static QString lessonUrlRoot();

public slots:
    void activateEntryWindow() override;
    void lessonCombo(int index);
    void lessonNext();
    void lessonPrevious();
    void lessonExit();

private:
    bool fail(const QString &message);
    bool loadLessons(int courseNum);
    void dropCourse();
    void showLesson(int n);
    void updateToolBar();
    void recordLesson();
    QString entryTitle(const TCourseRunnerEntry *entry) const;

    int m_terminology = 0;
    QString m_topicName;
    QString m_title;
    int m_lessonNum = 0;
    QDateTime m_shownAt;
    int m_topicNum = 0;
    int m_userNum = 0;
    bool m_busy = false;
    QPointer<TLessonViewer> m_viewer;
    QPointer<QObject> m_toolBar;
};
