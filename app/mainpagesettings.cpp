/*
 * Builds a page of push buttons, most of which only emit showAdmin with a form number and leave
 * the opening of that form to whoever is connected. The factory hands such a page to the page
 * registry's create calls. The constructor makes the buttons, lays them out in two columns,
 * connects them by object name and then hides some according to the login. The about box and the
 * update check go through the run functions that the settings menu uses too.
 */
#include "app/mainpagesettings.h"

#include "admin/adminregistry.h"
#include "app/mainpagesettingsmenu.h"
#include "session/appsession.h"
#include "settings/programsettings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
class TMainPageSettingsADMIN_SETTINGS : public TAdminPageFactory
{
public:
    TMainPageSettingsADMIN_SETTINGS()
        : TAdminPageFactory(ADMIN_SETTINGS, QStringLiteral("settings"), QT_TRANSLATE_NOOP("TAdminPage", "Settings"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TMainPageSettings(pageId(), session, parent);
    }
};
}

void registerSettingsPage()
{
    // The local static is built on the first call and lives until the program ends, so a second
    // call constructs nothing new.
    static TMainPageSettingsADMIN_SETTINGS factory;
    Q_UNUSED(factory)
}

// The object name matters beyond styling: connectSlotsByName pairs "btnSound" with
// on_btnSound_clicked, so a changed name leaves the button without its slot. A null style leaves
// the property unset.
QPushButton *TMainPageSettings::addButton(const char *name, const char *style)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    if (style)
        button->setProperty("style", QLatin1String(style));
    return button;
}

TMainPageSettings::TMainPageSettings(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    setObjectName(QStringLiteral("MainPageSettings"));
    btnNetwork = addButton("btnNetwork", "btnBlank");
    btnSecurity = addButton("btnSecurity", "btnBlank");
    btnUserSettings = addButton("btnUserSettings", "btnBlank");
    btnSound = addButton("btnSound", nullptr);
    btnMicSetup = addButton("btnMicSetup", "btnBlank");
    btnLanguage = addButton("btnLanguage", "btnBlank");
    btnAbout = addButton("btnAbout", "btnBlank");
    btnCheckUpdate = addButton("btnCheckUpdate", nullptr);
    btnChangeDetails = addButton("btnChangeDetails", nullptr);

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    for (QPushButton *b : {btnNetwork, btnSecurity, btnUserSettings, btnSound, btnMicSetup, btnLanguage})
        left->addWidget(b);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    for (QPushButton *b : {btnAbout, btnCheckUpdate, btnChangeDetails})
        right->addWidget(b);
    right->addStretch(1);
    layout->addLayout(left);
    layout->addSpacing(40);
    layout->addLayout(right);
    layout->addStretch(1);
    // setTabOrder links two widgets at a time, so each button is chained to the one before it:
    // down the left column, then down the right.
    QWidget *previous = nullptr;
    for (QPushButton *b : {btnNetwork, btnSecurity, btnUserSettings, btnSound, btnMicSetup, btnLanguage, btnAbout,
                           btnCheckUpdate, btnChangeDetails}) {
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
    // Must come after the buttons exist as named children, as it looks them up at this moment.
    QMetaObject::connectSlotsByName(this);
    retranslate();

    // the page's rule concerns students only: teachers and administrators see every button
    const bool student = session && session->isStudentLogin();
    // A student on a local database is left with About and Change your details; a cloud database
    // adds sound, microphone, language and the update check. Without a session nobody counts as a
    // student.
    const bool cloud = programSettings()->databaseCloud;
    for (QPushButton *b : {btnNetwork, btnSecurity, btnUserSettings})
        b->setVisible(!student);
    for (QPushButton *b : {btnSound, btnMicSetup, btnLanguage, btnCheckUpdate})
        b->setVisible(!student || cloud);
}

void TMainPageSettings::retranslate()
{
    btnNetwork->setText(tr("&Network"));
    btnSecurity->setText(tr("Secur&ity"));
    btnUserSettings->setText(tr("Scoring and Users"));
    btnSound->setText(tr("S&ound"));
    btnMicSetup->setText(tr("Microphone"));
    btnLanguage->setText(tr("&Language"));
    btnAbout->setText(tr("&About"));
    btnCheckUpdate->setText(tr("Check &Update"));
    btnChangeDetails->setText(tr("Change your details"));
}

void TMainPageSettings::updateContent() { emit showAdmin(78, 0, 0); }
void TMainPageSettings::on_btnNetwork_clicked() { emit showAdmin(12, 0, 0); }
void TMainPageSettings::on_btnSecurity_clicked() { emit showAdmin(11, 0, 0); }
void TMainPageSettings::on_btnUserSettings_clicked() { emit showAdmin(10, 1, 0); }
void TMainPageSettings::on_btnSound_clicked() { emit showAdmin(21, 0, 0); }
void TMainPageSettings::on_btnMicSetup_clicked() { emit showAdmin(75, 0, 0); }
void TMainPageSettings::on_btnLanguage_clicked() { emit showAdmin(16, 0, 0); }
void TMainPageSettings::on_btnChangeDetails_clicked() { emit showAdmin(70, 0, 0); }

void TMainPageSettings::on_btnAbout_clicked()
{
    runAboutBox(session(), this);
}

void TMainPageSettings::on_btnCheckUpdate_clicked()
{
    // The callback runs inside this call, before runUpdateCheck returns.
    runUpdateCheck(this, [this] { updateContent(); });
}
