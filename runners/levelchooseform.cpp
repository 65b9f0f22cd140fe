/*
 * Lets the student pick one of the levels a syllabus offers for the drill's topic, and selects
 * that level in the drill before the dialog is accepted. fillLevels() loads the levels into the
 * drill and lists them in the same order, so a list row is also an index into drill->levels. The
 * start slot checks the choice, reads the topic's level data from the database and selects the
 * level. Custom levels are built in a second form whose result becomes the result of this dialog,
 * and the end of a lesson run shows this form again.
 */
#include "runners/levelchooseform.h"

#include <QScrollBar>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLayout>
#include <QEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "session/appsession.h"
#include "widgets/progress.h"
#include "widgets/helpsystem.h"
#include "courses/syllabus.h"
#include "drills/drill.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "runners/levelcustomform.h"
#include "runners/practiserunner.h"
#include "runners/topiclessons.h"
#include "settings/programsettings.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

namespace {

QObject *makeLevelChooseForm(int syllabusNum, TDrill *drill, QObject *lessonRunner, TAppSession *session,
                             QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessonRunner, session, parent);
}

} // namespace

void installLevelChooseForm()
{
    // Has to run before a practise runner asks for this form through the factory.
    TPractiseRunner::setLevelChooseFactory(makeLevelChooseForm);
}

