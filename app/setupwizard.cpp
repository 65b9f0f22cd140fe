/*
 * Runs the first-start wizard: language and terminology, sound device, and the first user's
 * account. The constructor builds all three pages from the program settings, then removes those
 * that do not apply, so a page id of -1 means the page is not shown. The user cannot cancel; the
 * wizard ends through accept(), or through reject() after an error. On finishing, the user is
 * committed first, then the settings with the syllabus terminology, and last the run-once flag
 * goes to the ini file. With a cloud database only the ini file is written.
 */
#include "app/setupwizard.h"
#include "app/startup.h"

#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "session/appsession.h"
#include "settings/pages/languagepages.h"
#include "settings/pages/soundpages.h"
#include "settings/programsettings.h"
#include "sound/wave/wavedevices.h"
#include "users/edituser.h"
#include "users/user.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/widgetutilities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace {
// The first user starts like a self-enrolled one: both programs and the
// default class, which the user page does not show.
std::unique_ptr<TUser> newAdministrator()
{
    // The login name is cleared so that the account page starts with an empty name field.
    std::unique_ptr<TUser> user(newUserFromLogin(-1, 1));
    user->LOGIN_NAME.clear();
    return user;
}

QWizardPage *newPage(QWizard *wizard, const char *name)
{
    auto *p = new QWizardPage(wizard);
    p->setObjectName(QLatin1String(name));
    return p;
}
QGroupBox *group(QWidget *parent, const char *name)
{
    auto *g = new QGroupBox(parent);
    g->setObjectName(QLatin1String(name));
    return g;
}
}

