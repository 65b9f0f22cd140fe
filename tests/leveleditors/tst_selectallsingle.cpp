/*
 * Checks a selector with three radio buttons: the first means all and yields 0, the other two
 * yield the value of their own chooser, a combo box or, after setUseListBoxes(true), a list. Real
 * mouse clicks drive most checks, so value, enabled state and signal are tested together.
 */
#include <QtTest>

#include <QRadioButton>
#include <QSignalSpy>

#include "leveleditors/selectallsingle.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

class TestSelectAllSingle : public QObject
{
    Q_OBJECT
private slots:
    void optionZeroMeansAll();
    void comboFollowsItsRadio();
    void listValues();
    void hidingRadioTwoHidesItsChooser();
};

namespace {
void fill(TSelectAllSingle &w)
{
    // The argument after the items is the value to select, so radio 1 yields 16 here and not the
    // first entry, 15.
    w.comboBox1()->setList({{15, QStringLiteral("Grade 1")}, {16, QStringLiteral("Grade 2")}}, 16, 15);
    w.comboBox2()->setList({{7, QStringLiteral("Other")}}, 7, 7);
}
void click(QAbstractButton *b)
{
    // Clicks near the left edge, on the indicator. A radio button stretched wider than its text
    // ignores a click in its empty part, which the default centre position might hit.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
}
} // namespace

void TestSelectAllSingle::optionZeroMeansAll()
{
    TSelectAllSingle w;
    fill(w);
    w.show();
    QCOMPARE(w.checkedRadio(), 0);
    QCOMPARE(w.currentValue(), 0);
    click(w.radioButton(1));
    QCOMPARE(w.currentValue(), 16);
    click(w.radioButton(2));
    QCOMPARE(w.currentValue(), 7);
    click(w.radioButton(0));
    QCOMPARE(w.currentValue(), 0);
}

void TestSelectAllSingle::comboFollowsItsRadio()
{
    TSelectAllSingle w;
    fill(w);
    w.show();
    QSignalSpy spy(&w, &TSelectAllSingle::radioClicked);
    QVERIFY(!w.comboBox1()->isEnabled());
    QVERIFY(!w.comboBox2()->isEnabled());
    click(w.radioButton(1));
    QVERIFY(w.comboBox1()->isEnabled());
    QVERIFY(!w.comboBox2()->isEnabled());
    click(w.radioButton(2));
    QVERIFY(!w.comboBox1()->isEnabled());
    QVERIFY(w.comboBox2()->isEnabled());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
}

void TestSelectAllSingle::listValues()
{
    TSelectAllSingle w;
    w.setUseListBoxes(true);
    w.listWidget1()->setList({{3, QStringLiteral("Three")}, {4, QStringLiteral("Four")}}, 4, 3, false, 0);
    w.show();
    QVERIFY(w.comboBox1()->isHidden());
    QVERIFY(!w.listWidget1()->isHidden());
    click(w.radioButton(1));
    QCOMPARE(w.currentValue(), 4);
}

void TestSelectAllSingle::hidingRadioTwoHidesItsChooser()
{
    TSelectAllSingle w;
    // isVisible() is true only once the parent is shown as well, so the widget has to be shown
    // first.
    w.show();
    QVERIFY(w.radio2Visible());
    QVERIFY(w.comboBox2()->isVisible());
    w.setRadio2Visible(false);
    QVERIFY(!w.radio2Visible());
    QVERIFY(!w.radioButton(2)->isVisible());
    QVERIFY(!w.comboBox2()->isVisible());
    QVERIFY(!w.findChild<QWidget *>(QStringLiteral("verticalSpacer2"))->isVisible());
    QVERIFY(w.findChild<QWidget *>(QStringLiteral("verticalSpacer1"))->isVisible());
    w.setRadio2Visible(true);
    QVERIFY(w.comboBox2()->isVisible());
    w.setUseListBoxes(true);
    QVERIFY(!w.comboBox2()->isVisible());
    QVERIFY(w.listWidget2()->isVisible());
    // Hiding must reach whichever chooser is in use, which is now the list and no longer the combo
    // box.
    w.setRadio2Visible(false);
    QVERIFY(!w.listWidget2()->isVisible());
}

QTEST_MAIN(TestSelectAllSingle)
#include "tst_selectallsingle.moc"
