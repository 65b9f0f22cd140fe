#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "drills/drillbuttonbox.h"
#include "drills/generic/genericdrillform.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/genericlevel.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "widgets/forms.h"
#include "widgets/labelwidget.h"
#include "widgets/stackedwidget.h"

namespace {

class TEmptyStore : public TContentFileStore
{
public:
    bool fetch(const QUuid &, QByteArray &, TTaskResult &) override { return false; }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

TContentQuestion *addQuestion(int num, int type, const QString &instructions)
{
    auto *q = new TContentQuestion;
    q->questionNum = num;
    q->name = QStringLiteral("Question %1").arg(num);
    q->drillTitle = QStringLiteral("Chord quality");
    q->instructions = instructions;
    q->questionText = QStringLiteral("Which chord is it?");
    q->questionType = type;
    q->choicePositionRandom = false;
    contentQuestionData().questions.add(q);
    return q;
}

void addChoice(TContentQuestion *q, const QString &text, bool correct)
{
    auto *c = new TQuestionChoice;
    c->question = q;
    c->questionNum = q->questionNum;
    c->choiceSeq = q->nextChoiceSeq();
    c->text = text;
    c->isCorrect = correct;
    q->choices.add(c);
}

QByteArray pngBytes(QColor colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestGenericWindow : public QObject
{
    Q_OBJECT
    QStringList messages;

    struct Window
    {
        std::unique_ptr<TDrill> drill;
        std::unique_ptr<TGenericDrillForm> form;
        TGenericDrillInfo *info = nullptr;
    };

    // The engine's text for the question; the window is shown whatever it says
    // (the tapping question has no notation piece here).
    QString problem;

    Window open(int question, std::function<void(TGenericDrillInfo *)> adjust = {})
    {
        Window w;
        w.drill.reset(new TGenericDrill(nullptr));
        w.drill->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        w.drill->useCustomLibraryLevel({question});
        w.info = qobject_cast<TGenericDrillInfo *>(w.drill->ensureLibraryEngine());
        problem = w.info->prepareQuestion();
        if (adjust)
            adjust(w.info);
        w.form.reset(static_cast<TGenericDrillForm *>(createGenericDrillForm(w.drill.get(), nullptr)));
        w.form->showQuestion();
        w.form->show();
        return w;
    }

    static QPushButton *button(const Window &w, TDrillButtonBox::DrillButton which)
    {
        return w.form->drillButtons->button(which);
    }

    static void grab(const Window &w, const QString &name)
    {
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/%1.png").arg(name);
        QVERIFY(w.form->grab().save(path));
        for (QLabel *label : w.form->findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            QVERIFY2(!label->text().contains(QStringLiteral("PLACEHOLDER")), qPrintable(label->objectName()));
            QVERIFY2(label->text() != label->objectName() || label->text().isEmpty(), qPrintable(label->text()));
        }
    }

private slots:
    void initTestCase()
    {
        setContentFileStore(new TEmptyStore);
        TDrill::setLibraryEngineFactory(createGenericDrillInfo);
        TContentQuestion *five = addQuestion(5, qtMultipleChoice, QStringLiteral("Listen and answer."));
        addChoice(five, QStringLiteral("Major"), true);
        addChoice(five, QStringLiteral("Minor"), false);
        addChoice(five, QStringLiteral("Diminished"), false);
        addQuestion(9, qtText, QStringLiteral("Describe the chord."));
        TContentQuestion *pictures = addQuestion(14, qtMultipleChoice, QStringLiteral("Pick the picture."));
        pictures->choiceColumns = 3;
        addChoice(pictures, QStringLiteral("Red"), true);
        addChoice(pictures, QStringLiteral("Green"), false);
        addChoice(pictures, QStringLiteral("Blue"), false);
        TContentQuestion *tapping = addQuestion(20, qtTapping, QStringLiteral("Tap the rhythm."));
        tapping->tapDrillType = 1;
        tapping->tapCountinBars = 2;
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            messages << r.text;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        setMessageBoxHook({});
        TDrill::setLibraryEngineFactory(nullptr);
        contentQuestionData().clear();
    }

    void init() { messages.clear(); }

    void choicesNeedOneClicked()
    {
        Window w = open(5);
        QCOMPARE(problem, QString());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Chord quality"));
        QVERIFY(w.form->instructions->isVisible());
        QVERIFY(!w.form->drillImage->isVisible());
        QCOMPARE(w.form->questionText->text(), QStringLiteral("Which chord is it?"));
        // nothing to play: no Replay; no notation: no Clear My Answer
        QVERIFY(!button(w, TDrillButtonBox::Replay)->isVisible());
        QVERIFY(!button(w, TDrillButtonBox::ClearAnswer)->isVisible());
        QCOMPARE(w.form->choiceButton(2)->text(), QStringLiteral("Diminished"));
        grab(w, QStringLiteral("generic-window-choices"));
        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("You must click on one of the choices!")});
        QCOMPARE(ended.count(), 0);
        QVERIFY(w.form->isVisible());
        QRadioButton *minor = w.form->choiceButton(1);
        QTest::mouseClick(minor, Qt::LeftButton, {}, QPoint(5, minor->height() / 2));
        QVERIFY(minor->isChecked());
        QCOMPARE(w.info->chosenIndex, 1);
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(w.info->isAnswerCorrect(), TDrill::incorrectText());
    }

    void pictureClickChecksItsButton()
    {
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        Window w = open(14, [&](TGenericDrillInfo *info) {
            info->question->choiceExtractType = 2;
            for (int i = 0; i < info->entries.size(); ++i)
                info->entries[i].image = pngBytes(colours.at(i));
        });
        TLabelWidget *green = w.form->choiceImage(1);
        QVERIFY(green);
        QVERIFY(!green->picture().isNull());
        grab(w, QStringLiteral("generic-window-pictures"));
        QTest::mouseClick(green, Qt::LeftButton);
        QVERIFY(w.form->choiceButton(1)->isChecked());
        QVERIFY(green->selected());
        QVERIFY(!w.form->choiceImage(0)->selected());
        QTest::mouseClick(w.form->choiceImage(0), Qt::LeftButton);
        QVERIFY(w.form->choiceButton(0)->isChecked());
        QVERIFY(!w.form->choiceButton(1)->isChecked());
        QCOMPARE(w.info->chosenIndex, 0);
        QCOMPARE(w.info->isAnswerCorrect(), QString());
    }

    void tappingCountInSentence()
    {
        Window w = open(20);
        QCOMPARE(problem, QStringLiteral("You must select a notation piece to be shown in the drill."));
        QCOMPARE(w.form->instructions->text(), QStringLiteral("Tap the rhythm.\n\nYou have 2 bars count-in."));
    }

    void textNeedsSomeText()
    {
        Window w = open(9);
        QCOMPARE(problem, QString());
        QCOMPARE(w.form->input->currentWidget(), w.form->pageTextEnter);
        QVERIFY(w.form->textEdit->isVisible());
        grab(w, QStringLiteral("generic-window-text"));
        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("You must enter some text!")});
        QCOMPARE(ended.count(), 0);
        w.form->textEdit->setFocus();
        QTest::keyClicks(w.form->textEdit, QStringLiteral("A major triad"));
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(w.info->answerText, QStringLiteral("A major triad"));
    }
};

QTEST_MAIN(TestGenericWindow)
#include "tst_genericwindow.moc"
