/*
 * Checks a single library question outside a practice run. createQuestionDrill builds a drill
 * whose level holds just that question and starts its library engine; each check then lets the
 * engine select the question, loads the notations concerned into it and returns the first problem
 * as text, or an empty string when it finds none. testLibraryQuestion goes further and starts the
 * question as a drill would, reporting through its result. The drill is temporary, and TDrillScope
 * disposes of it on every way out.
 */
#include "drills/generic/genericchecks.h"

#include <QCoreApplication>

#include "core/taskresult.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/genericlevel.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "notation/score.h"
#include "session/appsession.h"
#include "users/user.h"

namespace {

// Makes the messages here use the translation context TGenericDrillInfo.
struct TGenericDrillInfoTexts
{
    Q_DECLARE_TR_FUNCTIONS(TGenericDrillInfo)
};

// Releases the drill at the end of the scope, whichever return is taken. deleteLater leaves the
// deletion to the event loop, so the drill outlives the check until control gets back there.
struct TDrillScope
{
    explicit TDrillScope(TGenericDrill *d) : drill(d) {}
    ~TDrillScope()
    {
        if (drill)
            drill->deleteLater();
    }
    TGenericDrill *drill;
};

// The key of a tapping question is the notation shown, or the one played
// when the rhythm is imitated, with one part to tap.
QString checkTappingAssessment(TGenericDrillInfo &info, TContentQuestion *q)
{
    if (q->assessType != 2)
        return TGenericDrillInfoTexts::tr("Unexpected tapping assess type %1").arg(q->assessType);
    const TQuestionExtract *keyRow = q->extracts.find(26, 0);
    // The assessment row must name the same extract as its source: row 23 when tapDrillType is 2,
    // row 22 otherwise.
    const TQuestionExtract *sourceRow = q->extracts.find(q->tapDrillType == 2 ? 23 : 22, 0);
    // A missing row counts as extract 0. No key against source 12 is reported as 0 and 12, while
    // two missing rows agree and pass on to the loading below.
    const int found = keyRow ? keyRow->extractNum : 0;
    const int expected = sourceRow ? sourceRow->extractNum : 0;
    if (found != expected)
        return TGenericDrillInfoTexts::tr("Unexpected assess extract number %1, exepcetd %2").arg(found).arg(expected);
    TContentExtract *key = q->extracts.contentExtract(26, 0);
    const QString load = TGenericDrillInfo::loadExtractNotation(key, *info.correctNotation, q->extracts.find(26, 0), q,
                                                                false);
    if (!load.isEmpty())
        return TGenericDrillInfoTexts::tr("Unable to load the notation selected for tapping question assessment %1.")
                   .arg(key && key->owner ? key->owner->fileName : QString())
               + QStringLiteral("  ") + load;
    // Counted only after the load, since the parts come from the notation just read. Exactly one
    // must be editable, as the tapping is compared with a single part.
    const int parts = info.correctNotation->editablePartCount();
    if (parts == 0)
        return TGenericDrillInfoTexts::tr("You must select one part to be used to assess tapping.");
    if (parts > 1)
        return TGenericDrillInfoTexts::tr("You must select only one part to be used to assess tapping..");
    return QString();
}

} // namespace

// The drill has no parent, so the caller must release it. A null session is accepted: the drill
// then keeps its own defaults for database, user, class and syllabus.
TGenericDrill *createQuestionDrill(TAppSession *session, int questionNumber)
{
    auto *drill = new TGenericDrill(nullptr);
    if (session) {
        // set up as a practice run sets up its drill: the user, the class
        // and the syllabus with its drill options
        drill->database = session->mainDatabase();
        drill->setUser(session->currentUser());
        drill->setClass(session->currentClass());
        QSharedPointer<TSyllabusList> syllabi = session->syllabi();
        // The class decides the syllabus, so it is set before this lookup. A number that is not in
        // the list falls back to the default syllabus; without a list, or without that default in
        // it, null is passed on.
        const TSyllabus *syllabus = syllabi ? syllabi->findNum(drill->classSyllabusNumber()) : nullptr;
        if (!syllabus && syllabi)
            syllabus = syllabi->findNum(DEFAULT_SYLLABUS_NUM);
        drill->setSyllabus(syllabus);
    }
    // Comes after the syllabus, which brings its own drill options. Symbol 1 is enabled only when
    // the selection is empty, so a syllabus's own choice is kept.
    if (drill->drillOptions.chordSymbolSelection()->isEmpty())
        drill->drillOptions.chordSymbolSelection()->setEnabled(1, true);
    // With a single question in the level, the engine's selection can only arrive at this one. The
    // level is set before the engine is created.
    drill->useCustomLibraryLevel({questionNumber});
    drill->ensureLibraryEngine();
    return drill;
}

