#pragma once

// Switching the program's language: translators, lesson bundle, help collection
// and the languages the database offers.

#include <QLocale>
#include <QObject>
#include <QTranslator>
#include <QVector>

#include <memory>

class QComboBox;
class QSqlDatabase;
class TResourceFile;

// Answers every text with its ASCII letters' case swapped ("en_IV").
class TMockTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

struct Ti18nLanguage
{
    QString code;
    QString displayName;
    QString databaseName;
    bool enabled = true;
};

class Ti18nSystem : public QObject
{
    Q_OBJECT
public:
    static Ti18nSystem *instance();
    static void deleteInstance();
    ~Ti18nSystem() override;

    // A code is usable when it has the form "xx_YY" and, once the list is
    // loaded, is one of its codes (or "en_IV").
    bool isAcceptableCode(const QString &code) const;
    bool setLanguage(const QString &languageCode, bool force, const QString &programName);
    bool loadLanguages(const QSqlDatabase &database, int applicationNumber);
    void refreshLanguageNames();
    void fillLanguageCombo(QComboBox *combo) const;
    // The locale that dates, day and month names and numbers follow in a
    // language: the system's own when it speaks that language (its region's
    // formats stay), else the language's; "en_IV" reads as "en_US".
    // The program's language closest to the system's: its own code when the
    // program has that translation, else the language's main one ("fr_CA"
    // gives "fr_FR"); empty when the program does not offer it.
    static QString systemLanguageCode(const QLocale &system = QLocale::system());
    static QLocale displayLocale(const QString &languageCode, const QLocale &system = QLocale::system());

    QString currentLanguage() const { return m_currentLanguage; }
    QString lessonRoot() const { return m_lessonRoot; }
    QString lessonUrlRoot() const { return m_lessonUrlRoot; }
    QString lessonBundleFile() const { return m_lessonBundleFile; }
    QTranslator *programTranslator() const { return m_programTranslator; }
    QTranslator *toolkitTranslator() const { return m_toolkitTranslator; }
    const QVector<Ti18nLanguage> &languages() const { return m_languages; }

signals:
    // The new translators are in, before any window hears of the change:
    // texts kept in data (content names) are translated again here.
    void languageInstalled();

private:
    Ti18nSystem();
    void removeTranslators();

    QString m_currentLanguage = QStringLiteral("en_US");
    QTranslator *m_programTranslator = nullptr;
    QTranslator *m_toolkitTranslator = nullptr;
    std::unique_ptr<TResourceFile> m_lessonBundle;
    std::unique_ptr<TResourceFile> m_englishLessonBundle;   // the pages a language lacks
    QString m_lessonBundleFile;
    QString m_lessonRoot;
    QString m_lessonUrlRoot;
    QVector<Ti18nLanguage> m_languages;
    bool m_languagesLoaded = false;
};
