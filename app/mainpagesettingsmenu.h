#pragma once

// The pop-up menu of the Settings page button. Its entries join later; until
// then it holds none and the container hides the Settings button.

#include <QMenu>

class TAppSession;

class TMainPageSettingsMenu : public QMenu
{
    Q_OBJECT
public:
    TMainPageSettingsMenu(TAppSession *session, QWidget *parent);

    void updateVisibility();
    void retranslate();
    void actionTriggered(QAction *action);
    bool hasEntries() const;

signals:
    void showAdmin(int formId, qulonglong showPage, int currentNum);

private:
    TAppSession *m_session;
};
