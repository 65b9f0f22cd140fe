/*
 * Qt Test cases that check a syllable editor form by driving its boxes and reading back its
 * options. Some tests build the form directly, fill its options, call loadEdits() to show them and
 * validate() to store the boxes back. Others go through editSolfegeSyllables(), which runs the
 * form modally, so they queue a zero timer first and work on the form from inside that call. Box
 * names count degrees from one, while the tables are indexed from zero as [table][degree][form],
 * with form 0 natural, 1 raised and 2 lowered.
 */
#include <QtTest>
#include <QLineEdit>
#include <QPushButton>

#include "courses/editors/solfegesyllablesform.h"
#include "tests/support/testtranslator.h"
#include "widgets/forms.h"

class TestSolfegeSyllables : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so a message
    // recorded by one case can't reach the next.
    void init();
    // The hook set in init() captures this; replacing it with an empty one drops that capture once
    // the case is over.
    void cleanup() { setMessageBoxHook({}); }
    void syllablesOfStyle_data();
    void syllablesOfStyle();
    void blanksTrimmed();
    void restoreDefaultsComparesActiveTableOnly();
    void translatedShownStoredKept();
    void emptyBoxRefusesClose();
    void escapeLeavesOpen();
    void ladderHasEveryForm();
    void picture();

private:
    // Texts of the message boxes raised since init(), in order. Comparing the whole list also
    // proves that no second message appeared.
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

// Qt Test pairs this with syllablesOfStyle() by the _data suffix. The texts stand in the order
// base1, sharp1, flat2, the order in which the test reads them.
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
    // The boxes take their text from options here, so style has to be set before this call.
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
    // Box base5 is degree index 4, natural form: "  Sol  " is stored as "Sol" in [0][4][0].
    QCOMPARE(form.options.syllables[0][4][0], QStringLiteral("Sol"));
}

void TestSolfegeSyllables::restoreDefaultsComparesActiveTableOnly()
{
    TSolfegeOptions options;
    options.setDefaults();
    options.style = 1;
    options.syllables[0][0][0] = QStringLiteral("Ut");   // the other table
    bool changed = true;
    // The timer must be queued before editSolfegeSyllables(), which doesn't return until the form
    // is closed; the lambda then finds the form as the active modal widget.
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TSolfegeSyllablesForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("base1"))->text(), QStringLiteral("do"));
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnRestoreDefaults")), Qt::LeftButton);
        // Restoring resets the table that isn't on show as well: "Ut" becomes "Do" in the form's
        // own options.
        QCOMPARE(form->options.syllables[0][0][0], QStringLiteral("Do"));
        form->close();
    });
    changed = editSolfegeSyllables(options, nullptr);
    // Only the table of the active style decides the result. Table 1 is as it was, so the call
    // returns false and the caller's "Ut" survives the restore.
    QVERIFY(!changed);
    QCOMPARE(options.syllables[0][0][0], QStringLiteral("Ut"));

    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TSolfegeSyllablesForm *>(QApplication::activeModalWidget());
        form->findChild<QLineEdit *>(QStringLiteral("base1"))->setText(QStringLiteral(" doh "));
        form->close();
    });
    // The active table differs this time, so the result is true and " doh " comes back trimmed.
    QVERIFY(editSolfegeSyllables(options, nullptr));
    QCOMPARE(options.syllables[1][0][0], QStringLiteral("doh"));
}

// In another language the supplied syllables read translated and a school's
// own as typed; closing writes back what is stored unless a box was changed.
void TestSolfegeSyllables::translatedShownStoredKept()
{
    TTestTranslator translator;
    // The same context serves raised and lowered forms too. "Do" has no entry, so base1 goes on
    // showing the source text.
    translator.add("g_drill_solfege.base1", "Re", QStringLiteral("Ré"));
    translator.add("g_drill_solfege.base1", "Reb", QStringLiteral("Ré♭"));
    translator.add("g_drill_solfege.base1", "Do#", QStringLiteral("Do♯"));
    translator.add("g_drill_solfege.base1", "Sib", QStringLiteral("Si♭"));
    translator.add("TSolfegeOptions", "b", QStringLiteral("♭"));
    TSolfegeOptions options;
    options.setDefaults();
    options.syllables[0][6][2] = QStringLiteral("Sib ");   // stored with a blank
    options.syllables[0][4][0] = QStringLiteral("Re");     // a school's own, out of its place
    options.syllables[0][3][2] = QString();
    const TSolfegeOptions before = options;
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TSolfegeSyllablesForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        const auto text = [form](const char *box) { return form->findChild<QLineEdit *>(QLatin1String(box))->text(); };
        QCOMPARE(text("base2"), QStringLiteral("Ré"));
        QCOMPARE(text("flat2"), QStringLiteral("Ré♭"));
        QCOMPARE(text("sharp1"), QStringLiteral("Do♯"));
        // The stored "Sib " has a trailing blank, yet it is still recognised as the supplied
        // syllable and shown translated.
        QCOMPARE(text("flat7"), QStringLiteral("Si♭"));
        // "Re" is translated only where it is the supplied syllable. On the fifth degree it is a
        // school's own text and stays "Re", though base2 shows "Ré".
        QCOMPARE(text("base5"), QStringLiteral("Re"));
        QCOMPARE(text("base1"), QStringLiteral("Do"));
        QCOMPARE(text("flat4"), QString());
        // The empty box shows the name built from its natural: "Fa" plus the translated "b" gives
        // "Fa♭".
        QCOMPARE(form->edits[3][2]->placeholderText(), QStringLiteral("Fa♭"));
        form->close();
    });
    QVERIFY(!editSolfegeSyllables(options, nullptr));
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            QCOMPARE(options.syllables[0][d][v], before.syllables[0][d][v]);

    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TSolfegeSyllablesForm *>(QApplication::activeModalWidget());
        form->findChild<QLineEdit *>(QStringLiteral("sharp1"))->setText(QStringLiteral("Ut♯"));
        form->close();
    });
    // One edited box makes the result true, but the untouched ones keep their stored text: "Re"
    // rather than the displayed "Ré", and "Sib " with its blank.
    QVERIFY(editSolfegeSyllables(options, nullptr));
    QCOMPARE(options.syllables[0][0][1], QStringLiteral("Ut♯"));
    QCOMPARE(options.syllables[0][1][0], QStringLiteral("Re"));
    QCOMPARE(options.syllables[0][1][2], QStringLiteral("Reb"));
    QCOMPARE(options.syllables[0][6][2], QStringLiteral("Sib "));
}

