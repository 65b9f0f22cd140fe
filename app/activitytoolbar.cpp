/*
 * Shows an activity's title, info texts, tempo and controller buttons in one row and passes the
 * user's clicks on as signals. The constructor creates the groups from left to right and hides
 * many of them; the setters then fill and show what an activity needs. A group that has a
 * separator line is shown and hidden together with it, so no stray line remains. The metronome
 * button depends on the tempo box, so the tempo's visibility has to be set before the metronome's.
 */
#include "app/activitytoolbar.h"

#include "settings/programsettings.h"
#include "widgets/buttongroup.h"
#include "widgets/toolbartempo.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
template <typename W>
W *named(QWidget *parent, const char *name)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Makes a frame with its layout already in place, so callers add widgets through layout(). One
// branch is cast because QVBoxLayout and QHBoxLayout pointers do not convert to each other in a
// conditional.
QFrame *box(QWidget *parent, const char *name, bool vertical)
{
    auto *f = named<QFrame>(parent, name);
    QBoxLayout *l = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(f)) : new QHBoxLayout(f);
    l->setContentsMargins(4, 0, 4, 0);
    l->setSpacing(0);
    return f;
}

QLabel *clock(QWidget *parent, const char *name)
{
    auto *l = named<QLabel>(parent, name);
    l->setPixmap(QPixmap(QStringLiteral(":/images/buttons/btn_clock_over.png")));
    return l;
}

QToolButton *toolButton(QWidget *parent, const char *name, const QSize &icon, bool checkable)
{
    auto *b = named<QToolButton>(parent, name);
    b->setIconSize(icon);
    b->setAutoRaise(true);
    b->setCheckable(checkable);
    b->setMinimumHeight(28);
    return b;
}

// The returned layout has no parent yet; the addLayout() call at each use takes it over. Only b
// stretches, so a clock keeps its own width beside the text.
QHBoxLayout *row(QWidget *a, QWidget *b)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a);
    l->addWidget(b, 1);
    return l;
}
// The form's translation context.
struct TActivityToolbarTexts
{
    // tr() here looks texts up under TActivityToolbar, with a small b, while the widget class is
    // TActivityToolBar. The class's own tr() would search a different context.
    Q_DECLARE_TR_FUNCTIONS(TActivityToolbar)
};
} // namespace

