// The school's administrator switches the running program to French on the
// language form, as a person does it: the pages, menus, the shared result
// page, the question table, the administration menu and the reference names
// come back in French, and no loaded list loses an entry.
#include "tests/app/programroad.h"

#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "app/activitytoolbar.h"
#include "app/homedata.h"
#include "app/mainpagepractise.h"
#include "widgets/labelwidget.h"
#include "app/i18n.h"
#include "app/mainpages.h"
#include "app/mainpagestudenthome.h"
#include "app/mainpagesettingsmenu.h"
#include "app/mainwindow.h"
#include "drills/drillform.h"
#include "lessons/lessonviewer.h"
#include "lessons/lessonwidget.h"
#include "leveleditors/selectdaterange.h"
#include "library/admin/contentfilepage.h"
#include "library/admin/contentquestionlistpage.h"
#include "reports/adminreportspage.h"
#include "reports/reportengine.h"
#include "reports/reportpreviewwindow.h"
#include "runners/base/resultpage.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/scale.h"
#include "widgets/helpsystem.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHelpEngineCore>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Matches on the stored name, which serves as a key that does not follow the language, and returns
// the name shown to the user. So one lookup works on both sides of the switch: "Major" gives
// "Major" in English and "Majeure" in French. A scale that is not in the list gives an empty
// string, which fails the caller's comparison.
QString scaleNamed(const QString &stored)
{
    const TScaleList &scales = TScaleList::instance();
    for (int i = 0; i < scales.count(); ++i)
        if (scales.at(i)->storedName == stored)
            return scales.at(i)->scaleName;
    return QString();
}

// The same key-to-shown-name lookup as scaleNamed, over the chord list: in French the stored
// "Major 6th" gives "Majeur avec sixte ajoutée". An unknown stored name gives an empty string.
QString chordNamed(const QString &stored)
{
    const TChordList &chords = TChordData::instance().chords;
    for (int i = 0; i < chords.count(); ++i)
        if (chords.at(i)->storedName == stored)
            return chords.at(i)->chordName;
    return QString();
}

// Finds the entry by its stored caption, which stays English, and returns the shown one, so
// "Reports" still finds the entry once it reads "Rapports".
QString adminMenuCaption(const QString &stored)
{
    for (const TAdminMenuItem *item : TAdminManager::instance()->menuItems())
        if (item->storedCaption == stored)
            return item->caption;
    return QString();
}

// Reads column 0 of the preset table from top to bottom, so the order of the result is the order
// on screen. A null range gives an empty list; otherwise each row must have an item in column 0.
QStringList presetTexts(TSelectDateRange *range)
{
    QStringList texts;
    for (int row = 0; range && row < range->presetTable()->rowCount(); ++row)
        texts << range->presetTable()->item(row, 0)->text();
    return texts;
}

// Collects push buttons at any depth below root, hidden ones included, so a text can be checked
// without showing the page.
QStringList buttonTexts(QWidget *root)
{
    QStringList texts;
    for (QPushButton *b : root->findChildren<QPushButton *>())
        texts << b->text();
    return texts;
}

// The lines the stand-in help viewer wrote: its start, then one per command.
QStringList viewerLines(const QString &log)
{
    // A log that cannot be opened counts as empty rather than as an error, because the callers
    // poll it while the viewer, a separate process, may not have written anything yet.
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The page address of the viewer's last command.
QString lastShownPage(const QString &log)
{
    // Only the last line counts, and 10 is the length of "setSource " with its space. From a line
    // such as "CMD setSource X" the result is "X". An empty log, a last line that is still the
    // START line, or a command without setSource gives an empty string, so a caller's wait simply
    // goes on.
    const QStringList lines = viewerLines(log);
    const QString last = lines.isEmpty() ? QString() : lines.last();
    const int at = last.indexOf(QLatin1String("setSource "));
    return last.startsWith(QLatin1String("CMD ")) && at >= 0 ? last.mid(at + 10).trimmed() : QString();
}

} // namespace

// The slots share one running program and Qt Test runs them in the order they are declared.
// switchToFrench leaves the language French for the three slots after it, which check this first
// and fail at once if it is not so. startedInFrench comes last because it stops that program and
// starts another for the student.
class tst_LanguageRoad : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;

    // Asks for the window on every call instead of keeping a pointer, since startedInFrench
    // replaces the running program.
    TMainPages *pages() const { return m_road.window()->mainPages(); }

    // Opens the settings button's menu with a click and clicks the entry.
    bool clickSettingsEntry(const QString &text)
    {
        // The entry is named by its visible text, so the caller must pass it in the current
        // language: "Language" before the switch, "Langue" after it.
        return TProgramRoad::clickMenuEntry(
            m_road.window()->findChild<QToolButton *>(QStringLiteral("toolbtn_settings")), text);
    }

