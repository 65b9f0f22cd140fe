/*
 * Checks the path from an SCSS source to the application's style sheet, and how widgets look once
 * the built-in sheet is applied. Some tests call the compile functions directly, others let a
 * TStylesheetLoader read a file, compile it and set the result on qApp. That sheet is shared by
 * the whole process and stays when a test ends, so each test that depends on it loads its own
 * first. The appearance tests show real widgets and then measure style rectangles or read pixels,
 * which needs a window that is already exposed.
 */
#include "app/stylesheet.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QStyleOption>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TestStylesheet : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The appearance tests open the sheet under ":/styles", so
    // the resources have to be set up by then.
    void initTestCase() { initProgramResources(); }

    void variableBlock_data()
    {
        QTest::addColumn<int>("application");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The font scale is the dpi relative to 96, as a percentage: 144 / 96 gives 150/100. A
        // whole ratio is written without decimals, so 2.0 becomes 2. The platform line expects the
        // test to run on Linux.
        QTest::newRow("96 dpi") << 1 << 96 << 1.0 << QStringList{"$dpi: 96px;", "$fontscale: 100/100;", "$dpr: 1;",
                                                                 "$app: selvane;", "$platform: linux;"}
                                << QStringList{};
        QTest::newRow("144 dpi") << 2 << 144 << 2.0
                                 << QStringList{"$dpi: 144px;", "$fontscale: 150/100;", "$dpr: 2;", "$app: vellomir;"}
                                 << QStringList{};
        // Applications 1 and 2 have a name to write, but for 3 the $app variable must be left out
        // altogether.
        QTest::newRow("ratio 1.5, application 3") << 3 << 96 << 1.5 << QStringList{"$dpr: 1.5;"}
                                                  << QStringList{"$app"};
    }

    void variableBlock()
    {
        QFETCH(int, application);
        QFETCH(int, dpi);
        QFETCH(double, dpr);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString block = QString::fromLatin1(
            TStylesheetLoader::variableBlock(application, dpi, dpr, QSize(80, 30), 6));
        const QStringList lines = block.split(QLatin1Char('\n'));
        // An expected entry must match a whole line, so "$dpr: 1;" is not satisfied by "$dpr:
        // 1.5;". An unwanted one may not occur anywhere in the block, not even as part of a line.
        for (const QString &line : present)
            QVERIFY2(lines.contains(line), qPrintable(block));
        for (const QString &text : absent)
            QVERIFY2(!block.contains(text), qPrintable(block));
        QVERIFY(lines.contains(QStringLiteral("$min_button_width: 80px;")));
        QVERIFY(lines.contains(QStringLiteral("$button_padding: 6px;")));
    }

    void compile_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("variables") << QByteArray("$c: #123456;\nQLabel { color: $c; }") << true
                                   << QByteArray("color: #123456");
        // In Sass @error normally stops the compilation. Here it must not: the compile succeeds
        // and the rule after the three directives still reaches the output.
        QTest::newRow("@error stays silent")
            << QByteArray("@error \"stop\";\n@warn \"w\";\n@debug \"d\";\nQWidget { margin: 1px; }") << true
            << QByteArray("margin: 1px");
        QTest::newRow("syntax error") << QByteArray("QWidget { color: red; ") << false << QByteArray();
    }

    void compile()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, ok);
        QFETCH(QByteArray, contains);
        QByteArray bytes = source;
        // The function works in place: on success the buffer holds the compiled sheet, on failure
        // it must still hold the source unchanged.
        QCOMPARE(compileScss(bytes), ok);
        if (ok)
            QVERIFY2(bytes.contains(contains), bytes.constData());
        else
            QCOMPARE(bytes, source);
    }

    void builtInSheetApplies()
    {
        TStylesheetLoader loader(1);
        // setFileName() compiles and applies the sheet before it returns, so qApp can be checked
        // without running the event loop.
        loader.setFileName(QStringLiteral(":/styles/common_main.css"));
        QVERIFY(!qApp->styleSheet().isEmpty());
        QVERIFY(qApp->styleSheet().contains(QLatin1String("heading1")));
        QVERIFY(qApp->styleSheet().contains(QLatin1String("Open Sans")));
    }

    // A group box's title is drawn in bold: the space the style gives it holds the bold text,
    // within the box also when the box is only as wide as it asks to be.
    void groupBoxTitlesFit_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("narrowest");
        QTest::newRow("short") << "Level" << false;
        QTest::newRow("with brackets") << "Display (optional)" << false;
        QTest::newRow("long") << "Playback (optional)" << false;
        QTest::newRow("longer") << "Figured Bass / Roman Numerals" << false;
        QTest::newRow("longer, narrowest") << "Figured Bass / Roman Numerals" << true;
        QTest::newRow("wider than the content, narrowest") << "Harmonic intervals can be sung..." << true;
    }
    void groupBoxTitlesFit()
    {
        QFETCH(QString, title);
        QFETCH(bool, narrowest);
        TStylesheetLoader loader(1);
        loader.setFileName(QStringLiteral(":/styles/common_main.css"));
        QWidget host;
        auto *row = new QHBoxLayout(&host);
        auto *boxPtr = new QGroupBox(title, &host);
        QGroupBox &box = *boxPtr;
        auto *content = new QVBoxLayout(&box);
        content->addWidget(new QCheckBox(QStringLiteral("Bottom to top"), &box));
        row->addWidget(&box);
        if (narrowest) {
            // Polishing applies the style sheet to the box, so it has to come before the size hint
            // is read, or the hint could miss the sheet's fonts and margins. The stretch then
            // takes the rest of the 600 pixels.
            box.ensurePolished();
            box.setFixedWidth(box.minimumSizeHint().width());
            row->addStretch(1);
        }
        host.resize(600, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The option is filled by hand because QGroupBox::initStyleOption() is protected. The
        // title must be in it, since the style works out the label's rectangle from the text.
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = title;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        QFont bold = box.font();
        bold.setBold(true);
        QVERIFY2(label.width() >= QFontMetrics(bold).horizontalAdvance(title),
                 qPrintable(QStringLiteral("%1 < %2").arg(label.width()).arg(QFontMetrics(bold).horizontalAdvance(title))));
        // QRect::right() is the last column inside the rectangle, so less than the width is the
        // exact limit: a label from 10 that is 90 wide ends at 99 and just fits a box 100 wide.
        QVERIFY2(label.right() < box.width(), qPrintable(QStringLiteral("%1 >= %2").arg(label.right()).arg(box.width())));
    }

    // A tool button that shows only its icon keeps the icon's room when its
    // row is given less than it asks for; the row's stretching field gives way.
    void toolButtonsKeepTheirIcons_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("tool") << QStringLiteral("btnTool");
        QTest::newRow("plain") << QString();
    }
    void toolButtonsKeepTheirIcons()
    {
        QFETCH(QString, style);
        TStylesheetLoader loader(1);
        loader.setFileName(QStringLiteral(":/styles/common_main.css"));
        QWidget host;
        auto *row = new QHBoxLayout(&host);
        auto *field = new QLineEdit(&host);
        field->setMinimumWidth(40);
        auto *play = new QToolButton(&host);
        // The property is set before the button is first shown, because Qt does not apply property
        // selectors again by itself when a property changes on a polished widget.
        if (!style.isEmpty())
            play->setProperty("style", style);
        play->setIconSize(QSize(20, 20));
        play->setIcon(host.style()->standardIcon(QStyle::SP_MediaPlay));
        row->addWidget(field, 1);
        row->addWidget(play);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The layout's minimum is the least width the row accepts, so the button gets no spare
        // room. The resize may arrive late, hence the retrying compare, and the events processed
        // after it let the layout place the button.
        host.setFixedWidth(row->minimumSize().width());
        QTRY_COMPARE(host.width(), row->minimumSize().width());
        QCoreApplication::processEvents();
        QVERIFY2(play->width() >= 20, qPrintable(QString::number(play->width())));
    }

    // A field or box that cannot be changed looks so: grey, not like one being typed into.
    void disabledInputsLookDisabled()
    {
        TStylesheetLoader loader(1);
        loader.setFileName(QStringLiteral(":/styles/common_main.css"));
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *open = new QLineEdit(QStringLiteral("Scales"), &host);
        auto *closed = new QLineEdit(QStringLiteral("Scales"), &host);
        closed->setEnabled(false);
        // Both check boxes have the same text and neither is checked, despite the name, so only
        // the enabled state can make their pictures differ.
        auto *ticked = new QCheckBox(QStringLiteral("Active"), &host);
        auto *fixed = new QCheckBox(QStringLiteral("Active"), &host);
        fixed->setEnabled(false);
        for (QWidget *w : {static_cast<QWidget *>(open), static_cast<QWidget *>(closed),
                           static_cast<QWidget *>(ticked), static_cast<QWidget *>(fixed)})
            layout->addWidget(w);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Reads one pixel near the right edge at half height. The short text starts at the left,
        // so this is the field's background and not a letter.
        const auto inside = [](QWidget *w) { return w->grab().toImage().pixelColor(w->width() - 4, w->height() / 2); };
        QVERIFY2(inside(open) != inside(closed), qPrintable(inside(closed).name()));
        QVERIFY(fixed->grab().toImage() != ticked->grab().toImage());
    }

    // The replay buttons of the answer review have a frame and a face; other
    // frameless buttons keep the page's colour.
    void reviewPlayButtonsLookLikeButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("framed");
        for (const char *name : {"btnReplayQuestion", "btnReplayAnswer", "btnReplaySinging", "btnPlayQuestion",
                                 "btnPlayCorrectAnswer", "btnPlayUserAnswer"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        QTest::newRow("another frameless button") << QStringLiteral("btnSelectQuestions") << false;
    }
    void reviewPlayButtonsLookLikeButtons()
    {
        QFETCH(QString, name);
        QFETCH(bool, framed);
        TStylesheetLoader loader(1);
        loader.setFileName(QStringLiteral(":/styles/common_main.css"));
        QWidget host;
        // The rule names the host by its id, so the white does not pass on to the button. Whatever
        // is not white inside the button's rectangle was painted by the button.
        host.setStyleSheet(QStringLiteral("QWidget#host { background: white; }"));
        host.setObjectName(QStringLiteral("host"));
        host.setAttribute(Qt::WA_StyledBackground);
        auto *row = new QHBoxLayout(&host);
        auto *button = new QPushButton(QStringLiteral("Play Singing"), &host);
        button->setObjectName(name);
        // Every row has this same style property, so a difference between the buttons can come
        // only from their object names.
        button->setProperty("style", QStringLiteral("btnBlank"));
        row->addWidget(button);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The host is grabbed rather than the button, so that a button without a face lets the
        // white page show through.
        const QImage image = host.grab().toImage();
        const QRect r = button->geometry();
        const QColor edge = image.pixelColor(r.left(), r.center().y());
        // Three pixels in from the corner is past a thin frame and still clear of the centred
        // caption, so this reads the button's face.
        const QColor face = image.pixelColor(r.left() + 3, r.top() + 3);
        QVERIFY2((edge != QColor(Qt::white)) == framed, qPrintable(edge.name()));
        QVERIFY2((face != QColor(Qt::white)) == framed, qPrintable(face.name()));
    }

    // Boxes with a styled frame still show the arrows of their step and drop-down buttons.
    void boxButtonsShowArrows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("spin box") << "spin";
        QTest::newRow("decimal spin box") << "double";
        QTest::newRow("date box") << "date";
        QTest::newRow("date box with calendar") << "calendar";
        QTest::newRow("drop-down list") << "combo";
    }
    void boxButtonsShowArrows()
    {
        QFETCH(QString, kind);
        TStylesheetLoader loader(1);
        loader.setFileName(QStringLiteral(":/styles/common_main.css"));
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        QWidget *box = nullptr;
        if (kind == QLatin1String("spin")) {
            auto *spin = new QSpinBox(&host);
            // The value lies inside the range and not at an end, so both step buttons are enabled
            // and neither arrow is drawn as disabled.
            spin->setRange(1, 99);
            spin->setValue(2);
            box = spin;
        } else if (kind == QLatin1String("double")) {
            auto *spin = new QDoubleSpinBox(&host);
            spin->setValue(2.5);
            box = spin;
        } else if (kind == QLatin1String("date") || kind == QLatin1String("calendar")) {
            auto *date = new QDateEdit(QDate(2026, 3, 10), &host);
            date->setCalendarPopup(kind == QLatin1String("calendar"));
            box = date;
        } else {
            auto *combo = new QComboBox(&host);
            combo->addItem(QStringLiteral("Unlimited"));
            box = combo;
        }
        layout->addWidget(box);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QList<QRect> buttons;
        // A date box is a spin box by class, but with a calendar popup Qt draws it like a
        // drop-down list with one arrow. It therefore goes to the combo box branch.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(box); spin && !(kind == QLatin1String("calendar"))) {
            QStyleOptionSpinBox option;
            option.initFrom(spin);
            option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown
                                 | QStyle::SC_SpinBoxEditField;
            option.frame = true;
            option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            for (QStyle::SubControl sc : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown})
                buttons << spin->style()->subControlRect(QStyle::CC_SpinBox, &option, sc, spin);
        } else {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.subControls = QStyle::SC_All;
            option.editable = false;
            buttons << box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        }
        const QImage image = box->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        for (const QRect &button : buttons) {
            QVERIFY2(button.width() >= 8 && button.height() >= 5, qPrintable(kind));
            // the middle of the button, away from its edges and frame
            const QRect middle(button.x() + button.width() / 4, button.y() + button.height() / 4,
                               button.width() / 2, button.height() / 2);
            // Counts the dark pixels, those with a grey value below 160. The rectangles are in
            // logical pixels and the image in device pixels, so the coordinates are multiplied by
            // the ratio.
            int ink = 0;
            for (int y = qRound(middle.top() * ratio); y <= qRound(middle.bottom() * ratio); ++y)
                for (int x = qRound(middle.left() * ratio); x <= qRound(middle.right() * ratio); ++x)
                    ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
            // One logical pixel covers ratio * ratio device pixels, so the limit grows with it: 4
            // dark pixels at ratio 1, 16 at ratio 2.
            QVERIFY2(ink >= 4 * ratio * ratio,
                     qPrintable(QStringLiteral("%1: %2 dark pixels in the arrow of %3,%4 %5x%6")
                                    .arg(kind)
                                    .arg(ink)
                                    .arg(button.x())
                                    .arg(button.y())
                                    .arg(button.width())
                                    .arg(button.height())));
        }
    }

    void errorKeepsThePreviousSheet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.css"));
        write(path, "QLabel { color: red; }");
        TStylesheetLoader loader(1);
        loader.setFileName(path);
        const QString good = qApp->styleSheet();
        QVERIFY(good.contains(QLatin1String("color: red")));
        write(path, "QLabel { color: ");
        // reload() reports the broken source by returning false, and the sheet applied before
        // stays in force. A typing error in the file therefore does not strip the running program
        // of its style.
        QVERIFY(!loader.reload());
        QCOMPARE(qApp->styleSheet(), good);
        // a missing file compiles the variables alone: an empty sheet
        loader.setFileName(dir.filePath(QStringLiteral("missing.css")));
        QVERIFY(qApp->styleSheet().trimmed().isEmpty());
    }

    // A compiled sheet is kept under the hash of its source: the same source
    // is read back, a changed one is compiled anew, an error is not kept.
    void compiledSheetsAreCached()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("cache"));
        QByteArray bytes("QLabel { color: red; }");
        // The cache folder does not exist yet; the call has to create it. As with compileScss(),
        // the buffer is replaced by the result.
        QVERIFY(compileScssCached(bytes, cache));
        QVERIFY(bytes.contains("color: red"));
        const QStringList files = QDir(cache).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // from now on the kept file is what that source gives
        write(cache + QLatin1Char('/') + files.first(), "QLabel { color: green; }");
        bytes = "QLabel { color: red; }";
        QVERIFY(compileScssCached(bytes, cache));
        // Green can only come from the altered file, which proves that the same source was read
        // back and not compiled again.
        QCOMPARE(bytes, QByteArray("QLabel { color: green; }"));
        bytes = "QLabel { color: blue; }";
        QVERIFY(compileScssCached(bytes, cache));
        QVERIFY(bytes.contains("color: blue"));
        QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 2);
        bytes = "QLabel { color: ";
        QVERIFY(!compileScssCached(bytes, cache));
        QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 2);
        // a sheet edited again and again leaves only the newest few
        for (int i = 0; i < 20; ++i) {
            bytes = "QLabel { margin: " + QByteArray::number(i) + "px; }";
            QVERIFY(compileScssCached(bytes, cache));
        }
        // The 2 kept files and 20 new sources would make 22 files, but only 8 may remain.
        QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 8);
    }

    void loaderRecompilesAnEditedSheet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.css"));
        write(path, "$c: red;\nQLabel { color: $c; }");
        TStylesheetLoader loader(1);
        // Set before the first load, so that the red sheet is already kept when the file returns
        // to it at the end.
        loader.setCacheFolder(dir.filePath(QStringLiteral("cache")));
        loader.setFileName(path);
        QVERIFY(qApp->styleSheet().contains(QLatin1String("color: red")));
        write(path, "$c: blue;\nQLabel { color: $c; }");
        QVERIFY(loader.reload());
        QVERIFY(qApp->styleSheet().contains(QLatin1String("color: blue")));
        // and back: the first sheet's compiled file serves
        write(path, "$c: red;\nQLabel { color: $c; }");
        QVERIFY(loader.reload());
        QVERIFY(qApp->styleSheet().contains(QLatin1String("color: red")));
        // Three loads but two different sources: the variables put before the sheet stay the same,
        // so the red source gets the same hash both times.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("cache"))).entryList(QDir::Files).size(), 2);
    }

    void savesAreDebounced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("live.css"));
        write(path, "QLabel { color: red; }");
        TStylesheetLoader loader(1);
        loader.setFileName(path);
        QCOMPARE(loader.watchedFiles(), QStringList{path});
        const int before = loader.reloadCount();
        // a busy machine may hold the test between two saves as long as
        // the pause: then a reload between them is right
        QElapsedTimer sinceSave;
        qint64 longestGap = 0;
        for (int i = 0; i < 3; ++i) {
            // The first save has no earlier one to measure from, and the timer has not been
            // started yet.
            if (i > 0)
                longestGap = qMax(longestGap, sinceSave.elapsed());
            write(path, QByteArray("QLabel { color: blue; margin: ") + QByteArray::number(i) + "px; }");
            sinceSave.start();
            QTest::qWait(60);
        }
        QTest::qWait(300);
        // Normally about 360 ms have passed since the last save and no reload may have happened.
        // Once 450 ms went by after any save, a reload may already have come, so the strict checks
        // are skipped.
        const bool held = qMax(longestGap, sinceSave.elapsed()) >= 450;
        if (!held)
            QCOMPARE(loader.reloadCount(), before);   // still waiting for the pause
        QTRY_VERIFY_WITH_TIMEOUT(loader.reloadCount() > before, 2000);
        // Leaves time for a surplus reload to show up. The three saves must end in exactly one; if
        // the test was held up, at most one for each save is accepted.
        QTest::qWait(700);
        if (held)
            QVERIFY(loader.reloadCount() <= before + 3);
        else
            QCOMPARE(loader.reloadCount(), before + 1);
        // The last save wrote margin 2px, so the reload must have read the final content and not
        // an earlier one.
        QVERIFY(qApp->styleSheet().contains(QLatin1String("margin: 2px")));
    }

private:
    // Replaces the whole content. The file is closed when f goes out of scope, so the bytes are
    // written out by the time the caller reloads the sheet.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

QTEST_MAIN(TestStylesheet)
#include "tst_stylesheet.moc"
