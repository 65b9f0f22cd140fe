/*
 * Tests the class pages for metronome, professor and active topics, and the syllabus table,
 * against a real database. Each test starts from the rows that init restores, works the page
 * through its child widgets, leaves it by close or canLeave, and then compares both the stored
 * rows and the cached class. The pages work on the session's cached classes, so a change made by
 * SQL shows only after fx.reload. Message boxes are recorded by the fixture and not shown.
 */
#include <QtTest>
#include <QHeaderView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTranslator>

#include "admin/adminformgeneric.h"
#include "courses/editors/classmetropage.h"
#include "courses/editors/classprofessorpage.h"
#include "courses/editors/classtopicspage.h"
#include "drills/levels/level.h"
#include "editorsfixture.h"
#include "widgets/checkboxtable.h"
#include "widgets/combobox.h"

namespace {
// Every text with its ASCII letters' case swapped: a language of its own.
QString swapped(QString text)
{
    // Works on its own copy of the text. Digits, blanks and accented letters stay as they are:
    // "Level 1" becomes "lEVEL 1".
    for (QChar &c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = c.toLower();
    }
    return text;
}

// Ignores context, disambiguation and plural number, so every text passed through Qt's translation
// changes visibly without a translation file.
class TSwappedTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return swapped(QString::fromUtf8(source));
    }
    // No file is loaded, so the base class would report an empty translator, and Qt sends no
    // language change event for one.
    bool isEmpty() const override { return false; }
};
}

class TestClassPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void metroUntouchedCloseWritesNothing();
    void metroUncheckedMidiInputIsStored();
    void metroMissingClassShowsDefaults();
    void metroFailingSaveKeepsForm();

    void professorDefaultsPerTopic();
    void professorThresholdsFollowEachOther();
    void professorShowsStoredValuesOfNextTopic();
    void professorSameKeepsTopicRows();
    void professorMissingClassStoresNothing();
    void professorDefaultTopicAddsNoRow();

    void topicsDefaults();
    void topicsCellStates();
    void topicsRowsEvenWhenNarrow();
    void topicsCellEditWritesAtOnce();
    void topicsMinimumLevel();
    void topicsOtherSyllabus();
    void topicNamesFollowTheLanguage();

    void syllabusEditorMerge();
    void syllabusEditorNothingChecked();

    void pictures();

private:
    void click(QAbstractButton *button);
    // Gives one string per row with the columns joined by "|", so a row with 0 and 1 reads "0|1".
    QStringList rows(const QString &sql) { return queryRows(fx.fixture.database(), sql); }
    // A failed QVERIFY2 returns only from this helper: the failure is recorded, but the calling
    // test goes on.
    void exec(const QString &sql)
    {
        QSqlQuery q(fx.fixture.database());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    TEditorsFixture fx;
};

