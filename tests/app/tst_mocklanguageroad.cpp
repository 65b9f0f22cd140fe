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

#include "admin/adminclassespage.h"
#include "admin/adminuserspage.h"
#include "app/i18n.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "courses/editors/courseentriespage.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "reports/adminreportspage.h"
#include "reports/reportengine.h"
#include "reports/reportpreviewwindow.h"
#include "runners/base/resultpage.h"
#include "session/appsession.h"
#include "theory/solfegeoptions.h"
#include "widgets/combobox.h"
#include "widgets/dialogs/inputlist.h"
#include "widgets/listwidget.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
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
#include <array>
#include <functional>
#include <memory>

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
    QSet<QString> sources;      // the lines of every source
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
                for (const QString &line : shownLines(source))
                    files.sources << line;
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
    // Switched away from the road's language: the walk reports what the
    // switch left in the road's language.
    bool m_away = false;
    QSet<QString> m_savedTranslated;
    std::function<bool(const QString &)> m_roadKeptSource;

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
        if (m_asked && mock() && !m_away) {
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
                m_bypassed << step + (m_away ? QStringLiteral(" (left in the road's language)") : QString())
                                  + QStringLiteral(": ") + f;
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
        QVERIFY(TProgramRoad::waitFor([this] {
            return TProgramRoad::findVisible("TfrmLevelSyllabusChoose") || pages()->navigationEnabled();
        }, 20000));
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
            // and whole: a heading its column cuts short is elided
            // (pdftotext writes the no-break spaces of French typography as spaces)
            const auto plain = [](QString t) {
                return t.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
            };
            QVERIFY2(plain(printed).contains(plain(shown("TReportRun", heading))),
                     qPrintable(english + QStringLiteral(" cut:\n") + printed));
        }
        verdict(asked);
    }

    // ---- the People page
private:
    TAdminClassesPage *peoplePage() const { return m_road.window()->findChild<TAdminClassesPage *>(); }
    template <typename T> T *peopleWidget(const char *name) const
    {
        TAdminClassesPage *page = peoplePage();
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // Texts the school stores that the walk meets.
    void peopleData(const QStringList &texts)
    {
        m_walk.data << texts;
        std::sort(m_walk.data.begin(), m_walk.data.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }
    // The lines a walk of the road read, told.
    static int peopleRead(const QString &step, int lines)
    {
        qInfo().noquote() << QStringLiteral("walked %1: %2 lines").arg(step).arg(lines);
        return lines;
    }
    // The longest part of a text as shown between its arguments.
    static QString peopleFragment(const char *context, const char *source)
    {
        QString longest;
        for (const QString &part : shown(context, source).split(QRegularExpression(QStringLiteral("%\\d"))))
            if (part.trimmed().size() > longest.size())
                longest = part.trimmed();
        return longest;
    }
    // Scrolls the editor's area to the widget, as a person would.
    static void peopleShow(QWidget *widget)
    {
        for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w)) {
                area->ensureWidgetVisible(widget);
                QTest::qWait(50);
                return;
            }
    }
    static void peopleType(QWidget *edit, const QString &text)
    {
        peopleShow(edit);
        TProgramRoad::click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // a letter outside ASCII (a French class name) comes as its text
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Clicks a row of a table (its check box when asked), with the modifiers.
    static bool peopleClickRow(QTableWidget *table, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                               bool onCheckBox = false)
    {
        QTableWidgetItem *item = table && row >= 0 ? table->item(row, 0) : nullptr;
        if (!item || !table->isVisible() || !table->isEnabled())
            return false;
        table->scrollToItem(item);
        const QRect r = table->visualItemRect(item);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                          onCheckBox ? QPoint(r.left() + 10, r.center().y()) : r.center());
        return true;
    }
    // Opens the button's menu with a click, walks it and every submenu it
    // opens with a click on its entry, and closes them with Escape; the lines
    // read, or -1 when no menu came.
    int peopleWalkMenu(QToolButton *button, const QString &step)
    {
        QMenu *menu = button ? button->menu() : nullptr;
        if (!menu)
            return -1;
        int lines = 0;
        bool started = false, done = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (started || !menu->isVisible())
                return;
            started = true;
            poll.stop();
            QTest::qWait(200);
            lines += walk(step, menu);
            for (QAction *a : menu->actions()) {
                QMenu *sub = a->menu();
                if (!sub || !a->isVisible() || !a->isEnabled())
                    continue;
                const QPoint at = menu->actionGeometry(a).center();
                QTest::mouseMove(menu, at);
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
                if (!TProgramRoad::waitFor([sub] { return sub->isVisible(); }, 3000)) {
                    qWarning("the submenu %s did not open", qPrintable(a->text()));
                    lines = -1000;
                    continue;
                }
                QTest::qWait(200);
                lines += walk(step + QLatin1Char(' ') + a->text().remove(QLatin1Char('&')), sub);
                QTest::keyClick(sub, Qt::Key_Escape);
                TProgramRoad::waitFor([sub] { return !sub->isVisible(); }, 3000);
            }
            QTest::keyClick(menu, Qt::Key_Escape);
            done = true;
        });
        poll.start(150);
        // a press that opened no menu (a busy display) is made again
        for (int attempt = 0; attempt < 3 && !started; ++attempt) {
            if (!TProgramRoad::click(button))
                return -1;
            TProgramRoad::waitFor([&] { return started; }, 2000);
        }
        if (!TProgramRoad::waitFor([&] { return done && !menu->isVisible(); }, 20000))
            return -1;
        return peopleRead(step, lines);
    }
    // Opens a combo box's list with a click, walks it and clicks the row of
    // value (the current row when value is -1); the lines read, -1 on failure.
    int peopleWalkCombo(QComboBox *combo, const QString &step, int value = -1)
    {
        if (!combo)
            return -1;
        peopleShow(combo);
        const int row = value == -1 ? combo->currentIndex() : combo->findData(value);
        if (row < 0 || !TProgramRoad::click(combo))
            return -1;
        QAbstractItemView *view = combo->view();
        if (!TProgramRoad::waitFor([view] { return view->isVisible(); }, 3000))
            return -1;
        // a release too soon after the list opens is taken for the opening click
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const int lines = walk(step, view->window());
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        if (!TProgramRoad::waitFor([view] { return !view->isVisible(); }, 3000) || combo->currentIndex() != row)
            return -1;
        return peopleRead(step, lines);
    }
    // Clicks a menu entry that opens a form beside the main window, walks
    // every tab of it and closes it; the lines read, -1 when no form came.
    int peopleWalkForm(QToolButton *button, const QString &entry, const QString &step)
    {
        QString entries;
        if (!TProgramRoad::clickMenuEntry(button, entry, &entries)) {
            qWarning("no %s among %s", qPrintable(entry), qPrintable(entries));
            return -1;
        }
        QWidget *form = nullptr;
        if (!TProgramRoad::waitFor([&] {
                form = TProgramRoad::findVisible("TAdminForm");
                QWidget *modal = QApplication::activeModalWidget();
                return form && (!modal || modal == form->window());
            }, 30000))
            return -1;
        form = form->window();
        TProgramRoad::waitForSteadySize(form);
        QTest::qWait(300);
        int lines = 0;
        auto *tabs = form->findChild<QTabWidget *>();
        for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
            if (tabs && tabs->currentIndex() != i) {
                TProgramRoad::click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
                if (!TProgramRoad::waitFor([&] { return tabs->currentIndex() == i; }, 3000))
                    return -1;
                QTest::qWait(300);
            }
            lines += peopleRead(QStringLiteral("%1 %2").arg(step).arg(i + 1), walk(QStringLiteral("%1 %2").arg(step).arg(i + 1), form));
        }
        form->close();
        if (!TProgramRoad::waitFor([this] {
                return !TProgramRoad::findVisible("TAdminForm") && !QApplication::activeModalWidget()
                       && pages()->navigationEnabled();
            }, 30000))
            return -1;
        return lines;
    }
    // Clicks a menu entry (of a submenu when given) and waits until every
    // window it opened is answered; the message boxes met on the way.
    QStringList peopleMenuEntry(TModalDriver &driver, QToolButton *button, const QString &submenu, const QString &entry)
    {
        const int before = driver.boxes.size();
        QString entries;
        const bool clicked = submenu.isEmpty() ? TProgramRoad::clickMenuEntry(button, entry, &entries)
                                               : TProgramRoad::clickSubmenuEntry(button, submenu, entry, &entries);
        if (!clicked) {
            QString states;
            for (QAction *a : button->menu()->actions())
                states += QStringLiteral(" [%1 %2]").arg(a->text()).arg(a->isEnabled() ? "on" : "off");
            return {QStringLiteral("no %1 among %2%3").arg(entry, entries, states)};
        }
        peopleSettle();
        return driver.boxes.mid(before);
    }
    // Clicks a button and waits until every window it opened is answered; the
    // message boxes met on the way.
    QStringList peopleButton(TModalDriver &driver, QWidget *button)
    {
        const int before = driver.boxes.size();
        if (!TProgramRoad::click(button))
            return {QStringLiteral("the button %1 cannot be clicked").arg(button ? button->objectName() : QString())};
        peopleSettle();
        return driver.boxes.mid(before);
    }
    void peopleSettle()
    {
        QTest::qWait(300);
        TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 30000);
        QTest::qWait(300);
    }
    // The demo student's results of a course and a test, put there for the
    // clearing of them, or taken away.
    void peopleResults(bool put)
    {
        const QStringList statements =
            put ? QStringList{
                      QStringLiteral("update or insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                                     "values (1900101, %1, 1900001) matching (COURSE_USER_NUM)"),
                      QStringLiteral("update or insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) "
                                     "values (1900102, %1, 1900003) matching (COURSE_USER_NUM)"),
                      QStringLiteral("update or insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                                     "ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, DRILL_ATTEMPTED, DRILL_CORRECT) "
                                     "values (1900101, 1, 2, 1, current_timestamp, 1, 1) matching (COURSE_USER_NUM, "
                                     "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM)"),
                      QStringLiteral("update or insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                                     "ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, DRILL_ATTEMPTED, DRILL_CORRECT) "
                                     "values (1900102, 1, 1, 1, current_timestamp, 4, 3) matching (COURSE_USER_NUM, "
                                     "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM)")}
                : QStringList{QStringLiteral("delete from G_COURSE_USER where COURSE_USER_NUM in (1900101, 1900102) "
                                             "and USER_NUM = %1")};
        for (const QString &sql : statements)
            m_road.queryServed(sql.arg(TDemoSchool::StudentNum));
    }
    QString peopleCourseUsers() const
    {
        return m_road
            .queryServed(QStringLiteral("select coalesce(COURSE_NUM, 0), coalesce(TEST_NUM, 0) from G_COURSE_USER "
                                        "where USER_NUM = %1 order by 1, 2")
                             .arg(TDemoSchool::StudentNum))
            .join(QLatin1Char(' '));
    }

