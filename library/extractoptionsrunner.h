#pragma once
// How the question editors open the extract options dialog, which lives in a
// higher library: the program installs the runner at start-up.

#include <functional>

class QWidget;
class TAppSession;
class TContentExtract;
class TContentQuestion;
class TQuestionExtract;

// Runs the dialog modally on the question extract and applies it (it writes OPTIONS).
using TExtractOptionsRunner = std::function<void(QWidget *parent, TAppSession *session, TContentQuestion *question,
                                                 TQuestionExtract *questionExtract, TContentExtract *extract)>;
void setExtractOptionsRunner(TExtractOptionsRunner runner);
// False when no runner is installed.
bool runExtractOptions(QWidget *parent, TAppSession *session, TContentQuestion *question,
                       TQuestionExtract *questionExtract, TContentExtract *extract);
