#include "lessons/infowidgets/infowidgets.h"
#include "lessons/infowidgets/vinsinfowidgets.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"
#include "lessons/lessonlist.h"
#include "lessons/lessonwidget.h"
#include "notation/io/notationdocument.h"
#include "notation/io/polyrhythmnotation.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/chordscale.h"
#include "theory/concepts.h"
#include "theory/guitarsymbols.h"
#include "theory/instruments.h"
#include "theory/polyrhythms.h"
#include "theory/scale.h"
#include "theory/symbols.h"
#include "theory/terms.h"
#include "theory/timesig.h"

#include <QDir>
#include <QResource>
#include <QtTest>

// The supplied lessons on the built database and lesson bundle: every page
// loads and every object on it becomes its widget.
class TestSuppliedLessons : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QSqlDatabase db;
    const QString bundle = QStringLiteral(SELVANE_BINARY_DIR "/app/lessons/lessons-en-US.rcc");

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        TNotationDocument::install();
        installPolyRhythmNotation();
        TFirebirdFixture::prepareEnvironment();
        const QString copy = dir.filePath(QStringLiteral("korvun5.fdb"));
        QVERIFY(QFile::copy(QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"), copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QString error;
        db = TFirebirdFixture::openFile(QStringLiteral("supplied"), copy, &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        TTaskResult r;
        QVERIFY2(TTimeSigData::instance().readDB(r, db), qPrintable(r.text()));
        QVERIFY2(TScaleList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TScaleHomeKeyList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TChordData::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TChordScaleRelationList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TConceptList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TGuitarSymbolList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TPolRhyPatternList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TSymbolList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TTermList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TInstrumentData::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(TLessonList::instance().load(r, db), qPrintable(r.text()));
        QVERIFY2(QResource::registerResource(bundle), qPrintable(bundle));
        TLessonWidget::setObjectFactory(createInfoWidget);
    }

    void cleanupTestCase()
    {
        QResource::unregisterResource(bundle);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("supplied"));
    }

    // Every instrument names a drawing of the bundle, at both pixel densities,
    // and the recognition widget shows it.
    void everyInstrumentHasItsPicture()
    {
        const QString root = QStringLiteral(":/lessons/en-US/images/instruments/");
        for (const TInstrument *i : TInstrumentData::instance().instruments()) {
            QVERIFY2(!i->imageName.isEmpty(), qPrintable(i->name));
            const QImage picture(root + i->imageName);
            QVERIFY2(!picture.isNull(), qPrintable(i->name + QLatin1Char(' ') + i->imageName));
            QCOMPARE(picture.size(), QSize(240, 240));
            QString twin = i->imageName;
            twin.insert(twin.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
            QCOMPARE(QImage(root + twin).size(), QSize(480, 480));
        }
        TVInsRecInfoWidget w;
        w.show();
        QVERIFY(w.instrumentList->count() > 0);
        QVERIFY(w.image->pixmap() && !w.image->pixmap()->isNull());
        QVERIFY(w.image->text().isEmpty());
    }

    void everyPageMakesItsObjects()
    {
        QVERIFY(TLessonList::instance().count() > 0);
        QSet<QString> typesUsed;
        QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
        for (int i = 0; i < TLessonList::instance().count(); ++i) {
            const TLesson *lesson = TLessonList::instance().at(i);
            const QString path = QStringLiteral(":/lessons/en-US/html/") + lesson->fileName;
            QVERIFY2(QFile::exists(path), qPrintable(path));
            TLessonWidget page;
            page.resize(820, 700);
            page.loadPage(QStringLiteral("qrc") + path);
            const auto &entries = page.handler()->entries();
            QVERIFY2(!entries.isEmpty(), qPrintable(lesson->fileName));
            for (const HtmlObjectHandler::Entry &e : entries) {
                QVERIFY2(e.widget, qPrintable(lesson->fileName + QLatin1Char(' ') + e.type));
                typesUsed.insert(e.type);
            }
            const QString text = page.browser()->toPlainText();
            QVERIFY2(!text.contains(QLatin1String("[[object")), qPrintable(lesson->fileName));
            QVERIFY(!text.contains(QLatin1String("TextLabel")));
            page.show();
            QTest::qWait(20);
            page.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/lesson_") +
                             QFileInfo(lesson->fileName).baseName() + QStringLiteral(".png"));
        }
        for (const QString &type : infoWidgetTypes())
            QVERIFY2(typesUsed.contains(type), qPrintable(type));
    }

    void welcomePagesAreInTheBundle()
    {
        for (const char *name : {"welcome_selvane_stu.html", "welcome_vellomir_stu.html"})
            QVERIFY(QFile::exists(QStringLiteral(":/lessons/en-US/html-display/") + QLatin1String(name)));
    }
};

QTEST_MAIN(TestSuppliedLessons)
#include "tst_suppliedlessons.moc"