void TestClassPages::initTestCase()
{
    const QString error = fx.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Puts back the state each test counts on: no rows per topic or level, and thresholds of 80 and 30
// with 15 questions for each class. A column not named here keeps what a test wrote to it.
void TestClassPages::init()
{
    exec(QStringLiteral("delete from G_CLASSTOPIC"));
    exec(QStringLiteral("delete from G_CLASSLEVELS"));
    exec(QStringLiteral("update G_CLASS set USE_MIDI_KEYBOARD = 1, USE_GUITAR = 1, USE_GENERAL = 1, PERC_UP = 80, "
                        "PERC_DOWN = 30, MIN_ATTEMPTED = 15, RETRYWRONG = 1"));
    // The SQL above goes past the session, so its cached classes, with any edits of the last test,
    // have to be read again.
    QVERIFY(fx.reload());
    fx.hookBoxes();
}

void TestClassPages::cleanup()
{
    setMessageBoxHook({});
    // One test swaps in an empty connection. cleanup runs after a failed test too, so the next one
    // finds the database again.
    fx.session.mainDatabase() = fx.fixture.database();
}

// Clicks near the left edge at half height, where a check box or radio button has its indicator.
// Such a button does not react to a click on the empty space beside its text, so the centre of a
// wide one could miss.
void TestClassPages::click(QAbstractButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// ---------------------------------------------------------------------------

void TestClassPages::metroUntouchedCloseWritesNothing()
{
    // a value changed behind the cache survives an untouched close
    exec(QStringLiteral("update G_CLASS set USE_GUITAR = 0 where CLASS_NUM = 1"));
    // There was no reload after the update, so the cached class still has USE_GUITAR = 1. A close
    // that saved without need would write that 1 over the 0.
    TAdminForm *form = showClassMetroPage(&fx.session, nullptr, 1);
    form->show();
    QVERIFY(form->close());
    delete form;
    QCOMPARE(rows(QStringLiteral("select USE_GUITAR from G_CLASS where CLASS_NUM = 1")), QStringList{"0"});
    QVERIFY(!fx.class1()->isModified());
    QVERIFY(fx.boxes.isEmpty());
}

void TestClassPages::metroUncheckedMidiInputIsStored()
{
    TAdminForm *form = showClassMetroPage(&fx.session, nullptr, 1);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto *midi = form->findChild<QCheckBox *>(QStringLiteral("use_midi_keyboard"));
    QVERIFY(midi->isChecked());
    QCOMPARE(midi->text(), QStringLiteral("External midi input"));
    click(midi);
    QVERIFY(!midi->isChecked());
    QVERIFY(fx.class1()->USE_MIDI_KEYBOARD);   // nothing changes before the close
    // Closing the form is what saves it; the row and the cached class must then both have the new
    // value.
    QVERIFY(form->close());
    delete form;
    QCOMPARE(rows(QStringLiteral("select USE_MIDI_KEYBOARD, USE_GUITAR from G_CLASS where CLASS_NUM = 1")),
             QStringList{"0|1"});
    QVERIFY(!fx.class1()->USE_MIDI_KEYBOARD);
}

void TestClassPages::metroMissingClassShowsDefaults()
{
    exec(QStringLiteral("update G_CLASS set USE_GUITAR = 0"));
    QVERIFY(fx.reload());
    // No class has this number, so the title ends after the dash. The stored classes have
    // USE_GUITAR = 0, so a checked guitar box proves that the page shows defaults and not the
    // values of another class.
    TClassMetroPage page(13, &fx.session, nullptr, 4711);
    QCOMPARE(page.windowTitle(), QStringLiteral("Metronome & Controllers Settings - "));
    for (QCheckBox *box : page.findChildren<QCheckBox *>()) {
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
        box->setChecked(false);
    }
    // Without a class there is nothing to save, yet the page must let the user leave, and no
    // stored class may receive the cleared boxes.
    QVERIFY(page.canLeave());
    QVERIFY(!fx.session.classes()->isModified());
    QCOMPARE(rows(QStringLiteral("select count(*) from G_CLASS where USE_METRO = 0")), QStringList{"0"});
}

void TestClassPages::metroFailingSaveKeepsForm()
{
    TAdminForm *form = showClassMetroPage(&fx.session, nullptr, 1);
    form->show();
    click(form->findChild<QCheckBox *>(QStringLiteral("use_solfege")));
    // A default QSqlDatabase is invalid, so the save on close fails.
    fx.session.mainDatabase() = QSqlDatabase();
    QVERIFY(!form->close());
    // The form stays open with its edit, so the same change can be saved by a second close once
    // the connection is back.
    QVERIFY(form->isVisible());
    QCOMPARE(fx.boxes.size(), 1);
    QVERIFY(fx.boxes.first().startsWith(QStringLiteral("We couldn't save class details.")));
    fx.session.mainDatabase() = fx.fixture.database();
    QVERIFY(form->close());
    delete form;
    QCOMPARE(rows(QStringLiteral("select USE_SOLFEGE from G_CLASS where CLASS_NUM = 1")), QStringList{"0"});
    // init does not reset USE_SOLFEGE, so the test restores it itself.
    exec(QStringLiteral("update G_CLASS set USE_SOLFEGE = 1"));
}

// ---------------------------------------------------------------------------

void TestClassPages::professorDefaultsPerTopic()
{
    TClassProfessorPage page(13, &fx.session, nullptr, 1);
    QCOMPARE(page.windowTitle(), QStringLiteral("Professor - Default Class"));
    auto *topic = page.findChild<TComboBox *>(QStringLiteral("professorTopic"));
    QVERIFY(topic->count() >= 2);
    // init removed the rows per topic, so each topic falls back on the values of the class: 80, 30
    // and 15.
    for (int row = 0; row < topic->count(); ++row) {
        topic->setCurrentIndex(row);
        QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualUpPercent"))->value(), 80);
        QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualDownPercent"))->value(), 30);
        QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualQuestions"))->value(), 15);
    }
    // USE_GENERAL = 1 selects the shared thresholds and disables the fields for single topics.
    QVERIFY(page.findChild<QRadioButton *>(QStringLiteral("sameButton"))->isChecked());
    QVERIFY(!page.findChild<QFrame *>(QStringLiteral("individualBox"))->isEnabled());
}

void TestClassPages::professorThresholdsFollowEachOther()
{
    TClassProfessorPage page(13, &fx.session, nullptr, 1);
    auto *up = page.findChild<QSpinBox *>(QStringLiteral("sameUpPercent"));
    auto *down = page.findChild<QSpinBox *>(QStringLiteral("sameDownPercent"));
    up->setValue(85);
    down->setValue(90);
    QCOMPARE(down->value(), 85);   // level-down cannot pass level-up
    // With up at 95 there is room, so 90 is now accepted for down. It also becomes the lower limit
    // of up, which the label shows as 90-100%.
    up->setValue(95);
    down->setValue(90);
    QCOMPARE(down->value(), 90);
    QVERIFY(up->value() >= 90);
    QCOMPARE(up->minimum(), 90);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("sameUpText"))->text(), QStringLiteral("Level Up Threshold 90-100%"));
    // A spin box moves a value into its range, so 10 ends as 90.
    up->setValue(10);
    QCOMPARE(up->value(), 90);
}

