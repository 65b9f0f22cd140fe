/*
 * Runs reports on a seeded school and inspects the results: PDF text, title, page count and ink
 * through command line tools, the CSV header and row count, and page text taken directly from a
 * run. The school and the temporary directory are set up once and shared by the test functions, so
 * initTestCase() has to succeed first. Two checks read the report definition XML without running a
 * report, one for heading widths and one for untranslated words. Another runs a Python generator
 * in its check mode and looks at the exit code.
 */
#include <QtTest>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "courses/syllabus.h"
#include "reports/reportrun.h"
#include "reportschool.h"
#include "tests/support/testtranslator.h"

namespace {
// Returns the standard output of a program, or an empty string when it can't start or takes over
// 30 seconds. The exit code and error output are not passed on, so callers notice a failure by the
// text or file they then miss.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

// Every supplied report type on the seeded school: a PDF holding its title,
// captions and the school's names and scores, and a CSV of its rows.
class TestReportTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyType_data();
    void everyType();
    void contentScriptIsCurrent();
    void headingsFitTheirBoxes();
    void activityHeadersNameTheChosenSelection_data();
    void activityHeadersNameTheChosenSelection();
    void expressionTextsAreTranslated();
    void reportInTheProgramLanguage();

private:
    // Seeded once in initTestCase(); the class, user and test numbers and the names expected in
    // the data rows refer to its contents.
    TReportSchool school;
    QTemporaryDir dir;
};

namespace {
// Date and time columns take the system locale's short formats: the run fixes that locale before anything reads it.
const bool systemLocaleFixed = qputenv("LC_ALL", "en_US.UTF-8");
}

