#pragma once
// The question editor's checks that run one library question through the
// engine before it is saved.

#include <QString>

class TAppSession;
class TGenericDrill;
class TTaskResult;

// A drill that asks one library question, set up from the session.
TGenericDrill *createQuestionDrill(TAppSession *session, int questionNumber);

// Empty when the question's notations fit together for its assessment.
QString validateLibraryQuestion(TAppSession *session, int questionNumber);
// Empty when the question notation is usable.
QString checkLibraryQuestionNotation(TAppSession *session, int questionNumber);
// Generates the question once; false with the generation message.
bool testLibraryQuestion(TAppSession *session, int questionNumber, TTaskResult &result);