QString validateLibraryQuestion(TAppSession *session, int questionNumber)
{
    TDrillScope scope(createQuestionDrill(session, questionNumber));
    auto *info = qobject_cast<TGenericDrillInfo *>(scope.drill->libraryEngine);
    // An engine of another kind, or none, gives no message: these checks do not apply to it.
    if (!info)
        return QString();
    const QString message = info->selectQuestion();
    if (!message.isEmpty())
        return message;
    TContentQuestion *q = info->question;
    // Tapping has rules of its own and is handled before the assessType test below, because there
    // a type other than 2 is an error and not a reason to stop quietly.
    if (q->questionType == qtTapping)
        return checkTappingAssessment(*info, q);
    if (q->assessType != 2)
        return QString();
    // Both notations, the one worked on (24) and the key (26), must be loaded before
    // checkAssessmentNotation at the end. A failure in either returns at once, naming the
    // extract's file when it is known.
    TContentExtract *work = q->extracts.contentExtract(24, 0);
    QString load = TGenericDrillInfo::loadExtractNotation(work, *info->workingNotation, q->extracts.find(24, 0), q,
                                                          q->questionType == qtHighlight);
    if (!load.isEmpty())
        return TGenericDrillInfoTexts::tr("Unable to load the notation selected for question %1.")
                   .arg(work && work->owner ? work->owner->fileName : QString())
               + QStringLiteral("  ") + load;
    info->workingTitle = work ? work->fileTitle() : QString();
    TContentExtract *key = q->extracts.contentExtract(26, 0);
    load = TGenericDrillInfo::loadExtractNotation(key, *info->correctNotation, q->extracts.find(26, 0), q, false);
    if (!load.isEmpty())
        return TGenericDrillInfoTexts::tr("Unable to load the notation selected for assessment %1.")
                   .arg(key && key->owner ? key->owner->fileName : QString())
               + QStringLiteral("  ") + load;
    info->correctTitle = key ? key->fileTitle() : QString();
    return info->checkAssessmentNotation();
}

// Looks only at the notation the question presents, whatever its assessType, and does not load the
// key.
QString checkLibraryQuestionNotation(TAppSession *session, int questionNumber)
{
    TDrillScope scope(createQuestionDrill(session, questionNumber));
    auto *info = qobject_cast<TGenericDrillInfo *>(scope.drill->libraryEngine);
    if (!info)
        return QString();
    const QString message = info->selectQuestion();
    if (!message.isEmpty())
        return message;
    TContentQuestion *q = info->question;
    TContentExtract *work = q->extracts.contentExtract(24, 0);
    const QString load = TGenericDrillInfo::loadExtractNotation(work, *info->workingNotation, q->extracts.find(24, 0), q,
                                                                q->questionType == qtHighlight);
    // Unlike in validateLibraryQuestion, a question without this extract is no load error here; it
    // goes on to checkQuestionNotation with an empty title.
    if (work && !load.isEmpty())
        return TGenericDrillInfoTexts::tr("Unable to load notation selected for question %1.")
                   .arg(work->owner ? work->owner->fileName : QString())
               + QStringLiteral("  ") + load;
    info->workingTitle = work ? work->fileTitle() : QString();
    return info->checkQuestionNotation(true);
}

bool testLibraryQuestion(TAppSession *session, int questionNumber, TTaskResult &result)
{
    TDrillScope scope(createQuestionDrill(session, questionNumber));
    // The library question has to be chosen before startQuestion. The return value is worked out
    // before the scope ends, so the drill is still there while it starts.
    scope.drill->useLibraryQuestion();
    return scope.drill->startQuestion(result);
}
