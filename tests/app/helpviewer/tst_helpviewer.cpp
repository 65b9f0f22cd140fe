/*
 * Tests the help viewer at two levels. THelpSearch is fed three small French pages built in
 * memory, so each rule for matching words has a known answer. THelpViewer is then opened on the
 * built French collection to check its search, its messages in two languages and the commands it
 * takes as a line or as raw input. The collection and the translations come from the build folder
 * and must have been built before the test runs.
 */
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include "app/helpviewer/helpsearch.h"
#include "app/helpviewer/helpviewer.h"

namespace {
// The title goes into both the head and the h1. The two-argument arg() fills the places in one
// pass, so a percent sign in the body is not taken for a place.
QString page(const QString &title, const QString &body)
{
    return QStringLiteral("<html lang=\"fr\"><head><title>%1</title></head><body><h1>%1</h1><p>%2</p></body></html>")
        .arg(title, body);
}

// Sorted, so the rows compare which pages were found and not their rank.
QStringList paths(const QList<THelpSearch::Hit> &hits)
{
    QStringList out;
    for (const THelpSearch::Hit &hit : hits)
        out << hit.url.path();
    out.sort();
    return out;
}

const QString frenchHelp = QStringLiteral(SELVANE_BINARY_DIR "/app/help/selvane5-fr_FR.qhc");
const QString pages = QStringLiteral("qthelp://com.korvunsoftware.Selvane.5/doc/");
} // namespace

