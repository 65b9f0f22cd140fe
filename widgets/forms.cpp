/*
 * Supplies base windows, message boxes, window owners and captions, button images and item
 * delegates for a Qt Widgets program. A message request passes from IMessageRoutines, which picks
 * the parent window and title, to the free box functions, which hide a progress form, force an
 * arrow cursor and run a TMessageBox; its exec() may answer without showing anything. The message
 * context, hooks, unattended flag and image registry are process-wide, so they must be set before
 * the boxes and forms that rely on them. The owner and title filters hang on the application
 * object and need it to exist first.
 */
#include "widgets/forms.h"

#include "widgets/progress.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

const Qt::WindowFlags dialogWindowFlags = Qt::WindowFlags(0x0A001103);

namespace {

// A function-local static is built at its first use, so the context can be set or read even while
// other global objects are still being constructed.
TMessageContext &messageContext()
{
    static TMessageContext context;
    return context;
}

TMessageBoxHook &messageBoxHook()
{
    static TMessageBoxHook hook;
    return hook;
}

// Not owned: nothing here deletes the registry, so whoever sets it must keep it alive or set null
// first. Null turns button images off.
IButtonImageRegistry *g_imageRegistry = nullptr;

// Arrow cursor over a box, so that a caller's wait cursor does not show.
class TArrowCursor
{
public:
    // Override cursors form a stack. The constructor pushes one and the destructor pops one, so
    // the caller's wait cursor returns on each way out of the scope.
    TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would pop the stack a second time and take away the caller's cursor.
    TArrowCursor(const TArrowCursor &) = delete;
    TArrowCursor &operator=(const TArrowCursor &) = delete;
};

// Called before a box is run, so that a progress form does not stay in front of the question or
// message.
void prepareBox()
{
    if (TProgressForm *form = currentProgressForm())
        form->hideForm();
}

// Gives the free functions the translation context "IMessageRoutines". Changing that name or a
// source text loses the existing translations.
struct TIMessageRoutinesTexts
{
    Q_DECLARE_TR_FUNCTIONS(IMessageRoutines)
};

// The preferred size is a floor for each side on its own, not a replacement. A hint of 300x200
// with a preferred 400x100 gives 400x200.
QSize widenedHint(QSize hint, const QSize &preferred)
{
    if (preferred.isNull())
        return hint;
    if (preferred.width() > hint.width())
        hint.setWidth(preferred.width());
    if (preferred.height() > hint.height())
        hint.setHeight(preferred.height());
    return hint;
}

void connectButtons(QObject *form, QObject *source)
{
    // The classes are tested by name, as text, so renaming TKorvunShowForm without changing this
    // string would leave its buttons unconnected with no compile error.
    if (!source || !(form->inherits("QDialog") || form->inherits("TKorvunShowForm")))
        return;
    // Accepting is left to the form: the button source's accepted() is cut from accept(), so OK
    // does not close the form by this route. Rejecting needs no checks and is wired straight
    // through.
    QObject::disconnect(source, SIGNAL(accepted()), form, SLOT(accept()));
    QObject::connect(source, SIGNAL(rejected()), form, SLOT(reject()));
}

void polishForm(QWidget *form)
{
    // The images come before adjustSize(), because an icon changes a button's size hint and with
    // it the size the form needs.
    addButtonImages(form);
    if (!form->property("no-adjust-size").toBool())
        form->adjustSize();
}

// The modifiers must be exactly none. Enter on the number pad carries KeypadModifier and so fails
// this test; callers that want it check it separately.
bool isPlainKey(const QKeyEvent *event, int key)
{
    return event->key() == key && event->modifiers() == Qt::NoModifier;
}

// Window-frame extents of the visible top-level windows, with the usual fallback.
QPoint frameExtents()
{
    int dx = 0, dy = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!w->isVisible())
            continue;
        // The distance from the frame's corner to the client area's corner is the left border in x
        // and the title bar's height in y. The largest value over the visible windows is kept.
        dx = qMax(dx, w->geometry().x() - w->frameGeometry().x());
        dy = qMax(dy, w->geometry().y() - w->frameGeometry().y());
    }
    // One implausible value discards both. Measured extents of 8 and 31 are kept, while 8 and 45
    // become 10 and 40. Zero means no window with a known frame was found.
    if (dx == 0 || dy == 0 || dx >= 10 || dy >= 40) {
        dx = 10;
        dy = 40;
    }
    return QPoint(dx, dy);
}

