#pragma once

// What the lesson runner sets on the activity tool bar while a topic's
// lessons are shown.

#include <QString>
#include <QtPlugin>

class ILessonToolBar
{
public:
    virtual ~ILessonToolBar() = default;
    // The topic on the first line and the lesson's place on the second; the
    // level buttons, tempo, information groups and controllers are hidden.
    virtual void showLessonTitle(const QString &topic, const QString &text) = 0;
};
#define ILessonToolBar_iid "ILessonToolBar"
Q_DECLARE_INTERFACE(ILessonToolBar, ILessonToolBar_iid)
