#pragma once

// The topics of one class (active, retries, minimum level in a chosen
// syllabus) and the syllabus chooser of the classes page.

#include <QStyledItemDelegate>

#include "admin/adminpage.h"
#include "widgets/namedefaulteditor.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TCheckBoxTable;
class TClass;
class TClassTopicsPage;
class TComboBox;
class TSyllabus;

// Edits the "Minimum Level" cells with the levels of the page's syllabus.
class TClassLevelsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    TClassLevelsDelegate(TClassTopicsPage *page, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    TClassTopicsPage *m_page;
};

class TClassTopicsPage : public TAdminPage
{
    Q_OBJECT
public:
    TClassTopicsPage(int pageId, TAppSession *session, QWidget *parent, int classNum);
    ~TClassTopicsPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    // Services of the minimum-level delegate.
    TComboBox *createLevelEditor(QWidget *parent, int row);
    void setMinimumLevelFromEditor(int row, TComboBox *editor);
    int minimumLevelOfRow(int row) const;

private slots:
    void on_btnSelectNoneTopics_clicked();
    void on_btnSelectAllTopics_clicked();
    void on_comboSyllabus_currentIndexChanged(int syllabusRow);
    void on_retry_wrong_clicked();
    void on_topics_cellChanged(int row, int column);

private:
    void loadRows();
    QString levelText(int topicNum) const;
    void applyRowState(int row);
    void selectAll(bool checked);
    TSyllabus *chosenSyllabus() const;

    TClass *cls = nullptr;
    TSyllabus *syllabus = nullptr;
    bool cellGuard = false;
    bool loading = false;
    QString notSelectedText;

    QCheckBox *retry_wrong = nullptr;
    QLabel *labelSyllabus = nullptr;
    TComboBox *comboSyllabus = nullptr;
    TCheckBoxTable *topics = nullptr;
    QWidget *selectClearGroup = nullptr;
    QPushButton *btnSelectAllTopics = nullptr;
    QPushButton *btnSelectNoneTopics = nullptr;
};

// The syllabuses of one or several classes with the default of each.
class TClassSyllabusEditor : public TNameDefaultEditor
{
    Q_OBJECT
public:
    explicit TClassSyllabusEditor(QWidget *parent = nullptr);

    void setSyllabusList(const TValueNameList &syllabi);
    void showClass(const TClass *cls);
    void mergeClass(const TClass *cls);
    void applyToClass(TClass *cls) const;
    int currentNumber() const;
    void renameItem(int syllabusNum, const QString &name);
};

class TAdminForm;
// Form 13, page 1: the page in a resizable generic form.
TAdminForm *showClassTopicsPage(TAppSession *session, QWidget *window, int classNum);
