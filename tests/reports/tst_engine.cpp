/*
 * Runs the report engine over small generated queries and checks the finished pages, the PDF file
 * and the CSV export. Most tests build a definition with numbersDefinition(), pair it with a query
 * in params(), give both to a TReportRun and read the outcome back through pages(). Before
 * runReport() the definition is set on the run, while runToPdf() and a direct exportCsv() get by
 * with the parameters. The database, the temporary directory, the program settings and the default
 * locale are shared, so a test that changes a setting relies on init() or puts it back itself.
 */
#include <QtTest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "courses/syllabus.h"
#include "reports/reportdatasource.h"
#include "reports/reportrun.h"
#include "reportschool.h"

namespace {
// Gives the rows 1 to %1, so it has to go through arg() before use. G cycles 1, 2, 0; D is a true
// date while D2 is the same day as text. Firebird stops recursion at 1024 levels, which bounds the
// row count.
const char *numbersSql = "with recursive n(i) as (select 1 from rdb$database union all select i + 1 from n "
                         "where i < %1) select i as NUM, mod(i, 3) as G, cast('2024-03-05' as date) as D, "
                         "'2024-03-05' as D2, cast('2024-03-05 09:15:00' as timestamp) as TS from n";

// Heights are in millimetres, and the page counts expected below are worked out from them.
// extraGroup lands between the page header and the detail, formats inside the detail band after
// NUM. One arg() call fills in both, so a percent sign in the first is not taken for a
// placeholder.
QString numbersDefinition(const QString &extraGroup = QString(), const QString &formats = QString())
{
    return QStringLiteral(
               "<report version=\"1\" orientation=\"portrait\">"
               "<datasource id=\"main\" kind=\"sql\"/>"
               "<pageHeader height=\"10\"><label x=\"0\" y=\"0\" w=\"100\" h=\"6\" bold=\"true\">Numbers</label>"
               "</pageHeader>%1"
               "<detail datasource=\"main\" height=\"6\"><field x=\"0\" y=\"0\" w=\"20\" h=\"5\" column=\"NUM\" "
               "type=\"number\"/>%2</detail>"
               "<pageFooter height=\"8\"><pageNumber x=\"100\" y=\"1\" w=\"80\" h=\"5\" align=\"right\"/>"
               "</pageFooter></report>")
        .arg(extraGroup, formats);
}
}

class TestReportEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void brokenDefinitions_data();
    void brokenDefinitions();
    void twoDataSourcesRunTheQuery();
    void pagesOfTheirBands();
    void endlessIsOnePage();
    void groupsStartNewPages();
    void footersPrintTheirGroupsLastRow();
    void formats();
    void decimalsInTheLocale();
    void textsKeepToTheirBoxes();
    void ellipsisAtTheBoxEdge_data();
    void ellipsisAtTheBoxEdge();
    void scriptRowsOfAnyColumnName_data();
    void scriptRowsOfAnyColumnName();
    void emptyResultPrintsNoData();
    void queryError();
    void cancelAfterPage2LeavesNoFile();
    void csv();
    void csvFetchErrorKeepsOldFile();
    void csvWritesThePreviewsRows();

private:
    // Sets the query and the definition directly instead of through prepareReport(). The caller
    // has to keep the result alive as long as the run, which gets only the raw pointer.
    std::unique_ptr<TReportParams> params(const QString &sql, const QString &xml)
    {
        auto p = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
        p->sqlText = sql;
        p->reportXml = xml;
        return p;
    }
    TReportSchool school;
    QTemporaryDir dir;
};

void TestReportEngine::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(school.setUp(), qPrintable(school.error));
}

void TestReportEngine::init()
{
    // Runs before each test, so the paper set by endlessIsOnePage() does not reach the next one.
    programSettings()->REPORT_PAPER = QStringLiteral("A4");
}

