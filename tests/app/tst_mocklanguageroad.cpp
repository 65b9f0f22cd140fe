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
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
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

    // The Syllabus page: a syllabus copied, its options, exported and imported.
    void teacherSyllabus()
    {
        if (!inGroup("teacher_syllabus"))
            QSKIP("another group");
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        TModalDriver driver;
        walkModals(driver);
        verdict(asked);
    }

private:
    // The supplied course and test the demo student has taken for the reports.
    static constexpr int kReportsCourse = 710001;
    static constexpr int kReportsTest = 710004;

    // One view of a report: what the preview window is to do and what it read.
    struct TReportsView
    {
        QString step;
        QString pdf;          // the pages saved as this PDF file
        bool dialogs = false; // go to page, CSV export and print opened, walked and cancelled
        QString saveAs;       // the name the next file dialog saves under ("" cancels it)
        int windowLines = 0;
        int pageLines = 0;
        bool barCut = false;  // the tool bar's end behind its extension button on a screen with room
        QString text;         // every page read, one line a text
        QMap<QString, int> dialogLines;
        bool done = false;
    };

    // The demo student's results of the last days, as the runners write
    // them: the supplied intervals course (its introduction and two drills)
    // and the supplied aural test (three of its parts), one attempt each,
    // and practice of two levels; "" when the rows are there.
    QString reportsSeedResults()
    {
        const int student = m_road.student().userNum;
        const QDate today = QDate::currentDate();
        const auto at = [today](int daysAgo, int minutes) {
            return QDateTime(today.addDays(-daysAgo), QTime(9, 0).addSecs(minutes * 60))
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        QStringList sql{
            QStringLiteral("update or insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, TEST_NUM, "
                           "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) values (1950001, %1, %2, null, 1, "
                           "3, 1) matching (COURSE_USER_NUM)").arg(student).arg(kReportsCourse),
            QStringLiteral("update or insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, TEST_NUM, "
                           "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) values (1950002, %1, null, %2, 1, "
                           "3, 1) matching (COURSE_USER_NUM)").arg(student).arg(kReportsTest)};
        // course user, days ago
        for (const auto &t : {qMakePair(1950001, 2), qMakePair(1950002, 1)})
            sql << QStringLiteral("update or insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                                  "ATTEMPT_STARTED, ATTEMPT_LATEST, TIME_SPENT_MSECS) values (%1, 1, '%2', '%3', 720000) "
                                  "matching (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED)")
                       .arg(t.first).arg(at(t.second, 0), at(t.second, 12));
        // course user, entry, answered, correct, detailed expected, right, wrong, days ago, minute
        struct {
            int cu, entry, answered, correct, expected, right, wrong, daysAgo, minute;
        } const results[] = {
            {1950001, 1, 0, 0, 0, 0, 0, 2, 1},    {1950001, 2, 10, 8, 10, 8, 2, 2, 5},
            {1950001, 3, 10, 6, 10, 6, 4, 2, 11}, {1950002, 1, 10, 9, 10, 9, 1, 1, 3},
            {1950002, 2, 10, 7, 10, 7, 3, 1, 6},  {1950002, 3, 10, 5, 10, 5, 5, 1, 9},
        };
        for (const auto &r : results)
            sql << QStringLiteral("update or insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
                                  "ENTRY_ATTEMPT_NUM, RESULT_DATE, DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_EXPECTED, "
                                  "COMPLEX_CORRECT, COMPLEX_INCORRECT, ENTRY_ATTEMPT_STARTED, TIME_SPENT_MSECS, "
                                  "ENTRY_ACTION) values (%1, 1, %2, 1, '%3', %4, %5, %6, %7, %8, '%9', 120000, 0) "
                                  "matching (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM)")
                       .arg(r.cu).arg(r.entry).arg(at(r.daysAgo, r.minute)).arg(r.answered).arg(r.correct)
                       .arg(r.expected).arg(r.right).arg(r.wrong).arg(at(r.daysAgo, r.minute - 1));
        // level, days ago, answered, correct, detailed right, wrong, time
        struct {
            int level, daysAgo, answered, correct, right, wrong, msecs;
        } const practice[] = {{201001, 2, 12, 9, 9, 3, 300000}, {211001, 1, 8, 5, 5, 3, 240000}};
        for (const auto &p : practice)
            sql << QStringLiteral("update or insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
                                  "PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS) "
                                  "values (%1, %2, '%3', %4, %5, %4, %6, %7, %8) matching (LEVEL_DEF_NUM, USER_NUM, "
                                  "STATS_DATE)")
                       .arg(p.level).arg(student).arg(today.addDays(-p.daysAgo).toString(Qt::ISODate))
                       .arg(p.answered).arg(p.correct).arg(p.right).arg(p.wrong).arg(p.msecs);
        sql << QStringLiteral("update G_USER set FIRST_RESULT_TIME = coalesce(FIRST_RESULT_TIME, '%1'), LAST_LOGIN_TIME "
                              "= coalesce(LAST_LOGIN_TIME, '%2') where USER_NUM = %3")
                   .arg(at(2, 0), at(1, 0)).arg(student);
        for (const QString &statement : qAsConst(sql))
            m_road.queryServed(statement);
        const QStringList rows = m_road.queryServed(QStringLiteral(
            "select (select count(*) from G_COURSE_RESULT where COURSE_USER_NUM in (1950001, 1950002)), (select count(*) "
            "from G_STATS where USER_NUM = %1 and STATS_DATE >= '%2') from RDB$DATABASE")
                                                        .arg(student).arg(today.addDays(-2).toString(Qt::ISODate)));
        return rows == QStringList{QStringLiteral("6|2")} ? QString() : QStringLiteral("seeded: ") + rows.join(' ');
    }

    // The lines of a text the walk reads nowhere else (a report's page),
    // under the step; returns the number of lines read.
    int reportsWalkLines(const QString &step, const QString &text)
    {
        const int before = m_walk.linesRead;
        for (const QString &f : m_walk.untranslatedLines(QStringLiteral("TReportPreviewWindow ") + step, text))
            if (!isAllowed(f))
                m_bypassed << step + QStringLiteral(": ") + f;
        return m_walk.linesRead - before;
    }

    // The texts of the labels inside a section (pageHeader, noData) of a
    // supplied report definition, in their order.
    static QStringList reportsLabels(const QString &definition, const QString &section)
    {
        QFile file(QStringLiteral(SELVANE_SOURCE_DIR "/reports/definitions/") + definition);
        QStringList labels;
        if (!file.open(QIODevice::ReadOnly))
            return labels;
        QXmlStreamReader xml(&file);
        int depth = 0;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (depth > 0)
                    ++depth;
                else if (xml.name() == section)
                    depth = 1;
                if (depth > 0 && xml.name() == QLatin1String("label")) {
                    labels << xml.readElementText().trimmed();
                    --depth;
                }
            } else if (token == QXmlStreamReader::EndElement && depth > 0) {
                --depth;
            }
        }
        return labels;
    }

    // Clicks the item of a tree of the page, its parents expanded; again
    // while the tree is still laying out rows it has just shown.
    static bool reportsClick(TTreeWidget *tree, QTreeWidgetItem *item)
    {
        for (int attempt = 0; tree && item && attempt < 5; ++attempt) {
            for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
                p->setExpanded(true);
            tree->scrollToItem(item);
            QTest::qWait(100);
            if (clickTreeItem(tree, item))
                return true;
        }
        return false;
    }

    // The definition a report type's view uses ("report_13_1.xml").
    static QString reportsDefinition(int type)
    {
        // the overall test results of one test have a layout of their own
        return QStringLiteral("report_%1_%2.xml").arg(type, 2, 10, QLatin1Char('0')).arg(type == 13 ? 1 : 0);
    }

    // The modal windows of a report's view: the preview is walked with every
    // page it paints, its go to page, CSV and print dialogs are opened,
    // walked and cancelled when the view asks for them, and its pages are
    // saved as PDF when it names a file.
    void reportsAnswer(TModalDriver &driver, TReportsView &view)
    {
        driver.add([this, &view](QWidget *modal) {
            auto *window = qobject_cast<TReportPreviewWindow *>(modal);
            if (!window)
                return false;
            QTimer::singleShot(500, window, [this, &view, window] {
                TProgramRoad::waitForSteadySize(window);
                QTest::qWait(200);
                view.windowLines = walk(view.step + QStringLiteral(" preview"), window);
                const TReportPages *pages = window->output();
                QStringList read;
                for (int i = 0; pages && i < qMin(pages->pageCount(), 20); ++i) {
                    read << pages->pageText(i);
                    view.pageLines += reportsWalkLines(view.step + QStringLiteral(" page %1").arg(i + 1), read.last());
                }
                view.text = read.join(QLatin1Char('\n'));
                QToolBar *bar = window->findChild<QToolBar *>();
                // the whole tool bar shows where the screen has room for it
                auto *more = bar ? bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")) : nullptr;
                view.barCut = more && more->isVisible() && window->screen()
                              && bar->sizeHint().width() <= window->screen()->geometry().width() * 9 / 10;
                const auto press = [bar](QAction *action) {
                    if (!bar || !action)
                        return false;
                    QWidget *button = bar->widgetForAction(action);
                    if (button && button->isVisible())
                        return TProgramRoad::click(button);
                    // beyond the window's width the tool bar's extension menu holds it
                    auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
                    return more && more->isVisible() && TProgramRoad::clickMenuEntry(more, action->text());
                };
                if (view.dialogs && bar) {
                    QAction *goTo = nullptr;
                    for (QAction *a : bar->actions())
                        if (a->shortcut() == QKeySequence(Qt::CTRL + Qt::Key_G))
                            goTo = a;
                    for (QAction *a : {goTo, window->csvAction(), window->printAction()})
                        if (!press(a))
                            qWarning("%s: a tool bar button cannot be clicked", qPrintable(view.step));
                    for (QAction *a : {window->nextAction(), window->lastAction(), window->firstAction()})
                        press(a);
                }
                if (!view.pdf.isEmpty()) {
                    view.saveAs = view.pdf;
                    if (!press(window->pdfAction()))
                        qWarning("%s: no PDF button", qPrintable(view.step));
                    view.saveAs.clear();
                }
                window->close();
                view.done = true;
            });
            return true;
        });
        driver.add([this, &view](QWidget *modal) {
            auto *dialog = qobject_cast<QDialog *>(modal);
            auto *file = qobject_cast<QFileDialog *>(modal);
            if (!dialog || !(file || qobject_cast<QInputDialog *>(modal) || modal->inherits("QAbstractPrintDialog")))
                return false;
            QTimer::singleShot(300, dialog, [this, &view, dialog, file] {
                TProgramRoad::waitForSteadySize(dialog);
                const QString kind = QLatin1String(dialog->metaObject()->className());
                view.dialogLines[kind] = walk(view.step + QLatin1Char(' ') + kind, dialog);
                // the print dialog's further options, shown by its "Options >>" button
                for (QPushButton *more : dialog->findChildren<QPushButton *>()) {
                    if (dialog->inherits("QAbstractPrintDialog") && more->text().endsWith(QLatin1String(">>"))
                        && TProgramRoad::click(more)) {
                        TProgramRoad::waitForSteadySize(dialog);
                        view.dialogLines[kind] += walk(view.step + QLatin1Char(' ') + kind + QStringLiteral(" options"), dialog);
                        break;
                    }
                }
                QPushButton *save = nullptr, *cancel = nullptr;
                for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
                    if (!box->isVisible())
                        continue;
                    save = save ? save : box->button(QDialogButtonBox::Save);
                    cancel = cancel ? cancel : box->button(QDialogButtonBox::Cancel);
                }
                auto *name = file ? file->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
                if (name && save && !view.saveAs.isEmpty()) {
                    name->setText(view.saveAs);
                    if (TProgramRoad::click(save))
                        return;
                }
                if (!TProgramRoad::click(cancel))
                    dialog->reject();
            });
            return true;
        });
    }

    // A report saved as PDF: its title and the headings of its page header
    // in the road's language, none left in English; "" when so.
    QString reportsCheckPdf(const QString &pdf, int type)
    {
        QString printed = pdfText(pdf);
        if (!TProgramRoad::screenshotFolder().isEmpty())
            QFile::copy(pdf, TProgramRoad::screenshotFolder() + QStringLiteral("/%1-%2").arg(m_language, QFileInfo(pdf).fileName()));
        // the typography's narrow spaces read as spaces
        printed.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
        const QStringList headings = reportsLabels(reportsDefinition(type), QStringLiteral("pageHeader"));
        if (headings.isEmpty())
            return QStringLiteral("no headings in ") + reportsDefinition(type);
        QStringList english, missing;
        const QStringList lines = printed.split(QLatin1Char('\n'));
        for (const QString &heading : headings) {
            QString text = shown("TReportRun", heading.toUtf8().constData());
            text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
            if (text == heading || std::none_of(heading.cbegin(), heading.cend(), [](QChar c) { return c.isLetter(); }))
                continue;
            // (the mock language's capitals are wider than any language's words: they may be cut)
            if (!mock() && !printed.contains(text))
                missing << text;
            for (const QString &line : lines)
                for (const QString &cell : line.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts))
                    if (cell.trimmed() == heading || cell.trimmed().startsWith(heading + QLatin1Char(' ')))
                        english << heading;
        }
        english.removeDuplicates();
        if (!english.isEmpty() || !missing.isEmpty())
            return QStringLiteral("in English: %1; not printed: %2\n%3")
                .arg(english.join(QStringLiteral(" | ")), missing.join(QStringLiteral(" | ")), printed);
        return QString();
    }

