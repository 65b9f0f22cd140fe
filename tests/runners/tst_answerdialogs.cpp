/*
 * Checks the two dialogs that ask something after an answer: whether to try again, and whether to
 * take the advice to move up or down. The ask functions block until their dialog closes, so a case
 * first queues its clicks or keys with whenShown and then makes the call. Sounds go through hooks
 * that write to events, which lets the cases check what was played and stopped, and in which
 * order.
 */
#include <QtTest>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "runners/answerdialogs.h"
#include "runners/base/runnersound.h"
#include "widgets/labelwidget.h"

class TestAnswerDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void retryPlaysWrongSoundAndAnswers_data();
    void retryPlaysWrongSoundAndAnswers();
    void retryWithoutSoundPlaysNothing();
    void spaceOnButtonsIgnoredWhenAsked();
    void professorButtons_data();
    void professorButtons();

private:
    // Runs fn on the modal dialog once it is shown.
    void whenShown(std::function<void(QDialog *)> fn)
    {
        // The zero timer fires only once an event loop runs, which is the loop of the modal dialog
        // opened next. whenShown must therefore come before the blocking call, and what fn refers
        // to must live until that call returns.
        QTimer::singleShot(0, [fn]() {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            fn(d);
        });
    }
    QStringList events;
    // The answerSound hook reads this when it is called, so a case can change it after init and
    // still be heard.
    QByteArray wrongSound = "wrong";
};

void TestAnswerDialogs::init()
{
    events.clear();
    wrongSound = "wrong";
    TRunnerSoundHooks hooks;
    // Only a wrong answer gives wrongSound. A dialog that asked for the sound of a correct answer
    // would leave "play right" in events and fail the comparison.
    hooks.answerSound = [this](bool correct) { return correct ? QByteArray("right") : wrongSound; };
    hooks.play = [this](const QByteArray &d) { events << QStringLiteral("play ") + QString::fromLatin1(d); };
    hooks.stopAll = [this] { events << QStringLiteral("stop"); };
    setRunnerSoundHooks(hooks);
}

void TestAnswerDialogs::retryPlaysWrongSoundAndAnswers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("retry");
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("window closed") << "close" << false;
    // Escape must neither close the dialog nor count as No, so this row still ends with Yes.
    QTest::newRow("escape does nothing, then yes") << "escape" << true;
    // the underlined letters answer without Alt
    QTest::newRow("key n") << "n" << false;
    QTest::newRow("key y") << "y" << true;
}

void TestAnswerDialogs::retryPlaysWrongSoundAndAnswers()
{
    QFETCH(QString, how);
    QFETCH(bool, retry);
    QString shownText, shownImage;
    bool unanswered = false;
    whenShown([&](QDialog *d) {
        auto *form = qobject_cast<TRetryForm *>(d);
        QVERIFY(form);
        shownText = d->findChild<QLabel *>(QStringLiteral("correctText"))->text()
                    + QLatin1Char('/') + d->findChild<QLabel *>(QStringLiteral("continueText"))->text();
        // The title bar has no close button, yet close() can still reach the dialog; the "window
        // closed" row checks that this counts as No.
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QDialogButtonBox *box = form->buttonBox();
        if (how == QLatin1String("yes")) {
            box->button(QDialogButtonBox::Yes)->click();
        } else if (how == QLatin1String("no")) {
            box->button(QDialogButtonBox::No)->click();
        } else if (how == QLatin1String("close")) {
            d->close();
        } else if (how.size() == 1) {
            // The key goes to the Yes button without a modifier, for n as well, so the letter has
            // to work whichever button has the focus.
            QTest::keyClick(box->button(QDialogButtonBox::Yes), how.at(0).toLatin1());
            // If the letter did nothing, the dialog is closed by hand, since askRetry would
            // otherwise block for good. The flag then fails the case after the call.
            unanswered = d->isVisible();
            if (unanswered)
                d->done(0);
        } else {
            QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(d->isVisible());
            box->button(QDialogButtonBox::Yes)->click();
        }
    });
    QCOMPARE(askRetry(nullptr, false, nullptr), retry);
    QVERIFY(!unanswered);
    QCOMPARE(shownText, QStringLiteral("Incorrect Answer/Do you wish to try again?"));
    // Exactly one play and then one stop: the sound must not go on after the dialog is answered.
    QCOMPARE(events, (QStringList{"play wrong", "stop"}));
}