// Centres the form over its parent's window, or on the screen under the mouse cursor when it has
// none, then pulls it back inside that screen's available area.
void centreForm(QWidget *form)
{
    QWidget *parent = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    QRect area;
    QScreen *screen = nullptr;
    if (parent && parent != form) {
        area = QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        screen = parent->screen();
    } else {
        screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = form->screen();
        area = screen ? screen->availableGeometry() : QRect();
    }
    // Without a usable area the form stays where it is.
    if (!area.isValid())
        return;
    const QPoint extents = frameExtents();
    // move() places the frame, not the client area, hence the extents are taken off. On an area of
    // 1920x1080 at 0,0 the centre is 959,539, so a 400x300 form with extents 10,40 goes to
    // 749,349.
    QPoint pos = area.center() - QPoint(form->width() / 2, form->height() / 2) - extents;
    if (screen) {
        const QRect avail = screen->availableGeometry();
        const int frameW = form->width() + extents.x() * 2;
        // The frame's height is the title bar plus a bottom border, which is taken to be as thick
        // as a side border.
        const int frameH = form->height() + extents.y() + extents.x();
        if (pos.x() + frameW > avail.right())
            pos.setX(avail.right() - frameW);
        if (pos.y() + frameH > avail.bottom())
            pos.setY(avail.bottom() - frameH);
        // The left and top limits are applied last, so they win over the right and bottom ones: a
        // form larger than the screen keeps its top left corner, with the title bar, in view.
        pos.setX(qMax(pos.x(), avail.left()));
        pos.setY(qMax(pos.y(), avail.top()));
    }
    form->move(pos);
}

} // namespace

// ---------------------------------------------------------------------------

void setMessageContext(const TMessageContext &context)
{
    messageContext() = context;
}

// The callback is run on each call and the result is not stored, so a changed program name shows
// in the next message. Without a callback the application name stands in.
QString messageProgramName()
{
    const TMessageContext &c = messageContext();
    return c.programName ? c.programName() : QCoreApplication::applicationName();
}

bool messageAdviseContact()
{
    const TMessageContext &c = messageContext();
    return c.adviseContact ? c.adviseContact() : false;
}

namespace {
bool g_boxesUnattended = false;
}

// TMessageBox::exec() reads the flag at each call and tests it before the hook, so while it is set
// a box is answered at once and the hook is not asked.
void setBoxesUnattended(bool unattended)
{
    g_boxesUnattended = unattended;
}

bool boxesUnattended()
{
    return g_boxesUnattended;
}

// Returns the hook that was in place, so a caller can put it back when done. Setting an empty hook
// lets the boxes show again.
TMessageBoxHook setMessageBoxHook(TMessageBoxHook hook)
{
    TMessageBoxHook previous = messageBoxHook();
    messageBoxHook() = std::move(hook);
    return previous;
}

namespace {
TFileDialogHook &fileDialogHook()
{
    static TFileDialogHook hook;
    return hook;
}
}

TFileDialogHook setFileDialogHook(TFileDialogHook hook)
{
    TFileDialogHook previous = fileDialogHook();
    fileDialogHook() = std::move(hook);
    return previous;
}

// Returns the chosen path, or an empty string when the user cancels. A file dialog hook, if set,
// answers in place of the dialog.
QString askFileName(QWidget *parent, const QString &title, const QString &startName, const QString &filter,
                    bool save)
{
    if (fileDialogHook())
        return fileDialogHook()(title, startName, filter, save);
    // The dialog starts in the start name's folder. Opening starts with an empty name box; saving
    // suggests the name selected whole, so that a typed name or path replaces it.
    const QFileInfo start(startName);
    // "/data/unit.txt" opens the dialog in "/data" and, when saving, suggests "unit.txt". An
    // existing folder or an empty name is passed on as it is, with no file suggested.
    const bool folder = startName.isEmpty() || start.isDir();
    QFileDialog dialog(parent, title, folder ? startName : start.absolutePath(), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !folder)
        dialog.selectFile(start.fileName());
    // The zero timer fires once exec() runs its event loop, after the dialog has set up its own
    // text and focus. The dialog is also the timer's context, so the call is dropped if the dialog
    // is gone. Where no edit of this name is found, as with a native dialog, the step is skipped.
    QTimer::singleShot(0, &dialog, [&dialog, save]() {
        if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            if (!save)
                name->clear();
            name->setFocus(Qt::OtherFocusReason);
            name->selectAll();
        }
    });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// Takes no ownership. Forms already polished keep the images they have, since images are applied
// at polish time or by a direct call to addButtonImages().
void setButtonImageRegistry(IButtonImageRegistry *registry)
{
    g_imageRegistry = registry;
}

IButtonImageRegistry *buttonImageRegistry()
{
    return g_imageRegistry;
}

// ---------------------------------------------------------------------------

Qt::WindowFlags formWindowFlags(Qt::WindowFlags flags)
{
    // The whole type field is compared, not one bit, since Qt's other window types contain the
    // Qt::Window bit too. A plain Qt::Widget passes unchanged, so an embedded form stays embedded.
    if ((flags & Qt::WindowType_Mask) != Qt::Window)
        return flags;
    // Only the type is replaced; hints such as the title bar buttons are kept.
    return (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
}

namespace {

bool standsOverAnother(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    // A plain window counts as standing over another only when it is modal or has a parent;
    // otherwise it is a main window in its own right and gets no owner.
    case Qt::Window:
        return w->isModal() || w->parentWidget();
    default:
        return false;
    }
}

QWidget *ownerWindowOf(QWidget *w)
{
    return w->parentWidget() ? w->parentWidget()->window() : nullptr;
}

// Whether window stands, through its transient parents, over w.
bool standsOver(const QWidget *window, const QWidget *w)
{
    // A widget that has no native window yet has nothing standing over it, so the result is false.
    // The walk starts at window itself, so a window also counts as standing over itself.
    const QWindow *target = w->windowHandle();
    for (const QWindow *h = window->windowHandle(); h && target; h = h->transientParent())
        if (h == target)
            return true;
    return false;
}

// Application-wide filter that gives a dialog-like window a transient parent as it is shown, so
// that the window system keeps it above its owner.
class TWindowOwners : public QObject
{
public:
    explicit TWindowOwners(QObject *parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("windowOwners"));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // the widget's show event comes before its window is mapped: the
        // window system reads the transient parent then
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            // The native handle must exist on both sides to be linked, and the link is only
            // written when it differs from the present one.
            if (standsOverAnother(w) && w->windowHandle())
                if (QWidget *owner = windowOwnerFor(w))
                    if (owner->windowHandle() && w->windowHandle()->transientParent() != owner->windowHandle())
                        w->windowHandle()->setTransientParent(owner->windowHandle());
        }
        return false;
    }
};