TActivityToolBar::TActivityToolBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TActivityToolbar"));
    // The style sheet paints its background.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    levelBox = box(this, "levelBox", true);
    activityLine1 = named<QLabel>(levelBox, "activityLine1");
    activityLine1->setMinimumHeight(28);
    activityLine2Timer = clock(levelBox, "activityLine2Timer");
    activityLine2 = named<QLabel>(levelBox, "activityLine2");
    activityLine2->setMinimumHeight(28);
    levelBox->layout()->addWidget(activityLine1);
    // layout() returns a plain QLayout, which has no addLayout(); the cast holds because box()
    // makes a QVBoxLayout for a vertical frame.
    static_cast<QBoxLayout *>(levelBox->layout())->addLayout(row(activityLine2Timer, activityLine2));
    layout->addWidget(levelBox);

    levelUpDownBox = box(this, "levelUpDownBox", true);
    btnNextLevel = toolButton(levelUpDownBox, "btnNextLevel", QSize(27, 18), false);
    btnPreviousLevel = toolButton(levelUpDownBox, "btnPreviousLevel", QSize(27, 18), false);
    levelUpDownBox->layout()->addWidget(btnNextLevel);
    levelUpDownBox->layout()->addWidget(btnPreviousLevel);
    layout->addWidget(levelUpDownBox);

    textBox1Line = separator("textBox1Line");
    layout->addWidget(textBox1Line);
    textBox1 = box(this, "textBox1", true);
    textBox1Line1 = named<QLabel>(textBox1, "textBox1Line1");
    textBox1Line2Timer = clock(textBox1, "textBox1Line2Timer");
    textBox1Line2 = named<QLabel>(textBox1, "textBox1Line2");
    textBox1->layout()->addWidget(textBox1Line1);
    static_cast<QBoxLayout *>(textBox1->layout())->addLayout(row(textBox1Line2Timer, textBox1Line2));
    layout->addWidget(textBox1);

    textBox2Line = separator("textBox2Line");
    layout->addWidget(textBox2Line);
    textBox2 = box(this, "textBox2", true);
    textBox2Line1 = named<QLabel>(textBox2, "textBox2Line1");
    textBox2Line2 = named<QLabel>(textBox2, "textBox2Line2");
    textBox2->layout()->addWidget(textBox2Line1);
    textBox2->layout()->addWidget(textBox2Line2);
    layout->addWidget(textBox2);

    textBox3Line = separator("textBox3Line");
    layout->addWidget(textBox3Line);
    textBox3 = box(this, "textBox3", true);
    textBox3Line1 = named<QLabel>(textBox3, "textBox3Line1");
    textBox3Line2 = named<QLabel>(textBox3, "textBox3Line2");
    textBox3->layout()->addWidget(textBox3Line1);
    textBox3->layout()->addWidget(textBox3Line2);
    layout->addWidget(textBox3);

    tempoBoxLine = separator("tempoBoxLine");
    layout->addWidget(tempoBoxLine);
    tempoBox = box(this, "tempoBox", false);
    label = named<QLabel>(tempoBox, "label");
    tempo = new TToolBarTempo(tempoBox);
    tempo->setObjectName(QStringLiteral("tempo"));
    tempo->setMinimumSize(160, 28);
    // The box has its own "Tempo:" label.
    tempo->setPartVisible(false);
    metronomeButton = toolButton(tempoBox, "metronomeButton", QSize(28, 28), true);
    tempoBox->layout()->addWidget(label);
    tempoBox->layout()->addWidget(tempo);
    tempoBox->layout()->addWidget(metronomeButton);
    layout->addWidget(tempoBox);

    controllersBoxLine = separator("controllersBoxLine");
    layout->addWidget(controllersBoxLine);
    controllersBox = box(this, "controllersBox", false);
    show_piano = toolButton(controllersBox, "show_piano", QSize(29, 28), true);
    show_guitar = toolButton(controllersBox, "show_guitar", QSize(28, 28), true);
    show_solfege = toolButton(controllersBox, "show_solfege", QSize(28, 28), true);
    // With NoFocus a click on these buttons leaves the keyboard focus where it was.
    for (QToolButton *b : {show_piano, show_guitar, show_solfege}) {
        b->setFocusPolicy(Qt::NoFocus);
        controllersBox->layout()->addWidget(b);
    }
    layout->addWidget(controllersBox);
    // The stretch takes the free width, which pushes navigatorButton to the far end.
    layout->addStretch(1);
    // The course navigator's button, while a course runs.
    navigatorButton = toolButton(this, "navigatorButton", QSize(28, 28), true);
    navigatorButton->setFocusPolicy(Qt::NoFocus);
    navigatorButton->hide();
    layout->addWidget(navigatorButton);

    // the runner replaces the designer's placeholder
    activityLine1->setText(TActivityToolbarTexts::tr("Syllabus placeholder"));
    retranslateUi();

    m_controllers = new TButtonGroup(this);
    // The ids are what controllerButtonSelected reports and what setControllerButtons() takes as
    // current: 0 for piano, 1 for guitar, 2 for solfege.
    m_controllers->addButton(show_piano, 0);
    m_controllers->addButton(show_guitar, 1);
    m_controllers->addButton(show_solfege, 2);

    // clicked is used rather than toggled, so a state set by setMetronomeChecked() does not come
    // back as a user action.
    connect(metronomeButton, &QToolButton::clicked, this, &TActivityToolBar::metronomeToggled);
    connect(tempo, &TToolBarTempo::userSetTempo, this, &TActivityToolBar::userSetTempo);
    connect(btnNextLevel, &QToolButton::clicked, this, &TActivityToolBar::nextLevel);
    connect(btnPreviousLevel, &QToolButton::clicked, this, &TActivityToolBar::previousLevel);
    connect(m_controllers, &QButtonGroup::idClicked, this, &TActivityToolBar::controllerButtonSelected);

    // setIcon() puts this folder before each file name, so it has to be set before the first call.
    m_iconFolder = iconFolder(programSettings()->appNum);
    setIcon(btnNextLevel, "btn_levelup_normal.png", "btn_levelup_click.png", "btn_levelup_disabled.png",
            "btn_levelup_over.png");
    setIcon(btnPreviousLevel, "btn_leveldown_normal.png", "btn_leveldown_click.png", "btn_leveldown_disabled.png",
            "btn_leveldown_over.png");
    setIcon(metronomeButton, "btn_metronome_off.png", "btn_metronome_on.png", "btn_metronome_disabled.png",
            "btn_metronome_over.png");
    setIcon(show_piano, "btn_piano_off.png", "btn_piano_on.png", "btn_piano_disabled.png", "btn_piano_over.png");
    setIcon(show_guitar, "btn_guitar_off.png", "btn_guitar_on.png", "btn_guitar_disabled.png",
            "btn_guitar_over.png");
    setIcon(show_solfege, "btn_solfege_off.png", "btn_solfege_on.png", "btn_solfege_disabled.png",
            "btn_solfege_over.png");

    // Children are hidden one by one, so showing a box later does not show the buttons in it;
    // setLevelButtonsVisible() and setControllerButtons() switch both.
    for (QWidget *w : QList<QWidget *>{btnNextLevel, btnPreviousLevel, levelUpDownBox, textBox1, textBox1Line,
                                       textBox2, textBox2Line, tempoBox, tempoBoxLine, metronomeButton, show_piano,
                                       show_guitar, show_solfege, controllersBox, controllersBoxLine})
        w->setVisible(false);
    m_controllers->setCheckedId(0);
}