void TestAnswerDialogs::retryWithoutSoundPlaysNothing()
{
    // With an empty sound nothing is passed to play, but stop is still called when the dialog
    // closes.
    wrongSound.clear();
    whenShown([](QDialog *d) { d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::No)->click(); });
    QVERIFY(!askRetry(nullptr, false, nullptr));
    QCOMPARE(events, QStringList{"stop"});
}

void TestAnswerDialogs::spaceOnButtonsIgnoredWhenAsked()
{
    // The same key press is tried both ways. With ignore set, Space on the focused Yes button must
    // not finish the dialog; without it, Space presses the button and the dialog finishes with
    // code 2.
    for (bool ignore : {true, false}) {
        TRetryForm form(nullptr, ignore, nullptr);
        form.show();
        // the window is named by what it says, not left with an empty title bar
        QCOMPARE(form.windowTitle(), QStringLiteral("Incorrect Answer"));
        QAbstractButton *yes = form.buttonBox()->button(QDialogButtonBox::Yes);
        QSignalSpy finished(&form, &QDialog::finished);
        QTest::keyClick(yes, Qt::Key_Space);
        QCOMPARE(finished.count(), ignore ? 0 : 1);
        if (!ignore)
            QCOMPARE(finished.at(0).at(0).toInt(), 2);
    }
}

void TestAnswerDialogs::professorButtons_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("decline");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("up, may decline") << true << true << "Well Done!" << QStringList{"btnNextYes", "btnNo"};
    // Without the right to decline there is no No button, though closing the window still counts
    // as a refusal, as the end of professorButtons checks.
    QTest::newRow("up, must accept") << true << false << "Well Done!" << QStringList{"btnNextYes"};
    QTest::newRow("down") << false << true << "Keep Trying" << QStringList{"btnPreviousYes", "btnNo"};
}

void TestAnswerDialogs::professorButtons()
{
    QFETCH(bool, up);
    QFETCH(bool, decline);
    QFETCH(QString, heading);
    QFETCH(QStringList, visible);
    {
        TfrmProfessorAdvice form(up, decline, nullptr);
        form.show();
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("heading"))->text(), heading);
        QStringList shown;
        // The names are collected in this fixed order, so the lists in the data rows have to
        // follow it. The first name in each list is the accepting button, which must also be the
        // default.
        for (const char *name : {"btnPreviousYes", "btnNextYes", "btnNo"})
            if (form.findChild<QPushButton *>(QLatin1String(name))->isVisible())
                shown << QLatin1String(name);
        QCOMPARE(shown, visible);
        QVERIFY(form.findChild<QPushButton *>(visible.first())->isDefault());
        QCOMPARE(form.windowTitle(), QStringLiteral("The Professor!"));
        // a language change keeps the advice, not the designer's stand-ins
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the texts can be checked on the next
        // line and the event can live on the stack.
        QApplication::sendEvent(&form, &change);
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("heading"))->text(), heading);
        QVERIFY(!form.findChild<QLabel *>(QStringLiteral("teacher"))->text().startsWith(QLatin1String("teacher")));
    }
    const QString accept = visible.first();
    whenShown([accept](QDialog *d) { d->findChild<QPushButton *>(accept)->click(); });
    QVERIFY(askProfessorAdvice(up, decline, nullptr));
    // Closing the window without a choice must give false in each row, including the one that
    // offers only the accepting button.
    whenShown([](QDialog *d) { d->close(); });
    QVERIFY(!askProfessorAdvice(up, decline, nullptr));
    if (decline) {
        whenShown([](QDialog *d) { d->findChild<QPushButton *>(QStringLiteral("btnNo"))->click(); });
        QVERIFY(!askProfessorAdvice(up, decline, nullptr));
    }
}

QTEST_MAIN(TestAnswerDialogs)
#include "tst_answerdialogs.moc"
