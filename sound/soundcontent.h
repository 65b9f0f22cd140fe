#pragma once
// What the facade needs of a library content extract: its media bytes, its
// play ranges and the record of media properties. The content library's
// extract implements it.

#include <QByteArray>

class QObject;
class TMediaSource;
class TTaskResult;

class ISoundContent
{
public:
    virtual ~ISoundContent() = default;
    // The bytes of the extract's media file; on failure the result is set.
    virtual QByteArray fileData(TTaskResult &result) = 0;
    // Milliseconds; 0 means not set.
    virtual int playStart() const = 0;
    virtual int playEnd() const = 0;
    virtual int secondStart() const = 0;
    virtual int secondEnd() const = 0;
    // Copies the opened source's length and integer properties into the record.
    virtual bool takeMediaProperties(TTaskResult &result, TMediaSource *source) = 0;
    // The object emitting transferProgress(qlonglong transferred, qlonglong total)
    // while the media is fetched; may be null.
    virtual QObject *transferNotifier() const = 0;
};
