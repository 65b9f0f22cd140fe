// The drill window of every supplied library question, as a student sees it
// on a 1280 x 800 and on a 1000 px wide screen: nothing cut off, no stand-in
// texts. Pictures of each go to the build tree.

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "core/taskresult.h"
#include "drills/generic/genericdrillform.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/genericlevel.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "notation/io/notationdocument.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/clippedtexts.h"
#include "tests/support/firebirdfixture.h"
#include "suppliedlibrary.h"
#include "theory/chord.h"
#include "theory/harmonydata.h"
#include "theory/key.h"
#include "theory/timesig.h"

// The fixture is a member so that its database lasts for the whole run. cleanupTestCase() lets go
// of the library before the fixture is destroyed with the test object.
class TestSuppliedWindows : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        const QString problem = loadSuppliedLibrary(fx, true);
        // A failed check in initTestCase() makes Qt Test skip the test functions, so a library
        // that did not load is reported once and not by each row.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void cleanupTestCase() { releaseSuppliedLibrary(); }

    // Qt Test calls this after initTestCase(), so the rows can be built from the questions already
    // loaded.
    void fitsScreen_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("width");
        // Without a minimum, a library that loaded few or no questions would give few or no rows
        // and the test would still pass.
        QVERIFY(contentQuestionData().questions.count() >= 22);
        for (int width : {1280, 1000})
            for (TContentQuestion *q : contentQuestionData().questions)
                QTest::addRow("%d at %d", q->questionNum, width) << q->questionNum << width;
    }

    void fitsScreen()
    {
        QFETCH(int, question);
        QFETCH(int, width);
        TGenericDrill drill(nullptr);
        drill.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        drill.useCustomLibraryLevel({question});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill.ensureLibraryEngine());
        QVERIFY(info);
        QCOMPARE(info->prepareQuestion(), QString());
        // The form has no parent, so this pointer alone owns it. It is declared after the drill it
        // uses and is therefore destroyed first.
        std::unique_ptr<TDrillForm> form(createGenericDrillForm(&drill, nullptr));
        form->showQuestion();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // as the runner shows it: its preferred size, within the screen
        const QSize screen(width, 800);
        // The minimum is applied last and wins over the screen: a form with a minimum width of
        // 1300 stays 1300 wide on a 1280 screen, which the width check below then reports.
        form->resize(form->sizeHint().boundedTo(screen).expandedTo(form->minimumSizeHint()));
        QCoreApplication::processEvents();
        const QString path =
            QStringLiteral(SELVANE_BINARY_DIR "/pictures/generic_window_question%1_%2.png").arg(question).arg(width);
        // Saving a picture does not create missing folders. The picture is taken before the layout
        // checks, so a row that fails them still leaves one to look at.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(form->grab().save(path));
        QVERIFY2(form->minimumSizeHint().width() <= width, qPrintable(QString::number(form->minimumSizeHint().width())));
        // the whole question shows without scrolling sideways, nor down when the screen is tall enough
        auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(scroll);
        if (form->sizeHint().height() <= screen.height())
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        const QStringList clipped = clippedTexts(form.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        for (QLabel *label : form->findChildren<QLabel *>())
            if (label->isVisible())
                QVERIFY2(!label->text().contains(QStringLiteral("PLACEHOLDER")) && label->text() != label->objectName(),
                         qPrintable(label->objectName()));
        form->close();
    }
};

QTEST_MAIN(TestSuppliedWindows)
#include "tst_suppliedwindows.moc"
