#include <QtTest>
#include <QLineEdit>
#include <QPushButton>

#include "courses/editors/solfegesyllablesform.h"
#include "widgets/forms.h"

class TestSolfegeSyllables : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { setMessageBoxHook({}); }
    void syllablesOfStyle_data();
    void syllablesOfStyle();
    void blanksTrimmed();
    void restoreDefaultsComparesActiveTableOnly();
    void emptyBoxRefusesClose();
    void escapeLeavesOpen();
    void ladderHasSeventeenBoxes();
    void picture();

private:
    QStringList boxes;
};

void TestSolfegeSyllables::init()
{
    boxes.clear();
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
}

void TestSolfegeSyllables::syllablesOfStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("fixed") << 0 << QStringList{"Do", "Do#", "Reb"};
    QTest::newRow("movable") << 1 << QStringList{"do", "di", "ra"};
    QTest::newRow("movable la") << 2 << QStringList{"do", "di", "ra"};
}

void TestSolfegeSyllables::syllablesOfStyle()
{
    QFETCH(int, style);
    QFETCH(QStringList, texts);
    TSolfegeSyllablesForm form;
    form.options.setDefaults();
    form.options.style = style;
    form.loadEdits();
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("base1"))->text(), texts.at(0));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("sharp1"))->text(), texts.at(1));
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("flat2"))->text(), texts.at(2));
}

void TestSolfegeSyllables::blanksTrimmed()
{
    TSolfegeSyllablesForm form;
    form.options.setDefaults();
    form.loadEdits();
    form.findChild<QLineEdit *>(QStringLiteral("base5"))->setText(QStringLiteral("  Sol  "));
    QVERIFY(form.validate().isEmpty());
    QCOMPARE(form.options.syllables[0][4][0], QStringLiteral("Sol"));
}

void TestSolfegeSyllables::restoreDefaultsComparesActiveTableOnly()
{
    TSolfegeOptions options;
    options.setDefaults();
    options.style = 1;
    options.syllables[0][0][0] = QStringLiteral("Ut");   // the other table
    bool changed = true;
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TSolfegeSyllablesForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("base1"))->text(), QStringLiteral("do"));
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnRestoreDefaults")), Qt::LeftButton);
        QCOMPARE(form->options.syllables[0][0][0], QStringLiteral("Do"));
        form->close();
    });
    changed = editSolfegeSyllables(options, nullptr);
    QVERIFY(!changed);
    QCOMPARE(options.syllables[0][0][0], QStringLiteral("Ut"));

    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TSolfegeSyllablesForm *>(QApplication::activeModalWidget());
        form->findChild<QLineEdit *>(QStringLiteral("base1"))->setText(QStringLiteral(" doh "));
        form->close();
    });
    QVERIFY(editSolfegeSyllables(options, nullptr));
    QCOMPARE(options.syllables[1][0][0], QStringLiteral("doh"));
}

void TestSolfegeSyllables::emptyBoxRefusesClose()
{
    TSolfegeSyllablesForm form;
    form.options.setDefaults();
    form.loadEdits();
    form.show();
    form.findChild<QLineEdit *>(QStringLiteral("flat7"))->setText(QStringLiteral("   "));
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{"You must put text into all of the boxes."});
    QVERIFY(form.isVisible());
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("flat7"))->text(), QStringLiteral("   "));
}

void TestSolfegeSyllables::escapeLeavesOpen()
{
    TSolfegeSyllablesForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
}

void TestSolfegeSyllables::ladderHasSeventeenBoxes()
{
    TSolfegeSyllablesForm form;
    QCOMPARE(form.findChildren<QLineEdit *>().size(), 17);
    QVERIFY(!form.edits[0][2] && !form.edits[2][1] && !form.edits[3][2] && !form.edits[6][1]);
    QCOMPARE(form.windowTitle(), QStringLiteral("Solfege Syllable Names"));
}

void TestSolfegeSyllables::picture()
{
    TSolfegeSyllablesForm form;
    form.loadEdits();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/solfegesyllablesform.png")));
}

QTEST_MAIN(TestSolfegeSyllables)
#include "tst_solfegesyllables.moc"
