#pragma once

#include <QByteArray>
#include <QString>

// What the service reads of a request before it knows whose it is: the root
// element's name and the session and user it names, from the first bytes of
// the body, without reading on past the root's start tag.
struct TRequestEnvelope
{
    // A body without a session the service holds (a login, or a request of
    // an unknown session) is at most this long. The program's login is under
    // 2 kB with the longest name, password and school code the login box takes.
    static constexpr int maxBytesWithoutSession = 16 * 1024;

    enum State {
        Incomplete,     // the root's start tag is not in the bytes yet
        Read,
        Invalid         // not XML, a document type declaration, or no root in the limit
    };
    State state = Incomplete;
    QString kind;
    QString sessionId;
    QString userNum;
    QString programId;

    bool isLogin() const { return state == Read && kind == QLatin1String("start"); }

    // Reads the envelope from the first bytes of a body, unscrambled with key
    // when they do not begin with '<' (the scrambling goes byte by byte).
    // whole: the bytes are the whole body. Only the first
    // maxBytesWithoutSession bytes are looked at.
    static TRequestEnvelope read(const QByteArray &bytes, bool whole, const QByteArray &scrambleKey);
};
