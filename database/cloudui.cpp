#include "database/cloudui.h"

#include "database/cloudcursor.h"

#include "app/base/forms.h"
#include "app/base/progress.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace {
// The shell's boxes and progress windows.
class TShellCloudUi : public ICloudUi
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
        if (!form || !form->cancelButton() || form->cancelButton()->isHidden())
            return nullptr;
        return form;
    }

    void armProgress(const QString &text) override
    {
        if (!form) {
            form = new TProgressForm(nullptr, text, true, TProgressForm::animCloud);
            if (form->cancelButton())
                form->cancelButton()->hide();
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

    ~TShellCloudUi() override
    {
        if (form)
            form->deleteLater();
    }

private:
    QPointer<TProgressForm> form;
};

ICloudUi *&installed()
{
    static ICloudUi *ui = nullptr;
    return ui;
}
}

ICloudUi::~ICloudUi() = default;

ICloudUi *ICloudUi::current()
{
    if (installed())
        return installed();
    static TShellCloudUi shell;
    return &shell;
}

void ICloudUi::install(ICloudUi *ui)
{
    installed() = ui;
}
