#pragma once

// The library media a course or test needs before it starts: their size in
// kilobytes and their download into the cache. The library installs both at
// start-up; without them nothing is measured or fetched.

#include <functional>

#include <QSet>
#include <QString>

class QWidget;
class TTaskResult;

struct TCourseMediaHooks
{
    // Kilobytes not cached yet of the current entry's and the later entries' questions.
    std::function<int(const QSet<int> &current, const QSet<int> &later, bool withAnswers)> sizeKb;
    // Downloads them; false with the store's message.
    std::function<bool(const QSet<int> &current, const QSet<int> &later, bool withAnswers, QWidget *parent,
                       TTaskResult &result)>
        fetch;
};

void setCourseMediaHooks(const TCourseMediaHooks &hooks);
const TCourseMediaHooks &courseMediaHooks();

// "%L1Kb" up to 1024 kilobytes, else whole megabytes rounded up ("%L1Mb").
QString mediaAmountText(int kb, const QString &kbText, const QString &mbText);
