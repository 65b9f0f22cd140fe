#pragma once

#include <QList>

#include "leveleditors/leveleditor.h"

class QCheckBox;
namespace Ui {
class TSModEditForm;
}

// The page on which a teacher sets up a modulation level: the question
// types, the starting key signatures and the modulation types.
class TSModLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSModLevelEditor(QWidget *parent = nullptr);
    ~TSModLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QWidget *customPage() const { return m_page; }
    const QList<QCheckBox *> &typeBoxes() const { return m_types; }

public slots:
    void on_btnModClear_clicked();
    void on_btnModSelect_clicked();

private:
    Ui::TSModEditForm *m_ui;
    QWidget *m_page;
    QList<QCheckBox *> m_types;
    QList<QCheckBox *> m_questions;
};
