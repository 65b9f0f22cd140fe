#pragma once
// Picks one entry or several from a list of named values.

#include "widgets/forms.h"
#include "widgets/valuename.h"

class QLabel;
class TListWidget;

class TfrmInputList : public TKorvunForm {
    Q_OBJECT
public:
    TfrmInputList(QWidget* parent, const TValueNameList& entries, const QString& title,
                  const QString& instructions, bool multiSelection);

    void retranslateUi() override;
    TListWidget* listBox() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }

private slots:
    void on_btnOk_clicked();

private:
    QLabel* m_caption;
    QLabel* m_instructions;
    TListWidget* m_list;
    QPushButton* m_ok;
};

// The values of the rows chosen, in the order of the selection; empty when the dialog was closed.
QList<int> runInputListDialog(QWidget* parent, const TValueNameList& entries, const QString& title,
                              const QString& instructions, int minimumWidth, int minimumHeight);
