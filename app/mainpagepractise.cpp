/*
 * Builds the practice page: a button that picks the syllabus, above a grid of coloured topic
 * groups whose labels can be clicked. refreshSyllabi() settles which syllabus number is valid,
 * refreshTopics() rebuilds the groups, and both run again when the session reloads its lists. They
 * end, like a choice from the menu, in selectSyllabus(), which hands the number to the session and
 * shows or hides the topic labels to match. A click on a label travels through the group's signal
 * to the page, which emits showAdmin() with the syllabus and the topic.
 */
#include "app/mainpagepractise.h"

#include "admin/adminregistry.h"
#include "session/appsession.h"
#include "core/utilities.h"
#include "widgets/widgetutilities.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/topicgroup.h"
#include "drills/topicmanager.h"
#include "reports/scorebarwidget.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "widgets/labelwidget.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Qt takes a single "&" in button and menu texts as the mark of a shortcut letter, so "Scales &
// Chords" would lose it. Doubled to "Scales && Chords" it is drawn as one.
QString doubledAmpersands(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Gives the registry the page's id, name and caption. TMainPages builds the file names of the
// button's icons from the name, so changing "practise" changes which images are looked for.
class TMainPagePractiseFactory : public TAdminPageFactory
{
public:
    TMainPagePractiseFactory()
        : TAdminPageFactory(STUDENT_PRACTISE_PAGE, QStringLiteral("practise"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Practice"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TMainPagePractise(pageId(), session, parent);
    }
};

// Qt does not evaluate style sheet selectors on properties again when a property changes. Taking
// the style off and putting it back makes the widget match the rules anew.
void repolishWidget(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

// Constructing the factory is what registers the page. Being a local static it is built on the
// first call and lives to the end of the program; later calls do nothing. It has to run before the
// page is first looked up by its id.
void registerPractisePage()
{
    static TMainPagePractiseFactory factory;
    Q_UNUSED(factory)
}

// ---------------------------------------------------------------------------

TTopicGroupLabels::TTopicGroupLabels(TTopicGroup *group, const QSharedPointer<TTopicManager> &topicManager,
                                     QWidget *parent)
    : QFrame(parent), m_group(group), m_topicManager(topicManager)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_scoreBar = new TScoreBarWidget(this);
    m_scoreBar->setObjectName(QStringLiteral("topicGroupBar"));
    m_scoreBar->setMinimumHeight(16);
    m_scoreBar->setPercent(100);
    m_scoreBar->setBorderWidth(0);
    // Taken from the minimum height, 16 / 2 = 8, so the ends of the band stay in proportion if
    // that height is changed.
    m_scoreBar->setBorderRadius(m_scoreBar->minimumHeight() / 2);
    m_scoreBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    QPalette palette = m_scoreBar->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, group->colour());
    m_scoreBar->setPalette(palette);
    // The program's style sheet colours every widget's text; the band keeps
    // its group's colour against it.
    m_scoreBar->setStyleSheet(QStringLiteral("color: %1;").arg(group->colour().name()));
    layout->addWidget(m_scoreBar);

    m_title = new TLabelWidget(this);
    m_title->setObjectName(QStringLiteral("topicGroupLabel"));
    m_title->setIndent(0);
    m_title->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_title);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("topicScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setMinimumHeight(100);
    // the focus goes from topic to topic, not to the area they scroll in
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The height the topics would like is ignored, so a long group does not stretch the page: it
    // scrolls in the room that is left, 100 pixels at the least.
    m_scroll->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    m_topicFrame = new QFrame;
    m_topicFrame->setObjectName(QStringLiteral("topicFrame"));
    m_topicFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    auto *topics = new QVBoxLayout(m_topicFrame);
    topics->setSpacing(0);
    topics->setContentsMargins(0, 0, 0, 0);
    // The scroll area does not resize its widget by default, so the frame must take its size from
    // its layout. That also makes it shrink when showTopics() hides labels.
    topics->setSizeConstraint(QLayout::SetFixedSize);
    m_scroll->setWidget(m_topicFrame);
    layout->addWidget(m_scroll);

    for (const TTopicPtr &t : qAsConst(group->topics)) {
        // A topic the manager does not know gets no label, and without a manager the group has
        // none at all. m_labels can therefore hold fewer topics than the group.
        const TRegisteredTopicPtr topic = topicManager ? topicManager->findTopic(t->topicNum) : TRegisteredTopicPtr();
        if (!topic)
            continue;
        auto *label = new TLabelWidget;
        label->setObjectName(QStringLiteral("topicLabel"));
        label->setMouseTracking(true);
        // chosen by keyboard as well: Tab or the arrows, then Enter or Space
        label->setChoosableByKeyboard(true);
        label->setIntValue(topic->topicNum);
        label->setIndent(0);
        topics->addWidget(label);
        m_labels.insert(topic->topicNum, label);
        connect(label, &TLabelWidget::clickedValue, this, &TTopicGroupLabels::topicLabelClicked);
    }
    retranslate();
    // Works out the sizes now instead of on a later event, after retranslate() has given the
    // labels their texts.
    topics->activate();
}

// The constructor keeps the vertical bar off; from the first showing on it appears when the topics
// are taller than the area.
void TTopicGroupLabels::showEvent(QShowEvent *event)
{
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFrame::showEvent(event);
}

// Looks each topic up again by the number its label is filed under. A label whose topic is no
// longer found keeps its old text.
void TTopicGroupLabels::retranslate()
{
    m_title->setText(m_group->menuText());
    for (auto it = m_labels.constBegin(); it != m_labels.constEnd(); ++it) {
        const TRegisteredTopicPtr topic = m_topicManager ? m_topicManager->findTopic(it.key()) : TRegisteredTopicPtr();
        if (topic)
            it.value()->setText(topic->menuText());
    }
}

// Labels are hidden, not deleted, so a later call can bring them back. An empty list hides all
// topics but leaves the band and the title standing.
void TTopicGroupLabels::showTopics(const QList<int> &topicNums)
{
    for (auto it = m_labels.constBegin(); it != m_labels.constEnd(); ++it)
        it.value()->setVisible(topicNums.contains(it.key()));
}

void TTopicGroupLabels::repolish()
{
    repolishWidget(this);
    repolishWidget(m_scoreBar);
    repolishWidget(m_title);
    repolishWidget(m_scroll);
    repolishWidget(m_topicFrame);
    for (TLabelWidget *label : qAsConst(m_labels))
        repolishWidget(label);
}

// ---------------------------------------------------------------------------

TMainPagePractise::TMainPagePractise(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    setObjectName(QStringLiteral("MainPagePractise"));
    auto *pageLayout = new QGridLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // the word that nothing will be heard: the drills go on silently
    m_noSound = new QLabel(this);
    m_noSound->setObjectName(QStringLiteral("noSoundNotice"));
    m_noSound->setProperty("style", QStringLiteral("topicInstructions"));
    m_noSound->setWordWrap(true);
    m_noSound->hide();
    pageLayout->addWidget(m_noSound, 0, 0);
    m_mainFrame = new QFrame(this);
    m_mainFrame->setObjectName(QStringLiteral("mainFrame"));
    pageLayout->addWidget(m_mainFrame, 1, 0);
    m_grid = new QGridLayout(m_mainFrame);
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_syllabusButton = new QPushButton(m_mainFrame);
    m_syllabusButton->setObjectName(QStringLiteral("syllabusButton"));
    m_syllabusButton->setFlat(true);
    m_grid->addWidget(m_syllabusButton, 0, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    // The groups must exist before the syllabus is settled. This call filters them with the
    // starting number 15; the next one, with true, goes over to the syllabus of the current class
    // and filters again.
    refreshTopics();
    refreshSyllabi(true);
    retranslateNotice();
    updateSoundNotice();
    if (session) {
        connect(session, &TAppSession::syllabiReloaded, this, [this] { refreshSyllabi(false); });
        connect(session, &TAppSession::topicsReloaded, this, &TMainPagePractise::refreshTopics);
        connect(session, &TAppSession::classesReloaded, this, [this] { refreshSyllabi(false); });
    }
}

TMainPagePractise::~TMainPagePractise() = default;

QString TMainPagePractise::helpPath() const
{
    return QStringLiteral("/main/practise.html");
}

// Keeps the chosen syllabus while it is still listed, unless a reset is asked for; then come the
// class's own, the default and the first of the list, in that order. With 7 chosen, a list of 3
// and 9 and a class on 9, a call with false moves to 9. If the class were on 8 and the default not
// listed, it would be 3. An empty list leaves the default number.
void TMainPagePractise::refreshSyllabi(bool resetSelection)
{
    TAppSession *s = session();
    const TNumberNameList list = s ? s->syllabusListForUser(0) : TNumberNameList();
    auto contains = [&list](int num) {
        for (const auto &p : list)
            if (p.first == num)
                return true;
        return false;
    };
    QMenu *menu = m_syllabusButton->menu();
    // A menu is worth having only with a real choice. An existing one is emptied and filled again,
    // so its triggered signal is connected just once.
    if (list.size() > 1) {
        if (menu) {
            menu->clear();
        } else {
            menu = new QMenu(m_syllabusButton);
            m_syllabusButton->setMenu(menu);
            connect(menu, &QMenu::triggered, this, &TMainPagePractise::syllabusAction_triggered);
        }
        for (const auto &p : list) {
            QAction *action = menu->addAction(doubledAmpersands(p.second));
            action->setData(p.first);
        }
    } else if (menu) {
        // Detached at once, so the next refresh finds no menu and makes a new one. The object
        // itself goes later, which holds even if one of its signals is still being handled.
        m_syllabusButton->setMenu(nullptr);
        menu->deleteLater();
    }
    if (resetSelection || !contains(m_syllabusNum)) {
        if (s && s->currentClass())
            m_syllabusNum = s->currentClass()->SYLLABUS_NUM;
    }
    if (!contains(m_syllabusNum)) {
        if (m_syllabusNum != DEFAULT_SYLLABUS_NUM)
            m_syllabusNum = DEFAULT_SYLLABUS_NUM;
        if (!contains(m_syllabusNum) && !list.isEmpty())
            m_syllabusNum = list.first().first;
    }
    selectSyllabus(m_syllabusNum);
}

void TMainPagePractise::syllabusAction_triggered(QAction *action)
{
    if (action)
        selectSyllabus(action->data().toInt());
}

// Remembers the number even without a session, but the rest needs one. The number is not checked
// against the list here; refreshSyllabi() does that beforehand.
void TMainPagePractise::selectSyllabus(int syllabusNum)
{
    m_syllabusNum = syllabusNum;
    TAppSession *s = session();
    if (!s)
        return;
    s->setCurrentSyllabusNum(syllabusNum);
    QList<int> switchedOff;
    if (const QSharedPointer<TClass> cls = s->currentClass())
        for (const TClassTopic *t : cls->topics)
            if (!t->TOPIC_ACTIVE)
                switchedOff.append(t->TOPIC_NUM);
    QList<int> shown;
    const QSharedPointer<TSyllabusList> syllabi = s->syllabi();
    TSyllabus *syllabus = syllabi ? syllabi->findNum(syllabusNum) : nullptr;
    if (syllabus) {
        shown = syllabus->topicsWithLevels(switchedOff);
        setCopyright(syllabus->copyright);
        m_syllabusButton->setText(tr("%1").arg(doubledAmpersands(syllabus->name)));
    } else {
        m_syllabusButton->setText(QString());
    }
    // When the syllabi are loaded but the number is not among them, "shown" is empty and every
    // topic is hidden. While no syllabi are loaded the labels are left as they are.
    if (syllabi && !syllabi->isEmpty())
        for (TTopicGroupLabels *g : qAsConst(m_groups))
            g->showTopics(shown);
}

void TMainPagePractise::refreshTopics()
{
    TUpdatesLock lock(this);
    // The groups are deleted on the spot, so this must not be called from the click of one of
    // their labels.
    qDeleteAll(m_groups);
    m_groups.clear();
    TAppSession *s = session();
    const QSharedPointer<TTopicManager> manager = s ? s->topicManager() : QSharedPointer<TTopicManager>();
    if (manager) {
        const int app = programSettings()->appNum;
        int i = 0;
        for (TTopicGroup *group : manager->groups) {
            // An application number of 0 or below lets every group through.
            if (app > 0 && group->appNum != app)
                continue;
            auto *labels = new TTopicGroupLabels(group, manager, m_mainFrame);
            connect(labels, &TTopicGroupLabels::topicLabelClicked, this, &TMainPagePractise::topicLabelClicked);
            // Row 0 belongs to the syllabus button, and i counts only the groups placed, so
            // skipped ones leave no gaps. The fifth group has i = 4 and lands in row 4 / 4 + 1 =
            // 2, column 0.
            m_grid->addWidget(labels, i / 4 + 1, i % 4);
            m_groups.append(labels);
            ++i;
        }
    }
    // New labels start out visible, so the filter has to be applied again.
    selectSyllabus(m_syllabusNum);
}

// TMainPages calls this by its name through the meta-object, so it must remain an invokable method
// without parameters.
void TMainPagePractise::refreshPage()
{
    refreshSyllabi(false);
    updateSoundNotice();
}

void TMainPagePractise::updateSoundNotice()
{
    m_noSound->setVisible(TAudioSystem::instance()->midiOutputUnavailable());
}

void TMainPagePractise::retranslateNotice()
{
    m_noSound->setText(tr("No sound: the sound device could not be opened, so the questions play silently. "
                          "Another device can be chosen in Settings, Sound."));
}

void TMainPagePractise::showEvent(QShowEvent *event)
{
    updateSoundNotice();
    TAdminPage::showEvent(event);
}

void TMainPagePractise::repolish()
{
    // the rules that depend on the window ("[vsquash=true] ...") reach every widget of the page
    repolishWidget(this);
    // The search goes down through all levels, so the groups and their hidden labels are reached
    // without their own repolish().
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *w : widgets)
        repolishWidget(w);
}

void TMainPagePractise::retranslate()
{
    retranslateNotice();
    // The syllabus names must be translated first, because refreshSyllabi() copies them into the
    // menu and the button.
    if (session() && session()->syllabi())
        session()->syllabi()->translateTexts();
    refreshSyllabi(false);
    for (TTopicGroupLabels *g : qAsConst(m_groups))
        g->retranslate();
}

void TMainPagePractise::topicLabelClicked(int topicNum)
{
    emit showAdmin(ADMIN_PRACTISE, qulonglong(qlonglong(m_syllabusNum)), topicNum);
}
