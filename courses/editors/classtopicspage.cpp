/*
 * Shows a class's topics in a table with a check mark, a number of retries and a minimum level
 * each, and stores every edit at once. A cell change goes through on_topics_cellChanged to
 * canLeave, which writes the current row into the class and saves. Minimum levels take their own
 * way, from the delegate's combo box through setMinimumLevelFromEditor, and belong to the chosen
 * syllabus. Two flags keep the program's own changes apart: cellGuard mutes the cell slot, loading
 * stops saving. At the end, an editor for a class's syllabus numbers and their default is
 * implemented.
 */
#include "courses/editors/classtopicspage.h"

#include "admin/adminformgeneric.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/levels/level.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "widgets/checkboxtable.h"
#include "widgets/combobox.h"
#include "widgets/widgetutilities.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Context for most of the widget texts; the table headings, the title and messages use the page's
// own tr.
struct TClassTopicsPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(classTopicsPage)
};
} // namespace

namespace {
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Column numbers of the table. The topic column also carries the topic's number, which the other
// methods read with valueAt(row, colTopic).
enum { colTopic = 0, colRetries = 1, colLevel = 2 };
}

// ---------------------------------------------------------------------------

TClassLevelsDelegate::TClassLevelsDelegate(TClassTopicsPage *page, QObject *parent)
    : QStyledItemDelegate(parent), m_page(page)
{
}

QWidget *TClassLevelsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    // The page builds the combo box because the choices depend on its class and chosen syllabus,
    // which the delegate does not know.
    if (TComboBox *combo = m_page->createLevelEditor(parent, index.row()))
        return combo;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void TClassLevelsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<TComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // The value comes from the class and not from the cell, whose text is only the level's name.
    combo->setCurrentValueOrFirst(m_page->minimumLevelOfRow(index.row()));
}

void TClassLevelsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<TComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Nothing is written to the model here; the page stores the number in the class and then sets
    // the cell's text itself.
    m_page->setMinimumLevelFromEditor(index.row(), combo);
}

// ---------------------------------------------------------------------------

TClassTopicsPage::TClassTopicsPage(int pageId, TAppSession *session, QWidget *parent, int classNum)
    : TAdminPage(pageId, session, parent)
{
    // Set before anything can call levelText or createLevelEditor, which both show it.
    notSelectedText = tr("--- Not selected ---");
    loading = true;
    setObjectName(QStringLiteral("classTopicsPage"));
    resize(660, 600);
    setMinimumSize(660, 600);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setContentsMargins(-1, 0, -1, -1);
    retry_wrong = named<QCheckBox>(this, "retry_wrong");
    labelSyllabus = named<QLabel>(this, "labelSyllabus");
    comboSyllabus = named<TComboBox>(this, "comboSyllabus");
    top->addWidget(retry_wrong);
    top->addStretch(1);
    top->addWidget(labelSyllabus);
    top->addWidget(comboSyllabus);
    layout->addLayout(top);

    topics = named<TCheckBoxTable>(this, "topics");
    topics->setCheckOnClick(false);
    topics->verticalHeader()->hide();
    // CurrentChanged opens the editor as soon as a cell becomes current, so one click is enough to
    // edit.
    topics->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    topics->setSelectionBehavior(QAbstractItemView::SelectItems);
    topics->setSelectionMode(QAbstractItemView::SingleSelection);
    topics->setColumnCount(3);
    // one line a topic: rows re-wrapped on every resize came out uneven
    topics->setWordWrap(false);
    layout->addWidget(topics, 1);

    selectClearGroup = named<QWidget>(this, "selectClearGroup");
    auto *buttons = new QHBoxLayout(selectClearGroup);
    buttons->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttons->setContentsMargins(0, 0, 0, 0);
    btnSelectAllTopics = named<QPushButton>(selectClearGroup, "btnSelectAllTopics");
    btnSelectNoneTopics = named<QPushButton>(selectClearGroup, "btnSelectNoneTopics");
    for (QPushButton *b : {btnSelectAllTopics, btnSelectNoneTopics}) {
        b->setProperty("style", QStringLiteral("btnBlank"));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addWidget(selectClearGroup);

    // The slots are connected from here on, so later changes to the combo box or table would reach
    // them unless blocked or guarded.
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);

    QHeaderView *header = topics->horizontalHeader();
    header->setSectionResizeMode(colTopic, QHeaderView::Stretch);
    topics->setColumnWidth(colRetries, 60);
    topics->setColumnWidth(colLevel, 160);
    header->setSectionResizeMode(colLevel, QHeaderView::ResizeToContents);

    if (session && session->syllabi()) {
        const TValueNameList names = session->syllabi()->nameList(session->countryCode(), 0, 0, false);
        const QSignalBlocker blocker(comboSyllabus);
        comboSyllabus->setList(names, DEFAULT_SYLLABUS_NUM, DEFAULT_SYLLABUS_NUM);
        // When the default syllabus is not in the list, the first one is taken, or none if the
        // list is empty.
        if (comboSyllabus->currentValue(0) != DEFAULT_SYLLABUS_NUM)
            comboSyllabus->setCurrentIndex(comboSyllabus->count() > 0 ? 0 : -1);
        setCopyright(session->syllabi()->copyrightMessage(comboSyllabus->currentValue(0)));
    }
    // The view does not own its delegates; the table as their parent deletes them.
    topics->setItemDelegateForColumn(colRetries, new TSpinBoxDelegate(0, 100, topics));
    topics->setItemDelegateForColumn(colLevel, new TClassLevelsDelegate(this, topics));
    loading = false;
    retranslate();
    // The class must be known before loadRows, which reads the check marks, retries and levels
    // from it.
    if (session && session->classes())
        cls = session->classes()->findNum(classNum);
    setWindowTitle(tr("Active Topics - %1").arg(cls ? cls->CLASS_NAME : QString()));
    loadRows();
}

