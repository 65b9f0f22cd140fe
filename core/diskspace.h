#pragma once

// Room on the disk that holds a folder where the program or the school
// service writes: the embedded database engine maps its lock files there and
// ends with a bus error on a full disk, so the room is checked first.

#include <QString>

namespace TDiskSpace
{
// What must be free.
constexpr qint64 minimumFreeBytes = 32 * 1024 * 1024;

// Bytes free for this user on the folder's disk; -1 when unknown.
qint64 freeBytes(const QString &folder);
// The words for a folder's disk with freeBytes left, for programName, which
// needs neededBytes there.
QString fullText(const QString &folder, qint64 freeBytes, const QString &programName,
                 qint64 neededBytes = minimumFreeBytes);
}
