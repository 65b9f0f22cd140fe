/*
 * Shows and stores the metronome and controller switches of one class. The constructor builds the
 * widgets, retranslate gives them their texts and fill copies the class's flags into the check
 * boxes. Nothing is written while the user clicks: canLeave compares the boxes with the class,
 * copies what differs and saves. The class is looked up by number each time and not kept as a
 * pointer.
 */
#include "courses/editors/classmetropage.h"

#include "admin/adminformgeneric.h"
#include "session/appsession.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Gives the widget texts the translation context classMetroPage. The window title and the error
// message use the page's own tr instead, so their translations are found under another context.
struct TClassMetroPageTexts
{
    Q_DECLARE_TR_FUNCTIONS(classMetroPage)
};
} // namespace

namespace {
// Makes a child widget with its object name set; the parent deletes it, as usual in Qt.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

const Qt::WindowFlags fixedFormFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                       | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
}

TClassMetroPage::TClassMetroPage(int pageId, TAppSession *session, QWidget *parent, int classNum)
    : TAdminPage(pageId, session, parent), classNum(classNum)
{
    // Stays true until fill has finished, so canLeave stores nothing from half-built check boxes.
    loading = true;
    setObjectName(QStringLiteral("classMetroPage"));
    resize(378, 268);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(20);

    metronomeGroup = named<QGroupBox>(this, "metronomeGroup");
    auto *metro = new QVBoxLayout(metronomeGroup);
    metro->setObjectName(QStringLiteral("verticalLayout"));
    metro->addSpacing(0);
    use_metro_rhy = named<QCheckBox>(metronomeGroup, "use_metro_rhy");
    user_chg_metro = named<QCheckBox>(metronomeGroup, "user_chg_metro");
    metro->addWidget(use_metro_rhy);
    metro->addWidget(user_chg_metro);
    layout->addWidget(metronomeGroup);

    controllerGroup = named<QGroupBox>(this, "controllerGroup");
    auto *controllers = new QVBoxLayout(controllerGroup);
    controllers->setObjectName(QStringLiteral("verticalLayout_2"));
    label = named<QLabel>(controllerGroup, "label");
    label->setWordWrap(true);
    use_keyboard = named<QCheckBox>(controllerGroup, "use_keyboard");
    use_guitar = named<QCheckBox>(controllerGroup, "use_guitar");
    use_midi_keyboard = named<QCheckBox>(controllerGroup, "use_midi_keyboard");
    use_solfege = named<QCheckBox>(controllerGroup, "use_solfege");
    controllers->addWidget(label);
    for (QCheckBox *b : {use_keyboard, use_guitar, use_midi_keyboard, use_solfege})
        controllers->addWidget(b);
    layout->addWidget(controllerGroup);
    layout->addStretch(1);
    setTabOrder(use_metro_rhy, user_chg_metro);
    // Both retranslate and fill use the widget pointers without a test, so they come after all
    // widgets are made.
    retranslate();
    addButtonImages(this);
    fill();
}

TClassMetroPage::~TClassMetroPage() = default;

QString TClassMetroPage::helpPath() const
{
    return QStringLiteral("/admin/class_metro.html");
}

void TClassMetroPage::retranslate()
{
    // Sets texts only. The check marks and the window title come from fill, so calling this again
    // for another language keeps the user's unsaved choices.
    metronomeGroup->setTitle(TClassMetroPageTexts::tr("Metronome"));
    use_metro_rhy->setText(TClassMetroPageTexts::tr("Enable the metronome in relevant topics"));
    user_chg_metro->setText(
        TClassMetroPageTexts::tr("Allow students to enable or disable the metronome during practice"));
    controllerGroup->setTitle(TClassMetroPageTexts::tr("Onscreen controller settings"));
    label->setText(TClassMetroPageTexts::tr(
        "Uncheck to disable the controller in all topics.\nCheck to enable depending on the drill settings. "));
    use_keyboard->setText(TClassMetroPageTexts::tr("Keyboard"));
    use_guitar->setText(TClassMetroPageTexts::tr("Guitar"));
    use_midi_keyboard->setText(TClassMetroPageTexts::tr("External midi input"));
    use_solfege->setText(TClassMetroPageTexts::tr("Solfege"));
}

TClass *TClassMetroPage::findClass() const
{
    // The result may be null, and both callers deal with that: fill shows blankClass, canLeave has
    // nothing to store.
    if (!session() || !session()->classes())
        return nullptr;
    return session()->classes()->findNum(classNum);
}

void TClassMetroPage::fill()
{
    loading = true;
    const TClass *cls = findClass();
    // The pointer is const, so the blank class only lends its default values to the boxes.
    if (!cls)
        cls = &blankClass;
    setWindowTitle(tr("Metronome & Controllers Settings - %1").arg(cls->CLASS_NAME));
    use_metro_rhy->setChecked(cls->USE_METRO);
    user_chg_metro->setChecked(cls->USER_CHG_METRO);
    use_guitar->setChecked(cls->USE_GUITAR);
    use_keyboard->setChecked(cls->USE_KEYBOARD);
    use_midi_keyboard->setChecked(cls->USE_MIDI_KEYBOARD);
    use_solfege->setChecked(cls->USE_SOLFEGE);
    loading = false;
}

bool TClassMetroPage::canLeave()
{
    // With no valid class number, or before fill is done, the page can be left and nothing is
    // stored.
    if (classNum <= 0 || loading)
        return true;
    TClass *cls = findClass();
    if (!cls)
        return true;
    // Marks the class as modified only when a box differs from its field; a modified flag set
    // earlier is never cleared here.
    auto take = [cls](bool &field, const QCheckBox *box) {
        if (field != box->isChecked()) {
            field = box->isChecked();
            cls->modified = true;
        }
    };
    take(cls->USE_METRO, use_metro_rhy);
    take(cls->USER_CHG_METRO, user_chg_metro);
    take(cls->USE_KEYBOARD, use_keyboard);
    take(cls->USE_MIDI_KEYBOARD, use_midi_keyboard);
    take(cls->USE_GUITAR, use_guitar);
    take(cls->USE_SOLFEGE, use_solfege);
    // session() needs no test here, since findClass returns a class only when there is a session.
    // A failed save shows the error and keeps the user on the page, while the class already holds
    // the new values.
    if (!session()->saveClasses()) {
        showError(tr("We couldn't save class details."), session()->lastError());
        return false;
    }
    return true;
}

TAdminForm *showClassMetroPage(TAppSession *session, QWidget *window, int classNum)
{
    // The page is made without a parent and handed to the form, which shows it under the given
    // window.
    return new TAdminFormGeneric(new TClassMetroPage(13, session, nullptr, classNum), window, fixedFormFlags);
}