// Qt Test calls this before the first test function and runs none of them if it fails.
void TestReportTypes::initTestCase()
{
    // The variable is set during static initialisation, before main() creates the application.
    // Without it the short dates expected below, such as 3/1/24, would depend on the machine.
    QVERIFY(systemLocaleFixed);
    // The default locale is separate from the system locale, so it is fixed as well.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    programSettings()->REPORT_PAPER = QStringLiteral("A4");
    QVERIFY2(school.setUp(), qPrintable(school.error));
    // run() gives the same empty string for a missing tool as for one that printed nothing, so a
    // missing tool is reported here by its name.
    for (const char *tool : {"pdfinfo", "pdftotext", "pdftoppm", "python3"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
}

// Each row is one report run with its selection and the expected output. A class, user, syllabus
// or test number of 0 means that the row makes no such selection.
void TestReportTypes::everyType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("syllabusNum");
    // True limits the report to 1 to 31 March 2024; false leaves the dates as TReportParams sets
    // them.
    QTest::addColumn<bool>("march");
    // The exact page count, or -1 to ask only for at least one page.
    QTest::addColumn<int>("pages");
    // Each text must occur somewhere in the PDF text; their order is not checked.
    QTest::addColumn<QStringList>("texts");
    // The number of data rows without the header line, or -1 to leave it unchecked.
    QTest::addColumn<int>("csvRows");
    // A whole column name, since everyType() looks for it together with its surrounding quotes.
    QTest::addColumn<QString>("csvHeaderPart");
    QTest::addColumn<int>("testNum");
    QTest::newRow("1") << 1 << 1000001 << 0 << 0 << false << 1
                       << QStringList{"User List", "Violin 1", "Brook, Ada", "ada@school.test", "*****", "Teacher"} << 3
                       << "LOGIN_NAME" << 0;
    QTest::newRow("2") << 2 << 0 << 0 << 0 << false << 1
                       << QStringList{"Class Syllabuses and Options", "Violin 1", "Theory A", "Complete Syllabus"} << 3
                       << "RETRYWRONG" << 0;
    QTest::newRow("3") << 3 << 1000001 << 0 << 0 << false << 1
                       << QStringList{"Class Levels", "Violin 1", "Interval Comparison", "Major 3rd or Perfect 5th"} << 1
                       << "LEVEL_NAME" << 0;
    QTest::newRow("4") << 4 << 0 << 0 << 0 << false << 1
                       << QStringList{"Test Information", "Ear Test March", "Violin 1", "3/1/24", "Time limit: 10:00"}
                       // the seeded school's test and the supplied first-year test
                       << 5 << "TEST_NAME" << 0;
    QTest::newRow("15") << 15 << 0 << 0 << 0 << false << 1
                        << QStringList{"Course Information", "Intervals Term 1", "Violin 1", "Attempts: 2"} << -1
                        << "COURSE_NAME" << 0;
    QTest::newRow("6") << 6 << 0 << 0 << 15 << false << 1
                       << QStringList{"Syllabus Details", "Complete Syllabus", "Acoustic Grand Piano"} << 1
                       << "SYLLABUS_DESC" << 0;
    QTest::newRow("7") << 7 << 1000001 << 0 << 0 << true << 1
                       << QStringList{"Practise Results Overall", "Brook, Ada", "80.00", "Carter, Ben", "50.00", "2:05",
                                      "3/1/24 to 3/31/24"}
                       << 2 << "DETAILED_PERCENT" << 0;
    QTest::newRow("8") << 8 << 1000001 << 0 << 0 << true << 1
                       << QStringList{"Practise Results by Syllabus", "Brook, Ada", "Complete Syllabus", "80.00"} << 2
                       << "SYLLABUS_NAME" << 0;
    QTest::newRow("9") << 9 << 1000001 << 0 << 0 << true << 1
                       << QStringList{"Practise Results by Topic", "Brook, Ada", "Interval Comparison", "80.00"} << 2
                       << "TOPIC_NAME" << 0;
    QTest::newRow("10") << 10 << 1000001 << 0 << 0 << true << 1
                        << QStringList{"Detailed Practise Results", "2nds and 3rds Ascending", "83.33", "75.00"} << 3
                        << "LEVEL_NAME" << 0;
    QTest::newRow("14") << 14 << 1000001 << 0 << 0 << false << 1
                        << QStringList{"Class Topics", "Interval Comparison", "Yes"} << 1 << "TOPIC_ACTIVE" << 0;
    QTest::newRow("20") << 20 << 0 << 0 << 0 << true << 1
                        << QStringList{"Inactive Students", "O'Dunn, Cleo", "Students with no practice results"} << 1
                        << "LOGIN_NAME" << 0;
    QTest::newRow("21") << 21 << 0 << 0 << 15 << false << -1
                        << QStringList{"Syllabus Levels", "Complete Syllabus", "Major 3rd or Perfect 5th"} << -1
                        << "LEVEL_DESC" << 0;
    QTest::newRow("23") << 23 << 1000001 << 0 << 0 << true << 1
                        << QStringList{"Activity Summary", "Brook, Ada", "Practice", "Interval Comparison", "Test",
                                       "Ear Test March", "Course", "Intervals Term 1"}
                        << 6
                        << "ACTIVITY_NAME" << 0;
    // The only row that selects by user instead of by class.
    QTest::newRow("24") << 24 << 0 << 1000001 << 0 << true << 1
                        << QStringList{"Activity by Date", "Brook, Ada", "3/12/24", "3/11/24", "3/7/24"} << 5
                        << "STATS_DATE" << 0;
    QTest::newRow("5") << 5 << 0 << 0 << 0 << false << -1
                       << QStringList{"Test Entries", "Ear Test March", "Major 3rd or Perfect 5th", "2nds and 3rds"}
                       << -1 << "LEVEL_NAME" << 0;
    QTest::newRow("11") << 11 << 1000001 << 0 << 0 << true << 1
                        << QStringList{"Test Results by Entry", "Brook, Ada", "Attempt 2", "100.00", "93.33",
                                       "Carter, Ben", "Attempt 1 (not completed)", "30.00", "20.00", "Latest"}
                        << 4 << "SCORE_PERCENT" << 0;
    QTest::newRow("12") << 12 << 1000001 << 0 << 0 << true << 1
                        << QStringList{"Test Status", "Ear Test March", "Brook, Ada", "Carter, Ben", "Yes"} << 2
                        << "ATTEMPTED" << 0;
    QTest::newRow("13") << 13 << 1000001 << 0 << 0 << true << 1
                        << QStringList{"Test Results Overall", "Brook, Ada", "Ear Test March", "93.33", "Carter, Ben",
                                       "20.00"}
                        << 2 << "STATS_DATE_START" << 0;
    // Type 13 again, for a single test and no class. No class caption is passed in this case, so
    // "Violin 1" has to come from the report's own data.
    QTest::newRow("13 one test") << 13 << 0 << 0 << 0 << true << 1
                                 << QStringList{"Test Results Overall", "Ear Test March", "Violin 1", "Brook, Ada",
                                                "93.33", "Carter, Ben"}
                                 << 2 << "SCORE_PERCENT" << 1000021;
    QTest::newRow("16") << 16 << 0 << 0 << 0 << false << -1
                        << QStringList{"Course Entries", "Intervals Term 1", "Seconds and Thirds", "Display"} << -1
                        << "ENTRY_TITLE" << 0;
    QTest::newRow("17") << 17 << 1000001 << 0 << 0 << false << 1
                        << QStringList{"Course Results by Entry", "Brook, Ada", "Intervals Term 1", "Attempt 1",
                                       "Seconds and Thirds", "70.00"}
                        << 2 << "ENTRY_TYPE_DESC" << 0;
    QTest::newRow("18") << 18 << 1000001 << 0 << 0 << false << 1
                        << QStringList{"Course Status", "Intervals Term 1", "Brook, Ada", "Carter, Ben", "No"} << 2
                        << "ATTEMPTED" << 0;
    QTest::newRow("19") << 19 << 1000001 << 0 << 0 << false << 1
                        << QStringList{"Course Results Overall", "Brook, Ada", "Intervals Term 1", "1 of 2", "70.00"}
                        << 1 << "COMPLETED" << 0;

}

// Turns a data row into report parameters, prepares them, writes a PDF and a CSV from the same
// TReportRun and checks both files.
void TestReportTypes::everyType()
{
    QFETCH(int, type);
    QFETCH(int, classNum);
    QFETCH(int, userNum);
    QFETCH(int, syllabusNum);
    QFETCH(bool, march);
    QFETCH(int, pages);
    QFETCH(QStringList, texts);
    QFETCH(int, csvRows);
    QFETCH(QString, csvHeaderPart);
    QFETCH(int, testNum);
    // The result of findType() is dereferenced further down for the title, so an unknown type has
    // to stop the test here.
    QVERIFY2(reportTypes.findType(type), "type not supplied");
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = type;
    p.classNum = classNum;
    if (classNum)
        p.classCaption = QStringLiteral("Violin 1");
    p.userNum = userNum;
    p.testNum = testNum;
    if (testNum) {
        p.testCaption = QStringLiteral("Ear Test March");
        // Only the row for a single test asks for this XML index; the others keep the one
        // TReportParams starts with.
        p.reportXmlIndex = 1;
    }
    p.syllabusNum = syllabusNum;
    p.syllabusLevels = type == 21;
    // Type 20 needs to know which kind of inactivity to list; its row expects the caption
    // "Students with no practice results" for kind 1.
    p.inactiveKind = type == 20 ? 1 : 0;
    if (march) {
        p.dateFrom = QDate(2024, 3, 1);
        p.dateTo = QDate(2024, 3, 31);
    }
    TTaskResult r;
    // Has to come before the run, as it completes the parameters that the report works from.
    QVERIFY2(p.prepareReport(r), qPrintable(r.text()));
    // The report gets the address of p, so p is declared first and outlives it.
    TReportRun report(&p);
    // Both rows of type 13 use the name type13.pdf. That works because rows run one after another
    // and each reads its files before the next one starts.
    const QString pdf = dir.filePath(QStringLiteral("type%1.pdf").arg(type));
    // runToPdf() and exportCsv() return an error text, which is empty on success.
    QCOMPARE(report.runToPdf(pdf), QString());
    // The -layout option keeps texts of one printed line together, and the final "-" sends the
    // result to standard output, where run() picks it up.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString &t : texts)
        QVERIFY2(text.contains(t), qPrintable(QStringLiteral("'%1' missing in:\n%2").arg(t, text)));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // the document is titled with the report's name
    const QString title = QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)")).match(info).captured(1).trimmed();
    QCOMPARE(title, reportTypes.findType(type)->displayTitle);
    // Without a match the captured text is empty and toInt() gives 0, which fails both branches
    // below.
    const int pageCount = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    if (pages > 0)
        QCOMPARE(pageCount, pages);
    else
        QVERIFY(pageCount >= 1);
    // No extension here, because pdftoppm adds .png itself; with -singlefile it adds no page
    // number either.
    const QString png = dir.filePath(QStringLiteral("type%1").arg(type));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    // pdftoppm prints nothing useful to check, so its success shows in whether the image loads.
    QImage image(png + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 250;
    // At least one percent of the pixels must be darker than near white, so a blank page fails. At
    // 30 dpi an A4 page has about 248 by 351 pixels, which asks for some 870 dark ones.
    QVERIFY2(dark * 100 >= image.width() * image.height(), qPrintable(QString::number(dark)));

    const QString csv = dir.filePath(QStringLiteral("type%1.csv").arg(type));
    QCOMPARE(report.exportCsv(csv), QString());
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Dropping empty parts removes the piece after the last line break, so the list holds the
    // header and the data lines only.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // value(0) gives an empty string for an empty file, so the check fails instead of reading past
    // the end of the list.
    QVERIFY2(lines.value(0).contains(QLatin1Char('"') + csvHeaderPart + QLatin1Char('"')), qPrintable(lines.value(0)));
    for (const QString &omitted : qAsConst(p.csvOmittedColumns))
        QVERIFY(!lines.value(0).contains(QLatin1Char('"') + omitted + QLatin1Char('"')));
    // One line is the header: type 1 expects 3 rows and so 4 lines.
    if (csvRows >= 0)
        QCOMPARE(lines.size() - 1, csvRows);
}

// Runs the generator with --check and takes exit code 0 as the pass mark. SELVANE_SOURCE_DIR must
// be a string literal, as it is joined to the path at compile time.
void TestReportTypes::contentScriptIsCurrent()
{
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral(SELVANE_SOURCE_DIR "/tools/generators/make_report_content.py"),
                                        QStringLiteral(SELVANE_SOURCE_DIR), QStringLiteral("--check")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
}


// Every heading of the supplied definitions fits its box at its own font, so
// no column title is cut or runs into the next one.
void TestReportTypes::headingsFitTheirBoxes()
{
    // Only the resolution of this image matters: 2835 dots per metre are 72 dots per inch, so one
    // unit of text width is one point.
    QImage device(4, 4, QImage::Format_ARGB32);
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    // Label widths are given in millimetres: a width of 25.4 becomes 72 points.
    const qreal ptPerMm = 72.0 / 25.4;
    // This local dir hides the member of the same name, which is the temporary directory.
    QDir dir(QStringLiteral(SELVANE_SOURCE_DIR "/reports/definitions"));
    const QStringList files = dir.entryList({QStringLiteral("report_*.xml")});
    // With no files the loop would check nothing and the test would still pass.
    QVERIFY(!files.isEmpty());
    QStringList tooWide;
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("label"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            // A wrapping label can continue on another line, so its full text may be wider than
            // the box.
            if (a.value(QLatin1String("wrap")) == QLatin1String("true"))
                continue;
            QFont font(a.hasAttribute(QLatin1String("font")) ? a.value(QLatin1String("font")).toString()
                                                               : QStringLiteral("Liberation Sans"));
            font.setPointSizeF(a.hasAttribute(QLatin1String("size")) ? a.value(QLatin1String("size")).toDouble() : 9);
            font.setBold(a.value(QLatin1String("bold")) == QLatin1String("true"));
            font.setItalic(a.value(QLatin1String("italic")) == QLatin1String("true"));
            const qreal width = a.value(QLatin1String("w")).toDouble() * ptPerMm;
            // Taken before readElementText(), which moves the reader on to the closing tag.
            const qint64 line = xml.lineNumber();
            // A child element inside a label is an error for this call and shows up in hasError()
            // after the loop.
            const QString text = xml.readElementText();
            // Labels that are too wide are collected as file, line and text, so one run lists them
            // all.
            if (QFontMetricsF(font, &device).horizontalAdvance(text) > width)
                tooWide << QStringLiteral("%1:%2 %3").arg(name).arg(line).arg(text);
        }
        // atEnd() is also true after a parse error, so only this check tells a complete read from
        // one that broke off.
        QVERIFY2(!xml.hasError(), qPrintable(name + QLatin1Char(' ') + xml.errorString()));
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
}

// The activity reports run for one class or one user; the header names only
// the one chosen, without an empty caption for the other.
void TestReportTypes::activityHeadersNameTheChosenSelection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("byClass");
    QTest::newRow("23 class") << 23 << true;
    QTest::newRow("23 user") << 23 << false;
    QTest::newRow("24 class") << 24 << true;
    QTest::newRow("24 user") << 24 << false;
}

