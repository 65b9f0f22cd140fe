#pragma once

// Hosts an administration page as a form of its own: a caption row with the
// page's title and a help button above the page. It is always a window:
// flags without a window type give the administration forms' dialog flags.

#include <QPointer>

#include "admin/adminpage.h"

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

class TAdminFormGeneric : public TAdminForm
{
    Q_OBJECT
public:
    TAdminFormGeneric(TAdminPage *page, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TAdminFormGeneric() override;

    void retranslateUi() override;
    QString copyright() const override;
    void addTitleWidget(QWidget *widget);

    TAdminPage *page() const { return m_page; }
    QLabel *captionLabel() const { return m_caption; }
    QToolButton *helpButton() const { return m_btnHelp; }

public slots:
    void setWindowCaption(const QString &caption);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnHelp_clicked();

private:
    void retranslateForm();

    QPointer<TAdminPage> m_page;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_topLayout = nullptr;
    QLabel *m_caption = nullptr;
    QToolButton *m_btnHelp = nullptr;
};