void TestClassPages::professorShowsStoredValuesOfNextTopic()
{
    // The arguments are level up, level down and number of questions. The ranges of the two topics
    // are set apart so that limits left over from one would spoil the other.
    fx.class1()->setTopicThresholds(201, 50, 20, 10);
    fx.class1()->setTopicThresholds(202, 90, 60, 12);
    QVERIFY(fx.session.saveClasses());
    TClassProfessorPage page(13, &fx.session, nullptr, 1);
    auto *topic = page.findChild<TComboBox *>(QStringLiteral("professorTopic"));
    topic->setCurrentValue(201);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualUpPercent"))->value(), 50);
    topic->setCurrentValue(202);
    // 60 lies above the level-up value 50 of topic 201. If that limit still held while topic 202
    // is filled in, down would be cut to 50.
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualDownPercent"))->value(), 60);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualUpPercent"))->value(), 90);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualQuestions"))->value(), 12);
    // The way back tests the other limit: up has to fall to 50 although down was 60 a moment ago.
    topic->setCurrentValue(201);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualUpPercent"))->value(), 50);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("individualDownPercent"))->value(), 20);
}

void TestClassPages::professorSameKeepsTopicRows()
{
    exec(QStringLiteral("update G_CLASS set USE_GENERAL = 0 where CLASS_NUM = 1"));
    QVERIFY(fx.reload());
    TAdminForm *form = showClassProfessorPage(&fx.session, nullptr, 1);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto *topic = form->findChild<TComboBox *>(QStringLiteral("professorTopic"));
    topic->setCurrentValue(202);
    // Only this value of topic 202 is changed; the other two keep what the class gave them, 30 and
    // 15.
    form->findChild<QSpinBox *>(QStringLiteral("individualUpPercent"))->setValue(70);
    topic->setCurrentValue(201);   // stores topic 202
    click(form->findChild<QRadioButton *>(QStringLiteral("sameButton")));
    QVERIFY(form->findChild<QFrame *>(QStringLiteral("sameBox"))->isEnabled());
    QVERIFY(!form->findChild<QFrame *>(QStringLiteral("individualBox"))->isEnabled());
    form->findChild<QSpinBox *>(QStringLiteral("sameUpPercent"))->setValue(75);
    form->findChild<QSpinBox *>(QStringLiteral("sameQuestions"))->setValue(20);
    QVERIFY(form->close());
    delete form;
    // Choosing the shared thresholds sets USE_GENERAL back to 1 and stores 75 and 20 in the class;
    // level down was not touched and stays 30.
    QCOMPARE(rows(QStringLiteral("select USE_GENERAL, PERC_UP, PERC_DOWN, MIN_ATTEMPTED from G_CLASS where CLASS_NUM = 1")),
             QStringList{"1|75|30|20"});
    // The row of topic 202 survives the change to shared thresholds. Topic 201 was shown but not
    // edited, so it has no row.
    QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, PERC_UP, PERC_DOWN, MIN_ATTEMPTED from G_CLASSTOPIC")),
             QStringList{"202|70|30|15"});
}

