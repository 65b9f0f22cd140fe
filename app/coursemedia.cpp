/*
 * Supplies the course runners with two hooks, one that measures the media still to be fetched and
 * one that downloads it. Both derive their item sets through the same helper, so the size
 * announced and the batch fetched follow the same rules.
 */
#include "app/coursemedia.h"

#include <QCoreApplication>
#include <QUuid>

#include "core/taskresult.h"
#include "library/contentfilestore.h"
#include "library/contentquestiondata.h"
#include "runners/coursemedia.h"
#include "widgets/progress.h"

namespace {
// The current entry's media first, then the later entries' not among them.
int mediaSets(const QSet<int> &current, const QSet<int> &later, bool withAnswers, QSet<QUuid> &first,
              QSet<QUuid> &second)
{
    int kbFirst = 0, kbSecond = 0;
    contentQuestionData().mediaToFetch(current, {}, withAnswers, first, kbFirst);
    // The first set is passed as the exclusion list, so an item used by both groups is counted and
    // fetched once.
    contentQuestionData().mediaToFetch(later, first, withAnswers, second, kbSecond);
    // Items of less than a kilobyte still count as something to download.
    const int kb = kbFirst + kbSecond;
    // Two tiny items that add up to 0 KB give 1, while two empty sets give 0.
    return kb == 0 && !(first.isEmpty() && second.isEmpty()) ? 1 : kb;
}
} // namespace

void installCourseMedia()
{
    TCourseMediaHooks hooks;
    hooks.sizeKb = [](const QSet<int> &current, const QSet<int> &later, bool withAnswers) {
        QSet<QUuid> first, second;
        return mediaSets(current, later, withAnswers, first, second);
    };
    hooks.fetch = [](const QSet<int> &current, const QSet<int> &later, bool withAnswers, QWidget *parent,
                     TTaskResult &result) {
        QSet<QUuid> first, second;
        mediaSets(current, later, withAnswers, first, second);
        TContentFileStore *store = contentFileStore();
        // Nothing to fetch, or no file store, counts as success.
        if ((first.isEmpty() && second.isEmpty()) || !store)
            return true;
        TLongRunningTask task(true, parent, QCoreApplication::translate("TTestRunner", "Fetching media"));
        // The task is the receiver, so the connection ends with it when the function returns.
        QObject::connect(store, &TContentFileStore::batchTransferProgress, &task,
                         &TLongRunningTask::setProgressPercent);
        return store->fetchBatch(first, second, result);
    };
    setCourseMediaHooks(hooks);
}
