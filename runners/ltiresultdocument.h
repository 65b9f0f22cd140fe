#pragma once

// The "lti_result" document that goes back to a learning platform after a
// course or test attempt started by one of its assignments.

#include <QString>

class TCourseRunnerState;
class TUser;

class TLtiResultDocument
{
public:
    TLtiResultDocument(const TUser *user, const QString &resourceLinkId, const TCourseRunnerState *runner);

    // One line: the declaration, "lti_result" with the link and the user,
    // and a "test_result" or "course_result" of the runner's attempt.
    QString text() const;

private:
    QString resourceLinkId;
    const TUser *user = nullptr;
    const TCourseRunnerState *runner = nullptr;
};
