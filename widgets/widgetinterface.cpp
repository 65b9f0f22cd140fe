/*
 * Backs two abstract interfaces with message boxes and progress windows, so that their callers
 * need not know the widget classes. The install function registers two objects that live until the
 * program ends. A long task is handed out as an owned adapter around a running task, whereas the
 * cloud object keeps a single progress window across requests. That window comes into being when
 * it is first armed; showing and hiding do nothing before then.
 */
#include "widgets/widgetinterface.h"

#include "core/userinterface.h"
#include "database/cloudcursor.h"
#include "database/cloudui.h"
#include "widgets/forms.h"
#include "widgets/progress.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

class TWidgetLongTask : public ILongTask
{
public:
    TWidgetLongTask(bool show, QWidget *parent, const QString &caption, int showDelayMs)
        : m_task(show, parent, caption, true, TProgressForm::animHourglass, showDelayMs)
    {
    }
    void setProgressMessage(const QString &message) override { m_task.setProgressMessage(message); }
    void setProgressPercent(int percent) override { m_task.setProgressPercent(percent); }
    void setProgressValueMaximum(int value, int maximum) override { m_task.setProgressValueMaximum(value, maximum); }

private:
    // Held by value, so the task lives exactly as long as the adapter that the caller owns.
    TLongRunningTask m_task;
};

class TWidgetUserInterface : public IUserInterface
{
public:
    void showWarning(QWidget *parent, const QString &title, const QString &text) override
    {
        showWarningBox(parent, title, text);
    }
    void showError(QWidget *parent, const QString &title, const QString &text) override
    {
        showErrorBox(parent, title, text);
    }
    std::unique_ptr<ILongTask> beginLongTask(bool show, QWidget *parent, const QString &caption,
                                             int showDelayMs) override
    {
        return std::make_unique<TWidgetLongTask>(show, parent, caption, showDelayMs);
    }
};

// The cloud driver's boxes and progress window.
class TWidgetCloudUi : public ICloudUi
{
public:
    bool askRetry(const QString &title, const QString &text, const QString &details) override
    {
        TWaitCursor cursor(Qt::ArrowCursor);
        TMessageBox box(QApplication::activeWindow());
        box.setMaximumWidth(300);
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(title);
        box.setText(text);
        box.setDetailedText(details);
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Retry);
        new TMessageBoxCopyButton(
            text + QLatin1Char('\n') + details,
            QCoreApplication::translate("IMessageRoutines", "Copy Details to Clipboard..."), &box);
        // Whatever else ends the box, such as No, means no retry.
        return box.exec() == QMessageBox::Retry;
    }

    void showSessionTimeout(const QString &title, const QString &message) override
    {
        showErrorBox(nullptr, title, message, true);
    }

    bool longTaskActive() override { return TLongRunningTask::isActive(); }

    QObject *cancelSource() override
    {
        TProgressForm *form = currentProgressForm();
        // isHidden tells a button hidden on purpose from one whose window is simply not on screen
        // yet; the latter still counts as a way to cancel.
        if (!form || !form->cancelButton() || form->cancelButton()->isHidden())
            return nullptr;
        return form;
    }

    void armProgress(const QString &text) override
    {
        // The pointer clears itself if the window is destroyed, so a later call builds a new one
        // instead of touching a dead object.
        if (!form) {
            form = new TProgressForm(nullptr, text, true, TProgressForm::animCloud);
            // With its button hidden, this window is one that cancelSource turns down.
            if (form->cancelButton())
                form->cancelButton()->hide();
        } else if (QLabel *message = form->findChild<QLabel *>(QStringLiteral("progressMessage"))) {
            // the text of this request, in the language now in use
            message->setText(text);
        }
        form->rearm();
    }

    void showProgress() override
    {
        if (form)
            form->show();
    }

    void hideProgress() override
    {
        if (form)
            form->hideForm();
    }

    ~TWidgetCloudUi() override
    {
        if (form)
            form->deleteLater();
    }

private:
    QPointer<TProgressForm> form;
};

}

void installWidgetInterfaces()
{
    // Static because install gets only their addresses, which must stay valid after this function
    // returns; a second call passes the same objects again.
    static TWidgetUserInterface userInterface;
    static TWidgetCloudUi cloudUi;
    IUserInterface::install(&userInterface);
    ICloudUi::install(&cloudUi);
}
