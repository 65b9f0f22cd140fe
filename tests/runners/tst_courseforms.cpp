#include <QtTest>
#include <QMessageBox>
#include <QPushButton>

#include "courses/courseentry.h"
#include "runners/courserunner.h"
#include "runners/courserunnerentry.h"

class TestCourseForms : public QObject
{
    Q_OBJECT
private slots:
    void decisionChoices_data();
    void decisionChoices();
    void forwardAsksNothing();

private:
    // Reads the decision box when it shows, then clicks the named button or
    // closes the window.
    void answerBox(const QString &click);
    QStringList buttons;
    QString text, informative;
};

void TestCourseForms::answerBox(const QString &click)
{
    QTimer::singleShot(0, this, [this, click] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        text = box->text();
        informative = box->informativeText();
        buttons.clear();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        if (click.isEmpty()) {
            box->close();
            return;
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text() == click)
                QTest::mouseClick(b, Qt::LeftButton);
    });
}

void TestCourseForms::decisionChoices_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("action");
    QTest::newRow("backward, repeat clicked") << 4 << false << "Repeat drill" << "Keep trying!"
                                              << QStringList{"Repeat drill"} << 1;
    QTest::newRow("backward, closed") << 4 << false << "" << "Keep trying!" << QStringList{"Repeat drill"} << 1;
    QTest::newRow("backward, continue allowed") << 4 << true << "Continue" << "Keep trying!"
                                                << QStringList{"Repeat drill", "Continue"} << 0;
    QTest::newRow("stationary") << 7 << false << "Repeat drill" << "Nearly there!"
                                << QStringList{"Repeat drill"} << 1;
}

void TestCourseForms::decisionChoices()
{
    QFETCH(int, correct);
    QFETCH(bool, goOn);
    QFETCH(QString, click);
    QFETCH(QString, heading);
    QFETCH(QStringList, offered);
    QFETCH(int, action);
    TCourseEntry ce;
    ce.setEntryType(TCourseEntry::ekLevelDrill);
    TCourseEntryDrill *d = ce.ensureDrill();
    d->QUESTIONS = 10;
    d->USE_ASSESSMENT_PERCENTAGES = true;
    d->PERC_B_CONTINUE = d->PERC_S_CONTINUE = goOn;
    TCourseRunnerEntry entry(&ce);
    entry.tally.questionsAnswered = 10;
    entry.tally.answersCorrect = correct;
    entry.tally.answersIncorrect = 10 - correct;
    answerBox(click);
    QCOMPARE(TCourseRunner::askEntryDecision(&entry, nullptr), action);
    QCOMPARE(text, heading);
    QCOMPARE(buttons, offered);
    QVERIFY(informative.contains(QStringLiteral("%1.00%").arg(correct * 10)));
}

void TestCourseForms::forwardAsksNothing()
{
    TCourseEntry ce;
    ce.setEntryType(TCourseEntry::ekLevelDrill);
    TCourseEntryDrill *d = ce.ensureDrill();
    d->USE_ASSESSMENT_PERCENTAGES = true;
    TCourseRunnerEntry entry(&ce);
    entry.tally.answersCorrect = 796;
    entry.tally.answersIncorrect = 204;
    // 79.6 % is below a forward mark of 80: the box shows "79.60%".
    answerBox(QStringLiteral("Repeat drill"));
    QCOMPARE(TCourseRunner::askEntryDecision(&entry, nullptr), 1);
    QVERIFY(informative.contains(QStringLiteral("79.60%")));
    entry.tally.answersCorrect = 800;
    entry.tally.answersIncorrect = 200;
    QCOMPARE(TCourseRunner::askEntryDecision(&entry, nullptr), 0);
}

QTEST_MAIN(TestCourseForms)
#include "tst_courseforms.moc"