TClassTopicsPage::~TClassTopicsPage() = default;

QString TClassTopicsPage::helpPath() const
{
    return QStringLiteral("/admin/class_topics.html");
}

void TClassTopicsPage::retranslate()
{
    retry_wrong->setText(TClassTopicsPageTexts::tr("Students may retry questions"));
    labelSyllabus->setText(TClassTopicsPageTexts::tr("Syllabus for minimum levels:"));
    btnSelectAllTopics->setText(TClassTopicsPageTexts::tr("All"));
    btnSelectNoneTopics->setText(TClassTopicsPageTexts::tr("None"));
    topics->setHorizontalHeaderLabels(
        {TClassTopicsPage::tr("Topic"), TClassTopicsPage::tr("Retries"), TClassTopicsPage::tr("Minimum Level")});
    // the topics' names in the new language; the rows and their choices stay
    if (session() && session()->topicManager()) {
        const QSharedPointer<TTopicManager> manager = session()->topicManager();
        // Setting an item's text emits cellChanged, which would store and save the class for each
        // topic. The former value is put back afterwards, so this also works inside a guarded
        // section.
        const bool was = cellGuard;
        cellGuard = true;
        for (const auto &name : manager->allTopicNames(manager->registeredTopics)) {
            const int row = topics->rowOfValue(name.first, colTopic);
            if (QTableWidgetItem *item = row >= 0 ? topics->item(row, colTopic) : nullptr)
                item->setText(name.second);
        }
        cellGuard = was;
    }
}

TSyllabus *TClassTopicsPage::chosenSyllabus() const
{
    if (!session() || !session()->syllabi())
        return nullptr;
    return session()->syllabi()->findNum(comboSyllabus->currentValue(0));
}

QString TClassTopicsPage::levelText(int topicNum) const
{
    if (!cls || !syllabus)
        return notSelectedText;
    // The minimum is kept per topic and syllabus. Below 1 means none chosen, and a number that the
    // syllabus does not know reads the same.
    const int levelNum = cls->minimumLevel(topicNum, syllabus->syllabusNum);
    if (levelNum < 1)
        return notSelectedText;
    const TLevel *level = syllabus->findLevel(topicNum, levelNum);
    return level ? level->levelName : notSelectedText;
}

int TClassTopicsPage::minimumLevelOfRow(int row) const
{
    // 0 stands for no minimum, the same value that createLevelEditor gives its first item.
    if (!cls || !syllabus)
        return 0;
    return cls->minimumLevel(topics->valueAt(row, colTopic), syllabus->syllabusNum);
}

