/*
 * Extract options travel as text such as "View 0;XTSG;0,2,4;", and the tests here read that text,
 * rewrite it and apply it to small scores. Table tests pair a slot that supplies rows with one
 * that runs once per row; the others build their own input. Parsing is checked through the text
 * written back and through the fields, then come the static rewriting methods, then the effect on
 * a score: parts dropped, signs hidden, measures emptied or marked. Applying options changes the
 * score in place, so a test that needs untouched music builds a fresh one.
 */
#include "notation/extractoptions.h"
#include "scorefixture.h"

#include <QtTest>

#include <functional>

namespace {

// Two parts of three bars of quarter notes, the first braced to the second.
void twoParts(TNotationScore& score)
{
    // Each string is one bar of four quarters, so an untouched measure has 4 events.
    fillScore(score, 2, {"O5L4CDEF", "O5L4GABO6C", "O5L4CEGC"});
    score.partAt(0)->hasBrace = true;
    score.relayout();
}

// Counts marked events in the first voice. A measure without voices gives 0, just like one whose
// events are all unmarked; voiceCount() tells the two apart.
int editableEvents(TNotationMeasure* m)
{
    int n = 0;
    if (TNotationVoice* v = m->voiceAt(0))
        for (int e = 0; e < v->count(); ++e)
            n += v->event(e)->editable ? 1 : 0;
    return n;
}

} // namespace

class TestExtractOptions : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void parsedFields();
    void transformations_data();
    void transformations();
    void defaults();
    void applyToTwoParts();
    void applyMarksTicks();
    void rangesNeedView();
};

// An empty error column means that parse succeeds. Otherwise it holds the item where parse
// stopped, and the written column shows what was kept from before it: "XJaz;Blah;XTSG;" stops at
// Blah and writes "XJaz;", without the XTSG that follows.
void TestExtractOptions::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("written");
    QTest::newRow("play, switch and measures") << "Play 0,1;XTSG;0,2,4;" << "" << "Play 0,1;XTSG;0,2,4;";
    QTest::newRow("unknown second item") << "XJaz;Blah;XTSG;" << "Blah" << "XJaz;";
    QTest::newRow("repeated switch") << "XJaz;XJaz;" << "" << "XJaz;";
    QTest::newRow("only XJaz without ending") << "XJaz" << "" << "XJaz;";
    QTest::newRow("two numbers") << "View 0;1,2;" << "1,2" << "View 0;";
    QTest::newRow("five numbers") << "1,2,3,4,5;" << "1,2,3,4,5" << "";
    // The blank belongs to the keyword, so "Play;" is an unknown item while "Play ;" further down
    // is a valid empty list.
    QTest::newRow("Play without its blank") << "Play;" << "Play" << "";
    QTest::newRow("keyword in lower case") << "play 0;" << "play 0" << "";
    // A switch is recognised by its beginning; the tail up to the semicolon is lost when the text
    // is written back.
    QTest::newRow("switch with a tail") << "XBLNx;" << "" << "XBLN;";
    QTest::newRow("list with blanks and words") << "View 0, 1 ,x;1,0,0,4800;" << "" << "View 0,1;1,0,0,4800;";
    QTest::newRow("empty play list") << "Play ;" << "" << "Play ;";
    // Unlike the empty play list, an empty percussion list leaves no trace in the written text.
    QTest::newRow("empty percussion list") << "Percussion ;" << "" << "";
    QTest::newRow("empty items") << ";;View 1;;" << "" << "View 1;";
    QTest::newRow("switches in writing order") << "XTSG;XSLN;XPNM;XKSG;XCLF;XBLN;XBLF;XFig;XJaz;" << ""
                                               << "XJaz;XFig;XBLF;XBLN;XCLF;XKSG;XPNM;XSLN;XTSG;";
    QTest::newRow("lists in writing order") << "Percussion 2;Edit 1;View 0,1,2;Play 2;" << ""
                                            << "Play 2;View 0,1,2;Edit 1;Percussion 2;";
    // Four numbers are normally a tick range, but the negative third one makes this measures 1 to
    // 3 of part 0, which is written with three numbers.
    QTest::newRow("negative tick start is a measure range") << "0,1,-5,3;" << "" << "0,1,3;";
    QTest::newRow("empty") << "" << "" << "";
}

void TestExtractOptions::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, written);
    TExtractOptions o;
    o.showClefs = false;   // parsing starts from the defaults
    // Parse has to overwrite this even on success, when the string must come back empty.
    QString unread = QStringLiteral("before");
    QCOMPARE(o.parse(text, &unread), error.isEmpty());
    QCOMPARE(unread, error);
    QCOMPARE(o.toText(), written);
}