// Sets either the class or the user, never both, and reads the first page from the run itself
// without going through a PDF.
void TestReportTypes::activityHeadersNameTheChosenSelection()
{
    QFETCH(int, type);
    QFETCH(bool, byClass);
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = type;
    if (byClass) {
        p.classNum = 1000001;
        p.classCaption = QStringLiteral("Violin 1");
    } else {
        p.userNum = 1000001;
        p.loginCaption = QStringLiteral("Brook, Ada");
    }
    p.dateFrom = QDate(2024, 3, 1);
    p.dateTo = QDate(2024, 3, 31);
    TTaskResult r;
    QVERIFY2(p.prepareReport(r), qPrintable(r.text()));
    TReportRun report(&p);
    // runReport() is called directly here, so the XML chosen by prepareReport() has to be handed
    // over first.
    report.setReportXml(p.reportXml);
    QVERIFY(report.runReport());
    // contains() on this list compares whole lines, so "Class:" must stand alone as a text and not
    // merely be part of one.
    const QStringList texts = report.pages().pageText(0).split(QLatin1Char('\n'));
    // Comparing with byClass demands the caption in one case and its absence in the other.
    QCOMPARE(texts.contains(QStringLiteral("Class:")), byClass);
    QCOMPARE(texts.contains(QStringLiteral("Student:")), !byClass);
    QVERIFY(texts.contains(byClass ? QStringLiteral("Violin 1") : QStringLiteral("Brook, Ada")));
}

