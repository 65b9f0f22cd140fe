/*
 * Builds a form with the group page on the left, the topic page on the right and a wrapping hint
 * below both. The group page is given the topic page, and the form passes language changes on to
 * both. Closing depends on the group page's consent.
 */
#include "admin/courses/frmadmintopic.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

#include "admin/adminregistry.h"
#include "admin/courses/topicgrouppage.h"
#include "admin/courses/topicpage.h"

namespace {
const Qt::WindowFlags adminFormFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
}

TfrmAdminTopic::TfrmAdminTopic(int formId, qulonglong, TAppSession *session, QWidget *parent, int)
    : TAdminForm(formId, session, parent, adminFormFlags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("frmAdminTopic"));
    auto *main = new QGridLayout(this);
    main->setObjectName(QStringLiteral("gridLayoutMain"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    main->addLayout(grid, 0, 0);
    setMinimumWidth(600);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("labelWrapHint"));
    // Runs before the pages exist. The null checks in retranslateUi make that possible, and the
    // hint label has to be created first to get its text.
    retranslateUi();
    setWindowTitle(QStringLiteral(" "));
    m_groupPage = new TAdminTopicGroupPage(ADMIN_TOPIC_GROUP, session, this);
    m_topicPage = new TAdminTopicPage(ADMIN_TOPIC, session, this);
    m_groupPage->layout()->setContentsMargins(0, 0, 0, 0);
    m_topicPage->layout()->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_groupPage, 0, 0);
    grid->addWidget(m_topicPage, 0, 1);
    grid->addWidget(m_hint, 1, 0, 1, 2);
    // Spare width is shared 3 to 4: of 700 pixels, about 300 go to the groups and 400 to the
    // topics.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);
    m_groupPage->setTopicPage(m_topicPage);
}

TfrmAdminTopic::~TfrmAdminTopic() = default;

void TfrmAdminTopic::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("frmAdminTopic", "Groups and Topics"));
    if (m_hint)
        m_hint->setText(
            QCoreApplication::translate("TfrmAdminTopic", "Use ^ to indicate where the label can wrap if needed."));
    // the pages live in this form, not in the page stack: no one else tells them
    if (m_groupPage)
        m_groupPage->retranslate();
    if (m_topicPage)
        m_topicPage->retranslate();
}

void TfrmAdminTopic::closeEvent(QCloseEvent *event)
{
    // Only the group page is asked. Ignoring the event keeps the form open when it refuses.
    if (m_groupPage && !m_groupPage->canLeave()) {
        event->ignore();
        return;
    }
    TAdminForm::closeEvent(event);
}
