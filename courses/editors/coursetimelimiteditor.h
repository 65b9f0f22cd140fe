#pragma once

// The dialog in which a teacher sets the time limits of a course or test:
// the overall limit with its alert and warning time, and the same for each
// entry (several selected entries at once). Limits are kept in seconds and
// offered in whole minutes.

#include <QList>
#include <QPair>

#include "widgets/forms.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QTreeWidgetItem;
class QWidget;
class TAppSession;
class TComboBox;
class TCourse;
class TCourseEntry;
class TCourseEntryList;
class TTreeWidget;

// Fills a minutes combo with first to last (and "Unlimited" as 0 first) and
// selects the value; a selected value above last gets a row of its own.
void fillMinutesCombo(TComboBox *combo, int first, int last, int selected, bool withUnlimited);

class TCourseTimeLimitEditor : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TCourseTimeLimitEditor(TAppSession *session, QWidget *parent = nullptr);
    ~TCourseTimeLimitEditor() override;

    void setCourse(TCourse *course, TCourseEntryList *entries);
    void getCourse(TCourse *course);
    void retranslateUi() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_timerTree_itemSelectionChanged();
    void entry_changed();
    void entrySectionResized(int logicalIndex, int oldSize, int newSize);

private:
    void buildForm();
    void showEntry(int index);
    void applyEntryControls();
    void refreshControls(TCourseEntry *entry);
    void drawRow(QTreeWidgetItem *item, int row);
    int totalEntrySecs() const;
    int entryIndex(QTreeWidgetItem *item) const;

    QList<QPair<int, QString>> alertTypes;
    TCourseEntryList *entries = nullptr;
    int currentEntry = -1;
    QTreeWidgetItem *headerTemplate = nullptr;
    TAppSession *session = nullptr;
    QList<QTreeWidgetItem *> selectedEntries;
    bool loading = false;
    bool updating = false;
    QString courseName;

    QLabel *windowCaption = nullptr;
    QGroupBox *wholeDetailsGroup = nullptr;
    QLabel *labelTimeLimitWhole = nullptr;
    TComboBox *timeLimitWhole = nullptr;
    QLabel *labelAlertTypeWhole = nullptr;
    TComboBox *alertTypeWhole = nullptr;
    QLabel *labelWarningTimeWhole = nullptr;
    TComboBox *warningTimeWhole = nullptr;
    QGroupBox *entriesGroup = nullptr;
    QWidget *entryDetailsGroup = nullptr;
    QLabel *labelTimeLimitEntry = nullptr;
    TComboBox *timeLimitEntry = nullptr;
    QLabel *labelAlertTypeEntry = nullptr;
    TComboBox *alertTypeEntry = nullptr;
    QLabel *labelWarningTimeEntry = nullptr;
    TComboBox *warningTimeEntry = nullptr;
    TTreeWidget *timerTree = nullptr;
    TTreeWidget *timerSummary = nullptr;
    QLabel *labelTestInfo = nullptr;
    QWidget *legendGroup = nullptr;
    QLabel *legendLabel = nullptr;
    QLabel *legendLesson = nullptr;
    QLabel *legendDrill = nullptr;
    QLabel *legendDisplay = nullptr;
    QLabel *legendTest = nullptr;
};
