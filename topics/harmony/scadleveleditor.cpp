/*
 * Edits a cadence level through check boxes, terminology buttons and two checkable lists.
 * readLevel copies the level into the widgets and writeLevel copies them back. The lists are
 * rebuilt whenever their switch or the terminology changes, and a rebuild drops the checks, so
 * readLevel and retranslateUi put them back afterwards. Row 7 of the number list is tied to the
 * minor key box in both directions, except while m_filling is set.
 */
#include "topics/harmony/scadleveleditor.h"

#include <QCoreApplication>
#include <QListWidgetItem>
#include <QSignalBlocker>

#include "topics/harmony/scadlevel.h"
#include "ui_scadeditform.h"
#include "widgets/checkboxlist.h"

TSCadLevelEditor::TSCadLevelEditor(QWidget *parent)
    : TLevelEditor(parent), m_ui(new Ui::TSCadEditForm), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSCadEditForm"));
    resize(860, 600);
    m_ui->setupUi(m_page);
    // setupUi connected the on_ slots of the page, not of the editor.
    connect(m_ui->identifyNames, &QCheckBox::clicked, this, &TSCadLevelEditor::on_identifyNames_clicked);
    connect(m_ui->identifyNumbers, &QCheckBox::clicked, this, &TSCadLevelEditor::on_identifyNumbers_clicked);
    connect(m_ui->keyMinor, &QCheckBox::clicked, this, &TSCadLevelEditor::on_keyMinor_clicked);
    // A change of terminology rebuilds the name list and clears its checks, because the ids change
    // meaning: 1 is Plagal in one table and Imperfect Authentic in another.
    for (QAbstractButton *term : {static_cast<QAbstractButton *>(m_ui->term_uk),
                                  static_cast<QAbstractButton *>(m_ui->term_us_perf_auth),
                                  static_cast<QAbstractButton *>(m_ui->term_us_auth)})
        connect(term, &QAbstractButton::clicked, this, &TSCadLevelEditor::on_identifyNames_clicked);
    connect(m_ui->cadenceNumList, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        cadenceNumList_itemToggled(m_ui->cadenceNumList->row(item), item->checkState() == Qt::Checked);
    });
    addTab(m_page, QString());
    retranslateUi();
    on_identifyNames_clicked();
    on_identifyNumbers_clicked();
}

TSCadLevelEditor::~TSCadLevelEditor()
{
    delete m_ui;
}

void TSCadLevelEditor::retranslateUi()
{
    // Read before anything is rebuilt, since the rebuild below loses the checks.
    const QList<int> names = checkedValues(m_ui->cadenceNameList);
    const QList<int> numbers = checkedValues(m_ui->cadenceNumList);
    m_ui->retranslateUi(m_page);
    setTabText(indexOf(m_page), QCoreApplication::translate("TSCadEditForm", "Custom Level"));
    // The name rows are translated texts: rebuilt, keeping their checks.
    m_filling = true;
    on_identifyNames_clicked();
    checkValues(m_ui->cadenceNameList, names);
    checkValues(m_ui->cadenceNumList, numbers);
    m_filling = false;
}

// The result is 2 also when no button is checked.
int TSCadLevelEditor::checkedTerminology() const
{
    if (m_ui->term_uk->isChecked())
        return 0;
    return m_ui->term_us_perf_auth->isChecked() ? 1 : 2;
}

