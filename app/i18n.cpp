/*
 * Switches the language of the running program and keeps the list of languages offered. A single
 * Ti18nSystem owns the program and toolkit translators and the registered lesson bundles.
 * setLanguage first loads the new translators, then swaps them while change events are held back,
 * updates the default locale and the lists of translated names, exchanges the lesson bundles and
 * finally sends one LanguageChange event. loadLanguages fills the list from the database, after
 * which setLanguage accepts only codes from it besides two built-in ones.
 */
#include "app/i18n.h"

#include "core/localetext.h"
#include "core/resources.h"
#include "widgets/helpsystem.h"
#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "theory/harmonydata.h"
#include "theory/rhythmfragment.h"
#include "core/taskresult.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <algorithm>

// Swaps the case of ASCII letters, so "Save As" reads "sAVE aS" and a text that bypasses
// translation stands out by its normal case. Digits and signs are untouched, which keeps
// placeholders such as %1 working.
QString TMockTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    QString text = QString::fromLatin1(sourceText);
    for (QChar &c : text) {
        const ushort u = c.unicode();
        if (u >= 'a' && u <= 'z')
            c = QChar(u - 32);
        else if (u >= 'A' && u <= 'Z')
            c = QChar(u + 32);
    }
    return text;
}

namespace {
// Created by the first instance() call; after deleteInstance the next call makes a fresh object
// with no language set.
Ti18nSystem *g_i18n = nullptr;

// Holds back the change events of the translators' removal and installation:
// the windows hear of the change once, when every translated list is ready.
class TLanguageChangeHold : public QObject
{
public:
    // A filter on the application object sees the events of the objects in its thread, so the hold
    // covers the windows as well. It lasts as long as this object's scope.
    TLanguageChangeHold()
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    ~TLanguageChangeHold() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }
    // Returning true drops the event for good; it is not delivered later, which is why setLanguage
    // sends its own at the end.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::LanguageChange; }
};
}

Ti18nSystem *Ti18nSystem::instance()
{
    if (!g_i18n)
        g_i18n = new Ti18nSystem;
    return g_i18n;
}

void Ti18nSystem::deleteInstance()
{
    delete g_i18n;
    g_i18n = nullptr;
}

Ti18nSystem::Ti18nSystem() : m_lessonBundle(new TResourceFile), m_englishLessonBundle(new TResourceFile) {}

Ti18nSystem::~Ti18nSystem()
{
    removeTranslators();
    delete m_programTranslator;
    delete m_toolkitTranslator;
    m_lessonBundle->unregisterFile();
    m_englishLessonBundle->unregisterFile();
}

// Only detaches the translators from the application. Deleting them is left to the caller, which
// does so right afterwards.
void Ti18nSystem::removeTranslators()
{
    if (m_programTranslator)
        QCoreApplication::removeTranslator(m_programTranslator);
    if (m_toolkitTranslator)
        QCoreApplication::removeTranslator(m_toolkitTranslator);
}

// Before the list is loaded, a code of the right form is enough: "de_DE" passes, while "de" or a
// text with a path separator does not. Once it is loaded, the code must also be in it, except for
// en_IV and en_US.
bool Ti18nSystem::isAcceptableCode(const QString &code) const
{
    static const QRegularExpression form(QStringLiteral("^[a-z]{2}_[A-Z]{2}$"));
    if (!form.match(code).hasMatch())
        return false;
    if (!m_languagesLoaded || code == QLatin1String("en_IV") || code == QLatin1String("en_US"))
        return true;
    return std::any_of(m_languages.cbegin(), m_languages.cend(),
                       [&](const Ti18nLanguage &l) { return l.code == code; });
}

// Keeps the system's regional formats when it already speaks the chosen language: de_DE on a de_AT
// system gives de_AT, on a fr_FR system de_DE. The C locale counts as English, and en_IV is read
// as en_US.
QLocale Ti18nSystem::displayLocale(const QString &languageCode, const QLocale &system)
{
    const QLocale language(languageCode == QLatin1String("en_IV") ? QStringLiteral("en_US") : languageCode);
    const QLocale::Language spoken = system.language() == QLocale::C ? QLocale::English : system.language();
    return spoken == language.language() ? system : language;
}