private slots:
    // The Reports page: every report type the tree offers, chosen with its
    // class or student, course or test, and viewed; some again with other
    // options; the preview of each walked with the text of its pages, over
    // the results of a course and a test. The preview's go to page, CSV and
    // print dialogs are walked and cancelled; two results reports are saved
    // as PDF, their headings in the language.
    void teacherReports()
    {
        if (!inGroup("teacher_reports"))
            QSKIP("another group");
        const QString seeded = reportsSeedResults();
        QVERIFY2(seeded.isEmpty(), qPrintable(seeded));
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        TModalDriver driver;
        TReportsView view;
        reportsAnswer(driver, view);
        walkModals(driver);

        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_reports")));
        auto *page = qobject_cast<TAdminReportsPage *>(TProgramRoad::findVisible("TAdminReportsPage"));
        QVERIFY(page);
        auto *description = page->findChild<QTextEdit *>(QStringLiteral("reportDesc"));
        QVERIFY(description);
        const int student = m_road.student().userNum;
        const QString surname = m_road.student().displayName.section(QLatin1Char(' '), -1);

        // every report of the tree in its order, then some again with other options
        struct TRun
        {
            int type;
            QStringList options; // the object names of the check and radio buttons clicked
        };
        QList<TRun> runs;
        for (QTreeWidgetItemIterator it(page->reportTree()); *it; ++it)
            if ((*it)->type() == 2) // a report, not a heading
                runs << TRun{page->reportTree()->itemValue(*it), {}};
        QVERIFY2(runs.size() >= 20, qPrintable(QString::number(runs.size())));
        runs << TRun{11, {"rbTestAttemptSingle", "testIncompleteUseAttempted", "cbTestResultsCourse", "percentageBelow",
                          "percentageUseQuestions"}}
             << TRun{13, {"rbTestAttemptBest", "percentageAbove"}}
             << TRun{13, {"rbTestAttemptCombined", "cbTestResultsCompletedOnly", "percentageBelow"}}
             << TRun{17, {"rbCourseAttemptSingle", "courseEntriesAll"}}
             << TRun{20, {"inactiveTests"}} << TRun{20, {"inactiveCourses"}};
        // the results reports show the student's rows
        const QList<int> withRows{7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 23, 24};
        QMap<int, int> seen;
        for (const TRun &run : qAsConst(runs)) {
            const TReportType *type = reportTypes.findType(run.type);
            QVERIFY2(type, qPrintable(QString::number(run.type)));
            const QString step = QStringLiteral("report %1-%2").arg(run.type).arg(++seen[run.type]);
            QVERIFY2(reportsClick(page->reportTree(), page->reportTree()->findItem(run.type, 2)), qPrintable(step));
            if (type->selectUsers)
                QVERIFY2(reportsClick(page->selectUsers(), page->selectUsers()->findItem(student, 8)), qPrintable(step));
            else if (type->selectClasses)
                QVERIFY2(reportsClick(page->selectUsers(), page->selectUsers()->findItem(1, 7)), qPrintable(step));
            if (type->selectCourses)
                QVERIFY2(reportsClick(page->courseSelect(), page->courseSelect()->findItem(kReportsCourse, 4)),
                         qPrintable(step));
            if (type->selectTests)
                QVERIFY2(reportsClick(page->testSelect(), page->testSelect()->findItem(kReportsTest, 5)),
                         qPrintable(step));
            if (type->selectSyllabus && !type->selectUsers && page->selectSyllabi()->rowCount() > 1) {
                // one syllabus's details, not every syllabus's
                TTableWidget *syllabi = page->selectSyllabi();
                syllabi->scrollToItem(syllabi->item(1, 0));
                QTest::mouseClick(syllabi->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  syllabi->visualItemRect(syllabi->item(1, 0)).center());
                QVERIFY2(syllabi->currentRow() == 1, qPrintable(step));
            }
            for (const QString &option : run.options) {
                auto *button = page->findChild<QAbstractButton *>(option);
                QVERIFY2(button && TProgramRoad::click(button, QPoint(8, button->height() / 2)) && button->isChecked(),
                         qPrintable(step + QLatin1Char(' ') + option));
            }
            const int chosen = walkMain(step);
            QVERIFY2(chosen > 30, qPrintable(step + QStringLiteral(": %1 lines").arg(chosen)));
            QVERIFY2(reportsWalkLines(step + QStringLiteral(" description"), description->toPlainText()) > 0,
                     qPrintable(step));

            view = TReportsView();
            view.step = step;
            view.dialogs = run.type == 17 && run.options.isEmpty();
            if ((run.type == 17 || run.type == 13) && run.options.isEmpty())
                view.pdf = m_pdfs.filePath(QStringLiteral("report-%1.pdf").arg(run.type));
            const int boxes = driver.boxes.size();
            QVERIFY2(TProgramRoad::click(page->viewReportButton()), qPrintable(step));
            QVERIFY2(TProgramRoad::waitFor([&] {
                return (view.done || driver.boxes.size() > boxes) && !QApplication::activeModalWidget();
            }, 120000), qPrintable(step));
            QVERIFY2(driver.boxes.size() == boxes, qPrintable(step + QStringLiteral(": ") + driver.boxes.mid(boxes).join('\n')));
            QVERIFY2(!view.barCut, qPrintable(step + QStringLiteral(": the preview's tool bar is cut")));
            QVERIFY2(view.windowLines > 10, qPrintable(step + QStringLiteral(": %1 lines").arg(view.windowLines)));
            QVERIFY2(view.pageLines > 3, qPrintable(step + QStringLiteral(": %1 lines\n").arg(view.pageLines) + view.text));
            // (a threshold or a kind of inactivity may rightly leave none)
            if (withRows.contains(run.type) && run.options.isEmpty()) {
                for (const QString &none : reportsLabels(reportsDefinition(run.type), QStringLiteral("noData")))
                    QVERIFY2(!view.text.contains(shown("TReportRun", none.toUtf8().constData())),
                             qPrintable(step + QStringLiteral(" shows no rows:\n") + view.text));
                QVERIFY2(view.text.contains(surname, Qt::CaseInsensitive),
                         qPrintable(step + QStringLiteral(" lacks the student:\n") + view.text));
            }
            if (view.dialogs) {
                for (const char *kind : {"QInputDialog", "QFileDialog", "QPrintDialog"})
                    QVERIFY2(view.dialogLines.value(QLatin1String(kind)) > 1,
                             qPrintable(step + QLatin1Char(' ') + QLatin1String(kind)));
            }
            if (!view.pdf.isEmpty()) {
                QVERIFY2(QFile::exists(view.pdf), qPrintable(step));
                const QString wrong = reportsCheckPdf(view.pdf, run.type);
                QVERIFY2(wrong.isEmpty(), qPrintable(step + QStringLiteral(": ") + wrong));
            }
        }
        QVERIFY(TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
        verdict(asked);
    }
};

SELVANE_ROAD_TEST_MAIN(tst_MockLanguageRoad)
#include "tst_mocklanguageroad.moc"