void TSCadLevelEditor::fillList(TCheckBoxList *list, const QStringList &labels)
{
    // Blocked signals keep the set-up of new rows from reaching the itemChanged handler.
    const QSignalBlocker blocker(list);
    list->clear();
    for (int i = 0; i < labels.size(); ++i) {
        auto *item = new QListWidgetItem(labels.at(i), list);
        // The row number is stored as the cadence id, which checkedValues and checkValues read
        // back.
        item->setData(Qt::UserRole, i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QList<int> TSCadLevelEditor::checkedValues(const TCheckBoxList *list)
{
    QList<int> values;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            values << list->item(i)->data(Qt::UserRole).toInt();
    return values;
}

// Only adds checks and never clears one, so it expects a freshly filled list. Values without a
// matching row are ignored.
void TSCadLevelEditor::checkValues(TCheckBoxList *list, const QList<int> &values)
{
    for (int i = 0; i < list->count(); ++i)
        if (values.contains(list->item(i)->data(Qt::UserRole).toInt()))
            list->item(i)->setCheckState(Qt::Checked);
}

// Switched off, the list is left empty as well as disabled. Any checks are lost on each call, so
// callers that need them must restore them.
void TSCadLevelEditor::on_identifyNames_clicked()
{
    const bool on = m_ui->identifyNames->isChecked();
    m_ui->terminologyBox->setEnabled(on);
    m_ui->cadenceNameList->setEnabled(on);
    QStringList labels;
    if (on)
        TSCadLevel::cadenceLabels(labels, true, checkedTerminology());
    fillList(m_ui->cadenceNameList, labels);
}

void TSCadLevelEditor::on_identifyNumbers_clicked()
{
    const bool on = m_ui->identifyNumbers->isChecked();
    m_ui->cadenceNumList->setEnabled(on);
    QStringList labels;
    // The terminology argument has no effect on chord number labels, hence the plain 0.
    if (on)
        TSCadLevel::cadenceLabels(labels, false, 0);
    fillList(m_ui->cadenceNumList, labels);
}

void TSCadLevelEditor::cadenceNumList_itemToggled(int row, bool checked)
{
    // Row 7 is the one pair not allowed in major, so checking it by hand turns minor keys on.
    // During filling the stored key setting must win.
    if (row == 7 && checked && !m_filling)
        m_ui->keyMinor->setChecked(true);
}

void TSCadLevelEditor::on_keyMinor_clicked()
{
    // Row 7 exists only while the number list is filled. Unchecking it calls the toggle handler,
    // which does nothing for an unchecked row.
    if (!m_ui->keyMinor->isChecked() && m_ui->cadenceNumList->count() > 7)
        m_ui->cadenceNumList->item(7)->setCheckState(Qt::Unchecked);
}

void TSCadLevelEditor::readLevel()
{
    TSCadLevel *lv = levelAs<TSCadLevel>();
    if (!lv)
        return;
    m_ui->keyMajor->setChecked(lv->major);
    m_ui->keyMinor->setChecked(lv->minor);
    m_ui->identifyNames->setChecked(lv->cadenceNames);
    m_ui->identifyNumbers->setChecked(lv->cadenceNums);
    m_ui->play_one->setChecked(lv->play[0]);
    m_ui->play_one_melody->setChecked(lv->play[1]);
    m_ui->play_two_melody->setChecked(lv->play[2]);
    // No terminology button for a value outside 0 to 2.
    for (QRadioButton *b : {m_ui->term_uk, m_ui->term_us_perf_auth, m_ui->term_us_auth})
        b->setAutoExclusive(false);
    // With auto-exclusion off all three can end up unchecked; an exclusive group would hold on to
    // its last checked button.
    m_ui->term_uk->setChecked(lv->terminology == 0);
    m_ui->term_us_perf_auth->setChecked(lv->terminology == 1);
    m_ui->term_us_auth->setChecked(lv->terminology == 2);
    for (QRadioButton *b : {m_ui->term_uk, m_ui->term_us_perf_auth, m_ui->term_us_auth})
        b->setAutoExclusive(true);
    // The switches and the terminology must be set by now, because the two calls below read them
    // to build the rows.
    m_filling = true;
    on_identifyNames_clicked();
    on_identifyNumbers_clicked();
    if (lv->cadenceNames)
        checkValues(m_ui->cadenceNameList, lv->names);
    if (lv->cadenceNums)
        checkValues(m_ui->cadenceNumList, lv->numbers);
    m_filling = false;
}

void TSCadLevelEditor::writeLevel()
{
    TSCadLevel *lv = levelAs<TSCadLevel>();
    if (!lv)
        return;
    lv->major = m_ui->keyMajor->isChecked();
    lv->minor = m_ui->keyMinor->isChecked();
    lv->cadenceNames = m_ui->identifyNames->isChecked();
    lv->cadenceNums = m_ui->identifyNumbers->isChecked();
    lv->play[0] = m_ui->play_one->isChecked();
    lv->play[1] = m_ui->play_one_melody->isChecked();
    lv->play[2] = m_ui->play_two_melody->isChecked();
    lv->terminology = checkedTerminology();
    // A switched-off way of naming stores an empty list, so no old ids remain in the level.
    lv->names = lv->cadenceNames ? checkedValues(m_ui->cadenceNameList) : QList<int>();
    lv->numbers = lv->cadenceNums ? checkedValues(m_ui->cadenceNumList) : QList<int>();
    lv->rowModified = true;
    // Marks the id lists as changed too, not just the level's own row.
    lv->subLevelsModified = true;
}