void TestClassPages::professorMissingClassStoresNothing()
{
    TClassProfessorPage page(13, &fx.session, nullptr, 4711);
    QCOMPARE(page.windowTitle(), QStringLiteral("Professor - "));
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("sameUpPercent"))->value(), 80);
    // The edit has no class to go to: leaving is allowed, the cache stays unmodified and no row
    // receives the 95.
    page.findChild<QSpinBox *>(QStringLiteral("sameUpPercent"))->setValue(95);
    QVERIFY(page.canLeave());
    QVERIFY(!fx.session.classes()->isModified());
    QCOMPARE(rows(QStringLiteral("select count(*) from G_CLASS where PERC_UP = 95")), QStringList{"0"});
}

void TestClassPages::professorDefaultTopicAddsNoRow()
{
    exec(QStringLiteral("update G_CLASS set USE_GENERAL = 0 where CLASS_NUM = 1"));
    QVERIFY(fx.reload());
    TClassProfessorPage page(13, &fx.session, nullptr, 1);
    auto *topic = page.findChild<TComboBox *>(QStringLiteral("professorTopic"));
    // Moving between topics stores the one being left. As nothing was edited, its values equal
    // those of the class and no row may be added.
    topic->setCurrentValue(202);
    topic->setCurrentValue(201);
    QVERIFY(page.canLeave());
    QCOMPARE(rows(QStringLiteral("select count(*) from G_CLASSTOPIC")), QStringList{"0"});
    QVERIFY(fx.class1()->topics.isEmpty());
}

// ---------------------------------------------------------------------------

void TestClassPages::topicsDefaults()
{
    TClassTopicsPage page(13, &fx.session, nullptr, 1);
    QCOMPARE(page.windowTitle(), QStringLiteral("Active Topics - Default Class"));
    auto *table = page.findChild<TCheckBoxTable *>(QStringLiteral("topics"));
    QVERIFY(table->rowCount() >= 2);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Minimum Level"));
    // Without a stored row a topic is active, has one retry and no minimum level; these are
    // columns 0, 1 and 2.
    for (int row = 0; row < table->rowCount(); ++row) {
        QVERIFY(table->isCellChecked(row, 0));
        QCOMPARE(table->textAt(row, 1), QStringLiteral("1"));
        QCOMPARE(table->textAt(row, 2), QStringLiteral("--- Not selected ---"));
    }
    QCOMPARE(page.findChild<TComboBox *>(QStringLiteral("comboSyllabus"))->currentValue(), 15);
}

// However the form is sized, every topic takes one row of the same height.
void TestClassPages::topicsRowsEvenWhenNarrow()
{
    TClassTopicsPage page(13, &fx.session, nullptr, 1);
    page.resize(700, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *table = page.findChild<TCheckBoxTable *>(QStringLiteral("topics"));
    // Goes to the narrow width first and back to the wide one, so a row that grew when its text
    // wrapped would be noticed in either state.
    for (int width : {260, 700}) {
        page.resize(width, 400);
        // Lets the resize and the new layout take effect before the heights are read.
        QCoreApplication::processEvents();
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->rowHeight(row), table->verticalHeader()->defaultSectionSize());
    }
}

