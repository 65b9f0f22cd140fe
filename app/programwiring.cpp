/*
 * Connects the program's parts, so that lower layers can open forms, viewers and runners of higher
 * ones without including them. It does so by handing over factories and callbacks, which run later
 * when a page or form needs them; little is created during the registration itself. The callbacks
 * mostly fetch the language, the settings or the active window at the time of the call, so they
 * follow later changes. The registration works once per process and has to come before the main
 * window is made. The two functions at the end apply the sound settings and load the melody
 * intervals.
 */
#include "app/programwiring.h"
#include "database/dbconnections.h"
#include "app/librarywiring.h"
#include "library/admin/selectcontentquestionsform.h"
#include "library/contentquestiondata.h"
#include "library/contentquestionswidget.h"
#include "library/editors/referenceeditors.h"
#include "app/about.h"
#include "admin/adminnetwork.h"
#include "admin/adminsecurity.h"
#include "admin/adminuserspage.h"
#include "admin/scoringsettings.h"
#include "admin/usersystemsettings.h"
#include "admin/daterange.h"
#include "admin/adminhtmlviewerpage.h"
#include "lessons/lessonwidget.h"
#include "lessons/lessonrunner.h"
#include "lessons/lessonlist.h"
#include "admin/adminclassespage.h"
#include "admin/courses/topicgrouppage.h"
#include "admin/courses/coursespage.h"
#include "admin/courses/syllabuspage.h"
#include "admin/courses/coursedrillpercentageform.h"
#include "app/startup.h"
#include "admin/notation/notationeditor.h"
#include "app/dispatch.h"
#include "app/changedetails.h"
#include "app/logindialog.h"
#include "app/mainwindow.h"
#include "session/appsession.h"
#include "app/mainpagesettings.h"
#include "app/setupwizard.h"
#include "exchange/checkupdate.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimport.h"
#include "app/useractions.h"
#include "app/i18n.h"
#include "courses/syllabus.h"
#include "courses/editors/courseentriespage.h"
#include "courses/editors/classmetropage.h"
#include "courses/editors/classprofessorpage.h"
#include "courses/editors/classtopicspage.h"
#include "courses/editors/syllabusoptions.h"
#include "leveleditors/leveleditform.h"
#include "notation/editor/buttonimageregistry.h"

#include "widgets/helpsystem.h"
#include "drills/drillform.h"
#include "notation/io/notationdocument.h"
#include "notation/io/notationsource.h"
#include "notation/io/polyrhythmnotation.h"
#include "notation/score.h"
#include "runners/practiserunner.h"
#include "runners/courserunner.h"
#include "settings/pages/languagepages.h"
#include "settings/pages/micsetup.h"
#include "settings/programsettings.h"
#include "sound/soundstartup.h"
#include "theory/instruments.h"
#include "users/edituser.h"
#include "sound/sources/ffmpegsource.h"
#include "sound/sources/opusencoder.h"
#include "topics/chords/schorectopic.h"
#include "topics/chords/schorecleveleditor.h"
#include "topics/harmony/choprotopic.h"
#include "topics/harmony/scadtopic.h"
#include "topics/jazz/sjazfortopic.h"
#include "topics/intervals/sintrecleveleditor.h"
#include "leveleditors/rangedialogs.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/melodyinterval.h"
#include "topics/pitch/spitcomtopic.h"
#include "topics/rhythm/rhythmtopics.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"
#include "lessons/infowidgets/infowidgets.h"
#include "lessons/lessonwidget.h"
#include "admin/messagepage.h"
#include "widgets/dialogs/adminpassworddialog.h"
#include "reports/adminreportspage.h"
#include "app/coursemedia.h"
#include "runners/results/singletestresultsform.h"
#include "runners/testresults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

