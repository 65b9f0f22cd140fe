#pragma once

// The concept editor (administration form 52): multiple-choice questions on
// music concepts, eight answers each rated 1 to 4. A record is validated when
// it is left; the whole list is saved when the window closes.

#include "admin/adminpage.h"
#include "library/editors/answerfields.h"

#include <QSqlDatabase>

class QListWidgetItem;
class TConcept;

namespace Ui {
class frmEditorConcepts;
}

class TfrmEditorConcepts : public TAdminForm
{
    Q_OBJECT
public:
    TfrmEditorConcepts(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmEditorConcepts() override;

    void retranslateUi() override;
    TConcept *conceptOfItem(QListWidgetItem *item) const;
    bool storeConcept(TConcept *concept);
    void showConcept(TConcept *concept);
    bool saveConcepts();

private slots:
    void on_lwConcepts_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leConceptQuestion_textEdited(const QString &text);
    void on_btnDeleteConcept_clicked();
    void on_btnInsertConcept_clicked();
    void on_btnHelp_clicked();
    void selectConceptItem();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::frmEditorConcepts *ui;
    QSqlDatabase m_db;
    QListWidgetItem *pendingItem = nullptr;
    bool loading = true;
    TAnswerFields m_fields;
};

void registerConceptEditor();
