#include "admin/adminformgeneric.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/utilities.h"
#include "widgets/widgetutilities.h"

namespace {
// A hosted page is always a window of its own: without a window type it
// gets the administration forms' flags (a dialog with a title and a close button).
Qt::WindowFlags hostedFormFlags(Qt::WindowFlags flags)
{
    // Qt::Widget is zero, so the test is true when no type bits are set. The default empty flags
    // become dialogWindowFlags, while Qt::Window passes unchanged. Hints given without a type are
    // replaced too, not merged.
    return (flags & Qt::WindowType_Mask) == Qt::Widget ? dialogWindowFlags : flags;
}
} // namespace

// The page must not be null: its id and session are read before the body runs.
TAdminFormGeneric::TAdminFormGeneric(TAdminPage *page, QWidget *parent, Qt::WindowFlags flags)
    : TAdminForm(page->pageId(), page->session(), parent, hostedFormFlags(flags)), m_page(page)
{
    setObjectName(QStringLiteral("frmAdminGeneric"));
    setProperty("style", QStringLiteral("adminBase"));
    resize(369, 46);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_topLayout = new QHBoxLayout;
    m_topLayout->setObjectName(QStringLiteral("horizontalLayoutTop"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    m_topLayout->addWidget(m_caption);
    m_topLayout->addItem(new QSpacerItem(17, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnHelp = new QToolButton(this);
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    m_btnHelp->setIconSize(QSize(20, 20));
    m_btnHelp->setProperty("style", QStringLiteral("btnTool"));
    m_topLayout->addWidget(m_btnHelp);
    m_mainLayout->addLayout(m_topLayout);
    connect(m_btnHelp, &QToolButton::clicked, this, &TAdminFormGeneric::on_btnHelp_clicked);
    retranslateForm();
    m_btnHelp->setVisible(TAdminServices::helpShown());

    // The title is read once here; later changes arrive through setFormTitle, connected below.
    m_caption->setText(page->windowTitle());
    setWindowTitle(QStringLiteral(" "));

    page->setParent(this);
    m_mainLayout->addWidget(page);

    connect(page, &TAdminPage::showCopyright, this, &TAdminForm::showCopyright);
    connect(page, &TAdminPage::setFormTitle, m_caption, &QLabel::setText);
    connect(page, &TAdminPage::showAdmin, this, &TAdminForm::showAdmin);
    connect(page, &TAdminPage::showAdminForm, this, &TAdminForm::showAdminForm);

    if (page->layout())
        page->layout()->setContentsMargins(0, 0, 0, 0);
    // setParent hides a widget, even one that was visible before, so the page has to be shown
    // explicitly.
    page->show();
}

TAdminFormGeneric::~TAdminFormGeneric() = default;

void TAdminFormGeneric::retranslateForm()
{
    m_btnHelp->setToolTip(QCoreApplication::translate("frmAdminGeneric", "Help"));
}

void TAdminFormGeneric::retranslateUi()
{
    retranslateForm();
    if (m_page)
        m_page->retranslate();
}

QString TAdminFormGeneric::copyright() const
{
    return m_page ? m_page->copyright() : QString();
}

void TAdminFormGeneric::addTitleWidget(QWidget *widget)
{
    // Inserting at the help button's index places the widget just left of it. Widgets added one
    // after another therefore keep their order: A, B, help.
    m_topLayout->insertWidget(m_topLayout->indexOf(m_btnHelp), widget);
}

void TAdminFormGeneric::setWindowCaption(const QString &caption)
{
    m_caption->setText(caption);
}

void TAdminFormGeneric::on_btnHelp_clicked()
{
    TAdminServices::stopAllSound();
    if (m_page)
        m_page->helpRequested();
}

// Sound stops even if the page then refuses to leave. A refusal ignores the event and returns
// before done, so the form stays open with no result set; otherwise it ends with result 1.
void TAdminFormGeneric::closeEvent(QCloseEvent *event)
{
    TAdminServices::stopAllSound();
    if (m_page && !m_page->canLeave()) {
        event->ignore();
        return;
    }
    done(1);
    TAdminForm::closeEvent(event);
}

void TAdminFormGeneric::showEvent(QShowEvent *event)
{
    // A default QSize is invalid (-1 by -1), so a form without a preferred size keeps the size it
    // has.
    if (preferredSize().isValid())
        fitToMainWindow(this, parentWidget(), preferredSize(), 20);
    TAdminForm::showEvent(event);
}