void TestReportEngine::brokenDefinitions_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("message");
    // The column is where the tag ends: two blanks and the nine characters of the banner tag make
    // 11. Messages are compared by their start only, so a row may leave out the parser's own
    // wording.
    QTest::newRow("unknown element") << "<report>\n  <banner/></report>"
                                     << "Report definition error: unknown element 'banner' at line 2, column 11.";
    QTest::newRow("unknown attribute") << "<report colour=\"red\"/>"
                                       << "Report definition error: unknown attribute 'colour' of 'report' at line 1";
    QTest::newRow("doctype") << "<!DOCTYPE report [<!ENTITY x \"y\">]><report/>"
                             << "Report definition error: a document type declaration is not allowed";
    QTest::newRow("not closed") << "<report><detail>" << "Report definition error: ";
    QTest::newRow("bad expression") << "<report><detail><expr>row.(</expr></detail></report>"
                                    << "Report expression error in 'row.(': ";
    QTest::newRow("empty") << "" << "Report definition is empty.";
    QString big = QStringLiteral("<report><detail>");
    for (int i = 0; i < 10001; ++i)
        big += QStringLiteral("<line/>");
    QTest::newRow("too many items") << big + "</detail></report>"
                                    << "Report definition error: more than 10000 items";
    // The blanks alone fill 1 MiB exactly; the enclosing tags take the text over the limit.
    QTest::newRow("too large") << QStringLiteral("<report>") + QString(1024 * 1024, QLatin1Char(' ')) + "</report>"
                               << "Report definition error: the definition is larger than 1 MiB";
}

void TestReportEngine::brokenDefinitions()
{
    QFETCH(QString, xml);
    QFETCH(QString, message);
    // A bare TReportEngine has no parameters and no query, so each of these errors has to be found
    // from the definition alone.
    TReportEngine engine;
    engine.setReportXml(xml);
    QVERIFY(!engine.runReport());
    QVERIFY2(engine.lastErrorMessage().startsWith(message), qPrintable(engine.lastErrorMessage()));
}

void TestReportEngine::twoDataSourcesRunTheQuery()
{
    // The first source carries a query of its own and the second none; both must end up with the
    // query of the parameters. The replace needs the datasource element exactly as
    // numbersDefinition() writes it, or one source remains and the counts fail.
    QString xml = numbersDefinition();
    xml.replace(QStringLiteral("<datasource id=\"main\" kind=\"sql\"/>"),
                QStringLiteral("<datasource id=\"main\" kind=\"sql\">select 1 from rdb$database</datasource>"
                               "<datasource id=\"other\" kind=\"sql\"/>"));
    auto p = params(QString::fromLatin1(numbersSql).arg(5), xml);
    TReportRun run(p.get());
    run.setReportXml(xml);
    QSignalSpy opened(&run, &TReportEngine::dataSourceOpen);
    QVERIFY2(run.runReport(), qPrintable(run.lastErrorMessage()));
    QCOMPARE(opened.count(), 2);
    QCOMPARE(run.dataSources().size(), 2);
    for (TReportSqlDataSource *ds : run.dataSources())
        QCOMPARE(ds->sql(), p->sqlText);
}