private slots:
    // The People page: a class and a student made and edited, the users
    // menu with its submenus, and the clearing of results.
    void teacherPeople()
    {
        if (!inGroup("teacher_people"))
            QSKIP("another group");
        peopleResults(true);
        QCOMPARE(peopleCourseUsers(), QStringLiteral("0|1900003 1900001|0"));
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));

        // the windows the steps open: a question is answered No unless its
        // text holds one of yes; a file dialog takes the next of files
        TModalDriver driver;
        QStringList yes;
        QStringList files;
        QStringList pickers;
        bool importShown = false;
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->button(QMessageBox::Yes) || !box->button(QMessageBox::No))
                return false;
            const bool answerYes = std::any_of(yes.cbegin(), yes.cend(),
                                               [box](const QString &t) { return box->text().contains(t); });
            QTimer::singleShot(200, box, [this, box, answerYes] {
                peopleRead(QStringLiteral("question ") + box->text().left(40), walk(QStringLiteral("question"), box));
                TProgramRoad::clickSoon(box->button(answerYes ? QMessageBox::Yes : QMessageBox::No));
            });
            return true;
        });
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            const QString path = files.isEmpty() ? QString() : files.takeFirst();
            QTimer::singleShot(500, dialog, [this, dialog, path] {
                TProgramRoad::waitForSteadySize(dialog);
                peopleRead(QStringLiteral("file dialog"), walk(QStringLiteral("file dialog"), dialog));
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                if (path.isEmpty() || !name || !buttons) {
                    dialog->reject();
                    return;
                }
                peopleType(name, path);
                if (!TProgramRoad::click(buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                             ? QDialogButtonBox::Save
                                                             : QDialogButtonBox::Open)))
                    dialog->reject();
            });
            return true;
        });
        // the picker of courses or tests: Select with no row chosen, then the first row chosen
        driver.add([&](QWidget *modal) {
            auto *picker = qobject_cast<TfrmInputList *>(modal);
            if (!picker)
                return false;
            QTimer::singleShot(500, picker, [this, &pickers, picker] {
                TProgramRoad::waitForSteadySize(picker);
                const int lines = peopleRead(QStringLiteral("picker"), walk(QStringLiteral("picker"), picker));
                QPointer<TfrmInputList> alive(picker);
                TListWidget *list = picker->listBox();
                pickers << QStringLiteral("%1 lines, %2 rows").arg(lines).arg(list->count());
                if (list->selectedItems().isEmpty())
                    TProgramRoad::click(picker->okButton());
                if (!alive || list->count() == 0)
                    return;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(list->item(0)).center());
                if (!TProgramRoad::click(picker->okButton()))
                    picker->close();
            });
            return true;
        });
        driver.add([&](QWidget *modal) {
            if (!modal->inherits("TUserImportOptionsForm"))
                return false;
            QTimer::singleShot(500, modal, [this, &importShown, modal] {
                TProgramRoad::waitForSteadySize(modal);
                importShown = peopleRead(QStringLiteral("import options"), walk(QStringLiteral("import options"), modal)) > 20;
                modal->close();
            });
            return true;
        });
        walkModals(driver);

        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        // the page and its parts as they are now (a new login makes them again)
        const auto page = [this] { return peoplePage(); };
        const auto usersPage = [this] { return peoplePage()->findChild<TAdminUsersPage *>(); };
        const auto classList = [this] { return peopleWidget<TTableWidget>("classList"); };
        const auto userList = [this] { return peopleWidget<TTableWidget>("userList"); };
        QVERIFY(page() && usersPage() && classList() && userList());
        const int people = peopleRead(QStringLiteral("people"), walkMain(QStringLiteral("people")));
        QVERIFY2(people > 30, qPrintable(QString::number(people)));
        for (const char *name : {"btnSettingsClassMenu", "btnMiscClassMenu", "btnMiscClassDetailsMenu", "btnMiscUserMenu"}) {
            const int lines = peopleWalkMenu(peopleWidget<QToolButton>(name), QStringLiteral("menu ") + QLatin1String(name));
            QVERIFY2(lines > 1, qPrintable(QLatin1String(name) + QStringLiteral(": ") + QString::number(lines)));
        }
        // the supplied class cannot be deleted
        QVERIFY(peopleClickRow(classList(), classList()->rowOfValue(1, 0)));
        QVERIFY(TProgramRoad::waitFor([&] { return page()->currentClassNum() == 1; }, 10000));
        QStringList met = peopleButton(driver, peopleWidget<QToolButton>("btnDeleteClass"));
        QVERIFY2(met.size() == 1 && met.first().contains(peopleFragment("TAdminClassesPage", "You may not delete the class '%1'.")),
                 qPrintable(met.join('\n')));
        const QString defaultClass = classList()->currentItem()->text();

        // a new class: its teacher chosen, the names it may not have refused
        QVERIFY(TProgramRoad::click(peopleWidget<QToolButton>("btnNewClass")));
        auto *nameEdit = peopleWidget<QLineEdit>("class_name");
        QVERIFY(nameEdit);
        QVERIFY(TProgramRoad::waitFor([&] {
            return page()->currentClassNum() > 1 && nameEdit->text() == page()->newClassName()
                   && !QApplication::activeModalWidget();
        }, 30000));
        const int newClass = page()->currentClassNum();
        // a new class and a new user are stored under these names until one is typed
        peopleData({page()->newClassName().trimmed(), shown("TUser", " < NEW USER > ").trimmed()});
        const QString className = QStringLiteral("Aural Group W");
        peopleData({className});
        QVERIFY2(peopleRead(QStringLiteral("new class"), walkMain(QStringLiteral("new class"))) > 30, "new class");
        auto *teacher = peopleWidget<TComboBox>("comboTeacher");
        QVERIFY(teacher);
        QVERIFY(peopleWalkCombo(teacher, QStringLiteral("teacher choices"), TDemoSchool::TeacherNum) > 1);
        const QList<QPair<QString, QString>> refused{
            {QString(), peopleFragment("TClass", "Each class must have a name!")},
            {defaultClass, peopleFragment("TAdminClassesPage", "You cannot have two classes with the same Class Name")}};
        for (const auto &name : refused) {
            peopleType(nameEdit, name.first);
            const int before = driver.boxes.size();
            QVERIFY(peopleClickRow(classList(), classList()->rowOfValue(1, 0)));
            peopleSettle();
            met = driver.boxes.mid(before);
            QVERIFY2(met.size() == 1 && met.first().contains(name.second), qPrintable(name.first + QStringLiteral(": ") + met.join('\n')));
            QVERIFY(TProgramRoad::waitFor([&] { return page()->currentClassNum() == newClass; }, 10000));
        }
        peopleType(nameEdit, className);
        // every syllabus, then the complete one only
        auto *details = peopleWidget<QToolButton>("btnMiscClassDetailsMenu");
        QVERIFY(peopleMenuEntry(driver, details, QString(), shown("adminClassesPage", "Select all syllabi")).isEmpty());
        QVERIFY2(peopleRead(QStringLiteral("class with every syllabus"), walkMain(QStringLiteral("class with every syllabus"))) > 30, "every syllabus");
        QVERIFY(peopleMenuEntry(driver, details, QString(), shown("adminClassesPage", "Select Complete syllabus only")).isEmpty());
        // the class's settings forms
        auto *settings = peopleWidget<QToolButton>("btnSettingsClassMenu");
        for (const char *entry : {"Metronome and Controllers...", "Topics, Levels and Retries...", "Professor..."}) {
            const int lines = peopleWalkForm(settings, shown("adminClassesPage", entry), QStringLiteral("class ") + QLatin1String(entry));
            QVERIFY2(lines > 5, qPrintable(QLatin1String(entry) + QStringLiteral(": ") + QString::number(lines)));
            QVERIFY(TProgramRoad::waitFor([&] { return peoplePage() && page()->isVisible(); }, 10000));
        }
        QCOMPARE(m_road.queryServed(QStringLiteral("select CLASS_NAME, USER_NUM from G_CLASS where CLASS_NUM = %1").arg(newClass)),
                 QStringList{className + QStringLiteral("|") + QString::number(TDemoSchool::TeacherNum)});
        // copied (No), its results cleared (No) and deleted (No)
        met = peopleButton(driver, peopleWidget<QToolButton>("btnCopyClass"));
        QVERIFY2(met.size() == 1, qPrintable(met.join('\n')));
        met = peopleButton(driver, peopleWidget<QToolButton>("btnDeleteClass"));
        QVERIFY2(met.size() == 1 && met.first().contains(className), qPrintable(met.join('\n')));
        QCOMPARE(m_road.queryServed(QStringLiteral("select count(*) from G_CLASS where CLASS_NUM = %1").arg(newClass)),
                 QStringList{QStringLiteral("1")});

        // a new student in it: every field, the answers refused on the way
        QVERIFY(TProgramRoad::click(usersPage()->findChild<QToolButton *>(QStringLiteral("btnNewUser"))));
        auto *login = usersPage()->findChild<QLineEdit *>(QStringLiteral("leLoginName"));
        QVERIFY(login);
        QVERIFY(TProgramRoad::waitFor([&] {
            return usersPage()->currentUserNum() > 0 && login->text().trimmed() == shown("TUser", " < NEW USER > ").trimmed()
                   && !QApplication::activeModalWidget();
        }, 30000));
        const int newUser = usersPage()->currentUserNum();
        const QString loginName = QStringLiteral("WALKW1");
        const QString first = QStringLiteral("Camille"), last = QStringLiteral("Durand");
        const QString email = QStringLiteral("camille.durand@example.org");
        peopleData({loginName, first, last, first.toUpper(), last.toUpper(), email, last + QStringLiteral(", ") + first,
                    last.toUpper() + QStringLiteral(", ") + first.toUpper(), first + QLatin1Char(' ') + last,
                    first.toUpper() + QLatin1Char(' ') + last.toUpper()});
        QVERIFY2(peopleRead(QStringLiteral("new student"), walkMain(QStringLiteral("new student"))) > 40, "new student");
        auto *password = usersPage()->findChild<QLineEdit *>(QStringLiteral("lePassword"));
        QVERIFY(password);
        const QString good = TDemoSchool::makePassword();
        const QList<std::array<QString, 3>> answers{
            {QString(), QString(), peopleFragment("TEditUser", "You must enter a user name!")},
            {m_road.student().loginName, QString(), peopleFragment("TEditUser", "Please enter a different user name.\n\nThe user name that you have entered is already in use.")},
            {loginName, QString(), peopleFragment("TEditUser", "You must enter the password!")},
            {loginName, QStringLiteral("AB"), peopleFragment("TEditUser", "The password is not strong enough:\n\n")}};
        for (const auto &answer : answers) {
            peopleType(login, answer[0]);
            peopleType(password, answer[1]);
            const int before = driver.boxes.size();
            peopleClickRow(classList(), classList()->rowOfValue(1, 0));
            peopleSettle();
            met = driver.boxes.mid(before);
            QVERIFY2(met.size() == 1 && met.first().contains(answer[2]), qPrintable(answer[0] + QStringLiteral(": ") + met.join('\n')));
            QVERIFY(TProgramRoad::waitFor([&] { return page()->currentClassNum() == newClass && usersPage()->currentUserNum() == newUser; }, 10000));
        }
        peopleType(password, good);
        peopleType(usersPage()->findChild<QLineEdit *>(QStringLiteral("leFirstName")), first);
        peopleType(usersPage()->findChild<QLineEdit *>(QStringLiteral("leLastName")), last);
        peopleType(usersPage()->findChild<QLineEdit *>(QStringLiteral("leEmail")), email);
        peopleType(usersPage()->findChild<QLineEdit *>(QStringLiteral("leExternalID")), QStringLiteral("4417"));
        for (const char *name : {"comboAccess", "comboVoice"}) {
            const int lines = peopleWalkCombo(usersPage()->findChild<TComboBox *>(QLatin1String(name)), QLatin1String(name));
            QVERIFY2(lines > 1, name);
        }
        // every check box and choice, each clicked twice
        for (const char *name : {"cbAppSelvane", "cbAppVellomir", "cbShowCorrectFeedback", "mustChangePassword"}) {
            auto *box = usersPage()->findChild<QCheckBox *>(QLatin1String(name));
            QVERIFY2(box && box->isVisible(), name);
            peopleShow(box);
            const bool was = box->isChecked();
            QVERIFY(TProgramRoad::click(box, QPoint(8, box->height() / 2)));
            QVERIFY2(box->isChecked() != was, name);
            QVERIFY(TProgramRoad::click(box, QPoint(8, box->height() / 2)));
            QVERIFY2(box->isChecked() == was, name);
        }
        auto *custom = usersPage()->findChild<QRadioButton *>(QStringLiteral("rbVoiceRangeCustom"));
        peopleShow(custom);
        QVERIFY(custom && TProgramRoad::click(custom, QPoint(8, custom->height() / 2)) && custom->isChecked());
        QVERIFY2(peopleRead(QStringLiteral("student with a custom range"), walkMain(QStringLiteral("student with a custom range"))) > 40, "custom range");
        auto *standard = usersPage()->findChild<QRadioButton *>(QStringLiteral("rbVoiceRangeDefault"));
        QVERIFY(standard && TProgramRoad::click(standard, QPoint(8, standard->height() / 2)) && standard->isChecked());
        // also in the default class: the student is saved with it
        auto *memberOf = usersPage()->findChild<TTableWidget *>(QStringLiteral("classes"));
        QVERIFY(memberOf);
        peopleShow(memberOf);
        QVERIFY(peopleClickRow(memberOf, memberOf->rowOfValue(1, 0), Qt::NoModifier, true));
        peopleSettle();
        const QString stored = QStringList{loginName, first.toUpper(), last.toUpper(), email}.join(QLatin1Char('|'));
        QCOMPARE(m_road.queryServed(QStringLiteral("select LOGIN_NAME, FIRST_NAME, LAST_NAME, EMAIL from G_USER "
                                                   "where USER_NUM = %1").arg(newUser)),
                 QStringList{stored});
        QCOMPARE(m_road.queryServed(QStringLiteral("select CLASS_NUM from G_USER_CLASS where USER_NUM = %1 order by 1").arg(newUser)),
                 (QStringList{QStringLiteral("1"), QString::number(newClass)}));

        // under the school's full security only an administrator clears
        // results: the teacher becomes one and logs in again
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 2 where USER_NUM = %1").arg(TDemoSchool::TeacherNum));
        QVERIFY(logOutAndIn(m_road.teacher()));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        QVERIFY(TProgramRoad::waitFor([&] { return page() && usersPage() && classList() && userList(); }, 20000));
        QVERIFY2(TProgramRoad::waitFor([&] { return classList()->isVisible() && classList()->rowOfValue(newClass, 0) >= 0; }, 20000),
                 qPrintable(QStringLiteral("%1 classes, %2").arg(classList()->rowCount()).arg(classList()->isVisible())));
        QVERIFY(peopleClickRow(classList(), classList()->rowOfValue(newClass, 0)));
        QVERIFY(TProgramRoad::waitFor([&] { return page()->currentClassNum() == newClass; }, 10000));
        QVERIFY2(peopleWalkMenu(peopleWidget<QToolButton>("btnMiscClassMenu"), QStringLiteral("class menu of an administrator")) > 5,
                 "class menu");
        for (const char *entry : {"Practice", "Test", "Courses"}) {
            met = peopleMenuEntry(driver, peopleWidget<QToolButton>("btnMiscClassMenu"),
                                  shown("TAdminClassesPage", "Clear results for this class"), shown("adminClassesPage", entry));
            QVERIFY2(met.size() == 1 && met.first().contains(className), qPrintable(entry + QStringLiteral(": ") + met.join('\n')));
        }

        // the default class and its users, every class's users, the student chosen
        QVERIFY(peopleClickRow(classList(), classList()->rowOfValue(1, 0)));
        QVERIFY(TProgramRoad::waitFor([&] { return page()->currentClassNum() == 1; }, 10000));
        auto *usersMenu = usersPage()->findChild<QToolButton *>(QStringLiteral("btnMiscUserMenu"));
        QVERIFY(peopleMenuEntry(driver, usersMenu, QString(), shown("TAdminUsersPage", "Show users in all classes")).isEmpty());
        QVERIFY2(peopleRead(QStringLiteral("every user"), walkMain(QStringLiteral("every user"))) > 30, "every user");
        QVERIFY(peopleMenuEntry(driver, usersMenu, QString(), shown("TAdminUsersPage", "Show users in selected class")).isEmpty());
        QVERIFY(TProgramRoad::waitFor([&] { return userList()->rowOfValue(TDemoSchool::StudentNum, 0) >= 0; }, 10000));
        QVERIFY(peopleClickRow(userList(), userList()->rowOfValue(TDemoSchool::StudentNum, 0)));
        QVERIFY(TProgramRoad::waitFor([&] { return usersPage()->currentUserNum() == TDemoSchool::StudentNum; }, 10000));
        QVERIFY2(peopleRead(QStringLiteral("student"), walkMain(QStringLiteral("student"))) > 40, "student");
        QVERIFY2(peopleWalkMenu(usersMenu, QStringLiteral("users menu of the student")) > 5, "users menu");

        // the student's results: all of a kind (No), a course chosen and
        // cleared, a test chosen (No), then no course left to choose
        const QString clearMenu = shown("TAdminUsersPage", "Clear results for this user");
        for (const char *entry : {"All Courses", "All Practice", "All Tests"}) {
            met = peopleMenuEntry(driver, usersMenu, clearMenu, shown("TAdminUsersPage", entry));
            QVERIFY2(met.size() == 1, qPrintable(entry + QStringLiteral(": ") + met.join('\n')));
        }
        const QString retrieved = shown("TAdminUsersPage", "Are you sure - these results can NOT be retrieved!");
        yes = QStringList{retrieved};
        met = peopleMenuEntry(driver, usersMenu, clearMenu, shown("TAdminUsersPage", "Selected courses..."));
        QVERIFY2(met.filter(retrieved).size() == 1 && pickers.size() == 1, qPrintable(met.join('\n') + pickers.join('\n')));
        QCOMPARE(peopleCourseUsers(), QStringLiteral("0|1900003"));
        yes.clear();
        met = peopleMenuEntry(driver, usersMenu, clearMenu, shown("TAdminUsersPage", "Selected tests..."));
        QVERIFY2(met.filter(retrieved).size() == 1 && pickers.size() == 2, qPrintable(met.join('\n') + pickers.join('\n')));
        QCOMPARE(peopleCourseUsers(), QStringLiteral("0|1900003"));
        met = peopleMenuEntry(driver, usersMenu, clearMenu, shown("TAdminUsersPage", "Selected courses..."));
        QVERIFY2(met.size() == 1 && met.first().contains(shown("TAdminUsersPage", "This student has no course results!")),
                 qPrintable(met.join('\n')));
        QCOMPARE(pickers.size(), 2);

        // the student file: the question, the file, its preview and options (closed); the students exported
        const QString csv = m_pdfs.filePath(QStringLiteral("students.csv"));
        {
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("LOGIN_NAME,PASSWORD,FIRST_NAME,LAST_NAME\nWALKW2,PQRS4567TUVW,Jules,Roche\n");
        }
        peopleData({QStringLiteral("WALKW2"), QStringLiteral("Jules"), QStringLiteral("Roche")});
        yes = QStringList{shown("TAdminUsersPage", "Are you ready to choose your file?")};
        files = QStringList{csv};
        met = peopleMenuEntry(driver, usersMenu, QString(), shown("TAdminUsersPage", "Import students..."));
        QVERIFY2(importShown && files.isEmpty(), qPrintable(met.join('\n')));
        QVERIFY(m_road.queryServed(QStringLiteral("select USER_NUM from G_USER where LOGIN_NAME = 'WALKW2'")).isEmpty());
        yes.clear();
        const QString exported = m_pdfs.filePath(QStringLiteral("exported.csv"));
        files = QStringList{exported};
        met = peopleMenuEntry(driver, usersMenu, QString(), shown("TAdminUsersPage", "Export students..."));
        QVERIFY2(met.size() == 1 && QFile::exists(exported), qPrintable(met.join('\n')));

        // several users chosen: oneself among them (not to be deleted), then
        // two students, their menu, their results (No) and their deletion (No)
        QVERIFY(peopleMenuEntry(driver, usersMenu, QString(), shown("TAdminUsersPage", "Show users in all classes")).isEmpty());
        QVERIFY(TProgramRoad::waitFor([&] { return userList()->rowOfValue(newUser, 0) >= 0; }, 10000));
        auto *deleteUser = usersPage()->findChild<QToolButton *>(QStringLiteral("btnDeleteUser"));
        QVERIFY(peopleClickRow(userList(), userList()->rowOfValue(TDemoSchool::TeacherNum, 0)));
        QVERIFY(peopleClickRow(userList(), userList()->rowOfValue(newUser, 0), Qt::ControlModifier));
        QVERIFY(peopleClickRow(userList(), userList()->rowOfValue(TDemoSchool::StudentNum, 0), Qt::ControlModifier));
        QVERIFY(TProgramRoad::waitFor([&] { return usersPage()->selectedUserNums().size() == 3; }, 10000));
        met = peopleButton(driver, deleteUser);
        QVERIFY2(met.size() == 1 && met.first().contains(shown("TAdminUsersPage", "You can unselect yourself, and try again.")),
                 qPrintable(met.join('\n')));
        QVERIFY(peopleClickRow(userList(), userList()->rowOfValue(newUser, 0)));
        QVERIFY(peopleClickRow(userList(), userList()->rowOfValue(TDemoSchool::StudentNum, 0), Qt::ControlModifier));
        QVERIFY(TProgramRoad::waitFor([&] { return usersPage()->selectedUserNums().size() == 2; }, 10000));
        QVERIFY2(peopleRead(QStringLiteral("two students"), walkMain(QStringLiteral("two students"))) > 30, "two students");
        QVERIFY2(peopleWalkMenu(usersMenu, QStringLiteral("users menu of two students")) > 5, "users menu");
        met = peopleMenuEntry(driver, usersMenu, shown("TAdminUsersPage", "Clear results for these users"),
                              shown("TAdminUsersPage", "All Tests"));
        QVERIFY2(met.size() == 1, qPrintable(met.join('\n')));
        met = peopleButton(driver, deleteUser);
        QVERIFY2(met.size() == 1, qPrintable(met.join('\n')));

        // what the road made is deleted: the student, then the class
        QVERIFY(peopleClickRow(userList(), userList()->rowOfValue(newUser, 0)));
        QVERIFY(TProgramRoad::waitFor([&] { return usersPage()->selectedUserNums() == QList<int>{newUser}; }, 10000));
        yes = QStringList{peopleFragment("TAdminUsersPage", "Are you sure you wish to delete user '%1', and all of the results of this user?")};
        met = peopleButton(driver, deleteUser);
        QVERIFY2(met.size() == 1, qPrintable(met.join('\n')));
        QCOMPARE(m_road.queryServed(QStringLiteral("select count(*) from G_USER where USER_NUM = %1").arg(newUser)),
                 QStringList{QStringLiteral("0")});
        QVERIFY(peopleMenuEntry(driver, usersMenu, QString(), shown("TAdminUsersPage", "Show users in selected class")).isEmpty());
        QVERIFY(peopleClickRow(classList(), classList()->rowOfValue(newClass, 0)));
        QVERIFY(TProgramRoad::waitFor([&] { return page()->currentClassNum() == newClass; }, 10000));
        yes = QStringList{peopleFragment("TAdminClassesPage", "Are you sure you wish to delete the '%1' class?")};
        met = peopleButton(driver, peopleWidget<QToolButton>("btnDeleteClass"));
        QVERIFY2(met.size() == 1, qPrintable(met.join('\n')));
        QCOMPARE(m_road.queryServed(QStringLiteral("select count(*) from G_CLASS where CLASS_NUM = %1").arg(newClass)),
                 QStringList{QStringLiteral("0")});
        yes.clear();
        peopleRead(QStringLiteral("people at the end"), walkMain(QStringLiteral("people at the end")));
        peopleResults(false);
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 1 where USER_NUM = %1").arg(TDemoSchool::TeacherNum));
        verdict(asked);
    }

