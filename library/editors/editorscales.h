#pragma once

// The scale editor (administration form 50): the school's own scales, entered
// as ascending notes on one staff, and custom names for the supplied ones.

#include "admin/adminpage.h"

#include <QSqlDatabase>

#include "theory/playnote.h"

class QListWidgetItem;
class TScale;

namespace Ui {
class frmEditorScales;
}

class TfrmEditorScales : public TAdminForm
{
    Q_OBJECT
public:
    TfrmEditorScales(int formId, TAppSession *session, QWidget *parent = nullptr);
    ~TfrmEditorScales() override;

    void retranslateUi() override;
    TScale *scaleOfItem(QListWidgetItem *item) const;
    bool storeScale(TScale *scale);
    void showScale(TScale *scale);
    bool saveScales();
    // The entered notes as an even run of eighth notes.
    TMidiPlayNoteList playList() const;

private slots:
    void on_btnPlayVoiced_clicked();
    void on_lwScales_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leScaleName_textEdited(const QString &text);
    void on_btnDeleteScale_clicked();
    void on_btnInsertScale_clicked();
    void on_btnHelp_clicked();
    void selectScaleItem();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::frmEditorScales *ui;
    QSqlDatabase m_db;
    QListWidgetItem *pendingItem = nullptr;
    bool loading = true;
};

void registerScaleEditor();
