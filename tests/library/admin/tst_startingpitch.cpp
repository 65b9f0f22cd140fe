/*
 * Checks the dialog that edits how a question starts: its starting type, tonality and tonic,
 * count-in and metronome. A test builds a question in memory, hands it to a dialog, works the
 * widgets found by object name, and reads the question's fields after the dialog is closed. The
 * database is needed just once, to fill the shared time signature data before the tests run.
 * Content files put into the shared data by a test are cleared by that same test.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "settings/programsettings.h"

#include "library/admin/questionstartingpitch.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/editors/contentextractedwidget.h"
#include "tests/support/firebirdfixture.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/notationduration.h"
#include "widgets/toolbartempo.h"

class TestStartingPitch : public QObject
{
    Q_OBJECT

    static std::unique_ptr<TContentQuestion> question(bool editable)
    {
        // Gives the tests known values whose survival or change can be seen after the close.
        // Starting type 0 comes up as "None", and tonic 35 is not among the tonics the dialog
        // lists, so a dialog that wrote back its list's current value would lose it.
        std::unique_ptr<TContentQuestion> q(new TContentQuestion);
        q->questionNum = 1000001;
        q->editable = editable;
        q->startingType = 0;
        q->startingTonality = 1;
        q->startingTonic = 35;
        q->countinBars = 2;
        q->countinTempo = 100;
        q->promptPlayType = 20;
        q->playMetronome = true;
        return q;
    }
    // Finds a widget by object name and type; the result is null when either does not match, so T
    // must fit the widget's class.
    template <typename T> static T *child(QWidget *w, const char *name) { return w->findChild<T *>(QLatin1String(name)); }

private slots:
    // The time signatures come from the project's reference data.
    void initTestCase()
    {
        // The fixture ends with this method, so the time signatures have to be in the shared
        // instance before it returns.
        TFirebirdFixture fixture;
        QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
        TTaskResult result;
        QVERIFY2(TTimeSigData::instance().readDB(result, fixture.database()), qPrintable(result.text()));
    }

    // A locked question is left exactly as it was, also where a value is not in its list.
    void lockedQuestionUnchanged()
    {
        auto q = question(false);
        TQuestionStartingPitch dialog;
        dialog.setQuestion(nullptr, q.get());
        QVERIFY(!child<QGroupBox>(&dialog, "startingPitchGroup")->isEnabled());
        QVERIFY(!child<QGroupBox>(&dialog, "countInGroup")->isEnabled());
        // The close is the moment at which edits could reach the question, so the fields are
        // compared after it.
        QVERIFY(dialog.close());
        QCOMPARE(q->startingTonality, 1);
        QCOMPARE(q->startingTonic, 35);
        QVERIFY(q->playMetronome);
        // Equal values are not enough: the question must not be marked as changed either, or a
        // later save would write it.
        QVERIFY(!q->isModified());
    }

    // "None" keeps the stored tonality and a tonic absent from the list; the metronome
    // needs notation playback.
    void noneKeepsValues()
    {
        auto q = question(true);
        TQuestionStartingPitch dialog;
        dialog.setQuestion(nullptr, q.get());
        QVERIFY(child<QRadioButton>(&dialog, "startingNone")->isChecked());
        // "None" leaves no empty space below the type row; another type shows its page.
        dialog.show();
        auto *stack = child<QWidget>(&dialog, "stackedWidget");
        QVERIFY(!stack->isVisible());
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingNote"), Qt::LeftButton);
        QVERIFY(stack->isVisible());
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingNone"), Qt::LeftButton);
        QVERIFY(!stack->isVisible());
        // The question was built with the metronome on. Under this play type the group is disabled
        // and the box comes up unchecked, and the close stores that, which is why the question
        // counts as modified although the tonality, tonic and bars stay.
        QVERIFY(!child<QGroupBox>(&dialog, "metronomeGroup")->isEnabled());
        QVERIFY(!child<QCheckBox>(&dialog, "playMetronome")->isChecked());
        QVERIFY(dialog.close());
        QCOMPARE(q->startingTonality, 1);
        QCOMPARE(q->startingTonic, 35);
        QCOMPARE(q->countinBars, 2);
        QVERIFY(!q->playMetronome);
        QVERIFY(q->isModified());
    }

    // An extract starting type shows the panel of its own usage with the chosen extract; a generated
    // one does not.
    void startingExtractPanel()
    {
        auto *file = new TContentFile;
        file->fileNum = 1000010;
        file->contentType = ctMidi;
        file->fileName = QStringLiteral("tonic.mid");
        contentFileData().files.append(file);
        auto *x = new TContentExtract;
        x->owner = file;
        x->fileNum = file->fileNum;
        x->extractNum = 1000011;
        x->isDefault = true;
        x->name = QStringLiteral("Tonic chord");
        file->extracts.add(x);
        // The extract is entered twice: in its file's own list and in the shared data.
        contentFileData().addExtract(x);
        auto q = question(true);
        // Gives the question an extract for usage 30 while its starting type is still 0, so the
        // panel stays hidden until an extract type is clicked.
        q->setExtract(30, 1000011, 0, QString());
        TQuestionStartingPitch dialog;
        dialog.setQuestion(nullptr, q.get());
        dialog.show();
        auto *panel = child<TContentExtractedWidget>(&dialog, "startingExtract");
        QVERIFY(!panel->isVisible());
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingMidi"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->usage(), 30);
        QCOMPARE(panel->selectedExtractName(), QStringLiteral("Tonic chord"));
        // The audio type uses 28, for which the question has no extract. The panel therefore
        // switches usage and offers no chosen extract, and the one stored under 30 must not show
        // through.
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingAudio"), Qt::LeftButton);
        QCOMPARE(panel->usage(), 28);
        QCOMPARE(panel->questionExtract(), nullptr);
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingNote"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(dialog.close());
        // Takes the file and its extract out of the shared data again, after the dialog that
        // showed them is closed.
        contentFileData().clear();
    }

    // "Audio" resets the count-in and disables it.
    void audioResetsCountIn()
    {
        auto q = question(true);
        TQuestionStartingPitch dialog;
        dialog.setQuestion(nullptr, q.get());
        dialog.show();
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingAudio"), Qt::LeftButton);
        QVERIFY(!child<QGroupBox>(&dialog, "countInGroup")->isEnabled());
        // The question starts with 2 count-in bars; the reset shows in the combo box at once and
        // reaches the question with the close.
        QCOMPARE(child<TComboBox>(&dialog, "countinBars")->currentValue(), 0);
        QVERIFY(dialog.close());
        QCOMPARE(q->startingType, 2);
        QCOMPARE(q->countinBars, 0);
    }

    // Choosing another count-in time signature shows its beat note at once
    // and keeps the tempo.
    void beatFollowsTimeSignature()
    {
        auto q = question(true);
        q->countinTimeSig = TTimeSigClass::ts44;
        q->countinTempo = 96;
        TQuestionStartingPitch dialog;
        dialog.setQuestion(nullptr, q.get());
        dialog.show();
        auto *tempo = child<TTempoInput>(&dialog, "countinTempo");
        // In 4/4 the beat is a plain quarter note, type 4 with no dot. In 6/8 it is a dotted
        // quarter, so the type stays 4 and just the dot count goes to 1.
        QCOMPARE(tempo->beat()->durationType(), 4);
        QCOMPARE(tempo->beat()->dotCount(), 0);
        auto *timeSig = child<TComboBox>(&dialog, "countinTimeSig");
        const int sixEight = timeSig->findData(int(TTimeSigClass::ts68));
        QVERIFY(sixEight >= 0);
        timeSig->setFocus();
        // Stops one entry before 6/8 so that the Down key makes the final step. A key press also
        // emits the combo box's activated signal, which setting the index in code does not.
        timeSig->setCurrentIndex(sixEight - 1);
        QTest::keyClick(timeSig, Qt::Key_Down);
        QCOMPARE(timeSig->currentIndex(), sixEight);
        QCOMPARE(tempo->beat()->durationType(), 4);
        QCOMPARE(tempo->beat()->dotCount(), 1);
        // The number 96 is kept as it is and not converted, although it now counts a longer beat.
        QCOMPARE(tempo->tempo(), 96);
        QVERIFY(dialog.close());
        QCOMPARE(int(q->countinTimeSig), int(TTimeSigClass::ts68));
        QCOMPARE(q->countinTempo, 96);
    }

    // The dialog as a teacher sees it: no designer placeholder or object name.
    void picture()
    {
        auto q = question(true);
        TQuestionStartingPitch dialog;
        dialog.setQuestion(nullptr, q.get());
        dialog.show();
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingChord"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_starting_pitch.png");
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(dialog.grab().save(path));
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            // Asks whether the widget would show inside the dialog, so texts on the stack's hidden
            // pages are passed over.
            if (!w->isVisibleTo(&dialog))
                continue;
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text();
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                text = g->title();
            QVERIFY2(!text.contains(QStringLiteral("TextLabel")) && !text.contains(QStringLiteral("PLACEHOLDER")),
                     qPrintable(w->objectName()));
            // A text equal to the widget's object name marks a caption that was not filled in; an
            // empty text is accepted.
            QVERIFY2(text.isEmpty() || text != w->objectName(), qPrintable(w->objectName()));
        }
        QCOMPARE(child<QLabel>(&dialog, "lblTonality")->text(), QStringLiteral("Chord"));
        // The tonality list depends on the starting type: two entries for a chord here, four for a
        // cadence in the next test.
        QCOMPARE(child<TComboBox>(&dialog, "startingTonality")->count(), 2);
    }

    // Cadences are listed V-I, V7-I, V-i, V7-i and stored as 0, 2, 1, 3.
    void cadenceCodes()
    {
        auto q = question(true);
        TQuestionStartingPitch dialog;
        dialog.setQuestion(nullptr, q.get());
        dialog.show();
        QTest::mouseClick(child<QRadioButton>(&dialog, "startingCadence"), Qt::LeftButton);
        auto *tonality = child<TComboBox>(&dialog, "startingTonality");
        QCOMPARE(tonality->count(), 4);
        QCOMPARE(tonality->itemText(2), QStringLiteral("V-i"));
        // Picks a row whose position and stored code differ: index 2 is "V-i", and the question
        // must receive 1. Storing the index itself would give 2.
        tonality->setCurrentIndex(2);
        auto *tonic = child<TComboBox>(&dialog, "startingTonicNote");
        // Looks the tonic up by its code, since its position in the list need not equal the code.
        tonic->setCurrentIndex(tonic->findData(7));
        QVERIFY(dialog.close());
        QCOMPARE(q->startingType, 5);
        QCOMPARE(q->startingTonality, 1);
        QCOMPARE(q->startingTonic, 7);
    }

    // The tonic list names notes as the user has chosen to see them.
    void tonicsInTheUsersNaming()
    {
        // The setting is on just while the dialog is constructed, so the names must be built
        // there. Turning it off at once keeps the later code on the default naming.
        programSettings()->LANG_GERMAN_NOTATION = true;
        TQuestionStartingPitch dialog;
        programSettings()->LANG_GERMAN_NOTATION = false;
        auto *tonic = child<TComboBox>(&dialog, "startingTonicNote");
        QCOMPARE(tonic->count(), 22);
        // German naming calls B natural H and B flat B, which codes 32 and 31 show. Code 13 still
        // reads E#, so the sharp keeps its sign and does not become Eis.
        QCOMPARE(tonic->itemText(tonic->findData(32)), QStringLiteral("H"));
        QCOMPARE(tonic->itemText(tonic->findData(31)), QStringLiteral("B"));
        QCOMPARE(tonic->itemText(tonic->findData(13)), QStringLiteral("E#"));
    }
};

QTEST_MAIN(TestStartingPitch)
#include "tst_startingpitch.moc"
