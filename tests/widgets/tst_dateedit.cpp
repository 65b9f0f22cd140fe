#include <QtTest>
#include <QLineEdit>

#include "widgets/dateedit.h"

// A date box at the size it asks for shows every date of its format whole,
// not only the first and last of its range.
class TestDateEdit : public QObject
{
    Q_OBJECT
private slots:
    void widestDateFits_data();
    void widestDateFits();
};

void TestDateEdit::widestDateFits_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::newRow("day name, short month") << "ddd d MMM yyyy" << QDate(2026, 12, 16);
    QTest::newRow("Saturday in September") << "ddd d MMM yyyy" << QDate(2030, 9, 28);
    QTest::newRow("long names") << "dddd d MMMM yyyy" << QDate(2027, 9, 22);
}

void TestDateEdit::widestDateFits()
{
    QFETCH(QString, format);
    QFETCH(QDate, date);
    TDateEdit box;
    box.setLocale(QLocale::c());
    box.setCalendarPopup(true);
    box.setMinimumDate(QDate(2015, 1, 1));
    box.setDisplayFormat(format);
    box.setDate(date);
    box.resize(box.sizeHint());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *edit = box.findChild<QLineEdit *>();
    QVERIFY(edit);
    QVERIFY2(edit->width() >= edit->fontMetrics().horizontalAdvance(box.text()),
             qPrintable(QStringLiteral("%1: %2 < %3").arg(box.text()).arg(edit->width())
                            .arg(edit->fontMetrics().horizontalAdvance(box.text()))));
    // a larger font asks for more
    const int before = box.sizeHint().width();
    QFont f = box.font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    box.setFont(f);
    QVERIFY(box.sizeHint().width() > before);
}

QTEST_MAIN(TestDateEdit)
#include "tst_dateedit.moc"