TSetupWizard::TSetupWizard(TAppSession *session, QWidget *parent)
    : QWizard(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmSetupWizard"));
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(QWizard::NoCancelButton | QWizard::HelpButtonOnRight);
    setModal(true);
    // Without a session the database member keeps its default value; accept() also copes with a
    // null session and then skips the syllabus update.
    m_flagsHelper = new TWindowFlagsHelper(this, dialogWindowFlags);
    if (session)
        m_database = session->mainDatabase();
    TProgramSettings *s = programSettings();

    wizardPageLanguageTerminology = newPage(this, "wizardPageLanguageTerminology");
    auto *languageLayout = new QVBoxLayout(wizardPageLanguageTerminology);
    grpBoxLanguage = group(wizardPageLanguageTerminology, "grpBoxLanguage");
    settingsLanguage = new TSettingsLanguage(grpBoxLanguage);
    settingsLanguage->setObjectName(QStringLiteral("settingsLanguage"));
    (new QVBoxLayout(grpBoxLanguage))->addWidget(settingsLanguage);
    grpTerminology = group(wizardPageLanguageTerminology, "grpTerminology");
    auto *terms = new QVBoxLayout(grpTerminology);
    settingsNoteNames = new TSettingsNoteNames(grpTerminology);
    settingsNoteNames->setObjectName(QStringLiteral("settingsNoteNames"));
    settingsHarmony = new TSettingsHarmony(grpTerminology);
    settingsHarmony->setObjectName(QStringLiteral("settingsHarmony"));
    terms->addWidget(settingsNoteNames);
    terms->addWidget(settingsHarmony);
    languageLayout->addWidget(grpBoxLanguage);
    languageLayout->addWidget(grpTerminology);
    // The list is filled before the stored language is selected in it.
    settingsLanguage->fillLanguages();
    settingsLanguage->setLanguage(s->LANG_CURRENT);
    settingsNoteNames->setRhythmNames(s->LANG_RHYTHM);
    settingsNoteNames->setGermanNotation(s->LANG_GERMAN_NOTATION);
    settingsHarmony->setChordLabels(s->LANG_CHOPRO);
    // Connected only after the stored values are set, so a signal sent while the language is being
    // selected cannot replace the stored German notation setting.
    connect(settingsLanguage, &TSettingsLanguage::setGermanNotation, settingsNoteNames,
            &TSettingsNoteNames::setGermanNotation);

    // the sound page: the output device with its test, volume and sound effects
    wizardPageSound = newPage(this, "wizardPageSound");
    auto *soundLayout = new QVBoxLayout(wizardPageSound);
    settingsWaveOptions = new TSettingsWaveOptions(wizardPageSound);
    settingsWaveOptions->setObjectName(QStringLiteral("settingsWaveOptions"));
    settingsWaveOptions->loadSoundFlags();
    settingsWaveOptions->autoSwitchBox()->hide();
    if (QWidget *optionsLabel = settingsWaveOptions->findChild<QWidget *>(QStringLiteral("label_2")))
        optionsLabel->hide();
    // the students' override is the administration's, not a first start's
    settingsWaveOptions->setCloudControlsVisible(false);
    soundInstructions = new QLabel(wizardPageSound);
    soundInstructions->setObjectName(QStringLiteral("soundInstructions"));
    soundInstructions->setWordWrap(true);
    soundLayout->addWidget(settingsWaveOptions);
    soundLayout->addWidget(soundInstructions);
    soundLayout->addStretch(1);
    // Without a wave system the whole block is skipped and the stored device names stay untouched.
    // The devices are enumerated before their names are read.
    if (TWaveSystem *wave = TWaveSystem::instance()) {
        wave->enumerateOutputs();
        wave->enumerateInputs();
        const QStringList outputs = wave->outputDeviceNames();
        settingsWaveOptions->setDevices(outputs);
        const int defaultOutput = wave->defaultOutputIndex();
        // The system default is taken only when no device is stored, and only if its index lies in
        // the list: with two outputs, 0 and 1 are accepted, -1 and 2 are not. Setting the modified
        // flag makes accept() write the choice to the database.
        if (s->wave_output_device.isEmpty() && defaultOutput >= 0 && defaultOutput < outputs.size()) {
            s->wave_output_device = outputs.at(defaultOutput);
            s->modified = true;
        }
        if (!s->wave_output_device.isEmpty())
            settingsWaveOptions->selectDevice(s->wave_output_device);
        else
            settingsWaveOptions->deviceList()->setCurrentIndex(-1);
        // the stored name as the device list spells it
        const QString chosen = settingsWaveOptions->deviceList()->currentText();
        // Adopts the list's spelling only where the names differ in case alone: a stored "usb
        // speakers" becomes "USB Speakers". If the list shows some other device, the stored name
        // is kept, so a device that is merely unplugged is not forgotten.
        if (!chosen.isEmpty() && chosen != s->wave_output_device
            && chosen.compare(s->wave_output_device, Qt::CaseInsensitive) == 0) {
            s->wave_output_device = chosen;
            s->modified = true;
        }
        s->activeWaveOutputDevice = s->wave_output_device;
        const QStringList inputs = wave->inputDeviceNames();
        if (s->waveInputDevice.isEmpty() && wave->defaultInputIndex() >= 0 && wave->defaultInputIndex() < inputs.size()) {
            s->waveInputDevice = inputs.at(wave->defaultInputIndex());
            s->modified = true;
        }
        s->mic_input_device = s->waveInputDevice;
    }

    wizardPageUser = newPage(this, "wizardPageUser");
    auto *userLayout = new QVBoxLayout(wizardPageUser);
    userInstructions = new QLabel(wizardPageUser);
    userInstructions->setObjectName(QStringLiteral("userInstructions"));
    userInstructions->setWordWrap(true);
    grpUser = group(wizardPageUser, "grpUser");
    editUser = new TEditUser(grpUser);
    editUser->setObjectName(QStringLiteral("editUser"));
    editUser->setFormType(TEditUser::eufSetupWizard);
    (new QVBoxLayout(grpUser))->addWidget(editUser);
    userLayout->addWidget(userInstructions);
    userLayout->addWidget(grpUser);
    editUser->loadLookups(m_database);
    // This user only supplies the form's starting values. accept() makes a new one and has the
    // form fill it in.
    editUser->setUser(*newAdministrator(), false);

    // QWizard numbers added pages from 0, so the language page has id 0 and the user page 2. That
    // is why the page tests use >= 0 and -1 marks a removed page.
    m_languageId = addPage(wizardPageLanguageTerminology);
    m_soundId = addPage(wizardPageSound);
    m_userId = addPage(wizardPageUser);
    connect(this, &QWizard::currentIdChanged, this, &TSetupWizard::currentIdChanged);
    retranslate();

    TTaskResult counted;
    // A cloud database or an existing user rules out the account page. In the cloud case the users
    // are not counted at all, and the language page goes too, which leaves the sound page alone.
    // removePage does not delete the page, so retranslate() and changeEvent() can still use its
    // widgets.
    if (s->databaseCloud || countUsers(counted, m_database) > 0) {
        removePage(m_userId);
        m_userId = -1;
    }
    if (s->databaseCloud) {
        removePage(m_languageId);
        m_languageId = -1;
    }
    // the devices open now, so that "Test Speakers" plays on the chosen one
    if (IStartupSound *sound = startupSound())
        sound->openAllDevices(this);
}