// Application-wide filter that fills a blank window title from the caption label inside the
// window. A title taken that way is remembered in the "captionTitle" property, which tells it
// apart from one the form set itself.
class TWindowTitles : public QObject
{
public:
    explicit TWindowTitles(QObject *parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("windowTitles"));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowTitleChange:
        case QEvent::LanguageChange:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        // On show the caption is applied at once, so the window appears with its title.
        if (event->type() == QEvent::Show) {
            applyCaption(w);
        } else {
            // the form sets its caption and its blank title in either order
            QPointer<QWidget> window(w);
            // By the time the timer fires the form has finished setting its texts. The guarded
            // pointer covers a window deleted in between, and a hidden window is left for its next
            // show event.
            QTimer::singleShot(0, this, [window] {
                if (window && window->isVisible())
                    applyCaption(window);
            });
        }
        return false;
    }

private:
    static void applyCaption(QWidget *w)
    {
        // a title taken before follows its caption (a new language); a form's own stays
        const QString title = w->windowTitle();
        if (!title.trimmed().isEmpty() && title != w->property("captionTitle").toString())
            return;
        const QString caption = formCaptionText(w);
        // This also ends the cycle: setting the title below raises another WindowTitleChange,
        // whose delayed call finds the caption equal to the title and stops.
        if (caption.isEmpty() || caption == title)
            return;
        w->setProperty("captionTitle", caption);
        w->setWindowTitle(caption);
    }
};

} // namespace

// Takes the first non-blank label named "windowCaption", or failing that the first non-blank one
// with the style "heading1". Returns an empty string when there is neither.
QString formCaptionText(const QWidget *window)
{
    if (!window)
        return QString();
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    const QLabel *caption = nullptr;
    // The search also reaches labels in child windows, such as a dialog owned by this one;
    // comparing window() leaves those out.
    for (const QLabel *l : labels)
        if (l->window() == window && l->objectName() == QLatin1String("windowCaption") && !l->text().trimmed().isEmpty()) {
            caption = l;
            break;
        }
    if (!caption)
        for (const QLabel *l : labels)
            if (l->window() == window && l->property("style").toString() == QLatin1String("heading1")
                && !l->text().trimmed().isEmpty()) {
                caption = l;
                break;
            }
    if (!caption)
        return QString();
    QString text = caption->text();
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // A window title is one line, so line breaks and runs of spaces shrink to single spaces:
    // "Unit" and "3" on two lines become "Unit 3".
    return text.simplified();
}

void installWindowTitles()
{
    // The object name set in the filter's constructor is the mark of an earlier installation, so
    // calling this twice does no harm. The two strings must stay the same, or a second filter
    // would be added.
    if (!qApp || qApp->findChild<QObject *>(QStringLiteral("windowTitles"), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new TWindowTitles(qApp));
}

// Tries the nearest claims first: the windows up the parent chain, the active modal window, the
// active window, then a visible parentless main window. Null means that nothing fits.
QWidget *windowOwnerFor(QWidget *window)
{
    // A candidate that already stands over this window is refused, because making it the owner
    // would close a loop of transient parents.
    auto usable = [window](QWidget *candidate) {
        return candidate && candidate != window && candidate->isVisible() && !standsOver(candidate, window);
    };
    // Hidden ancestors are passed over and the search goes on to the owner above them.
    for (QWidget *w = ownerWindowOf(window); w; w = ownerWindowOf(w))
        if (usable(w))
            return w;
    if (QWidget *modal = QApplication::activeModalWidget(); usable(modal))
        return modal;
    if (QWidget *active = QApplication::activeWindow(); usable(active))
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->windowType() == Qt::Window && !w->parentWidget() && usable(w))
            return w;
    return nullptr;
}

