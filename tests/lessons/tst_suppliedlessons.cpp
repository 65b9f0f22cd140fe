/*
 * Opens a private copy of the built database, loads the reference lists from it and registers the
 * English and French lesson bundles, then checks the supplied content against the code that shows
 * it. The reference lists are shared instances, so the tests depend on initTestCase having filled
 * them in advance. Lesson pages are loaded into a TLessonWidget, and the entries of its handler
 * tell which widgets the page got. Topics are followed to their course, from the course to its
 * entries and from there to the lessons in the loaded list. Pictures of the pages are saved under
 * the build folder for a person to look at.
 */
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "database/sqlquery.h"
#include "drills/topic.h"
#include "drills/topicmanager.h"
#include "lessons/htmlplayblob.h"
#include "lessons/infowidgets/infowidgets.h"
#include "lessons/infowidgets/vinsinfowidgets.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"
#include "lessons/lessonlist.h"
#include "lessons/lessonwidget.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/part.h"
#include "sound/midi/smf.h"
#include "notation/io/polyrhythmnotation.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/chordscale.h"
#include "theory/concepts.h"
#include "theory/guitarsymbols.h"
#include "theory/harmonydata.h"
#include "theory/instruments.h"
#include "theory/polyrhythms.h"
#include "theory/scale.h"
#include "theory/symbols.h"
#include "theory/terms.h"
#include "theory/timesig.h"

#include <QDir>
#include <QResource>
#include <QScrollBar>
#include <QtTest>

// The supplied lessons on the built database and lesson bundle: every page
// loads and every object on it becomes its widget.
class TestSuppliedLessons : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Invalid until initTestCase opens it. It stays open for the whole run, because play blobs and
    // courses are read through it in the tests.
    QSqlDatabase db;
    // The bundle paths are members so that cleanupTestCase unregisters exactly the files that
    // initTestCase registered.
    const QString bundle = QStringLiteral(SELVANE_BINARY_DIR "/app/lessons/lessons-en-US.rcc");
    const QString frenchBundle = QStringLiteral(SELVANE_BINARY_DIR "/app/lessons/lessons-fr-FR.rcc");

