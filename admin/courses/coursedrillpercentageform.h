#pragma once

// Percentage question parameters of a course drill entry: the scores that
// move the course forward or backwards and the actions open after each outcome.

#include "widgets/forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

// The percentage columns of a course entry's drill settings.
struct TCourseDrillPercentages
{
    int PERC_FORWARD = 80;
    int PERC_BACKWARD = 50;
    bool PERC_RESET_QUESTIONS = true;
    bool PERC_F_REPEAT = false;
    bool PERC_F_LESSONS = false;
    bool PERC_F_CONTINUE = true;
    bool PERC_B_REPEAT = true;
    bool PERC_B_LESSONS = false;
    bool PERC_B_CONTINUE = false;
    bool PERC_S_REPEAT = true;
    bool PERC_S_LESSONS = false;
    bool PERC_S_CONTINUE = false;
    // set when the dialog closes with valid values
    bool modified = false;

    // The first rule the values break, empty when they pass.
    QString percentageError() const;
    void copyActions(const TCourseDrillPercentages &other);
};

class TAdminCourseDrillPercentageForm : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TAdminCourseDrillPercentageForm(QWidget *parent = nullptr);
    ~TAdminCourseDrillPercentageForm() override;

    // The drill settings of the course entry edited; the dialog refuses to
    // close without them.
    void setCourseEntry(TCourseDrillPercentages *drill);
    void retranslateUi() override;

private slots:
    void on_btnHelp_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadValues();
    bool storeValues();

    TCourseDrillPercentages *m_drill = nullptr;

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
