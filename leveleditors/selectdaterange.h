#pragma once

// A start and a finish date with the optional list of preset ranges
// ("All", "Today", "This Week" ... "Custom") of the report pages: the
// built-in ranges of the date-range list, with their names and dates.

#include <QDate>
#include <QGroupBox>

class QDateEdit;
class QLabel;
class TTableWidget;

class TSelectDateRange : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString titleGroup READ titleGroup WRITE setTitleGroup)
public:
    explicit TSelectDateRange(QWidget *parent = nullptr);

    QString titleGroup() const { return title(); }
    void setTitleGroup(const QString &text) { setTitle(text); }

    void showPresets();
    void selectPreset(int value);
    void setWholeRangeEnabled(bool enabled);
    void scrollToPreset();
    int presetValue() const;
    bool isAllDates() const { return presetValue() == 0; }
    QDate startDate() const;
    QDate finishDate() const;
    void retranslateUi();

    TTableWidget *presetTable() const { return m_presets; }
    QDateEdit *startEdit() const { return m_start; }
    QDateEdit *finishEdit() const { return m_finish; }

signals:
    void dateRangeChanged();

public slots:
    void on_presetRange_currentCellChanged();

private:
    TTableWidget *m_presets;
    QLabel *m_lblStart;
    QLabel *m_lblFinish;
    QDateEdit *m_start;
    QDateEdit *m_finish;
    QDate m_savedStart;
    QDate m_savedFinish;
    int m_previousPreset = 0;
};
