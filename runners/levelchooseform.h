/*
 * Declares the form that offers the syllabus levels of one drill. User actions on its buttons and
 * level list enter through slots, while the custom-level form and the topic lessons report back
 * through customFormFinished and topicLessonFinished.
 */
#pragma once

// The window where a student picks the syllabus level of a topic to practise.

#include <QPointer>

#include "widgets/forms.h"

class QLabel;
class QPushButton;
class QToolButton;
class TAppSession;
class TDrill;
class TListWidget;
class TTextEdit;

class TfrmLevelSyllabusChoose : public TKorvunShowForm
{
    Q_OBJECT
public:
    TfrmLevelSyllabusChoose(int syllabusNum, TDrill *drill, QObject *lessonRunner, TAppSession *session,
                            QWidget *parent);
    ~TfrmLevelSyllabusChoose() override;

    void retranslateUi() override;

    QObject *customForm = nullptr;
    TDrill *drill = nullptr;
    TAppSession *session = nullptr;
    // Starts at -1, a value no list row can have, so "no double click yet" differs from row 0.
    int lastDoubleClickedRow = -1;
    int syllabusNum = -1;
    int topicNum = 0;
    QLabel *topicName = nullptr;
    QToolButton *btnLessons = nullptr;
    QToolButton *btnCustomLevel = nullptr;
    QToolButton *btnHelp = nullptr;
    TListWidget *levelListBox = nullptr;
    TTextEdit *memoLevelInfo = nullptr;
    QPushButton *btnStart = nullptr;
    // Turns null by itself when the runner is destroyed, so it can be tested before use. The plain
    // drill and session pointers above give no such sign and must outlive their use here.
    QPointer<QObject> lessonRunner;

signals:
    void syllabusSelected(int syllabusNum);

public slots:
    void on_btnHelp_clicked();
    void on_btnLessons_clicked();
    void on_btnStart_clicked();
    void on_btnCustomLevel_clicked();
    void on_levelListBox_clicked();
    void on_levelListBox_currentRowChanged(int row);
    void on_levelListBox_itemDoubleClicked();
    void customFormFinished(int result);
    void topicLessonFinished();

protected:
    bool event(QEvent *event) override;

private:
    void fillLevels();
};

// Makes the practice runner show this form as its level choice.
void installLevelChooseForm();
