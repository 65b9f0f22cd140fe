/*
 * Lists the topics of one group and lets the user add, delete, rename, reorder and regroup them.
 * groupSelected() stores the group in m_appNum and m_groupNum, from which groupTopics() and
 * findTopic() look the objects up afresh on each call, and then rebuilds the list through
 * refreshList(). Edits stay in the widgets until canLeave() copies them into the topic, validates
 * them and calls saveTopics(). Adding a topic and changing its group both go through canLeave()
 * first, so pending edits are settled before the list is rebuilt. m_updating keeps changes made by
 * the code from being handled as the user's.
 */
#include "admin/courses/topicpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/topicgroup.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"
#include "widgets/progress.h"
#include "courses/syllabus.h"

namespace {

struct TAdminTopicPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminTopicPage)
};

// Numbers from 1000000 up belong to the user's own topics: 999999 is stock, 1000000 isn't. The
// blank topic 0 that showCurrent() uses counts as stock too, which keeps its fields disabled.
bool isStockTopicNum(int number)
{
    return number < 1000000;
}

} // namespace

// Pairs each topic number with its formatted name, or with the plain name when the formatted one
// is empty.
QList<QPair<int, QString>> topicNameList(const TTopicPtrList &topics)
{
    QList<QPair<int, QString>> names;
    for (const TTopicPtr &t : topics)
        names.append(qMakePair(t->topicNum, t->topicNameFormatted.isEmpty() ? t->topicName : t->topicNameFormatted));
    return names;
}

// Finds another topic with the same plain name, ignoring case, so "scales" clashes with "Scales".
// The topic topicNum itself and deleted topics are passed over; -1 means the name is free.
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
    : TAdminOrderedListPage({"adminTopicPage", "topicDetails", 300,
                             {{"btnNew", QStyle::SP_FileIcon},
                              {"btnDelete", QStyle::SP_TrashIcon},
                              {"btnUp", QStyle::SP_ArrowUp},
                              {"btnDown", QStyle::SP_ArrowDown},
                              {"btnHelp", QStyle::SP_MessageBoxQuestion}}},
                            pageId, session, parent)
{
    btnNew = headerButton("btnNew");
    btnDelete = headerButton("btnDelete");
    btnUp = headerButton("btnUp");
    btnDown = headerButton("btnDown");
    btnHelp = headerButton("btnHelp");
    btnHelp->setIconSize(QSize(20, 20));
    QWidget *topicDetails = detailsBox;
    label_2 = new QLabel(topicDetails);
    label_2->setObjectName(QStringLiteral("label_2"));
    comboGroup = new TComboBox(topicDetails);
    comboGroup->setObjectName(QStringLiteral("comboGroup"));
    label_3 = new QLabel(topicDetails);
    label_3->setObjectName(QStringLiteral("label_3"));
    default_marks = new QSpinBox(topicDetails);
    default_marks->setObjectName(QStringLiteral("default_marks"));
    default_marks->setRange(1, 100);
    QGridLayout *details = detailsLayout();
    details->addWidget(label_2, 2, 0);
    details->addWidget(comboGroup, 2, 1);
    details->addWidget(label_3, 3, 0);
    details->addWidget(default_marks, 3, 1);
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
    // Slots are matched by object name, so comboGroup must have its name by now for
    // on_comboGroup_currentIndexChanged() to be connected.
    QMetaObject::connectSlotsByName(this);
    m_updating = false;
    saveTopics();
    refreshList();
}

TAdminTopicPage::~TAdminTopicPage() = default;