// Number 1 gives the folder :/images/toolbaricons/selvane/, and any other number gives the
// vellomir one.
QString TActivityToolBar::iconFolder(int appNum)
{
    return QStringLiteral(":/images/toolbaricons/%1/")
        .arg(appNum == 1 ? QStringLiteral("selvane") : QStringLiteral("vellomir"));
}

QFrame *TActivityToolBar::separator(const char *name)
{
    auto *line = named<QFrame>(this, name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setProperty("style", QStringLiteral("vline"));
    return line;
}

// Off and On follow the button's checked state, Disabled its enabled state, and Active the pointer
// resting on it. No image is given for disabled and checked together; QIcon then chooses from the
// others.
void TActivityToolBar::setIcon(QToolButton *button, const QString &off, const QString &on,
                               const QString &disabled, const QString &over)
{
    QIcon icon;
    icon.addFile(m_iconFolder + off, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(m_iconFolder + on, QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(m_iconFolder + disabled, QSize(), QIcon::Disabled, QIcon::Off);
    icon.addFile(m_iconFolder + over, QSize(), QIcon::Active, QIcon::Off);
    button->setIcon(icon);
}

void TActivityToolBar::retranslateUi()
{
    btnNextLevel->setToolTip(TActivityToolbarTexts::tr("Next level"));
    btnPreviousLevel->setToolTip(TActivityToolbarTexts::tr("Previous level"));
    label->setText(TActivityToolbarTexts::tr("Tempo:"));
    show_piano->setToolTip(TActivityToolbarTexts::tr("Piano Keyboard"));
    show_guitar->setToolTip(TActivityToolbarTexts::tr("Guitar Fretboard"));
    show_solfege->setToolTip(TActivityToolbarTexts::tr("Solfege Ladder"));
}

// The button takes its text, icon and checked state from the action, and a click triggers it. A
// null action hides the button.
void TActivityToolBar::setNavigatorAction(QAction *action)
{
    navigatorButton->setDefaultAction(action);
    navigatorButton->setVisible(action != nullptr);
}

// The box and its separator stay while at least one button is shown: guitar alone true leaves the
// group with just that button. current is applied without looking at whether its button is shown.
void TActivityToolBar::setControllerButtons(bool piano, bool guitar, bool solfege, int current)
{
    show_piano->setVisible(piano);
    show_guitar->setVisible(guitar);
    show_solfege->setVisible(solfege);
    m_controllers->setCheckedId(current);
    const bool any = piano || guitar || solfege;
    controllersBox->setVisible(any);
    controllersBoxLine->setVisible(any);
}

void TActivityToolBar::setTitle(const QString &line1, const QString &line2, bool showTimer)
{
    activityLine1->setText(line1);
    setActivityLine2(line2, showTimer);
}

void TActivityToolBar::setActivityLine2(const QString &text, bool showTimer)
{
    activityLine2->setText(text);
    activityLine2Timer->setVisible(showTimer);
}

void TActivityToolBar::setLevelButtonsEnabled(bool next, bool previous)
{
    btnNextLevel->setEnabled(next);
    btnPreviousLevel->setEnabled(previous);
}

void TActivityToolBar::setLevelButtonsVisible(bool visible)
{
    btnNextLevel->setVisible(visible);
    btnPreviousLevel->setVisible(visible);
    levelUpDownBox->setVisible(visible);
}

void TActivityToolBar::setMetronomeChecked(bool checked)
{
    metronomeButton->setChecked(checked);
}

void TActivityToolBar::setMetronomeVisible(bool visible)
{
    // isHidden() tells whether the box itself was hidden, so it works before the toolbar is on
    // screen, when isVisible() would still be false. With the tempo box hidden, a request to show
    // the button is dropped and not remembered; it has to be repeated after setTempoVisible(true).
    metronomeButton->setVisible(visible && !tempoBox->isHidden());
}

void TActivityToolBar::setTempoVisible(bool visible)
{
    tempoBox->setVisible(visible);
    tempoBoxLine->setVisible(visible);
    // The button's own hidden state is set along with the box, so a later setTempoVisible(true)
    // does not bring the metronome back by itself.
    if (!visible)
        metronomeButton->setVisible(false);
}

void TActivityToolBar::setTempoEnabled(bool enabled)
{
    tempo->setEnabled(enabled);
}

void TActivityToolBar::setInfoGroup1(const QString &line1, const QString &line2, bool showTimer)
{
    textBox1Line1->setText(line1);
    setInfoGroup1Line2(line2, showTimer);
}

// Changes the upper line only. Like the other text setters of this group it also shows the group,
// so a caller who wants it hidden must call setInfoGroup1Visible(false) afterwards.
void TActivityToolBar::setInfoGroup1Line1(const QString &text)
{
    textBox1Line1->setText(text);
    setInfoGroup1Visible(true);
}

// The clock beside the lower line follows showTimer on each call. setInfoGroup1() and
// setScoreTexts() end up here too, the latter without the clock.
void TActivityToolBar::setInfoGroup1Line2(const QString &text, bool showTimer)
{
    textBox1Line2->setText(text);
    textBox1Line2Timer->setVisible(showTimer);
    setInfoGroup1Visible(true);
}

void TActivityToolBar::setInfoGroup1Visible(bool visible)
{
    textBox1->setVisible(visible);
    textBox1Line->setVisible(visible);
}

void TActivityToolBar::setInfoGroup2(const QString &line1, const QString &line2)
{
    textBox2Line1->setText(line1);
    textBox2Line2->setText(line2);
    setInfoGroup2Visible(true);
}

void TActivityToolBar::setInfoGroup2Visible(bool visible)
{
    textBox2->setVisible(visible);
    textBox2Line->setVisible(visible);
}

void TActivityToolBar::setInfoGroup3Visible(bool visible)
{
    textBox3->setVisible(visible);
    textBox3Line->setVisible(visible);
}

// The enabled states are set first, so buttons that appear do so with their new state.
void TActivityToolBar::setLevelButtons(bool shown, bool nextEnabled, bool previousEnabled)
{
    setLevelButtonsEnabled(nextEnabled, previousEnabled);
    setLevelButtonsVisible(shown);
}

void TActivityToolBar::setInfoGroupsVisible(bool second, bool third)
{
    setInfoGroup2Visible(second);
    setInfoGroup3Visible(third);
}

void TActivityToolBar::setTitle(const QString &topic, const QString &level)
{
    // The third argument selects the other overload; with two arguments this would call itself.
    setTitle(topic, level, false);
}

void TActivityToolBar::setScoreTexts(const QString &first, const QString &second)
{
    setInfoGroup1(first, second, false);
}

// The checked state is set even when the button stays hidden. shown takes effect only while the
// tempo box is on, so setTempoVisible() has to come first.
void TActivityToolBar::setMetronome(bool shown, bool checked)
{
    setMetronomeChecked(checked);
    setMetronomeVisible(shown);
}

// Reduces the bar to the title, whatever was shown before. setTempoVisible(false) hides the
// metronome as well, and the controller choice goes back to 0, the piano. navigatorButton is left
// as it is, so a navigator action set earlier stays within reach.
void TActivityToolBar::showLessonTitle(const QString &topic, const QString &text)
{
    setTitle(topic, text, false);
    setLevelButtonsVisible(false);
    setTempoVisible(false);
    setInfoGroup1Visible(false);
    setInfoGroup2Visible(false);
    setInfoGroup3Visible(false);
    setControllerButtons(false, false, false, 0);
}
