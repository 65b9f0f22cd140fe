#pragma once

// What the course and test runners set on the activity tool bar beyond the
// practice runner's: whether a test lets the tempo change, and the course
// navigator's show and hide action.

#include <QtPlugin>

class QAction;

class ICourseToolBar
{
public:
    virtual ~ICourseToolBar() = default;
    virtual void setTempoChangeEnabled(bool enabled) = 0;
    // The action shows a button on the bar; null takes it away.
    virtual void setNavigatorAction(QAction *action) = 0;
};
#define ICourseToolBar_iid "ICourseToolBar"
Q_DECLARE_INTERFACE(ICourseToolBar, ICourseToolBar_iid)
