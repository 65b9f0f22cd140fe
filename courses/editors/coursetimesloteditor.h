#pragma once

// The dialog in which a teacher lists when a course or test may be taken:
// specific dates or date ranges, each for the whole day or a daily time
// window, in the student's local time or a chosen time zone.

#include "courses/coursetimeslot.h"
#include "widgets/forms.h"

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimeEdit;
class QToolButton;
class QTreeWidgetItem;
class TComboBox;
class TCourse;
class TTreeWidget;

class TCourseTimeslotEditor : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TCourseTimeslotEditor(QWidget *parent = nullptr);
    ~TCourseTimeslotEditor() override;

    void setCourse(TCourse *course);
    // Copies the edited timeslots into the course; true when they changed.
    bool getTimeslots(TCourse *course);
    void retranslateUi() override;

    const TCourseTimeslotList &workingTimeslots() const { return timeslots; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnInsertTimeslot_clicked();
    void on_btnDeleteTimeslot_clicked();
    void on_timeZone_currentIndexChanged(int index);
    void on_timeslotTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void entry_changed();

private:
    void buildForm();
    void showTimeslot(int index);
    void updateEnabling();
    void storeTimeslot();
    void fillRow(QTreeWidgetItem *item, int index);
    void addRow(int index);

    TCourseTimeslotList timeslots;
    int currentIndex = -1;
    QTreeWidgetItem *headerTemplate = nullptr;
    bool filling = false;
    bool updating = false;
    QButtonGroup *dateTypeGroup = nullptr;
    QString courseName;

    QLabel *windowCaption = nullptr;
    QToolButton *btnInsertTimeslot = nullptr;
    QToolButton *btnDeleteTimeslot = nullptr;
    TTreeWidget *timeslotTree = nullptr;
    QGroupBox *timeslotDetailsGroup = nullptr;
    QRadioButton *typeSpecificDate = nullptr;
    QDateEdit *specificDate = nullptr;
    QRadioButton *typeDateRange = nullptr;
    QLabel *labelStartDate = nullptr;
    QDateEdit *startDate = nullptr;
    QLabel *labelEndDate = nullptr;
    QDateEdit *endDate = nullptr;
    QRadioButton *timeAny = nullptr;
    QRadioButton *timeRange = nullptr;
    QLabel *labelStartTime = nullptr;
    QTimeEdit *startTimeFrom = nullptr;
    QLabel *labelEndTime = nullptr;
    QTimeEdit *startTimeTo = nullptr;
    QLabel *label_2 = nullptr;
    TComboBox *timeZone = nullptr;
    QCheckBox *daylightSaving = nullptr;
};
