// The student's and the teacher's roads in one language, the pages of each
// walked for texts a person reads that did not come through the translation.
//
// In the mock language "en_IV" every translated text shows with the case of
// its letters swapped: a text that kept its case bypassed the translation,
// and a text the program asked for that no translation file holds was never
// seen by lupdate. In a real language (SELVANE_ROAD_LANGUAGE=fr_FR) a text
// that shows as its English source, while the language's files give it no
// finished translation, is English on the page. Every list is printed and
// must be empty. SELVANE_ROAD_GROUP=student or teacher takes one road.
#include "tests/app/programroad.h"
#include "tests/support/untranslatedtexts.h"

#include "app/i18n.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "reports/adminreportspage.h"
#include "reports/reportengine.h"
#include "reports/reportpreviewwindow.h"
#include "runners/base/resultpage.h"
#include "session/appsession.h"
#include "widgets/listwidget.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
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

// What the French translation files hold.
struct TTranslationFiles
{
    QSet<QString> messages;    // context + '\0' + source
    QSet<QString> contexts;
    QSet<QString> untranslated; // the lines of the sources without a finished translation
    QSet<QString> translations; // the lines of the finished translations
};

QStringList shownLines(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&\\s])")));
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

TTranslationFiles readTranslationFiles()
{
    TTranslationFiles files;
    const QDir dir(QStringLiteral(SELVANE_SOURCE_DIR "/resources/i18n/fr_FR"));
    for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
                files.contexts << context;
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                files.messages << context + QChar(0) + source;
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (type.isEmpty() && !translation.isEmpty()) {
                    for (const QString &line : shownLines(translation))
                        files.translations << line;
                } else if (type == QLatin1String("unfinished") || translation.isEmpty()) {
                    for (const QString &line : shownLines(source))
                        files.untranslated << line;
                }
            }
        }
    }
    return files;
}

bool clickTreeItem(TTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!tree || !item)
        return false;
    for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(qMin(r.left() + 40, r.right()), r.center().y()));
    return tree->currentItem() == item;
}

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Lines the walk reads that are not texts, each with its reason: "<window
// class> <widget class>[#name] <what>: <line>" as the walk writes it.
struct TAllowed
{
    QRegularExpression entry;
    const char *reason;
};
const QList<TAllowed> &allowed()
{
    static const QList<TAllowed> list{
        {QRegularExpression(QStringLiteral("^QFileDialog \\S+ (item|item tool tip): ")),
         "the file dialog lists the names of files and folders"},
        {QRegularExpression(QStringLiteral("#btnDblSharp text: x$")), "the double-sharp sign, written as a letter"},
        {QRegularExpression(QStringLiteral("^TSolfegeSyllablesForm QLineEdit#(sharp|flat)\\d placeholder: \\S+[#b]$")),
         "the name an empty box gives its note: the syllable the school chose and the accidental's sign"},
        {QRegularExpression(QStringLiteral("#(major|minor)Contexts item: \\d (#|##|b|bb)$")),
         "a scale degree with its accidental's sign"},
        {QRegularExpression(QStringLiteral("#labelCopyright text: Copyright \\(C\\) \\d+ Korvun Software\\. All rights reserved\\.$")),
         "the maker's copyright notice, kept as registered"},
    };
    return list;
}

bool isAllowed(const QString &entry)
{
    return std::any_of(allowed().cbegin(), allowed().cend(),
                       [&entry](const TAllowed &a) { return a.entry.match(entry).hasMatch(); });
}

} // namespace