void installWindowOwners()
{
    // Guarded by the object name in the same way as installWindowTitles().
    if (!qApp || qApp->findChild<QObject *>(QStringLiteral("windowOwners"), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new TWindowOwners(qApp));
}

TWindowFlagsHelper::TWindowFlagsHelper(QObject *owner, Qt::WindowFlags flags)
    : QObject(owner), m_flags(flags)
{
    if (owner && flags != Qt::WindowFlags())
        owner->installEventFilter(this);
}

bool TWindowFlagsHelper::eventFilter(QObject *, QEvent *)
{
    return false;
}

// ---------------------------------------------------------------------------

QWidget *IMessageRoutines::ownerWindow() const
{
    // Climbs from a hidden owner to the first ancestor that is not hidden. A hidden owner without
    // a parent is still returned, and no owner gives null, which makes a box without a parent.
    QWidget *w = m_owner;
    while (w && w->isHidden() && w->parentWidget())
        w = w->parentWidget();
    return w;
}

// No owner gives an empty title; an owner whose own title is blank gives the program's name.
QString IMessageRoutines::messageTitle() const
{
    QWidget *w = ownerWindow();
    if (!w)
        return QString();
    const QString title = w->windowTitle();
    if (!title.trimmed().isEmpty())
        return title;
    return messageProgramName();
}

void IMessageRoutines::showError(const QString &title, const QString &message, const TTaskResult &detail,
                                 bool fatal) const
{
    showErrorBox(ownerWindow(), title, message, detail, fatal);
}

void IMessageRoutines::showError(const QString &title, const QString &message, bool fatal) const
{
    showErrorBox(ownerWindow(), title, message, TTaskResult(), fatal);
}

// The overloads without a title take it from messageTitle(); otherwise they follow the same path
// as those with one.
void IMessageRoutines::showError(const QString &message, const TTaskResult &detail, bool fatal) const
{
    showErrorBox(ownerWindow(), messageTitle(), message, detail, fatal);
}

void IMessageRoutines::showError(const QString &message, bool fatal) const
{
    showErrorBox(ownerWindow(), messageTitle(), message, TTaskResult(), fatal);
}

void IMessageRoutines::showWarning(const QString &title, const QString &message) const
{
    showWarningBox(ownerWindow(), title, message);
}

void IMessageRoutines::showWarning(const QString &message) const
{
    showWarningBox(ownerWindow(), messageTitle(), message);
}

void IMessageRoutines::showInformation(const QString &title, const QString &message) const
{
    showInformationBox(ownerWindow(), title, message);
}

void IMessageRoutines::showInformation(const QString &message) const
{
    showInformationBox(ownerWindow(), messageTitle(), message);
}

bool IMessageRoutines::askYesNo(const QString &title, const QString &text,
                                QMessageBox::StandardButton defaultButton) const
{
    return askYesNoBox(ownerWindow(), title, text, defaultButton);
}

bool IMessageRoutines::askYesNo(const QString &text, QMessageBox::StandardButton defaultButton) const
{
    return askYesNoBox(ownerWindow(), messageTitle(), text, defaultButton);
}

// ---------------------------------------------------------------------------

TKorvunForm::TKorvunForm(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, formWindowFlags(flags)), IMessageRoutines(parent)
{
    m_flagsHelper = new TWindowFlagsHelper(this, formWindowFlags(flags));
    setProperty("mobile", false);
}

TKorvunForm::~TKorvunForm()
{
    delete m_flagsHelper;
}

void TKorvunForm::setPreferredSize(int width, int height)
{
    // updateGeometry() makes the layout ask for sizeHint() again; without it the new size would
    // wait for some other change.
    m_preferredSize = QSize(width, height);
    updateGeometry();
}

QSize TKorvunForm::sizeHint() const
{
    return widenedHint(QDialog::sizeHint(), m_preferredSize);
}

void TKorvunForm::connectDialogButtons(QObject *buttonSource)
{
    connectButtons(this, buttonSource);
}

bool TKorvunForm::event(QEvent *event)
{
    // The base class handles the event first, so the form is measured with its style already
    // applied.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Polish)
        polishForm(this);
    return handled;
}

void TKorvunForm::keyPressEvent(QKeyEvent *event)
{
    // Plain Escape is swallowed here, because QDialog would reject and close the form on it.
    if (isPlainKey(event, Qt::Key_Escape)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TKorvunForm::changeEvent(QEvent *event)
{
    // The texts are replaced before the base class reacts to the new language.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// ---------------------------------------------------------------------------

TKorvunShowForm::TKorvunShowForm(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, formWindowFlags(flags)), IMessageRoutines(parent)
{
    m_flagsHelper = new TWindowFlagsHelper(this, formWindowFlags(flags));
    setProperty("mobile", false);
}

TKorvunShowForm::~TKorvunShowForm()
{
    delete m_flagsHelper;
}

void TKorvunShowForm::setPreferredSize(int width, int height)
{
    m_preferredSize = QSize(width, height);
    updateGeometry();
}

QSize TKorvunShowForm::sizeHint() const
{
    return widenedHint(QFrame::sizeHint(), m_preferredSize);
}

void TKorvunShowForm::connectDialogButtons(QObject *buttonSource)
{
    connectButtons(this, buttonSource);
}

void TKorvunShowForm::accept()
{
    done(1);
}

void TKorvunShowForm::reject()
{
    done(0);
}

// The result is stored before close(), because closeEvent() reads it there and sends the signals.
// Hiding alone would send none of them.
void TKorvunShowForm::done(int result)
{
    m_result = result;
    hide();
    close();
}

bool TKorvunShowForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        ++m_showCount;
        // A TLessonViewer is centred on its first show only and a TfrmNotePalette not at all, so
        // both keep their place when shown again. Other forms are centred on each show unless they
        // carry "no-adjust-size".
        bool centre;
        if (inherits("TLessonViewer"))
            centre = m_showCount == 1;
        else if (inherits("TfrmNotePalette"))
            centre = false;
        else
            centre = !property("no-adjust-size").toBool();
        // A form embedded in another widget is placed by its parent's layout and must not be
        // moved.
        if (centre && isWindow())
            centreForm(this);
    }
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::Polish)
        polishForm(this);
    return handled;
}

void TKorvunShowForm::keyPressEvent(QKeyEvent *event)
{
    if (isPlainKey(event, Qt::Key_Escape)) {
        event->accept();
        return;
    }
    // A QFrame has no default button handling like QDialog's, so Return and the number pad's Enter
    // are matched here and passed to the default button.
    const bool isReturn = isPlainKey(event, Qt::Key_Return)
                          || (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier);
    if (isReturn) {
        const auto buttons = findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->isDefault() && button->isVisible()) {
                // A disabled default button still uses up the key, so Return does nothing instead
                // of reaching the parent widget.
                if (button->isEnabled())
                    button->click();
                event->accept();
                return;
            }
        }
    }
    QFrame::keyPressEvent(event);
}

