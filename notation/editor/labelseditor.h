#pragma once
// The dialog that edits the text labels of one measure on one side of the
// staff: add, remove and reorder them, each plain text with a font, colour
// and alignment or rich text, and whether they stand between notes. It works
// on a copy of the caller's label set.

#include "notation/symbols/label.h"

#include <QDialog>
#include <QListWidget>

#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QToolButton;
class TTextEditor;

// A list whose items can be laid out again a moment later.
class TListWidgetLayout : public QListWidget
{
    Q_OBJECT
public:
    explicit TListWidgetLayout(QWidget *parent = nullptr);

public slots:
    void forceLayout();
};

class TLabelsEditor : public QDialog
{
    Q_OBJECT
public:
    explicit TLabelsEditor(QWidget *parent = nullptr);
    ~TLabelsEditor() override;

    void setLabels(const TNotationLabelList &labels);
    void labels(TNotationLabelList &labels);
    int currentRow() const { return m_currentRow; }

    QCheckBox *between = nullptr;
    QToolButton *LabelInsert = nullptr;
    QToolButton *LabelRemove = nullptr;
    QToolButton *LabelMoveDown = nullptr;
    QToolButton *LabelMoveUp = nullptr;
    TListWidgetLayout *listWidget = nullptr;
    TTextEditor *textEditor = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

public slots:
    void accept_clicked();
    void on_between_clicked();
    void on_LabelInsert_clicked();
    void on_LabelMoveDown_clicked();
    void on_LabelMoveUp_clicked();
    void on_LabelRemove_clicked();
    void on_listWidget_currentRowChanged(int current);

private:
    void buildForm();
    void retranslateUi();
    void storeCurrent();
    void showLabel(int row);
    void selectRow(int row);
    void moveCurrent(int delta);
    static QString rowText(const TNotationMeasureLabel &label);

    TNotationLabelList m_labels;
    int m_currentRow = -1;
    int m_side = 1;
    bool m_between = false;
    bool m_focusEditor = false;
    bool m_updating = false;
};
