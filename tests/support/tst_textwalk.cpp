// The walk for texts that bypassed the mock language (untranslatedtexts.h):
// which texts count as kept in their case, and what of a window it reads.
#include "tests/support/untranslatedtexts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

class TestTextWalk : public QObject
{
    Q_OBJECT

private slots:
    void keptItsCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("sentence") << "Next level" << true;
        QTest::newRow("inverted sentence") << "nEXT LEVEL" << false;
        // There is no capitalised word here; seven lower-case letters against none decide it.
        QTest::newRow("interval name") << "minor 3rd" << true;
        QTest::newRow("inverted interval name") << "MINOR 3RD" << false;
        // Four capitals and no lower-case letter: such a text cannot be told from an inverted one,
        // so it passes.
        QTest::newRow("acronym") << "MIDI" << false;
        // One letter of each case is a tie, but "Bb" has the shape of a capitalised word.
        QTest::newRow("note name, data the caller takes out") << "Bb" << true;
        QTest::newRow("number") << "120" << false;
        // The accented letter is in neither count, which leaves six lower-case letters against one
        // capital.
        QTest::newRow("accented letters count not") << "Réglages" << true;
        // Capitals lead by six to three, so only the capitalised "Mon" gives the line away.
        QTest::newRow("capitalised word among inverted ones") << "dUE: Mon 31 DEC" << true;
        QTest::newRow("inverted word with a lower-case first letter") << "dUE: mON" << false;
    }
    void keptItsCase()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QCOMPARE(TTextWalk::keptItsCase(text), kept);
    }

    // Every kind of text a person reads is read; hidden widgets, data and
    // known translations are not reported.
    void walkReadsTheWindow()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Window"));
        auto *layout = new QVBoxLayout(&window);
        // The label is returned so that a caller can still change it, as the hidden one below
        // does.
        const auto label = [&](const QString &text) {
            auto *l = new QLabel(text);
            layout->addWidget(l);
            return l;
        };
        label(QStringLiteral("Level"));
        label(QStringLiteral("lEVEL"));
        // The walk turns rich text into plain text first, so this is expected as "Bold text".
        label(QStringLiteral("<b>Bold</b> text"));
        label(QStringLiteral("Robin Ashby"));
        label(QStringLiteral("Hello Robin Ashby"));
        // With the name counted, nine lower-case letters would outnumber six capitals; taking it
        // out leaves only the inverted word.
        label(QStringLiteral("hELLO Robin Ashby"));
        label(QStringLiteral("n/a"));
        label(QStringLiteral("C#4"));
        // "Bb" alone would count as a capitalised word, so the line passes only because the note
        // pattern removes it.
        label(QStringLiteral("kEY: Bb mAJOR"));
        label(QStringLiteral("Hidden"))->hide();
        // The mnemonic sign is kept in what is reported, so "&Start" is expected with it.
        auto *button = new QPushButton(QStringLiteral("&Start"));
        button->setToolTip(QStringLiteral("pLAY THE QUESTION"));
        layout->addWidget(button);
        auto *box = new QGroupBox(QStringLiteral("Options"));
        layout->addWidget(box);
        auto *combo = new QComboBox;
        combo->addItems({QStringLiteral("oNE"), QStringLiteral("Two")});
        layout->addWidget(combo);
        auto *table = new QTableWidget(1, 1);
        table->setHorizontalHeaderLabels({QStringLiteral("Name")});
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("cELL")));
        layout->addWidget(table);
        auto *tree = new QTreeWidget;
        tree->setHeaderLabel(QStringLiteral("tREE"));
        auto *top = new QTreeWidgetItem(tree, {QStringLiteral("tOP")});
        // Only the third level keeps its case, so finding "Deep" proves that the walk goes down
        // through collapsed items.
        new QTreeWidgetItem(new QTreeWidgetItem(top, {QStringLiteral("cHILD")}), {QStringLiteral("Deep")});
        layout->addWidget(tree);
        auto *tabs = new QTabWidget;
        tabs->addTab(new QWidget, QStringLiteral("Settings"));
        layout->addWidget(tabs);
        auto *tool = new QToolButton;
        auto *menu = new QMenu(tool);
        menu->addAction(QStringLiteral("Open"));
        // Neither menu is ever opened; both are reached through the tool button, the second one
        // through the action that holds it.
        menu->addMenu(QStringLiteral("Recent"))->addAction(QStringLiteral("File"));
        tool->setMenu(menu);
        layout->addWidget(tool);
        auto *edit = new QLineEdit;
        edit->setPlaceholderText(QStringLiteral("Search"));
        // What is typed would count as kept in its case if it were read, so its absence from the
        // result shows that only the placeholder is.
        edit->setText(QStringLiteral("typed by the user"));
        layout->addWidget(edit);
        // The walk skips all child widgets of a window that is not visible.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        TTextWalk walk;
        walk.data << QStringLiteral("Robin Ashby");
        // A lookahead ends the note because there is no word boundary between "#" and a space;
        // with one, "C# " would lose only its "C".
        walk.dataPatterns << QRegularExpression(QStringLiteral("\\b[A-G](#|b)?\\d?(?![A-Za-z])"));
        walk.translated << QStringLiteral("n/a");
        QStringList texts;
        // An entry names the place before the line, so only what follows the last ": " is
        // compared.
        for (const QString &line : walk.untranslated(&window))
            texts << line.section(QStringLiteral(": "), -1);
        // The walk sorts by whole entries, place first, so the bare texts need sorting again.
        texts.sort();
        QStringList expected{QStringLiteral("&Start"), QStringLiteral("Bold text"), QStringLiteral("Deep"),
                             QStringLiteral("File"),
                             QStringLiteral("Hello Robin Ashby"), QStringLiteral("Level"), QStringLiteral("Name"),
                             QStringLiteral("Open"), QStringLiteral("Options"), QStringLiteral("Recent"),
                             QStringLiteral("Search"), QStringLiteral("Settings"), QStringLiteral("Two"),
                             QStringLiteral("Window")};
        expected.sort();
        QCOMPARE(texts, expected);
        // The counter also includes lines that were read and found in order, so it shows that the
        // inverted and data lines were reached too.
        QVERIFY(walk.linesRead >= 20);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestTextWalk)
#include "tst_textwalk.moc"