void TAdminTopicPage::retranslateUi()
{
    detailsBox->setTitle(TAdminTopicPageTexts::tr("Topic Details"));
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

// The pointer refers to the list inside the group object and isn't a copy; it is null without a
// topic manager or when the group isn't found.
const TTopicPtrList *TAdminTopicPage::groupTopics() const
{
    const TTopicGroup *g =
        session()->topicManager() ? session()->topicManager()->group(m_appNum, m_groupNum) : nullptr;
    return g ? &g->topics : nullptr;
}

TTopicPtr TAdminTopicPage::findTopic() const
{
    const TTopicPtrList *topics = groupTopics();
    return topics ? TTopicManager::topicByNumber(*topics, m_currentNum) : TTopicPtr();
}

void TAdminTopicPage::groupSelected(int app_num, int group_num)
{
    m_appNum = app_num;
    m_groupNum = group_num;
    // Filling the box can change its index. Without the flag, on_comboGroup_currentIndexChanged()
    // would take that for the user moving the current topic to another group.
    m_updating = true;
    TValueNameList names;
    if (session()->topicManager())
        for (const auto &p : session()->topicManager()->groupNames())
            names.append(TValueName(p.first, p.second));
    comboGroup->setList(names, group_num, -1);
    m_updating = false;
    refreshList();
}

// Changes only the entry in the group box, not the group itself, so it can follow each keystroke
// on the groups page.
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
    const int row = list->setList(names, m_currentNum, -1, false);
    const TTopicGroup *g =
        session()->topicManager() ? session()->topicManager()->group(m_appNum, m_groupNum) : nullptr;
    // Puts the name held by the group object back into the box, replacing text that groupRenamed()
    // may have shown while it was being typed. Doubled ampersands become single, as on the groups
    // page.
    if (m_groupNum > 0) {
        QString name = g ? g->groupNameFormatted : QString();
        groupRenamed(m_appNum, m_groupNum, name.replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    m_updating = false;
    showListRow(row);
}

void TAdminTopicPage::showCurrent()
{
    const int row = takeCurrentRow();
    m_updating = true;
    TTopicPtr topic = findTopic();
    if (!topic)
        topic = TTopicPtr(new TTopic(0));
    edtName->setText(topic->topicNameFormatted.isEmpty() ? topic->topicName : topic->topicNameFormatted);
    default_marks->setValue(topic->defaultMarks);
    comboGroup->setCurrentValue(m_groupNum);
    const bool single = m_selection.size() <= 1;
    // A missing topic was replaced by number 0 above, so own is false for it and the name, group
    // and delete controls are off.
    const bool own = !isStockTopicNum(topic->topicNum);
    const TTopicPtrList *topics = groupTopics();
    edtName->setEnabled(row >= 0 && single && own);
    comboGroup->setEnabled(row >= 0 && single && own);
    // Depends on the group and not on the selection: a new topic needs an existing group with
    // fewer than maxTopicsInGroup topics.
    btnNew->setEnabled(topics && topics->size() < maxTopicsInGroup);
    // Unlike renaming and moving, deleting also works on a selection of several topics.
    btnDelete->setEnabled(row >= 0 && own);
    btnUp->setEnabled(single && row > 0);
    btnDown->setEnabled(single && row >= 0 && row < list->count() - 1);
    m_updating = false;
}

// Returns false only when the entry is invalid or the save fails, and the caller must then stay on
// the topic. Without exactly one selected topic there is nothing to copy from the widgets and it
// returns true.
bool TAdminTopicPage::canLeave()
{
    TTopicPtr topic = findTopic();
    if (m_currentNum < 1 || m_selection.size() != 1 || m_updating || !topic)
        return true;
    // a supplied topic keeps its stored names
    if (topic->customTopic) {
        const QString t = edtName->text();
        if (t != topic->topicNameFormatted) {
            topic->topicNameFormatted = t;
            // A caret in the formatted name becomes a space in the plain one: "Minor^Scales" is
            // kept as typed and gives "Minor Scales", the form that is compared for duplicates.
            topic->topicName = QString(t).replace(QLatin1Char('^'), QLatin1Char(' '));
            topic->modified = true;
        }
    }
    // Outside the customTopic test, so the default marks of a supplied topic can be changed
    // although its names can't.
    if (default_marks->value() != topic->defaultMarks) {
        topic->defaultMarks = default_marks->value();
        topic->modified = true;
    }
    QString message = topic->validationError();
    // groupTopics() can't be null here, because findTopic() found the topic in that same list.
    if (message.isEmpty() && indexOfTopicName(*groupTopics(), topic->topicNum, topic->topicName) >= 0)
        message = tr("You cannot have two or more topics with the same Name");
    if (!message.isEmpty()) {
        showWarning(message);
        edtName->setFocus();
        return false;
    }
    return saveTopics();
}

// Saves the current group together with its topics, and returns true at once when there is no
// group or nothing in it has changed.
bool TAdminTopicPage::saveTopics()
{
    TTopicGroup *g = session()->topicManager() ? session()->topicManager()->group(m_appNum, m_groupNum) : nullptr;
    if (!g || !g->isModified())
        return true;
    TDbTransaction transaction(session()->mainDatabase());
    TSqlQuery query(session()->mainDatabase());
    TTaskResult result;
    // The flags of the group and its topics are noted before save(), for the branch below that
    // handles a failed commit.
    const TDataRecord::Flags before = g->flags();
    QList<TDataRecord::Flags> topicFlags;
    for (const TTopicPtr &t : qAsConst(g->topics))
        topicFlags << t->flags();
    if (!g->save(result, query)) {
        showError(tr("We couldn't save topic details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        // Nothing was committed, so the flags return to their state before the save. The topic
        // flags are matched by position, and the loop stops at the shorter of the two lists.
        g->setFlags(before);
        for (int i = 0; i < g->topics.size() && i < topicFlags.size(); ++i)
            g->topics.at(i)->setFlags(topicFlags.at(i));
        showError(tr("We couldn't commit topic details."), result);
        return false;
    }
    // Runs only after a successful commit, so the stored names match what the database holds.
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
    // Pending edits are saved first, as refreshList() below reloads the widgets; an invalid entry
    // stops the new topic.
    if (!canLeave())
        return;
    int topicNum = 0;
    if (!session()->newTopic(m_appNum, m_groupNum, topicNum)) {
        showError(tr("Unable to create new topic."), session()->lastResult());
        return;
    }
    // refreshList() hands m_currentNum to the list, so setting it first lets the new topic become
    // the current one. Its name is then selected so that typing replaces it.
    m_currentNum = topicNum;
    refreshList();
    edtName->selectAll();
    edtName->setFocus();
}

void TAdminTopicPage::on_btnDelete_clicked()
{
    // Works on a copy, since entries are removed from it below and m_selection has to stay as it
    // is.
    QList<int> selection = m_selection;
    if (selection.isEmpty())
        return;
    // Has to be asked before the removal, while the last selected topic is still in the list to
    // have a neighbour.
    const int after = list->neighbourValue(selection.last(), 0);
    const TTopicPtrList *topics = groupTopics();
    // Checks the whole selection before anything is removed, so one predefined or used topic stops
    // the deletion of all. Going backwards keeps the remaining indexes valid after removeAt():
    // dropping index 2 of 0 to 3 leaves 0 and 1 in place.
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
        // The neighbour becomes current only after a successful removal; on an error the list and
        // the current topic stay as they were.
        m_currentNum = after;
        refreshList();
        return;
    }
    showError(tr("Deleting topics"), session()->lastResult());
}

// A direction of -1 moves up and 1 moves down. The lambda captures by reference, so it may only be
// run while this call lasts.
void TAdminTopicPage::moveTopic(int direction)
{
    moveCurrent(direction, [&] { return session()->swapTopics(m_appNum, m_groupNum, m_currentNum, direction); },
                tr("Unable to move topic up."), tr("Unable to move topic down."));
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
    if (m_updating || m_currentNum <= 0)
        return;
    // a topic that stays in its group shows that group again
    auto showOwnGroup = [this]() {
        // Without the flag, setting the value back would call this slot again.
        m_updating = true;
        comboGroup->setCurrentValue(m_groupNum);
        m_updating = false;
    };
    // The topic's edits must be valid and saved before it changes group; otherwise the box returns
    // to the old one.
    if (!canLeave()) {
        showOwnGroup();
        return;
    }
    const int g = comboGroup->valueAt(index, 0);
    if (g <= 0)
        return;
    if (g == m_groupNum)
        return;
    // m_groupNum isn't changed, so after a move the page goes on showing the group the topic came
    // from.
    if (session()->moveTopic(m_currentNum, m_appNum, m_groupNum, g)) {
        refreshList();
        return;
    }
    showOwnGroup();
    showError(tr("Unable to move the topic to another group."), session()->lastResult());
}