// Every word an expression of a supplied definition shows reaches the
// translation: its literals with letters are given to tr().
void TestReportTypes::expressionTextsAreTranslated()
{
    QDir dir(QStringLiteral(SELVANE_SOURCE_DIR "/reports/definitions"));
    const QStringList files = dir.entryList({QStringLiteral("report_*.xml")});
    // Matches a call from tr( to the closing quote of its first literal. In a ? tr('Yes') : 'No'
    // it removes tr('Yes' and leaves 'No', which is then reported as bare.
    const QRegularExpression translated(QStringLiteral("tr\\('[^']*'"));
    const QRegularExpression literal(QStringLiteral("'([^']*)'"));
    QStringList bare;
    int calls = 0;
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // Any element may carry printWhen; a missing attribute gives an empty script, which
            // adds nothing. It is read before readElementText() moves the reader on.
            QStringList scripts{xml.attributes().value(QLatin1String("printWhen")).toString()};
            if (xml.name() == QLatin1String("expr"))
                scripts << xml.readElementText();
            // Taken by value, since the translated calls are cut out of the script below.
            for (QString script : qAsConst(scripts)) {
                calls += script.count(translated);
                script.remove(translated);
                // Literals without letters, such as '-', need no translation and pass.
                for (auto m = literal.globalMatch(script); m.hasNext();)
                    if (m.next().captured(1).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                        bare << name + QLatin1String(": ") + script;
            }
        }
    }
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
    // Guards against a pass with nothing examined, for instance when no definition file was found
    // or the pattern no longer matches the scripts.
    QVERIFY(calls > 20);
}