void TKorvunShowForm::closeEvent(QCloseEvent *event)
{
    QFrame::closeEvent(event);
    // A slot connected to finished() may call done() again and change m_result; the copy keeps the
    // signals that follow in line with the first one.
    const int result = m_result;
    emit finished(result);
    if (result == 0)
        emit rejected();
    else if (result == 1)
        emit accepted();
}

void TKorvunShowForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

// ---------------------------------------------------------------------------

TMessageBox::TMessageBox(QWidget *parent) : QMessageBox(parent) {}

TMessageBox::TMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                         QMessageBox::StandardButtons buttons, QWidget *parent)
    : QMessageBox(icon, title, text, buttons, parent)
{
}

// Collects what the box would show, as plain data for the message box hook. Texts are in the order
// buttons() returns and include added buttons such as the copy button.
TMessageBoxRecord TMessageBox::record() const
{
    TMessageBoxRecord r;
    r.icon = icon();
    r.title = windowTitle();
    r.text = text();
    r.details = detailedText();
    r.format = textFormat();
    r.buttons = standardButtons();
    // Without a default button the record keeps its initial value. A default button that is not a
    // standard one is recorded as NoButton.
    if (QPushButton *def = defaultButton())
        r.defaultButton = standardButton(def);
    const auto list = buttons();
    for (QAbstractButton *b : list)
        r.buttonTexts << b->text();
    return r;
}

// Answers from one of three sources, in this order: the unattended flag, the hook, then the real
// box. In the first two cases nothing appears on the screen.
int TMessageBox::exec()
{
    if (g_boxesUnattended) {
        const QMessageBox::StandardButtons buttons = standardButtons();
        // The list is in order of preference, and a declining answer beats the default button: a
        // Yes/No box with Yes as its default returns No. A box with only OK falls through to its
        // default.
        for (QMessageBox::StandardButton declining : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close,
                                                      QMessageBox::Abort})
            if (buttons & declining)
                return declining;
        if (QPushButton *def = defaultButton())
            return standardButton(def);
        return QMessageBox::Ok;
    }
    if (const TMessageBoxHook &hook = messageBoxHook())
        return hook(record());
    return QMessageBox::exec();
}

void TMessageBox::fixButtonWidths()
{
    const auto list = buttons();
    for (QAbstractButton *b : list) {
        const int width = b->sizeHint().width();
        // Setting a width asks for a new layout, and liftFixedSize() can call this on a layout
        // request; touching only the buttons that differ keeps the two from driving each other
        // without end.
        if (b->minimumWidth() != width || b->maximumWidth() != width)
            b->setFixedWidth(width);
    }
}

void TMessageBox::liftFixedSize()
{
    // Equal limits are the sign that QMessageBox has just fixed its size. Once they are lifted
    // they differ, so further calls return here.
    if (minimumWidth() != maximumWidth())
        return;
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The fixed size becomes the minimum, with a width of at least 300: a box fixed at 250x120 can
    // then be resized from 300x120 upwards.
    setMinimumSize(qMax(minimumWidth(), 300), minimumHeight());
    fixButtonWidths();
}

void TMessageBox::settleBeforeShown()
{
    // The toolkit sizes the box in steps while it is shown (its details
    // button comes last) and places it by its size at the first step: the
    // window would appear squeezed and out of place. The steps are taken now,
    // before the window appears, and the box is placed by its final size.
    for (int i = 0; i < 4; ++i) {
        fixButtonWidths();
        // the button box lays its buttons out on a request of its own
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The loop ends as soon as a pass leaves the size unchanged; four passes are the limit for
        // a box that does not settle.
        const QSize before = size();
        QEvent request(QEvent::LayoutRequest);
        // Goes straight to the base class, past this class's own event(), so that only the
        // toolkit's sizing step is run.
        QMessageBox::event(&request);
        if (size() == before)
            break;
    }
    // Until this is set, event() ignores resizes, layout requests and moves. It must come after
    // the loop, or the fixed size would be lifted between the steps.
    m_placed = true;
    liftFixedSize();
    keepOnScreen();
}