void TestReportEngine::pagesOfTheirBands()
{
    // 267 mm of A4 less 10 mm header and 8 mm footer hold 41 rows of 6 mm.
    auto p = params(QString::fromLatin1(numbersSql).arg(120), numbersDefinition());
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QSignalSpy progress(&run, &TReportEngine::pageProgress);
    QVERIFY2(run.runReport(), qPrintable(run.lastErrorMessage()));
    // Two full pages take 82 rows and the third the other 38. Page 1 must show the total as well,
    // although it is known only when the last page has been laid out.
    QCOMPARE(run.pages().pageCount(), 3);
    QCOMPARE(progress.count(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(run.pages().pageText(i).contains(QStringLiteral("Page %1 of 3").arg(i + 1)));
    QVERIFY(run.pages().pageText(0).contains(QStringLiteral("\n41\n")));
    QVERIFY(!run.pages().pageText(0).contains(QStringLiteral("\n42\n")));
    QVERIFY(run.pages().pageText(2).contains(QStringLiteral("\n120\n")));
}

void TestReportEngine::endlessIsOnePage()
{
    programSettings()->REPORT_PAPER = QStringLiteral("A4~");
    auto p = params(QString::fromLatin1(numbersSql).arg(120), numbersDefinition());
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY(run.runReport());
    QCOMPARE(run.pages().pageCount(), 1);
    // 120 rows of 6 mm are 720 mm, about 2041 pt at 72 pt to 25.4 mm, where an A4 page has 842 pt.
    QVERIFY(run.pages().pages.at(0).size.height() > 120 * 6 * 72 / 25.4);
}

void TestReportEngine::groupsStartNewPages()
{
    const QString group = QStringLiteral("<group name=\"Syllabus\" by=\"G\" startsOnNewPage=\"true\"><header height=\"6\">"
                                         "<field x=\"0\" y=\"0\" w=\"30\" h=\"5\" column=\"G\"/></header></group>");
    // Rows 1, 2 and 3 have G 1, 2 and 0, so each row is a group of its own and gets its own page.
    auto p = params(QString::fromLatin1(numbersSql).arg(3) + QStringLiteral(" order by 2"), numbersDefinition(group));
    {
        TReportRun run(p.get());
        run.setReportXml(p->reportXml);
        QVERIFY(run.runReport());
        QCOMPARE(run.pages().pageCount(), 3);
    }
    // With report type 6 the same definition keeps its groups on one page, in spite of
    // startsOnNewPage. The type belongs to the parameters, so it is changed before the second run
    // is made from them.
    p->reportType = 6;
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY(run.runReport());
    QCOMPARE(run.pages().pageCount(), 1);
}

void TestReportEngine::footersPrintTheirGroupsLastRow()
{
    // Groups of G 0, 1, 2 over 1..6 ordered by G: 3 6 | 1 4 | 2 5.
    const QString group = QStringLiteral(
        "<group name=\"G\" by=\"G\"><footer height=\"6\"><expr x=\"0\" y=\"0\" w=\"60\" h=\"5\">"
        "'last ' + row.NUM + ' of ' + row.G</expr><field x=\"60\" y=\"0\" w=\"20\" h=\"5\" column=\"NUM\" "
        "type=\"number\" format=\"0.00\"/></footer></group>");
    auto p = params(QString::fromLatin1(numbersSql).arg(6) + QStringLiteral(" order by 2, 1"), numbersDefinition(group));
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY2(run.runReport(), qPrintable(run.lastErrorMessage()));
    const QString text = run.pages().pageText(0);
    for (const char *t : {"last 6 of 0", "last 4 of 1", "last 5 of 2", "6.00", "4.00", "5.00"})
        QVERIFY2(text.contains(QLatin1String(t)), qPrintable(text));
    // Group 0 is known to be over only when row 1 of the next group has been read. A footer that
    // used this newer row would print "last 1 of 1" instead of "last 6 of 0".
    QVERIFY2(!text.contains(QStringLiteral("last 1 of")), qPrintable(text));
}

void TestReportEngine::formats()
{
    const QString fields = QStringLiteral(
        "<field x=\"20\" y=\"0\" w=\"30\" h=\"5\" column=\"D\" type=\"date\"/>"
        "<field x=\"50\" y=\"0\" w=\"30\" h=\"5\" column=\"D2\"/>"
        "<field x=\"80\" y=\"0\" w=\"50\" h=\"5\" column=\"TS\" type=\"datetime\" format=\"MM/dd/yyyy HH:mm:ss\"/>");
    auto p = params(QString::fromLatin1(numbersSql).arg(1), numbersDefinition(QString(), fields));
    // D is a date field and takes the column format, giving 2024/03/05. D2 has the same format but
    // is a plain text field, so its 2024-03-05 stays as it is.
    p->columnFormats.insert(QStringLiteral("D"), QStringLiteral("yyyy/MM/dd"));
    p->columnFormats.insert(QStringLiteral("D2"), QStringLiteral("yyyy/MM/dd"));
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY(run.runReport());
    const QString text = run.pages().pageText(0);
    QVERIFY2(text.contains(QStringLiteral("2024/03/05")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("2024-03-05")), qPrintable(text));
    // The TS field names a pattern with seconds, but the page is expected to show the short form
    // of the default locale.
    const QString shortDateTime = QLocale().toString(QDateTime(QDate(2024, 3, 5), QTime(9, 15)), QLocale::ShortFormat);
    QVERIFY2(text.contains(shortDateTime), qPrintable(text));
}

// Decimals are written with the decimal sign of the locale, whole numbers as they are.
void TestReportEngine::decimalsInTheLocale()
{
    const QString fields = QStringLiteral(
        "<field x=\"20\" y=\"0\" w=\"30\" h=\"5\" column=\"HALF\" type=\"number\" format=\"0.00\"/>");
    auto p = params(QStringLiteral("select 1234 as NUM, 70.5 as HALF from rdb$database"),
                    numbersDefinition(QString(), fields));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    // The result is kept and checked only after the locale is back: a failing QVERIFY2 returns at
    // once and would leave French on for the tests that follow.
    const bool ran = run.runReport();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(ran, qPrintable(run.lastErrorMessage()));
    const QStringList lines = run.pages().pageText(0).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("70,50")), qPrintable(lines.join(QLatin1Char('|'))));
    // Comparing a whole line also rules out digit grouping, which in French would put a space
    // between 1 and 234.
    QVERIFY2(lines.contains(QStringLiteral("1234")), qPrintable(lines.join(QLatin1Char('|'))));
}

