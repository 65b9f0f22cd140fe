#pragma once
// The properties dialog of one library item: name, composer, copyright,
// description, tags, ensemble, period, genre, the further details of the
// Advanced tab and the musical properties. It changes the records in memory
// only; the library page saves the item afterwards when it is modified.

#include <QPointer>

#include "admin/adminpage.h"
#include "widgets/forms.h"

class TAppSession;
class TContentExtract;
class TContentFile;

namespace Ui {
class ContentFileEditor;
}

class TContentFileEditor : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TContentFileEditor(TAppSession *session, QWidget *parent = nullptr);
    ~TContentFileEditor() override;

    void setFile(TContentFile *file);
    bool storeDetails();
    void refreshComposers();

    void retranslateUi() override;
    TAdminForm *composerForm() const { return m_composerForm; }

private slots:
    void on_actionEditComposers_triggered();
    void on_btnHelp_clicked();
    void composerFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Ui::ContentFileEditor *ui;
    TAppSession *m_session;
    TContentFile *m_file = nullptr;
    TContentExtract *m_extract = nullptr;
    int m_copyrightLimit = 0;
    int m_descriptionLimit = 0;
    int m_tagsLimit = 0;
    QPointer<TAdminForm> m_composerForm;
};
