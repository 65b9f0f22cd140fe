#pragma once

// The panel of the student home page that shows one course or test: its
// name and description, entries and questions, availability and attempts,
// with the buttons that start a new attempt or resume the latest.

#include <QFrame>
#include <QList>
#include <QPair>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TCourse;
struct TCourseSummaries;

class TCourseInfoHome : public QFrame
{
    Q_OBJECT
public:
    explicit TCourseInfoHome(QWidget *parent = nullptr);

    // A null course empties the panel; without mayStart no button is enabled.
    void setCourse(const TCourse *course, const TCourseSummaries *summaries, bool mayStart);
    // The form's own texts again, in the current language.
    void retranslate();

    QPushButton *startButton() const { return m_start; }
    QPushButton *resumeButton() const { return m_resume; }
    QLabel *heading() const { return m_heading; }
    QLabel *availability() const { return m_timeslots; }

signals:
    void startClicked();
    void resumeClicked();

private:
    void startPressed();

    QLabel *m_heading;
    QGroupBox *m_details;
    QGroupBox *m_attempts;
    QList<QPair<QLabel *, const char *>> m_captions;
    QPushButton *m_start;
    QPushButton *m_resume;
    QLabel *m_description;
    QLabel *m_entries;
    QLabel *m_questions;
    QLabel *m_timeLimit;
    QLabel *m_canResume;
    QLabel *m_timeslotLabel;
    QLabel *m_timeslots;
    QLabel *m_maxAttempts;
    QLabel *m_remaining;
    QLabel *m_progressLabel;
    QProgressBar *m_progress;
    QLabel *m_latest;
};
