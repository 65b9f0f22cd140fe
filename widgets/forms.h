#pragma once

// Dialog and shown-form bases with their message routines, the message box
// with a copy button, and small item delegates used by tables.

#include <QDialog>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <functional>

#include "core/taskresult.h"

class QAbstractButton;
class QDialogButtonBox;

// Window flags of most dialogs: a fixed-size dialog with a title bar and a close button.
extern const Qt::WindowFlags dialogWindowFlags;

// ---------------------------------------------------------------------------
// Hooks: the program settings and the button images live in higher libraries,
// so they plug their answers in here. Tests replace the boxes.

// What the message routines need of the program settings.
struct TMessageContext
{
    std::function<QString()> programName;   // empty function: the application name
    std::function<bool()> adviseContact;    // empty function: false
};
void setMessageContext(const TMessageContext &context);
QString messageProgramName();
bool messageAdviseContact();

// A box about to be run. The text is final (closing lines added, newlines as shown).
struct TMessageBoxRecord
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString details;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList buttonTexts;   // captions of every button, custom ones included
};
// Answers a box instead of showing it: the return value is the button "pressed".
using TMessageBoxHook = std::function<QMessageBox::StandardButton(const TMessageBoxRecord &)>;
// An empty hook restores the real boxes. Returns the previous hook.
TMessageBoxHook setMessageBoxHook(TMessageBoxHook hook);
// While the program ends on a signal nobody is there to answer: each box
// returns at once, unshown, with its declining answer (Cancel, No, Close or
// Abort, else its default button), so that a close refused by a box goes on without it.
void setBoxesUnattended(bool unattended);
bool boxesUnattended();

// File dialogs: title, start name, filter and whether a file is saved; the
// chosen path, or empty when cancelled. Tests answer them through the hook.
using TFileDialogHook = std::function<QString(const QString &title, const QString &startName,
                                              const QString &filter, bool save)>;
// An empty hook restores the real dialogs. Returns the previous hook.
TFileDialogHook setFileDialogHook(TFileDialogHook hook);
QString askFileName(QWidget *parent, const QString &title, const QString &startName, const QString &filter,
                    bool save);

// Button images come from the image registry of the widget library.
class IButtonImageRegistry
{
public:
    virtual ~IButtonImageRegistry() = default;
    // Gives the button the image registered for name; false when there is none.
    virtual bool applyButtonImage(QAbstractButton *button, const QString &name) = 0;
    // Gives the standard buttons of the box their images.
    virtual void applyButtonBoxImages(QDialogButtonBox *box) = 0;
};
void setButtonImageRegistry(IButtonImageRegistry *registry);
IButtonImageRegistry *buttonImageRegistry();

// ---------------------------------------------------------------------------

// The flags of a form's window: a plain window (Qt::Window) becomes a
// dialog, the kind of window a window manager keeps above the window it
// belongs to. Other flags are kept.
Qt::WindowFlags formWindowFlags(Qt::WindowFlags flags);

// The shown window a dialog, tool window or modal window stands over: the
// nearest shown window among its parents, else the active modal window, the
// active window or the main window (the shown top-level window without a
// parent); null when there is none.
QWidget *windowOwnerFor(QWidget *window);
// Installs on the application what gives every such window, as it shows,
// its owner's window as transient parent, so that any window manager keeps
// it above its owner. Once per application; later calls do nothing.
void installWindowOwners();

// The heading a form shows as its caption (a label "windowCaption", else the
// first label styled "heading1" of the window), as plain text; empty when none.
QString formCaptionText(const QWidget *window);
// Installs on the application what gives every window whose title is blank
// its caption's text as title, as it shows and when its title or language
// changes. Once per application; later calls do nothing.
void installWindowTitles();

// Keeps the window flags a form was built with. Lets every event pass.
class TWindowFlagsHelper : public QObject
{
    Q_OBJECT
public:
    TWindowFlagsHelper(QObject *owner, Qt::WindowFlags flags);
    Qt::WindowFlags flags() const { return m_flags; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Qt::WindowFlags m_flags;
};

// Message boxes titled with the owner window's title.
class IMessageRoutines
{
public:
    explicit IMessageRoutines(QWidget *owner) : m_owner(owner) {}

    QWidget *messageOwner() const { return m_owner; }
    // The first visible widget going up from the owner (or the last one reached).
    QWidget *ownerWindow() const;
    QString messageTitle() const;