// With the program in another language a report's headings, labels, page
// numbers and the words its expressions show come translated.
void TestReportTypes::reportInTheProgramLanguage()
{
    const QString language = programSettings()->LANG_CURRENT;
    // Set before the report object is created, so that its language() comes out as "fr".
    programSettings()->LANG_CURRENT = QStringLiteral("fr_FR");
    // The texts are registered under the context TReportRun, and the English source has to match
    // exactly, including the colon in "Class:".
    TTestTranslator french;
    french.add("TReportRun", "Class Syllabuses and Options", QStringLiteral("Programmes et options des classes"));
    french.add("TReportRun", "Retry wrong", QStringLiteral("Reprise"));
    french.add("TReportRun", "Class:", QStringLiteral("Classe :"));
    // The translation keeps both place markers, so that the numbers can be filled in: page 1 of 1
    // becomes "Page 1 sur 1".
    french.add("TReportRun", "Page %1 of %2", QStringLiteral("Page %1 sur %2"));
    french.add("TReportRun", "Yes", QStringLiteral("Oui"));
    french.add("TReportRun", "No", QStringLiteral("Non"));
    french.add("TReportRun", "Syllabus", QStringLiteral("Programme"));
    french.add("TReportRun", "Disabled", QStringLiteral("Désactivé"));
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = 2;
    TTaskResult r;
    QVERIFY2(p.prepareReport(r), qPrintable(r.text()));
    TReportRun report(&p);
    QCOMPARE(report.language(), QStringLiteral("fr"));
    report.setReportXml(p.reportXml);
    QVERIFY2(report.runReport(), qPrintable(report.lastErrorMessage()));
    // The pages are finished by now, so the language can go back. A failed check below leaves the
    // function at once, and the setting is then already restored.
    programSettings()->LANG_CURRENT = language;
    const QStringList texts = report.pages().pageText(0).split(QLatin1Char('\n'));
    for (const QString &t : {QStringLiteral("Programmes et options des classes"), QStringLiteral("Reprise"),
                             QStringLiteral("Classe :"), QStringLiteral("Page 1 sur 1")})
        QVERIFY2(texts.contains(t), qPrintable(t + QLatin1String(" missing in ") + texts.join(QLatin1String(" | "))));
    // Either word will do, as the options of the seeded classes decide which of them is printed.
    QVERIFY(texts.contains(QStringLiteral("Oui")) || texts.contains(QStringLiteral("Non")));
    // Only a line that consists of the English word alone counts, so a name from the data such as
    // "Complete Syllabus" may stay as it is.
    for (const QString &english : {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Syllabus"),
                                   QStringLiteral("Disabled"), QStringLiteral("Class:")})
        QVERIFY2(!texts.contains(english), qPrintable(english));
}

QTEST_MAIN(TestReportTypes)
#include "tst_types.moc"