QString Ti18nSystem::systemLanguageCode(const QLocale &system)
{
    if (system.language() == QLocale::C || system.language() == QLocale::English)
        return QStringLiteral("en_US");
    // Tries the exact locale first, then the language's default country: de_AT looks for its own
    // file and then for the de_DE one. If neither exists the result is empty, so callers must be
    // ready for no match.
    for (const QString &code : {system.name(), QLocale(system.language()).name()}) {
        if (!resolveSearchPath(QStringLiteral("i18n:ks_") + code + QStringLiteral(".qm")).isEmpty())
            return code;
    }
    return QString();
}

namespace {
// Windows made before a change keep the locale they were made with.
void applyLocaleToWindows()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // QLocale() reads the default, so this has to run after QLocale::setDefault. Child widgets
    // without a locale of their own inherit it from their window.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->setLocale(QLocale());
}
}

// Returns true at once when the language is already current, unless forced. The steps that can
// return false come before the first change, so a refused code or a missing translation leaves the
// old language fully in place.
bool Ti18nSystem::setLanguage(const QString &languageCode, bool force, const QString &programName)
{
    if (!force && languageCode == m_currentLanguage)
        return true;
    // The code becomes part of file names: only well-formed, offered codes.
    if (!isAcceptableCode(languageCode))
        return false;

    QTranslator *program = nullptr;
    QTranslator *toolkit = nullptr;
    if (languageCode == QLatin1String("en_IV")) {
        program = new TMockTranslator;
    } else {
        auto *loaded = new QTranslator;
        const QString file = resolveSearchPath(QStringLiteral("i18n:ks_") + languageCode + QStringLiteral(".qm"));
        if (!file.isEmpty() && loaded->load(file)) {
            program = loaded;
        } else {
            delete loaded;
            // English needs no translation file because the source texts are English; for another
            // language a missing or unreadable file ends the switch.
            if (languageCode != QLatin1String("en_US"))
                return false;
        }
        // A missing toolkit translation is tolerated: Qt's own texts then stay in English.
        auto *qt = new QTranslator;
        const QString qtFile = resolveSearchPath(QStringLiteral("i18n:qt_") + languageCode + QStringLiteral(".qm"));
        if (!qtFile.isEmpty() && qt->load(qtFile))
            toolkit = qt;
        else
            delete qt;
    }
    // From here on nothing returns false, so the help system cannot end up in a language that the
    // program refused.
    THelpSystem::instance()->setLanguage(programName, languageCode);

    // the texts change only when a translator goes or comes
    const bool textsChange = m_programTranslator || m_toolkitTranslator || program || toolkit;
    {
        TLanguageChangeHold hold;
        // The old translators must be detached and deleted before the members are overwritten, or
        // their pointers would be lost.
        removeTranslators();
        delete m_programTranslator;
        delete m_toolkitTranslator;
        m_programTranslator = program;
        m_toolkitTranslator = toolkit;
        m_currentLanguage = languageCode;
        // Qt asks the translator installed last first, so the toolkit's is searched before the
        // program's.
        if (m_programTranslator)
            QCoreApplication::installTranslator(m_programTranslator);
        if (m_toolkitTranslator)
            QCoreApplication::installTranslator(m_toolkitTranslator);
        QLocale::setDefault(displayLocale(languageCode));
        applyLocaleToWindows();
        THarData::instance().translateChordNames();
        // before the windows retranslate: the style drill's buttons read these
        TRhythmStyleData::instance().translateNames();
        // Needs the new translator installed, since the names are looked up through it.
        refreshLanguageNames();
        // Sent while change events are still held back and before the lesson bundles are
        // exchanged; listeners find new texts but the old lesson paths.
        emit languageInstalled();
    }

    if (m_lessonBundle->isRegistered())
        m_lessonBundle->unregisterFile();
    // Lesson names use a hyphen: de_DE becomes de-DE, giving the file lessons-de-DE.rcc, the root
    // :/lessons/de-DE/ and the URL root qrc:/lessons/de-DE/.
    QString hyphen = languageCode;
    hyphen.replace(QLatin1Char('_'), QLatin1Char('-'));
    m_lessonBundleFile = QStringLiteral("lessons:lessons-") + hyphen + QStringLiteral(".rcc");
    m_lessonRoot = QStringLiteral(":/lessons/") + hyphen + QStringLiteral("/");
    m_lessonUrlRoot = QStringLiteral("qrc") + m_lessonRoot;
    const QString bundle = resolveSearchPath(m_lessonBundleFile);
    if (!bundle.isEmpty())
        m_lessonBundle->registerFile(bundle);   // a missing bundle only leaves lessons unavailable
    // a page the language's bundle lacks shows in English
    const bool english = languageCode == QLatin1String("en_US");
    // For en_US the main bundle is already the English one, so the extra registration is dropped;
    // for other languages it is added once and kept across switches.
    if (english && m_englishLessonBundle->isRegistered()) {
        m_englishLessonBundle->unregisterFile();
    } else if (!english && !m_englishLessonBundle->isRegistered()) {
        const QString englishBundle = resolveSearchPath(QStringLiteral("lessons:lessons-en-US.rcc"));
        if (!englishBundle.isEmpty())
            m_englishLessonBundle->registerFile(englishBundle);
    }
    // Comes after the hold's scope has closed, otherwise the filter would swallow this event too.
    // By now the lesson bundles are exchanged, so windows that react can reload pages.
    if (textsChange && QCoreApplication::instance()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return true;
}

// A failed query leaves the previous list untouched, because it is cleared only after the
// statement has run. The left join also returns rows without a matching g_language entry, whose
// code and name are then empty.
bool Ti18nSystem::loadLanguages(const QSqlDatabase &database, int applicationNumber)
{
    TTaskResult result;
    TSqlQuery query(database);
    const QString sql = QStringLiteral(
                            "select l.language_code, l.language_name  from g_application_language al    "
                            "left join g_language l on al.language_code = l.language_code where al.app_num = %1")
                            .arg(applicationNumber);
    if (!query.exec(result, sql))
        return false;
    m_languages.clear();
    while (query.next()) {
        Ti18nLanguage language;
        language.code = query.value(0).toString();
        language.databaseName = query.value(1).toString();
        language.displayName = language.databaseName;
        language.enabled = true;
        m_languages.append(language);
    }
    // Set even when no rows came back; from then on isAcceptableCode admits only listed codes and
    // its two exceptions.
    m_languagesLoaded = true;
    refreshLanguageNames();
    return true;
}

// Starts from databaseName each time, so a second language switch does not try to translate an
// already translated name. The order follows the translated names and can change with the
// language.
void Ti18nSystem::refreshLanguageNames()
{
    for (Ti18nLanguage &language : m_languages) {
        if (language.databaseName.isEmpty())
            language.displayName = tr("Language code %1").arg(language.code);
        else
            language.displayName = QCoreApplication::translate("g_language.language_name",
                                                               language.databaseName.toUtf8().constData());
    }
    std::stable_sort(m_languages.begin(), m_languages.end(), [](const Ti18nLanguage &a, const Ti18nLanguage &b) {
        return TLocaleText::lessThan(a.displayName, b.displayName);
    });
}

// Rebuilds the box from nothing, so the caller has to select the current language again. The code
// travels as the item's data, and zh_ languages are left out although setLanguage would accept
// them.
void Ti18nSystem::fillLanguageCombo(QComboBox *combo) const
{
    if (!combo)
        return;
    combo->clear();
    // before the list is read (a cloud school logs in first) the program's own language
    if (m_languages.isEmpty())
        combo->addItem(QIcon(), tr("English"), QStringLiteral("en_US"));
    for (const Ti18nLanguage &language : m_languages) {
        if (language.code.startsWith(QLatin1String("zh_")))
            continue;
        combo->addItem(QIcon(), language.displayName, language.code);
    }
}
