#pragma once

#include "leveleditors/leveleditor.h"

class QListWidgetItem;
class TCheckBoxList;
namespace Ui {
class TSCadEditForm;
}

// The page on which a teacher sets up a cadence level: names or chord
// numbers and which of them, the ways of playing, the terminology and
// the keys.
class TSCadLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSCadLevelEditor(QWidget *parent = nullptr);
    ~TSCadLevelEditor() override;

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    Ui::TSCadEditForm *ui() const { return m_ui; }
    QWidget *customPage() const { return m_page; }
    int checkedTerminology() const;

public slots:
    void on_identifyNames_clicked();
    void on_identifyNumbers_clicked();
    void cadenceNumList_itemToggled(int row, bool checked);
    void on_keyMinor_clicked();

private:
    static void fillList(TCheckBoxList *list, const QStringList &labels);
    static QList<int> checkedValues(const TCheckBoxList *list);
    static void checkValues(TCheckBoxList *list, const QList<int> &values);

    Ui::TSCadEditForm *m_ui;
    QWidget *m_page;
    // set while the lists are filled from a level: its checks stay as stored
    bool m_filling = false;
};