void TestClassPages::topicsCellStates()
{
    TClassTopicsPage page(13, &fx.session, nullptr, 1);
    page.show();
    auto *table = page.findChild<TCheckBoxTable *>(QStringLiteral("topics"));
    // Rows are found by topic number, so the test does not depend on the sort order.
    const int row = table->rowOfValue(202, 0);
    table->item(row, 0)->setCheckState(Qt::Unchecked);
    // A topic that is switched off has neither retries nor a minimum level to edit, so both cells
    // are disabled.
    QVERIFY(!(table->item(row, 1)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(table->item(row, 2)->flags() & Qt::ItemIsEnabled));
    // the uncheck is stored at once
    QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, TOPIC_ACTIVE from G_CLASSTOPIC")), QStringList{"202|0"});
    // Turning retries off disables column 1 in all rows. The level cell depends only on the
    // topic's own check box, so it stays enabled in each row but the unchecked one.
    click(page.findChild<QCheckBox *>(QStringLiteral("retry_wrong")));
    for (int r = 0; r < table->rowCount(); ++r) {
        QVERIFY(!(table->item(r, 1)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(bool(table->item(r, 2)->flags() & Qt::ItemIsEnabled), r != row);
    }
    QVERIFY(page.canLeave());
    // Unlike the check in the table, this box is stored when the page is left.
    QCOMPARE(rows(QStringLiteral("select RETRYWRONG from G_CLASS where CLASS_NUM = 1")), QStringList{"0"});
}

// A language switch names the topics anew and keeps what the pages hold.
void TestClassPages::topicNamesFollowTheLanguage()
{
    TClassTopicsPage topicsPage(13, &fx.session, nullptr, 1);
    TClassProfessorPage professorPage(13, &fx.session, nullptr, 1);
    auto *table = topicsPage.findChild<TCheckBoxTable *>(QStringLiteral("topics"));
    auto *combo = professorPage.findChild<TComboBox *>(QStringLiteral("professorTopic"));
    const int row = table->rowOfValue(202, 0);
    QVERIFY(row >= 0 && combo->findData(202) >= 0);
    // This check state and the chosen topic in the combo box are what the pages must keep through
    // the language switch.
    table->item(row, 0)->setCheckState(Qt::Unchecked);
    combo->setCurrentIndex(combo->findData(202));
    const QString english = table->item(row, 0)->text();
    QCOMPARE(combo->itemText(combo->findData(202)), english);

    TSwappedTranslator other;
    QCoreApplication::installTranslator(&other);
    // The session goes first, so the pages find the topics already renamed when they fill in their
    // texts again.
    fx.session.retranslate();
    topicsPage.retranslate();
    professorPage.retranslate();
    // The results are only collected here and compared after the translator is removed. A failing
    // QCOMPARE returns at once and would leave the later tests in the swapped language.
    const QString shown = table->item(row, 0)->text();
    const QString chosen = combo->itemText(combo->findData(202));
    const int current = combo->currentValue();
    QCoreApplication::removeTranslator(&other);
    fx.session.retranslate();

    QCOMPARE(shown, swapped(english));
    QCOMPARE(chosen, swapped(english));
    QCOMPARE(current, 202);
    QCOMPARE(table->item(row, 0)->checkState(), Qt::Unchecked);
}

void TestClassPages::topicsCellEditWritesAtOnce()
{
    TClassTopicsPage page(13, &fx.session, nullptr, 1);
    auto *table = page.findChild<TCheckBoxTable *>(QStringLiteral("topics"));
    const int row = table->rowOfValue(201, 0);
    // Setting the edit value does what finishing an edit in the cell does. The new row holds 3
    // retries and keeps the topic active.
    table->item(row, 1)->setData(Qt::EditRole, 3);
    QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, NUMRETRIES, TOPIC_ACTIVE from G_CLASSTOPIC")),
             QStringList{"201|3|1"});
    click(page.findChild<QPushButton *>(QStringLiteral("btnSelectNoneTopics")));
    for (int r = 0; r < table->rowCount(); ++r)
        QVERIFY(!table->isCellChecked(r, 0));
    // none is stored until the next save
    QCOMPARE(rows(QStringLiteral("select count(*) from G_CLASSTOPIC where TOPIC_ACTIVE = 0")), QStringList{"0"});
    QVERIFY(page.canLeave());
    // Other topics may have rows as well, so only the first two, the fixture's own, are compared.
    QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, TOPIC_ACTIVE from G_CLASSTOPIC order by TOPIC_NUM")).mid(0, 2),
             (QStringList{"201|0", "202|0"}));
}

void TestClassPages::topicsMinimumLevel()
{
    TClassTopicsPage page(13, &fx.session, nullptr, 1);
    auto *table = page.findChild<TCheckBoxTable *>(QStringLiteral("topics"));
    const int row = table->rowOfValue(201, 0);
    // Made without a parent, so the test owns the editor and has to delete it; the unique_ptr does
    // so, also at the reset below.
    std::unique_ptr<TComboBox> editor(page.createLevelEditor(nullptr, row));
    QCOMPARE(editor->itemText(0), QStringLiteral("--- Not selected ---"));
    const TLevelList *levels = fx.session.syllabi()->findNum(15)->findTopic(201);
    QVERIFY(levels && levels->count() >= 2);
    // The entry for no selection comes before the levels, hence one more than their count.
    QCOMPARE(editor->count(), levels->count() + 1);
    editor->setCurrentValue(201002);
    page.setMinimumLevelFromEditor(row, editor.get());
    QCOMPARE(table->textAt(row, 2), levels->findNum(201002)->levelName);
    // A minimum level is stored per topic and syllabus, here for syllabus 15, which the page
    // starts with.
    QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM from G_CLASSLEVELS")),
             QStringList{"201|15|201002"});
    // A new editor for the same row must open on the stored level.
    editor.reset(page.createLevelEditor(nullptr, row));
    QCOMPARE(editor->currentValue(), 201002);
    // Choosing the first entry deletes the stored row; no row with an empty level is kept.
    editor->setCurrentIndex(0);
    page.setMinimumLevelFromEditor(row, editor.get());
    QCOMPARE(table->textAt(row, 2), QStringLiteral("--- Not selected ---"));
    QCOMPARE(rows(QStringLiteral("select count(*) from G_CLASSLEVELS")), QStringList{"0"});
}

