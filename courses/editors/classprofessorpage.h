/*
 * Declares a page that keeps two sets of threshold boxes, one shared and one for the topic chosen
 * in a combo box. Values go from the class into the boxes and return to it on a topic change or in
 * canLeave; the private slots keep each pair of limits consistent in between.
 */
#pragma once

// The professor of one class: automatic level changes on or off, whether
// students may ignore its advice, and its thresholds for all topics or per topic.

#include "admin/adminpage.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TClass;
class TComboBox;

class TClassProfessorPage : public TAdminPage
{
    Q_OBJECT
public:
    TClassProfessorPage(int pageId, TAppSession *session, QWidget *parent, int classNum);
    ~TClassProfessorPage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

private slots:
    // These slots are connected by name, so each must match the object name of its widget and the
    // signal's arguments.
    void on_sameButton_clicked();
    void on_individualButton_clicked();
    void on_sameUpPercent_valueChanged(int value);
    void on_sameDownPercent_valueChanged(int value);
    void on_individualUpPercent_valueChanged(int value);
    void on_individualDownPercent_valueChanged(int value);
    void on_professorTopic_currentIndexChanged(int row);

private:
    void fill();
    void showTopic(int row);
    void storeTopic();
    void settingsButtonClicked();

    // Found once in the constructor and never deleted here; null when the class is not found. It
    // has to outlive the page's use of it.
    TClass *cls = nullptr;
    // The row whose values the individual boxes hold, -1 for none. It lags behind the combo box
    // during a topic change, which lets storeTopic write to the right topic.
    int currentTopicRow = -1;
    // While true, canLeave, topic changes and the radio buttons' handler do nothing; the limit
    // slots still work.
    bool loading = false;

    QCheckBox *use_professor = nullptr;
    QGroupBox *classProfessorSettings = nullptr;
    QCheckBox *ignoreAdvice = nullptr;
    QRadioButton *sameButton = nullptr;
    QFrame *sameBox = nullptr;
    QLabel *sameMinimumText = nullptr;
    QSpinBox *sameQuestions = nullptr;
    QLabel *sameUpText = nullptr;
    QSpinBox *sameUpPercent = nullptr;
    QLabel *sameDownText = nullptr;
    QSpinBox *sameDownPercent = nullptr;
    QRadioButton *individualButton = nullptr;
    QFrame *individualBox = nullptr;
    QLabel *individualTopicText = nullptr;
    TComboBox *professorTopic = nullptr;
    QLabel *individualMinimumText = nullptr;
    QSpinBox *individualQuestions = nullptr;
    QLabel *individualUpText = nullptr;
    QSpinBox *individualUpPercent = nullptr;
    QLabel *individualDownText = nullptr;
    QSpinBox *individualDownPercent = nullptr;
};

class TAdminForm;
// Form 13, page 2: the page in a fixed-size generic form.
TAdminForm *showClassProfessorPage(TAppSession *session, QWidget *window, int classNum);
