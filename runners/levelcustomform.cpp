/*
 * Builds the window in which a drill's own level is edited and decides whether practice may start.
 * The constructor puts the topic's level editor between a heading row and the Start row and loads
 * the level into it. Start writes the editor's values back, validates the level and accepts the
 * dialog, or stays open so the settings can be changed. Drill and lesson runner sit in guarded
 * pointers, which the slots test because either object can go away while the window is open.
 */
#include "runners/levelcustomform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/helpsystem.h"
#include "drills/drill.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "leveleditors/leveleditor.h"
#include "runners/base/runnersound.h"
#include "runners/topiclessons.h"
#include "settings/programsettings.h"

TLevelCustomForm::TLevelCustomForm(TDrill *drill, QObject *lessonRunner, QSharedPointer<TTopicManager> topicManager,
                                   QWidget *parent)
    : TKorvunShowForm(parent, Qt::Window), drill(drill), lessonRunner(lessonRunner)
{
    // Inside this body the bare name is the constructor's parameter, not the member. The signal is
    // connected by name because the runner is known here as a plain QObject, and queued so that
    // the slot runs from the event loop, after the emitting code has returned.
    if (lessonRunner)
        connect(lessonRunner, SIGNAL(taskFinished()), this, SLOT(topicLessonFinished()), Qt::QueuedConnection);
    topicNum = drill && drill->topic ? drill->topic->topicNum : 0;
    // Started before the layout exists, so that event() can recentre the window for the resizes
    // that filling it causes.
    openedTimer.start();

    setObjectName(QStringLiteral("LevelCustomForm"));
    resize(369, 77);
    topicName = new QLabel(this);
    topicName->setObjectName(QStringLiteral("topicName"));
    topicName->setProperty("style", QStringLiteral("heading1"));
    btnLessons = levelFormToolButton("btnLessons", this);
    btnHelp = levelFormToolButton("btnHelp", this);
    btnStart = new QPushButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setDefault(true);
    btnStart->setProperty("style", QStringLiteral("btnStart"));

    m_layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(topicName);
    top->addStretch();
    top->addWidget(btnLessons);
    top->addWidget(btnHelp);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnStart);
    m_layout->addLayout(top);
    m_layout->addLayout(bottom);

    connect(btnLessons, &QToolButton::clicked, this, &TLevelCustomForm::on_btnLessons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TLevelCustomForm::on_btnHelp_clicked);
    connect(btnStart, &QPushButton::clicked, this, &TLevelCustomForm::on_btnStart_clicked);

    const TCloudProgramRights &rights = programSettings()->cloudRights;
    btnHelp->setVisible(rights.show_help);
    btnLessons->setVisible(rights.show_lessons);
    btnLessons->setEnabled(!this->lessonRunner.isNull());

    // A topic manager takes precedence over the drill's topic as the source of the editor. The
    // editor may stay null; the window then has just its heading and Start rows, and later code
    // finds that out through the failed cast.
    if (topicManager)
        editor = topicManager->createLevelEditor(topicNum, this);
    else if (drill && drill->topic)
        editor = drill->topic->createLevelEditor(this);
    if (editor) {
        editor->setParent(this);
        if (auto *levelEditor = qobject_cast<TLevelEditor *>(editor)) {
            // The editor must have its drill before readLevel is called on it.
            levelEditor->setLevel(drill);
            levelEditor->readLevel();
        }
        editor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        if (auto *tabs = qobject_cast<QTabWidget *>(editor)) {
            tabs->setCurrentIndex(0);
            tabs->tabBar()->setObjectName(QStringLiteral("editorTabBar"));
            // A single page needs no tab to choose it, so the bar is hidden and the tab widget
            // leaves the focus chain. The object names differ between the two cases.
            if (tabs->count() == 1) {
                tabs->tabBar()->hide();
                tabs->setObjectName(QStringLiteral("editorNoTabs"));
                tabs->setFocusPolicy(Qt::NoFocus);
            } else {
                tabs->setObjectName(QStringLiteral("editorTabs"));
            }
        }
        // Index 1 puts the editor between the two rows added earlier, and stretch 1 gives it the
        // spare height, as those rows have stretch 0.
        m_layout->insertWidget(1, editor, 1);
    }
    retranslateUi();
}

