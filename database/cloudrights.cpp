/*
 * Turns the XML record of a program into its set of switches and holds the session values beside
 * them. fromElement() starts from a record with the switches on and overwrites it from the
 * attributes; rightsFor() finds the record again by program number. Missing data therefore leaves
 * a feature on.
 */
#include "database/cloudrights.h"

#include "database/clouddriver.h"

#include <QDomElement>

bool TCloudProgramRights::canImportLibrary() const
{
    // One switch is enough: with library_import_all off and library_import_midi on the answer is
    // true. The library_create switches have no say here.
    return library_import_all || library_import_audio || library_import_image || library_import_notation
           || library_import_midi;
}

bool TCloudProgramRights::canCreateQuestions() const
{
    return question_create_all || question_create_multi || question_create_notation || question_create_tapping;
}

TCloudProgramRights TCloudProgramRights::fromElement(const QDomElement &e)
{
    using D = THttpIBase::Driver;
    TCloudProgramRights r;
    r.programNum = D::intAttribute(e, QStringLiteral("programid"), -1);
// The field's own name is the attribute name, so renaming a field changes what is read. Its
// current value goes in as the fallback: without a show_help attribute, r.show_help stays true.
#define SELVANE_RIGHT(name) r.name = D::boolAttribute(e, QStringLiteral(#name), r.name)
    SELVANE_RIGHT(checkres_practise);
    SELVANE_RIGHT(checkres_test);
    SELVANE_RIGHT(checkres_course);
    SELVANE_RIGHT(show_testres_completion);
    SELVANE_RIGHT(custom_courses);
    SELVANE_RIGHT(custom_levels);
    SELVANE_RIGHT(custom_syllabi);
    SELVANE_RIGHT(custom_tests);
    SELVANE_RIGHT(show_courses);
    SELVANE_RIGHT(show_help);
    SELVANE_RIGHT(show_lessons);
    SELVANE_RIGHT(show_tests);
    SELVANE_RIGHT(show_reports);
    SELVANE_RIGHT(show_messages);
    SELVANE_RIGHT(show_notation_editor);
    SELVANE_RIGHT(show_library);
    SELVANE_RIGHT(user_start_test);
    SELVANE_RIGHT(user_start_course);
    SELVANE_RIGHT(library_import_all);
    SELVANE_RIGHT(library_import_audio);
    SELVANE_RIGHT(library_import_image);
    SELVANE_RIGHT(library_import_notation);
    SELVANE_RIGHT(library_import_midi);
    SELVANE_RIGHT(library_create_notation);
    SELVANE_RIGHT(library_create_extract_audio);
    SELVANE_RIGHT(library_create_extract_notation);
    SELVANE_RIGHT(question_create_all);
    SELVANE_RIGHT(question_create_multi);
    SELVANE_RIGHT(question_create_notation);
    SELVANE_RIGHT(question_create_tapping);
#undef SELVANE_RIGHT
    return r;
}

void TCloudLoginData::reset()
{
    // Each value goes back to its initial state. A session field added to the class needs a line
    // here too, or it would carry over into the next session.
    programs.clear();
    userNum = -2;
    sessionId.clear();
    downloadUrls.clear();
    hasLtiData = false;
    ltiData.clear();
    contentVersion = 0;
    mediaItemSizeLimit = 0;
    mediaItemSizeWarningLimit = 0;
    browserEnabled = false;
    retryAfterSecs = 0;
}

TCloudProgramRights TCloudLoginData::rightsFor(int programNum) const
{
    for (const TCloudProgramRights &r : programs) {
        if (r.programNum == programNum)
            return r;
    }
    // a program the school names no record for keeps the defaults: everything on
    return TCloudProgramRights();
}