void TMessageBox::keepOnScreen()
{
    // over its window when that shows, else in the middle of the screen;
    // never with its title bar out of reach
    QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    const bool overShown = over && over->isVisible();
    QScreen *screen = overShown && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // Built from the size alone, so the box's present position has no influence on the result.
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(overShown ? over->frameGeometry().center() : area.center());
    placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width())));
    // The inner qMax keeps the upper limit from falling below the lower one when the box is taller
    // than the screen. With a top of 0, a bar of 30, a bottom of 1039 and a height of 1200, the
    // upper limit would be -161; it becomes 30 and the title bar stays in view.
    placed.moveTop(qBound(area.top() + titleBar, placed.top(), qMax(area.top() + titleBar, area.bottom() - placed.height())));
    if (placed.topLeft() != pos())
        move(placed.topLeft());
}

bool TMessageBox::event(QEvent *event)
{
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::Show:
        // A spontaneous show comes from the window system, for instance when a minimised box is
        // restored; the user's size and place are kept then.
        if (!event->spontaneous())
            settleBeforeShown();
        break;
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        // The toolkit may fix the size again on these events, for instance when the details are
        // opened, so the limits are lifted each time.
        if (m_placed)
            liftFixedSize();
        break;
    case QEvent::Move:
        // a resize the toolkit sends while the window manager still places
        // the box can carry a stale place (the screen's corner), which the
        // manager grants: a title bar out of reach is put back
        if (m_placed && event->spontaneous() && titleBarOutOfReach())
            QTimer::singleShot(0, this, [this] {
                // Checked again after the delay, since the window manager may have corrected the
                // place or the box may have been closed in the meantime.
                if (isVisible() && titleBarOutOfReach())
                    keepOnScreen();
            });
        break;
    default:
        break;
    }
    return handled;
}

bool TMessageBox::titleBarOutOfReach() const
{
    const QScreen *s = screen();
    if (!s)
        return false;
    const int top = s->availableGeometry().top();
    const QRect frame = frameGeometry();
    // the frame's margins may be unknown yet: the box's top less a title bar then
    if (frame.top() != geometry().top())
        return frame.top() < top;
    // With a client area at 20, a bar of 30 and the screen's top at 0, the title bar would start
    // at -10 and so counts as out of reach.
    return geometry().top() - style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) < top;
}

TMessageBoxCopyButton::TMessageBoxCopyButton(const QString &copyText, const QString &caption, QMessageBox *box)
    : QPushButton(caption, box), m_copyText(copyText)
{
    // Must come before the disconnect below: adding the button is what links its click to the box.
    // The box is also the parent and deletes the button.
    if (box)
        box->addButton(this, QMessageBox::ActionRole);
    // The box would close on the button's click: only the copy slot stays connected.
    disconnect(SIGNAL(clicked(bool)), nullptr, nullptr);
    // The slot has the same name as the signal, so the text form with the full signatures is what
    // tells them apart.
    connect(this, SIGNAL(clicked(bool)), this, SLOT(clicked()));
}

void TMessageBoxCopyButton::clicked()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_copyText);
}

// ---------------------------------------------------------------------------

bool composeErrorText(const QString &message, const TTaskResult &detail, bool fatal,
                      QString &text, QString &detailText)
{
    // Splits an error into the box's main text and its details. A false result means that no box
    // should be shown.
    text = message;
    detailText.clear();
    if (detail.errorType() != TTaskResult::etNoError) {
        // The user knows about their own cancelling, so it is not reported. A fatal error is
        // reported even then, which also means that showErrorBox() does not skip its quit.
        if (detail.errorType() == TTaskResult::etUserCancelled && !fatal)
            return false;
        // The caller's message stays on top and the whole result goes to the details. With a soft
        // error or an empty message, the result's own message takes the top place and replaces the
        // caller's text.
        if (!message.isEmpty() && detail.errorType() != TTaskResult::etSoftError) {
            detailText = detail.text();
        } else {
            text = detail.message();
            detailText = detail.details();
        }
    }
    return true;
}

namespace {

void addClosingLines(QString &text, bool fatal)
{
    const QString contact = messageAdviseContact()
                                ? TIMessageRoutinesTexts::tr("Please contact your instructor if the problem persists.")
                                : QString();
    const QString closing
        = fatal ? TIMessageRoutinesTexts::tr("%1 will now close.").arg(messageProgramName()) : QString();
    // For HTML the lines must go inside the body, as text after the closing tag would fall outside
    // the document.
    const int body = text.indexOf(QLatin1String("</body>"));
    if (body >= 0) {
        // Both inserts use the same position, so the one made later ends up in front. The closing
        // line goes in first so that the contact line is read before it, as in the plain branch
        // below.
        if (!closing.isEmpty())
            text.insert(body, QLatin1String("<br/><br/>") + closing);
        if (!contact.isEmpty())
            text.insert(body, QLatin1String("<br/><br/>") + contact);
    } else {
        if (!contact.isEmpty())
            text += QLatin1String("\n\n") + contact;
        if (!closing.isEmpty())
            text += QLatin1String("\n\n") + closing;
    }
}

} // namespace

