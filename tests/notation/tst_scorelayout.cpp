#include "notation/musicfont.h"
#include "notation/system.h"
#include "recordingcanvas.h"
#include "scorefixture.h"
#include "timesigfixture.h"

#include <QtTest>

class TestScoreLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void picture();
};

void TestScoreLayout::picture()
{
    TNotationScore score;
    score.justified = njMulti;
    score.viewWidth = 500;
    score.viewHeight = 400;
    fillScore(score, 2, {"O5L4CDEF", "L8CDEFGABO6C", "L2GE", "L1C", "L4CEG", "L8GFEDL4CR"});
    score.partAt(0)->partName = "Flute";
    score.partAt(1)->partName = "Piano";
    score.partAt(0)->hasBrace = true;
    const QImage image = renderScore(score);
    QVERIFY(score.systemCount() >= 1);
    QVERIFY(!image.isNull());
}

QTEST_MAIN(TestScoreLayout)
#include "tst_scorelayout.moc"
