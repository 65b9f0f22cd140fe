/*
 * Drives the language, note name, cadence and harmony settings pages without a real translation
 * loader. The hooks installed in init() supply the language list, record each load and decide
 * whether it succeeds, and they collect message boxes as text. The pages write straight into the
 * shared programSettings(), so a test first gives a page its starting values through the setters,
 * then acts like a user and checks the stored fields and the modified flag. init() has to reset
 * those fields because they outlive each test.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "settings/pages/languagepages.h"
#include "settings/programsettings.h"
#include "widgets/forms.h"

class TestLanguagePages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Qt Test runs setLanguageFallsBack() once for each row added here, with init() and cleanup()
    // around every run.
    void setLanguageFallsBack_data();
    void setLanguageFallsBack();
    void germanChecksHNaming();
    void currentLanguageAgainChangesNothing();
    void unloadableLanguageRestoresTheCode();
    void germanRuleOfRhythmNames();
    void rhythmStyleOnlyWhereItNamesNotes();
    void cadenceAndHarmony();
    void picture();

private:
    // Codes handed to the load hook, in order; an empty list proves that no load was attempted.
    QStringList loaded;
    QStringList boxes;
    QStringList offered;
    // What the load hook returns. It is read at the time of the call, so a test can set it after
    // init().
    bool loadWorks = true;
};

void TestLanguagePages::init()
{
    loaded.clear();
    boxes.clear();
    loadWorks = true;
    // The last two entries are not of the xx_XX form and the page drops them: five are offered
    // here, while germanChecksHNaming() finds three in the combo box.
    offered = QStringList{"en_US", "de_DE", "fr_FR", "english", "../x"};
    // Both hooks read the members when they are called, so a test may replace the offered list up
    // to the moment it fills the page.
    TSettingsLanguage::setLanguageSystem(
        {[this](QComboBox *combo) {
             for (const QString &code : offered)
                 combo->addItem(QStringLiteral("Language ") + code, code);
         },
         [this](const QString &code) {
             loaded << code;
             return loadWorks;
         }});
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.title + QLatin1Char('|') + r.text;
        return QMessageBox::Ok;
    });
    // These fields are assigned directly, and modified is cleared last, so a later true value can
    // only come from a page.
    TProgramSettings *s = programSettings();
    s->LANG_CURRENT = QStringLiteral("en_US");
    s->LANG_RHYTHM = 0;
    s->LANG_GERMAN_NOTATION = false;
    s->LANG_CADENCE = 0;
    s->LANG_CHOPRO = false;
    s->modified = false;
}

void TestLanguagePages::cleanup()
{
    // The hooks capture this test object, so they must not stay installed once the tests are over.
    setMessageBoxHook({});
    TSettingsLanguage::setLanguageSystem({});
    programSettings()->LANG_CURRENT = QStringLiteral("en_US");
}

void TestLanguagePages::setLanguageFallsBack_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("selected");
    QTest::newRow("offered") << QStringList{"en_US", "fr_FR"} << "fr_FR" << "fr_FR";
    // en_US wins although it stands second; only when it is missing, as in the next row, does the
    // first entry get selected.
    QTest::newRow("not offered") << QStringList{"fr_FR", "en_US"} << "xx_XX" << "en_US";
    QTest::newRow("no en_US either") << QStringList{"fr_FR", "de_DE"} << "xx_XX" << "fr_FR";
    // "english" is asked for and offered, but it is filtered out of the list, which leaves fr_FR
    // as the first entry.
    QTest::newRow("not of the code form") << QStringList{"english", "fr_FR"} << "english" << "fr_FR";
}

void TestLanguagePages::setLanguageFallsBack()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, asked);
    QFETCH(QString, selected);
    offered = codes;
    TSettingsLanguage page;
    page.fillLanguages();
    page.setLanguage(asked);
    QCOMPARE(page.currentLanguageCode(), selected);
    // Falling back only moves the selection: nothing is loaded and nothing counts as a change by
    // the user.
    QVERIFY(loaded.isEmpty());
    QVERIFY(!programSettings()->modified);
}

void TestLanguagePages::germanChecksHNaming()
{
    TSettingsLanguage language;
    TSettingsNoteNames notes;
    language.fillLanguages();
    language.setLanguage(programSettings()->LANG_CURRENT);
    notes.setRhythmNames(programSettings()->LANG_RHYTHM);
    notes.setGermanNotation(programSettings()->LANG_GERMAN_NOTATION);
    QVERIFY(!programSettings()->modified);
    // Connected only after the starting values are set, so the note names page hears just the
    // language changes made below.
    connect(&language, &TSettingsLanguage::setGermanNotation, &notes, &TSettingsNoteNames::setGermanNotation);
    QSignalSpy german(&language, &TSettingsLanguage::setGermanNotation);
    auto *combo = language.findChild<QComboBox *>("comboLanguage");
    QCOMPARE(combo->count(), 3);
    combo->setCurrentIndex(combo->findData(QStringLiteral("de_DE")));
    QCOMPARE(loaded, QStringList{"de_DE"});
    QCOMPARE(programSettings()->LANG_CURRENT, QStringLiteral("de_DE"));
    QVERIFY(notes.findChild<QCheckBox *>("germanNotation")->isChecked());
    QVERIFY(programSettings()->LANG_GERMAN_NOTATION);
    // No rhythm button was clicked: switching to German moved the style from 0 to 1 by itself.
    QCOMPARE(programSettings()->LANG_RHYTHM, 1);
    QVERIFY(programSettings()->modified);
    // the host re-translates after the change: the American style is forced
    notes.retranslate();
    auto *us = notes.findChild<QRadioButton *>("rhythm_us");
    QVERIFY(us->isChecked() && !us->isEnabled());
    // The page is never shown, so isVisible() would be false in any case; isHidden() tells whether
    // the button itself was hidden.
    QVERIFY(notes.findChild<QRadioButton *>("rhythm_uk")->isHidden());
    // click() does nothing on a disabled button, so the forced style has to survive it.
    us->click();
    QCOMPARE(programSettings()->LANG_RHYTHM, 1);
    combo->setCurrentIndex(combo->findData(QStringLiteral("fr_FR")));
    // One signal for each language change: true for de_DE, then false for fr_FR.
    QCOMPARE(german.count(), 2);
    QCOMPARE(german.at(0).at(0).toBool(), true);
    QCOMPARE(german.at(1).at(0).toBool(), false);
    QVERIFY(!programSettings()->LANG_GERMAN_NOTATION);
}

void TestLanguagePages::currentLanguageAgainChangesNothing()
{
    TSettingsLanguage page;
    page.fillLanguages();
    page.setLanguage(QStringLiteral("fr_FR"));
    auto *combo = page.findChild<QComboBox *>("comboLanguage");
    // The index really changes, from fr_FR to en_US, but en_US is already the stored language. The
    // page compares with the setting, not with its previous selection.
    combo->setCurrentIndex(combo->findData(QStringLiteral("en_US")));
    QVERIFY(loaded.isEmpty());
    QVERIFY(!programSettings()->modified);
}

void TestLanguagePages::unloadableLanguageRestoresTheCode()
{
    loadWorks = false;
    QWidget host;
    auto *page = new TSettingsLanguage(&host);
    page->fillLanguages();
    page->setLanguage(QStringLiteral("en_US"));
    auto *combo = page->findChild<QComboBox *>("comboLanguage");
    combo->setCurrentIndex(combo->findData(QStringLiteral("fr_FR")));
    // Exactly one load: putting the combo box back to en_US must not start another one.
    QCOMPARE(loaded, QStringList{"fr_FR"});
    QCOMPARE(boxes, QStringList{"Language|Cannot load the language file for: fr_FR\n\nThe language will not change."});
    QCOMPARE(programSettings()->LANG_CURRENT, QStringLiteral("en_US"));
    QCOMPARE(page->currentLanguageCode(), QStringLiteral("en_US"));
    QVERIFY(!programSettings()->modified);
}

void TestLanguagePages::germanRuleOfRhythmNames()
{
    programSettings()->LANG_CURRENT = QStringLiteral("de_DE");
    TSettingsNoteNames notes;
    // Setting the style under German checks the American button but leaves the stored value alone;
    // the write comes with setGermanNotation() below.
    notes.setRhythmNames(0);
    QVERIFY(notes.findChild<QRadioButton *>("rhythm_us")->isChecked());
    QVERIFY(!programSettings()->modified);
    // loading H naming under German rewrites the rhythm names from the buttons
    notes.setGermanNotation(true);
    QCOMPARE(programSettings()->LANG_RHYTHM, 1);
    QVERIFY(programSettings()->LANG_GERMAN_NOTATION);
    QVERIFY(programSettings()->modified);
}

// Only English texts name note values by the American or British style:
// elsewhere the choice is not offered.
void TestLanguagePages::rhythmStyleOnlyWhereItNamesNotes()
{
    QWidget host;
    auto *notes = new TSettingsNoteNames(&host);
    // isVisible() needs a shown parent, so the host is shown before the buttons are examined.
    host.show();
    auto *us = notes->findChild<QRadioButton *>("rhythm_us");
    auto *uk = notes->findChild<QRadioButton *>("rhythm_uk");
    QVERIFY(us->isVisible() && uk->isVisible());
    programSettings()->LANG_CURRENT = QStringLiteral("fr_FR");
    notes->retranslate();
    QVERIFY(!us->isVisible() && !uk->isVisible());
    QVERIFY(notes->findChild<QCheckBox *>("germanNotation")->isVisible());
    programSettings()->LANG_CURRENT = QStringLiteral("en_US");
    notes->retranslate();
    QVERIFY(us->isVisible() && uk->isVisible());
}

void TestLanguagePages::cadenceAndHarmony()
{
    programSettings()->LANG_CADENCE = 2;
    TSettingsCadence cadence;
    TSettingsHarmony harmony;
    cadence.setCadenceTerms(2);
    harmony.setChordLabels(true);
    QVERIFY(!programSettings()->modified);
    // Stored value and page both stand at 2, so this click is no change; the next one stores 1.
    cadence.findChild<QRadioButton *>("cadence_us_auth")->click();
    QVERIFY(!programSettings()->modified);
    cadence.findChild<QRadioButton *>("cadence_us_perf_auth")->click();
    QCOMPARE(programSettings()->LANG_CADENCE, 1);
    QVERIFY(programSettings()->modified);
    // Cleared so that the harmony checks below do not see the change made by the cadence page.
    programSettings()->modified = false;
    // LANG_CHOPRO is still false from init(), and this click leaves it so; only the letters button
    // turns it true.
    harmony.findChild<QRadioButton *>("chopro_figured")->click();
    QVERIFY(!programSettings()->modified);
    harmony.findChild<QRadioButton *>("chopro_letters")->click();
    QVERIFY(programSettings()->LANG_CHOPRO);
    QVERIFY(programSettings()->modified);
}

// Checks only that the four pages can be shown together and saved as an image beside the test
// program; the pixels are not compared with anything.
void TestLanguagePages::picture()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *language = new TSettingsLanguage(&host);
    language->fillLanguages();
    language->setLanguage(QStringLiteral("en_US"));
    auto *notes = new TSettingsNoteNames(&host);
    notes->setRhythmNames(1);
    auto *cadence = new TSettingsCadence(&host);
    cadence->setCadenceTerms(0);
    auto *harmony = new TSettingsHarmony(&host);
    harmony->setChordLabels(false);
    // The list type is spelled out because the four pointers have different types, from which a
    // plain braced list could not be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{language, notes, cadence, harmony})
        layout->addWidget(w);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(host.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/languagepages.png")));
}

QTEST_MAIN(TestLanguagePages)
#include "tst_language.moc"
