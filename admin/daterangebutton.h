#pragma once

// A push button carrying a date range, with a drop-down menu of the presets
// and stored ranges, and the two dialogs its menu opens.

#include <QDate>
#include <QPushButton>
#include <QSqlDatabase>

#include "widgets/forms.h"

class QTableWidgetItem;
class TTableWidget;

namespace Ui {
class DateRangesEditor;
class InputDateRange;
}

class TDateRangeButton : public QPushButton
{
    Q_OBJECT
public:
    TDateRangeButton(QWidget *parent, const QSqlDatabase &connection, int value);
    ~TDateRangeButton() override;

    // Stores the value, shows its name and, unless the dates were typed by
    // hand or the value is "Custom", computes its dates.
    void setRangeValue(int value);
    int rangeValue() const { return m_value; }
    QDate fromDate() const { return m_from; }
    QDate toDate() const { return m_to; }
    bool isHandSet() const { return m_handSet; }
    void setConnection(const QSqlDatabase &connection) { m_connection = connection; }
    // Rebuilds the menu from the program-wide list.
    void refillMenu();

public slots:
    void menu_triggered();

private:
    QDate m_from;
    QDate m_to;
    bool m_handSet = false;
    QSqlDatabase m_connection;
    int m_value = 0;
};

class TDateRangesEditor : public TKorvunForm
{
    Q_OBJECT
public:
    TDateRangesEditor(const QSqlDatabase &connection, QWidget *parent = nullptr);
    ~TDateRangesEditor() override;

    // Shows the editor modally; the number of the range in the current row
    // when it closes, or 0 when no row is current.
    static int editRanges(const QSqlDatabase &connection, QWidget *parent);

    void retranslateUi() override;
    TTableWidget *table() const;
    int currentRangeNum() const;

private slots:
    void on_btnAddRange_clicked();
    void on_btnDeleteRange_clicked();
    void on_buttonBox_accepted();
    void on_ranges_currentItemChanged(QTableWidgetItem *current, QTableWidgetItem *previous);

private:
    bool checkCurrentRow();
    bool saveRanges();
    void setRow(int row, int number, const QString &name, const QDate &from, const QDate &to);
    void enableButtons();

    Ui::DateRangesEditor *ui;
    QSqlDatabase m_connection;
    int m_trackedRow = -1;
    bool m_loading = true;
};

class TInputDateRange : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TInputDateRange(QWidget *parent = nullptr);
    ~TInputDateRange() override;

    // Shows the dialog modally; on OK copies the edited dates back and returns true.
    static bool inputDateRange(QDate &from, QDate &to, QWidget *parent);

    void retranslateUi() override;
    void setDates(const QDate &from, const QDate &to);
    QDate fromDate() const;
    QDate toDate() const;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::InputDateRange *ui;
};

// Window flags of both dialogs: fixed size, a title and no title-bar buttons.
extern const Qt::WindowFlags dateRangeDialogFlags;
