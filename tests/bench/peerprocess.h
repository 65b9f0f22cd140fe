#pragma once
// Runs a peer program headless and times it: the offscreen platform and a
// private home, so the peer reads no settings of the user.

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// Wall time of one run in ms; negative when the peer failed or ran over two minutes.
inline double timePeerRun(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcess peer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    peer.setProcessEnvironment(env);
    peer.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    peer.start(program, arguments);
    if (!peer.waitForFinished(120000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}
