#pragma once

// Bases of every administration screen: pages (hosted in the page stack or
// a generic form) and forms (shown on the main window's stack of forms).

#include <QFrame>
#include <QString>

#include <functional>

#include "widgets/forms.h"
#include "core/versioninfo.h"

class TAppSession;
class TAdminForm;

// Services the framework calls above its own layer; the program installs the
// real help system and audio facade, tests install recorders.
namespace TAdminServices {
using HelpFunction = std::function<void(const QString &path, const QString &anchor)>;
using StopSoundFunction = std::function<void()>;
using HelpOptionFunction = std::function<bool()>;
void setHelpFunction(HelpFunction function);
void setStopSoundFunction(StopSoundFunction function);
void setHelpOptionFunction(HelpOptionFunction function);
void showHelp(const QString &path, const QString &anchor = QString());
void stopAllSound();
// The "show_help" option of the program settings (on when nothing is installed).
bool helpShown();
}

class TAdminPage : public QFrame, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)
    Q_PROPERTY(bool expandable READ isExpandable WRITE setExpandable)
public:
    TAdminPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminPage() override;

    virtual QString copyright() const;
    virtual int helpUrlArgument() const;
    virtual QString helpPath() const;
    virtual void retranslate() = 0;
    virtual bool canLeave() = 0;

    void setCopyright(const QString &text);
    int pageId() const { return m_pageId; }
    TAppSession *session() const { return m_session; }
    bool isExpandable() const { return m_expandable; }
    void setExpandable(bool on) { m_expandable = on; }

signals:
    void setFormTitle(const QString &title);
    void showAdmin(int adminID, qulonglong tab, int currentNum);
    void showAdminForm(TAdminForm *form, bool needsConnect);
    void showCopyright();

public slots:
    void helpRequested();

protected:
    TReentrancyFlag m_updating;

private:
    QString m_copyright;
    bool m_expandable = true;
    int m_pageId;
    TAppSession *m_session;
};

class TAdminForm : public TKorvunShowForm
{
    Q_OBJECT
public:
    TAdminForm(int formId, TAppSession *session, QWidget *parent = nullptr,
               Qt::WindowFlags flags = Qt::WindowFlags());
    ~TAdminForm() override;

    virtual QString copyright() const;

    int formId() const { return m_formId; }
    TAppSession *session() const { return m_session; }
    bool deleteWhenFinished() const { return m_deleteWhenFinished; }
    void setDeleteWhenFinished(bool on) { m_deleteWhenFinished = on; }
    bool logInAgain() const { return m_logInAgain; }
    void setLogInAgain(bool on) { m_logInAgain = on; }

signals:
    void showAdmin(int formId, qulonglong showPage, int currentNum);
    void showAdminForm(TAdminForm *form, bool needsConnect);
    void showCopyright();

public slots:
    // Fits the form into the available area of its screen, 20 pixels inside.
    void repositionAdmin();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The area repositionAdmin fits into (tests replace it).
    virtual QRect availableArea() const;

private:
    bool m_deleteWhenFinished = true;
    TAppSession *m_session;
    bool m_logInAgain = false;
    int m_formId;
};