void showErrorBox(QWidget *parent, const QString &title, const QString &message, const TTaskResult &detail,
                  bool fatal)
{
    QString text, detailText;
    // Leaves before prepareBox(), so an error that is not shown does not hide the progress form
    // either.
    if (!composeErrorText(message, detail, fatal, text, detailText))
        return;
    addClosingLines(text, fatal);

    prepareBox();
    TArrowCursor cursor;
    TMessageBox box(parent);
    box.setWindowTitle(title);
    // Links need rich text and link interaction switched on; other messages let Qt detect the
    // format and only allow selecting.
    if (text.contains(QLatin1String("<a")) && text.contains(QLatin1String("</a"))) {
        // Rich text treats a line break as a space, so the breaks are turned into tags to keep the
        // lines apart.
        text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        box.setTextFormat(Qt::RichText);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                    | Qt::LinksAccessibleByKeyboard);
    } else {
        box.setTextFormat(Qt::AutoText);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    if (!detailText.isEmpty()) {
        box.setDetailedText(detailText);
        // Copies the message and the details together. The box owns the button, so it is not kept
        // here.
        new TMessageBoxCopyButton(text + QLatin1Char('\n') + detailText,
                                  TIMessageRoutinesTexts::tr("Copy Details to Clipboard..."), &box);
    }
    box.setIcon(fatal ? QMessageBox::Critical : QMessageBox::Warning);
    box.exec();
    // Runs whether the box was shown, answered by the hook or answered unattended, so a fatal
    // error asks the application to quit in each case.
    if (fatal)
        QCoreApplication::quit();
}

void showErrorBox(QWidget *parent, const QString &title, const QString &message, bool fatal)
{
    showErrorBox(parent, title, message, TTaskResult(), fatal);
}

namespace {

// Shared path of the warning, information and yes/no boxes. Returns what TMessageBox::exec()
// gives, so the unattended flag and the hook apply to them as well.
int runSimpleBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    prepareBox();
    TArrowCursor cursor;
    TMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void showWarningBox(QWidget *parent, const QString &title, const QString &message)
{
    runSimpleBox(parent, QMessageBox::Warning, title, message, QMessageBox::Ok, QMessageBox::Ok);
}

void showInformationBox(QWidget *parent, const QString &title, const QString &message)
{
    runSimpleBox(parent, QMessageBox::Information, title, message, QMessageBox::Ok, QMessageBox::Ok);
}

// Any answer other than Yes counts as no. In unattended mode the result is therefore false,
// whatever the default button.
bool askYesNoBox(QWidget *parent, const QString &title, const QString &text,
                 QMessageBox::StandardButton defaultButton)
{
    return runSimpleBox(parent, QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No,
                        defaultButton)
           == QMessageBox::Yes;
}

bool askQuestionBox(QWidget *parent, const QString &title, const QString &text, const TTaskResult &detail,
                    const QString &yesText, const QString &noText, QMessageBox::StandardButton defaultButton,
                    const QString &iconName)
{
    QString message = text, detailText;
    // Splits the text as composeErrorText() does, but a cancelled task is not filtered out: the
    // question has to be asked and answered in any case.
    if (detail.errorType() != TTaskResult::etNoError) {
        if (!text.isEmpty() && detail.errorType() != TTaskResult::etSoftError) {
            detailText = detail.text();
        } else {
            message = detail.message();
            detailText = detail.details();
        }
    }
    prepareBox();
    TArrowCursor cursor;
    TMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::AutoText);
    box.setText(message);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton);
    QPixmap pixmap;
    if (!iconName.isEmpty()) {
        // Without a parent the application's ratio is used to choose between the normal and the
        // double-size image.
        const qreal ratio = parent ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
        const QString base = iconName.contains(QLatin1Char('/')) ? iconName
                                                                 : QStringLiteral(":/images/") + iconName;
        if (ratio >= 2 && pixmap.load(base + QStringLiteral("@2x.png")))
            pixmap.setDevicePixelRatio(2);
        else if (!pixmap.load(base + QStringLiteral(".png")))
            pixmap.load(base);
    }
    // An icon name that cannot be loaded falls back to the standard question icon.
    if (!pixmap.isNull())
        box.setIconPixmap(pixmap);
    else
        box.setIcon(QMessageBox::Question);
    if (!detailText.isEmpty())
        box.setDetailedText(detailText);
    if (!yesText.isEmpty())
        box.button(QMessageBox::Yes)->setText(yesText);
    if (!noText.isEmpty())
        box.button(QMessageBox::No)->setText(noText);
    return box.exec() == QMessageBox::Yes;
}

// ---------------------------------------------------------------------------

QWidget *focusFirstChild(QWidget *widget)
{
    if (!widget)
        return nullptr;
    // Follows the tab order, not the order of creation. The walk stops when the chain returns to
    // the widget or leaves it for a widget elsewhere in the window.
    QWidget *w = widget->nextInFocusChain();
    while (w && w != widget && widget->isAncestorOf(w)) {
        // isVisibleTo() also works before the widget itself is shown, when isVisible() would still
        // be false for the children.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(widget)) {
            w->setFocus(Qt::OtherFocusReason);
            return w;
        }
        w = w->nextInFocusChain();
    }
    return nullptr;
}

// polishForm() reads this property and keeps the form's size. A TKorvunShowForm also reads it on
// show and, with few exceptions, is not centred then.
void setNoAdjustSize(QObject *object)
{
    if (object)
        object->setProperty("no-adjust-size", true);
}

void clearMobileProperty(QObject *object)
{
    if (object)
        object->setProperty("mobile", false);
}

