/*
 * Builds four settings pages that write the user's choice straight into the shared
 * programSettings() object, setting its modified flag only for a real change. Each constructor
 * creates the controls and connects them before calling retranslate(), which sets the texts.
 * Setters such as setCadenceTerms() bring stored values into the controls, and store() or the
 * language slot takes them back out. The language page depends on hooks installed through
 * setLanguageSystem() and announces German by signal, which the note names page can receive in
 * setGermanNotation().
 */
#include "settings/pages/languagepages.h"

#include "settings/programsettings.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// One set of hooks serves every language page, created empty on first use; that is why callers
// test a hook before calling it.
TSettingsLanguage::TLanguageSystem &languageSystem()
{
    static TSettingsLanguage::TLanguageSystem system;
    return system;
}

// T appears only in the return type and the body, so each call must spell it out. The parent owns
// the new widget.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QGroupBox *outerGroup(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = named<QGroupBox>(page, "groupBoxOuter");
    layout->addWidget(group);
    return group;
}

const QString usEnglish = QStringLiteral("en_US");
}

// Only replaces the hooks; a combo that is already filled keeps its entries until fillLanguages()
// runs again.
void TSettingsLanguage::setLanguageSystem(const TLanguageSystem &system)
{
    languageSystem() = system;
}

TSettingsLanguage::TSettingsLanguage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSettingsLanguage"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    comboLanguage = named<TComboBox>(this, "comboLanguage");
    comboLanguage->setMinimumWidth(150);
    layout->addWidget(comboLanguage);
    connect(comboLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TSettingsLanguage::on_comboLanguage_currentIndexChanged);
    retranslate();
}

void TSettingsLanguage::retranslate()
{
    setWindowTitle(tr("Form"));
}

// Clearing and removing entries moves the current index and so runs the slot; the updating flag
// keeps that from loading a language. The former flag value is put back rather than false, so a
// caller that had already raised it stays protected.
void TSettingsLanguage::fillLanguages()
{
    const bool was = updating;
    updating = true;
    comboLanguage->clear();
    if (languageSystem().fillCombo)
        languageSystem().fillCombo(comboLanguage);
    // only language codes of the form "xx_YY" are offered
    static const QRegularExpression codeForm(QStringLiteral("^[a-z]{2}_[A-Z]{2}$"));
    // Runs backwards because removing a row shifts the ones after it. An entry with the data
    // "de_DE" stays, while "de" or one without data goes.
    for (int i = comboLanguage->count() - 1; i >= 0; --i)
        if (!codeForm.match(comboLanguage->itemData(i).toString()).hasMatch())
            comboLanguage->removeItem(i);
    updating = was;
}

// Selects the code, else en_US, else the first entry; an empty combo ends at index -1. No language
// is loaded here, because updating is raised while the index changes.
void TSettingsLanguage::setLanguage(const QString &code)
{
    const bool was = updating;
    updating = true;
    int index = comboLanguage->findData(code);
    if (index < 0)
        index = comboLanguage->findData(usEnglish);
    if (index < 0 && comboLanguage->count() > 0)
        index = 0;
    comboLanguage->setCurrentIndex(index);
    updating = was;
}

QString TSettingsLanguage::currentLanguageCode() const
{
    if (comboLanguage->currentIndex() < 0)
        return usEnglish;
    return comboLanguage->currentData().toString();
}