void TestExtractOptions::parsedFields()
{
    TExtractSelection o;
    QVERIFY(o.parse(QStringLiteral("Play 0,1;XTSG;0,2,4;View 1;1,0,0,4800;")));
    QVERIFY(o.hasPlay);
    QCOMPARE(o.playParts, (QList<int>{0, 1}));
    QVERIFY(!o.showTimeSig);
    // Switches turn things off, so one that is absent from the text leaves its field true.
    QVERIFY(o.showJazz && o.showBarLines);
    QCOMPARE(o.ranges.size(), 2);
    // Three numbers are part, first measure and last measure, with -1 stored as the start tick;
    // four are part, measure, start tick and end tick. The last field is thus a measure in the
    // first range and a tick in the second.
    QCOMPARE(o.ranges.at(0), (TExtractRange{0, 2, -1, 4}));
    QCOMPARE(o.ranges.at(1), (TExtractRange{1, 0, 0, 4800}));
    QVERIFY(o.hasView && !o.hasEdit && !o.hasPercussion);
    QCOMPARE(o.editModeDurations, 0);
    QVERIFY(!o.tieSplit);
}

void TestExtractOptions::transformations_data()
{
    using TChange = std::function<QString(const QString&)>;
    // Picks the method under test; the previous column matters to kind 0 alone.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("expected");
    // 0 notation answer, 1 without ranges, 2 both chord rows, 3 without play, 4 play what is viewed
    QTest::newRow("answer: view takes play, previous edit part kept") << 0 << "Play 1;View 0,1;" << "View 0,1;Edit 1;"
                                                                    << "Play 1;View 1;Edit 1;";
    // With no previous text the edit part becomes the first viewed one, here 0. A previous edit
    // part is kept while it is in the view list and replaced otherwise.
    QTest::newRow("answer: first viewed part") << 0 << "View 0,2;XJaz;" << "" << "View 0,2;Edit 0;XJaz;";
    QTest::newRow("answer: previous edit part not viewed") << 0 << "View 1;" << "Edit 0;" << "View 1;Edit 1;";
    QTest::newRow("answer: empty text") << 0 << "" << "Edit 1;" << "";
    QTest::newRow("without ranges") << 1 << "View 0;0,1,2;0,0,0,2400;" << "" << "View 0;";
    // A text with nothing to remove comes back as it was; writing it anew would have added a
    // semicolon.
    QTest::newRow("without ranges: none there") << 1 << "View 0" << "" << "View 0";
    QTest::newRow("both chord rows") << 2 << "View 0;XJaz;XFig;XTSG;" << "" << "View 0;XTSG;";
    QTest::newRow("both chord rows: already on") << 2 << "View 0" << "" << "View 0";
    // Besides the play list, the percussion list and the ranges go; the view and the switches
    // stay.
    QTest::newRow("without play") << 3 << "Play 0,1;View 0;Percussion 1;XTSG;0,1,2;" << "" << "View 0;XTSG;";
    // The view list 1,2 takes the place of play list 0; after that View, Edit, Percussion and the
    // range are dropped.
    QTest::newRow("play what is viewed") << 4 << "Play 0;View 1,2;Edit 1;Percussion 2;XCLF;1,0,0,2400;" << ""
                                         << "Play 1,2;XCLF;";
    QTest::newRow("play what is viewed: empty") << 4 << "" << "" << "";
}

void TestExtractOptions::transformations()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, previous);
    QFETCH(QString, expected);
    QString result;
    switch (kind) {
    case 0: result = TExtractOptions::forNotationAnswer(text, previous); break;
    case 1: result = TExtractOptions::withoutRanges(text); break;
    case 2: result = TExtractOptions::withBothChordRows(text); break;
    case 3: result = TExtractOptions::withoutPlay(text); break;
    default: result = TExtractOptions::playWhatIsViewed(text); break;
    }
    QCOMPARE(result, expected);
}

void TestExtractOptions::defaults()
{
    TNotationScore one;
    fillScore(one, 1, {"O5L1C"});
    QCOMPARE(one.defaultExtractOptions(true, true, true), QStringLiteral("Play 0;View 0;Edit 0;"));
    TNotationScore two;
    fillScore(two, 2, {"O5L1C"});
    // With two parts the edit list is written but names no part, whereas a single part was named.
    QCOMPARE(two.defaultExtractOptions(false, true, true), QStringLiteral("View 0,1;Edit ;"));
    QCOMPARE(two.defaultExtractOptions(true, false, false), QStringLiteral("Play 0,1;"));
    QCOMPARE(two.defaultExtractOptions(false, false, false), QString());
}

