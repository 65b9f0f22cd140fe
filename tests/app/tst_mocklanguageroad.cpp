// The student's road in the mock language "en_IV", in which every translated
// text shows with the case of its letters swapped: the login, the home page,
// the practice page, a level choice and a drill window are walked for texts
// that kept their case (they bypassed the translation), and the texts the
// program asked the translation for are looked up in the translation files
// (a text asked for at run time that no file holds was never seen by lupdate).
// Both lists are printed and must be empty.
#include "tests/app/programroad.h"
#include "tests/support/untranslatedtexts.h"

#include "app/i18n.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "drills/drillform.h"

#include <QAction>
#include <QDir>
#include <QMutex>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// Answers nothing and keeps every (context, source) it is asked for; asked
// before the program's own translators, which then answer.
class TAskedTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (context && source && *source) {
            QMutexLocker lock(&m_mutex);
            m_asked.insert(QString::fromUtf8(context) + QChar(0) + QString::fromUtf8(source));
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
    QSet<QString> asked() const
    {
        QMutexLocker lock(&m_mutex);
        return m_asked;
    }

private:
    mutable QMutex m_mutex;
    mutable QSet<QString> m_asked;
};

// The (context, source) pairs and the contexts of the French translation files.
void readTranslationFiles(QSet<QString> &messages, QSet<QString> &contexts)
{
    const QDir dir(QStringLiteral(SELVANE_SOURCE_DIR "/resources/i18n/fr_FR"));
    for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
                contexts << context;
            } else if (xml.name() == QLatin1String("source")) {
                messages << context + QChar(0) + xml.readElementText();
            }
        }
    }
}

} // namespace

class tst_MockLanguageRoad : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    TTextWalk m_walk;
    QStringList m_bypassed;
    TAskedTexts *m_asked = nullptr;

    TMainPages *pages() const { return m_road.window()->mainPages(); }

    // Walks the window (every visible one when null), keeps what it finds
    // under the step's name and returns the number of lines it read.
    int walk(const QString &step, QWidget *window = nullptr)
    {
        // what the mock language made of every text asked for so far
        if (m_asked) {
            const TMockTranslator mock;
            for (const QString &key : m_asked->asked())
                m_walk.translated << mock.translate(nullptr, key.section(QChar(0), 1).toUtf8().constData());
        }
        const int before = m_walk.linesRead;
        const QStringList found = window ? m_walk.untranslated(window) : m_walk.untranslated();
        for (const QString &f : found)
            m_bypassed << step + QStringLiteral(": ") + f;
        return m_walk.linesRead - before;
    }