// The German signals come before the updating check, so they also follow selections made by code.
// Going from de_DE to fr_FR emits false once; going from fr_FR to de_DE emits true once. Only a
// choice that differs from LANG_CURRENT, made while updating is down, goes on to load.
void TSettingsLanguage::on_comboLanguage_currentIndexChanged(int)
{
    const QString code = currentLanguageCode();
    if (germanSelected)
        emit setGermanNotation(false);
    germanSelected = code == QLatin1String("de_DE");
    if (germanSelected)
        emit setGermanNotation(true);
    TProgramSettings *s = programSettings();
    if (updating || code == s->LANG_CURRENT)
        return;
    const QString old = s->LANG_CURRENT;
    // The new code is already in the settings while the load hook runs; old is kept for a failure.
    s->LANG_CURRENT = code;
    // A missing hook counts as a failed load, so the message appears and the choice is undone.
    if (languageSystem().load && languageSystem().load(code)) {
        s->modified = true;
        return;
    }
    IMessageRoutines(parentWidget() ? parentWidget() : this)
        .showError(tr("Language"), tr("Cannot load the language file for: %1").arg(code) + QStringLiteral("\n\n")
                                       + tr("The language will not change."), false);
    // The setting goes back first, then the combo. setLanguage() raises updating, so the slot does
    // not load again, yet it still emits the German signals that match the restored entry.
    s->LANG_CURRENT = old;
    setLanguage(old);
}

TSettingsNoteNames::TSettingsNoteNames(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSettingsNoteNames"));
    groupBoxOuter = outerGroup(this);
    auto *layout = new QVBoxLayout(groupBoxOuter);
    rhythm_us = named<QRadioButton>(groupBoxOuter, "rhythm_us");
    rhythm_uk = named<QRadioButton>(groupBoxOuter, "rhythm_uk");
    line = named<QFrame>(groupBoxOuter, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    germanNotation = named<QCheckBox>(groupBoxOuter, "germanNotation");
    layout->addWidget(rhythm_us);
    layout->addWidget(rhythm_uk);
    layout->addWidget(line);
    layout->addWidget(germanNotation);
    layout->addStretch(1);
    // The radio buttons use clicked, which only user action emits, so setChecked() on them stores
    // nothing. The check box uses toggled, so a change made by code is stored as well.
    connect(rhythm_us, &QRadioButton::clicked, this, &TSettingsNoteNames::on_rhythm_us_clicked);
    connect(rhythm_uk, &QRadioButton::clicked, this, &TSettingsNoteNames::on_rhythm_uk_clicked);
    connect(germanNotation, &QCheckBox::toggled, this, &TSettingsNoteNames::on_germanNotation_toggled);
    retranslate();
}

void TSettingsNoteNames::retranslate()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("Note Names"));
    rhythm_us->setText(tr("US Style (half, quarter notes etc)"));
    rhythm_uk->setText(tr("UK Style (minims, crotchets etc)"));
    germanNotation->setText(tr("Use H for note B natural"));
    applyGermanRule();
}

// While German notation is in force the US names are checked and locked and the UK choice is
// hidden. The rule is applied only through retranslate(), so a change of notation shows here after
// the next call of it.
void TSettingsNoteNames::applyGermanRule()
{
    const bool german = programSettings()->isGermanNotation();
    if (german)
        rhythm_us->setChecked(true);
    rhythm_us->setEnabled(!german);
    // a choice only English texts follow
    const bool matters = programSettings()->rhythmStyleMatters();
    rhythm_us->setVisible(matters);
    rhythm_uk->setVisible(matters && !german);
    line->setVisible(matters);
}

// 1 means US names, as in store(); any other value means UK names unless German notation overrides
// it.
void TSettingsNoteNames::setRhythmNames(int value)
{
    if (value == 1 || programSettings()->isGermanNotation())
        rhythm_us->setChecked(true);
    else
        rhythm_uk->setChecked(true);
}

// Changing the check box runs store(), which saves the rhythm too, so the rhythm buttons must
// already be right: call setRhythmNames() first when filling the page. For the same reason the US
// button is checked before the box. sender() is null in a direct call, which therefore leaves the
// rhythm alone.
void TSettingsNoteNames::setGermanNotation(bool value)
{
    // German chosen on the language page: German always uses the American-style names
    if (value && qobject_cast<TSettingsLanguage *>(sender()))
        rhythm_us->setChecked(true);
    germanNotation->setChecked(value);
}

// Saves both values whichever control changed, comparing each one separately.
void TSettingsNoteNames::store()
{
    TProgramSettings *s = programSettings();
    const int rhythm = rhythm_us->isChecked() ? 1 : 0;
    if (s->LANG_RHYTHM != rhythm) {
        s->LANG_RHYTHM = rhythm;
        s->modified = true;
    }
    if (s->LANG_GERMAN_NOTATION != germanNotation->isChecked()) {
        s->LANG_GERMAN_NOTATION = germanNotation->isChecked();
        s->modified = true;
    }
}

