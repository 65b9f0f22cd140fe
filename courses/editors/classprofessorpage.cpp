/*
 * Edits the thresholds by which a class's students move a level up or down, either one set for all
 * topics or one set per topic. The constructor builds the widgets, connects the slots by name,
 * finds the class and calls fill. The per-topic boxes show one topic at a time: showTopic loads
 * it, storeTopic writes it back, and currentTopicRow remembers which one it is. In both sets the
 * up and down boxes limit each other through their valueChanged slots, so down cannot exceed up.
 * canLeave writes the set in use and saves.
 */
#include "courses/editors/classprofessorpage.h"

#include "admin/adminformgeneric.h"
#include "courses/schoolclass.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Translation context of the widget texts that retranslate sets. Texts through the page's own tr,
// such as the thresholds with their limits, are looked up under a different context.
struct TClassProfessorPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(classProfessorPage)
};
} // namespace

namespace {
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Also used for the minimum number of questions, which is thus kept within 1 to 100 as well. The
// up and down boxes get narrower limits later from each other's values.
QSpinBox *percentBox(QWidget *parent, const char *name)
{
    auto *box = named<QSpinBox>(parent, name);
    box->setRange(1, 100);
    return box;
}

// Shown for a topic that has no entry of its own in the class, or when there is no class.
const int defaultUp = 80;
const int defaultDown = 30;
const int defaultMinimum = 15;
}

TClassProfessorPage::TClassProfessorPage(int pageId, TAppSession *session, QWidget *parent, int classNum)
    : TAdminPage(pageId, session, parent)
{
    // Holds off storing and topic switching until fill has loaded the values.
    loading = true;
    setObjectName(QStringLiteral("classProfessorPage"));
    resize(349, 397);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vertLayout"));
    use_professor = named<QCheckBox>(this, "use_professor");
    layout->addWidget(use_professor);
    classProfessorSettings = named<QGroupBox>(this, "classProfessorSettings");
    auto *grid = new QGridLayout(classProfessorSettings);
    grid->setObjectName(QStringLiteral("gridLayout_17"));
    ignoreAdvice = named<QCheckBox>(classProfessorSettings, "ignoreAdvice");
    grid->addWidget(ignoreAdvice, 1, 0);

    auto *sameLayout = new QVBoxLayout;
    sameLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    sameButton = named<QRadioButton>(classProfessorSettings, "sameButton");
    sameBox = named<QFrame>(classProfessorSettings, "sameBox");
    auto *sameGrid = new QGridLayout(sameBox);
    sameGrid->setObjectName(QStringLiteral("gridLayout_16"));
    sameMinimumText = named<QLabel>(sameBox, "sameMinimumText");
    sameQuestions = percentBox(sameBox, "sameQuestions");
    sameUpText = named<QLabel>(sameBox, "sameUpText");
    sameUpPercent = percentBox(sameBox, "sameUpPercent");
    sameDownText = named<QLabel>(sameBox, "sameDownText");
    sameDownPercent = percentBox(sameBox, "sameDownPercent");
    sameGrid->addWidget(sameMinimumText, 0, 0);
    sameGrid->addWidget(sameQuestions, 0, 1);
    sameGrid->addWidget(sameUpText, 1, 0);
    sameGrid->addWidget(sameUpPercent, 1, 1);
    sameGrid->addWidget(sameDownText, 2, 0);
    sameGrid->addWidget(sameDownPercent, 2, 1);
    sameLayout->addWidget(sameButton);
    sameLayout->addWidget(sameBox);
    grid->addLayout(sameLayout, 3, 0);

    auto *individualLayout = new QVBoxLayout;
    individualLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    individualButton = named<QRadioButton>(classProfessorSettings, "individualButton");
    individualBox = named<QFrame>(classProfessorSettings, "individualBox");
    auto *individualGrid = new QGridLayout(individualBox);
    individualGrid->setObjectName(QStringLiteral("gridLayout_15"));
    auto *topicRow = new QHBoxLayout;
    topicRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    individualTopicText = named<QLabel>(individualBox, "individualTopicText");
    professorTopic = named<TComboBox>(individualBox, "professorTopic");
    professorTopic->setMinimumWidth(150);
    professorTopic->setMaxVisibleItems(8);
    topicRow->addWidget(individualTopicText);
    topicRow->addWidget(professorTopic, 1);
    individualGrid->addLayout(topicRow, 0, 0, 1, 2);
    individualMinimumText = named<QLabel>(individualBox, "individualMinimumText");
    individualQuestions = percentBox(individualBox, "individualQuestions");
    individualUpText = named<QLabel>(individualBox, "individualUpText");
    individualUpPercent = percentBox(individualBox, "individualUpPercent");
    individualDownText = named<QLabel>(individualBox, "individualDownText");
    individualDownPercent = percentBox(individualBox, "individualDownPercent");
    individualGrid->addWidget(individualMinimumText, 1, 0);
    individualGrid->addWidget(individualQuestions, 1, 1);
    individualGrid->addWidget(individualUpText, 2, 0);
    individualGrid->addWidget(individualUpPercent, 2, 1);
    individualGrid->addWidget(individualDownText, 3, 0);
    individualGrid->addWidget(individualDownPercent, 3, 1);
    individualLayout->addWidget(individualButton);
    individualLayout->addWidget(individualBox);
    grid->addLayout(individualLayout, 4, 0);
    layout->addWidget(classProfessorSettings);
    layout->addStretch(1);

    retranslate();
    // Connects the on_name_signal slots by the children's object names, so it must follow the
    // creation of all widgets, and renaming a widget here would cut off its slot. It comes before
    // fill, whose setValue calls rely on the valueChanged slots.
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    // Looked up once and kept for the page's life; fill and canLeave both work without a class.
    if (session && session->classes())
        cls = session->classes()->findNum(classNum);
    setWindowTitle(tr("Professor - %1").arg(cls ? cls->CLASS_NAME : QString()));
    fill();
}

