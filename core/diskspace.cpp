/*
 * Reads the free room on a folder's disk and words the message for a full one.
 */
#include "core/diskspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>

namespace {
// Gives the namespace's free functions a tr() with the context "TDiskSpace".
struct TDiskSpaceTexts
{
    Q_DECLARE_TR_FUNCTIONS(TDiskSpace)
};
}

namespace TDiskSpace
{
qint64 freeBytes(const QString &folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

// Free room is rounded down and needed room up, so too little never looks like enough: 33000000
// bytes free shows as 31 MB against 32 MB needed.
QString fullText(const QString &folder, qint64 free, const QString &programName, qint64 needed)
{
    return TDiskSpaceTexts::tr("The disk that holds %1 is full: %2 MB are free and %3 needs at least %4 MB there.  "
                               "Please make some room on it and start %3 again.")
        .arg(QDir::toNativeSeparators(folder))
        .arg(free / (1024 * 1024))
        .arg(programName)
        .arg((needed + 1024 * 1024 - 1) / (1024 * 1024));
}
}
