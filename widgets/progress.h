#pragma once

// The shared progress window and the scoped long-running task that shows it.

#include <QObject>
#include <QPointer>

#include "widgets/forms.h"

class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;
class QFrame;

// Application-modal window with a caption, an animation, an optional bar and Cancel.
class TProgressForm : public TKorvunForm
{
    Q_OBJECT
public:
    // Animation kinds.
    enum { animHourglass = 0, animCloud = 1, animNetwork = 2 };

    TProgressForm(QWidget *parent, const QString &caption, bool busy, int animationKind = animHourglass);
    ~TProgressForm() override;

    void hideForm();
    void resetCancel();
    void rearm() { resetCancel(); }
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    bool isCancelled() const { return m_cancelled; }
    bool showAllowed() const { return m_showAllowed; }
    void setShowAllowed(bool allowed) { m_showAllowed = allowed; }
    int animationKind() const { return m_animationKind; }
    void setAnimationKind(int kind);
    QString progressMessage() const;
    QString animationFile() const { return m_animationFile; }

    QProgressBar *progressBar() const { return m_progressBar; }
    QPushButton *cancelButton() const { return m_btnCancel; }

    void retranslateUi() override;

    // Processes pending events except user input and socket notifications.
    static void processPendingEvents();

signals:
    void cancelled();

public slots:
    void on_btnCancel_clicked();
    void timer_show();
    void hideProgressBar();
    void setProgressMessage(const QString &message);
    void setProgressRange(int minValue, int maxValue);
    void setProgressValue(int value);
    void setProgressPercent(int percent);
    void setProgressValueMaximum(int value, int maxValue);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadAnimation();

    QMovie *m_movie = nullptr;
    bool m_showAllowed = true;
    bool m_cancelled = false;
    bool m_busy = true;
    int m_animationKind = animHourglass;
    QString m_animationFile;
    QLabel *m_movieLabel = nullptr;
    QLabel *m_message = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_btnCancel = nullptr;
};

// The shared progress window, or null.
TProgressForm *currentProgressForm();
bool hasProgressForm();
// 1 (cloud) when the flag is set, else 2 (network).
int progressAnimationFor(bool cloud);

// Scope of a long operation: a busy or arrow cursor and, when asked, the shared window.
class TLongRunningTask : public QObject
{
    Q_OBJECT
public:
    TLongRunningTask(bool show, QWidget *parent, const QString &caption, bool busy = true,
                     int animationKind = TProgressForm::animHourglass, int showDelayMs = 100);
    ~TLongRunningTask() override;

    // True while the shared progress window exists.
    static bool isActive();
    TProgressForm *window() const { return m_window; }

    void hideProgressBar();

public slots:
    void setProgressMessage(const QString &message);
    void setProgressRange(int minValue, int maxValue);
    void setProgressValue(int value);
    void setProgressPercent(int percent);
    void setProgressValueMaximum(int value, int maxValue);

private:
    QPointer<TProgressForm> m_window;
    QPointer<QWidget> m_activeBefore;
    QString m_previousCaption;
    bool m_wasVisible = false;
    bool m_previousBusy = true;
    int m_previousAnimation = 0;
};