TLevelCustomForm::~TLevelCustomForm() = default;

// Without a drill the heading copies the window title, so retranslateUi must set that title before
// it calls this.
void TLevelCustomForm::setTitle()
{
    topicName->setText(drill ? tr("%1 Custom Level").arg(drill->topicTitle()) : windowTitle());
}

void TLevelCustomForm::retranslateUi()
{
    setWindowTitle(tr("Custom Level"));
    btnLessons->setToolTip(tr("Lessons"));
    btnHelp->setToolTip(tr("Help"));
    btnStart->setText(tr("&Start"));
    setTitle();
    if (auto *levelEditor = qobject_cast<TLevelEditor *>(editor))
        levelEditor->retranslateUi();
}

// Keeps the window centred while it settles in the first second after construction. If it grows
// from 369x77 to 569x277 at position (400, 300), the change is 200x200 and half of it is taken
// off, which gives (300, 200).
bool TLevelCustomForm::event(QEvent *e)
{
    if (e->type() == QEvent::Resize && openedTimer.isValid() && openedTimer.elapsed() < 1000) {
        auto *resize = static_cast<QResizeEvent *>(e);
        // Without a valid old size there is no change to measure.
        if (resize->oldSize().isValid()) {
            const QSize change = resize->size() - resize->oldSize();
            newPos = pos() - QPoint(change.width() / 2, change.height() / 2);
            // The move waits until this resize has been handled. With the form as context object,
            // the timer call is dropped if the form is destroyed first.
            QTimer::singleShot(10, this, &TLevelCustomForm::moveToNewPos);
        }
    }
    return TKorvunShowForm::event(e);
}

void TLevelCustomForm::moveToNewPos()
{
    move(newPos);
}

void TLevelCustomForm::on_btnStart_clicked()
{
    replayStopMidi();
    if (!drill)
        return;
    // The editor's values must reach the drill before its level is fetched and checked below.
    if (auto *levelEditor = qobject_cast<TLevelEditor *>(editor))
        levelEditor->writeLevel();
    TTopicLevel *level = drill->currentTopicLevel();
    if (!level) {
        showWarning(tr("There are no levels defined for this syllabus and topic to practise with!"));
        return;
    }
    // Set before validationText, so that the check sees the range of the current user.
    level->setVoiceRange(drill->userVocalRange());
    const QString problem = level->validationText(false);
    // An empty text means the level passed. A problem found here cannot be overridden, unlike the
    // failed trial below.
    if (!problem.isEmpty()) {
        showWarning(problem);
        return;
    }
    TTaskResult result;
    if (drill->checkQuestionGeneration(result, messageProgramName())) {
        accept();
        return;
    }
    // A failed trial of question generation is a warning: the student may start anyway, and
    // otherwise the window stays open for changes.
    if (askQuestionBox(this, windowTitle(), result.text(), TTaskResult(), tr("Start anyway"),
                       tr("Change custom settings"), QMessageBox::No))
        accept();
}

void TLevelCustomForm::on_btnLessons_clicked()
{
    if (!lessonRunner || !drill)
        return;
    replayStopMidi();
    startTopicLessons(lessonRunner, drill, topicNum, this);
}

void TLevelCustomForm::topicLessonFinished()
{
    // Arrives through the queued connection made in the constructor. Showing a window that is
    // already visible changes nothing.
    show();
}

void TLevelCustomForm::on_btnHelp_clicked()
{
    replayStopMidi();
    if (drill && drill->topic)
        THelpSystem::instance()->showTopicHelp(drill->topic->topicCode);
}
