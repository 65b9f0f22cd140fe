/*
 * Writes the result of a course or test attempt as a short XML text, built in memory each time
 * text() is called. The user and the runner are borrowed pointers that are read at that moment, so
 * both must live until then; either may be null.
 */
#include "runners/ltiresultdocument.h"

#include <QXmlStreamWriter>

#include "courses/courselist.h"
#include "runners/courserunnerstate.h"
#include "users/user.h"

TLtiResultDocument::TLtiResultDocument(const TUser *user, const QString &resourceLinkId,
                                       const TCourseRunnerState *runner)
    : resourceLinkId(resourceLinkId), user(user), runner(runner)
{
}

QString TLtiResultDocument::text() const
{
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(false);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("lti_result"));
    xml.writeAttribute(QStringLiteral("resource_link_id"), resourceLinkId);
    // Without a user the attribute is still written, with the value 0.
    xml.writeAttribute(QStringLiteral("user_num"), QString::number(user ? user->USER_NUM : 0));
    const TCourse *course = runner ? runner->courseRecord() : nullptr;
    // Other course types leave the root without a child. For type 1, course number 12 and attempt
    // 3 the child is test_result with attempt_num 3 and test_num 12; type 0 would give
    // course_result with course_num.
    if (course && (course->COURSE_TYPE == 0 || course->COURSE_TYPE == 1)) {
        const bool test = course->COURSE_TYPE == 1;
        xml.writeEmptyElement(test ? QStringLiteral("test_result") : QStringLiteral("course_result"));
        xml.writeAttribute(QStringLiteral("attempt_num"), QString::number(runner->attemptNum));
        xml.writeAttribute(test ? QStringLiteral("test_num") : QStringLiteral("course_num"),
                           QString::number(course->COURSE_NUM));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // One line: the writer ends the document with a line break.
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}
