#pragma once

// The picker of the library file or extract one usage of a question uses:
// the files of the usage's content type grouped by composer, each with its
// extracts, filtered by search words. Closing it stores the choice.

#include "library/contentsearch.h"
#include "widgets/forms.h"

#include <QIcon>

class QTreeWidgetItem;
class TAppSession;
class TContentExtract;
class TContentQuestion;
class TQuestionExtract;

namespace Ui {
class ExtractSelectForm;
}

class TExtractSelectForm : public TKorvunForm
{
    Q_OBJECT
public:
    // Row types of the file tree.
    enum { rowComposer = 1, rowFile = 2, rowExtract = 3 };

    // Runs the first search; hasItems tells whether anything was listed.
    TExtractSelectForm(TAppSession *session, TContentQuestion *question, int usage, const QString &requirement,
                       bool &hasItems, int choice, QWidget *parent = nullptr);
    ~TExtractSelectForm() override;

    void retranslateUi() override;
    // The library extract of a file or extract row; null for others.
    TContentExtract *extractOfItem(QTreeWidgetItem *item) const;

private slots:
    void on_playControls_playClicked();
    void on_search_textEditedDelayed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QIcon m_typeIcon;
    TContentSearch m_search;
    int m_preselectKind = 0;
    int m_preselectedExtract = 0;
    TAppSession *m_session;
    TContentQuestion *m_question;
    int m_usage;
    int m_contentType = 0;
    int m_choice;
    TContentExtract *m_currentExtract = nullptr;
    TQuestionExtract *m_questionExtract = nullptr;
    Ui::ExtractSelectForm *ui;
};