    void showError(const QString &title, const QString &message, const TTaskResult &detail, bool fatal = false) const;
    void showError(const QString &title, const QString &message, bool fatal) const;
    void showError(const QString &message, const TTaskResult &detail, bool fatal = false) const;
    void showError(const QString &message, bool fatal = false) const;
    void showWarning(const QString &title, const QString &message) const;
    void showWarning(const QString &message) const;
    void showInformation(const QString &title, const QString &message) const;
    void showInformation(const QString &message) const;
    bool askYesNo(const QString &title, const QString &text,
                  QMessageBox::StandardButton defaultButton = QMessageBox::No) const;
    bool askYesNo(const QString &text, QMessageBox::StandardButton defaultButton = QMessageBox::No) const;

protected:
    void setMessageOwner(QWidget *owner) { m_owner = owner; }

private:
    QWidget *m_owner;
};
Q_DECLARE_INTERFACE(IMessageRoutines, "IMessageRoutines")

// Base of every dialog.
class TKorvunForm : public QDialog, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)
public:
    explicit TKorvunForm(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TKorvunForm() override;

    void setPreferredSize(int width, int height);
    QSize preferredSize() const { return m_preferredSize; }
    QSize sizeHint() const override;
    void connectDialogButtons(QObject *buttonSource);
    TWindowFlagsHelper *windowFlagsHelper() const { return m_flagsHelper; }

    virtual void retranslateUi() = 0;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TWindowFlagsHelper *m_flagsHelper = nullptr;
    QSize m_preferredSize{-1, -1};
};

// Base of forms shown in the main window's page stack or as tool windows.
class TKorvunShowForm : public QFrame, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)
public:
    explicit TKorvunShowForm(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TKorvunShowForm() override;

    void setPreferredSize(int width, int height);
    QSize preferredSize() const { return m_preferredSize; }
    QSize sizeHint() const override;
    void connectDialogButtons(QObject *buttonSource);
    TWindowFlagsHelper *windowFlagsHelper() const { return m_flagsHelper; }
    int result() const { return m_result; }
    int showCount() const { return m_showCount; }

    virtual void retranslateUi() = 0;

signals:
    void accepted();
    void finished(int result);
    void rejected();

public slots:
    void accept();
    virtual void done(int result);
    void reject();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TWindowFlagsHelper *m_flagsHelper = nullptr;
    QSize m_preferredSize{-1, -1};
    int m_result = 0;
    int m_showCount = 0;
};

// The message box every error and question box builds on: resizable, at least 300 wide.
class TMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit TMessageBox(QWidget *parent = nullptr);
    TMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget *parent = nullptr);
    // Runs the box, or hands it to the test hook when one is set.
    int exec() override;

    TMessageBoxRecord record() const;

protected:
    bool event(QEvent *event) override;

private:
    void fixButtonWidths();
    void liftFixedSize();
    void settleBeforeShown();
    void keepOnScreen();
    bool titleBarOutOfReach() const;

    bool m_placed = false;
};

// A button that puts its text on the clipboard and leaves the box open.
class TMessageBoxCopyButton : public QPushButton
{
    Q_OBJECT
public:
    TMessageBoxCopyButton(const QString &copyText, const QString &caption, QMessageBox *box);
    QString copyText() const { return m_copyText; }

private slots:
    void clicked();

private:
    QString m_copyText;
};

// Free message routines with an explicit parent.
void showErrorBox(QWidget *parent, const QString &title, const QString &message,
                  const TTaskResult &detail, bool fatal = false);
void showErrorBox(QWidget *parent, const QString &title, const QString &message, bool fatal = false);
void showWarningBox(QWidget *parent, const QString &title, const QString &message);
void showInformationBox(QWidget *parent, const QString &title, const QString &message);
bool askYesNoBox(QWidget *parent, const QString &title, const QString &text,
                 QMessageBox::StandardButton defaultButton = QMessageBox::No);
bool askQuestionBox(QWidget *parent, const QString &title, const QString &text,
                    const TTaskResult &detail, const QString &yesText = QString(),
                    const QString &noText = QString(),
                    QMessageBox::StandardButton defaultButton = QMessageBox::No,
                    const QString &iconName = QString());

// The text and detail an error box shows for a result (empty message: nothing to show).
// Returns false when the box would stay silent (a non-fatal cancel).
bool composeErrorText(const QString &message, const TTaskResult &detail, bool fatal,
                      QString &text, QString &detailText);

QWidget *focusFirstChild(QWidget *widget);
void setNoAdjustSize(QObject *object);
void clearMobileProperty(QObject *object);
void addButtonImages(QWidget *widget);

// A check box centred in its cell.
class TCenteredCheckBox : public QStyledItemDelegate
{
public:
    explicit TCenteredCheckBox(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QRect indicatorRect(const QStyleOptionViewItem &option) const;
};

class TSpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TSpinBoxDelegate(int minimum, int maximum, QObject *parent = nullptr);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    int m_minimum;
    int m_maximum;
};

class TDateCalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TDateCalendarDelegate(QObject *parent = nullptr);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