class tst_MockLanguageRoad : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    TTextWalk m_walk;
    QString m_language;
    TTranslationFiles m_files;
    QStringList m_bypassed;
    TAskedTexts *m_asked = nullptr;
    QTemporaryDir m_pdfs;
    QList<QPointer<QWidget>> m_walked;

    bool mock() const { return m_language == QLatin1String("en_IV"); }
    TMainPages *pages() const { return m_road.window()->mainPages(); }
    static bool inGroup(const char *group)
    {
        const QString g = qEnvironmentVariable("SELVANE_ROAD_GROUP");
        return g.isEmpty() || g == QLatin1String(group);
    }
    // A text as the program shows it in the road's language.
    static QString shown(const char *context, const char *source)
    {
        return QCoreApplication::translate(context, source);
    }

    // Walks the window (every visible one when null), keeps what it finds
    // under the step's name, keeps its picture and returns the number of lines it read.
    int walk(const QString &step, QWidget *window = nullptr)
    {
        // what the mock language made of every text asked for so far
        if (m_asked && mock()) {
            const TMockTranslator translator;
            for (const QString &key : m_asked->asked()) {
                const QString text = translator.translate(nullptr, key.section(QChar(0), 1).toUtf8().constData());
                m_walk.translated << text;
                // the walk reads trimmed lines (" A =" shows as "a =")
                for (const QString &line : text.split(QLatin1Char('\n')))
                    m_walk.translated << line.trimmed();
            }
        }
        if (window)
            TProgramRoad::screenshot(window, QStringLiteral("%1-%2").arg(m_language, QString(step).replace(' ', '-')));
        const int before = m_walk.linesRead;
        const QStringList found = window ? m_walk.untranslated(window) : m_walk.untranslated();
        for (const QString &f : found)
            if (!isAllowed(f))
                m_bypassed << step + QStringLiteral(": ") + f;
        return m_walk.linesRead - before;
    }
    int walkMain(const QString &step)
    {
        TProgramRoad::waitForSteadySize(m_road.window());
        QTest::qWait(200);
        walk(step, m_road.window());
        return walk(step);
    }

    // Every text the program asks for from here on, the pages' own included.
    void startAsking(TAskedTexts &asked)
    {
        m_asked = &asked;
        QCoreApplication::installTranslator(&asked);
        QCoreApplication::processEvents();
        QTest::qWait(300);
    }

    // The modal windows met are walked; boxes get their default button, the
    // retry question and the advice a No.
    void walkModals(TModalDriver &driver)
    {
        driver.add([this](QWidget *modal) {
            if (!m_walked.contains(modal)) {
                m_walked << modal;
                walk(QStringLiteral("window ") + QLatin1String(modal->metaObject()->className()), modal);
            }
            return false;
        });
        driver.declineRetryAndAdvice();
        driver.pressDefaultOfBoxes();
    }

    // What the road found: the texts that kept their case or show in English,
    // and the texts asked for that no translation file holds.
    void verdict(TAskedTexts &asked)
    {
        QCoreApplication::removeTranslator(&asked);
        m_asked = nullptr;
        QStringList unknown;
        const QSet<QString> all = asked.asked();
        for (const QString &key : all) {
            const QString context = key.section(QChar(0), 0, 0);
            // the toolkit's own texts are its translation's business
            if (!m_files.contexts.contains(context) && context.startsWith(QLatin1Char('Q')))
                continue;
            const QString source = key.section(QChar(0), 1);
            // a text without a letter reads the same in every language
            if (std::none_of(source.cbegin(), source.cend(), [](QChar c) { return c.isLetter(); }))
                continue;
            // the school's own rows are shown as stored
            if (m_walk.data.contains(source))
                continue;
            if (!m_files.messages.contains(key))
                unknown << QStringLiteral("%1: \"%2\"").arg(context, source);
        }
        unknown.sort();
        QVERIFY2(all.size() > 100, qPrintable(QString::number(all.size())));
        m_bypassed.removeDuplicates();
        const char *what = mock() ? "kept its case:" : "shows in English:";
        for (const QString &b : qAsConst(m_bypassed))
            qInfo().noquote() << what << b;
        for (const QString &u : qAsConst(unknown))
            qInfo().noquote() << "in no translation file:" << u;
        qInfo().noquote() << QStringLiteral("%1 %2, %3 texts asked for are in no translation file")
                                 .arg(m_bypassed.size())
                                 .arg(mock() ? "texts kept their case" : "texts show in English")
                                 .arg(unknown.size());
        QStringList problems = TProgramRoad::buttonProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY2(m_bypassed.isEmpty(), "texts that bypass the translation, listed above");
        // what lupdate sees is the same in every language: the mock road checks it
        if (mock())
            QVERIFY2(unknown.isEmpty(), "texts asked for at run time that lupdate did not see, listed above");
    }

    // The teacher's program started afresh, every text it asks for kept.
    bool teacherIn(TAskedTexts &asked)
    {
        QString e;
        if (m_road.window())
            m_road.stopProgram();
        if (!m_road.startProgram(m_road.teacher(), e)) {
            qWarning("%s", qPrintable(e));
            return false;
        }
        if (Ti18nSystem::instance()->currentLanguage() != m_language)
            return false;
        startAsking(asked);
        return true;
    }

    // Logs out from the home page's menu; the login dialog that comes up is
    // walked (the school's language is known by now) and filled in.
    bool logOutAndIn(const TDemoLogin &login)
    {
        if (!m_road.clickPageButton(QStringLiteral("toolbtn_student")))
            return false;
        TModalDriver driver;
        bool walked = false;
        driver.add([&](QWidget *modal) {
            if (modal->metaObject()->className() != QByteArray("TfrmLogin"))
                return false;
            QTimer::singleShot(300, modal, [&, modal] {
                walk(QStringLiteral("login"), modal);
                walked = true;
                if (!TProgramRoad::fillLogin(modal, login.loginName, login.password))
                    modal->close();
            });
            return true;
        });
        walkModals(driver);
        auto *menu = pages()->currentPage()->findChild<QToolButton *>(QStringLiteral("btnMiscMenu"));
        QString entries;
        if (!TProgramRoad::clickMenuEntry(menu, shown("TMainPageStudentHome", "Logout"), &entries)) {
            qWarning("no Logout among %s", qPrintable(entries));
            return false;
        }
        return TProgramRoad::waitFor([&] {
            return walked && m_road.window()->session().currentUser() && m_road.window()->session().currentUser()->USER_NUM == login.userNum
                   && !QApplication::activeModalWidget();
        }, 30000);
    }

