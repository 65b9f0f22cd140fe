#include "app/mainpagesettingsmenu.h"

TMainPageSettingsMenu::TMainPageSettingsMenu(TAppSession *session, QWidget *parent)
    : QMenu(parent), m_session(session)
{
    setObjectName(QStringLiteral("mainPageSettingsMenu"));
}

void TMainPageSettingsMenu::updateVisibility() {}

void TMainPageSettingsMenu::retranslate() {}

void TMainPageSettingsMenu::actionTriggered(QAction *) {}

bool TMainPageSettingsMenu::hasEntries() const
{
    for (QAction *action : actions()) {
        if (!action->isSeparator() && action->isVisible())
            return true;
    }
    return false;
}