// A text wider than its box ends in an ellipsis instead of a cut letter; a
// wrapped text of one line sits on the line of its unwrapped neighbours.
void TestReportEngine::textsKeepToTheirBoxes()
{
    const QString fields = QStringLiteral(
        "<label x=\"20\" y=\"0\" w=\"15\" h=\"5\">Interval Comparison - Major 3rd or Perfect 5th</label>"
        "<label x=\"40\" y=\"0\" w=\"40\" h=\"5\">Short</label>"
        "<label x=\"80\" y=\"0\" w=\"40\" h=\"5\" wrap=\"true\">One line</label>"
        "<label x=\"120\" y=\"0\" w=\"20\" h=\"5\" wrap=\"true\">Two Pitches: All Notes, a Major 3rd apart</label>");
    auto p = params(QString::fromLatin1(numbersSql).arg(1), numbersDefinition(QString(), fields));
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY(run.runReport());
    QHash<QString, TReportPaintOp> ops;
    for (const TReportPaintOp &op : run.pages().pages.at(0).ops)
        ops.insert(op.text, op);
    // Where the text is cut depends on the font, so it is looked up by its start.
    QString elided;
    for (const QString &text : ops.keys())
        if (text.startsWith(QStringLiteral("Interval")))
            elided = text;
    QVERIFY2(elided.endsWith(QChar(0x2026)) && elided.size() < 20, qPrintable(elided));
    QVERIFY(ops.contains(QStringLiteral("Short")));
    QVERIFY(ops.value(QStringLiteral("Short")).flags & Qt::AlignVCenter);
    const TReportPaintOp oneLine = ops.value(QStringLiteral("One line"));
    QVERIFY(oneLine.flags & Qt::AlignVCenter);
    // on the line of its neighbour although the two-line text makes the band taller
    QCOMPARE(oneLine.rect.center().y(), ops.value(QStringLiteral("Short")).rect.center().y());
    // The op keeps the whole text; breaking it into lines is left to the drawing, by the word wrap
    // flag. Top alignment makes the first line start at the upper edge of the box.
    const TReportPaintOp twoLines = ops.value(QStringLiteral("Two Pitches: All Notes, a Major 3rd apart"));
    QVERIFY(twoLines.flags & Qt::TextWordWrap);
    QVERIFY(twoLines.flags & Qt::AlignTop);
}

// A text a hair wider than its box is elided, one a hair narrower kept whole.
void TestReportEngine::ellipsisAtTheBoxEdge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("slackPt");
    // Wide and narrow letters, digits, kerned pairs such as AV and accented letters test the
    // measuring in different ways. Each text runs twice, in a box 0.3 pt too narrow and in one 0.3
    // pt wider than needed.
    for (const char *t : {"WWWWWWWW", "iiiiiiiiiiiiiiii", "1:23:45", "12/31/2026", "AVAVAVAV To", "Élève Ærø"}) {
        QTest::newRow(QByteArray(t).append(" wider").constData()) << QString::fromUtf8(t) << qreal(-0.3);
        QTest::newRow(QByteArray(t).append(" narrower").constData()) << QString::fromUtf8(t) << qreal(0.3);
    }
}

void TestReportEngine::ellipsisAtTheBoxEdge()
{
    QFETCH(QString, text);
    QFETCH(qreal, slackPt);
    QImage device(4, 4, QImage::Format_ARGB32);
    // 2835 dots a metre are 72 dots an inch, so a pixel is a point and the metrics come out in
    // points, the unit of slackPt.
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    // The measured width only means something if the engine sets labels in this same face and
    // size, because the slack is so small.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9);
    const qreal width = QFontMetricsF(font, &device).horizontalAdvance(text) + slackPt;
    // Boxes are given in millimetres, so 72 pt become 25.4. Six decimals keep the rounding far
    // below the slack of about 0.1 mm.
    const QString field = QStringLiteral("<label x=\"20\" y=\"0\" w=\"%1\" h=\"5\">%2</label>")
                              .arg(width * 25.4 / 72.0, 0, 'f', 6)
                              .arg(text.toHtmlEscaped());
    auto p = params(QString::fromLatin1(numbersSql).arg(1), numbersDefinition(QString(), field));
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY2(run.runReport(), qPrintable(run.lastErrorMessage()));
    const QStringList lines = run.pages().pageText(0).split(QLatin1Char('\n'));
    if (slackPt > 0) {
        QVERIFY2(lines.contains(text), qPrintable(lines.join(QLatin1Char('|'))));
    } else {
        QVERIFY2(!lines.contains(text), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(lines.filter(QChar(0x2026)).size() == 1, qPrintable(lines.join(QLatin1Char('|'))));
    }
}

// Scripts read every column of their row with its type, whatever its name,
// on every row (rows repeat texts and numbers).
void TestReportEngine::scriptRowsOfAnyColumnName_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("texts");
    // Adding 1 before the first text shows the type of NUM: a number gives 2 in row 1, a text
    // would give 11. The strict comparison holds for null but not for undefined, so a null column
    // has to exist in the row.
    QTest::newRow("named columns") << QStringLiteral("row.NUM + 1 + ':' + row.T + ':' + (row.N === null)")
                                   << QStringList{QStringLiteral("2:even:true"), QStringLiteral("3:odd:true"),
                                                  QStringLiteral("4:even:true")};
    QTest::newRow("whole row, a name of two words")
        << QStringLiteral("row['Two words'] + '/' + row.T + '/' + typeof row.NUM")
        << QStringList{QStringLiteral("10/even/number"), QStringLiteral("20/odd/number"),
                       QStringLiteral("30/even/number")};
}