TClassProfessorPage::~TClassProfessorPage() = default;

QString TClassProfessorPage::helpPath() const
{
    return QStringLiteral("/admin/class_professor.html");
}

void TClassProfessorPage::retranslate()
{
    use_professor->setText(TClassProfessorPageTexts::tr("Enable Professor"));
    classProfessorSettings->setTitle(TClassProfessorPageTexts::tr("Professor Settings"));
    ignoreAdvice->setText(TClassProfessorPageTexts::tr("Allow students to ignore professor's advice"));
    sameButton->setText(TClassProfessorPageTexts::tr("Use the SAME settings for all topics"));
    sameMinimumText->setText(TClassProfessorPageTexts::tr("Minimum Number of Questions to be Attempted:"));
    sameUpText->setText(TClassProfessorPageTexts::tr("Level Up Threshold %"));
    sameDownText->setText(TClassProfessorPageTexts::tr("Level Down Threshold 1-100%"));
    individualButton->setText(TClassProfessorPageTexts::tr("Use INDIVIDUAL settings for each topic"));
    individualTopicText->setText(TClassProfessorPageTexts::tr("Topic:"));
    individualMinimumText->setText(TClassProfessorPageTexts::tr("Minimum Number of Questions to be Attempted:"));
    individualUpText->setText(TClassProfessorPageTexts::tr("Level Up Threshold %"));
    individualDownText->setText(TClassProfessorPageTexts::tr("Level Down Threshold %"));
    // the topics' names in the new language; the choice stays
    if (session() && session()->topicManager()) {
        const QSharedPointer<TTopicManager> manager = session()->topicManager();
        // A topic missing from the box gives index -1 and is passed over. In the constructor the
        // box is still empty, so this does nothing until the language changes later.
        for (const auto &name : manager->allTopicNames(manager->registeredTopics)) {
            const int index = professorTopic->findData(name.first);
            if (index >= 0)
                professorTopic->setItemText(index, name.second);
        }
    }
}

