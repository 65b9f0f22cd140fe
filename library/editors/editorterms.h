#pragma once

// The term editor (administration form 54): the meanings of musical terms,
// with their language and category and eight answers rated 1 to 4. A record
// is validated when it is left; the whole list is saved when the window closes.

#include "admin/adminpage.h"
#include "library/editors/answerfields.h"

#include <QSqlDatabase>

class QListWidgetItem;
class TTerm;

namespace Ui {
class frmEditorTerms;
}

class TfrmEditorTerms : public TAdminForm
{
    Q_OBJECT
public:
    TfrmEditorTerms(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmEditorTerms() override;

    void retranslateUi() override;
    TTerm *termOfItem(QListWidgetItem *item) const;
    bool storeTerm(TTerm *term);
    void showTerm(TTerm *term);
    bool saveTerms();

private slots:
    void on_lwTerms_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leTermQuestion_textEdited(const QString &text);
    void on_btnDeleteTerm_clicked();
    void on_btnInsertTerm_clicked();
    void on_btnHelp_clicked();
    void selectTermItem();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::frmEditorTerms *ui;
    QSqlDatabase m_db;
    QListWidgetItem *pendingItem = nullptr;
    bool loading = true;
    TAnswerFields m_fields;
};

void registerTermEditor();