void TestReportEngine::scriptRowsOfAnyColumnName()
{
    QFETCH(QString, expression);
    QFETCH(QStringList, texts);
    // Firebird turns unquoted names into upper case, while the quoted name keeps its case and its
    // blank. Such a name is no JavaScript identifier, so the script has to read it with brackets.
    const QString sql = QStringLiteral(
        "with recursive n(i) as (select 1 from rdb$database union all select i + 1 from n where i < 3) "
        "select i as NUM, trim(iif(mod(i, 2) = 1, 'even', 'odd')) as T, cast(null as integer) as N, "
        "i * 10 as \"Two words\" from n");
    const QString expr = QStringLiteral("<expr x=\"20\" y=\"0\" w=\"80\" h=\"5\">%1</expr>")
                             .arg(expression.toHtmlEscaped());
    auto p = params(sql, numbersDefinition(QString(), expr));
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY2(run.runReport(), qPrintable(run.lastErrorMessage()));
    const QStringList lines = run.pages().pageText(0).split(QLatin1Char('\n'));
    for (const QString &t : qAsConst(texts))
        QVERIFY2(lines.contains(t), qPrintable(lines.join(QLatin1Char('|'))));
}

void TestReportEngine::emptyResultPrintsNoData()
{
    auto p = params(QStringLiteral("select 1 as NUM from rdb$database where 1 = 0"), numbersDefinition());
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY(run.runReport());
    QCOMPARE(run.pages().pageCount(), 1);
    QVERIFY(run.pages().pageText(0).contains(QStringLiteral("Numbers")));
    QVERIFY(run.pages().pageText(0).contains(QStringLiteral("No results for these selections.")));
    const QString file = dir.filePath(QStringLiteral("empty.csv"));
    QCOMPARE(run.exportCsv(file), QString());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Without rows the file still gets its byte order mark and the heading line, so the column
    // names cannot depend on a first row.
    QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF\"NUM\"\n"));
}

void TestReportEngine::queryError()
{
    auto p = params(QStringLiteral("select * from NO_SUCH_TABLE"), numbersDefinition());
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY(!run.runReport());
    // The message names the source by its id in the definition. What follows the two blanks is not
    // compared.
    QVERIFY2(run.lastErrorMessage().startsWith(QStringLiteral("Unable to open data source main.  ")),
             qPrintable(run.lastErrorMessage()));
}

void TestReportEngine::cancelAfterPage2LeavesNoFile()
{
    auto p = params(QString::fromLatin1(numbersSql).arg(400), numbersDefinition());
    TReportRun run(p.get());
    // 400 rows at 41 a page need 10 pages, so the cancel comes in the middle of the run. The
    // lambda is called directly from the signal, while the engine is still at work.
    connect(&run, &TReportEngine::pageProgress, &run, [&run](int page) {
        if (page == 2)
            run.cancel();
    });
    const QString file = dir.filePath(QStringLiteral("cancelled.pdf"));
    QCOMPARE(run.runToPdf(file), QStringLiteral("Report cancelled by user"));
    QCOMPARE(run.result().errorType(), TTaskResult::etUserCancelled);
    QVERIFY(!QFile::exists(file));
}