void TClassProfessorPage::fill()
{
    loading = true;
    // No topic is on show yet, so storeTopic would write nothing.
    currentTopicRow = -1;
    TValueNameList topics;
    if (session() && session()->topicManager()) {
        const QSharedPointer<TTopicManager> manager = session()->topicManager();
        for (const auto &pair : manager->allTopicNames(manager->registeredTopics))
            topics.append(TValueName(pair.first, pair.second));
    }
    // The index change this sets off is ignored because loading is true; showTopic is called by
    // hand at the end instead.
    professorTopic->setList(topics, 0, 0);
    const int row = professorTopic->currentIndex();
    if (cls) {
        use_professor->setChecked(cls->USE_PROFESSOR);
        ignoreAdvice->setChecked(cls->IGNORE_PROFESSOR);
        sameButton->setChecked(cls->USE_GENERAL);
        // setChecked does not emit clicked, so settingsButtonClicked does not run and the frames
        // are switched here.
        sameBox->setEnabled(cls->USE_GENERAL);
        sameQuestions->setValue(cls->MIN_ATTEMPTED);
        // The two boxes limit each other while they are filled. With 30 and 80: down at 30 lifts
        // up from 1 to 30, which in turn caps down at 30; setting up to 80 then raises that cap to
        // 80.
        sameDownPercent->setValue(cls->PERC_DOWN);
        sameUpPercent->setValue(cls->PERC_UP);
        individualButton->setChecked(!cls->USE_GENERAL);
        individualBox->setEnabled(!cls->USE_GENERAL);
    } else {
        // no class: the defaults of a new class, stored nowhere
        const TClass blank;
        use_professor->setChecked(blank.USE_PROFESSOR);
        ignoreAdvice->setChecked(blank.IGNORE_PROFESSOR);
        sameButton->setChecked(true);
        sameQuestions->setValue(blank.MIN_ATTEMPTED);
        sameDownPercent->setValue(blank.PERC_DOWN);
        sameUpPercent->setValue(blank.PERC_UP);
        individualBox->setEnabled(false);
    }
    loading = false;
    showTopic(row);
}

void TClassProfessorPage::showTopic(int row)
{
    // From here on storeTopic writes to this row, so the former topic must already have been
    // stored.
    currentTopicRow = row;
    loading = true;
    int up = defaultUp, down = defaultDown, minimum = defaultMinimum;
    const TClassTopic *topic = cls ? cls->findTopic(professorTopic->valueAt(row, 0)) : nullptr;
    if (topic) {
        up = topic->PERC_UP;
        down = topic->PERC_DOWN;
        minimum = topic->MIN_ATTEMPTED;
    }
    // the limits follow each other: widen them first so the stored values show as stored
    individualDownPercent->setMaximum(100);
    individualUpPercent->setMinimum(1);
    individualDownPercent->setValue(down);
    individualUpPercent->setValue(up);
    individualQuestions->setValue(minimum);
    // A box emits valueChanged only when its value changes. If two topics both have 30 and 80, no
    // slot has run and the widened limits 100 and 1 would remain; these calls put 80 and 30 back
    // and renew the labels.
    on_individualDownPercent_valueChanged(individualDownPercent->value());
    on_individualUpPercent_valueChanged(individualUpPercent->value());
    loading = false;
}

void TClassProfessorPage::storeTopic()
{
    // Uses the remembered row and not the combo box's current one, because during a topic change
    // the box already points to the new topic while the spin boxes still hold the old one's
    // values.
    if (!cls || currentTopicRow < 0)
        return;
    cls->setTopicThresholds(professorTopic->valueAt(currentTopicRow, 0), individualUpPercent->value(),
                            individualDownPercent->value(), individualQuestions->value());
}

