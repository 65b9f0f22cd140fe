#include "admin/courses/topicpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/topicgroup.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"
#include "widgets/progress.h"
#include "widgets/treewidget.h"
#include "courses/syllabus.h"

namespace {

struct TAdminTopicPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminTopicPage)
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

bool isStockTopicNum(int number)
{
    return number < 1000000;
}

} // namespace

QList<QPair<int, QString>> topicNameList(const TTopicPtrList &topics)
{
    QList<QPair<int, QString>> names;
    for (const TTopicPtr &t : topics)
        names.append(qMakePair(t->topicNum, t->topicNameFormatted.isEmpty() ? t->topicName : t->topicNameFormatted));
    return names;
}

int indexOfTopicName(const TTopicPtrList &topics, int topicNum, const QString &name)
{
    for (int i = 0; i < topics.size(); ++i) {
        const TTopicPtr &t = topics.at(i);
        if (t->topicNum != topicNum && !t->deleted && t->topicName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TAdminTopicPage::TAdminTopicPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    m_updating = true;
    m_appNum = programSettings()->appNum;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("adminTopicPage"));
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
    btnNew = toolButton(this, "btnNew", QStyle::SP_FileIcon);
    btnDelete = toolButton(this, "btnDelete", QStyle::SP_TrashIcon);
    btnUp = toolButton(this, "btnUp", QStyle::SP_ArrowUp);
    btnDown = toolButton(this, "btnDown", QStyle::SP_ArrowDown);
    btnHelp = toolButton(this, "btnHelp", QStyle::SP_MessageBoxQuestion);
    btnHelp->setIconSize(QSize(20, 20));
    for (QToolButton *b : {btnNew, btnDelete, btnUp, btnDown, btnHelp})
        header->addWidget(b);
    grid->addLayout(header, 0, 0);
    list = new TListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    list->setMinimumHeight(300);
    list->setAlternatingRowColors(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(list, 1, 0);
    topicDetails = new QGroupBox(this);
    topicDetails->setObjectName(QStringLiteral("topicDetails"));
    auto *details = new QGridLayout(topicDetails);
    details->setObjectName(QStringLiteral("gridLayout_2"));
    label = new QLabel(topicDetails);
    label->setObjectName(QStringLiteral("label"));
    edtName = new QLineEdit(topicDetails);
    edtName->setObjectName(QStringLiteral("edtName"));
    label->setBuddy(edtName);
    label_2 = new QLabel(topicDetails);
    label_2->setObjectName(QStringLiteral("label_2"));
    comboGroup = new TComboBox(topicDetails);
    comboGroup->setObjectName(QStringLiteral("comboGroup"));
    label_3 = new QLabel(topicDetails);
    label_3->setObjectName(QStringLiteral("label_3"));
    default_marks = new QSpinBox(topicDetails);
    default_marks->setObjectName(QStringLiteral("default_marks"));
    default_marks->setRange(1, 100);
    details->addWidget(label, 1, 0);
    details->addWidget(edtName, 1, 1);
    details->addWidget(label_2, 2, 0);
    details->addWidget(comboGroup, 2, 1);
    details->addWidget(label_3, 3, 0);
    details->addWidget(default_marks, 3, 1);
    grid->addWidget(topicDetails, 3, 0);
    setTabOrder(list, btnNew);
    setTabOrder(btnNew, btnDelete);
    setTabOrder(btnDelete, edtName);
    setTabOrder(edtName, comboGroup);
    setTabOrder(comboGroup, default_marks);
    retranslateUi();
    btnHelp->setVisible(TAdminServices::helpShown());
    const int maxChars = TTopic::nameMaxChars(session->mainDatabase());
    if (maxChars > 0)
        edtName->setMaxLength(maxChars);
    QMetaObject::connectSlotsByName(this);
    m_updating = false;
    saveTopics();
    refreshList();
}

TAdminTopicPage::~TAdminTopicPage() = default;

void TAdminTopicPage::retranslateUi()
{
    topicDetails->setTitle(TAdminTopicPageTexts::tr("Topic Details"));
    edtName->setText(TAdminTopicPageTexts::tr("Topic name"));
    label->setText(TAdminTopicPageTexts::tr("&Name:"));
    label_2->setText(TAdminTopicPageTexts::tr("Group:"));
    label_3->setText(TAdminTopicPageTexts::tr("Default marks\nper question:"));
    windowCaption->setText(TAdminTopicPageTexts::tr("Topics"));
    btnHelp->setToolTip(TAdminTopicPageTexts::tr("Help"));
    btnNew->setToolTip(tr("New topic"));
    btnDelete->setToolTip(tr("Delete topic"));
    btnUp->setToolTip(tr("Move topic up"));
    btnDown->setToolTip(tr("Move topic down"));
}

QString TAdminTopicPage::helpPath() const
{
    return QStringLiteral("/admin/topics_groups.html");
}

void TAdminTopicPage::retranslate()
{
    // the designer texts reset the name edit: show the topic again
    const bool was = m_updating;
    m_updating = true;
    retranslateUi();
    m_updating = was;
    showTopic();
}

const TTopicPtrList *TAdminTopicPage::groupTopics() const
{
    const TTopicGroup *g =
        session()->topicManager() ? session()->topicManager()->group(m_appNum, m_groupNum) : nullptr;
    return g ? &g->topics : nullptr;
}

TTopicPtr TAdminTopicPage::findTopic() const
{
    const TTopicPtrList *topics = groupTopics();
    return topics ? TTopicManager::topicByNumber(*topics, m_currentTopicNum) : TTopicPtr();
}

void TAdminTopicPage::groupSelected(int app_num, int group_num)
{
    m_appNum = app_num;
    m_groupNum = group_num;
    m_updating = true;
    TValueNameList names;
    if (session()->topicManager())
        for (const auto &p : session()->topicManager()->groupNames())
            names.append(TValueName(p.first, p.second));
    comboGroup->setList(names, group_num, -1);
    m_updating = false;
    refreshList();
}

void TAdminTopicPage::groupRenamed(int, int group_num, const QString &name)
{
    comboGroup->replaceValueName(group_num, name.isEmpty() ? tr("Unnamed group") : name);
}

void TAdminTopicPage::refreshList()
{
    m_updating = true;
    TValueNameList names;
    if (const TTopicPtrList *topics = groupTopics())
        for (const auto &p : topicNameList(*topics))
            names.append(TValueName(p.first, p.second));
    const int row = list->setList(names, m_currentTopicNum, -1, false);
    const TTopicGroup *g =
        session()->topicManager() ? session()->topicManager()->group(m_appNum, m_groupNum) : nullptr;
    if (m_groupNum > 0) {
        QString name = g ? g->groupNameFormatted : QString();
        groupRenamed(m_appNum, m_groupNum, name.replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    m_updating = false;
    if (row == list->currentRow() || row >= list->count())
        showTopic();
    else
        list->setCurrentRowVisible(row);
}

void TAdminTopicPage::updateSelection()
{
    const QList<int> selected = list->selectedValues();
    const int current = list->currentValue(0);
    if (!selected.isEmpty() && current > 0 && !selected.contains(current))
        m_selection = {current};
    else
        m_selection = selected;
}

void TAdminTopicPage::showTopic()
{
    updateSelection();
    const int row = list->currentRow();
    m_currentTopicNum = row >= 0 ? list->valueAt(row, 0) : 0;
    m_updating = true;
    TTopicPtr topic = findTopic();
    if (!topic)
        topic = TTopicPtr(new TTopic(0));
    edtName->setText(topic->topicNameFormatted.isEmpty() ? topic->topicName : topic->topicNameFormatted);
    default_marks->setValue(topic->defaultMarks);
    comboGroup->setCurrentValue(m_groupNum);
    const bool single = m_selection.size() <= 1;
    const bool own = !isStockTopicNum(topic->topicNum);
    const TTopicPtrList *topics = groupTopics();
    edtName->setEnabled(row >= 0 && single && own);
    comboGroup->setEnabled(row >= 0 && single && own);
    btnNew->setEnabled(topics && topics->size() < maxTopicsInGroup);
    btnDelete->setEnabled(row >= 0 && own);
    btnUp->setEnabled(single && row > 0);
    btnDown->setEnabled(single && row >= 0 && row < list->count() - 1);
    m_updating = false;
}

void TAdminTopicPage::on_list_itemSelectionChanged()
{
    if (m_updating)
        return;
    if (list->currentRow() < 0 || canLeave()) {
        showTopic();
        return;
    }
    m_updating = true;
    QTimer::singleShot(10, this, &TAdminTopicPage::reselectShown);
}

void TAdminTopicPage::reselectShown()
{
    m_updating = true;
    list->clearSelection();
    const int row = list->rowOfValueOrFirst(m_currentTopicNum);
    if (row == list->currentRow() || row >= list->count()) {
        m_updating = false;
        showTopic();
    } else {
        list->setCurrentRowVisible(row);
    }
    m_updating = false;
    clearHoverState(list);
}

void TAdminTopicPage::on_edtName_textEdited(const QString &text)
{
    if (m_updating || m_currentTopicNum <= 0)
        return;
    list->setValueText(m_currentTopicNum, text);
}

bool TAdminTopicPage::canLeave()
{
    TTopicPtr topic = findTopic();
    if (m_currentTopicNum < 1 || m_selection.size() != 1 || m_updating || !topic)
        return true;
    // a supplied topic keeps its stored names
    if (topic->customTopic) {
        const QString t = edtName->text();
        if (t != topic->topicNameFormatted) {
            topic->topicNameFormatted = t;
            topic->topicName = QString(t).replace(QLatin1Char('^'), QLatin1Char(' '));
            topic->modified = true;
        }
    }
    if (default_marks->value() != topic->defaultMarks) {
        topic->defaultMarks = default_marks->value();
        topic->modified = true;
    }
    QString message = topic->validationError();
    if (message.isEmpty() && indexOfTopicName(*groupTopics(), topic->topicNum, topic->topicName) >= 0)
        message = tr("You cannot have two or more topics with the same Name");
    if (!message.isEmpty()) {
        showWarning(message);
        edtName->setFocus();
        return false;
    }
    return saveTopics();
}

bool TAdminTopicPage::saveTopics()
{
    TTopicGroup *g = session()->topicManager() ? session()->topicManager()->group(m_appNum, m_groupNum) : nullptr;
    if (!g || !g->isModified())
        return true;
    TDbTransaction transaction(session()->mainDatabase());
    TSqlQuery query(session()->mainDatabase());
    TTaskResult result;
    const TDataRecord::Flags before = g->flags();
    QList<TDataRecord::Flags> topicFlags;
    for (const TTopicPtr &t : qAsConst(g->topics))
        topicFlags << t->flags();
    if (!g->save(result, query)) {
        showError(tr("We couldn't save topic details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        g->setFlags(before);
        for (int i = 0; i < g->topics.size() && i < topicFlags.size(); ++i)
            g->topics.at(i)->setFlags(topicFlags.at(i));
        showError(tr("We couldn't commit topic details."), result);
        return false;
    }
    for (const TTopicPtr &t : qAsConst(g->topics)) {
        if (t->customTopic) {
            t->storedTopicName = t->topicName;
            t->storedTopicNameFormatted = t->topicNameFormatted;
        }
    }
    session()->topicsSaved();
    return true;
}

void TAdminTopicPage::on_btnNew_clicked()
{
    if (!canLeave())
        return;
    int topicNum = 0;
    if (!session()->newTopic(m_appNum, m_groupNum, topicNum)) {
        showError(tr("Unable to create new topic."), session()->lastResult());
        return;
    }
    m_currentTopicNum = topicNum;
    refreshList();
    edtName->selectAll();
    edtName->setFocus();
}

void TAdminTopicPage::on_btnDelete_clicked()
{
    QList<int> selection = m_selection;
    if (selection.isEmpty())
        return;
    const int after = list->neighbourValue(selection.last(), 0);
    const TTopicPtrList *topics = groupTopics();
    for (int i = selection.size() - 1; i >= 0; --i) {
        const int num = selection.at(i);
        TTopicPtr topic = topics ? TTopicManager::topicByNumber(*topics, num) : TTopicPtr();
        if (!topic) {
            selection.removeAt(i);
            continue;
        }
        const QString name = list->textOfValue(num);
        if (!topic->customTopic) {
            showWarning(tr("You cannot delete predefined topic '%1'.").arg(name));
            return;
        }
        const QString syllabus =
            session()->syllabi() ? session()->syllabi()->firstSyllabusNameForTopic(num) : QString();
        if (!syllabus.isEmpty()) {
            showWarning(tr("You cannot delete topic '%1' as it is used by syllabus '%2'.").arg(name, syllabus));
            return;
        }
    }
    if (selection.isEmpty())
        return;
    if (!askYesNo(tr("Are you sure you wish to delete the '%1' topic?").arg(list->textOfValue(selection.first()))))
        return;
    TLongRunningTask task(true, this, tr("Deleting topics"), true, TProgressForm::animHourglass, 0);
    session()->removeTopics(m_appNum, m_groupNum, selection);
    if (session()->lastResult().isOk()) {
        m_currentTopicNum = after;
        refreshList();
        return;
    }
    showError(tr("Deleting topics"), session()->lastResult());
}

void TAdminTopicPage::moveTopic(int direction)
{
    if (m_currentTopicNum < 1 || !canLeave() || !findTopic())
        return;
    if (session()->swapTopics(m_appNum, m_groupNum, m_currentTopicNum, direction)) {
        refreshList();
        return;
    }
    showError(direction < 0 ? tr("Unable to move topic up.") : tr("Unable to move topic down."),
              session()->lastResult());
}

void TAdminTopicPage::on_btnUp_clicked()
{
    moveTopic(-1);
}

void TAdminTopicPage::on_btnDown_clicked()
{
    moveTopic(1);
}

void TAdminTopicPage::on_btnHelp_clicked()
{
    helpRequested();
}

void TAdminTopicPage::on_comboGroup_currentIndexChanged(int index)
{
    if (m_updating || m_currentTopicNum <= 0)
        return;
    // a topic that stays in its group shows that group again
    auto showOwnGroup = [this]() {
        m_updating = true;
        comboGroup->setCurrentValue(m_groupNum);
        m_updating = false;
    };
    if (!canLeave()) {
        showOwnGroup();
        return;
    }
    const int g = comboGroup->valueAt(index, 0);
    if (g <= 0)
        return;
    if (g == m_groupNum)
        return;
    if (session()->moveTopic(m_currentTopicNum, m_appNum, m_groupNum, g)) {
        refreshList();
        return;
    }
    showOwnGroup();
    showError(tr("Unable to move the topic to another group."), session()->lastResult());
}
