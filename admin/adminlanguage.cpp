/*
 * Lets the user choose the program's language and its terms for note names, harmony and cadences,
 * and saves them when the window closes. The constructor builds the form, fills it from the
 * program settings and remembers the rhythm, chord and cadence terms as they were. The Close
 * button, Escape and the title bar all lead to closeEvent, which calls saveLanguage and keeps the
 * window open if that fails. Saving has two stages, each with its own transaction: first the
 * settings row, then, if a remembered term changed and the user agrees, the terminology of the
 * syllabi.
 */
#include "admin/adminlanguage.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "session/appsession.h"
#include "settings/pages/languagepages.h"
#include "settings/programsettings.h"

namespace {
// The parent owns the new widget. The object name is what style sheets and findChild use to find
// it, so it should stay equal to the member's name.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
class TfrmAdminLanguageADMIN_LANG_TERM : public TRegisteredAdmin
{
public:
    TfrmAdminLanguageADMIN_LANG_TERM() : TRegisteredAdmin(ADMIN_LANG_TERM) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmAdminLanguage(formId(), session, parent);
    }
};
} // namespace

// The registration object is built on the first call and lives until the program ends, so calling
// this again adds nothing.
void registerAdminLanguageForm()
{
    static TfrmAdminLanguageADMIN_LANG_TERM registration;
    Q_UNUSED(registration)
}