bool TClassProfessorPage::canLeave()
{
    if (!cls || loading)
        return true;
    // Both helpers mark the class as modified only on a real difference.
    auto take = [this](bool &field, bool value) {
        if (field != value) {
            field = value;
            cls->modified = true;
        }
    };
    auto takeInt = [this](int &field, int value) {
        if (field != value) {
            field = value;
            cls->modified = true;
        }
    };
    take(cls->USE_PROFESSOR, use_professor->isChecked());
    take(cls->IGNORE_PROFESSOR, ignoreAdvice->isChecked());
    // Stored before the branch below, so that the branch follows the button as it is now and not
    // the setting the class had before.
    take(cls->USE_GENERAL, sameButton->isChecked());
    if (cls->USE_GENERAL) {
        takeInt(cls->PERC_DOWN, sameDownPercent->value());
        takeInt(cls->PERC_UP, sameUpPercent->value());
        takeInt(cls->MIN_ATTEMPTED, sameQuestions->value());
    } else {
        // Only the topic on show is left to store; the others were stored when the user switched
        // away from them.
        storeTopic();
    }
    // A non-null cls came from the session's classes, so session() is not tested again.
    if (!session()->saveClasses()) {
        showError(tr("We couldn't save class details."), session()->lastError());
        return false;
    }
    return true;
}

void TClassProfessorPage::on_professorTopic_currentIndexChanged(int row)
{
    if (loading)
        return;
    // Store first: showTopic moves currentTopicRow and overwrites the spin boxes, and the old
    // topic's edits would be lost.
    storeTopic();
    showTopic(row);
}

void TClassProfessorPage::settingsButtonClicked()
{
    // Serves both radio buttons and reads which one is checked, whichever was clicked.
    if (loading)
        return;
    if (sameButton->isChecked()) {
        // The frame is enabled before the focus is set, since Qt gives no focus to a disabled
        // widget.
        sameBox->setEnabled(true);
        individualBox->setEnabled(false);
        sameDownPercent->setFocus();
    } else {
        individualBox->setEnabled(true);
        sameBox->setEnabled(false);
        professorTopic->setFocus();
    }
}

void TClassProfessorPage::on_sameButton_clicked() { settingsButtonClicked(); }

void TClassProfessorPage::on_individualButton_clicked() { settingsButtonClicked(); }

void TClassProfessorPage::on_sameUpPercent_valueChanged(int value)
{
    // With up at 80, down can be 1 to 80 and its label reads "Level Down Threshold 1-80%". Works
    // during loading too, as fill needs the limits set.
    sameDownPercent->setMaximum(value);
    sameDownText->setText(tr("Level Down Threshold 1-%1%").arg(value));
}

void TClassProfessorPage::on_sameDownPercent_valueChanged(int value)
{
    // The counterpart: with down at 30, up can be 30 to 100.
    sameUpPercent->setMinimum(value);
    sameUpText->setText(tr("Level Up Threshold %1-100%").arg(value));
}

void TClassProfessorPage::on_individualUpPercent_valueChanged(int value)
{
    // As for the shared settings, but also called directly by showTopic, so it must not depend on
    // a real change of value or skip its work while loading is true.
    individualDownPercent->setMaximum(value);
    individualDownText->setText(tr("Level Down Threshold 1-%1%").arg(value));
}

void TClassProfessorPage::on_individualDownPercent_valueChanged(int value)
{
    // Sets the lower limit of up for the topic on show; showTopic resets it to 1 before the next
    // topic's values go in.
    individualUpPercent->setMinimum(value);
    individualUpText->setText(tr("Level Up Threshold %1-100%").arg(value));
}

TAdminForm *showClassProfessorPage(TAppSession *session, QWidget *window, int classNum)
{
    // The page has no parent of its own when it is made; the form receives it together with the
    // window to show it under.
    return new TAdminFormGeneric(new TClassProfessorPage(13, session, nullptr, classNum), window,
                                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                     | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}