private slots:
    // Qt Test runs this once before the tests and runs none of them if it fails, so the tests can
    // rely on the lists and bundles being there.
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        TNotationDocument::install();
        installPolyRhythmNotation();
        TFirebirdFixture::prepareEnvironment();
        // The tests work on a copy in the temporary directory, so the built database is not
        // touched.
        const QString copy = dir.filePath(QStringLiteral("korvun5.fdb"));
        QVERIFY(QFile::copy(QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"), copy));
        // QFile::copy takes over the permissions of the source. Setting them here makes the copy
        // writable even when the built file is read-only.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QString error;
        // The connection name must be the same one that cleanupTestCase removes.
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
        // Success is judged by the chord list having content, and the collected messages only
        // explain a failure.
        QStringList messages;
        THarData::instance().loadHarmonyData(db, messages);
        QVERIFY2(!THarData::instance().chords.list().isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        // Both bundles must be registered before a test opens a path below ":/lessons/", since the
        // files exist only inside them.
        QVERIFY2(QResource::registerResource(bundle), qPrintable(bundle));
        QVERIFY2(QResource::registerResource(frenchBundle), qPrintable(frenchBundle));
        // The factory is static, so setting it once serves the pages of all tests. It has to be in
        // place before the first page is loaded.
        TLessonWidget::setObjectFactory(createInfoWidget);
    }

    void cleanupTestCase()
    {
        QResource::unregisterResource(bundle);
        QResource::unregisterResource(frenchBundle);
        db.close();
        // The member still refers to the connection after close(). Assigning an empty handle lets
        // go of it, as Qt warns when a connection is removed while a handle is in use.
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
        // Nothing is selected by hand here: the widget must fill its list and show a picture on
        // its own. The empty text rules out a caption standing in for the picture.
        TVInsRecInfoWidget w;
        w.show();
        QVERIFY(w.instrumentList->count() > 0);
        QVERIFY(w.image->pixmap() && !w.image->pixmap()->isNull());
        QVERIFY(w.image->text().isEmpty());
    }

    void everyPageMakesItsObjects_data()
    {
        // The language is used as the folder name inside the bundle and, except for English, as
        // part of the screenshot name.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en-US");
        QTest::newRow("French") << QStringLiteral("fr-FR");
    }

    void everyPageMakesItsObjects()
    {
        QFETCH(QString, language);
        QVERIFY(TLessonList::instance().count() > 0);
        // The set starts empty for each language, so the lessons of one language must use all the
        // object types without help from the other.
        QSet<QString> typesUsed;
        QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
        // For cadences.html the picture is lesson_cadences.png in English and
        // lesson_fr-FR_cadences.png in French, so the two runs do not overwrite each other.
        const QString shot = QStringLiteral(SELVANE_BINARY_DIR "/screenshots/lesson_")
                             + (language == QLatin1String("en-US") ? QString() : language + QLatin1Char('_'));
        for (int i = 0; i < TLessonList::instance().count(); ++i) {
            const TLesson *lesson = TLessonList::instance().at(i);
            // The file is looked up in the requested language before loading. loadPage falls back
            // to the English page, which would otherwise hide a missing translation.
            const QString path = QStringLiteral(":/lessons/") + language + QStringLiteral("/html/") + lesson->fileName;
            QVERIFY2(QFile::exists(path), qPrintable(path));
            TLessonWidget page;
            page.resize(820, 700);
            // QFile wants ":/lessons/..." while the page address has a scheme, so putting "qrc" in
            // front gives "qrc:/lessons/...".
            page.loadPage(QStringLiteral("qrc") + path);
            const auto &entries = page.handler()->entries();
            QVERIFY2(!entries.isEmpty(), qPrintable(lesson->fileName));
            // Set by the first object on the page that is not one of the purely informative types
            // listed below.
            bool playable = false;
            for (const HtmlObjectHandler::Entry &e : entries) {
                const QString where = lesson->fileName + QLatin1Char(' ') + e.type;
                QVERIFY2(e.widget, qPrintable(where));
                typesUsed.insert(e.type);
                // The cast gives null for other widgets, so the score checks apply to notation
                // objects alone and the remaining types pass through.
                if (auto *score = qobject_cast<TNotation *>(e.widget.data())) {
                    // a score that did not load shows the one-note placeholder
                    TMidiPlayNoteList notes;
                    QVERIFY2(score->partCount() >= 1, qPrintable(where));
                    score->partAt(0)->getPlayNotes(notes, 0);
                    QVERIFY2(notes.size() > 1, qPrintable(where));
                    // a click on the score plays it
                    QVERIFY2(score->mouseMode == nmmSelectToPlay, qPrintable(where));
                }
                // The blob is fetched here without a click, so a name that yields no data fails
                // with the page, type and blob name in the message.
                if (auto *blob = qobject_cast<HtmlPlayBlob *>(e.widget.data())) {
                    blob->setDatabase(db);
                    QVERIFY2(!blob->fetch().isEmpty(), qPrintable(where + QLatin1Char(' ') + blob->blobName()));
                }
                // These four types do not count as something to play. Any other type does,
                // including one added later, so a new silent type has to be added to this
                // condition.
                if (e.type != QLatin1String("concept_info") && e.type != QLatin1String("term_info")
                    && e.type != QLatin1String("inskno_info") && e.type != QLatin1String("guitar_tab"))
                    playable = true;
            }
            QVERIFY2(playable, qPrintable(lesson->fileName + QStringLiteral(" has nothing to play")));
            // The plain text is taken after loading, when the tags should have given way to
            // objects. A "[[" still in it marks a tag that was not recognised.
            const QString text = page.browser()->toPlainText();
            // objects and note-value tags are all replaced
            QVERIFY2(!text.contains(QLatin1String("[[")), qPrintable(lesson->fileName));
            // "TextLabel" is the text Qt Designer gives a new label. This looks at the text of the
            // document, not inside the widgets placed on it.
            QVERIFY(!text.contains(QLatin1String("TextLabel")));
            page.show();
            // Runs the event loop for a moment so that layout and painting can happen before the
            // picture is taken.
            QTest::qWait(20);
            page.grab().save(shot + QFileInfo(lesson->fileName).baseName() + QStringLiteral(".png"));
            // and the end of a long page
            QScrollBar *bar = page.browser()->verticalScrollBar();
            // A maximum of 0 means that the whole page fits in the view, and then the first
            // picture already shows its end.
            if (bar->maximum() > 0) {
                bar->setValue(bar->maximum());
                QTest::qWait(20);
                page.grab().save(shot + QFileInfo(lesson->fileName).baseName() + QStringLiteral("_end.png"));
            }
        }
        // The types known to the info widgets are joined by five more named here. A type that no
        // lesson of this language uses fails under its own name, so a new info widget also needs a
        // lesson that shows it.
        QStringList allTypes = infoWidgetTypes();
        allTypes << QStringLiteral("notation") << QStringLiteral("play_blob") << QStringLiteral("guitar_tab")
                 << QStringLiteral("harmony_chords_info") << QStringLiteral("absolute_pitch_info");
        for (const QString &type : qAsConst(allTypes))
            QVERIFY2(typesUsed.contains(type), qPrintable(type));
    }

    // A page the language's bundle lacks comes from the English bundle; the
    // relative scores of the page then resolve there too.
    void missingPageShowsInEnglish_data()
    {
        // Each row pairs a requested address with the one that should be shown. Only the language
        // folder may change: a "qrc:" address stays one, and so does a ":/" path.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        const QString fr = QStringLiteral("qrc:/lessons/fr-FR/html/cadences.html");
        const QString en = QStringLiteral("qrc:/lessons/en-US/html/cadences.html");
        QTest::newRow("translated page") << fr << fr;
        QTest::newRow("English page") << en << en;
        QTest::newRow("language without it") << QStringLiteral("qrc:/lessons/de-DE/html/cadences.html") << en;
        QTest::newRow("resource path") << QStringLiteral(":/lessons/de-DE/html-display/home_page_null.html")
                                       << QStringLiteral(":/lessons/en-US/html-display/home_page_null.html");
        // With no English page to fall back on, the address comes back unchanged.
        QTest::newRow("page nowhere") << QStringLiteral("qrc:/lessons/de-DE/html/none.html")
                                      << QStringLiteral("qrc:/lessons/de-DE/html/none.html");
        // The fallback is limited to addresses below the lessons folder, so a help address keeps
        // its language.
        QTest::newRow("outside the lessons") << QStringLiteral("qrc:/help/de-DE/cadences.html")
                                             << QStringLiteral("qrc:/help/de-DE/cadences.html");
    }

    void missingPageShowsInEnglish()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        // The mapping is checked for all rows, before and apart from any loading.
        QCOMPARE(TLessonWidget::pageOrEnglish(address), shown);
        // Rows whose address is a plain path, lies outside the lessons or leads to no file end
        // here. mid(3) drops "qrc", turning "qrc:/lessons/..." into the ":/lessons/..." that QFile
        // understands.
        if (!address.startsWith(QLatin1String("qrc:/lessons/")) || !QFile::exists(shown.mid(3)))
            return;
        TLessonWidget page;
        page.resize(820, 700);
        page.loadPage(address);
        // Qt resolves relative names in a document against this address, so it must be that of the
        // page shown and not the one requested.
        QCOMPARE(page.browser()->document()->metaInformation(QTextDocument::DocumentUrl), shown);
        // A phrase from the page itself proves which language was loaded, as the address alone
        // could be right over the wrong text.
        QVERIFY(page.browser()->toPlainText().contains(shown.contains(QLatin1String("fr-FR"))
                                                           ? QStringLiteral("comment finissent les phrases")
                                                           : QStringLiteral("how phrases end")));
        const auto &entries = page.handler()->entries();
        QVERIFY(!entries.isEmpty());
        for (const HtmlObjectHandler::Entry &e : entries)
            if (auto *score = qobject_cast<TNotation *>(e.widget.data())) {
                // More than one note means that the score file was found, since a score that fails
                // to load has a single placeholder note.
                TMidiPlayNoteList notes;
                QVERIFY(score->partCount() >= 1);
                score->partAt(0)->getPlayNotes(notes, 0);
                QVERIFY(notes.size() > 1);
            }
    }

    // Each supplied topic has a Lessons course of lessons that exist, opening
    // with its group's overview.
    void everyTopicHasItsLessons()
    {
        TTopicManager topics;
        TTaskResult r;
        QVERIFY2(topics.load(r, db, 1, false), qPrintable(r.text()));
        int checked = 0;
        for (const TTopicPtr &topic : qAsConst(topics.allTopics)) {
            // The range spans 49 numbers but 43 topics are expected in it, so gaps in the
            // numbering are normal.
            if (topic->topicNum < 201 || topic->topicNum > 249)
                continue;
            ++checked;
            const QString name = QString::number(topic->topicNum);
            // Topic and course numbers are tied by a fixed offset: topic 201 has course 880201.
            QCOMPARE(topic->lessonCourseNum, 880000 + topic->topicNum);
            // The scoped pointer deletes the loaded course at the end of each pass. A null result
            // fails on the next line with the load's message.
            QScopedPointer<TCourse> course(TCourseList::loadCourse(r, db, topic->lessonCourseNum, QStringLiteral("US")));
            QVERIFY2(course, qPrintable(name + QLatin1Char(' ') + r.text()));
            QCOMPARE(course->COURSE_TYPE, int(TCourse::ckLesson));
            TSqlQuery query(db);
            QVERIFY2(TCourse::loadEntries(course->entries, r, query, course->COURSE_NUM, true), qPrintable(r.text()));
            // Two is the least that makes sense here: the overview and one lesson after it.
            QVERIFY2(course->entries.count() >= 2, qPrintable(name));
            for (int i = 0; i < course->entries.count(); ++i) {
                const TCourseEntry *entry = course->entries.at(i);
                QCOMPARE(entry->ENTRY_TYPE, int(TCourseEntry::ekLesson));
                // The lesson belongs to the shared list, so it is not deleted here. An unknown
                // number gives null and is reported with its topic.
                const TLesson *lesson = TLessonList::instance().findByNum(entry->LESSON_NUM);
                QVERIFY2(lesson, qPrintable(name + QStringLiteral(" lesson ") + QString::number(entry->LESSON_NUM)));
                if (i == 0)
                    QVERIFY2(lesson->fileName.startsWith(QLatin1String("overview_")), qPrintable(name));
            }
        }
        // The exact count also catches a topic list that came back empty, which would pass the
        // loop unchecked. It has to change when supplied topics are added or removed.
        QCOMPARE(checked, 43);
    }

    void welcomePagesAreInTheBundle()
    {
        // Only the presence of these pages in the English bundle is checked; they are not loaded.
        for (const char *name : {"welcome_selvane_stu.html", "welcome_selvane_tea.html", "welcome_vellomir_stu.html"})
            QVERIFY(QFile::exists(QStringLiteral(":/lessons/en-US/html-display/") + QLatin1String(name)));
    }
};

QTEST_MAIN(TestSuppliedLessons)
#include "tst_suppliedlessons.moc"