TfrmAdminLanguage::TfrmAdminLanguage(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, Qt::Window)
{
    const TProgramSettings *settings = programSettings();
    // saveLanguage compares these three values with the settings to see whether the terms changed.
    // The language and the German notation are not remembered, so changing just those is saved
    // without the question about syllabi.
    m_rhythm = settings->LANG_RHYTHM;
    m_chopro = settings->LANG_CHOPRO;
    m_cadence = settings->LANG_CADENCE;
    setObjectName(QStringLiteral("frmAdminLanguage"));
    resize(1085, 394);
    auto *layout = new QVBoxLayout(this);
    auto *captionRow = new QHBoxLayout;
    captionRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    windowCaption = named<QLabel>(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    captionRow->addWidget(windowCaption);
    captionRow->addStretch();
    btnHelp = named<QToolButton>(this, "btnHelp");
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setText(QStringLiteral("?"));
    captionRow->addWidget(btnHelp);
    layout->addLayout(captionRow);

    grpBoxLanguage = named<QGroupBox>(this, "grpBoxLanguage");
    auto *language = new QVBoxLayout(grpBoxLanguage);
    Label4 = named<QLabel>(grpBoxLanguage, "Label4");
    Label4->setWordWrap(true);
    language->addWidget(Label4);
    settingsLanguage = named<TSettingsLanguage>(grpBoxLanguage, "settingsLanguage");
    language->addWidget(settingsLanguage);
    language->addStretch();
    layout->addWidget(grpBoxLanguage);

    grpBoxTerminology = named<QGroupBox>(this, "grpBoxTerminology");
    auto *terms = new QVBoxLayout(grpBoxTerminology);
    terminologyHeading = named<QLabel>(grpBoxTerminology, "terminologyHeading");
    terminologyHeading->setWordWrap(true);
    terms->addWidget(terminologyHeading);
    auto *row = new QHBoxLayout;
    settingsNotenames = named<TSettingsNoteNames>(grpBoxTerminology, "settingsNotenames");
    settingsHarmony = named<TSettingsHarmony>(grpBoxTerminology, "settingsHarmony");
    settingsCadence = named<TSettingsCadence>(grpBoxTerminology, "settingsCadence");
    row->addWidget(settingsNotenames);
    row->addWidget(settingsHarmony);
    row->addWidget(settingsCadence);
    terms->addLayout(row);
    layout->addWidget(grpBoxTerminology);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnClose = named<QPushButton>(this, "btnClose");
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(btnHelp, &QToolButton::clicked, this, &TfrmAdminLanguage::on_btnHelp_clicked);
    // the button and Escape leave as the title bar's close does, saving
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Has to come after the widgets are created, since it sets their texts without testing the
    // pointers of the labels and buttons.
    retranslateUi();
    setWindowTitle(QStringLiteral(" "));
    btnHelp->setVisible(TAdminServices::helpShown());

    // The list is filled before a language is selected in it; an empty list would have nothing to
    // select.
    settingsLanguage->fillLanguages();
    settingsLanguage->setLanguage(settings->LANG_CURRENT);
    settingsNotenames->setRhythmNames(settings->LANG_RHYTHM);
    settingsNotenames->setGermanNotation(settings->LANG_GERMAN_NOTATION);
    settingsHarmony->setChordLabels(settings->LANG_CHOPRO);
    settingsCadence->setCadenceTerms(settings->LANG_CADENCE);
    // Connected after the stored values are shown, so selecting the stored language above cannot
    // replace the stored German notation in settingsNotenames.
    connect(settingsLanguage, &TSettingsLanguage::setGermanNotation, settingsNotenames,
            &TSettingsNoteNames::setGermanNotation);
}

TfrmAdminLanguage::~TfrmAdminLanguage() = default;

void TfrmAdminLanguage::retranslateUi()
{
    windowCaption->setText(tr("Language and Terminology"));
    btnHelp->setToolTip(tr("Help"));
    btnClose->setText(tr("Close"));
    grpBoxLanguage->setTitle(tr("Language"));
    Label4->setText(tr("Select your language from the list below.  You will only be able to view the language "
                       "correctly in the version of your operating system that supports the chosen language."));
    grpBoxTerminology->setTitle(tr("Terminology"));
    terminologyHeading->setText(tr("These terminology settings are general settings only, and mainly apply to "
                                   "custom level setup screens.  Within each syllabus, you may change the type of "
                                   "terminology that will be used."));
    if (settingsLanguage) {
        settingsLanguage->retranslate();
        // The list is rebuilt for the new language, so the current choice is set again from the
        // program settings afterwards.
        settingsLanguage->fillLanguages();
        settingsLanguage->setLanguage(programSettings()->LANG_CURRENT);
        settingsHarmony->retranslate();
        settingsNotenames->retranslate();
        settingsCadence->retranslate();
        // Translated texts differ in length, so the window is fitted to its contents again. The
        // constructor also comes through here, which means its earlier resize does not fix the
        // final size.
        adjustSize();
    }
}

void TfrmAdminLanguage::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/admin/language.html")); }

// Returns true when the window may close: nothing was modified, the save succeeded, or the user
// declined to update the syllabi. Each failure shows a message and returns false, and closeEvent
// then keeps the window open.
bool TfrmAdminLanguage::saveLanguage()
{
    TProgramSettings *settings = programSettings();
    // Without a modification the database is not touched and no question is asked.
    if (!settings->modified)
        return true;
    TTaskResult result;
    {
        // The enclosing braces end this transaction before the chords are reloaded and before the
        // second transaction is opened on the same database.
        TDbTransaction transaction(session()->database());
        if (!settings->saveToDatabase(result, session()->database())) {
            showError(tr("We couldn't save language/terminology details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            // the row was not written: it is still to be saved
            settings->modified = true;
            showError(tr("We couldn't commit language/terminology details."), result);
            return false;
        }
    }
    // Cleared only after the commit has succeeded, so a failed save is tried again at the next
    // close.
    settings->modified = false;
    // The settings are already stored at this point. If just the language changed, the three terms
    // are equal and the method ends here, without reloading chords or asking about syllabi.
    if (settings->LANG_CHOPRO == m_chopro && settings->LANG_RHYTHM == m_rhythm && settings->LANG_CADENCE == m_cadence)
        return true;
    // The chords are reloaded before the signal goes out, so receivers that redraw at once work
    // with the reloaded ones.
    session()->reloadChords();
    emit session()->languageOptionsChanged();
    // Kept aside because m_cadence is overwritten below, while the syllabus update needs the old
    // value as well as the new one.
    const int oldCadence = m_cadence;
    // the school-wide row holds the new terms now: a second close asks nothing
    m_rhythm = settings->LANG_RHYTHM;
    m_chopro = settings->LANG_CHOPRO;
    m_cadence = settings->LANG_CADENCE;
    // Answering No counts as success: the new general terms stay saved and the syllabi keep
    // theirs.
    if (!askYesNo(tr("Terminology Settings"),
                  tr("%1 can automatically modify the terminology choices of all appropriate syllabi to match your "
                     "changes on this screen.  This is HIGHLY recommended and will ensure that you don't have to "
                     "alter the terminology settings of these Syllabi.\n\nWould you like %1 to do this for you?")
                      .arg(settings->programName),
                  QMessageBox::Yes))
        return true;
    // The settings row is already committed separately, so a failure from here on does not undo
    // it; it concerns the syllabi alone.
    TDbTransaction transaction(session()->database());
    // A session without syllabi is reported as a failed update, and the short circuit keeps the
    // null pointer from being used. The cadence is passed as a pair: a change from 1 to 2 arrives
    // as 1 and 2, while rhythm and chord labels are passed with their new values only.
    if (!session()->syllabi()
        || !session()->syllabi()->updateSyllabusTerminology(result, session()->database(), settings->LANG_RHYTHM,
                                                            settings->LANG_CHOPRO ? 1 : 0, oldCadence,
                                                            settings->LANG_CADENCE)) {
        showError(tr("We couldn't save your terminology for appropriate syllabi."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit your terminology for appropriate syllabi."), result);
        return false;
    }
    return true;
}

// A plain Escape is turned into close(), so it goes through closeEvent and saves. With a modifier,
// such as Shift, the key goes to the base class like any other.
void TfrmAdminLanguage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    TAdminForm::keyPressEvent(event);
}

// Saving comes before done(1), because a failed save must leave the form open without a result.
// Ignoring the event is what tells Qt to keep the window.
void TfrmAdminLanguage::closeEvent(QCloseEvent *event)
{
    if (!saveLanguage()) {
        event->ignore();
        return;
    }
    done(1);
    TAdminForm::closeEvent(event);
}
