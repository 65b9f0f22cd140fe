#pragma once

// The composer editor (administration form 56): names, web address, period,
// birth country and dates of the composers library items name. Edits the
// process-wide composer list in place and saves it when the window closes.

#include "admin/adminpage.h"
#include "widgets/forms.h"

#include <QSqlDatabase>

class QDateEdit;
class QListWidgetItem;
class TComposerItem;

namespace Ui {
class frmEditorComposers;
}

class TfrmEditorComposers : public TAdminForm
{
    Q_OBJECT
public:
    TfrmEditorComposers(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmEditorComposers() override;

    void retranslateUi() override;
    TComposerItem *composerOfItem(QListWidgetItem *item) const;
    void showComposer(TComposerItem *composer);
    void storeComposer(TComposerItem *composer);
    void showAge();
    void showNames();
    bool saveChanges();

private slots:
    void on_lwComposers_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leNameFirst_textEdited(const QString &text);
    void on_leNameLast_textEdited(const QString &text);
    void on_btnDeleteComposer_clicked();
    void on_btnInsertComposer_clicked();
    void on_btnHelp_clicked();
    void on_deceased_clicked();
    void on_dateBirth_dateChanged(const QDate &date);
    void on_dateDeath_dateChanged(const QDate &date);
    void selectComposerItem();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::frmEditorComposers *ui;
    QSqlDatabase m_db;
    bool m_updating = true;
    QListWidgetItem *m_pendingItem = nullptr;
};

// The date a date control holds; null while it shows "Not recorded" (its minimum).
QDate recordedDate(const QDateEdit *edit);

void registerComposerEditor();