void addButtonImages(QWidget *widget)
{
    if (!widget || !g_imageRegistry)
        return;
    const auto buttons = widget->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        // An icon set by the form wins over the registry, and "no-add-image" keeps a button
        // without one.
        if (!button->icon().isNull() || button->property("no-add-image").toBool())
            continue;
        // Tool buttons qualify even with a text; a push button does so only without one. The
        // registry then looks the image up by the button's object name.
        const bool wanted = qobject_cast<QToolButton *>(button)
                            || (qobject_cast<QPushButton *>(button) && button->text().isEmpty());
        if (wanted)
            g_imageRegistry->applyButtonImage(button, button->objectName());
    }
    const auto boxes = widget->findChildren<QDialogButtonBox *>();
    // Dialog button boxes are handed over whole, as their captioned buttons are passed over by the
    // loop above.
    for (QDialogButtonBox *box : boxes)
        g_imageRegistry->applyButtonBoxImages(box);
}

// ---------------------------------------------------------------------------

TCenteredCheckBox::TCenteredCheckBox(QObject *parent) : QStyledItemDelegate(parent) {}

namespace {

// True for a cell that holds a check state and neither icon nor text. Only such cells get the
// centred box; the others keep the standard look and behaviour.
bool onlyIndicator(const QModelIndex &index)
{
    return index.data(Qt::CheckStateRole).isValid() && !index.data(Qt::DecorationRole).isValid()
           && index.data(Qt::DisplayRole).toString().isEmpty();
}

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

// Used for both painting and hit testing, so a click counts exactly where the box is drawn.
QRect TCenteredCheckBox::indicatorRect(const QStyleOptionViewItem &option) const
{
    QStyleOptionViewItem opt(option);
    // The style is told that the item has an indicator, because the option passed in need not say
    // so yet.
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    QRect r = styleOf(option)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, option.widget);
    // Only the horizontal place changes. In a cell starting at 100 and 50 wide, an indicator 14
    // wide goes to 100 + 36 / 2 = 118.
    r.moveLeft(option.rect.left() + (option.rect.width() - r.width()) / 2);
    return r;
}

void TCenteredCheckBox::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!onlyIndicator(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle *style = styleOf(option);
    painter->save();
    painter->setClipRect(option.rect);
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    // The background is drawn alone, with text and indicator removed, so that the style adds no
    // second check box at its usual place.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, option.widget);
    QStyleOptionViewItem check(option);
    check.rect = indicatorRect(option);
    check.state &= ~QStyle::State_HasFocus;
    const int state = index.data(Qt::CheckStateRole).toInt();
    // The three check flags exclude each other, so the old ones are cleared first. State 0 is
    // drawn as off, 1 as partly checked and other values as on.
    check.state &= ~(QStyle::State_Off | QStyle::State_NoChange | QStyle::State_On);
    check.state |= state == 0 ? QStyle::State_Off : state == 1 ? QStyle::State_NoChange : QStyle::State_On;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, option.widget);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the common part of the item option, such as state and palette; the focus
        // rectangle's own fields are filled in below.
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, option.widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal
                                                                                    : QPalette::Disabled;
        focus.backgroundColor = option.palette.color(
            group, (option.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
    painter->restore();
}

bool TCenteredCheckBox::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    const Qt::ItemFlags flags = model->flags(index);
    // The model must allow checking, and both the item and the view must be enabled. An item
    // without a check state has nothing to toggle.
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)
        || !(option.state & QStyle::State_Enabled) || !index.data(Qt::CheckStateRole).isValid())
        return false;
    if (!onlyIndicator(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        // The state changes on the release of the left button, and only inside the indicator; the
        // rest of the cell does not react.
        if (me->button() != Qt::LeftButton || !indicatorRect(option).contains(me->pos()))
            return false;
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        // A double-click on the indicator is reported as handled without changing the state here.
        return indicatorRect(option).contains(me->pos());
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    int state = index.data(Qt::CheckStateRole).toInt();
    // A tristate item goes round 0, 1, 2 and back to 0. Otherwise checked becomes unchecked, and
    // both unchecked and partly checked become checked.
    if (flags & Qt::ItemIsUserTristate)
        state = (state + 1) % 3;
    else
        state = state == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    // The model may refuse the value; its answer is returned as whether the event was handled.
    return model->setData(index, state, Qt::CheckStateRole);
}

TSpinBoxDelegate::TSpinBoxDelegate(int minimum, int maximum, QObject *parent)
    : QStyledItemDelegate(parent), m_minimum(minimum), m_maximum(maximum)
{
}

// Only the editor is made here. The base delegate moves the value between the model and the editor
// through the editor's user property.
QWidget *TSpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QSpinBox(parent);
    editor->setFrame(false);
    // The range also limits what is loaded: a model value outside it appears in the editor as the
    // nearest limit.
    editor->setRange(m_minimum, m_maximum);
    return editor;
}

TDateCalendarDelegate::TDateCalendarDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QWidget *TDateCalendarDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    // The base delegate loads and stores the date, as it does the number for TSpinBoxDelegate; the
    // pop-up calendar is the one thing added.
    auto *editor = new QDateEdit(parent);
    editor->setCalendarPopup(true);
    return editor;
}