private slots:
    void initTestCase()
    {
        m_language = qEnvironmentVariable("SELVANE_ROAD_LANGUAGE", QStringLiteral("en_IV"));
        QVERIFY(m_pdfs.isValid());
        QString e;
        QVERIFY2(m_road.startSchool(e), qPrintable(e));
        // the school's language, as its administrator chose it
        m_road.queryServed(QStringLiteral("update G_SETTINGS set LANG_CURRENT = '%1'").arg(m_language));
        QCOMPARE(m_road.queryServed(QStringLiteral("select distinct LANG_CURRENT from G_SETTINGS")),
                 QStringList{m_language});
        m_files = readTranslationFiles();
        QVERIFY(!m_files.messages.isEmpty());
        if (!mock()) {
            // a line is English when it is a source the language does not translate
            const TTranslationFiles *files = &m_files;
            m_walk.keptSource = [files](const QString &line) {
                return files->untranslated.contains(line) && !files->translations.contains(line);
            };
        }
        // data the pages show as it is stored: the people, their classes and
        // the school's own courses and tests with their groups (the supplied
        // ones are translated)
        const QStringList data = m_road.queryServed(QStringLiteral(
            "select FIRST_NAME || ' ' || LAST_NAME from G_USER union select LAST_NAME || ', ' || FIRST_NAME from "
            "G_USER union select LOGIN_NAME from G_USER union select CLASS_NAME from G_CLASS union select COURSE_NAME "
            "from G_COURSE where COURSE_NUM >= 1000000 union select COURSE_DESC from G_COURSE where COURSE_NUM >= "
            "1000000 union select GROUP_NAME from G_COURSE where COURSE_NUM >= 1000000 union select ENTRY_TITLE from "
            "G_COURSE_ENTRY where COURSE_NUM >= 1000000 union select MESSAGE_NAME from G_SCHOOL_MESSAGE union select "
            "MESSAGE_TITLE from G_SCHOOL_MESSAGE union select MESSAGE_TEXT from G_SCHOOL_MESSAGE"));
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
        // the program's name; the names of languages as each language writes its own
        m_walk.data << QStringLiteral("Selvane") << QStringLiteral("English") << QString::fromUtf8("Français")
                    << QStringLiteral("Deutsch");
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

    // Home, practice, the level choice with its lessons and custom level, a
    // drill window answered to its result page and score, two other drill
    // windows, and the login dialog of a second login.
    void studentRoad()
    {
        if (!inGroup("student"))
            QSKIP("another group");
        QString e;
        QVERIFY2(m_road.startProgram(m_road.student(), e), qPrintable(e));
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), m_language);
        if (mock())
            QCOMPARE(pages()->pageAction(60)->text(), QStringLiteral("hOME"));
        TAskedTexts asked;
        startAsking(asked);
        TModalDriver driver;
        walkModals(driver);

        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        const int home = walkMain(QStringLiteral("home"));
        QVERIFY2(home > 20, qPrintable(QString::number(home)));
        QVERIFY(m_road.practicePage());
        const int practice = walkMain(QStringLiteral("practice"));
        QVERIFY2(practice > 20, qPrintable(QString::number(practice)));

        // the level choice, its lessons and its custom level
        QWidget *choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        TProgramRoad::waitForSteadySize(choose);
        QVERIFY(walk(QStringLiteral("level choice"), choose->window()) > 5);
        QTest::mouseClick(choose->findChild<QToolButton *>(QStringLiteral("btnLessons")), Qt::LeftButton);
        QWidget *viewer = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] { return (viewer = TProgramRoad::findVisible("TLessonViewer")); }, 10000));
        TProgramRoad::waitForSteadySize(viewer);
        QTest::qWait(500);
        QVERIFY(walk(QStringLiteral("lesson viewer"), viewer) > 3);
        viewer->close();
        // the level choice comes back
        QVERIFY(TProgramRoad::waitFor([&] { return !TProgramRoad::findVisible("TLessonViewer"); }, 10000));
        QTest::qWait(300);
        if (QWidget *again = TProgramRoad::findVisible("TfrmLevelSyllabusChoose"))
            again->close();
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled(); }, 20000));
        choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        QTest::mouseClick(choose->findChild<QAbstractButton *>(QStringLiteral("btnCustomLevel")), Qt::LeftButton);
        QWidget *custom = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] { return (custom = TProgramRoad::findVisible("TLevelCustomForm")); }, 10000));
        TProgramRoad::waitForSteadySize(custom);
        QVERIFY(walk(QStringLiteral("custom level"), custom) > 10);
        custom->close();
        QVERIFY(TProgramRoad::waitFor([] { return !TProgramRoad::findVisible("TLevelCustomForm"); }, 10000));
        if (QWidget *again = TProgramRoad::findVisible("TfrmLevelSyllabusChoose"))
            again->close();
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled(); }, 20000));

        // a chord question answered: its result page and the practice's score
        choose = m_road.openLevelChoice(211);
        QVERIFY(choose);
        TDrillForm *form = m_road.startLevel(choose, 0);
        QVERIFY(form);
        TProgramRoad::waitForSteadySize(form);
        QTest::qWait(1000);
        QVERIFY(walk(QStringLiteral("chord drill"), form->window()) > 5);
        auto *buttons = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
        QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
        auto *answer = form->findChild<QRadioButton *>(QStringLiteral("chordButton1"));
        QVERIFY(submit && answer);
        QVERIFY(TProgramRoad::waitFor([&] { return submit->isEnabled() && answer->isEnabled() && answer->isVisible()
                                                   && !QApplication::activeModalWidget(); }, 30000));
        bool resultSeen = false;
        TModalDriver results;
        results.add([&](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            QTimer::singleShot(300, page, [&, modal, page] {
                TProgramRoad::waitForSteadySize(modal);
                walk(QStringLiteral("result page"), modal);
                resultSeen = true;
                QTest::mouseClick(page->defaultButton(), Qt::LeftButton);
            });
            return true;
        });
        QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
        QTest::mouseClick(submit, Qt::LeftButton);
        QVERIFY(TProgramRoad::waitFor([&] { return resultSeen && !QApplication::activeModalWidget(); }, 30000));
        form->close();
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled(); }, 20000));

        // two other kinds of drill window
        for (int topic : {201, 236}) {
            QWidget *c = m_road.openLevelChoice(topic);
            QVERIFY2(c, qPrintable(QString::number(topic)));
            TDrillForm *f = m_road.startLevel(c, 0);
            QVERIFY2(f, qPrintable(QString::number(topic)));
            TProgramRoad::waitForSteadySize(f);
            QTest::qWait(1000);
            QVERIFY(walk(QStringLiteral("drill %1").arg(topic), f->window()) > 3);
            f->close();
            QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled(); }, 20000));
        }

        // a second login: the dialog knows the school's language by now
        QVERIFY(logOutAndIn(m_road.student()));
        walkMain(QStringLiteral("home again"));
        verdict(asked);
    }

    // Every page of the tool bar, every form of the Settings menu, a
    // supplied level's editor, and a report's preview saved as PDF.
    void teacherRoad()
    {
        if (!inGroup("teacher"))
            QSKIP("another group");
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        TModalDriver driver;
        walkModals(driver);

        for (const char *key : {"people", "message", "syllabus", "tests", "courses", "reports", "library", "notation",
                                "practise", "student"}) {
            // the tool bar is made again when the translators change: its buttons are looked up each time
            const QString name = QStringLiteral("toolbtn_") + QLatin1String(key);
            TProgramRoad::waitFor([this, name] {
                auto *button = m_road.window()->findChild<QToolButton *>(name);
                return button && button->isVisible() && button->isEnabled() && !QApplication::activeModalWidget();
            }, 10000);
            QVERIFY2(m_road.clickPageButton(name), key);
            QVERIFY2(walkMain(QStringLiteral("page ") + QLatin1String(key)) > 5, key);
        }

        {
            // the settings forms: beside the main window or modal (walked by the driver)
            TModalDriver forms;
            forms.add([this](QWidget *modal) {
                if (qobject_cast<QMessageBox *>(modal) || modal->inherits("TProgressForm"))
                    return false;
                QTimer::singleShot(600, modal, [this, modal] {
                    TProgramRoad::waitForSteadySize(modal);
                    walk(QStringLiteral("form ") + QLatin1String(modal->metaObject()->className()), modal);
                    modal->close();
                });
                return true;
            });
            forms.add([this](QWidget *modal) {
                if (!m_walked.contains(modal)) {
                    m_walked << modal;
                    walk(QStringLiteral("box"), modal);
                }
                return false;
            });
            forms.pressDefaultOfBoxes();
            auto *settings = m_road.window()->findChild<QToolButton *>(QStringLiteral("toolbtn_settings"));
            for (const char *entry : {"Sound", "Microphone", "Check for update", "Change your details", "About"}) {
                QString entries;
                QVERIFY2(TProgramRoad::clickMenuEntry(settings, shown("TMainPageSettingsMenu", entry), &entries),
                         qPrintable(QLatin1String(entry) + QStringLiteral(" among ") + entries));
                QWidget *form = nullptr;
                QVERIFY2(TProgramRoad::waitFor([&] {
                    form = TProgramRoad::findVisible("TAdminForm");
                    return form || !QApplication::activeModalWidget();
                }, 30000), entry);
                QTest::qWait(300);
                if ((form = TProgramRoad::findVisible("TAdminForm"))) {
                    TProgramRoad::waitForSteadySize(form);
                    walk(QStringLiteral("settings ") + QLatin1String(entry), form);
                    form->close();
                    QVERIFY(TProgramRoad::waitFor([] { return !TProgramRoad::findVisible("TAdminForm"); }, 10000));
                }
                QVERIFY(TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
            }
        }

        // a supplied level's editor, every tab of it, opened from the syllabus
        // page (the supplied syllabus is read only: its warning is walked too)
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_syllabus")));
        QToolButton *edit = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] {
            for (QToolButton *b : m_road.window()->findChildren<QToolButton *>(QStringLiteral("btnEditLevel")))
                if (b->isVisible() && b->isEnabled())
                    edit = b;
            return edit && !QApplication::activeModalWidget();
        }, 20000));
        QVERIFY(TProgramRoad::click(edit, QPoint(8, edit->height() / 2)));
        QWidget *editor = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] {
            return (editor = TProgramRoad::findVisible("TLevelEditForm")) && !QApplication::activeModalWidget();
        }, 30000));
        TProgramRoad::waitForSteadySize(editor);
        auto *tabs = editor->findChild<QTabWidget *>();
        for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
            if (tabs && tabs->currentIndex() != i) {
                QVERIFY(TProgramRoad::click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center()));
                QVERIFY(TProgramRoad::waitFor([&] { return tabs->currentIndex() == i; }, 3000));
            }
            QTest::qWait(300);
            QVERIFY(walk(QStringLiteral("level editor %1").arg(i + 1), editor->window()) > 3);
        }
        editor->close();
        QVERIFY(TProgramRoad::waitFor([] {
            return !TProgramRoad::findVisible("TLevelEditForm") && !QApplication::activeModalWidget();
        }, 30000));

        // the school's user list, previewed and saved as PDF
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_reports")));
        auto *page = qobject_cast<TAdminReportsPage *>(TProgramRoad::findVisible("TAdminReportsPage"));
        QVERIFY(page);
        const QString title = shown("TReportRun", "User List");
        QTreeWidgetItem *report = page->reportTree()->findItem(1, 2);
        QVERIFY(report);
        QVERIFY(clickTreeItem(page->reportTree(), report));
        QVERIFY(clickTreeItem(page->selectUsers(), page->allItem()));
        walkMain(QStringLiteral("report chosen"));
        const QString pdf = m_pdfs.filePath(QStringLiteral("users.pdf"));
        TModalDriver preview;
        QString previewText;
        preview.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            QTimer::singleShot(300, dialog, [dialog, pdf] {
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                if (!name || !box) {
                    dialog->reject();
                    return;
                }
                name->setText(pdf);
                if (!TProgramRoad::click(box->button(QDialogButtonBox::Save)))
                    dialog->reject();
            });
            return true;
        });
        preview.add([&](QWidget *modal) {
            auto *window = qobject_cast<TReportPreviewWindow *>(modal);
            if (!window)
                return false;
            QTimer::singleShot(500, window, [&, window] {
                TProgramRoad::waitForSteadySize(window);
                walk(QStringLiteral("report preview"), window);
                previewText = window->output() ? window->output()->pageText(0) : QStringLiteral("no output");
                QToolBar *bar = window->findChild<QToolBar *>();
                if (!TProgramRoad::click(bar ? bar->widgetForAction(window->pdfAction()) : nullptr))
                    qWarning("no PDF button");
                window->close();
            });
            return true;
        });
        preview.pressDefaultOfBoxes();
        QVERIFY(TProgramRoad::click(page->viewReportButton()));
        QVERIFY(TProgramRoad::waitFor([&] { return !previewText.isEmpty() && !QApplication::activeModalWidget(); },
                                      60000));
        QVERIFY2(QFile::exists(pdf), qPrintable(preview.boxes.join('\n')));
        const QString printed = pdfText(pdf);
        if (!TProgramRoad::screenshotFolder().isEmpty())
            QFile::copy(pdf, TProgramRoad::screenshotFolder() + QStringLiteral("/%1-users.pdf").arg(m_language));
        // the title and the headings in the language
        QVERIFY2(printed.contains(title), qPrintable(printed));
        for (const char *heading : {"User List", "Name", "Access", "Password", "Class:"}) {
            const QString english = QLatin1String(heading);
            const QStringList lines = printed.split(QLatin1Char('\n'));
            const bool found = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) {
                return l.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts).contains(english);
            });
            QVERIFY2(!found, qPrintable(english + QStringLiteral(" in English:\n") + printed));
        }
        verdict(asked);
    }

    // The People page: a class and a student made and edited, the users
    // menu with its submenus, and the clearing of results.
    void teacherPeople()
    {
        if (!inGroup("teacher_people"))
            QSKIP("another group");
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        TModalDriver driver;
        walkModals(driver);
        verdict(asked);
    }

    // The Courses and Tests pages: a course and a test made, every dialog
    // of their entries, options, time limits and timeslots.
    void teacherCourses()
    {
        if (!inGroup("teacher_courses"))
            QSKIP("another group");
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        TModalDriver driver;
        walkModals(driver);
        verdict(asked);
    }