void TClassTopicsPage::loadRows()
{
    loading = true;
    retry_wrong->setChecked(cls ? cls->RETRYWRONG : true);
    // Must come before the rows, since levelText looks up names in this syllabus.
    syllabus = chosenSyllabus();
    {
        TUpdatesLock lock(topics);
        // Filling the cells emits cellChanged for each one; unguarded, half-filled rows would be
        // written into the class.
        cellGuard = true;
        topics->setRowCount(0);
        TTopicNameList names;
        if (session() && session()->topicManager()) {
            const QSharedPointer<TTopicManager> manager = session()->topicManager();
            names = manager->allTopicNames(manager->registeredTopics);
        }
        topics->setRowCount(names.size());
        for (int row = 0; row < names.size(); ++row) {
            const int topicNum = names.at(row).first;
            // A topic without an entry in the class counts as active with one retry.
            bool active = true;
            int retries = 1;
            if (const TClassTopic *t = cls ? cls->findTopic(topicNum) : nullptr) {
                active = t->TOPIC_ACTIVE;
                retries = t->NUMRETRIES;
            }
            topics->setCheckCell(row, colTopic, names.at(row).second, topicNum, active);
            QTableWidgetItem *r = topics->setCell(row, colRetries, QString::number(retries), topicNum, false, false);
            r->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
            QTableWidgetItem *l = topics->setCell(row, colLevel, levelText(topicNum), topicNum, false, false);
            l->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
            // Reads the check mark and switches the other two cells, so all three must exist by
            // now.
            applyRowState(row);
        }
        cellGuard = false;
        if (topics->columnWidth(colRetries) < topics->horizontalHeader()->sectionSizeHint(colRetries))
            topics->fitColumnToHeader(colRetries);
    }
    if (topics->rowCount() > 0) {
        // Selects a first row so that canLeave has a current one; guarded, so that no change set
        // off by this is stored.
        cellGuard = true;
        topics->setCurrentCell(0, colTopic);
        cellGuard = false;
    }
    loading = false;
}

void TClassTopicsPage::applyRowState(int row)
{
    // Called both from guarded code and from the unguarded cell slot, so the former value is
    // restored instead of false.
    const bool was = cellGuard;
    cellGuard = true;
    const bool active = topics->isCellChecked(row, colTopic);
    // Retries can be edited only for an active topic in a class that allows retrying; the level
    // needs only an active topic.
    topics->setCellEnabled(row, colRetries, active && retry_wrong->isChecked());
    topics->setCellEnabled(row, colLevel, active);
    cellGuard = was;
}

void TClassTopicsPage::on_topics_cellChanged(int row, int column)
{
    if (cellGuard)
        return;
    // canLeave stores the current row only, so the changed cell is made current first. Otherwise a
    // click on another row's check mark would store the wrong topic.
    if (topics->currentRow() != row || topics->currentColumn() != column) {
        cellGuard = true;
        topics->setCurrentCell(row, column);
        cellGuard = false;
    }
    if (column == colTopic)
        applyRowState(row);
    // While loading is true, as in selectAll, the row's look is updated but nothing is saved.
    if (!loading)
        canLeave();
}

bool TClassTopicsPage::canLeave()
{
    if (!cls)
        return true;
    if (cls->RETRYWRONG != retry_wrong->isChecked()) {
        cls->RETRYWRONG = retry_wrong->isChecked();
        cls->modified = true;
    }
    // One row is enough: each other row was stored when its own cell changed. The minimum level is
    // not written here, since setMinimumLevelFromEditor has already put it into the class.
    const int row = topics->currentRow();
    if (row >= 0 && row < topics->rowCount())
        cls->setTopicActiveAndRetries(topics->valueAt(row, colTopic), topics->isCellChecked(row, colTopic),
                                      topics->textAt(row, colRetries).toInt());
    if (!session()->saveClasses()) {
        showError(tr("We couldn't save class details."), session()->lastError());
        return false;
    }
    return true;
}

void TClassTopicsPage::selectAll(bool checked)
{
    if (!cls)
        return;
    // Stores the current row's edits before the check marks are overwritten.
    canLeave();
    // Each setCellChecked runs the cell slot; with loading true it still greys or enables the
    // row's cells but does not save per topic. The new states go into the class below and are
    // saved with the next canLeave.
    loading = true;
    for (int row = 0; row < topics->rowCount(); ++row) {
        topics->setCellChecked(row, colTopic, checked);
        cls->setTopicActive(topics->valueAt(row, colTopic), checked);
    }
    loading = false;
}

void TClassTopicsPage::on_btnSelectAllTopics_clicked() { selectAll(true); }

void TClassTopicsPage::on_btnSelectNoneTopics_clicked() { selectAll(false); }

void TClassTopicsPage::on_retry_wrong_clicked()
{
    // Only the retries cells depend on this box. The flag itself goes into the class with the next
    // canLeave.
    for (int row = 0; row < topics->rowCount(); ++row)
        applyRowState(row);
}