private slots:
    void initTestCase()
    {
        QString e;
        QVERIFY2(m_road.startSchool(e), qPrintable(e));
        m_road.queryServed(QStringLiteral("update G_SETTINGS set LANG_CURRENT = 'en_IV'"));
        QCOMPARE(m_road.queryServed(QStringLiteral("select distinct LANG_CURRENT from G_SETTINGS")),
                 QStringList{QStringLiteral("en_IV")});
        // data the pages show as it is stored: the people, their classes and
        // the school's own courses and tests with their groups (the supplied
        // ones are translated)
        const QStringList data = m_road.queryServed(QStringLiteral(
            "select FIRST_NAME || ' ' || LAST_NAME from G_USER union select LAST_NAME || ', ' || FIRST_NAME from "
            "G_USER union select LOGIN_NAME from G_USER union select CLASS_NAME from G_CLASS union select COURSE_NAME "
            "from G_COURSE where COURSE_NUM >= 1000000 union select COURSE_DESC from G_COURSE where COURSE_NUM >= "
            "1000000 union select GROUP_NAME from G_COURSE where COURSE_NUM >= 1000000 union select ENTRY_TITLE from "
            "G_COURSE_ENTRY where COURSE_NUM >= 1000000"));
        for (const QString &text : data) {
            m_walk.data << text;
            // a course of a group shows under it by the rest of its name
            for (const QString &group : data)
                if (!group.isEmpty() && text.startsWith(group + QStringLiteral(" - ")))
                    m_walk.data << text.mid(group.size() + 3);
        }
        m_walk.data.removeAll(QString());
        // the longest first, so that a name is taken out whole
        std::sort(m_walk.data.begin(), m_walk.data.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        m_walk.data << QStringLiteral("Selvane");
        // note names with their accidentals and octaves, as the theory names them
        m_walk.dataPatterns
            << QRegularExpression(QStringLiteral("\\b[A-G](#|b|x|bb|\u266F|\u266D)?-?\\d?(?![A-Za-z])"));
        // the names of days and months in the dates the locale writes
        QStringList names;
        const QLocale locale;
        for (int i = 1; i <= 12; ++i)
            names << locale.monthName(i, QLocale::LongFormat) << locale.monthName(i, QLocale::ShortFormat);
        for (int i = 1; i <= 7; ++i)
            names << locale.dayName(i, QLocale::LongFormat) << locale.dayName(i, QLocale::ShortFormat);
        m_walk.dataPatterns << QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(names.join(QLatin1Char('|'))));
    }

    void cleanupTestCase() { m_road.stopProgram(); }

    void studentRoad()
    {
        QString e;
        // the login dialog, walked as it comes up when the school's language is known by then
        int loginTexts = -1;
        QString loginLanguage;
        QVERIFY2(m_road.startProgram(m_road.student(), e,
                                     [&](QWidget *modal) {
                                         const bool login = modal->metaObject()->className() == QByteArray("TfrmLogin");
                                         if (loginTexts < 0 && login) {
                                             loginLanguage = Ti18nSystem::instance()->currentLanguage();
                                             loginTexts = loginLanguage == QLatin1String("en_IV")
                                                              ? walk(QStringLiteral("login"), modal)
                                                              : 0;
                                         }
                                         return false;
                                     }),
                 qPrintable(e));
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("en_IV"));
        // the mock translation is in force: the tool bar's texts are inverted
        QCOMPARE(pages()->pageAction(60)->text(), QStringLiteral("hOME"));

        // every text the program asks for from here on, the pages' own
        // included (the translator's arrival makes every window translate again)
        TAskedTexts asked;
        m_asked = &asked;
        QCoreApplication::installTranslator(&asked);
        QCoreApplication::processEvents();

        TModalDriver driver;
        driver.add([this](QWidget *modal) {
            walk(QStringLiteral("box"), modal);
            return false;
        });
        driver.declineRetryAndAdvice();
        driver.pressDefaultOfBoxes();

        // each step reads the texts a person sees there
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        TProgramRoad::waitForSteadySize(m_road.window());
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("mock-home"));
        const int home = walk(QStringLiteral("home"));
        QVERIFY2(home > 20, qPrintable(QString::number(home)));
        QVERIFY(m_road.practicePage());
        TProgramRoad::waitForSteadySize(m_road.window());
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("mock-practice"));
        const int practice = walk(QStringLiteral("practice"));
        QVERIFY2(practice > 20, qPrintable(QString::number(practice)));
        QWidget *choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        TProgramRoad::waitForSteadySize(choose);
        TProgramRoad::screenshot(choose, QStringLiteral("mock-levels"));
        const int levels = walk(QStringLiteral("level choice"), choose->window());
        QVERIFY2(levels > 5, qPrintable(QString::number(levels)));
        TDrillForm *form = m_road.startLevel(choose, 0);
        QVERIFY(form);
        TProgramRoad::waitForSteadySize(form);
        QTest::qWait(1500);
        TProgramRoad::screenshot(form, QStringLiteral("mock-drill"));
        const int drill = walk(QStringLiteral("drill"), form->window());
        QVERIFY2(drill > 5, qPrintable(QString::number(drill)));
        form->close();
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled(); }, 20000));
        QCoreApplication::removeTranslator(&asked);
        m_asked = nullptr;

        // what the program asked for that no translation file holds
        QSet<QString> messages, contexts;
        readTranslationFiles(messages, contexts);
        QVERIFY(!messages.isEmpty());
        QStringList unknown;
        const QSet<QString> all = asked.asked();
        for (const QString &key : all) {
            const QString context = key.section(QChar(0), 0, 0);
            // the toolkit's own texts are its translation's business
            if (!contexts.contains(context) && context.startsWith(QLatin1Char('Q')))
                continue;
            const QString source = key.section(QChar(0), 1);
            // a text without a letter reads the same in every language
            if (std::none_of(source.cbegin(), source.cend(), [](QChar c) { return c.isLetter(); }))
                continue;
            // the school's own rows are shown as stored
            if (m_walk.data.contains(source))
                continue;
            if (!messages.contains(key))
                unknown << QStringLiteral("%1: \"%2\"").arg(context, key.section(QChar(0), 1));
        }
        unknown.sort();
        QVERIFY2(all.size() > 100, qPrintable(QString::number(all.size())));

        m_bypassed.removeDuplicates();
        for (const QString &b : qAsConst(m_bypassed))
            qInfo().noquote() << "kept its case:" << b;
        for (const QString &u : qAsConst(unknown))
            qInfo().noquote() << "in no translation file:" << u;
        qInfo().noquote() << QStringLiteral("%1 texts kept their case, %2 texts asked for are in no translation file")
                                 .arg(m_bypassed.size())
                                 .arg(unknown.size());
        QVERIFY(loginTexts >= 0);
        if (loginLanguage != QLatin1String("en_IV"))
            qInfo().noquote() << "the login dialog came up in" << loginLanguage
                              << "(the school's language is read after the login)";
        QVERIFY2(m_bypassed.isEmpty(), "texts that bypass the translation, listed above");
        QVERIFY2(unknown.isEmpty(), "texts asked for at run time that lupdate did not see, listed above");
    }
};

SELVANE_ROAD_TEST_MAIN(tst_MockLanguageRoad)
#include "tst_mocklanguageroad.moc"