void TestClassPages::topicsOtherSyllabus()
{
    const int own = fx.schoolSyllabus;
    // The level number is read from the copied syllabus, so the test need not assume that it has
    // the numbers of the original.
    const int levelNum = fx.session.syllabi()->findNum(own)->findTopic(201)->at(0)->levelDefNum;
    fx.class1()->setMinimumLevel(201, own, levelNum);
    fx.class1()->setMinimumLevel(202, own, 999999);   // a level the syllabus lacks
    // Topic 201 now has two minimum levels, one for each syllabus. The page shows the one that
    // belongs to the syllabus chosen in the combo box.
    fx.class1()->setMinimumLevel(201, 15, 201002);
    QVERIFY(fx.session.saveClasses());
    TClassTopicsPage page(13, &fx.session, nullptr, 1);
    auto *table = page.findChild<TCheckBoxTable *>(QStringLiteral("topics"));
    const int row201 = table->rowOfValue(201, 0);
    const int row202 = table->rowOfValue(202, 0);
    const QString level15 = fx.session.syllabi()->findNum(15)->findLevel(201, 201002)->levelName;
    QCOMPARE(table->textAt(row201, 2), level15);
    auto *combo = page.findChild<TComboBox *>(QStringLiteral("comboSyllabus"));
    combo->setCurrentValue(own);
    QCOMPARE(table->textAt(row201, 2), fx.session.syllabi()->findNum(own)->findLevel(201, levelNum)->levelName);
    // Level 999999 is stored but not part of this syllabus, so the cell shows no selection and the
    // page does not fail.
    QCOMPARE(table->textAt(row202, 2), QStringLiteral("--- Not selected ---"));
}