void TestExtractOptions::applyToTwoParts()
{
    TNotationScore score;
    twoParts(score);
    TExtractOptions o;
    // The range 0,1,1 means measures 1 to 1 of part 0, so bars 0 and 2 must keep their voices.
    QVERIFY(o.parse(QStringLiteral("View 0;Edit 0;XBLN;XKSG;XTSG;0,1,1;")));
    QVERIFY(score.applyExtractOptions(o, false, false, false));
    QCOMPARE(score.partCount(), 1);
    // The brace reached over to part 1, which the view leaves out.
    QVERIFY(!score.partAt(0)->hasBrace);
    QVERIFY(score.partAt(0)->editable);
    QVERIFY(!score.barLineTypesAuto);
    QVERIFY(!score.timeSigDraw);
    QCOMPARE(score.barCount(), 3);
    QCOMPARE(score.barAt(0)->barLineType, int(nbtNone));
    QCOMPARE(score.barAt(1)->barLineType, int(nbtNone));
    QVERIFY(score.barAt(2)->barLineType != int(nbtNone));   // the final bar line stays
    // selection mode 0 empties the measures of the range
    QCOMPARE(score.partAt(0)->measureAt(1)->voiceCount(), 0);
    QVERIFY(score.partAt(0)->measureAt(0)->voiceCount() > 0);
    QVERIFY(score.partAt(0)->measureAt(2)->voiceCount() > 0);
}

void TestExtractOptions::applyMarksTicks()
{
    TNotationScore score;
    twoParts(score);
    TExtractOptions o;
    // Both ends of a tick range are included: in bar 2 of part 1 the quarters starting at 0 and
    // 2400 are marked, which gives 2.
    QVERIFY(o.parse(QStringLiteral("View 0,1;XBLF;1,2,0,2400;0,0,1;")));
    // In mode 0 the range 0,0,1 would empty bars 0 and 1 of part 0, and the counts of 4 below
    // would be 0.
    o.selectionMode = 1;
    QVERIFY(score.applyExtractOptions(o, false, false, false));
    QCOMPARE(score.partCount(), 2);
    QCOMPARE(score.barAt(2)->barLineType, int(nbtNone));
    QVERIFY(!score.systemLineDraw);
    // ticks 0 to 2400 of bar 2 of part 1: its first two quarters
    QCOMPARE(editableEvents(score.partAt(1)->measureAt(2)), 2);
    QCOMPARE(editableEvents(score.partAt(1)->measureAt(1)), 0);
    // a measure range outside selection mode 0 is marked, not emptied
    QCOMPARE(editableEvents(score.partAt(0)->measureAt(0)), 4);
    QCOMPARE(editableEvents(score.partAt(0)->measureAt(1)), 4);
    QCOMPARE(editableEvents(score.partAt(0)->measureAt(2)), 0);
}

void TestExtractOptions::rangesNeedView()
{
    TNotationScore score;
    twoParts(score);
    TExtractOptions o;
    // There is no View list here, so the range has no effect; otherwise it would empty all three
    // bars of part 0.
    QVERIFY(o.parse(QStringLiteral("Play 0;0,0,2;")));
    QVERIFY(score.applyExtractOptions(o, false, false, false));
    QCOMPARE(score.partCount(), 2);
    for (int m = 0; m < 3; ++m)
        QVERIFY(score.partAt(0)->measureAt(m)->voiceCount() > 0);
    QVERIFY(score.partAt(0)->playable);
    QVERIFY(!score.partAt(1)->playable);

    // a negative part ends the ranges; a missing part or measure is skipped
    TNotationScore other;
    twoParts(other);
    // Taken in order: part 5 and measure 9 do not exist and are passed over, 1,0,0 empties bar 0
    // of part 1, and -1 stops the walk before 0,2,2 can empty bar 2 of part 0.
    QVERIFY(o.parse(QStringLiteral("View 0,1;5,0,1;0,9,9;1,0,0;-1,1,1;0,2,2;")));
    QVERIFY(other.applyExtractOptions(o, false, false, false));
    QCOMPARE(other.partAt(1)->measureAt(0)->voiceCount(), 0);
    QVERIFY(other.partAt(0)->measureAt(2)->voiceCount() > 0);
}

// The class is declared in this source file, so its moc output has to be included here too.
QTEST_MAIN(TestExtractOptions)
#include "tst_extractoptions.moc"