private:
    // A widget of the current page by its object name.
    template <typename T> T *syllabusOnPage(const char *name) const
    {
        QWidget *page = pages()->currentPage();
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // Clicks the row of a value list by its value; true once it is current and nothing is asked.
    static bool syllabusClickValue(TListWidget *list, int value)
    {
        const int row = list ? list->rowOfValue(value) : -1;
        if (row < 0)
            return false;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
        return TProgramRoad::waitFor([list, row] {
            return list->currentRow() == row && !QApplication::activeModalWidget();
        }, 20000);
    }
    // Clicks the entry that the action of that object name shows in the tool button's menu.
    bool syllabusMenuEntry(const char *button, const char *action)
    {
        auto *b = syllabusOnPage<QToolButton>(button);
        auto *a = pages()->currentPage()->findChild<QAction *>(QLatin1String(action));
        QString entries;
        const bool clicked = b && a && TProgramRoad::clickMenuEntry(b, a->text().remove(QLatin1Char('&')), &entries);
        if (!clicked)
            qWarning("no %s among %s", action, qPrintable(entries));
        return clicked;
    }
    // Opens the tool button's menu with a click (on its arrow when the button
    // has an action of its own), walks the menu and closes it with Escape;
    // the lines read, -1 when no menu came.
    int syllabusWalkMenu(const QString &step, const char *name)
    {
        auto *button = syllabusOnPage<QToolButton>(name);
        QMenu *menu = button ? button->menu() : nullptr;
        if (!menu)
            return -1;
        int lines = -1;
        bool seen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (seen || !menu->isVisible())
                return;
            seen = true;
            QTest::qWait(300);
            lines = walk(step, menu);
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        poll.start(150);
        const QPoint at = button->popupMode() == QToolButton::MenuButtonPopup
                              ? QPoint(button->width() - 4, button->height() / 2)
                              : QPoint(-1, -1);
        for (int attempt = 0; attempt < 3 && !seen; ++attempt) {
            if (!TProgramRoad::click(button, at))
                return -1;
            TProgramRoad::waitFor([&] { return seen; }, 3000);
        }
        TProgramRoad::waitFor([&] { return lines >= 0 && !menu->isVisible(); }, 5000);
        poll.stop();
        return lines;
    }
    // The form the page opened beside the main window, found by a class
    // inside it, walked and closed with its title bar's button; the lines
    // read, -1 when it did not come or did not go.
    int syllabusWalkForm(const QString &step, const char *className)
    {
        QWidget *form = nullptr;
        if (!TProgramRoad::waitFor([&] {
                return (form = TProgramRoad::findVisible(className)) && !QApplication::activeModalWidget();
            }, 30000))
            return -1;
        QWidget *window = form->window();
        TProgramRoad::waitForSteadySize(window);
        QTest::qWait(300);
        const int lines = walk(step, window);
        window->close();
        if (!TProgramRoad::waitFor([&] {
                return !TProgramRoad::findVisible(className) && pages()->navigationEnabled()
                       && !QApplication::activeModalWidget();
            }, 30000))
            return -1;
        return lines;
    }
    // The number of the syllabus the school got since before.
    int syllabusNew(const QStringList &before) const
    {
        for (const QString &n : m_road.queryServed(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS")))
            if (!before.contains(n))
                return n.toInt();
        return 0;
    }

private slots:
    // The Syllabus page: a supplied syllabus and a copy of it with every menu
    // of the page, the option forms, the topic and level lists' buttons and
    // forms, the list's filters, the copy exported and imported again.
    void teacherSyllabus()
    {
        if (!inGroup("teacher_syllabus"))
            QSKIP("another group");
        // the teacher is the school's administrator, who may delete a syllabus
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 2 where USER_NUM = %1").arg(TDemoSchool::TeacherNum));
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        TModalDriver driver;
        // the file dialogs: walked, then answered with the next path (none: cancelled)
        QStringList paths;
        int fileDialogs = 0;
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            const QString path = paths.isEmpty() ? QString() : paths.takeFirst();
            QTimer::singleShot(500, dialog, [&, dialog, path] {
                TProgramRoad::waitForSteadySize(dialog);
                walk(QStringLiteral("file dialog %1").arg(++fileDialogs), dialog);
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                if (path.isEmpty() || !name || !buttons) {
                    dialog->reject();
                    return;
                }
                TProgramRoad::click(name);
                name->selectAll();
                QTest::keyClicks(name, path);
                QAbstractButton *accept = buttons->button(
                    dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
                if (!TProgramRoad::click(accept))
                    dialog->reject();
            });
            return true;
        });
        // the syllable names: walked and closed
        int syllableLines = -1;
        driver.add([&](QWidget *modal) {
            if (!modal->inherits("TSolfegeSyllablesForm"))
                return false;
            QTimer::singleShot(500, modal, [&, modal] {
                TProgramRoad::waitForSteadySize(modal);
                syllableLines = walk(QStringLiteral("syllable names"), modal);
                modal->close();
            });
            return true;
        });
        // the copy of a level to another syllabus: walked, then copied under a name of its own
        int copyLevelLines = -1;
        const QString copiedLevelName = QStringLiteral("Four octaves of our own");
        m_walk.data.prepend(copiedLevelName);
        driver.add([&](QWidget *modal) {
            if (!modal->inherits("TAdminCopyLevelSyllabusForm"))
                return false;
            QTimer::singleShot(500, modal, [&, modal] {
                TProgramRoad::waitForSteadySize(modal);
                copyLevelLines = walk(QStringLiteral("copy level to syllabus"), modal);
                auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("level_name"));
                if (TProgramRoad::click(edit)) {
                    edit->selectAll();
                    QTest::keyClicks(edit, copiedLevelName);
                }
                if (!TProgramRoad::click(modal->findChild<QPushButton *>(QStringLiteral("btnCopy"))))
                    modal->close();
            });
            return true;
        });
        // the questions of a syllabus's delete: walked and answered Yes
        bool yes = false;
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!yes || !box)
                return false;
            QTimer::singleShot(300, box, [this, box] {
                walk(QStringLiteral("delete syllabus question"), box);
                if (!TProgramRoad::click(box->button(QMessageBox::Yes)))
                    TProgramRoad::clickDefault(box);
            });
            return true;
        });
        walkModals(driver);
        auto boxesSince = [&driver](int from) { return driver.boxes.mid(from).join(QLatin1Char('\n')); };

        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_syllabus")));
        auto *list = syllabusOnPage<TListWidget>("syllabusList");
        auto *topics = syllabusOnPage<TListWidget>("topicList");
        auto *levels = syllabusOnPage<TListWidget>("levelList");
        QVERIFY(list && topics && levels);
        // the default class's syllabus, supplied with the program
        const int source = m_road.queryServed(QStringLiteral("select SYLLABUS_NUM from G_CLASS where CLASS_NUM = 1"))
                               .value(0).toInt();
        QVERIFY(source > 0 && source < 1000000);
        QVERIFY(syllabusClickValue(list, source));
        QVERIFY(walkMain(QStringLiteral("syllabus supplied")) > 30);
        for (const char *menu : {"btnMiscSyllabus", "btnSettingsSyllabus", "btnMiscTopics"})
            QVERIFY2(syllabusWalkMenu(QStringLiteral("supplied menu %1").arg(QLatin1String(menu)), menu) > 0, menu);
        // only the topics with levels, then one of several levels
        QVERIFY(syllabusMenuEntry("btnMiscTopics", "actionFilterTopics"));
        QVERIFY(TProgramRoad::waitFor([&] { return topics->count() > 0 && !QApplication::activeModalWidget(); }, 20000));
        int topic = 0;
        for (int row = 0; row < topics->count() && !topic; ++row)
            if (syllabusClickValue(topics, topics->valueAt(row, 0)) && levels->count() >= 3)
                topic = topics->valueAt(row, 0);
        QVERIFY(topic > 0);
        QVERIFY(walkMain(QStringLiteral("supplied topics with levels")) > 30);
        for (const char *menu : {"btnEditLevel", "btnMiscLevels"})
            QVERIFY2(syllabusWalkMenu(QStringLiteral("supplied menu %1").arg(QLatin1String(menu)), menu) > 0, menu);
        // a supplied syllabus is not exported: the warning says so
        int boxes = driver.boxes.size();
        QVERIFY(syllabusMenuEntry("btnMiscSyllabus", "actionExportSyllabus"));
        QVERIFY2(TProgramRoad::waitFor([&] { return driver.boxes.size() > boxes && !QApplication::activeModalWidget(); },
                                       20000), qPrintable(boxesSince(boxes)));
        QCOMPARE(fileDialogs, 0);

        // copied: the question, the progress and the note on the classes
        const QStringList before = m_road.queryServed(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS"));
        boxes = driver.boxes.size();
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnCopySyllabus")));
        int copy = 0;
        QVERIFY2(TProgramRoad::waitFor([&] {
            copy = syllabusNew(before);
            return copy > 0 && list->currentValue() == copy && driver.boxes.size() >= boxes + 2
                   && !QApplication::activeModalWidget();
        }, 120000), qPrintable(boxesSince(boxes)));
        QVERIFY(walkMain(QStringLiteral("syllabus copy")) > 30);
        // the teacher names the copy
        const QString name = QStringLiteral("Aural Group A Syllabus");
        m_walk.data.prepend(name);
        auto *nameEdit = syllabusOnPage<QLineEdit>("edtSyllabusName");
        QVERIFY(TProgramRoad::click(nameEdit));
        nameEdit->selectAll();
        QTest::keyClicks(nameEdit, name);
        QVERIFY(TProgramRoad::waitFor([&] { return list->currentText() == name; }, 5000));
        for (const char *menu : {"btnMiscSyllabus", "btnSettingsSyllabus", "btnMiscTopics", "btnEditLevel", "btnMiscLevels"})
            QVERIFY2(syllabusWalkMenu(QStringLiteral("copy menu %1").arg(QLatin1String(menu)), menu) > 0, menu);

        // the option forms of the copy, with the syllable names of each kind of solfege
        QVERIFY(syllabusMenuEntry("btnSettingsSyllabus", "actionDrillOptions"));
        QWidget *options = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] { return (options = TProgramRoad::findVisible("TSyllabusOptionsPage")); }, 30000));
        TProgramRoad::waitForSteadySize(options->window());
        QVERIFY(walk(QStringLiteral("drill options"), options->window()) > 20);
        for (const char *solfege : {"fixedDo", "movableDo"}) {
            auto *radio = options->findChild<QRadioButton *>(QLatin1String(solfege));
            QVERIFY2(TProgramRoad::click(radio, QPoint(8, radio->height() / 2)), solfege);
            syllableLines = -1;
            QVERIFY(TProgramRoad::click(options->findChild<QPushButton *>(QStringLiteral("btnSolfegeSyllables"))));
            QVERIFY2(TProgramRoad::waitFor([&] { return syllableLines >= 0 && !QApplication::activeModalWidget(); }, 30000),
                     solfege);
            QVERIFY2(syllableLines > 5, solfege);
        }
        QVERIFY(syllabusWalkForm(QStringLiteral("drill options again"), "TSyllabusOptionsPage") > 20);
        QVERIFY(syllabusMenuEntry("btnSettingsSyllabus", "actionChordSymbolOptions"));
        QVERIFY(syllabusWalkForm(QStringLiteral("chord symbols"), "TSyllabusOptionsPage") > 10);
        QVERIFY(syllabusMenuEntry("btnSettingsSyllabus", "actionTimeSigGroupingOptions"));
        QVERIFY(syllabusWalkForm(QStringLiteral("beaming"), "TSyllabusOptionsPage") > 5);

        // the same topic in the copy
        QVERIFY(syllabusClickValue(topics, topic));
        QVERIFY(levels->count() >= 3);
        // a new level, its delete asked and declined, a copied level moved up and down
        const int levelCount = levels->count();
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnInsertLevel")));
        QVERIFY(TProgramRoad::waitFor([&] { return levels->count() == levelCount + 1; }, 20000));
        // its name as the program gave it is the school's from now on
        m_walk.data.prepend(levels->currentText());
        QVERIFY(walkMain(QStringLiteral("new level")) > 30);
        boxes = driver.boxes.size();
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnDeleteLevel")));
        QVERIFY2(TProgramRoad::waitFor([&] { return driver.boxes.size() > boxes && !QApplication::activeModalWidget(); },
                                       20000), qPrintable(boxesSince(boxes)));
        QCOMPARE(levels->count(), levelCount + 1);
        QVERIFY(syllabusClickValue(levels, levels->valueAt(0, 0)));
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnCopyLevel")));
        QVERIFY(TProgramRoad::waitFor([&] { return levels->count() == levelCount + 2 && !QApplication::activeModalWidget(); },
                                      30000));
        const int copied = levels->currentValue();
        auto levelRows = [&] {
            QStringList rows;
            for (int r = 0; r < levels->count(); ++r)
                rows << QStringLiteral("%1 %2").arg(levels->valueAt(r, 0)).arg(levels->item(r)->text());
            return rows.join(QLatin1Char('\n')) + QLatin1Char('\n') + boxesSince(boxes);
        };
        QCOMPARE(levels->rowOfValue(copied), levelCount + 1);
        // the copy keeps its source's name: the teacher gives it one of its own
        const QString levelName = QStringLiteral("Intervals of our own");
        m_walk.data.prepend(levelName);
        auto *levelEdit = syllabusOnPage<QLineEdit>("edtLevelName");
        QVERIFY(TProgramRoad::click(levelEdit));
        levelEdit->selectAll();
        QTest::keyClicks(levelEdit, levelName);
        QCOMPARE(levels->currentText(), levelName);
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnMoveUpLevel")));
        QVERIFY2(TProgramRoad::waitFor([&] { return levels->rowOfValue(copied) == levelCount; }, 20000),
                 qPrintable(levelRows()));
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnMoveDownLevel")));
        QVERIFY2(TProgramRoad::waitFor([&] { return levels->rowOfValue(copied) == levelCount + 1; }, 20000),
                 qPrintable(levelRows()));
        QVERIFY(walkMain(QStringLiteral("levels moved")) > 30);
        // what the topics' menu and button open
        for (const char *action : {"actionEditChords", "actionEditScales"}) {
            QVERIFY(syllabusMenuEntry("btnMiscTopics", action));
            QVERIFY2(syllabusWalkForm(QLatin1String(action), "TAdminForm") > 10, action);
        }
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnEditTopics")));
        QVERIFY(syllabusWalkForm(QStringLiteral("topics and groups"), "TAdminForm") > 10);

        // the list's filters: only the school's own, only the supplied, all countries
        for (const char *action : {"actionShowKorvunSyllabi", "actionShowCustomSyllabi", "actionShowAllCountries"}) {
            QVERIFY(syllabusMenuEntry("btnMiscSyllabus", action));
            QVERIFY(TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 30000));
            QVERIFY2(walkMain(QStringLiteral("filter %1").arg(QLatin1String(action))) > 20, action);
            QVERIFY(syllabusMenuEntry("btnMiscSyllabus", action));
            QVERIFY(TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 30000));
        }
        QVERIFY(syllabusClickValue(list, copy));

        // exported: the file dialog, the file written
        const QString file = m_pdfs.filePath(QStringLiteral("syllabus.xml"));
        // the import's question names the file
        m_walk.data.prepend(QDir::toNativeSeparators(file));
        paths << file;
        QVERIFY(syllabusMenuEntry("btnMiscSyllabus", "actionExportSyllabus"));
        QVERIFY2(TProgramRoad::waitFor([&] { return QFile::exists(file) && !QApplication::activeModalWidget(); }, 60000),
                 qPrintable(driver.boxes.join('\n')));
        QCOMPARE(fileDialogs, 1);
        // imported: the file dialog, the question and the result
        const QStringList withCopy = m_road.queryServed(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS"));
        paths << file;
        boxes = driver.boxes.size();
        QVERIFY(syllabusMenuEntry("btnMiscSyllabus", "actionImportSyllabus"));
        int imported = 0;
        QVERIFY2(TProgramRoad::waitFor([&] {
            imported = syllabusNew(withCopy);
            return imported > 0 && list->currentValue() == imported && driver.boxes.size() >= boxes + 2
                   && !QApplication::activeModalWidget();
        }, 120000), qPrintable(boxesSince(boxes)));
        QCOMPARE(fileDialogs, 2);
        // its name is the copy's and the word the import adds
        m_walk.data.prepend(list->textOfValue(imported));
        QVERIFY(walkMain(QStringLiteral("syllabus imported")) > 30);

        // a level of the copy copied to the imported syllabus: the form and its result
        QVERIFY(syllabusClickValue(list, copy));
        QVERIFY(syllabusClickValue(topics, topic));
        boxes = driver.boxes.size();
        QVERIFY(syllabusMenuEntry("btnMiscLevels", "actionCopyToSyllabus"));
        QVERIFY2(TProgramRoad::waitFor([&] {
            return copyLevelLines >= 0 && driver.boxes.size() > boxes && !QApplication::activeModalWidget();
        }, 30000), qPrintable(boxesSince(boxes)));
        QVERIFY(copyLevelLines > 5);

        // two syllabuses of the same name: the warning, and the name mended
        QVERIFY(syllabusClickValue(list, imported));
        QVERIFY(TProgramRoad::click(nameEdit));
        nameEdit->selectAll();
        QTest::keyClicks(nameEdit, name);
        boxes = driver.boxes.size();
        const int copyRow = list->rowOfValue(copy);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(copyRow)).center());
        QVERIFY2(TProgramRoad::waitFor([&] {
            return driver.boxes.size() > boxes && list->currentValue() == imported && !QApplication::activeModalWidget();
        }, 20000), qPrintable(boxesSince(boxes)));
        const QString importedName = QStringLiteral("Aural Group A Syllabus, imported");
        m_walk.data.prepend(importedName);
        QVERIFY(TProgramRoad::click(nameEdit));
        nameEdit->selectAll();
        QTest::keyClicks(nameEdit, importedName);

        // a new syllabus and its note
        const QStringList withImport = m_road.queryServed(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS"));
        boxes = driver.boxes.size();
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnInsertSyllabus")));
        QVERIFY2(TProgramRoad::waitFor([&] {
            return list->count() > 0 && list->currentValue() != copy && driver.boxes.size() > boxes
                   && !QApplication::activeModalWidget();
        }, 60000), qPrintable(boxesSince(boxes)));
        QVERIFY(walkMain(QStringLiteral("syllabus new")) > 30);
        // deleted by the school's administrator: both questions answered Yes
        const int fresh = list->currentValue();
        boxes = driver.boxes.size();
        yes = true;
        QVERIFY(TProgramRoad::click(syllabusOnPage<QToolButton>("btnDeleteSyllabus")));
        QVERIFY2(TProgramRoad::waitFor([&] {
            return driver.boxes.size() >= boxes + 2 && list->rowOfValue(fresh) < 0 && !QApplication::activeModalWidget();
        }, 30000), qPrintable(boxesSince(boxes)));
        yes = false;
        // the page saved as it is left
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        QVERIFY(TProgramRoad::waitFor([&] { return !QApplication::activeModalWidget(); }, 30000));
        QCOMPARE(syllabusNew(withImport), 0);
        QCOMPARE(m_road.queryServed(QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where SYLLABUS_NUM in (%1, %2) "
                                                   "order by SYLLABUS_NUM").arg(copy).arg(imported)),
                 (QStringList{name, importedName}));
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 1 where USER_NUM = %1").arg(TDemoSchool::TeacherNum));
        verdict(asked);
    }

    // The Reports page: every report type's choices and its preview, over
    // results of a course and a test.
    void teacherReports()
    {
        if (!inGroup("teacher_reports"))
            QSKIP("another group");
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        TModalDriver driver;
        walkModals(driver);
        verdict(asked);
    }
};

SELVANE_ROAD_TEST_MAIN(tst_MockLanguageRoad)
#include "tst_mocklanguageroad.moc"