// The help viewer beside the program: its search over the pages, in the
// language's words, and the program's commands.
class TestHelpViewer : public QObject
{
    Q_OBJECT
private slots:
    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("hyphenated") << "demi-cadence" << QStringList{"/cadences.html"};
        QTest::newRow("hyphenated, capitals") << "Demi-Cadence" << QStringList{"/cadences.html"};
        // Both pages hold the two words, but forme.html has them apart: "cadence" first, then
        // "demi" in "demi-pause".
        QTest::newRow("two words anywhere") << "demi cadence" << QStringList{"/cadences.html", "/forme.html"};
        // In quotes the words must follow each other, which leaves out forme.html, where "pause"
        // comes after "demi".
        QTest::newRow("quoted phrase") << "\"demi cadence\"" << QStringList{"/cadences.html"};
        QTest::newRow("accent typed") << QStringLiteral("évitée") << QStringList{"/cadences.html"};
        QTest::newRow("accent left out") << "evitee" << QStringList{"/cadences.html"};
        QTest::newRow("apostrophe") << QStringLiteral("s’arrête") << QStringList{"/cadences.html"};
        QTest::newRow("word start") << "caden*" << QStringList{"/cadences.html", "/forme.html"};
        QTest::newRow("in the title only") << "Accords" << QStringList{"/accords.html"};
        QTest::newRow("nowhere") << "sonate" << QStringList();
        // A query without a word finds nothing, rather than every page.
        QTest::newRow("no words") << " - " << QStringList();
    }

    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        // A new index for each row, so no page is added twice.
        THelpSearch search;
        search.addPage(QUrl(QStringLiteral("qthelp://x/cadences.html")),
                       page(QStringLiteral("Cadences"),
                            QStringLiteral("La demi-cadence s’arrête sur la dominante ; la cadence évitée non.")));
        search.addPage(QUrl(QStringLiteral("qthelp://x/forme.html")),
                       page(QStringLiteral("Forme"), QStringLiteral("Une cadence, puis une demi-pause.")));
        search.addPage(QUrl(QStringLiteral("qthelp://x/accords.html")),
                       page(QStringLiteral("Accords"), QStringLiteral("Le ré mineur.")));
        QCOMPARE(paths(search.search(query)), found);
    }

    // The French collection: "demi-cadence" finds the pages that hold it, and a search that
    // finds nothing says so in the viewer's language.
    void frenchCollection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("nothing");
        QTest::newRow("English") << "en_US" << "Your search did not match any documents.";
        QTest::newRow("French") << "fr_FR" << QStringLiteral("Votre recherche ne correspond à aucun document.");
    }

    void frenchCollection()
    {
        QFETCH(QString, language);
        // as the viewer's start takes them, from the folder beside it
        const QList<QTranslator *> translators =
            THelpViewer::installTranslations(language, QStringLiteral(SELVANE_BINARY_DIR "/app/i18n"));
        // Translators belong to the whole application, and a failed check returns from the
        // function at once. The guard takes them out on that way too, so the next row starts
        // without them.
        auto removeTranslators = qScopeGuard([&translators] {
            for (QTranslator *t : translators) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        });
        // The expected English text needs no translator, so the list is empty for en_US and filled
        // for fr_FR.
        QCOMPARE(translators.isEmpty(), language == QLatin1String("en_US"));
        THelpViewer viewer(frenchHelp);
        QVERIFY2(viewer.isReady(), qPrintable(viewer.error()));
        // The title is French in both rows: it goes with the collection, not with the viewer's
        // language.
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Aide de Selvane"));
        viewer.searchFor(QStringLiteral("demi-cadence"));
        QStringList found;
        for (int i = 0; i < viewer.searchResults()->count(); ++i)
            found << viewer.searchResults()->item(i)->data(Qt::UserRole).toUrl().path();
        // Asks for known pages among the results rather than an exact list, so other pages of the
        // collection may match as well.
        QVERIFY2(found.contains(QStringLiteral("/doc/topics/s_chopro.html")), qPrintable(found.join(' ')));
        QVERIFY2(found.contains(QStringLiteral("/doc/admin/language.html")), qPrintable(found.join(' ')));
        QCOMPARE(viewer.searchResults()->item(0)->text().isEmpty(), false);
        viewer.searchFor(QStringLiteral("xylophonesque"));
        QCOMPARE(viewer.searchResults()->count(), 0);
        // QTEST compares with the current row's "nothing" column.
        QTEST(viewer.searchMessage()->text(), "nothing");
    }

    // The program's line "hide index;setSource <page>": the page shown, the index tab hidden.
    void commands()
    {
        THelpViewer viewer(frenchHelp);
        QVERIFY2(viewer.isReady(), qPrintable(viewer.error()));
        viewer.runCommands(QStringLiteral("hide index;setSource ") + pages + QStringLiteral("topics/s_cad.html"));
        QVERIFY(viewer.browser()->source().toString().endsWith(QLatin1String("/doc/topics/s_cad.html")));
        QVERIFY(viewer.browser()->toPlainText().contains(QStringLiteral("Cadences")));
        QTabWidget *tabs = viewer.sideTabs();
        QVERIFY(!tabs->isTabVisible(1));
        // Tab 1 is the index; hiding it must leave its neighbours 0 and 2 alone.
        QVERIFY(tabs->isTabVisible(0) && tabs->isTabVisible(2));
        viewer.runCommands(QStringLiteral("show index"));
        QVERIFY(tabs->isTabVisible(1));
        // "show" also brings the tab to the front.
        QCOMPARE(tabs->currentIndex(), 1);
        // from standard input: a command ends with a zero byte or a line feed, and waits for its end
        viewer.takeInput(QByteArray("hide index") + '\0' + "setSource " + pages.toUtf8() + "topics/s_ch");
        // The first command ended with its zero byte and has run. The second stops at
        // "topics/s_ch", so the page is still the old one.
        QVERIFY(!tabs->isTabVisible(1));
        QVERIFY(viewer.browser()->source().toString().endsWith(QLatin1String("/doc/topics/s_cad.html")));
        viewer.takeInput(QByteArray("opro.html") + '\0');
        // "topics/s_ch" and "opro.html" were joined across the two calls into
        // topics/s_chopro.html.
        QVERIFY(viewer.browser()->source().toString().endsWith(QLatin1String("/doc/topics/s_chopro.html")));
        viewer.takeInput("show index\n");
        QVERIFY(tabs->isTabVisible(1));
        viewer.runCommands(QStringLiteral("show search"));
        viewer.searchFor(QStringLiteral("demi-cadence"));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/help_viewer.png");
        // save() does not create folders, so the folder is made first.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(viewer.grab().save(path));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
