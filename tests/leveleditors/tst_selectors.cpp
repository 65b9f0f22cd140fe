#include <QtTest>

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "drills/levels/levelclefs.h"
#include "leveleditors/selectclefs.h"
#include "leveleditors/selectdirections.h"
#include "leveleditors/selectnotes.h"

class TestSelectors : public QObject
{
    Q_OBJECT
private slots:
    void notesGridOrder_data();
    void notesGridOrder();
    void notesRoundTripAndButtonsSkipDisabled();
    void directions();
    void clefsReadWriteHiddenBoxes();
    void clefsVoiceOnlyWhenOffered();
    void clefsGridArrangement();
};

void TestSelectors::notesGridOrder_data()
{
    QTest::addColumn<int>("pitchClass");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("C") << 0 << "C" << 0 << 0;
    QTest::newRow("F sharp") << 6 << "F#/Gb" << 6 << 0;
    QTest::newRow("G") << 7 << "G" << 0 << 1;
    QTest::newRow("B flat") << 10 << "A#/Bb" << 3 << 1;
    QTest::newRow("B") << 11 << "B/Cb" << 4 << 1;
}

void TestSelectors::notesGridOrder()
{
    QFETCH(int, pitchClass);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    TSelectNotes w;
    QCheckBox *box = w.noteBox(pitchClass);
    QVERIFY(box);
    QCOMPARE(box->objectName(), QStringLiteral("checkBox%1").arg(pitchClass + 1));
    QCOMPARE(box->text(), text);
    auto *grid = w.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    int r, c, rs, cs;
    grid->getItemPosition(grid->indexOf(box), &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
}

void TestSelectors::notesRoundTripAndButtonsSkipDisabled()
{
    TSelectNotes w;
    bool in[12] = {true, false, false, true, false, false, false, true, false, false, true, false};
    w.setNotes(in);
    bool out[12];
    w.getNotes(out);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(out[i], in[i]);

    w.noteBox(0)->setEnabled(false); // checked, stays checked
    w.noteBox(1)->setEnabled(false); // unchecked, stays unchecked
    w.findChild<QPushButton *>(QStringLiteral("btnNotesClear"))->click();
    w.getNotes(out);
    QVERIFY(out[0]);
    for (int i = 1; i < 12; ++i)
        QVERIFY(!out[i]);
    w.findChild<QPushButton *>(QStringLiteral("btnNotesSelect"))->click();
    w.getNotes(out);
    QVERIFY(!out[1]);
    for (int i = 0; i < 12; ++i)
        if (i != 1)
            QVERIFY(out[i]);
}

void TestSelectors::directions()
{
    TSelectDirections w;
    QVERIFY(w.isChecked(TSelectDirections::dirUp));
    QVERIFY(!w.isChecked(TSelectDirections::dirDown));
    QVERIFY(w.showUpDown());
    w.setProperty("showUpDown", false);
    QVERIFY(!w.showUpDown());
    QVERIFY(w.directionBox(TSelectDirections::dirUpDown)->isHidden());
    w.setChecked(TSelectDirections::dirDown, true);
    w.setChecked(TSelectDirections::dirUp, false);
    QVERIFY(w.isChecked(TSelectDirections::dirDown));
    QVERIFY(!w.isChecked(TSelectDirections::dirUp));
    // Unknown directions are never checked and change nothing.
    w.setChecked(7, true);
    QVERIFY(!w.isChecked(7));
    QVERIFY(!w.isChecked(-1));
}

void TestSelectors::clefsReadWriteHiddenBoxes()
{
    TSelectClefs w;
    QVERIFY(w.trebleClef() && w.bassClef());
    QVERIFY(!w.altoClef() && !w.tenorClef() && !w.percussionClef());
    TLevelClefs in;
    in.treble = false;
    in.alto = true; // hidden box, still written and read
    in.tenor = false;
    in.bass = true;
    w.setClefs(in);
    TLevelClefs out;
    w.getClefs(out);
    QCOMPARE(out.treble, false);
    QCOMPARE(out.alto, true);
    QCOMPARE(out.tenor, false);
    QCOMPARE(out.bass, true);
}

void TestSelectors::clefsVoiceOnlyWhenOffered()
{
    TSelectClefs w;
    w.setPercussionClef(true);
    w.setPercussionLabel(QStringLiteral("Best Clef for Voice type"));
    QCOMPARE(w.clefBox(TLevelClefs::Voice)->text(), QStringLiteral("Best Clef for Voice type"));
    w.clefBox(TLevelClefs::Voice)->setChecked(true);

    TLevelClefs plain;
    plain.voice = false;
    w.getClefs(plain);
    QVERIFY(!plain.voice); // not offered: left as it was

    TLevelClefs offered;
    offered.voiceClefOffered = true;
    w.getClefs(offered);
    QVERIFY(offered.voice);
    QCOMPARE(offered.selectedCount(), 1); // every box starts unchecked
}

void TestSelectors::clefsGridArrangement()
{
    TSelectClefs w;
    w.setAltoClef(true);
    w.setTenorClef(true);
    w.setVerticalLayout(false);
    auto *grid = qobject_cast<QGridLayout *>(w.layout());
    QVERIFY(grid);
    int r, c, rs, cs;
    grid->getItemPosition(grid->indexOf(w.clefBox(TLevelClefs::Tenor)), &r, &c, &rs, &cs);
    QCOMPARE(r, 1);
    QCOMPARE(c, 1);
    grid->getItemPosition(grid->indexOf(w.clefBox(TLevelClefs::Voice)), &r, &c, &rs, &cs);
    QCOMPARE(r, 2);
    QCOMPARE(cs, 2);
    w.setVerticalLayout(true);
    QVERIFY(qobject_cast<QVBoxLayout *>(w.layout()));
    QCOMPARE(w.layout()->indexOf(w.clefBox(TLevelClefs::Bass)), 3);
}

QTEST_MAIN(TestSelectors)
#include "tst_selectors.moc"
