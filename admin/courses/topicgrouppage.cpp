#include "admin/courses/topicgrouppage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "admin/courses/frmadmintopic.h"
#include "admin/courses/topicpage.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/topicgroup.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/listwidget.h"
#include "widgets/treewidget.h"

namespace {

struct TAdminTopicGroupPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminTopicGroupPage)
};

QToolButton *toolButton(QWidget *parent, const char *name, QStyle::StandardPixmap fallback)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QStringLiteral("btnTool"));
    IButtonImageRegistry *images = buttonImageRegistry();
    if (!images || !images->applyButtonImage(b, QLatin1String(name)))
        b->setIcon(b->style()->standardIcon(fallback));
    return b;
}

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
    : TAdminPage(pageId, session, parent)
{
    m_updating = true;
    m_appNum = programSettings()->appNum;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("adminTopicGroupPage"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSizeConstraint(QLayout::SetFixedSize);
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    header->addWidget(windowCaption);
    header->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnUp = toolButton(this, "btnUp", QStyle::SP_ArrowUp);
    btnDown = toolButton(this, "btnDown", QStyle::SP_ArrowDown);
    header->addWidget(btnUp);
    header->addWidget(btnDown);
    grid->addLayout(header, 0, 0);
    list = new TListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    list->setMinimumHeight(150);
    list->setAlternatingRowColors(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(list, 1, 0);
    groupDetails = new QGroupBox(this);
    groupDetails->setObjectName(QStringLiteral("groupDetails"));
    auto *details = new QGridLayout(groupDetails);
    details->setObjectName(QStringLiteral("gridLayout_2"));
    label = new QLabel(groupDetails);
    label->setObjectName(QStringLiteral("label"));
    edtName = new QLineEdit(groupDetails);
    edtName->setObjectName(QStringLiteral("edtName"));
    label->setBuddy(edtName);
    details->addWidget(label, 1, 0);
    details->addWidget(edtName, 1, 1);
    grid->addWidget(groupDetails, 3, 0);
    setTabOrder(btnUp, btnDown);
    setTabOrder(btnDown, edtName);
    retranslateUi();
    edtName->clear();
    const int maxChars = TTopicGroup::nameMaxChars(session->mainDatabase());
    if (maxChars > 0)
        edtName->setMaxLength(maxChars);
    QMetaObject::connectSlotsByName(this);
    m_updating = false;
}

TAdminTopicGroupPage::~TAdminTopicGroupPage() = default;

void TAdminTopicGroupPage::retranslateUi()
{
    groupDetails->setTitle(TAdminTopicGroupPageTexts::tr("Group Details"));
    label->setText(TAdminTopicGroupPageTexts::tr("&Name:"));
    edtName->setText(TAdminTopicGroupPageTexts::tr("Group name"));
    windowCaption->setText(TAdminTopicGroupPageTexts::tr("Groups"));
    btnUp->setToolTip(tr("Move group up"));
    btnDown->setToolTip(tr("Move group down"));
}

void TAdminTopicGroupPage::retranslate()
{
    // the designer texts reset the name edit: show the group again
    const bool was = m_updating;
    m_updating = true;
    retranslateUi();
    m_updating = was;
    showGroup();
}

TTopicGroupList *TAdminTopicGroupPage::groups() const
{
    return session()->topicManager() ? &session()->topicManager()->groups : nullptr;
}

TTopicGroup *TAdminTopicGroupPage::findGroup() const
{
    return session()->topicManager() ? session()->topicManager()->group(m_appNum, m_currentGroupNum) : nullptr;
}

void TAdminTopicGroupPage::setTopicPage(TAdminTopicPage *page)
{
    m_topicPage = page;
    if (!page)
        return;
    connect(this, &TAdminTopicGroupPage::groupSelected, page, &TAdminTopicPage::groupSelected);
    connect(this, &TAdminTopicGroupPage::groupRenamed, page, &TAdminTopicPage::groupRenamed);
    if (saveGroups())
        refreshList();
}

void TAdminTopicGroupPage::updateSelection()
{
    const QList<int> selected = list->selectedValues();
    const int current = list->currentValue(0);
    if (!selected.isEmpty() && current > 0 && !selected.contains(current))
        m_selection = {current};
    else
        m_selection = selected;
}

void TAdminTopicGroupPage::showGroup()
{
    updateSelection();
    const int row = list->currentRow();
    m_currentGroupNum = row >= 0 ? list->valueAt(row, 0) : 0;
    m_updating = true;
    TTopicGroup blank;
    const TTopicGroup *g = findGroup();
    if (!g)
        g = &blank;
    QString text = g->groupNameFormatted;
    edtName->setText(text.replace(QStringLiteral("&&"), QStringLiteral("&")));
    const bool single = m_selection.size() <= 1;
    edtName->setEnabled(row >= 0 && single && g->customGroup);
    btnUp->setEnabled(single && row > 0);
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
    const int row = list->setList(names, m_currentGroupNum, -1, false);
    m_updating = false;
    if (row == list->currentRow() || row >= list->count())
        showGroup();
    else
        list->setCurrentRowVisible(row);
}

void TAdminTopicGroupPage::on_list_itemSelectionChanged()
{
    if (m_updating)
        return;
    if (list->currentRow() < 0 || canLeave()) {
        showGroup();
        return;
    }
    m_updating = true;
    QTimer::singleShot(10, this, &TAdminTopicGroupPage::reselectShown);
}

void TAdminTopicGroupPage::reselectShown()
{
    m_updating = true;
    list->clearSelection();
    const int row = list->rowOfValueOrFirst(m_currentGroupNum);
    if (row == list->currentRow() || row >= list->count()) {
        m_updating = false;
        showGroup();
    } else {
        // the details still hold the refused edit
        list->setCurrentRowVisible(row);
    }
    m_updating = false;
    clearHoverState(list);
}

void TAdminTopicGroupPage::on_edtName_textEdited(const QString &text)
{
    if (m_updating || m_currentGroupNum <= 0)
        return;
    list->setValueText(m_currentGroupNum, text);
    emit groupRenamed(m_appNum, m_currentGroupNum, text);
}

void TAdminTopicGroupPage::moveGroup(int direction)
{
    if (m_currentGroupNum < 1 || !canLeave() || !findGroup())
        return;
    if (session()->swapGroups(m_appNum, m_currentGroupNum, direction)) {
        refreshList();
        return;
    }
    showError(direction < 0 ? tr("Unable to move group up.") : tr("Unable to move group down."),
              session()->lastResult());
}

void TAdminTopicGroupPage::on_btnUp_clicked()
{
    moveGroup(-1);
}

void TAdminTopicGroupPage::on_btnDown_clicked()
{
    moveGroup(1);
}

bool TAdminTopicGroupPage::canLeave()
{
    if (!validateAndSave())
        return false;
    return m_topicPage ? m_topicPage->canLeave() : true;
}

bool TAdminTopicGroupPage::validateAndSave()
{
    TTopicGroup *g = findGroup();
    if (m_currentGroupNum <= 0 || m_selection.size() != 1 || m_updating || !g)
        return true;
    QString t = edtName->text();
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (t != g->groupNameFormatted) {
        g->groupNameFormatted = t;
        g->groupName = QString(t).replace(QLatin1Char('^'), QLatin1Char(' '));
        g->modified = true;
    }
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
    for (TTopicGroup *g : qAsConst(changed)) {
        if (g->customGroup) {
            g->storedGroupName = g->groupName;
            g->storedGroupNameFormatted = g->groupNameFormatted;
        }
    }
    emit session()->topicsReloaded();
    return true;
}