// ---------------------------------------------------------------------------

void TestClassPages::syllabusEditorMerge()
{
    TClass a, b;
    // Both classes have syllabus 15, but only b has the school's copy as well. The second argument
    // is the default syllabus.
    a.setSyllabusNums({15}, 15);
    b.setSyllabusNums({15, fx.schoolSyllabus}, 15);
    TClassSyllabusEditor editor;
    editor.setSyllabusList(fx.session.syllabi()->nameList(fx.session.countryCode(), 0, 0, false));
    editor.showClass(&a);
    editor.mergeClass(&b);
    const int row = editor.rowOfValue(fx.schoolSyllabus, 0);
    QVERIFY(row >= 0);
    // A half-checked box means that some of the merged classes have the syllabus and others do
    // not.
    QCOMPARE(editor.cellCheckState(row, 0), Qt::PartiallyChecked);
    QCOMPARE(editor.cellCheckState(editor.rowOfValue(15, 0), 0), Qt::Checked);
    // A half-checked box leaves each class as it was: a does not gain the copy and b does not lose
    // it.
    editor.applyToClass(&a);
    editor.applyToClass(&b);
    QCOMPARE(a.syllabusNums, QList<int>{15});
    QCOMPARE(b.syllabusNums, (QList<int>{15, fx.schoolSyllabus}));
    QCOMPARE(b.SYLLABUS_NUM, 15);
}

void TestClassPages::syllabusEditorNothingChecked()
{
    TClass cls;
    cls.setSyllabusNums({fx.schoolSyllabus}, fx.schoolSyllabus);
    TClassSyllabusEditor editor;
    editor.setSyllabusList(fx.session.syllabi()->nameList(fx.session.countryCode(), 0, 0, false));
    editor.showClass(&cls);
    // Column 0 marks the syllabuses a class uses and column 1 its default.
    QCOMPARE(editor.cellCheckState(editor.rowOfValue(fx.schoolSyllabus, 0), 1), Qt::Checked);
    editor.setCellCheckState(editor.rowOfValue(fx.schoolSyllabus, 0), 0, Qt::Unchecked);
    editor.applyToClass(&cls);
    QVERIFY(cls.syllabusNums.isEmpty());
    // With nothing checked the default number falls back to 15, but the class has no syllabus and
    // so does not pass validation.
    QCOMPARE(cls.SYLLABUS_NUM, 15);
    QVERIFY(!cls.validationError().isEmpty());
}

void TestClassPages::pictures()
{
    using Factory = TAdminForm *(*)(TAppSession *, QWidget *, int);
    // The three functions share one signature, so one loop can open, check and save each page.
    const QList<QPair<QString, Factory>> forms = {{QStringLiteral("classmetropage"), showClassMetroPage},
                                                  {QStringLiteral("classprofessorpage"), showClassProfessorPage},
                                                  {QStringLiteral("classtopicspage"), showClassTopicsPage}};
    for (const auto &f : forms) {
        TAdminForm *form = f.second(&fx.session, nullptr, 1);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // "TextLabel" is the text Qt Designer gives a new label; finding it means that the page
        // never filled that label.
        for (QLabel *l : form->findChildren<QLabel *>())
            QVERIFY2(!l->text().contains(QStringLiteral("TextLabel")) && !l->text().contains("PLACEHOLDER"),
                     qPrintable(l->objectName()));
        QVERIFY(form->grab().save(fx.pngPath(f.first)));
        form->close();
        delete form;
    }
    TClassSyllabusEditor editor;
    editor.setSyllabusList(fx.session.syllabi()->nameList(fx.session.countryCode(), 0, 0, false));
    editor.showClass(fx.class1());
    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.grab().save(fx.pngPath(QStringLiteral("classsyllabuseditor"))));
}

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TestClassPages)
#include "tst_classpages.moc"