private slots:
    void initTestCase()
    {
        // The order matters: the school must be there before its user table can be changed, and
        // the teacher's rights must be raised before the teacher's program starts.
        QString e;
        QVERIFY2(m_road.startSchool(e), qPrintable(e));
        // the teacher is the school's administrator, who chooses its language
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 2 where USER_NUM = %1")
                               .arg(TDemoSchool::TeacherNum));
        // Reads the value back, so that an update without effect shows up here and not later as a
        // language form that cannot be used.
        QCOMPARE(m_road.queryServed(QStringLiteral("select USER_ACCESS from G_USER where USER_NUM = %1")
                                        .arg(TDemoSchool::TeacherNum)),
                 QStringList{QStringLiteral("2")});
        QVERIFY2(m_road.startProgram(m_road.teacher(), e), qPrintable(e));
    }

    // Ends whichever program is still running, normally the student's one from startedInFrench.
    void cleanupTestCase() { m_road.stopProgram(); }

    // Works in three steps: note texts and counts in English, choose French on the form, then look
    // at the same objects again. The widget pointers taken before the switch are used after it on
    // purpose, as this proves that existing pages are translated in place and not only pages
    // opened later.
    void switchToFrench()
    {
        QVERIFY(m_road.window());
        // the pages a language change finds already made
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_library")));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        auto *library = m_road.window()->findChild<TAdminContentFilePage *>();
        QVERIFY(library && library->questionList());
        // Kept across the switch: column 3 of its header reads "Level" now and must read "Niveau"
        // in this same table afterwards.
        TTreeWidget *questions = library->questionList()->table();
        auto *home = pages()->findChild<TSelectDateRange *>(QStringLiteral("selectDateRangePractise"));
        QVERIFY(home);
        QCOMPARE(presetTexts(home).value(0), QStringLiteral("All"));
        // Asked for while the program is still English, so its buttons already exist when the
        // language changes.
        TResultForm *result = resultFormFor(nullptr, nullptr);

        // The three sizes are noted before the switch and compared at the end of the slot, so that
        // entries lost or doubled by the translation are noticed.
        const int scales = TScaleList::instance().count();
        const int chords = TChordData::instance().chords.count();
        const int progressions = TJazzProgressionList::instance().size();
        // Without these lower bounds, lists that were empty from the start would pass the later
        // comparison as 0 equal to 0.
        QVERIFY(scales > 20 && chords > 20 && progressions > 0);
        QCOMPARE(scaleNamed(QStringLiteral("Major")), QStringLiteral("Major"));
        QCOMPARE(pages()->pageAction(60)->text(), QStringLiteral("Home"));
        QCOMPARE(questions->headerItem()->text(3), QStringLiteral("Level"));
        // the practice page, made in English: its headings and topic names
        TMainPagePractise *practice = m_road.practicePage();
        QVERIFY(practice);
        // Searches the labels anew on each call, by the object name they share, so it gives the
        // current headings whether the page changes its labels or replaces them.
        auto headings = [practice] {
            QStringList texts;
            for (auto *label : practice->findChildren<TLabelWidget *>(QStringLiteral("topicGroupLabel")))
                texts << label->text();
            return texts;
        };
        QVERIFY2(headings().contains(QStringLiteral("CHORDS")), qPrintable(headings().join(QLatin1Char('|'))));
        // Keeps a copy of the text, not the label, since the label is asked for again after the
        // switch and only the two texts are compared.
        const QString topicName = m_road.topicLabel(201)->text();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));

        // a message box on the way is answered and kept
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(clickSettingsEntry(QStringLiteral("Language")));
        QWidget *form = nullptr;
        // The lambda both tests and stores: the wait ends once a visible form of that class is
        // found, and form then points to it.
        QVERIFY(TProgramRoad::waitFor([&form] { return (form = TProgramRoad::findVisible("TfrmAdminLanguage")); },
                                      10000));
        auto *combo = form->findChild<QComboBox *>(QStringLiteral("comboLanguage"));
        QVERIFY(combo);
        // The row is found by its language code, which does not change, while its text does: the
        // row with "fr_FR" reads "French" here and "Français" after the switch.
        QCOMPARE(combo->itemText(combo->findData(QStringLiteral("fr_FR"))), QStringLiteral("French"));
        QVERIFY(TProgramRoad::chooseInCombo(combo, QStringLiteral("fr_FR")));
        // Checked without a wait, so the language must already be current when the choice returns.
        // The visible texts get time to follow, in the wait below.
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("fr_FR"));
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->pageAction(60)->text() == QStringLiteral("Accueil"); },
                                      5000));
        // the form itself, and its list of languages in the new language
        QCOMPARE(combo->currentText(), QStringLiteral("Français"));
        QVERIFY(form->close());
        // The pages can be used again only after the form has closed, and the later slots start by
        // clicking page buttons.
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled(); }, 10000));

        // the practice page made before the switch: headings and topic names in French
        QVERIFY2(headings().contains(QStringLiteral("ACCORDS")), qPrintable(headings().join(QLatin1Char('|'))));
        // Finding "ACCORDS" alone would not be enough: if new labels were added while the old ones
        // stayed, both would be in the list.
        QVERIFY(!headings().contains(QStringLiteral("CHORDS")));
        const QString frenchTopic = m_road.topicLabel(201)->text();
        // Only a change is asked for, so the exact French topic name can be reworded without
        // breaking the test. The check for an empty text is needed because a lost name would also
        // differ from the English one.
        QVERIFY2(!frenchTopic.isEmpty() && frenchTopic != topicName, qPrintable(frenchTopic));
        QCOMPARE(m_road.window()->windowTitle(), QStringLiteral("Selvane"));

        // the tool bar, the settings menu and the activity bar
        QCOMPARE(pages()->pageAction(61)->text(), QStringLiteral("Entraînement"));
        QCOMPARE(pages()->pageAction(30)->text(), QStringLiteral("Bibliothèque"));
        QCOMPARE(pages()->pageAction(43)->text(), QStringLiteral("Réglages"));
        TMainPageSettingsMenu *menu = pages()->settingsMenu();
        QStringList entries;
        // Separators carry no entry of their own and would only add empty texts to the failure
        // message.
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                entries << a->text();
        // These are narrow literals with accents, so they must go through fromUtf8; read as
        // Latin-1, "À" would become two wrong characters and never match. The comparison is with
        // whole entries, not parts of them.
        for (const char *french : {"Son", "Micro", "Langue", "Modifier vos coordonnées", "À propos"})
            QVERIFY2(entries.contains(QString::fromUtf8(french)), qPrintable(entries.join(QLatin1Char(';'))));
        TActivityToolBar *bar = pages()->activityToolBar();
        // French puts a space before the colon, here a no-break one. A label returns its text
        // unchanged, so an ordinary space would not match.
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Tempo\u00a0:"));
        QCOMPARE(bar->findChild<QToolButton *>(QStringLiteral("btnNextLevel"))->toolTip(),
                 QStringLiteral("Niveau suivant"));
        // the home page's ranges, the question table, the shared result page
        QCOMPARE(home->title(), QStringLiteral("Période"));
        // Compares the first two presets with their order. The apostrophe in "Aujourd’hui" is the
        // typographic one and must be typed so.
        QCOMPARE(presetTexts(home).mid(0, 2), (QStringList{QStringLiteral("Tout"), QStringLiteral("Aujourd’hui")}));
        QCOMPARE(questions->headerItem()->text(3), QStringLiteral("Niveau"));
        QVERIFY2(buttonTexts(result).contains(QStringLiteral("Écouter la question")),
                 qPrintable(buttonTexts(result).join(QLatin1Char(';'))));
        // the administration menu and the reference names
        QCOMPARE(adminMenuCaption(QStringLiteral("Reports")), QStringLiteral("Rapports"));
        QCOMPARE(scaleNamed(QStringLiteral("Major")), QStringLiteral("Majeure"));
        QCOMPARE(chordNamed(QStringLiteral("Major 6th")), QStringLiteral("Majeur avec sixte ajoutée"));
        // the lessons and the help of the language
        QCOMPARE(Ti18nSystem::instance()->lessonUrlRoot(), QStringLiteral("qrc:/lessons/fr-FR/"));
        QFile welcome(QStringLiteral(":/lessons/fr-FR/html-display/welcome_selvane_stu.html"));
        QVERIFY(welcome.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(welcome.readAll()).contains(QStringLiteral("Bienvenue")));
        // the English bundle stays for a page the French one lacks
        QCOMPARE(TLessonWidget::pageOrEnglish(QStringLiteral("qrc:/lessons/fr-FR/html/none.html")),
                 QStringLiteral("qrc:/lessons/fr-FR/html/none.html"));
        QVERIFY(QFile::exists(QStringLiteral(":/lessons/en-US/html-display/welcome_selvane_stu.html")));
        // Only the end of the path is compared, because the folder before it depends on where the
        // program runs.
        QVERIFY2(THelpSystem::instance()->collectionFile().endsWith(QLatin1String("/help/selvane5-fr_FR.qhc")),
                 qPrintable(THelpSystem::instance()->collectionFile()));
        QVERIFY(QFile::exists(THelpSystem::instance()->collectionFile()));
        // every list still full
        QCOMPARE(TScaleList::instance().count(), scales);
        QCOMPARE(TChordData::instance().chords.count(), chords);
        QCOMPARE(TJazzProgressionList::instance().size(), progressions);
        // Boxes are answered on the way so that they cannot block the run, and any that came up
        // fails the test here with its text.
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
    }

    // In French, the help button of a drill window and that of the language
    // form (settings) open the French collection at their pages, and the
    // pages the collection holds there are the French ones.
    void helpInFrench()
    {
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("fr_FR"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = dir.filePath(QStringLiteral("viewer.log"));
        // A child process takes its environment when it starts, so the log path must be set before
        // the first help button starts the viewer.
        qputenv("FAKE_ASSISTANT_LOG", log.toLocal8Bit());
        THelpSystem *help = THelpSystem::instance();
        help->setViewerProgram(QStringLiteral(FAKE_ASSISTANT));
        const QString collection = help->collectionFile();
        QVERIFY2(collection.endsWith(QLatin1String("/help/selvane5-fr_FR.qhc")), qPrintable(collection));
        // A second engine on the same collection, used to read what a page contains. The viewer's
        // log gives only addresses, so the test checks the address from the log and then the
        // content behind it. setupData must succeed before files can be read.
        QHelpEngineCore engine(collection);
        QVERIFY2(engine.setupData(), qPrintable(engine.error()));
        auto pageText = [&engine](const QString &address) { return QString::fromUtf8(engine.fileData(QUrl(address))); };

        // the first interval comparison level, and its window's help button
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_practise")));
        QWidget *choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        TDrillForm *form = m_road.startLevel(choose);
        QVERIFY(form);
        auto *drillHelp = form->findChild<QAbstractButton *>(QStringLiteral("btnHelp"));
        QVERIFY(drillHelp && drillHelp->isVisible());
        QVERIFY(TProgramRoad::click(drillHelp));
        // Polls because the viewer writes its log from another process. The address is compared by
        // its end, leaving the part before "/doc/" open.
        QVERIFY2(TProgramRoad::waitFor([&log] { return lastShownPage(log).endsWith(QLatin1String("/doc/topics/s_intcom_d.html")); },
                                       10000),
                 qPrintable(viewerLines(log).join(QLatin1Char('\n'))));
        // The first line shows that the viewer was started with the French collection and did not
        // need to be told of it later.
        QCOMPARE(viewerLines(log).value(0),
                 QStringLiteral("START -enableRemoteControl -collectionFile ") + collection);
        QString page = pageText(lastShownPage(log));
        QVERIFY2(page.contains(QStringLiteral("<html lang=\"fr\">")), qPrintable(page.left(300)));
        for (const QString &french : {QStringLiteral("Répondre à une question de comparaison d’intervalles"),
                                      QStringLiteral("<b>Valider</b>"), QStringLiteral("<b>Réécouter</b>")})
            QVERIFY2(page.contains(french), qPrintable(french));
        // Looks for an English button name left in a page that is otherwise translated.
        QVERIFY(!page.contains(QLatin1String("Submit")));
        QVERIFY(form->close());
        // Both conditions are needed before the settings menu can be clicked: the pages usable
        // again and no modal window still in front.
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled() && !QApplication::activeModalWidget(); },
                                      20000));

        // the settings' language form and its help button
        QVERIFY(clickSettingsEntry(QStringLiteral("Langue")));
        QWidget *languageForm = nullptr;
        QVERIFY(TProgramRoad::waitFor(
            [&languageForm] { return (languageForm = TProgramRoad::findVisible("TfrmAdminLanguage")); }, 10000));
        auto *formHelp = languageForm->findChild<QAbstractButton *>(QStringLiteral("btnHelp"));
        QVERIFY(formHelp && formHelp->isVisible());
        QVERIFY(TProgramRoad::click(formHelp));
        QVERIFY2(TProgramRoad::waitFor([&log] { return lastShownPage(log).endsWith(QLatin1String("/doc/admin/language.html")); },
                                       10000),
                 qPrintable(viewerLines(log).join(QLatin1Char('\n'))));
        // The log has grown by one command, so its last line now gives the language form's page
        // instead of the drill's.
        page = pageText(lastShownPage(log));
        QVERIFY2(page.contains(QStringLiteral("<h1>Langue et terminologie</h1>")), qPrintable(page.left(300)));
        QVERIFY(page.contains(QStringLiteral("<b>Enchaînements d’accords</b>")));
        QVERIFY(languageForm->close());
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled(); }, 10000));
        // one viewer for both
        QCOMPARE(viewerLines(log).filter(QRegularExpression(QStringLiteral("^START"))).size(), 1);
        // started in the program's language, so that its own menus are French
        QFile locale(log + QStringLiteral(".locale"));
        QVERIFY(locale.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(locale.readAll()), QStringLiteral("fr_FR"));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
    }

    // In French the home page's panel and the Lessons button of the level
    // choice show the French pages, with their scores.
    void lessonInFrench()
    {
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("fr_FR"));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        auto *home = pages()->findChild<TMainPageStudentHome *>();
        QVERIFY(home);
        QTreeWidgetItem *tasks = home->taskItem(12);
        QVERIFY(tasks && tasks->treeWidget());
        QTreeWidget *tree = tasks->treeWidget();
        // The click position comes from the item's rectangle in the viewport, so the item must be
        // scrolled into view first or the click would land outside the visible area.
        tree->scrollToItem(tasks);
        QVERIFY(TProgramRoad::click(tree->viewport(), tree->visualItemRect(tasks).center()));
        QVERIFY2(TProgramRoad::waitFor([home] { return home->shownPage() == QLatin1String("home_page_tasks"); }, 10000),
                 qPrintable(home->shownPage()));
        // The address shows which bundle was chosen and the text below shows that the page itself
        // is French; neither proves the other.
        QCOMPARE(home->lessonNull()->source().toString(),
                 QStringLiteral("qrc:/lessons/fr-FR/html-display/home_page_tasks.html"));
        QVERIFY2(home->lessonNull()->toPlainText().contains(QStringLiteral("Cours personnalisés")),
                 qPrintable(home->lessonNull()->toPlainText()));
        TProgramRoad::screenshot(home, QStringLiteral("l-home-panel-fr"));

        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_practise")));
        QWidget *choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        auto *lessons = choose->findChild<QToolButton *>(QStringLiteral("btnLessons"));
        QVERIFY(lessons && lessons->isVisible() && lessons->isEnabled());
        QVERIFY(TProgramRoad::click(lessons));
        TLessonViewer *viewer = nullptr;
        QVERIFY(TProgramRoad::waitFor(
            [&viewer] { return (viewer = qobject_cast<TLessonViewer *>(TProgramRoad::findVisible("TLessonViewer"))); },
            10000));
        // (the plain text turns the no-break spaces into spaces)
        const auto pageShows = [viewer](const QString &text) {
            // Reads the browser's text again at each try, since the page changes after the click.
            // The text is captured by value, so the inner lambda has its own copy.
            return TProgramRoad::waitFor([viewer, text] { return viewer->lesson->browser()->toPlainText().contains(text); },
                                         10000);
        };
        QVERIFY2(pageShows(QStringLiteral("Intervalles et gammes : vue d’ensemble")),
                 qPrintable(viewer->lesson->browser()->toPlainText().left(300)));
        QString text = viewer->lesson->browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Comparaison d’intervalles")));
        // The French name could stand beside an untranslated English one, so the absence of the
        // latter is checked as well.
        QVERIFY(!text.contains(QLatin1String("Interval Comparison")));
        // Runs the event loop for a moment so that the page can be laid out and painted before the
        // picture is taken.
        QTest::qWait(300);
        TProgramRoad::screenshot(viewer, QStringLiteral("l-lesson-fr"));
        auto *next = viewer->findChild<QToolButton *>(QStringLiteral("btnNext"));
        QVERIFY(next && next->isEnabled());
        QVERIFY(TProgramRoad::click(next));
        QVERIFY2(pageShows(QStringLiteral("Taille des intervalles : compter les degrés")),
                 qPrintable(viewer->lesson->browser()->toPlainText().left(300)));
        // the page's score, shared with the English bundle
        bool score = false;
        // An entry of type "notation" counts only if its widget was really made; one such entry on
        // the page is enough.
        for (const HtmlObjectHandler::Entry &e : viewer->lesson->handler()->entries())
            score = score || (e.type == QLatin1String("notation") && e.widget);
        QVERIFY(score);
        QTest::qWait(300);
        TProgramRoad::screenshot(viewer, QStringLiteral("l-lesson-fr-score"));
        viewer->close();
        // The windows are closed from the inside out: the viewer first, then the level choice once
        // it is visible again, then the wait for the main pages.
        QVERIFY(TProgramRoad::waitFor([choose] { return choose->isVisible(); }, 10000));
        choose->close();
        QVERIFY(TProgramRoad::waitFor([this] { return pages()->navigationEnabled() && !QApplication::activeModalWidget(); },
                                      20000));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));

        // the note values a page names through its tags, in French
        TLessonWidget values;
        // Loads the page directly, without a window. The root follows the current language, so the
        // address becomes qrc:/lessons/fr-FR/html/rhythm_pulse_values.html.
        values.loadPage(Ti18nSystem::instance()->lessonUrlRoot() + QStringLiteral("html/rhythm_pulse_values.html"));
        text = values.browser()->toPlainText();
        for (const QString &french : {QStringLiteral("une blanche pointée dure trois temps"),
                                      QStringLiteral("pour les noires"), QStringLiteral("pour les croches")})
            QVERIFY2(text.contains(french), qPrintable(text));
    }

    // In French the teacher views the classes' syllabus report on the Reports
    // page: its title, headings and the words its rows show come in French.
    void reportInFrench()
    {
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("fr_FR"));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_reports")));
        TAdminReportsPage *page = nullptr;
        QVERIFY(TProgramRoad::waitFor(
            [&page] { return (page = qobject_cast<TAdminReportsPage *>(TProgramRoad::findVisible("TAdminReportsPage"))); },
            10000));
        TTreeWidget *tree = page->reportTree();
        QTreeWidgetItem *report = tree->findItem(2, 2);
        QVERIFY(report);
        // An item inside a collapsed branch has no rectangle to click, so all its parents are
        // opened before scrolling to it.
        for (QTreeWidgetItem *p = report->parent(); p; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(report);
        QVERIFY(TProgramRoad::click(tree->viewport(), tree->visualItemRect(report).center()));
        // Makes sure the click landed on the intended report; otherwise a wrong position would
        // show up only as wrong report texts.
        QCOMPARE(tree->currentItem(), report);
        // the first class of the school
        TTreeWidget *users = page->selectUsers();
        QTreeWidgetItem *schoolClass = nullptr;
        // Stops at the first entry of type 7 with a value above 0, so entries of that type without
        // such a value are passed over.
        for (QTreeWidgetItemIterator it(users); *it && !schoolClass; ++it)
            if ((*it)->type() == 7 && users->itemValue(*it) > 0)
                schoolClass = *it;
        QVERIFY(schoolClass);
        for (QTreeWidgetItem *p = schoolClass->parent(); p; p = p->parent())
            p->setExpanded(true);
        users->scrollToItem(schoolClass);
        QVERIFY(TProgramRoad::click(users->viewport(), users->visualItemRect(schoolClass).center()));

        TModalDriver driver;
        QString shown;
        // Takes only the preview window and returns false for any other, so a message box is left
        // to the default handling added below. It must be in place before the button is clicked,
        // as the preview is modal.
        driver.add([&shown](QWidget *modal) {
            auto *preview = qobject_cast<TReportPreviewWindow *>(modal);
            if (!preview)
                return false;
            // Does its work a little later, when the preview has had time to draw. With preview as
            // the context object the timer is dropped if the window goes first. The variable shown
            // is held by reference, so the slot must wait until this has run.
            QTimer::singleShot(300, preview, [&shown, preview] {
                TProgramRoad::screenshot(preview, QStringLiteral("l-report-fr"));
                // The substitute text is not empty, so a preview without output ends the wait at
                // once and fails with a readable message instead of running into the time limit.
                shown = preview->output() ? preview->output()->pageText(0) : QStringLiteral("no output");
                preview->close();
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        QVERIFY(TProgramRoad::click(page->viewReportButton()));
        // shown is filled just before the preview closes, so the wait also asks that no modal
        // window is left.
        QVERIFY(TProgramRoad::waitFor([&shown] { return !shown.isEmpty() && !QApplication::activeModalWidget(); },
                                      60000));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        // Texts are compared as whole lines. A search within the full text would find the English
        // "No" inside the French "Non" and fail a correct report.
        const QStringList texts = shown.split(QLatin1Char('\n'));
        for (const char *french : {"Programmes et options des classes", "Classe\u00a0:", "Reprise erreurs", "Métronome",
                                   "Page 1 sur 1"})
            QVERIFY2(texts.contains(QString::fromUtf8(french)), qPrintable(shown));
        // Which of the two words appears depends on the options of the class, so either will do.
        QVERIFY2(texts.contains(QStringLiteral("Oui")) || texts.contains(QStringLiteral("Non")), qPrintable(shown));
        for (const char *english : {"Class Syllabuses and Options", "Class:", "Retry wrong", "Yes", "No"})
            QVERIFY2(!texts.contains(QLatin1String(english)), qPrintable(shown));
    }

    // A school whose language is French: the student's program starts in
    // French, its dates and its About box included.
    void startedInFrench()
    {
        m_road.stopProgram();
        // The program runs in this process, so the French default locale from the earlier slots
        // could still be set. Going back to the system's locale means that the new start has to
        // set French itself.
        QLocale::setDefault(QLocale::system());
        // Written while no program runs, so that the next start finds the language already stored.
        m_road.queryServed(QStringLiteral("update G_SETTINGS set LANG_CURRENT = 'fr_FR'"));
        QString e;
        QVERIFY2(m_road.startProgram(m_road.student(), e), qPrintable(e));
        QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("fr_FR"));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        // Found again in the new window; pointers from the earlier slots belong to the program
        // that was stopped.
        auto *home = pages()->findChild<TSelectDateRange *>(QStringLiteral("selectDateRangePractise"));
        QVERIFY(home);
        QCOMPARE(home->title(), QStringLiteral("Période"));
        // the dates: the fields and the home page's own texts
        const QLocale french(QLocale::French, QLocale::France);
        // A QLocale made without arguments is the default locale, which is what the start must
        // have changed.
        QCOMPARE(QLocale().language(), QLocale::French);
        QDateEdit *start = home->startEdit();
        // The expected format is taken from Qt's own French locale rather than written out,
        // because Qt's locale data can differ between versions.
        QCOMPARE(start->displayFormat(), french.dateFormat(QLocale::ShortFormat));
        QCOMPARE(start->text(), french.toString(start->date(), start->displayFormat()));
        // 31 December 2035 is a Monday, hence "lun.". A day of 31 cannot be taken for a month, so
        // the day-first order is plain to see.
        QCOMPARE(homeShortDate(QDate(2035, 12, 31)), QStringLiteral("lun. 31/12/2035"));

        // the About box of the settings menu
        TModalDriver driver;
        QString copyright;
        driver.add([&copyright](QWidget *modal) {
            // The box is recognised by its class name. The QByteArray makes this a comparison of
            // the characters; two plain char pointers would be compared as addresses.
            if (modal->metaObject()->className() != QByteArray("TfrmAbout"))
                return false;
            QTimer::singleShot(200, modal, [&copyright, modal] {
                TProgramRoad::screenshot(modal, QStringLiteral("l-about-fr"));
                // If the label is missing, the text stays empty and the box is still closed, so
                // the wait below fails instead of leaving a modal window open.
                if (auto *label = modal->findChild<QLabel *>(QStringLiteral("labelCopyright")))
                    copyright = label->text();
                modal->close();
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        QVERIFY(clickSettingsEntry(QStringLiteral("À propos")));
        QVERIFY(TProgramRoad::waitFor([&copyright] { return !copyright.isEmpty() && !QApplication::activeModalWidget(); },
                                      10000));
        QVERIFY2(copyright.contains(QStringLiteral("Tous droits réservés")), qPrintable(copyright));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
    }
};

// The moc file is included below because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same unit, after the class.
SELVANE_ROAD_TEST_MAIN(tst_LanguageRoad)
#include "tst_languageroad.moc"
