/*
 * Lays out a frame with a heading, Start and Resume buttons, a details group and an attempts
 * group, then fills them from a course and its attempt summaries. The constructor builds the
 * widgets once, gives them their captions through retranslate and enters the empty state through
 * setCourse with null pointers. Later setCourse calls only rewrite texts, visibility and button
 * states, and no pointer to the course is kept. The enabled state of the buttons is itself shared
 * state: startPressed reads it from Resume to decide whether a confirmation is needed before
 * startClicked goes out.
 */
#include "app/homecourseinfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <QCoreApplication>

#include "core/localetext.h"
#include "courses/courselist.h"
#include "courses/coursesummaries.h"
#include "widgets/forms.h"

namespace {
// The dash is the same placeholder that setCourse puts back into the numeric fields when there is
// no course.
QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(QStringLiteral("-"), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The designer form's texts.
struct TCourseInfoHomeTexts
{
    // The context has to match the one in the QT_TRANSLATE_NOOP calls below, because the stored
    // caption texts are looked up through this struct's tr.
    Q_DECLARE_TR_FUNCTIONS(CourseInfoHome)
};
} // namespace

TCourseInfoHome::TCourseInfoHome(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("courseInfo"));
    // The selectors match object names, so renaming btnStart or btnResume below would silently
    // lose the minimum width.
    setStyleSheet(QStringLiteral("#btnStart, #btnResume {min-width: 120px}"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("taskHeading"));
    m_heading->setWordWrap(true);
    m_heading->setProperty("style", QStringLiteral("pageSubHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    grid->addWidget(m_heading, 0, 0, 1, 4);

    auto *buttons = new QWidget(this);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    m_start = new QPushButton(buttons);
    m_start->setObjectName(QStringLiteral("btnStart"));
    m_start->setProperty("style", QStringLiteral("btnBlank"));
    m_resume = new QPushButton(buttons);
    m_resume->setObjectName(QStringLiteral("btnResume"));
    m_resume->setProperty("style", QStringLiteral("btnBlank"));
    row->addWidget(m_start);
    row->addWidget(m_resume);
    row->addStretch(1);
    grid->addWidget(buttons, 1, 0, 1, 4);

    auto *details = m_details = new QGroupBox(this);
    details->setObjectName(QStringLiteral("detailsGroup"));
    auto *dg = new QGridLayout(details);
    m_description = new QLabel(details);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setMinimumSize(400, 60);
    m_description->setTextFormat(Qt::PlainText);
    dg->addWidget(m_description, 0, 0, 1, 4);
    // Records the label with its untranslated source text; the label stays blank until retranslate
    // runs. Only the pointer is stored, so the text must outlive the panel, as a string literal
    // does.
    auto caption = [this](QWidget *parent, const char *text) {
        auto *label = new QLabel(parent);
        m_captions.append(qMakePair(label, text));
        return label;
    };
    dg->addWidget(caption(details, QT_TRANSLATE_NOOP("CourseInfoHome", "Entries:")), 2, 0);
    dg->addWidget(m_entries = valueLabel(details, "entryCount"), 2, 1);
    dg->addWidget(caption(details, QT_TRANSLATE_NOOP("CourseInfoHome", "Questions:")), 2, 2);
    dg->addWidget(m_questions = valueLabel(details, "totalQuestions"), 2, 3);
    dg->addWidget(caption(details, QT_TRANSLATE_NOOP("CourseInfoHome", "Time Limit:")), 3, 0);
    dg->addWidget(m_timeLimit = valueLabel(details, "timeLimitInfo"), 3, 1);
    dg->addWidget(caption(details, QT_TRANSLATE_NOOP("CourseInfoHome", "Resumeable:")), 3, 2);
    dg->addWidget(m_canResume = valueLabel(details, "canResume"), 3, 3);
    // Unlike the other captions this one is kept in a member, because setCourse hides it together
    // with its value for lessons.
    m_timeslotLabel = caption(details, QT_TRANSLATE_NOOP("CourseInfoHome", "Timeslots:"));
    m_timeslotLabel->setObjectName(QStringLiteral("labelTimeslot"));
    dg->addWidget(m_timeslotLabel, 4, 0, Qt::AlignTop);
    m_timeslots = valueLabel(details, "timeslotInfo");
    m_timeslots->setWordWrap(true);
    m_timeslots->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dg->addWidget(m_timeslots, 4, 1, 1, 3);
    dg->setColumnStretch(1, 1);
    dg->setColumnStretch(3, 1);
    grid->addWidget(details, 2, 0, 2, 2);

    auto *attempts = m_attempts = new QGroupBox(this);
    attempts->setObjectName(QStringLiteral("groupAttempts"));
    auto *ag = new QGridLayout(attempts);
    ag->addWidget(caption(attempts, QT_TRANSLATE_NOOP("CourseInfoHome", "Maximum:")), 0, 0);
    ag->addWidget(m_maxAttempts = valueLabel(attempts, "maxAttempts"), 0, 1);
    ag->addWidget(caption(attempts, QT_TRANSLATE_NOOP("CourseInfoHome", "Remaining:")), 1, 0);
    ag->addWidget(m_remaining = valueLabel(attempts, "remainingAttempts"), 1, 1);
    m_progressLabel = new QLabel(attempts);
    m_progressLabel->setObjectName(QStringLiteral("labelProgress"));
    ag->addWidget(m_progressLabel, 3, 0);
    m_progress = new QProgressBar(attempts);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setTextVisible(false);
    ag->addWidget(m_progress, 4, 0, 1, 2);
    m_latest = new QLabel(attempts);
    m_latest->setObjectName(QStringLiteral("latestAttempt"));
    m_latest->setAlignment(Qt::AlignCenter);
    ag->addWidget(m_latest, 5, 0, 1, 2);
    ag->setRowStretch(6, 1);
    grid->addWidget(attempts, 2, 2, 2, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 1);

    // Runs after the last caption has been registered, since it is the call that gives the
    // captions their first text.
    retranslate();
    connect(m_start, &QPushButton::clicked, this, [this] { startPressed(); });
    connect(m_resume, &QPushButton::clicked, this, [this] { emit resumeClicked(); });
    setCourse(nullptr, nullptr, false);
}

// Covers only the fixed texts. Values that setCourse writes, such as Yes, No or the attempt
// number, take the current language when setCourse runs again.
void TCourseInfoHome::retranslate()
{
    m_start->setText(TCourseInfoHomeTexts::tr("START"));
    m_resume->setText(TCourseInfoHomeTexts::tr("RESUME"));
    m_details->setTitle(TCourseInfoHomeTexts::tr("Details"));
    m_attempts->setTitle(TCourseInfoHomeTexts::tr("Attempts"));
    for (const auto &c : qAsConst(m_captions))
        c.first->setText(TCourseInfoHomeTexts::tr(c.second));
}

// Needs both the course and its summaries; if either is null the panel goes to its empty state.
// Nothing is remembered between calls, so changed attempts or an availability that shifts with
// time show only after another call.
void TCourseInfoHome::setCourse(const TCourse *course, const TCourseSummaries *summaries, bool mayStart)
{
    if (!course || !summaries) {
        m_description->clear();
        for (QLabel *l : {m_entries, m_questions, m_timeLimit, m_canResume, m_maxAttempts, m_remaining})
            l->setText(QStringLiteral("-"));
        // The casts give the braced list a single element type, without which the loop could not
        // deduce one from labels and a progress bar.
        for (QWidget *w : {static_cast<QWidget *>(m_timeslotLabel), static_cast<QWidget *>(m_timeslots),
                           static_cast<QWidget *>(m_progressLabel), static_cast<QWidget *>(m_progress),
                           static_cast<QWidget *>(m_latest)})
            w->hide();
        m_start->setEnabled(false);
        m_resume->setEnabled(false);
        return;
    }
    const int n = summaries->attemptCount();
    const int entries = course->entryCount();
    const int questions = summaries->totalQuestions();
    m_heading->setText(course->COURSE_NAME);
    m_description->setText(course->COURSE_DESC);
    m_entries->setText(QString::number(entries));
    m_questions->setText(QString::number(questions));
    // TIME_LIMIT is in seconds: the course's own text reads its minutes.
    m_timeLimit->setText(course->timeLimitText());
    m_canResume->setText(course->RESUME ? tr("Yes") : tr("No"));
    m_maxAttempts->setText(QString::number(course->RETAKE));
    // A maximum lowered after attempts were made leaves none, not fewer than none.
    m_remaining->setText(QString::number(qMax(0, course->RETAKE - n)));

    const TCourseAttemptResult *latest = summaries->latestAttempt();
    // The bar's unit depends on the type: questions for type 1, entries otherwise. The value
    // summed up below has to use the same unit.
    const int total = course->COURSE_TYPE == 1 ? questions : entries;
    m_latest->setVisible(n > 0);
    m_latest->setText(tr("ATTEMPT %1").arg(n));
    m_progressLabel->setText(tr("Progress - Attempt %1").arg(n));
    // A total of zero must not get past this test: the percentage below divides by it, and a bar
    // with the range 0 to 0 turns into a busy indicator.
    const bool progress = n > 0 && total > 0;
    m_progressLabel->setVisible(progress);
    m_progress->setVisible(progress);
    // With attempts but no usable total, or no latest result, the label keeps the "ATTEMPT n" text
    // set above instead of a percentage.
    if (progress && latest) {
        int value = 0;
        for (int i = 0; i < latest->entryResults.size(); ++i) {
            const TCourseEntryResult &r = latest->entryResults.at(i);
            // Outside tests the progress is the highest completed entry number, not a count: with
            // entries 1, 2 and 5 completed the value is 5.
            if (course->COURSE_TYPE != 1) {
                if (r.completed)
                    value = qMax(value, r.entryNum);
                continue;
            }
            // a test entry that ended, its questions answered or its time run out, counts whole
            const int asked = i < summaries->entrySummaries.size() ? summaries->entrySummaries.at(i).questions : 0;
            // An entry with 10 questions of which 7 were attempted adds 10 once completed and 7
            // before that. A missing summary counts as 0 asked, so the attempted number is used
            // then.
            value += r.completed ? qMax(asked, r.attempted) : r.attempted;
        }
        // Caps the value so that neither the bar nor the label can pass 100 percent when the
        // results add up to more than the total.
        value = qMin(value, total);
        // The range comes first because the bar ignores a value outside its current range. For 2
        // of 3 the label below gets 200 / 3 in whole numbers, which is 66; the 64-bit product
        // keeps large counts from overflowing.
        m_progress->setRange(0, total);
        m_progress->setValue(value);
        // the bar hides its own text: the label under it shows the percentage, cut as the bar cuts it
        m_latest->setText(TLocaleText::percent(double(qint64(value) * 100 / total)));
    }

    // Stays true for lessons, whose timeslots are not asked at all; for the other types
    // availabilityNow receives its address along with producing the text.
    bool available = true;
    const bool lesson = course->COURSE_TYPE == 2;
    m_timeslotLabel->setVisible(!lesson);
    m_timeslots->setVisible(!lesson);
    if (!lesson)
        m_timeslots->setText(course->timeslots.availabilityNow(&available));
    // With RETAKE 3 and 3 attempts made, Start is off, yet Resume can still be on, since its
    // condition does not look at the maximum.
    m_start->setEnabled(mayStart && available && n < course->RETAKE);
    // The null test on latest must stand before the read of its completed field.
    m_resume->setEnabled(mayStart && available && course->RESUME && n > 0 && latest && latest->completed == 0);
}

// An enabled Resume button means there is an open attempt that a new one would close off, so the
// user is asked first. Declining leaves everything as it was and emits nothing.
void TCourseInfoHome::startPressed()
{
    if (m_resume->isEnabled()
        && !askYesNoBox(this, tr("Start"),
                        tr("You can still resume your last attempt. \n\nIf you start a new attempt you cannot go "
                           "back and resume any prior attempts. \n\nAre you really sure that you wish to start a "
                           "new attempt?")))
        return;
    emit startClicked();
}