void TClassTopicsPage::on_comboSyllabus_currentIndexChanged(int syllabusRow)
{
    if (session() && session()->syllabi())
        setCopyright(session()->syllabi()->copyrightMessage(comboSyllabus->valueAt(syllabusRow, 0)));
    if (loading || !canLeave())
        return;
    loading = true;
    {
        TUpdatesLock lock(topics);
        cellGuard = true;
        // Replaced before the loop, because levelText reads the names and minimums of this
        // syllabus.
        syllabus = chosenSyllabus();
        for (int row = 0; row < topics->rowCount(); ++row) {
            const int topicNum = topics->valueAt(row, colTopic);
            if (QTableWidgetItem *item = topics->item(row, colLevel)) {
                item->setText(levelText(topicNum));
            } else {
                QTableWidgetItem *l = topics->setCell(row, colLevel, levelText(topicNum), topicNum, false, false);
                l->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
            }
            applyRowState(row);
        }
        cellGuard = false;
    }
    loading = false;
}

TComboBox *TClassTopicsPage::createLevelEditor(QWidget *parent, int row)
{
    auto *combo = new TComboBox(parent);
    TValueNameList items;
    // Value 0 comes first and lets the user take a minimum away again.
    items.append(TValueName(0, notSelectedText));
    if (cls && syllabus)
        if (const TLevelList *levels = syllabus->findTopic(topics->valueAt(row, colTopic)))
            for (const TLevel *level : *levels)
                if (!level->isDeprecated && !level->deleted)
                    items.append(TValueName(level->levelDefNum, level->levelName));
    // Preselects the stored minimum. The combo box is a child of the view's widget passed as
    // parent, so it is not deleted here.
    combo->setList(items, minimumLevelOfRow(row), 0);
    return combo;
}

void TClassTopicsPage::setMinimumLevelFromEditor(int row, TComboBox *editor)
{
    if (!cls || !syllabus || !editor)
        return;
    // Goes into the class before the cell's text changes: the setText below emits cellChanged, and
    // canLeave then saves the class with the new level in it. A negative value, as for no
    // selection, is stored as 0.
    cls->setMinimumLevel(topics->valueAt(row, colTopic), syllabus->syllabusNum, qMax(0, editor->currentValue(0)));
    if (QTableWidgetItem *item = topics->item(row, colLevel)) {
        if (item->text() == editor->currentText())
            on_topics_cellChanged(row, colLevel);   // same text: no cell change would store the class
        else
            item->setText(editor->currentText());
    }
}

TAdminForm *showClassTopicsPage(TAppSession *session, QWidget *window, int classNum)
{
    // Unlike a fixed-size dialog this one can be resized; the page's minimum size of 660 by 600
    // limits it from below.
    return new TAdminFormGeneric(new TClassTopicsPage(13, session, nullptr, classNum), window,
                                 Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                     | Qt::WindowCloseButtonHint);
}

// ---------------------------------------------------------------------------

TClassSyllabusEditor::TClassSyllabusEditor(QWidget *parent) : TNameDefaultEditor(parent)
{
}

void TClassSyllabusEditor::setSyllabusList(const TValueNameList &syllabi)
{
    // Carries the user's choice over to the new list: the ticks and the default are parked in a
    // temporary class, which must happen before setList replaces the items.
    TClass temporary;
    applyToClass(&temporary);
    setList(syllabi, tr("Syllabus"));
    setCheckedValues(temporary.syllabusNums, temporary.SYLLABUS_NUM);
}

void TClassSyllabusEditor::showClass(const TClass *cls)
{
    // A null class leaves the editor as it is.
    if (cls)
        setCheckedValues(cls->syllabusNums, cls->SYLLABUS_NUM);
}

void TClassSyllabusEditor::mergeClass(const TClass *cls)
{
    if (cls)
        setSelection(cls->syllabusNums, cls->SYLLABUS_NUM);
}

void TClassSyllabusEditor::applyToClass(TClass *cls) const
{
    if (!cls)
        return;
    // Starts from the class's own numbers, which getSelection receives together with the default.
    QList<int> numbers = cls->syllabusNums;
    int defaultNum = 0;
    getSelection(numbers, defaultNum);
    // The default must be one of the numbers. With 3 and 5 chosen and a default of 7, it becomes
    // 3; with none chosen, DEFAULT_SYLLABUS_NUM is passed along with the empty list.
    if (!numbers.contains(defaultNum))
        defaultNum = numbers.isEmpty() ? DEFAULT_SYLLABUS_NUM : numbers.first();
    cls->setSyllabusNums(numbers, defaultNum);
}

int TClassSyllabusEditor::currentNumber() const
{
    return currentValue();
}

void TClassSyllabusEditor::renameItem(int syllabusNum, const QString &name)
{
    // Changes only the text shown for this number; the choice and the default are not passed on
    // here.
    setValueText(syllabusNum, name);
}