void TSettingsNoteNames::on_rhythm_us_clicked() { store(); }
void TSettingsNoteNames::on_rhythm_uk_clicked() { store(); }
void TSettingsNoteNames::on_germanNotation_toggled() { store(); }

TSettingsCadence::TSettingsCadence(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSettingsCadence"));
    groupBoxOuter = outerGroup(this);
    auto *layout = new QGridLayout(groupBoxOuter);
    cadence_uk = named<QRadioButton>(groupBoxOuter, "cadence_uk");
    cadence_us_perf_auth = named<QRadioButton>(groupBoxOuter, "cadence_us_perf_auth");
    cadence_us_auth = named<QRadioButton>(groupBoxOuter, "cadence_us_auth");
    layout->addWidget(cadence_uk, 0, 0);
    layout->addWidget(cadence_us_perf_auth, 1, 0);
    layout->addWidget(cadence_us_auth, 2, 0);
    // The three buttons share a parent and so exclude one another; one slot can work out the value
    // from whichever is checked.
    for (QRadioButton *b : {cadence_uk, cadence_us_perf_auth, cadence_us_auth})
        connect(b, &QRadioButton::clicked, this, &TSettingsCadence::store);
    retranslate();
}

void TSettingsCadence::retranslate()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("Cadences"));
    cadence_uk->setText(tr("Perfect, plagal, interrupted, imperfect"));
    cadence_us_perf_auth->setText(tr("Perfect authentic, Imperfect authentic, plagal, deceptive, half"));
    cadence_us_auth->setText(tr("Authentic, plagal, deceptive, half"));
}

// A value outside 0 to 2 leaves the buttons as they are.
void TSettingsCadence::setCadenceTerms(int value)
{
    if (value == 0)
        cadence_uk->setChecked(true);
    else if (value == 1)
        cadence_us_perf_auth->setChecked(true);
    else if (value == 2)
        cadence_us_auth->setChecked(true);
}

void TSettingsCadence::store()
{
    // With no button checked the result is 0, the same as for cadence_uk.
    const int value = cadence_us_auth->isChecked() ? 2 : cadence_us_perf_auth->isChecked() ? 1 : 0;
    TProgramSettings *s = programSettings();
    if (s->LANG_CADENCE != value) {
        s->LANG_CADENCE = value;
        s->modified = true;
    }
}

TSettingsHarmony::TSettingsHarmony(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSettingsHarmony"));
    groupBoxOuter = outerGroup(this);
    auto *layout = new QVBoxLayout(groupBoxOuter);
    chopro_figured = named<QRadioButton>(groupBoxOuter, "chopro_figured");
    chopro_letters = named<QRadioButton>(groupBoxOuter, "chopro_letters");
    layout->addWidget(chopro_figured);
    layout->addWidget(chopro_letters);
    layout->addStretch(1);
    connect(chopro_figured, &QRadioButton::clicked, this, &TSettingsHarmony::store);
    connect(chopro_letters, &QRadioButton::clicked, this, &TSettingsHarmony::store);
    retranslate();
}

void TSettingsHarmony::retranslate()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("Chord Progressions"));
    chopro_figured->setText(tr("Figured Bass (I, I6 etc)"));
    chopro_letters->setText(tr("Letters (I, Ib etc)"));
}

// Checking by code emits no clicked signal, so filling the page does not reach store().
void TSettingsHarmony::setChordLabels(bool letters)
{
    (letters ? chopro_letters : chopro_figured)->setChecked(true);
}

void TSettingsHarmony::store()
{
    TProgramSettings *s = programSettings();
    // Derived from the figured button alone: if neither button is checked, letters is true.
    const bool letters = !chopro_figured->isChecked();
    if (s->LANG_CHOPRO != letters) {
        s->LANG_CHOPRO = letters;
        s->modified = true;
    }
}