bool TSetupWizard::hasUserPage() const { return m_userId >= 0; }
bool TSetupWizard::hasLanguagePage() const { return m_languageId >= 0; }

void TSetupWizard::retranslate()
{
    const QString name = programSettings()->programName;
    setWindowTitle(name + tr(" Setup"));
    wizardPageLanguageTerminology->setTitle(tr("Language and Terminology"));
    wizardPageSound->setTitle(tr("Sound Settings"));
    wizardPageUser->setTitle(tr("User Account"));
    grpBoxLanguage->setTitle(tr("Language"));
    grpTerminology->setTitle(tr("Terminology"));
    settingsWaveOptions->retranslateUi();
    grpUser->setTitle(tr("Login Details"));
    soundInstructions->setText(tr("Musical questions and program sounds are played back using your sound device.  "
                                  "Choose the most appropriate device and use the 'Test Speakers' button to check the "
                                  "playback."));
    userInstructions->setText(tr("%1 requires you to enter a name and password when you enter the program.  Type in "
                                 "a User Name and Password and choose a voice type.  You will be given SYSTEM "
                                 "ADMINISTRATOR access to %1.").arg(name));
    settingsNoteNames->retranslate();
    settingsHarmony->retranslate();
    translateWizardButtons(this);
}

void TSetupWizard::currentIdChanged(int)
{
    // The wizard has no current page while its id is -1, hence the null test before the focus
    // moves.
    translateWizardButtons(this);
    if (currentPage())
        focusFirstChild(currentPage());
}

void TSetupWizard::fitSize()
{
    // Takes the largest width and height over the remaining pages, so the window keeps one size
    // from page to page, then adds room for the wizard's frame and buttons. With a largest page of
    // 560 x 400, the width stays at 600; at 96 dpi the result is 620 x 540, at 144 dpi 630 x 610.
    QSize size(600, 0);
    for (int id : pageIds()) {
        QWizardPage *p = page(id);
        // Activating the layout brings the size hints up to date after texts have changed.
        if (p->layout())
            p->layout()->activate();
        size = size.expandedTo(p->sizeHint()).expandedTo(p->minimumSizeHint());
    }
    const qreal scale = logicalDpiX() / 96.0;
    size += QSize(qRound(20 * scale), qRound(140 * scale));
    setMinimumSize(size);
    resize(size);
}

void TSetupWizard::showEvent(QShowEvent *event)
{
    fitSize();
    QWizard::showEvent(event);
}

void TSetupWizard::changeEvent(QEvent *event)
{
    // The size is worked out last, since new texts and lookup entries may need more room.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        editUser->refreshLookups();
        fitSize();
    }
    QWizard::changeEvent(event);
}

void TSetupWizard::closeEvent(QCloseEvent *event)
{
    // Refuses the window's close button; with no Cancel button and Escape swallowed below,
    // first-time setup cannot be skipped by accident.
    event->ignore();
}

void TSetupWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return;
    QWizard::keyPressEvent(event);
}

void TSetupWizard::fail(const QString &message, const TTaskResult &detail)
{
    // Shows the error before closing, because the box uses the wizard as its parent. Callers must
    // return straight afterwards.
    showErrorBox(this, windowTitle(), message, detail, true);
    reject();
}

void TSetupWizard::accept()
{
    TProgramSettings *s = programSettings();
    // A validation error leaves the wizard open, so the user can correct the entry.
    if (hasUserPage() && currentId() == m_userId) {
        const QString error = editUser->validate(true);
        if (!error.isEmpty()) {
            showErrorBox(this, windowTitle(), error, false);
            return;
        }
    }
    const bool ranBefore = s->programRunOnce;
    if (s->databaseCloud) {
        if (saveRunOnce(ranBefore))
            QWizard::accept();
        return;
    }
    TTaskResult result;
    if (hasUserPage()) {
        const std::unique_ptr<TUser> created = newAdministrator();
        TUser &user = *created;
        editUser->getUser(user);
        // Set after getUser(), so nothing taken from the form can change the access level.
        user.USER_ACCESS = 3;
        TDbTransaction transaction(m_database);
        if (!user.createNew(result, m_database)) {
            fail(tr("Sorry.  We couldn't save your user details due to a database problem."), result);
            return;
        }
        if (!transaction.commit(result)) {
            fail(tr("Sorry.  We couldn't commit your user details due to a database problem."), result);
            return;
        }
        m_userNum = user.USER_NUM;
        s->SECURITY_LEVEL = 2;
        // Forces the settings block below to run, so the new security level is stored. The user is
        // already committed by then and remains even if saving the settings fails.
        s->modified = true;
    } else if (!ranBefore && s->SECURITY_LEVEL != 2) {
        // Reached when there is no account page, for example after an earlier attempt that stored
        // the user but failed later. Only a first run sets the level; on later runs a different
        // stored level is kept.
        s->SECURITY_LEVEL = 2;
        s->modified = true;
    }
    if (s->modified) {
        // Settings and syllabus terminology share one transaction, so they are committed together
        // or not at all.
        TDbTransaction transaction(m_database);
        if (!s->saveToDatabase(result, m_database)) {
            fail(tr("Sorry.  We couldn't save your user program details due to a database problem."), result);
            return;
        }
        QSharedPointer<TSyllabusList> syllabi = m_session ? m_session->syllabi() : QSharedPointer<TSyllabusList>();
        if (syllabi && !syllabi->updateSyllabusTerminology(result, m_database, s->LANG_RHYTHM, s->LANG_CHOPRO,
                                                           s->LANG_CADENCE, s->LANG_CADENCE)) {
            fail(tr("Sorry.  We couldn't update your syllabus terminology due to a database problem."), result);
            return;
        }
        if (!transaction.commit(result)) {
            fail(tr("Sorry.  We couldn't commit your user program details due to a database problem."), result);
            return;
        }
    }
    // the first run counts as done only once the database work has committed
    if (saveRunOnce(ranBefore))
        QWizard::accept();
}

// Sets the flag before writing because the ini file is saved from the settings object. If writing
// fails, the old value is put back, the wizard is rejected and false tells accept() not to finish;
// database work already committed stays.
bool TSetupWizard::saveRunOnce(bool ranBefore)
{
    TProgramSettings *s = programSettings();
    s->programRunOnce = true;
    if (s->saveToIni())
        return true;
    s->programRunOnce = ranBefore;
    showErrorBox(this, windowTitle(),
                 tr("Sorry.  We couldn't save your settings due to a problem writing to your ini file.") + QLatin1Char('\n')
                     + tr("Note that you need to be logged into your computer as an Administrator when you run "
                          "%1 for the first time.").arg(s->programName),
                 true);
    reject();
    return false;
}
