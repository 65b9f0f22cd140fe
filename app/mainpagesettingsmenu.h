#pragma once

// The pop-up menu of the Settings page button: the settings forms, the
// microphone set-up, the update check, the own details and the about box,
// each shown by the user's access level.

#include <QHash>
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
    // The entry created with the untranslated text, nullptr when there is none.
    QAction *entry(const char *text) const;

signals:
    void showAdmin(int formId, qulonglong showPage, int currentNum);

public slots:
    void updateContent();

private:
    QAction *addEntry(const char *text, int adminId, qulonglong tab);

    TAppSession *m_session;
    QHash<QAction *, const char *> m_texts;
};

// Runs the update check for parent; a chosen content update is emitted by done.
void runUpdateCheck(QWidget *parent, const std::function<void()> &done);
// Runs the about box for the session's current user.
void runAboutBox(TAppSession *session, QWidget *parent);
