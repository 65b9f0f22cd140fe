/*
 * Ties a list of topic groups to the session's topic manager and to the topics page. showCurrent()
 * fills the name box from the selected group and emits groupSelected, which setTopicPage()
 * connects to the topics page so that it follows the selection. A typed name reaches the group
 * object only in validateAndSave(), which canLeave() calls and which hands over to saveGroups() to
 * write the changed groups in one transaction. m_updating is set while the code itself fills
 * widgets. registerTopicGroupPages() creates the factories for both pages and the form.
 */
#include "admin/courses/topicgrouppage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "admin/courses/frmadmintopic.h"
#include "admin/courses/topicpage.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/topicgroup.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "widgets/listwidget.h"

namespace {

// Supplies the translation context adminTopicGroupPage, which differs from that of the page
// class's own tr(). retranslateUi() uses both, so a text moved from one to the other would no
// longer find its existing translation.
struct TAdminTopicGroupPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminTopicGroupPage)
};

class TAdminTopicGroupPageADMIN_TOPIC_GROUP : public TAdminPageFactory
{
public:
    TAdminTopicGroupPageADMIN_TOPIC_GROUP()
        : TAdminPageFactory(ADMIN_TOPIC_GROUP, QStringLiteral("topic_group"), QT_TRANSLATE_NOOP("TAdminPage", "Topic Groups"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminTopicGroupPage(pageId(), session, parent);
    }
};

class TAdminTopicPageADMIN_TOPIC : public TAdminPageFactory
{
public:
    TAdminTopicPageADMIN_TOPIC()
        : TAdminPageFactory(ADMIN_TOPIC, QStringLiteral("topic"), QT_TRANSLATE_NOOP("TAdminPage", "Topics"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminTopicPage(pageId(), session, parent);
    }
};

class TfrmAdminTopicADMIN_TOPIC : public TRegisteredAdmin
{
public:
    TfrmAdminTopicADMIN_TOPIC() : TRegisteredAdmin(ADMIN_TOPIC) {}
    TAdminForm *create(int showPage, TAppSession *session, QWidget *parent, int currentNum) override
    {
        return new TfrmAdminTopic(formId(), qulonglong(showPage), session, parent, currentNum);
    }
};

} // namespace

// The three objects are function-local statics: built on the first call and kept until the program
// ends, so a second call creates nothing more.
void registerTopicGroupPages()
{
    static TAdminTopicGroupPageADMIN_TOPIC_GROUP groupFactory;
    static TAdminTopicPageADMIN_TOPIC topicFactory;
    static TfrmAdminTopicADMIN_TOPIC form;
    Q_UNUSED(groupFactory)
    Q_UNUSED(topicFactory)
    Q_UNUSED(form)
}

TAdminTopicGroupPage::TAdminTopicGroupPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminOrderedListPage({"adminTopicGroupPage", "groupDetails", 150,
                             {{"btnUp", QStyle::SP_ArrowUp}, {"btnDown", QStyle::SP_ArrowDown}}},
                            pageId, session, parent)
{
    btnUp = headerButton("btnUp");
    btnDown = headerButton("btnDown");
    setTabOrder(btnUp, btnDown);
    setTabOrder(btnDown, edtName);
    retranslateUi();
    // retranslateUi() has just put the sample text "Group name" in the box, so the box must be
    // cleared after it.
    edtName->clear();
    const int maxChars = TTopicGroup::nameMaxChars(session->mainDatabase());
    if (maxChars > 0)
        edtName->setMaxLength(maxChars);
    // Finds on_btnUp_clicked() and on_btnDown_clicked() by object name, so the buttons must exist
    // under these names before this call.
    QMetaObject::connectSlotsByName(this);
    m_updating = false;
}

TAdminTopicGroupPage::~TAdminTopicGroupPage() = default;

void TAdminTopicGroupPage::retranslateUi()
{
    detailsBox->setTitle(TAdminTopicGroupPageTexts::tr("Group Details"));
    label->setText(TAdminTopicGroupPageTexts::tr("&Name:"));
    edtName->setText(TAdminTopicGroupPageTexts::tr("Group name"));
    windowCaption->setText(TAdminTopicGroupPageTexts::tr("Groups"));
    btnUp->setToolTip(tr("Move group up"));
    btnDown->setToolTip(tr("Move group down"));
}

// Null while the session has no topic manager, so callers have to check.
TTopicGroupList *TAdminTopicGroupPage::groups() const
{
    return session()->topicManager() ? &session()->topicManager()->groups : nullptr;
}

TTopicGroup *TAdminTopicGroupPage::findGroup() const
{
    return session()->topicManager() ? session()->topicManager()->group(m_appNum, m_currentNum) : nullptr;
}

void TAdminTopicGroupPage::setTopicPage(TAdminTopicPage *page)
{
    m_topicPage = page;
    if (!page)
        return;
    // Both signals are connected before the refresh below, so that a groupSelected sent during it
    // already reaches the topics page.
    connect(this, &TAdminTopicGroupPage::groupSelected, page, &TAdminTopicPage::groupSelected);
    connect(this, &TAdminTopicGroupPage::groupRenamed, page, &TAdminTopicPage::groupRenamed);
    if (saveGroups())
        refreshList();
}

void TAdminTopicGroupPage::showCurrent()
{
    const int row = takeCurrentRow();
    m_updating = true;
    // Stands in when no group is found, so the code below needs no null checks and groupSelected
    // is still emitted, with the blank group's numbers.
    TTopicGroup blank;
    const TTopicGroup *g = findGroup();
    if (!g)
        g = &blank;
    // Stored names double each ampersand and the box shows it once: "R&&B" appears as "R&B".
    // validateAndSave() doubles it again. The copy is needed because replace() changes the string
    // in place.
    QString text = g->groupNameFormatted;
    edtName->setText(text.replace(QStringLiteral("&&"), QStringLiteral("&")));
    const bool single = m_selection.size() <= 1;
    edtName->setEnabled(row >= 0 && single && g->customGroup);
    btnUp->setEnabled(single && row > 0);
    // With three rows, row 0 can only go down, row 2 only up and row 1 both ways; a selection of
    // several groups can't be moved.
    btnDown->setEnabled(single && row >= 0 && row < list->count() - 1);
    m_updating = false;
    emit groupSelected(g->appNum, g->groupNum);
}

void TAdminTopicGroupPage::refreshList()
{
    m_updating = true;
    TValueNameList names;
    if (session()->topicManager())
        for (const auto &p : session()->topicManager()->groupNames())
            names.append(TValueName(p.first, p.second));
    const int row = list->setList(names, m_currentNum, -1, false);
    m_updating = false;
    showListRow(row);
}

// Passes on the text while it is being typed. The group object stays unchanged until
// validateAndSave().
void TAdminTopicGroupPage::nameEdited(const QString &text)
{
    emit groupRenamed(m_appNum, m_currentNum, text);
}

void TAdminTopicGroupPage::moveGroup(int direction)
{
    moveCurrent(direction, [&] { return session()->swapGroups(m_appNum, m_currentNum, direction); },
                tr("Unable to move group up."), tr("Unable to move group down."));
}

void TAdminTopicGroupPage::on_btnUp_clicked()
{
    moveGroup(-1);
}

void TAdminTopicGroupPage::on_btnDown_clicked()
{
    moveGroup(1);
}

// The group is saved first; if that fails, the topics page isn't asked at all.
bool TAdminTopicGroupPage::canLeave()
{
    if (!validateAndSave())
        return false;
    return m_topicPage ? m_topicPage->canLeave() : true;
}

bool TAdminTopicGroupPage::validateAndSave()
{
    TTopicGroup *g = findGroup();
    // With no single group selected there is no name to check, so leaving is allowed and nothing
    // is saved here.
    if (m_currentNum <= 0 || m_selection.size() != 1 || m_updating || !g)
        return true;
    QString t = edtName->text();
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (t != g->groupNameFormatted) {
        g->groupNameFormatted = t;
        // The plain name has a space for each caret: typing "Jazz^Blues" keeps the caret in
        // groupNameFormatted and gives groupName "Jazz Blues".
        g->groupName = QString(t).replace(QLatin1Char('^'), QLatin1Char(' '));
        g->modified = true;
    }
    // Checked even when the text hasn't changed, because a name refused earlier is already in the
    // group object and must be refused again.
    QString message = g->validationError();
    if (message.isEmpty() && groups()->indexOfOtherName(m_appNum, g->groupNum, g->groupName) >= 0)
        message = tr("You cannot have two or more groups with the same Name");
    if (!message.isEmpty()) {
        showWarning(message);
        edtName->setFocus();
        return false;
    }
    return saveGroups();
}

// Returns true when there is nothing to write. Otherwise the changed groups are saved together,
// and one failure ends the whole save.
bool TAdminTopicGroupPage::saveGroups()
{
    TTopicGroupList *list = groups();
    if (!list)
        return true;
    bool modified = false;
    for (const TTopicGroup *g : *list)
        modified = modified || g->isModified();
    if (!modified)
        return true;
    QList<TTopicGroup *> changed;
    for (TTopicGroup *g : *list)
        if (g->isModified())
            changed << g;
    TDbTransaction transaction(session()->mainDatabase());
    TSqlQuery query(session()->mainDatabase());
    TTaskResult result;
    // Holds the flags from before the first save, in the order of changed, so that either failure
    // branch can put them back by index, including those of groups saved before the failing one.
    QList<TDataRecord::Flags> before;
    for (TTopicGroup *g : qAsConst(changed))
        before << g->flags();
    for (TTopicGroup *g : qAsConst(changed)) {
        if (!g->save(result, query)) {
            for (int i = 0; i < changed.size(); ++i)
                changed.at(i)->setFlags(before.at(i));
            showError(tr("We couldn't save group details."), result);
            return false;
        }
    }
    if (!transaction.commit(result)) {
        for (int i = 0; i < changed.size(); ++i)
            changed.at(i)->setFlags(before.at(i));
        showError(tr("We couldn't commit group details."), result);
        return false;
    }
    // The stored names follow the current ones only after the commit, so they don't run ahead of
    // the database.
    for (TTopicGroup *g : qAsConst(changed)) {
        if (g->customGroup) {
            g->storedGroupName = g->groupName;
            g->storedGroupNameFormatted = g->groupNameFormatted;
        }
    }
    emit session()->topicsReloaded();
    return true;
}
