#pragma once
// Answers the next modal window once it shows, however long the program takes
// to open it (a one-off timer fired before the window opened leaves the test
// waiting for ever on a busy machine). Progress windows are passed over.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// handle: what is done with the window, which is then closed. The watch goes
// with context (the test's own window), so that it answers no later test.
inline void closeNextModal(QObject *context, std::function<void(QWidget *modal)> handle = {}, int giveUpMs = 60000)
{
    auto *poll = new QTimer(context);
    poll->setInterval(20);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle, giveUpMs, waited] {
        *waited += poll->interval();
        QWidget *modal = QApplication::activeModalWidget();
        // a long task's progress window is the program's, not a question
        if (modal && modal->isVisible() && !modal->inherits("TProgressForm")) {
            poll->stop();
            poll->deleteLater();
            if (handle)
                handle(modal);
            modal->close();
        } else if (*waited > giveUpMs) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}
