/*
 * Keeps the installed media hooks in one static object and words a download size.
 */
#include "runners/coursemedia.h"

namespace {
TCourseMediaHooks &hooks()
{
    static TCourseMediaHooks h;
    return h;
}
} // namespace

void setCourseMediaHooks(const TCourseMediaHooks &newHooks)
{
    hooks() = newHooks;
}

const TCourseMediaHooks &courseMediaHooks()
{
    return hooks();
}

QString mediaAmountText(int kb, const QString &kbText, const QString &mbText)
{
    // 1025 kilobytes give 2048 / 1024, so 2.
    return kb <= 1024 ? kbText.arg(kb) : mbText.arg((kb + 1023) / 1024);
}
