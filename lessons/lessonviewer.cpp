/*
 * Builds two windows around a lesson page: one that steps through lessons, and one that shows a
 * single page until its button accepts it. The stepping window has several ways in, each of which
 * sets up the selector and step buttons and then meets the others in showPage, where the address
 * decides between loading a page and showing given text. The buttons and the selector choose no
 * page themselves: they stop the sound and emit a signal, and the listener calls back in with the
 * next page. The on_ slots are found by object name, so the names given in the constructors are
 * part of the wiring.
 */
#include "lessons/lessonviewer.h"

#include "lessons/lessonwidget.h"
#include "sound/audiosystem.h"
#include "widgets/combobox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// CustomizeWindowHint turns off the default title bar hints, so the title and the close button
// have to be asked for by name.
const Qt::WindowFlags viewerFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

void stopAllSound()
{
    if (TAudioSystem *audio = TAudioSystem::instance())
        audio->stopAll();
}

QToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("style", QStringLiteral("btnTool"));
    return button;
}

// The multiplication comes before the division to keep integer precision: an available height of
// 1003 gives 802. Without a screen the result is 600.
int screenHeightPercent80()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() * 80 / 100 : 600;
}
} // namespace

// Application 1 has separate pages for access above 0 and for the rest; application 2 gives the
// same page whatever the access. A caller must test for the empty name before building an address
// from it.
QString welcomePageName(int appNum, int userAccess)
{
    if (appNum == 1)
        return userAccess > 0 ? QStringLiteral("welcome_selvane_tea.html") : QStringLiteral("welcome_selvane_stu.html");
    if (appNum == 2)
        return QStringLiteral("welcome_vellomir_stu.html");
    return QString();
}

// ---- TLessonViewer

TLessonViewer::TLessonViewer(QWidget *parent, QWidget *anchor)
    : TKorvunShowForm(parent, viewerFlags), m_anchor(anchor)
{
    setObjectName(QStringLiteral("TLessonViewer"));
    resize(822, 684);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(buttons);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    comboLessons = new TComboBox(buttons);
    comboLessons->setObjectName(QStringLiteral("comboLessons"));
    comboLessons->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    comboLessons->setMinimumWidth(250);
    comboLessons->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(comboLessons);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnPrint = toolButton(buttons, "btnPrint");
    btnZoomOut = toolButton(buttons, "btnZoomOut");
    btnZoomIn = toolButton(buttons, "btnZoomIn");
    btnPrevious = toolButton(buttons, "btnPrevious");
    btnNext = toolButton(buttons, "btnNext");
    for (QToolButton *b : {btnZoomOut, btnZoomIn})
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (QToolButton *b : {btnZoomOut, btnZoomIn, btnPrevious, btnNext})
        b->setIconSize(QSize(20, 20));
    for (QToolButton *b : {btnPrint, btnZoomOut, btnZoomIn, btnPrevious, btnNext})
        row->addWidget(b);
    column->addWidget(buttons);
    lesson = new TLessonWidget(this);
    lesson->setObjectName(QStringLiteral("lesson"));
    lesson->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    lesson->setMinimumWidth(800);
    lesson->setFrameShape(QFrame::Box);
    lesson->setLineWidth(1);
    column->addWidget(lesson);
    // Must follow the creation and naming of the children: the slots on_btnNext_clicked,
    // on_btnPrevious_clicked and on_comboLessons_currentIndexChanged are matched to objects that
    // already exist under those names.
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    setNoAdjustSize(this);
    btnZoomOut->hide();
    btnZoomIn->hide();
    connect(btnPrint, &QToolButton::clicked, lesson, &TLessonWidget::pagePrint);
    connect(btnZoomIn, &QToolButton::clicked, lesson, &TLessonWidget::zoomIn);
    connect(btnZoomOut, &QToolButton::clicked, lesson, &TLessonWidget::zoomOut);
    retranslateUi();
}

void TLessonViewer::retranslateUi()
{
    setWindowTitle(tr("View lesson"));
    btnPrint->setText(QString());
    btnPrevious->setText(QString());
    btnNext->setText(QString());
}

// An empty list passes 0 as the value, so first() is not called on it. With a single lesson there
// is nothing to choose, and the selector is shown but disabled. The captions are set here because
// retranslateUi leaves the step buttons without text.
void TLessonViewer::setLessonList(const TValueNameList &lessons)
{
    comboLessons->setList(lessons, lessons.isEmpty() ? 0 : lessons.first().value, 0);
    comboLessons->setEnabled(lessons.size() > 1);
    comboLessons->show();
    btnNext->setText(tr("&Next"));
    btnPrevious->setText(tr("&Previous"));
}

// The step buttons hidden here are not shown again by the other methods; setLessonList brings back
// the selector alone.
void TLessonViewer::showPreview(const QString &title, const QString &address, const QString &html, int terminology)
{
    comboLessons->hide();
    btnNext->hide();
    btnPrevious->hide();
    showPage(title, address, html, terminology);
}

// Sets the enabled state of the previous button only; the next button keeps the state it had and
// takes its caption from the caller.
void TLessonViewer::showLesson(const QString &title, const QString &address, const QString &html,
                               const QString &nextText, bool previousEnabled, int terminology)
{
    comboLessons->hide();
    btnNext->setText(nextText);
    btnPrevious->setEnabled(previousEnabled);
    showPage(title, address, html, terminology);
}

