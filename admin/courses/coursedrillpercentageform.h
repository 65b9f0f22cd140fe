#pragma once

// Percentage question parameters of a course drill entry: the scores that
// move the course forward or backwards and the actions open after each outcome.

#include "widgets/forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TCourse;
class TCourseEntry;

class TAdminCourseDrillPercentageForm : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TAdminCourseDrillPercentageForm(QWidget *parent = nullptr);
    ~TAdminCourseDrillPercentageForm() override;

    // The course and its drill entry edited; the dialog refuses to close
    // without them.
    void setCourseEntry(TCourse *course, TCourseEntry *entry);
    void retranslateUi() override;

private slots:
    void on_btnHelp_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadValues();
    bool storeValues();

    TCourse *m_course = nullptr;
    TCourseEntry *m_entry = nullptr;

    QLabel *windowCaption = nullptr;
    QToolButton *btnHelp = nullptr;
    QGroupBox *groupBackward = nullptr;
    QGroupBox *groupStationary = nullptr;
    QGroupBox *groupForwards = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_8 = nullptr;
    QSpinBox *backPercentage = nullptr;
    QSpinBox *forwardPercentage = nullptr;
    QCheckBox *resetQuestions = nullptr;
    QCheckBox *backRepeatDrills = nullptr;
    QCheckBox *backLessons = nullptr;
    QCheckBox *backContinue = nullptr;
    QCheckBox *stationaryRepeatDrills = nullptr;
    QCheckBox *stationaryLessons = nullptr;
    QCheckBox *stationaryContinue = nullptr;
    QCheckBox *forwardRepeatDrills = nullptr;
    QCheckBox *forwardLessons = nullptr;
    QCheckBox *forwardContinue = nullptr;
};
