#pragma once
// The page on which teachers list, add, rename and delete the categories of
// library questions. It edits the question store's category list in place
// and writes it at once after each insert, delete or validated rename.

#include "admin/adminpage.h"

#include <QList>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAdminFormGeneric;
class TContentCategory;
class TContentCategoryList;
class TListWidget;

class TAdminContentCategoryPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminContentCategoryPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminContentCategoryPage() override;

    // The page in a generic form of its own, its Insert and Delete buttons in the title row.
    static TAdminContentCategoryPage *createInGenericForm(TAppSession *session, QWidget *parent);

    void retranslate() override;
    bool canLeave() override;
    bool saveCategories();

    TAdminFormGeneric *hostForm() const;
    QList<int> selectedNumbers() const { return m_selectedNumbers; }
    int currentNum() const { return m_currentNum; }

signals:
    void categoryRenamed(int num, QString name);
    void categorySelected(TContentCategory *obj);

private slots:
    void on_btnInsert_clicked();
    void on_btnDelete_clicked();
    void on_edtName_textEdited(const QString &text);
    void on_list_itemSelectionChanged();
    void refreshList();
    void reselectShown();

private:
    void updateSelectedNumbers();
    void showSelection();

    TContentCategoryList *m_categories = nullptr;
    QPointer<TAdminFormGeneric> m_hostForm;
    QList<int> m_selectedNumbers;
    int m_currentNum = 0;
    bool m_busy = true;

    TListWidget *list = nullptr;
    QPushButton *btnInsert = nullptr;
    QPushButton *btnDelete = nullptr;
    QGroupBox *questionDetails = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edtName = nullptr;
};

void registerContentCategoryPage();