// The index is a position in the list given to setLessonList, which therefore has to be called
// first. The caller works out which steps are possible at that position.
void TLessonViewer::showLessonAt(const QString &title, const QString &address, const QString &html,
                                 bool nextEnabled, bool previousEnabled, int index, int terminology)
{
    {
        // Without the blocker, setting the index would run on_comboLessons_currentIndexChanged,
        // which stops the sound and emits selectLesson, asking the listener for the lesson it is
        // just showing. The inner scope ends the blocking before anything else happens.
        const QSignalBlocker blocker(comboLessons);
        comboLessons->setCurrentIndex(index);
    }
    btnNext->setEnabled(nextEnabled);
    btnPrevious->setEnabled(previousEnabled);
    showPage(title, address, html, terminology);
}

void TLessonViewer::showPage(const QString &title, const QString &address, const QString &html, int terminology)
{
    setWindowTitle(title);
    // Has to come before the page is loaded, because the widget expands the terminology tags while
    // it takes in the text.
    lesson->setTerminology(terminology);
    if (!address.isEmpty()) {
        lesson->setMinimumSize(800, 600);
        // Only the first page sizes the window, so a size the student has chosen since then
        // survives stepping. A page from an address gets 80 percent of the screen height, a plain
        // text the smallest window.
        if (m_firstShow) {
            m_firstShow = false;
            resize(lesson->minimumWidth(), screenHeightPercent80());
        }
        lesson->loadPage(address);
    } else {
        lesson->setMinimumSize(600, 250);
        if (m_firstShow) {
            m_firstShow = false;
            resize(minimumSize());
        }
        lesson->showHtml(html);
    }
    lesson->setFocus(Qt::OtherFocusReason);
    // On a hidden window this leads to showEvent, which places it under the anchor; a window
    // already open stays where it is and is only brought forward.
    show();
    activateWindow();
}

// Puts the window 10 pixels below the anchor and cuts off what would hang below the usable screen:
// an anchor ending at y 120 gives a top of 130, and a frame bottom of 1100 against a screen bottom
// of 1039 makes the window 61 pixels lower. Without an anchor, or once it has been deleted, the
// position is left alone.
void TLessonViewer::showEvent(QShowEvent *event)
{
    TKorvunShowForm::showEvent(event);
    if (!m_anchor)
        return;
    const QPoint below = m_anchor->mapToGlobal(QPoint(0, m_anchor->height()));
    move(x(), below.y() + 10);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int bottom = screen->availableGeometry().bottom();
    // The frame is measured, not the client area, so the window border is counted too.
    const int over = frameGeometry().bottom() - bottom;
    if (over > 0)
        resize(width(), height() - over);
}

void TLessonViewer::closeEvent(QCloseEvent *event)
{
    stopAllSound();
    TKorvunShowForm::closeEvent(event);
}

// The sound stops before the signal goes out; the other way round, sound started by the listener
// for the new page would be cut off.
void TLessonViewer::on_btnNext_clicked()
{
    stopAllSound();
    emit nextLesson();
}

void TLessonViewer::on_btnPrevious_clicked()
{
    stopAllSound();
    emit previousLesson();
}

// The index is passed on unchecked, including the -1 a combo box reports when it has no current
// item, so the listener has to test it.
void TLessonViewer::on_comboLessons_currentIndexChanged(int index)
{
    stopAllSound();
    emit selectLesson(index);
}

// ---- TLessonViewerModal

TLessonViewerModal::TLessonViewerModal(const QString &address, const QString &title, const QString &buttonText,
                                       QWidget *parent)
    : TKorvunForm(parent, viewerFlags), m_title(title), m_buttonText(buttonText)
{
    setNoAdjustSize(this);
    setObjectName(QStringLiteral("TLessonViewerModal"));
    resize(826, 609);
    setStyleSheet(QStringLiteral("#btnNext {min-width: 150px}"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    lesson = new TLessonWidget(this);
    lesson->setObjectName(QStringLiteral("lesson"));
    lesson->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    lesson->setMinimumSize(800, 540);
    lesson->setFrameShape(QFrame::Box);
    lesson->setLineWidth(1);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(buttons);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnPrint = toolButton(buttons, "btnPrint");
    btnZoomOut = toolButton(buttons, "btnZoomOut");
    btnZoomIn = toolButton(buttons, "btnZoomIn");
    btnNext = new QPushButton(buttons);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setProperty("style", QStringLiteral("btnBlankDark"));
    for (QWidget *w : {static_cast<QWidget *>(btnPrint), static_cast<QWidget *>(btnZoomOut),
                       static_cast<QWidget *>(btnZoomIn), static_cast<QWidget *>(btnNext)})
        row->addWidget(w);
    grid->addWidget(lesson, 0, 0);
    grid->addWidget(buttons, 1, 0);
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    btnZoomOut->hide();
    btnZoomIn->hide();
    setWindowTitle(title);
    btnNext->setText(buttonText);
    // No terminology is set before this load, so the page is expanded with the one the lesson
    // widget starts with.
    lesson->loadPage(address);
    connect(btnPrint, &QToolButton::clicked, lesson, &TLessonWidget::pagePrint);
    // Lowering the minimum height from 540 to 200 lets the 80 percent rule work on low screens:
    // 600 usable pixels ask for a height of 480.
    lesson->setMinimumSize(800, 200);
    resize(lesson->minimumWidth(), screenHeightPercent80());
    connect(btnZoomIn, &QToolButton::clicked, lesson, &TLessonWidget::zoomIn);
    connect(btnZoomOut, &QToolButton::clicked, lesson, &TLessonWidget::zoomOut);
}

void TLessonViewerModal::retranslateUi()
{
    setWindowTitle(tr("View lesson"));
    btnNext->setText(tr("&Next"));
}

// Stops the sound itself instead of leaving it to closeEvent, since accepting a dialog is not
// bound to send a close event.
void TLessonViewerModal::on_btnNext_clicked()
{
    stopAllSound();
    accept();
}

void TLessonViewerModal::closeEvent(QCloseEvent *event)
{
    stopAllSound();
    TKorvunForm::closeEvent(event);
}