void TestReportEngine::csv()
{
    auto p = params(QStringLiteral("select 'say \"hi\"' as T1, '  two' || ascii_char(10) || 'lines  ' as T2, "
                                   "cast('2016-03-01 10:20:30' as timestamp) as TS, 1 as FLAG, 0 as FLAG2, "
                                   "1 as USE_GUITAR, 5 as COMPLEX_SCORE, 9 as KEY_NUM from rdb$database"),
                    numbersDefinition());
    p->yesNoColumns << QStringLiteral("FLAG") << QStringLiteral("FLAG2") << QStringLiteral("USE_GUITAR");
    p->csvOmittedColumns << QStringLiteral("KEY_NUM");
    TReportRun run(p.get());
    const QString file = dir.filePath(QStringLiteral("values.csv"));
    QCOMPARE(run.exportCsv(file), QString());
    // Python's csv module reads the file back, which tests the quoting with a reader other than
    // the program's own. utf-8-sig drops the byte order mark, which would otherwise stick to the
    // first heading. python3 has to be on the path.
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import csv,sys,json\nrows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig')))\n"
                             "print(json.dumps(rows))"),
              file});
    QVERIFY(py.waitForFinished(10000));
    const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    QCOMPARE(rows.size(), 2);
    const QStringList header = rows.at(0).toVariant().toStringList();
    QCOMPARE(header, QStringList({"T1", "T2", "TS", "FLAG", "FLAG2", "USE_GUITAR", "DETAILED_SCORE"}));
    const QStringList row = rows.at(1).toVariant().toStringList();
    // Outer blanks are trimmed and the line feed inside T2 becomes two spaces. Flags turn into Yes
    // and No, but a USE_GUITAR of 1 into Syllabus. COMPLEX_SCORE gets the heading DETAILED_SCORE,
    // and KEY_NUM is left out.
    QCOMPARE(row, QStringList({"say \"hi\"", "two  lines", "2016-03-01 10:20:30", "Yes", "No", "Syllabus", "5"}));
}

void TestReportEngine::csvFetchErrorKeepsOldFile()
{
    const QString file = dir.filePath(QStringLiteral("old.csv"));
    {
        // Leaving the block closes the file, so the old contents are on disk before the export
        // starts.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old contents\n");
    }
    // The first two rows give 10 / 2 = 5 and 10 / 1 = 10, and the third divides by zero. The error
    // thus comes after good rows, when an export writing straight into the file would already have
    // replaced the old contents.
    auto p = params(QStringLiteral("select 10 / (3 - r) as X from (select 1 as r from rdb$database union all "
                                   "select 2 from rdb$database union all select 3 from rdb$database)"),
                    numbersDefinition());
    TReportRun run(p.get());
    const QString error = run.exportCsv(file);
    QVERIFY2(error.startsWith(QStringLiteral("Unable to fetch on csv query.  ")), qPrintable(error));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old contents\n"));
}

// Each run of this query gives new numbers: the CSV of a run shows the
// numbers its pages show, without a second run of the query.
void TestReportEngine::csvWritesThePreviewsRows()
{
    // The sequence moves on with each row, so a second run of the query draws new numbers: a value
    // of 57 in row 1 gives 57 * 10 + 1 = 571. The replaced text has to match numbersSql; otherwise
    // NUM would stay 1 to 3 and the test would pass even if the export ran the query again.
    auto p = params(QString::fromLatin1(numbersSql).arg(3).replace(
                        QStringLiteral("select i as NUM"), QStringLiteral("select mod(gen_id(SEQ_G_CLASS, 1), 90) * 10 + i as NUM")),
                    numbersDefinition());
    TReportRun run(p.get());
    run.setReportXml(p->reportXml);
    QVERIFY2(run.runReport(), qPrintable(run.lastErrorMessage()));
    const QString page = run.pages().pageText(0);
    const QString file = dir.filePath(QStringLiteral("shown.csv"));
    QCOMPARE(run.exportCsv(file), QString());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    for (int i = 1; i < lines.size(); ++i) {
        const QString num = lines.at(i).section(QLatin1Char(','), 0, 0).remove(QLatin1Char('"'));
        QVERIFY2(page.contains(num), qPrintable(num + QStringLiteral(" not on the page: ") + page));
    }
    // a second export writes the same rows again
    const QByteArray first = [&] { f.seek(0); return f.readAll(); }();
    // The first export was read into memory before this call, because both go to the same path.
    QCOMPARE(run.exportCsv(file), QString());
    QFile again(file);
    QVERIFY(again.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(again.readAll(), first);
}

QTEST_MAIN(TestReportEngine)
#include "tst_engine.moc"