private:
    // A window the courses walk opens: walked under its step once it shows
    // (offered by the driver when modal, found among the windows otherwise),
    // then act, then closed with its title bar's close button unless act
    // closed it.
    struct TCoursesWindow
    {
        QByteArray kind; // a class name or an object name
        QString step;
        std::function<void(QWidget *)> act;
        QList<QPointer<QWidget>> before; // windows of the kind shown already
        QPointer<QWidget> window;
        bool taken = false; // the window may be gone, and another made at its address
        int lines = -1;
        bool done = false;
    };
    QList<std::shared_ptr<TCoursesWindow>> m_coursesExpected;
    int m_coursesFileDialogs = 0;

    static bool coursesIs(const TCoursesWindow &e, QWidget *w)
    {
        return w->inherits(e.kind.constData()) || w->objectName() == QLatin1String(e.kind);
    }
    void coursesTake(const std::shared_ptr<TCoursesWindow> &e, QWidget *w)
    {
        e->window = w;
        e->taken = true;
        QTimer::singleShot(500, w, [this, e, w] {
            TProgramRoad::waitForSteadySize(w);
            QTest::qWait(300);
            e->lines = walk(e->step, w);
            if (e->act)
                e->act(w);
            if (e->window && e->window->isVisible())
                e->window->close();
            e->done = true;
        });
    }
    // The driver's first handler: the modal windows expected, and the file
    // dialogs, walked and cancelled.
    bool coursesModal(QWidget *modal)
    {
        for (const auto &e : qAsConst(m_coursesExpected))
            if (!e->taken && coursesIs(*e, modal)) {
                coursesTake(e, modal);
                return true;
            }
        auto *files = qobject_cast<QFileDialog *>(modal);
        if (!files)
            return false;
        QTimer::singleShot(500, files, [this, files] {
            TProgramRoad::waitForSteadySize(files);
            walk(QStringLiteral("file dialog"), files);
            ++m_coursesFileDialogs;
            auto *box = files->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            if (!TProgramRoad::click(box ? box->button(QDialogButtonBox::Cancel) : nullptr))
                files->reject();
        });
        return true;
    }
    std::shared_ptr<TCoursesWindow> coursesExpect(const char *kind, const QString &step,
                                                  const std::function<void(QWidget *)> &act = {})
    {
        auto e = std::make_shared<TCoursesWindow>();
        e->kind = kind;
        e->step = step;
        e->act = act;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && coursesIs(*e, w))
                e->before << w;
        m_coursesExpected << e;
        return e;
    }
    // Waits until the expected window has been walked and closed: its lines, -1 when it never came.
    int coursesWait(const std::shared_ptr<TCoursesWindow> &e, int ms = 60000)
    {
        TProgramRoad::waitFor([&] {
            if (!e->taken)
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->isVisible() && coursesIs(*e, w) && !e->before.contains(w)) {
                        coursesTake(e, w);
                        break;
                    }
            return e->done && (!e->window || !e->window->isVisible());
        }, ms);
        m_coursesExpected.removeAll(e);
        if (!e->done)
            qWarning("%s: no window %s", qPrintable(e->step), e->kind.constData());
        return e->done ? e->lines : -1;
    }
    // Opens the window with open (a click), walks it, acts in it and closes it: its lines.
    int coursesOpen(const std::function<bool()> &open, const char *kind, const QString &step,
                    const std::function<void(QWidget *)> &act = {})
    {
        const auto e = coursesExpect(kind, step, act);
        if (!open()) {
            m_coursesExpected.removeAll(e);
            qWarning("%s: nothing to click", qPrintable(step));
            return -1;
        }
        return coursesWait(e);
    }
    int coursesOpen(QWidget *button, const char *kind, const QString &step, const std::function<void(QWidget *)> &act = {})
    {
        return coursesOpen([button] {
            coursesScrollTo(button);
            return TProgramRoad::click(button);
        }, kind, step, act);
    }
    // A message box's Yes clicked.
    static void coursesYes(QWidget *w)
    {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->button(QMessageBox::Yes))
            TProgramRoad::click(box->button(QMessageBox::Yes));
    }

    template <typename T> T *coursesOnPage(const char *name) const
    {
        QWidget *page = pages()->currentPage();
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    static void coursesType(QWidget *edit, const QString &text)
    {
        TProgramRoad::click(edit);
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->selectAll();
        QTest::keyClicks(edit, text);
    }
    static bool coursesTypeValue(QSpinBox *spin, int value)
    {
        auto *edit = spin ? spin->findChild<QLineEdit *>() : nullptr;
        if (!edit || !TProgramRoad::click(edit))
            return false;
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Tab);
        return spin->value() == value;
    }
    // Opens a combo box's list with a click and clicks the row.
    static bool coursesPickRow(QComboBox *combo, int row)
    {
        if (!combo || row < 0 || row >= combo->count() || !TProgramRoad::click(combo))
            return false;
        QAbstractItemView *view = combo->view();
        if (!TProgramRoad::waitFor([view] { return view->isVisible(); }, 3000))
            return false;
        // a release too soon after the list opens is taken for the opening click
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        if (TProgramRoad::waitFor([view] { return !view->isVisible(); }, 3000) && combo->currentIndex() == row)
            return true;
        // a long list may not take the click: the keys do
        if (view->isVisible())
            QTest::keyClick(view, Qt::Key_Escape);
        for (int i = 0; i < 500 && combo->currentIndex() != row; ++i)
            QTest::keyClick(combo, combo->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
        return combo->currentIndex() == row;
    }
    // Scrolls the scroll area the widget is in until the widget shows, as a person scrolls to it.
    static void coursesScrollTo(QWidget *widget)
    {
        for (QWidget *p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p)) {
                area->ensureWidgetVisible(widget);
                QTest::qWait(100);
                return;
            }
    }
    static bool coursesClickRadio(QAbstractButton *button)
    {
        coursesScrollTo(button);
        return TProgramRoad::click(button, QPoint(8, button ? button->height() / 2 : 0))
               && TProgramRoad::waitFor([button] { return button->isChecked(); }, 3000);
    }
    // Clicks an entry of a tool button's menu on the page and waits for the windows it opens to go.
    bool coursesMenu(const char *button, const char *context, const char *entry)
    {
        QString entries;
        if (!TProgramRoad::clickMenuEntry(coursesOnPage<QToolButton>(button), shown(context, entry), &entries)) {
            qWarning("no %s among %s", entry, qPrintable(entries));
            return false;
        }
        return TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 30000);
    }
    bool coursesSelect(int courseNum)
    {
        auto *list = coursesOnPage<TTreeWidget>("courseList");
        QTreeWidgetItem *item = list ? list->findItem(courseNum, 0) : nullptr;
        return TProgramRoad::waitFor([&] { return !QApplication::activeModalWidget(); }, 10000)
               && (list->currentItem() == item || clickTreeItem(list, item))
               && TProgramRoad::waitFor([&] { return !QApplication::activeModalWidget(); }, 10000);
    }

    // The entries form of the current course: an entry of every kind the
    // page offers, each walked with the windows it opens, an entry copied,
    // moved and deleted; closed with a level drill of interval comparison.
    void coursesEntries(bool test, const QString &displayText)
    {
        const QString what = test ? QStringLiteral("test ") : QStringLiteral("course ");
        coursesScrollTo(coursesOnPage<QToolButton>("btnEditEntries"));
        QVERIFY(TProgramRoad::click(coursesOnPage<QToolButton>("btnEditEntries")));
        TCourseEntriesPage *entries = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] {
            entries = qobject_cast<TCourseEntriesPage *>(TProgramRoad::findVisible("TCourseEntriesPage"));
            return entries && !QApplication::activeModalWidget();
        }, 30000));
        QWidget *form = entries->window();
        TProgramRoad::waitForSteadySize(form);
        QVERIFY(walk(what + QStringLiteral("entries empty"), form) > 5);
        auto insert = [&] {
            const int before = entries->entryTree->topLevelItemCount();
            return TProgramRoad::click(entries->btnInsertEntry)
                   && TProgramRoad::waitFor([&] { return entries->entryTree->topLevelItemCount() == before + 1; }, 10000);
        };
        // a level drill, its time limit, its questions and its percentages
        QVERIFY(insert());
        QVERIFY(entries->entryTypeDrillLevel->isChecked());
        const int topic = entries->topicLookup->findData(201);
        QVERIFY(topic >= 0);
        QVERIFY(entries->topicLookup->currentIndex() == topic || coursesPickRow(entries->topicLookup, topic));
        QVERIFY(entries->levelLookup->count() > 1);
        QVERIFY(entries->levelLookup->currentIndex() == 1 || coursesPickRow(entries->levelLookup, 1));
        QVERIFY(coursesTypeValue(entries->questions, 4));
        QVERIFY(coursesPickRow(entries->timeLimitEntry, 2));
        QVERIFY(TProgramRoad::waitFor([&] { return entries->alertTypeEntry->isVisible(); }, 3000));
        for (int row = entries->alertTypeEntry->count() - 1; row > 0 && !entries->warningTimeEntry->isVisible(); --row)
            coursesPickRow(entries->alertTypeEntry, row);
        QTest::qWait(300);
        QVERIFY(walk(what + QStringLiteral("entry level drill"), form) > 20);
        if (entries->useAssessmentPercentagesTrue->isVisible()) {
            QVERIFY(coursesClickRadio(entries->useAssessmentPercentagesTrue));
            QVERIFY(coursesOpen(entries->setEntryDrillPercentageParams, "TAdminCourseDrillPercentageForm",
                                what + QStringLiteral("entry percentages")) > 5);
        }
        // a library drill and its question chooser, back to a level drill
        QVERIFY(insert());
        QVERIFY(coursesClickRadio(entries->entryTypeDrillLibrary));
        QTest::qWait(300);
        QVERIFY(walk(what + QStringLiteral("entry library drill"), form) > 10);
        // the chooser wants a question chosen before it closes
        QVERIFY(coursesOpen(entries->btnSelectQuestions, "TSelectContentQuestionsForm",
                            what + QStringLiteral("library questions"), [this, what](QWidget *chooser) {
            auto *matching = chooser->findChild<QTreeWidget *>(QStringLiteral("matching"));
            QVERIFY(matching && matching->topLevelItemCount() > 0);
            const QRect r = matching->visualItemRect(matching->topLevelItem(0));
            QTest::mouseClick(matching->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            QVERIFY(TProgramRoad::click(chooser->findChild<QToolButton *>(QStringLiteral("btnInclude"))));
            QTest::qWait(300);
            QVERIFY(walk(what + QStringLiteral("library question chosen"), chooser) > 10);
        }) > 10);
        QVERIFY(TProgramRoad::waitFor([&] { return form->isVisible() && !QApplication::activeModalWidget(); }, 20000));
        if (!test) {
            // a lesson and a text, each previewed
            QVERIFY(coursesClickRadio(entries->entryTypeLesson));
            QVERIFY(entries->lessonLookup->count() > 0);
            if (entries->lessonLookup->currentIndex() < 0)
                QVERIFY(coursesPickRow(entries->lessonLookup, 0));
            QTest::qWait(300);
            QVERIFY(walk(what + QStringLiteral("entry lesson"), form) > 10);
            QVERIFY(coursesOpen(entries->btnRunEntry, "TLessonViewer", what + QStringLiteral("lesson preview")) > 0);
            QVERIFY(coursesClickRadio(entries->entryTypeTest));
            QTest::qWait(300);
            QVERIFY(walk(what + QStringLiteral("entry test"), form) > 10);
            QVERIFY(coursesClickRadio(entries->entryTypeDisplay));
            QVERIFY(TProgramRoad::click(entries->entryDisplayText->viewport()));
            QTest::keyClicks(entries->entryDisplayText, displayText);
            QTest::qWait(300);
            QVERIFY(walk(what + QStringLiteral("entry text"), form) > 10);
            QVERIFY(coursesOpen(entries->btnRunEntry, "TLessonViewer", what + QStringLiteral("text preview")) > 0);
        }
        QVERIFY(coursesClickRadio(entries->entryTypeDrillLevel));
        QVERIFY(TProgramRoad::waitFor([&] { return entries->levelLookup->count() > 0; }, 5000));
        // copied, moved up and down, the copy deleted
        const int count = entries->entryTree->topLevelItemCount();
        QVERIFY(TProgramRoad::click(entries->btnCopyEntry));
        QVERIFY(TProgramRoad::waitFor([&] { return entries->entryTree->topLevelItemCount() == count + 1; }, 10000));
        QVERIFY(TProgramRoad::click(entries->btnUpEntry));
        QVERIFY(TProgramRoad::waitFor([&] { return entries->btnDownEntry->isEnabled() && !QApplication::activeModalWidget(); }, 10000));
        QVERIFY(TProgramRoad::click(entries->btnDownEntry));
        QVERIFY(TProgramRoad::waitFor([&] { return !entries->btnDownEntry->isEnabled() && !QApplication::activeModalWidget(); }, 10000));
        QTest::qWait(300);
        QVERIFY(walk(what + QStringLiteral("entries"), form) > 20);
        QVERIFY(coursesOpen(entries->btnDeleteEntry, "QMessageBox", what + QStringLiteral("entry deleted"), coursesYes) > 3);
        QVERIFY(TProgramRoad::waitFor([&] { return entries->entryTree->topLevelItemCount() == count; }, 10000));
        // closed as with its title bar's close button
        form->close();
        QVERIFY(TProgramRoad::waitFor([] {
            return !TProgramRoad::findVisible("TCourseEntriesPage") && !QApplication::activeModalWidget();
        }, 20000));
    }

    // The Courses or the Tests page: a course or test made, its fields, its
    // entries, its options and their syllable names, for a test its time
    // limits and timeslots, both menus, the filters, a copy; the copy and the
    // new one deleted at the end.
    void coursesPage(bool test)
    {
        const QString what = test ? QStringLiteral("tests ") : QStringLiteral("courses ");
        QVERIFY(m_road.clickPageButton(test ? QStringLiteral("toolbtn_tests") : QStringLiteral("toolbtn_courses")));
        QVERIFY(walkMain(what + QStringLiteral("page")) > 20);
        // a new one, named, described, in a group
        const QString group = QStringLiteral("Walkers");
        const QString rest = test ? QStringLiteral("Listening test") : QStringLiteral("Listening course");
        const QString name = group + QStringLiteral(" - ") + rest;
        const QString description = QStringLiteral("Four questions heard twice.");
        const QString text = QStringLiteral("Listen twice before you answer.");
        m_walk.data << name << rest << group << description << text;
        auto *list = coursesOnPage<TTreeWidget>("courseList");
        QVERIFY(list);
        const QString fresh = shown("TAdminCoursesPage", test ? " < NEW TEST > " : " < NEW COURSE > ").trimmed();
        QVERIFY(TProgramRoad::click(coursesOnPage<QToolButton>("btnInsertCourse")));
        QVERIFY(TProgramRoad::waitFor([&] {
            return list->currentItem() && list->currentItem()->text(0).contains(fresh) && !QApplication::activeModalWidget();
        }, 30000));
        const int courseNum = list->itemValue(list->currentItem());
        QVERIFY(courseNum >= 1000000);
        QVERIFY(walkMain(what + QStringLiteral("new")) > 20);
        coursesType(coursesOnPage<QLineEdit>("courseName"), name);
        auto *desc = coursesOnPage<QTextEdit>("courseDesc");
        QVERIFY(desc && TProgramRoad::click(desc->viewport()));
        QTest::keyClicks(desc, description);
        coursesType(coursesOnPage<QLineEdit>("groupName"), group);
        if (auto *attempts = coursesOnPage<QSpinBox>("courseNumAttempts"); attempts && attempts->isVisible()) {
            coursesScrollTo(attempts);
            QVERIFY(coursesTypeValue(attempts, 3));
        }
        for (const char *option : {"courseAllowResume", "courseFeedback", "testAllowTempoChange"})
            if (auto *box = coursesOnPage<QCheckBox>(option); box && box->isVisible()) {
                coursesScrollTo(box);
                QVERIFY(TProgramRoad::click(box, QPoint(8, box->height() / 2)));
            }
        if (auto *none = coursesOnPage<QRadioButton>("rbScoreDisplayNone"); none && none->isVisible())
            QVERIFY(coursesClickRadio(none));
        // the name and group take effect after a pause in the typing
        QTest::qWait(1500);
        QVERIFY(coursesSelect(courseNum));
        QVERIFY(walkMain(what + QStringLiteral("named")) > 20);
        if (auto *info = coursesOnPage<QToolButton>("btnInfoPlatform"); info && info->isVisible() && info->isEnabled()) {
            coursesScrollTo(info);
            QVERIFY(TProgramRoad::click(info));
            QVERIFY(TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
        }

        // the classes it is open to, by the classes menu
        QVERIFY(coursesMenu("btnMiscCourseClassesMenu", "adminCoursesPage", "Select none"));
        QVERIFY(coursesOnPage<TListWidget>("classList")->checkedValues().isEmpty());
        QVERIFY(coursesMenu("btnMiscCourseClassesMenu", "adminCoursesPage", "Select all"));
        QVERIFY(!coursesOnPage<TListWidget>("classList")->checkedValues().isEmpty());
        {
            // disabling every course of a class is asked first: declined
            auto *classes = coursesOnPage<TListWidget>("classList");
            const QRect first = classes->visualItemRect(classes->item(0));
            // a click on a class's row chooses it (and may tick it or take its tick away)
            QTest::mouseClick(classes->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(first.right() - 10, first.center().y()));
            const QList<int> ticked = classes->checkedValues();
            const auto box = coursesExpect("QMessageBox", what + QStringLiteral("disable for class"));
            QVERIFY(coursesMenu("btnMiscCourseClassesMenu", "adminCoursesPage",
                                test ? "Disable all tests for selected class" : "Disable all courses for selected class"));
            QVERIFY(coursesWait(box) > 3);
            QCOMPARE(classes->checkedValues(), ticked);
            QVERIFY(coursesMenu("btnMiscCourseClassesMenu", "adminCoursesPage", "Select all"));
        }

        coursesEntries(test, text);
        if (QTest::currentTestFailed())
            return;
        // the entries' titles are the school's, shown as stored
        m_walk.data << m_road.queryServed(QStringLiteral("select ENTRY_TITLE from G_COURSE_ENTRY where COURSE_NUM = %1").arg(courseNum));
        QVERIFY(coursesSelect(courseNum));
        QVERIFY(walkMain(what + QStringLiteral("with entries")) > 20);

        // the options and the syllable names they open, a chord's symbols shown
        QVERIFY(coursesOpen(coursesOnPage<QToolButton>("btnSettingsCourse"), "TCourseSyllabusOptions",
                            what + QStringLiteral("options"), [this, what](QWidget *options) {
            auto *chords = options->findChild<TListWidget *>(QStringLiteral("chordList"));
            if (chords && chords->count() > 2) {
                const QRect r = chords->visualItemRect(chords->item(2));
                QTest::mouseClick(chords->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                QTest::qWait(300);
                QVERIFY(walk(what + QStringLiteral("options chord"), options) > 20);
            }
            QVERIFY(coursesOpen(options->findChild<QPushButton *>(QStringLiteral("btnSolfegeSyllables")),
                                "SolfegeSyllablesForm", what + QStringLiteral("syllable names")) > 5);
        }) > 20);
        if (QTest::currentTestFailed())
            return;

        auto *timeLimits = coursesOnPage<QToolButton>("btnTimeLimit");
        auto *timeslots = coursesOnPage<QToolButton>("btnTimeslots");
        QVERIFY(timeLimits && timeslots);
        QVERIFY(!test || (timeLimits->isVisible() && timeslots->isVisible()));
        if (timeLimits->isVisible()) {
            // the time limits: the whole one and an entry's, set and set back
            QVERIFY(coursesOpen(timeLimits, "TCourseTimeLimitEditor",
                                what + QStringLiteral("time limits"), [this, what](QWidget *limits) {
                auto *whole = limits->findChild<QComboBox *>(QStringLiteral("timeLimitWhole"));
                auto *tree = limits->findChild<QTreeWidget *>(QStringLiteral("timerTree"));
                QVERIFY(whole && tree && tree->topLevelItemCount() > 0);
                const int was = whole->currentIndex();
                QVERIFY(coursesPickRow(whole, was == 3 ? 4 : 3));
                auto *alert = limits->findChild<QComboBox *>(QStringLiteral("alertTypeWhole"));
                auto *warning = limits->findChild<QComboBox *>(QStringLiteral("warningTimeWhole"));
                for (int row = alert ? alert->count() - 1 : 0; row > 0 && !warning->isEnabled(); --row)
                    coursesPickRow(alert, row);
                const QRect r = tree->visualItemRect(tree->topLevelItem(0));
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                QTest::qWait(300);
                QVERIFY(walk(what + QStringLiteral("time limits set"), limits) > 15);
                QVERIFY(coursesPickRow(whole, was));
            }) > 10);
            if (QTest::currentTestFailed())
                return;
        }
        if (timeslots->isVisible()) {
            // the timeslots: one added, a range of dates and of hours
            QVERIFY(coursesOpen(timeslots, "TCourseTimeslotEditor",
                                what + QStringLiteral("timeslots"), [this, what](QWidget *editor) {
                auto *tree = editor->findChild<QTreeWidget *>(QStringLiteral("timeslotTree"));
                QVERIFY(tree && TProgramRoad::click(editor->findChild<QToolButton *>(QStringLiteral("btnInsertTimeslot"))));
                QVERIFY(TProgramRoad::waitFor([tree] { return tree->topLevelItemCount() == 1; }, 5000));
                QTest::qWait(300);
                QVERIFY(walk(what + QStringLiteral("timeslot added"), editor) > 10);
                QVERIFY(coursesClickRadio(editor->findChild<QRadioButton *>(QStringLiteral("typeDateRange"))));
                QVERIFY(coursesClickRadio(editor->findChild<QRadioButton *>(QStringLiteral("timeRange"))));
                auto *zone = editor->findChild<QComboBox *>(QStringLiteral("timeZone"));
                QVERIFY(zone && coursesPickRow(zone, zone->count() / 2));
                QTest::qWait(300);
                QVERIFY(walk(what + QStringLiteral("timeslot range"), editor) > 10);
            }) > 10);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(walkMain(what + QStringLiteral("timed")) > 20);
        }

        // the course menu: export, import, results cleared (each declined or cancelled)
        const int files = m_coursesFileDialogs;
        const int boxes = TProgramRoad::allBoxes().size();
        QVERIFY(coursesMenu("btnMiscCourseMenu", "adminCoursesPage", test ? "Export Test..." : "Export Course..."));
        QVERIFY(coursesMenu("btnMiscCourseMenu", "adminCoursesPage", test ? "Import Test..." : "Import Course..."));
        // clearing results is the administrator's (its entry is read with the menu)
        auto *clear = pages()->currentPage()->findChild<QAction *>(QStringLiteral("actionResClearCourseAll"));
        QVERIFY(clear);
        const bool clears = clear->isEnabled();
        if (clears)
            QVERIFY(coursesMenu("btnMiscCourseMenu", "adminCoursesPage", test ? "Clear Test Results" : "Clear Course Results"));
        QVERIFY2(m_coursesFileDialogs + TProgramRoad::allBoxes().size() >= files + boxes + (clears ? 3 : 2),
                 qPrintable(TProgramRoad::allBoxes().mid(boxes).join('\n')));
        // the filters: the school's own only, every country's, then as they were
        for (const char *filter : {"Show included courses", "Show included courses", "Show courses from all countries"}) {
            const QByteArray entry = test ? QByteArray(filter).replace("courses", "tests") : QByteArray(filter);
            QVERIFY(coursesMenu("btnMiscCourseMenu", "adminCoursesPage", entry.constData()));
            QVERIFY(walkMain(what + QStringLiteral("filter ") + QLatin1String(entry)) > 5);
        }
        QVERIFY(coursesMenu("btnMiscCourseMenu", "adminCoursesPage",
                            test ? "Show tests from all countries" : "Show courses from all countries"));
        QVERIFY(coursesSelect(courseNum));

        // copied, asked first
        const QStringList before = m_road.queryServed(QStringLiteral("select COURSE_NUM from G_COURSE"));
        QVERIFY(coursesOpen(coursesOnPage<QToolButton>("btnCopyCourse"), "QMessageBox", what + QStringLiteral("copy"),
                            coursesYes) > 3);
        QVERIFY(TProgramRoad::waitFor([&] {
            return list->currentItem() && list->itemValue(list->currentItem()) != courseNum && !QApplication::activeModalWidget();
        }, 30000));
        const int copyNum = list->itemValue(list->currentItem());
        QVERIFY(!before.contains(QString::number(copyNum)));
        QVERIFY(walkMain(what + QStringLiteral("copied")) > 20);
        // the copy keeps the name, which the page refuses to keep twice: a name of its own
        const QString copyName = name + QStringLiteral(" 2");
        m_walk.data << copyName << rest + QStringLiteral(" 2");
        coursesType(coursesOnPage<QLineEdit>("courseName"), copyName);
        QTest::qWait(1500);
        QVERIFY(coursesSelect(courseNum));
        QCOMPARE(m_road.queryServed(QStringLiteral("select COURSE_NAME from G_COURSE where COURSE_NUM = %1").arg(copyNum)),
                 QStringList{copyName});
        m_coursesMade << qMakePair(test, courseNum) << qMakePair(test, copyNum);
    }

    // What the courses walk made, the tests page's flagged: deleted at the end.
    QList<QPair<bool, int>> m_coursesMade;

    // On the Courses or the Tests page as the school's administrator: the
    // results of what the walk made cleared (declined) and each deleted,
    // asked twice.
    void coursesDelete(bool test)
    {
        const QString what = test ? QStringLiteral("tests ") : QStringLiteral("courses ");
        QVERIFY(m_road.clickPageButton(test ? QStringLiteral("toolbtn_tests") : QStringLiteral("toolbtn_courses")));
        auto *list = coursesOnPage<TTreeWidget>("courseList");
        QVERIFY(list);
        for (const auto &made : qAsConst(m_coursesMade)) {
            if (made.first != test)
                continue;
            const int num = made.second;
            QVERIFY(coursesSelect(num));
            const auto clear = coursesExpect("QMessageBox", what + QStringLiteral("clear results"));
            QVERIFY(coursesMenu("btnMiscCourseMenu", "adminCoursesPage", test ? "Clear Test Results" : "Clear Course Results"));
            QVERIFY(coursesWait(clear) > 3);
            const auto sure = coursesExpect("QMessageBox", what + QStringLiteral("delete"), coursesYes);
            const auto reallySure = coursesExpect("QMessageBox", what + QStringLiteral("delete really"), coursesYes);
            QVERIFY(TProgramRoad::click(coursesOnPage<QToolButton>("btnDeleteCourse")));
            QVERIFY(coursesWait(sure) > 3);
            QVERIFY(coursesWait(reallySure) > 3);
            QVERIFY(TProgramRoad::waitFor([&] { return !list->findItem(num, 0) && !QApplication::activeModalWidget(); }, 30000));
            QCOMPARE(m_road.queryServed(QStringLiteral("select count(*) from G_COURSE where COURSE_NUM = %1").arg(num)),
                     QStringList{QStringLiteral("0")});
        }
        QVERIFY(walkMain(what + QStringLiteral("deleted")) > 20);
    }

private slots:
    // The Courses and Tests pages: a course and a test made, every dialog
    // of their entries, options, time limits and timeslots.
    void teacherCourses()
    {
        if (!inGroup("teacher_courses"))
            QSKIP("another group");
        TAskedTexts asked;
        QVERIFY(teacherIn(asked));
        // data the walk meets besides its own: the library's media files by
        // name, and the solfege syllables with the signs a note without a
        // syllable of its own is named with
        m_walk.data << m_road.queryServed(QStringLiteral("select FILE_NAME from C_CONTENT_FILE"));
        TSolfegeOptions solfege;
        solfege.setDefaults();
        for (const auto &table : solfege.syllables)
            for (const auto &degree : table)
                for (const QString &syllable : degree)
                    if (!syllable.isEmpty())
                        m_walk.data << syllable + QLatin1Char('#') << syllable + QLatin1Char('b');
        // chord progressions in Roman numerals ("I-IV-V-I"), as the theory writes them
        m_walk.dataPatterns << QRegularExpression(QStringLiteral("\\b[IVivx]+(-[IVivx]+)+\\b"));
        TModalDriver driver;
        driver.add([this](QWidget *modal) { return coursesModal(modal); });
        walkModals(driver);
        coursesPage(false);
        if (QTest::currentTestFailed())
            return;
        coursesPage(true);
        if (QTest::currentTestFailed())
            return;
        // deleting and clearing results are the administrator's: the teacher becomes one
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 2 where USER_NUM = %1").arg(TDemoSchool::TeacherNum));
        QVERIFY(logOutAndIn(m_road.teacher()));
        for (bool test : {false, true}) {
            coursesDelete(test);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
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

    // A line the walk reads in the other language that is still in the
    // road's: inverted case from the mock, or a French translation no English
    // text shares.
    bool leftInRoadLanguage(const QString &line) const
    {
        if (mock()) {
            // a French line of the mixed case the mock writes ("I-IV-V-I en do") is French
            if (m_files.translations.contains(line))
                return false;
            const QString words = m_walk.words(line);
            const bool lower = std::any_of(words.cbegin(), words.cend(), [](QChar c) { return c >= 'a' && c <= 'z'; });
            return lower && !TTextWalk::keptItsCase(words);
        }
        return m_files.translations.contains(line) && !m_files.sources.contains(line);
    }

    // From here on the walk reads the other language and looks for the road's.
    void goneAway(bool away)
    {
        m_away = away;
        if (away) {
            m_savedTranslated = m_walk.translated;
            m_walk.translated.clear();
            m_walk.keptSource = [this](const QString &line) { return leftInRoadLanguage(line); };
        } else {
            m_walk.translated = m_savedTranslated;
            m_walk.keptSource = m_roadKeptSource;
        }
    }

    // Every page of the tool bar, made
    // before the switch, walked again: their texts, the topic names and
    // headings, the topics in the order of their names in the language.
    void walkSwitchedPages(const QString &phase)
    {
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        QVERIFY2(walkMain(phase + QStringLiteral(" home")) > 20, qPrintable(phase));
        for (const char *page : {"people", "message", "tests", "courses", "reports", "library", "notation"}) {
            QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_") + QLatin1String(page)));
            QVERIFY2(walkMain(phase + QLatin1Char(' ') + QLatin1String(page)) > 10, page);
        }
        QVERIFY(m_road.practicePage());
        QVERIFY2(walkMain(phase + QStringLiteral(" practice")) > 20, qPrintable(phase));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_syllabus")));
        TListWidget *topics = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] {
            topics = m_road.window()->findChild<TListWidget *>(QStringLiteral("topicList"));
            return topics && topics->isVisible() && topics->count() > 10;
        }, 20000));
        QVERIFY2(walkMain(phase + QStringLiteral(" syllabus")) > 20, qPrintable(phase));
        // the style of rhythm names is chosen only where the texts follow it: in English
        auto *options = m_road.window()->findChild<QWidget *>(QStringLiteral("syllabusOptionsMain"));
        QVERIFY(options);
        QCOMPARE(options->isVisible(), Ti18nSystem::instance()->currentLanguage() == QLatin1String("en_US"));
        QStringList names;
        for (int i = 0; i < topics->count(); ++i)
            names << topics->item(i)->text();
        // in the language's alphabetical order: "Écoute" among the E's
        QCollator collator{QLocale(Ti18nSystem::instance()->currentLanguage())};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList sorted = names;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        QVERIFY2(names == sorted, qPrintable(phase + QStringLiteral(": ") + names.join(QStringLiteral(" | "))));
    }

    // Settings, Language: the language chosen in the form with clicks; the
    // form is walked before and after, in each language.
    bool chooseLanguage(const QString &code, bool away)
    {
        QString entries;
        if (!TProgramRoad::clickMenuEntry(m_road.window()->findChild<QToolButton *>(QStringLiteral("toolbtn_settings")),
                                          shown("TMainPageSettingsMenu", "Language"), &entries)) {
            qWarning("no Language among %s", qPrintable(entries));
            return false;
        }
        QWidget *form = nullptr;
        if (!TProgramRoad::waitFor([&form] { return (form = TProgramRoad::findVisible("TfrmAdminLanguage")); }, 10000)) {
            qWarning("no language form");
            return false;
        }
        TProgramRoad::waitForSteadySize(form);
        walk(QStringLiteral("language form"), form->window());
        auto *combo = form->findChild<QComboBox *>(QStringLiteral("comboLanguage"));
        if (!TProgramRoad::chooseInCombo(combo, code)) {
            QStringList offered;
            for (int i = 0; combo && i < combo->count(); ++i)
                offered << combo->itemData(i).toString();
            qWarning("%s not chosen among %s", qPrintable(code), qPrintable(offered.join(QLatin1Char(' '))));
            return false;
        }
        if (!TProgramRoad::waitFor([&code] { return Ti18nSystem::instance()->currentLanguage() == code; }, 10000)) {
            qWarning("the program stays in %s", qPrintable(Ti18nSystem::instance()->currentLanguage()));
            return false;
        }
        goneAway(away);
        QTest::qWait(300);
        walk(QStringLiteral("language form, switched"), form->window());
        form->window()->close();
        return TProgramRoad::waitFor([this] { return pages()->navigationEnabled() && !QApplication::activeModalWidget(); },
                                     20000);
    }

private slots:
    // The administrator switches the school's language in the middle of the
    // road and back: the pages already made read wholly in the other
    // language, topic names and headings included, then wholly in the road's
    // language again.
    void languageSwitchRoad()
    {
        if (!inGroup("switch"))
            QSKIP("another group");
        m_roadKeptSource = m_walk.keptSource;
        QString e;
        QVERIFY2(m_road.startProgram(m_road.administrator(), e), qPrintable(e));
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), m_language);
        const QString title = m_road.window()->windowTitle();
        TAskedTexts asked;
        startAsking(asked);
        TModalDriver driver;
        walkModals(driver);

        walkSwitchedPages(QStringLiteral("before"));
        // the mock language is offered by no school: from it to French, from French to English
        const QString other = mock() ? QStringLiteral("fr_FR") : QStringLiteral("en_US");
        QVERIFY(chooseLanguage(other, true));
        QCOMPARE(m_road.window()->windowTitle(), title);
        walkSwitchedPages(other);
        QCOMPARE(m_road.queryServed(QStringLiteral("select LANG_CURRENT from G_SETTINGS where APP_NUM = 1")),
                 QStringList{other});

        // back: with the form where it offers the language, else as another
        // of the school's machines chose it, taken at the next login
        if (mock()) {
            m_road.queryServed(QStringLiteral("update G_SETTINGS set LANG_CURRENT = '%1'").arg(m_language));
            // the login dialog still speaks the language this machine knows
            QVERIFY(logOutAndIn(m_road.administrator()));
            goneAway(false);
            QCOMPARE(Ti18nSystem::instance()->currentLanguage(), m_language);
        } else {
            QVERIFY(chooseLanguage(m_language, false));
        }
        QCOMPARE(m_road.window()->windowTitle(), title);
        walkSwitchedPages(QStringLiteral("back"));
        verdict(asked);
    }
};

SELVANE_ROAD_TEST_MAIN(tst_MockLanguageRoad)
#include "tst_mocklanguageroad.moc"
