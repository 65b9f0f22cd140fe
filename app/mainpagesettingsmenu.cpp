/*
 * Offers the settings forms as a pop-up menu and holds the two run functions that the settings
 * page uses as well. Each entry carries its form number and tab as action data; actionTriggered
 * reads them back and either emits showAdmin or, for the two negative ids, runs the task here. The
 * untranslated texts kept in m_texts serve both as the list of the menu's own entries and as the
 * source for a later translation.
 */
#include "app/mainpagesettingsmenu.h"

#include "app/useractions.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/user.h"
#include "widgets/forms.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScopedPointer>

namespace {
const char *const menuContext = "TMainPageSettingsMenu";
// The entries that run something themselves rather than asking the main window.
constexpr int checkUpdateId = -1;
// Negative, so that these ids cannot be mistaken for the positive form numbers that share the same
// data field.
constexpr int aboutId = -2;
}

void runUpdateCheck(QWidget *parent, const std::function<void()> &done)
{
    const auto &check = userActionDialogs().checkUpdate;
    if (!check) {
        IMessageRoutines(parent).showInformation(
            QCoreApplication::translate("TMainPageSettingsMenu", "Check for update"), userActionUnavailableText());
        return;
    }
    // done runs only when the check returns true, and an empty function is accepted.
    if (check(parent) && done)
        done();
}

void runAboutBox(TAppSession *session, QWidget *parent)
{
    const auto &factory = userActionDialogs().about;
    if (!factory) {
        IMessageRoutines(parent).showInformation(QCoreApplication::translate("TMainPageSettingsMenu", "About"),
                                                 userActionUnavailableText());
        return;
    }
    const QSharedPointer<TUser> user = session ? session->currentUser() : QSharedPointer<TUser>();
    // Stands in when nobody is logged in, as the factory needs a user object. It is declared
    // before the dialog and so outlives it.
    TUser none;
    QScopedPointer<QDialog> dialog(factory(user ? *user : none, parent));
    if (dialog)
        dialog->exec();
}

TMainPageSettingsMenu::TMainPageSettingsMenu(TAppSession *session, QWidget *parent)
    : QMenu(parent), m_session(session)
{
    setObjectName(QStringLiteral("mainPageSettingsMenu"));
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Network"), 12, 0);
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Security"), 11, 0);
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Users and Passwords"), 10, 1);
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Scoring"), 14, 1);
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Sound"), 21, 0);
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Microphone"), 75, 0);
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Language"), 16, 0);
    addSeparator();
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Check for update"), checkUpdateId, 0);
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Change your details"), 70, 0);
    addSeparator();
    addEntry(QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "About"), aboutId, 0);
    retranslate();
    updateVisibility();
}

// m_texts keeps the pointer and not a copy, so text must be a literal or otherwise outlive the
// menu.
QAction *TMainPageSettingsMenu::addEntry(const char *text, int adminId, qulonglong tab)
{
    QAction *action = addAction(QString::fromLatin1(text));
    action->setData(QVariantList{adminId, tab});
    m_texts.insert(action, text);
    return action;
}

// Compares the characters, not the pointers, so an equal text from another source file finds its
// entry. The language shown does not matter.
QAction *TMainPageSettingsMenu::entry(const char *text) const
{
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        if (qstrcmp(it.value(), text) == 0)
            return it.key();
    return nullptr;
}

void TMainPageSettingsMenu::updateVisibility()
{
    const bool cloud = programSettings()->databaseCloud;
    // Without a session the menu behaves as for an administrator.
    const bool admin = m_session ? m_session->hasAccessLevel(2) : true;
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        bool visible = true;
        // The cases are the ids given to addEntry. Network (12) stays hidden for everybody; Sound
        // and the update check need access level 2 or a cloud database; 75, 70 and About fall to
        // the default and stay visible.
        switch (it.key()->data().toList().value(0).toInt()) {
        case 12:
            visible = false;
            break;
        case 11: case 10: case 14: case 16:
            visible = admin;
            break;
        case 21: case checkUpdateId:
            visible = admin || cloud;
            break;
        default:
            break;
        }
        it.key()->setVisible(visible);
    }
}

void TMainPageSettingsMenu::retranslate()
{
    const QList<QAction *> list = actions();
    for (int i = list.size() - 1; i >= 0; --i) {
        QAction *action = list.at(i);
        const char *text = m_texts.value(action, nullptr);
        if (text && !action->text().isEmpty())
            action->setText(QCoreApplication::translate(menuContext, text));
    }
}

void TMainPageSettingsMenu::actionTriggered(QAction *action)
{
    // Separators are not in m_texts, and neither are actions of other menus, so both end here.
    if (!action || !m_texts.contains(action))
        return;
    const QVariantList data = action->data().toList();
    const int id = data.value(0).toInt();
    QWidget *top = parentWidget() ? parentWidget()->window() : nullptr;
    if (id == checkUpdateId)
        runUpdateCheck(top, [this] { updateContent(); });
    else if (id == aboutId)
        runAboutBox(m_session, top);
    else
        emit showAdmin(id, data.value(1).toULongLong(), 0);
}

void TMainPageSettingsMenu::updateContent()
{
    emit showAdmin(78, 0, 0);
}

// Separators do not count: a menu with only those left visible reports false.
bool TMainPageSettingsMenu::hasEntries() const
{
    for (QAction *action : actions()) {
        if (!action->isSeparator() && action->isVisible())
            return true;
    }
    return false;
}