namespace {
void showDrillHelp(const QString &topicCode)
{
    THelpSystem::instance()->showDrillHelp(topicCode);
}

// The drill options widget on the level edit form's "Custom user options" tab.
class TLevelDrillOptionsEditor : public ILevelOptionsEditor
{
public:
    // The widget belongs to the given parent, as usual in Qt; this adapter keeps a plain pointer,
    // does not delete it and must not be used after the parent is gone.
    explicit TLevelDrillOptionsEditor(QWidget *parent) : editor(new TSyllabusOptionsWidget(parent)) {}
    QWidget *widget() override { return editor; }
    void showOptions(const TDrillOptions &options) override
    {
        // The combo boxes get their entries first, so that setting the options can find the entry
        // to select.
        editor->fillComboBoxes();
        editor->setOptions(options);
    }
    void getOptions(TDrillOptions &options) override { editor->getOptions(options); }
    void retranslate() override { editor->retranslate(); }

private:
    TSyllabusOptionsWidget *editor;
};
}

// Can be called from several places: after the first call it returns at once. New topics, pages
// and factories belong in here, so that program start and loadProgramMelodyIntervals() get the
// same set.
void registerProgramParts()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so that a registration step which leads back here does not run
    // everything twice.
    done = true;
    installWidgetInterfaces();
    // every dialog and modal window stays above the window it belongs to
    installWindowOwners();
    // a window with a blank title takes its heading's text
    installWindowTitles();
    registerIntervalTopics();
    registerPitchTopics();
    registerChordTopics();
    registerRhythmTopics();
    registerHarmonyTopics();
    registerCadenceTopics();
    registerJazzTopics();
    installLibraryParts();
    TNotationDocument::install();
    // Functions are handed over here, not objects: a decoder, encoder or notation source is made
    // when one is asked for.
    setPlatformDecoderFactory(TFfmpegSource::create);
    setPcmEncoder(TOpusEncoder::encodeSource);
    setNotationSourceFactory(TNotationSource::create);
    installPolyRhythmNotation();
    TLessonWidget::setObjectFactory(createInfoWidget);
    // practice makes one lesson runner for its level forms; lesson pages lie under the language's root
    TPractiseRunner::setLessonRunnerFactory([](TAppSession *session, QObject *toolBar, QWidget *parent) {
        return new TLessonRunner(session, toolBar, parent);
    });
    // The address root is asked for at each use and not stored, so lesson pages follow a change of
    // language.
    TLessonRunner::setLessonUrlRoot([] { return Ti18nSystem::instance()->lessonUrlRoot(); });
    // a course's lesson and display entries show their pages in the lesson viewer
    TCourseRunner::setPageEntryViewer(showCourseLessonEntry);
    TCourseRunnerEntry::setLessonCheck([](int lessonNum) { return TLessonList::instance().findByNum(lessonNum); });
    installButtonImageRegistry();
    // The return type is written out so that the lambda gives a pointer to const; the translator
    // is fetched at each call and so belongs to the current language.
    setSyllabusTranslator([]() -> const QTranslator * { return Ti18nSystem::instance()->programTranslator(); });
    TDrillForm::setHelpHandler(showDrillHelp);
    userActionDialogs().micSetup = [](const TPitchRange &range, int voiceType, QWidget *parent) -> QDialog * {
        return new TfrmMicSetup(range, voiceType, parent);
    };
    // Reads the entry assigned just above, so it has to stay below that assignment; placed
    // earlier, it would pass on an empty function.
    TPractiseRunner::setMicSetupFactory(userActionDialogs().micSetup);
    setTestResultsFunction(TSingleTestResultsForm::showResults);
    installCourseMedia();
    userActionDialogs().about = [](const TUser &user, QWidget *parent) -> QDialog * {
        return new TfrmAbout(user, parent);
    };
    registerSettingsPage();
    registerMessagePage();
    registerAdminUsersPage();
    registerAdminSystemForms();
    // the syllabus page exports and imports exchange files
    TAdminSyllabusPage::setExchangeFunctions(
        [](const QSqlDatabase &db, int syllabusNum, const QString &fileName, const QSharedPointer<TTopicManager> &topics) {
            // This callback gets no parent from the page, so the active window serves as one; it
            // is null when no window of the program is active.
            return exportSyllabus(db, syllabusNum, fileName, topics, QApplication::activeWindow());
        },
        [](const QSqlDatabase &db, const QString &fileName, int &newNum) {
            return importSyllabus(db, fileName, newNum, QApplication::activeWindow());
        });
    // the courses and tests page exports and imports exchange files; imported
    // users get at most student rights
    TAdminCoursesPage::setExchangeFunctions(
        [](const QSqlDatabase &db, int courseNum, const QString &fileName, const QSharedPointer<TTopicManager> &topics,
           QWidget *parent) { return exportCourse(db, courseNum, fileName, topics, parent); },
        [](const QSqlDatabase &db, int testNum, const QString &fileName, const QSharedPointer<TTopicManager> &topics,
           QWidget *parent) { return exportTest(db, testNum, fileName, topics, parent); },
        [](const QString &fileName, const QSqlDatabase &db, int &newNum, QWidget *parent) {
            // The page passes the file name first and the import function wants the database
            // first, so the lambda also swaps the two.
            return importCourse(db, fileName, newNum, parent);
        },
        [](const QString &fileName, const QSqlDatabase &db, int &newNum, QWidget *parent) {
            return importTest(db, fileName, newNum, parent);
        });
    // the network form hands changed connection settings to the main window
    TfrmAdminNetwork::setSettingsChange([](const TProgramSettings &candidate, QWidget *form) {
        // Climbs from the form through its parents to the nearest main window and returns that
        // window's answer. A form without a main window above it, or a null form, ends in the
        // error below and false, with no settings applied.
        for (QWidget *w = form; w; w = w->parentWidget())
            if (auto *main = qobject_cast<TKorvunMain *>(w))
                return main->applyDatabaseSettings(candidate, form);
        showErrorBox(form, QString(), QCoreApplication::translate("TfrmAdminNetwork",
                                                                  "Internal error.  Unable to get main screen."));
        return false;
    });
    // the administration password prompt: the school's database compares the
    // typed text's hash with the stored one
    setAdministrationPasswordCheck([](const QString &typed) {
        TTaskResult result;
        // Starts as false, so a check that could not be made refuses the password; the reason goes
        // to the log and not to the user.
        bool matches = false;
        // The connection is looked up by name at each prompt, so one replaced by a login is found;
        // the false argument keeps the lookup from opening it.
        const QSqlDatabase db = QSqlDatabase::database(TDatabase::mainConnectionName(), false);
        if (!programSettings()->administrationPasswordMatches(result, db, typed, matches))
            qWarning("The administration password could not be checked: %s", qPrintable(result.text()));
        return matches;
    });
    // switching full security on from the users page: the administrator logs in
    TAdminUsersPage::setSecurityLogin([](QWidget *parent, TAppSession *session, const TUser &) {
        // The dialog runs its own event loop, in which its parent can be closed and delete it. The
        // guarded pointer then turns null, which counts as a failed login and skips the
        // deleteLater() below.
        QPointer<TfrmLogin> dialog = new TfrmLogin(false, !session->isCloudDatabase(), session->database(),
                                                   session->localDatabase(), parent);
        dialog->exec();
        const bool ok = dialog && dialog->loginResult == TfrmLogin::lrLoggedIn && dialog->loggedInUserNum > 0;
        // The session's user changes only after a login with a real user number; on a cancel the
        // previous user stays.
        if (ok) {
            TUser user;
            user.USER_NUM = dialog->loggedInUserNum;
            session->setCurrentUser(user, false);
        }
        if (dialog)
            dialog->deleteLater();
        return ok;
    });
    registerNotationEditorPage();
    registerReferenceEditors();
    registerReportsPage();
    userActionDialogs().setupWizard = [](TAppSession *session, QWidget *parent) -> QDialog * {
        return new TSetupWizard(session, parent);
    };
    userActionDialogs().contentUpdate = [](QWidget *parent, const QSqlDatabase &database) {
        TContentUpdate update(parent, database);
        return update.run(0);
    };
    userActionDialogs().checkUpdate = [](QWidget *parent) {
        TTaskResult result;
        TContentUpdate::fetchVersions(result, parent,
                                      QCoreApplication::translate("TMainPageSettingsMenu", "Checking for updates"));
        // Only a cancel by the user ends here. Any other outcome, an error included, goes on to
        // the dialog, which receives the result.
        if (result.errorType() == TTaskResult::etUserCancelled)
            return false;
        auto *dialog = new TCheckUpdate(parent, result);
        bool chosen = false;
        // The local flag can be captured by reference because exec() returns only after the dialog
        // is closed, and the flag lives until then.
        QObject::connect(dialog, &TCheckUpdate::updateContent, dialog, [&chosen] { chosen = true; });
        QPointer<TCheckUpdate> alive(dialog);
        dialog->exec();
        // The dialog may have been deleted along with its parent while it ran, so it is touched
        // only if it still exists.
        if (alive)
            alive->deleteLater();
        return chosen;
    };
    TSettingsLanguage::setLanguageSystem(
        {[](QComboBox *combo) { Ti18nSystem::instance()->fillLanguageCombo(combo); },
         [](const QString &code) {
             return Ti18nSystem::instance()->setLanguage(code, true, programSettings()->programName);
         }});
    // A special form is found by two numbers, the form id and a second one that tells its pages
    // apart. The unnamed last argument is not needed here, unlike for the course entries below,
    // where it carries the course number.
    TFormDispatch::registerSpecialForm(10, 1, [](TAppSession *session, QWidget *window, int) {
        return showUserSystemSettings(10, session, window);
    });
    TFormDispatch::registerSpecialForm(14, 1, [](TAppSession *session, QWidget *window, int) {
        return showScoringSystemSettings(14, session, window);
    });
    // the entries of a course (22, 23) or a test (24)
    for (int formId : {22, 23, 24})
        TFormDispatch::registerSpecialForm(formId, 1, [formId](TAppSession *session, QWidget *window, int courseNum) {
            return showEntriesForm(formId, session, window, courseNum);
        });
    // the class settings form: metronome and controllers, topics, professor
    TFormDispatch::registerSpecialForm(13, 0, showClassMetroPage);
    // Same form id as the line above with another second number: 13 with 0, 1 or 2 opens the
    // metronome, topics or professor page.
    TFormDispatch::registerSpecialForm(13, 1, showClassTopicsPage);
    TFormDispatch::registerSpecialForm(13, 2, showClassProfessorPage);
    userActionDialogs().changeDetails = [](int userNum, QWidget *parent) -> QDialog * {
        return new TfrmChangeDetails(userNum, parent);
    };
    TfrmMicSetup::setHelpFunction([](const QString &page) { THelpSystem::instance()->showHelp(page); });
    // a score shown with play controls plays through the audio system's player
    TPlayControls::setScorePlayer([](TNotationScore *score) { return score && score->playAll(); });
    // "Fixed" starting notes of the recognition editors are picked on the starting-note dialog
    TSIntRecLevelEditor::setStartNoteDialog(runStartNoteDialog);
    TSChoRecLevelEditor::setStartNoteDialog(runStartNoteDialog);
    // a user's own custom level edits its drill options on the level edit form
    TLevelEditForm::setOptionsEditorFactory(
        [](QWidget *parent) -> ILevelOptionsEditor * { return new TLevelDrillOptionsEditor(parent); });
    // the user editor lists every instrument in its keys from the reference data
    registerHtmlViewerPage();
    // the HTML viewer shows pages in the lesson viewer, with its interactive objects
    TAdminHtmlViewerPage::setViewer({[](QWidget *parent) -> QWidget * { return new TLessonWidget(parent); },
                                     [](QWidget *viewer, const QString &address) {
                                         // The viewer comes back as a plain widget, so the cast
                                         // finds the lesson viewer again; with a widget of another
                                         // type nothing is loaded.
                                         if (auto *lesson = qobject_cast<TLessonWidget *>(viewer))
                                             lesson->loadPage(address);
                                     }});
    registerClassesPage();
    TAdminClassesPage::setSyllabusEditorFactory(
        [](QWidget *parent) -> TNameDefaultEditor * { return new TClassSyllabusEditor(parent); });
    registerTopicGroupPages();
    registerSyllabusPage();
    registerCoursesPage();
    {
        // Filled completely before setServices() hands it on at the end of the block. Its lambdas
        // capture nothing, so none of them refers to this local object.
        TCourseEntriesPage::TServices entryServices;
        entryServices.percentages = [](QWidget *parent, TCourse *course, TCourseEntry *entry) {
            // Guarded like the login dialog above: the form may be deleted with its parent while
            // exec() runs.
            QPointer<TAdminCourseDrillPercentageForm> form = new TAdminCourseDrillPercentageForm(parent);
            form->setCourseEntry(course, entry);
            form->exec();
            if (form)
                form->deleteLater();
        };
        // lesson entries choose from the lesson list and preview in the lesson viewer
        entryServices.lessons = [](bool withHidden) {
            // A negative language setting is raised to 0 before the list is asked: -1 gives 0,
            // while 2 stays 2.
            return TLessonList::instance().valueNames(qMax(0, programSettings()->LANG_RHYTHM), withHidden);
        };
        entryServices.lessonDescription = [](int lessonNum) {
            // A course entry can name a lesson that is not in the list; its description is then
            // empty.
            const TLesson *lesson = TLessonList::instance().findByNum(lessonNum);
            return lesson ? lesson->description : QString();
        };
        entryServices.preview = [](QWidget *parent, TCourseEntry *entry) { previewLessonEntry(parent, entry); };
        // library question entries choose their questions in the library's selection form
        entryServices.questionTitles = [](const QList<int> &questions) {
            return contentQuestionData().questions.questionTitles(questions, programSettings()->appNum, true);
        };
        // the chosen questions show in the library's own table, without its lock column
        entryServices.questionTable = [](QWidget *parent) -> TTreeWidget * {
            auto *table = new TContentQuestionsWidget(parent);
            // Sets up the table without its lock column. The caller sees it as a TTreeWidget, and
            // showQuestions below casts it back to fill it.
            table->setupColumns(false);
            return table;
        };
        entryServices.showQuestions = [](TTreeWidget *table, const QList<QPair<int, QString>> &titles) {
            if (auto *questions = qobject_cast<TContentQuestionsWidget *>(table))
                questions->refreshItems(titles);
        };
        entryServices.chooseQuestions = [](TCourseEntriesPage *page, const QList<int> &selected, bool readOnly,
                                           std::function<void(const QList<int> &)> done) {
            // This form is not run with exec(): the page shows it, and the lambda returns at once.
            // The choice arrives later through finished, which is why done is captured by value
            // and the form deletes itself there.
            auto *form = new TSelectContentQuestionsForm(page->session(), page->window());
            form->setup(selected, readOnly, programSettings()->appNum);
            QObject::connect(form, &TKorvunShowForm::finished, form, [form, done](int) {
                // The selection is read before deleteLater(), while the form still exists. The
                // callback runs whatever the result code is, as the code is ignored.
                done(form->selectedQuestions());
                form->deleteLater();
            });
            emit page->showAdminForm(form, true);
        };
        TCourseEntriesPage::setServices(entryServices);
    }
    // Nothing is loaded here. The loader runs during the start-up and gets the database from its
    // context, as no connection is at hand during the registration.
    setStartupLoader("Loading Date Ranges", [](TTaskResult &result, const TStartupLoadContext &c) {
        return TDateRangeList::instance().load(result, c.database);
    });
    TEditUser::setInstrumentItems([] {
        QList<QPair<int, QString>> items;
        // The list is built anew from the reference data at each call, so it can be registered
        // before that data is loaded.
        for (const TIntText &item : TInstrumentData::instance().instrumentKeyItems())
            items.append(qMakePair(item.value, item.text));
        return items;
    });
}

// The second argument is true when SELVANE_TESTING is unset or empty. Example: with the value "1"
// it is false, and so it is with "0", since only the length counts.
void applyProgramSoundSettings()
{
    applySoundSettings(*programSettings(), qEnvironmentVariableIsEmpty("SELVANE_TESTING"));
}

// Loads the intervals into the shared list that melodyIntervals() gives and returns the loader's
// text unchanged; the count is not passed on. The parts are registered first, so it also works
// when called before the program object exists.
QString loadProgramMelodyIntervals(const QSqlDatabase &db)
{
    registerProgramParts();
    int count = 0;
    return loadMelodyIntervals(db, melodyIntervals(), count);
}