TfrmLevelSyllabusChoose::TfrmLevelSyllabusChoose(int syllabusNum, TDrill *drill, QObject *lessonRunner,
                                                 TAppSession *session, QWidget *parent)
    : TKorvunShowForm(parent, dialogWindowFlags), drill(drill), session(session), syllabusNum(syllabusNum),
      lessonRunner(lessonRunner)
{
    // 0 stands for no topic, which also keeps the custom level button hidden below.
    topicNum = drill && drill->topic ? drill->topic->topicNum : 0;
    // Queued, so the slot runs only after the runner's code that emitted the signal has returned.
    if (lessonRunner)
        connect(lessonRunner, SIGNAL(taskFinished()), this, SLOT(topicLessonFinished()), Qt::QueuedConnection);
    // A number below 1 asks for the syllabus of the drill's class. `this->` is needed because the
    // parameter hides the member of the same name.
    if (this->syllabusNum < 1 && drill)
        this->syllabusNum = drill->classSyllabusNumber();

    setObjectName(QStringLiteral("frmLevelSyllabusChoose"));
    resize(509, 380);
    setWindowTitle(QStringLiteral(" "));
    topicName = new QLabel(this);
    topicName->setObjectName(QStringLiteral("topicName"));
    topicName->setProperty("style", QStringLiteral("heading1"));
    btnLessons = levelFormToolButton("btnLessons", this);
    btnCustomLevel = levelFormToolButton("btnCustomLevel", this);
    btnHelp = levelFormToolButton("btnHelp", this);
    levelListBox = new TListWidget(this);
    levelListBox->setObjectName(QStringLiteral("levelListBox"));
    levelListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    // long level names wrap inside the list rather than run off behind a scroll bar
    levelListBox->setWordWrap(true);
    levelListBox->setTextElideMode(Qt::ElideNone);
    levelListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    levelListBox->setResizeMode(QListView::Adjust);
    levelListBox->setSpacing(1);
    memoLevelInfo = new TTextEdit(this);
    memoLevelInfo->setObjectName(QStringLiteral("memoLevelInfo"));
    memoLevelInfo->setReadOnly(true);
    memoLevelInfo->setFocusPolicy(Qt::NoFocus);
    memoLevelInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    btnStart = new QPushButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setDefault(true);
    btnStart->setProperty("style", QStringLiteral("btnStart"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(topicName);
    top->addStretch();
    top->addWidget(btnLessons);
    top->addWidget(btnCustomLevel);
    top->addWidget(btnHelp);
    auto *middle = new QHBoxLayout;
    middle->addWidget(levelListBox);
    middle->addWidget(memoLevelInfo);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnStart);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    retranslateUi();

    connect(btnHelp, &QToolButton::clicked, this, &TfrmLevelSyllabusChoose::on_btnHelp_clicked);
    connect(btnLessons, &QToolButton::clicked, this, &TfrmLevelSyllabusChoose::on_btnLessons_clicked);
    connect(btnCustomLevel, &QToolButton::clicked, this, &TfrmLevelSyllabusChoose::on_btnCustomLevel_clicked);
    connect(btnStart, &QPushButton::clicked, this, &TfrmLevelSyllabusChoose::on_btnStart_clicked);
    connect(levelListBox, &QListWidget::clicked, this, &TfrmLevelSyllabusChoose::on_levelListBox_clicked);
    connect(levelListBox, &QListWidget::currentRowChanged, this,
            &TfrmLevelSyllabusChoose::on_levelListBox_currentRowChanged);
    connect(levelListBox, &QListWidget::itemDoubleClicked, this,
            &TfrmLevelSyllabusChoose::on_levelListBox_itemDoubleClicked);

    // Filled after the connections are made, so that selecting the start level reaches
    // on_levelListBox_currentRowChanged() and shows its description.
    fillLevels();
    const TCloudProgramRights &rights = programSettings()->cloudRights;
    btnLessons->setVisible(rights.show_lessons);
    // Where the rights show lessons but the topic has no lesson course, or there is no runner, the
    // button stays visible and disabled.
    btnLessons->setEnabled(lessonRunner && drill && drill->topic && drill->topic->lessonCourseNum > 0);
    // A school's own topics have no level editor to build a custom level with.
    btnCustomLevel->setVisible(rights.custom_levels && topicNum > 0 && topicNum < 1000000);
    btnHelp->setVisible(rights.show_help);
    levelListBox->setFocus();
}

TfrmLevelSyllabusChoose::~TfrmLevelSyllabusChoose()
{
    // The custom form is given this form's parent as its own, so it would not go away with this
    // object.
    if (customForm)
        customForm->deleteLater();
}

void TfrmLevelSyllabusChoose::retranslateUi()
{
    // the topic's title in the new language, not the designer's stand-in;
    // the title bar names the topic too
    topicName->setText(drill ? drill->topicTitle() : tr("PLACEHOLDER"));
    setWindowTitle(drill ? drill->topicTitle() : QStringLiteral(" "));
    btnLessons->setToolTip(tr("Lessons"));
    btnCustomLevel->setToolTip(tr("Custom Level"));
    btnHelp->setToolTip(tr("Help"));
    btnStart->setText(tr("&Start"));
}

bool TfrmLevelSyllabusChoose::event(QEvent *event)
{
    // Sizes are settled before the base centres the window on its show, so it
    // centres at the size it keeps; the styled button keeps its full height.
    if (event->type() == QEvent::Show) {
        // Scales 250 pixels at 96 dpi to the screen in use: 144 dpi gives 375.
        const int side = 250 * logicalDpiX() / 96;
        levelListBox->setMinimumSize(side, side);
        // wide enough for the level names on one line each, up to twice as wide;
        // a longer name wraps
        int names = 0;
        for (int i = 0; i < levelListBox->count(); ++i)
            names = qMax(names, levelListBox->fontMetrics().horizontalAdvance(levelListBox->item(i)->text()));
        const int chrome = 2 * levelListBox->frameWidth() + levelListBox->verticalScrollBar()->sizeHint().width()
                           + 4 * levelListBox->spacing() + 12;
        // With a side of 250, a needed width of 200 gives 250, 340 stays 340, and 700 is cut to
        // 500, where names wrap.
        levelListBox->setMinimumWidth(qBound(side, names + chrome, 2 * side));
        memoLevelInfo->setMinimumSize(side, side);
        // Polishing applies the style first; before that the size hint could still be that of an
        // unstyled button.
        btnStart->ensurePolished();
        btnStart->setMinimumHeight(btnStart->sizeHint().height());
        // Makes the layout take in the new minimums at once, so the size hint read below already
        // includes them.
        if (layout())
            layout()->activate();
        // Only ever enlarges: each dimension keeps the greater of the present size and the hint.
        resize(size().expandedTo(minimumSizeHint()));
    }
    return TKorvunShowForm::event(event);
}

void TfrmLevelSyllabusChoose::fillLevels()
{
    QSharedPointer<TSyllabusList> syllabi = session ? session->syllabi() : QSharedPointer<TSyllabusList>();
    TSyllabus *syllabus = syllabusNum > 0 && syllabi ? syllabi->findNum(syllabusNum) : nullptr;
    levelListBox->clear();
    // A missing session, a missing syllabus list and an unknown number all end in a null syllabus.
    // The -1 set here is what on_btnStart_clicked() tests for its first warning.
    if (!syllabus || !drill) {
        syllabusNum = -1;
        return;
    }
    drill->setSyllabus(syllabus);
    const int start = drill->loadSyllabusLevels(syllabus);
    for (TLevel *level : drill->levels)
        levelListBox->addItem(level->levelName);
    // A start level outside the list leaves no row chosen, so the student has to pick one.
    if (start < 0 || start >= levelListBox->count())
        return;
    // setCurrentRow() emits nothing when the row is already current, so the description is then
    // refreshed by a direct call.
    if (levelListBox->currentRow() == start)
        on_levelListBox_currentRowChanged(start);
    else
        levelListBox->setCurrentRow(start);
    levelListBox->scrollToItem(levelListBox->item(start));
}

void TfrmLevelSyllabusChoose::on_levelListBox_currentRowChanged(int row)
{
    memoLevelInfo->setPlainText(drill ? drill->levelDescription(row) : QString());
    // Moving to another row forgets the double click, so a later single click on the old row does
    // not start the drill.
    lastDoubleClickedRow = -1;
}

void TfrmLevelSyllabusChoose::on_levelListBox_itemDoubleClicked()
{
    // Only marks the row; the start follows when on_levelListBox_clicked() finds the mark on the
    // current row.
    lastDoubleClickedRow = levelListBox->currentRow();
}

void TfrmLevelSyllabusChoose::on_levelListBox_clicked()
{
    // Starting can close the dialog, so it runs from the event loop, once the list has finished
    // with the mouse event.
    if (lastDoubleClickedRow != -1 && levelListBox->currentRow() == lastDoubleClickedRow)
        QTimer::singleShot(10, this, &TfrmLevelSyllabusChoose::on_btnStart_clicked);
}

void TfrmLevelSyllabusChoose::on_btnStart_clicked()
{
    if (syllabusNum < 0) {
        showWarning(tr("You must pick a syllabus before you can start practising!"));
        return;
    }
    if (!drill || drill->levels.isEmpty()) {
        showWarning(tr("There are no levels defined for this syllabus and topic to practise with!"));
        return;
    }
    const int row = levelListBox->currentRow();
    // A list can have a current row that is not selected, so both are tested. The range test comes
    // first, because currentItem() is null when there is no current row.
    if (row < 0 || row >= drill->levels.count() || !levelListBox->currentItem()->isSelected()) {
        showWarning(tr("You must pick a level before you can start practising!"));
        return;
    }
    TTaskResult result;
    bool read;
    {
        // The braces end this task object as soon as the read returns, before an error message can
        // open.
        TLongRunningTask task(session && session->isCloudDatabase(), this, tr("Loading information"), true,
                              progressAnimationFor(session && session->isCloudDatabase()), 500);
        // Without a session the drill's own database is read.
        read = drill->readTopicLevel(result, session ? session->database() : drill->database);
    }
    if (!read) {
        showError(tr("There was a problem loading the level information for this topic.\n"
                     "You may be able to use other topics though."),
                  result);
        reject();
        return;
    }
    const int levelDefNum = drill->levels.at(row)->levelDefNum;
    QString problem;
    // Either way `problem` tells the outcome: the level is gone from the topic's data, or it has a
    // message of its own. Empty text lets the dialog be accepted.
    if (drill->hasLevel(levelDefNum)) {
        drill->selectLevel(levelDefNum);
        if (TTopicLevel *level = drill->currentTopicLevel())
            problem = level->messageText();
    } else {
        problem = tr("Start level number %1 no longer on file.").arg(levelDefNum);
    }
    if (!problem.isEmpty()) {
        showError(tr("The level you have chosen has been created, but does not contain enough content.") +
                  QStringLiteral("\n\n") +
                  tr("It is most likely that the level hasn't yet had its content added.  It is also possible "
                     "that customisable content (such as chords and scales) that has been added to this level, "
                     "might have been deleted using one of the editors.") +
                  QStringLiteral("\n\n") + problem);
        // The dialog stays open, unlike after a failed read, since another level may still be
        // usable.
        return;
    }
    accept();
}

void TfrmLevelSyllabusChoose::on_btnCustomLevel_clicked()
{
    // customForm doubles as a guard: while one custom form exists, another click does nothing.
    if (!drill || customForm)
        return;
    drill->useCustomLevel();
    QSharedPointer<TTopicManager> manager = session ? session->topicManager() : QSharedPointer<TTopicManager>();
    auto *form = new TLevelCustomForm(drill, lessonRunner, manager, parentWidget());
    customForm = form;
    connect(form, &TLevelCustomForm::finished, this, &TfrmLevelSyllabusChoose::customFormFinished);
    form->show();
    form->activateWindow();
    // Hidden rather than closed, because customFormFinished() still has to pass the result on
    // through this dialog.
    hide();
}

void TfrmLevelSyllabusChoose::customFormFinished(int result)
{
    // This slot runs inside the custom form's own finished signal, so the form must not be deleted
    // on the spot.
    if (customForm)
        customForm->deleteLater();
    customForm = nullptr;
    // Ends this dialog with the custom form's result, so whoever opened it sees a custom level
    // accepted or cancelled just like a listed one.
    done(result);
}

void TfrmLevelSyllabusChoose::on_btnLessons_clicked()
{
    if (!lessonRunner || !drill)
        return;
    startTopicLessons(lessonRunner, drill, topicNum, this);
}

void TfrmLevelSyllabusChoose::topicLessonFinished()
{
    // Brings the form back when the lessons end; if it is still visible, show() changes nothing.
    show();
}

void TfrmLevelSyllabusChoose::on_btnHelp_clicked()
{
    // Help is looked up by topic code, so without a topic the button does nothing.
    if (drill && drill->topic)
        THelpSystem::instance()->showTopicHelp(drill->topic->topicCode);
}
