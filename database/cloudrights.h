#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QDomElement;

// What a school's cloud service lets one program show and do.
class TCloudProgramRights
{
public:
    int programNum = -1;
    bool checkres_practise = true;
    bool checkres_test = true;
    bool checkres_course = true;
    bool show_testres_completion = true;
    bool custom_courses = true;
    bool custom_levels = true;
    bool custom_syllabi = true;
    bool custom_tests = true;
    bool show_courses = true;
    bool show_help = true;
    bool show_lessons = true;
    bool show_tests = true;
    bool show_reports = true;
    bool show_messages = true;
    bool show_notation_editor = true;
    bool show_library = true;
    bool user_start_test = true;
    bool user_start_course = true;
    bool library_import_all = true;
    bool library_import_audio = true;
    bool library_import_image = true;
    bool library_import_notation = true;
    bool library_import_midi = true;
    bool library_create_notation = true;
    bool library_create_extract_audio = true;
    bool library_create_extract_notation = true;
    bool question_create_all = true;
    bool question_create_multi = true;
    bool question_create_notation = true;
    bool question_create_tapping = true;

    // Any import or question at all; then each kind: its own switch or the "all" one.
    bool canImportLibrary() const;
    bool canImportAudio() const { return library_import_all || library_import_audio; }
    bool canImportImages() const { return library_import_all || library_import_image; }
    bool canImportNotation() const { return library_import_all || library_import_notation; }
    bool canImportMidi() const { return library_import_all || library_import_midi; }
    bool canCreateQuestions() const;
    bool canCreateMultipleChoice() const { return question_create_all || question_create_multi; }
    bool canCreateNotationQuestions() const { return question_create_all || question_create_notation; }
    bool canCreateTapping() const { return question_create_all || question_create_tapping; }

    // Fills a record from one "program" element of a start reply; a missing
    // or empty attribute keeps the record's default.
    static TCloudProgramRights fromElement(const QDomElement &element);
};

// The cloud session: credentials, session values and the per-program options.
class TCloudLoginData
{
public:
    TCloudLoginData() { reset(); }

    // Resets the session values; the credentials stay.
    void reset();

    // The first record for the program or, when none names it, the defaults (everything on).
    TCloudProgramRights rightsFor(int programNum) const;

    QString serverUrl;
    QString loginName;
    QString password;
    QString schoolCode;
    QVector<TCloudProgramRights> programs;
    int userNum = -2;
    QString sessionId;
    QStringList downloadUrls;
    bool hasLtiData = false;
    QString ltiData;
    int contentVersion = 0;
    int mediaItemSizeLimit = 0;
    int mediaItemSizeWarningLimit = 0;
    bool browserEnabled = false;
    // A login refused for too many attempts: the seconds until the next may go.
    int retryAfterSecs = 0;
};