void TestSolfegeSyllables::emptyBoxRefusesClose()
{
    TSolfegeSyllablesForm form;
    form.options.setDefaults();
    form.loadEdits();
    form.show();
    // Blanks alone count as empty, and the lowered seventh is a form that must have text.
    form.findChild<QLineEdit *>(QStringLiteral("flat7"))->setText(QStringLiteral("   "));
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{"You must put text into all of the boxes."});
    QVERIFY(form.isVisible());
    // A refused close leaves the typed text as it was, blanks included.
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("flat7"))->text(), QStringLiteral("   "));
}

void TestSolfegeSyllables::escapeLeavesOpen()
{
    TSolfegeSyllablesForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Escape dismisses a plain QDialog by default; this form has to stay visible.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
}

// Every spelling the names under the notes use has its box: the natural,
// raised and lowered form of each degree, each side box half a box off its
// natural one. The four forms without a built-in syllable may stay empty;
// then they show the name the note gets.
void TestSolfegeSyllables::ladderHasEveryForm()
{
    TSolfegeSyllablesForm form;
    QCOMPARE(form.findChildren<QLineEdit *>().size(), 21);
    QCOMPARE(form.windowTitle(), QStringLiteral("Solfege Syllable Names"));
    form.options.setDefaults();
    form.loadEdits();
    form.show();
    // Geometry is read only once the window is exposed, when the layout has placed the boxes.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int d = 0; d < 7; ++d) {
        const QRect base = form.edits[d][0]->geometry();
        const QRect sharp = form.edits[d][1]->geometry();
        const QRect flat = form.edits[d][2]->geometry();
        QVERIFY(sharp.left() > base.right() && flat.right() < base.left());
        // y grows downwards, so the raised box sits higher. With a box 24 pixels high its centre
        // should be 12 above the natural's, and 8 to 16 passes; the message names the failing
        // degree.
        QVERIFY2(qAbs(base.center().y() - sharp.center().y() - base.height() / 2) <= 4, qPrintable(QString::number(d)));
        QVERIFY2(qAbs(flat.center().y() - base.center().y() - base.height() / 2) <= 4, qPrintable(QString::number(d)));
        // mapTo() gives the position in form coordinates, so a box cut off by the form's edge
        // fails even if it is nested in another widget.
        for (QLineEdit *edit : {form.edits[d][0], form.edits[d][1], form.edits[d][2]})
            QVERIFY(form.rect().contains(QRect(edit->mapTo(&form, QPoint()), edit->size())));
    }
    // fixed do: E sharp, B sharp, C flat and F flat as supplied
    QCOMPARE(form.edits[2][1]->text(), QStringLiteral("Mi#"));
    QCOMPARE(form.edits[0][2]->text(), QStringLiteral("Dob"));
    form.edits[2][1]->setText(QStringLiteral(" Me "));
    QVERIFY(form.validate().isEmpty());
    QCOMPARE(form.options.syllables[0][2][1], QStringLiteral("Me"));
    // movable do has no syllable of its own for them: empty is accepted
    form.options.style = 1;
    // Reloading after the style change swaps the boxes to the movable table.
    form.loadEdits();
    QCOMPARE(form.edits[6][1]->text(), QString());
    QCOMPARE(form.edits[6][1]->placeholderText(), QStringLiteral("ti#"));
    QVERIFY(form.validate().isEmpty());
    form.edits[6][0]->setText(QStringLiteral("si"));
    // The placeholder follows the natural's box as it changes, with no reload: "ti#" turns into
    // "si#".
    QCOMPARE(form.edits[6][1]->placeholderText(), QStringLiteral("si#"));
    // a syllable of the built-in forms may not
    form.edits[1][2]->clear();
    QCOMPARE(form.validate(), QStringLiteral("You must put text into all of the boxes."));
}

void TestSolfegeSyllables::picture()
{
    TSolfegeSyllablesForm form;
    form.loadEdits();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // This checks only that the form can be rendered and saved beside the test program; the image
    // itself isn't compared with anything.
    QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/solfegesyllablesform.png")));
}

// QTEST_MAIN creates the application object that widgets need. The .moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSolfegeSyllables)
#include "tst_solfegesyllables.moc"
