// The school-wide G_SETTINGS row of the current application.

#include "settings/programsettings.h"

#include "core/utilities.h"
#include "database/cloudpassword.h"
#include "database/dbconnections.h"
#include "database/passwordcheck.h"
#include "database/sqlquery.h"
#include "core/taskresult.h"

#include <QSqlDatabase>

namespace {

// Process-wide, shared by every TProgramSettings object. AnyCountry stands for "not set", and
// localeCountry() then answers with the system's country.
QLocale::Country s_localeCountry = QLocale::AnyCountry;

// Decides more than the paper: loadFromDatabase also takes the default rhythm and cadence settings
// from this answer.
bool usesLetterPaper(QLocale::Country country)
{
    return country == QLocale::Canada || country == QLocale::UnitedStates
           || country == QLocale::UnitedStatesMinorOutlyingIslands;
}

// Whether the update just run found no row of the application. The cloud
// service does not say how many rows a statement touched: it is asked.
bool updateFoundNoRow(TTaskResult &result, const TSqlQuery &update, const QSqlDatabase &db, int appNum,
                      bool &missing)
{
    // A negative count means the driver cannot tell. Only then is the second query sent; a count
    // of 0 or more settles the question here.
    const int affected = update.numRowsAffected();
    if (affected >= 0) {
        missing = affected == 0;
        return true;
    }
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("SELECT COUNT(*) FROM G_SETTINGS WHERE APP_NUM = %1").arg(appNum)))
        return false;
    // A COUNT(*) that yields no row at all is treated like a count of 0, so the callers then write
    // the whole row.
    missing = !q.next() || q.valueInt(0) == 0;
    return true;
}

} // namespace

// Set this before loadFromDatabase: the country is read there, at the moment the empty defaults
// are filled in. Passing AnyCountry goes back to the system's country.
void TProgramSettings::setLocaleCountry(QLocale::Country country)
{
    s_localeCountry = country;
}

QLocale::Country TProgramSettings::localeCountry()
{
    return s_localeCountry != QLocale::AnyCountry ? s_localeCountry : QLocale::system().country();
}

// Reads the row into the fields, then fills in the language, paper and rhythm settings that are
// still unset. Without a row the other fields keep the values they had before the call. It returns
// false only when the SELECT fails; failing to store the filled-in defaults is logged and does not
// fail the load.
bool TProgramSettings::loadFromDatabase(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    // Run before any field is touched, so a failed read leaves the object as it was, including
    // secrets still waiting to be saved.
    if (!q.exec(result, QStringLiteral("SELECT * FROM G_SETTINGS WHERE G_SETTINGS.APP_NUM = %1").arg(appNum)))
        return false;
    // the secrets stay in the database: nothing is pending to be written
    ADMIN_PASSWORD_ENC.clear();
    USER_AUTO_PASSWORD_ENC.clear();
    clearAdminPassword = false;
    // Kept for the end of the method, where it decides between updating a few columns and writing
    // a whole new row.
    const bool found = q.next();
    if (found) {
        SECURITY_LEVEL = q.valueInt(QStringLiteral("SECURITY_LEVEL"));
        FORMS_ONLY_LOGIN_NAME = q.valueBool(QStringLiteral("FORMS_ONLY_LOGIN_NAME"));
        REPORT_PAPER = q.valueString(QStringLiteral("REPORT_PAPER"));
        REPORTS_ONLY_LOGIN_NAME = q.valueBool(QStringLiteral("REPORTS_ONLY_LOGIN_NAME"));
        USER_AUTO_NUM = q.valueInt(QStringLiteral("USER_AUTO_NUM"));
        USER_AUTO_ENROL = q.valueBool(QStringLiteral("USER_AUTO_ENROL"));
        USER_CHANGE_DETAILS = q.valueBool(QStringLiteral("USER_CHANGE_DETAILS"));
        USER_CHANGE_DETAILS_CLASS = q.valueBool(QStringLiteral("USER_CHANGE_DETAILS_CLASS"));
        USER_SINGLE_VOICE = q.valueInt(QStringLiteral("USER_SINGLE_VOICE"));
        USER_SINGLE_SHOW_CORRECT = q.valueBool(QStringLiteral("USER_SINGLE_SHOW_CORRECT"));
        USER_LOGIN_FRIENDLY = q.valueBool(QStringLiteral("USER_LOGIN_FRIENDLY"));
        USER_CAN_CHANGE_NAME = q.valueBool(QStringLiteral("USER_CAN_CHANGE_NAME"));
        USER_CAN_CHANGE_EMAIL = q.valueBool(QStringLiteral("USER_CAN_CHANGE_EMAIL"));
        USER_CAN_CHANGE_INSTRUMENT = q.valueBool(QStringLiteral("USER_CAN_CHANGE_INSTRUMENT"));
        PW_SHOW_SYSADMIN = q.valueBool(QStringLiteral("PW_SHOW_SYSADMIN"));
        PW_SHOW_ADMIN = q.valueBool(QStringLiteral("PW_SHOW_ADMIN"));
        PW_SHOW_TEACHER = q.valueBool(QStringLiteral("PW_SHOW_TEACHER"));
        PW_SELECT = q.valueBool(QStringLiteral("PW_SELECT"));
        PWS_LENGTH = q.valueInt(QStringLiteral("PWS_LENGTH"));
        PWS_UPPERLOWER = q.valueBool(QStringLiteral("PWS_UPPERLOWER"));
        PWS_NUMBERS = q.valueBool(QStringLiteral("PWS_NUMBERS"));
        PWS_PUNCTUATION = q.valueBool(QStringLiteral("PWS_PUNCTUATION"));
        PWS_CASESENSITIVE = q.valueBool(QStringLiteral("PWS_CASESENSITIVE"));
        LANG_CURRENT = q.valueString(QStringLiteral("LANG_CURRENT"));
        LANG_RHYTHM = q.valueInt(QStringLiteral("LANG_RHYTHM"));
        // Held as a number in the table but as a yes/no in the program: any value other than 0
        // reads as true, and saveToDatabase writes back 1 or 0.
        LANG_CHOPRO = q.valueInt(QStringLiteral("LANG_CHOPRO")) != 0;
        LANG_GERMAN_NOTATION = q.valueBool(QStringLiteral("LANG_GERMAN_NOTATION"));
        LANG_CADENCE = q.valueInt(QStringLiteral("LANG_CADENCE"));
        soundSwitches.setBit(ssStartup, q.valueBool(QStringLiteral("SOUND_STARTUP")));
        soundSwitches.setBit(ssClosing, q.valueBool(QStringLiteral("SOUND_CLOSING")));
        soundSwitches.setBit(ssCorrect, q.valueBool(QStringLiteral("SOUND_CORRECT")));
        soundSwitches.setBit(ssIncorrect, q.valueBool(QStringLiteral("SOUND_INCORRECT")));
        CLOUD_CAN_CHANGE_SOUNDS = q.valueBool(QStringLiteral("CLOUD_CAN_CHANGE_SOUNDS"));
        MIDI_OUTPUT = q.valueBool(QStringLiteral("MIDI_OUTPUT"));
        MIDI_INPUT = q.valueBool(QStringLiteral("MIDI_INPUT"));
        MIDI_THROUGH = q.valueBool(QStringLiteral("MIDI_THROUGH"));
        MIDI_STOP_UPON_INPUT = q.valueBool(QStringLiteral("MIDI_STOP_UPON_INPUT"));
        RESULTPICTURE = q.valueInt(QStringLiteral("RESULTPICTURE"));
        SCORE_DISPLAY = q.valueInt(QStringLiteral("SCORE_DISPLAY"));
        SCORE_RETRY_WRONG = q.valueBool(QStringLiteral("SCORE_RETRY_WRONG"));
        SCORE_CONTENT_PER_NOTE = q.valueBool(QStringLiteral("SCORE_CONTENT_PER_NOTE"));
    }
    // The result set is closed before the statements below write to the same table over the same
    // connection.
    q.finish();
    modified = false;

    // Names of the columns whose defaults are chosen below. saveColumns must have a binding for
    // each name added here.
    QStringList filled;
    if (LANG_CURRENT.isEmpty()) {
        LANG_CURRENT = languageDefault.isEmpty() ? QStringLiteral("en_US") : languageDefault;
        filled << QStringLiteral("LANG_CURRENT");
    }
    const bool letterCountry = usesLetterPaper(localeCountry());
    if (REPORT_PAPER.isEmpty()) {
        setPaperName(letterCountry ? QStringLiteral("Letter") : QStringLiteral("A4"));
        filled << QStringLiteral("REPORT_PAPER");
    }
    // -1 marks the rhythm setting as not chosen yet. The cadence is set together with it,
    // replacing whatever the row held: 1 and 2 for a Letter country such as Canada, 0 and 0
    // elsewhere.
    if (LANG_RHYTHM == -1) {
        LANG_RHYTHM = letterCountry ? 1 : 0;
        LANG_CADENCE = letterCountry ? 2 : 0;
        filled << QStringLiteral("LANG_RHYTHM") << QStringLiteral("LANG_CADENCE");
    }
    // The filled-in defaults are stored for the next reader: the whole row
    // when there is none, else those columns. A session that may not write
    // the school's settings (a student's, on the school's service) keeps them
    // for itself.
    if (!filled.isEmpty()) {
        // Set before the attempt to store. Both save methods reset it on success only, so after a
        // failed write the filled-in values still count as unsaved.
        modified = true;
        // A result of its own keeps a refused write out of the caller's result, since the load
        // itself has succeeded.
        TTaskResult stored;
        // With a row present only the filled columns are written, so the other columns are not
        // overwritten with the values read a moment ago.
        if (!(found ? saveColumns(stored, db, filled) : saveToDatabase(stored, db)))
            qInfo("The program settings' defaults were not stored: %s", qPrintable(stored.text()));
    }
    return true;
}

// Updates just the named columns of an existing row; loadFromDatabase calls it only after it has
// found one. The list must not be empty, or the SET clause has no content. The names go into the
// SQL text as they are, so they must be fixed column names from the code and not user input.
bool TProgramSettings::saveColumns(TTaskResult &result, const QSqlDatabase &db, const QStringList &columns)
{
    QStringList set;
    // Both %1 markers take the same name: LANG_RHYTHM and LANG_CADENCE end up as "LANG_RHYTHM =
    // :LANG_RHYTHM, LANG_CADENCE = :LANG_CADENCE".
    for (const QString &c : columns)
        set << QStringLiteral("%1 = :%1").arg(c);
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("UPDATE G_SETTINGS SET %1 WHERE APP_NUM = :APP_NUM")
                               .arg(set.join(QStringLiteral(", ")))))
        return false;
    // Each name needs its own branch, because the fields differ in type. A name without a branch
    // would leave its placeholder in the statement without a value.
    for (const QString &c : columns) {
        if (c == QLatin1String("LANG_CURRENT"))
            q.bindString(QStringLiteral(":LANG_CURRENT"), LANG_CURRENT);
        else if (c == QLatin1String("REPORT_PAPER"))
            q.bindString(QStringLiteral(":REPORT_PAPER"), REPORT_PAPER);
        else if (c == QLatin1String("LANG_RHYTHM"))
            q.bindInt(QStringLiteral(":LANG_RHYTHM"), LANG_RHYTHM);
        else if (c == QLatin1String("LANG_CADENCE"))
            q.bindInt(QStringLiteral(":LANG_CADENCE"), LANG_CADENCE);
    }
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    if (!q.exec(result))
        return false;
    // Correct for a partial write because the remaining fields have just been read from the same
    // row.
    modified = false;
    return true;
}

// Writes all settings of the application in one statement. It also serves as the fallback of the
// narrower saves when the row does not exist yet, so at that point every field must hold a usable
// value, not only the ones being changed.
bool TProgramSettings::saveToDatabase(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    if (!q.prepareInsert(result, QStringLiteral("G_SETTINGS"), true))
        return false;
    // A switch beyond the end of the bit array counts as off; testBit may only be asked for an
    // index inside the array.
    auto bit = [this](int index) { return index < soundSwitches.size() && soundSwitches.testBit(index); };
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    q.bindInt(QStringLiteral(":SECURITY_LEVEL"), SECURITY_LEVEL);
    // the secrets' columns take a new value to store; empty keeps the stored
    // one, NULL clears it
    if (clearAdminPassword && ADMIN_PASSWORD_ENC.isEmpty())
        q.bindValue(QStringLiteral(":ADMIN_PASSWORD_ENC"), QVariant(QVariant::String));
    else
        q.bindString(QStringLiteral(":ADMIN_PASSWORD_ENC"), ADMIN_PASSWORD_ENC);
    q.bindBool(QStringLiteral(":FORMS_ONLY_LOGIN_NAME"), FORMS_ONLY_LOGIN_NAME);
    q.bindString(QStringLiteral(":REPORT_PAPER"), REPORT_PAPER);
    q.bindBool(QStringLiteral(":REPORTS_ONLY_LOGIN_NAME"), REPORTS_ONLY_LOGIN_NAME);
    q.bindInt(QStringLiteral(":USER_AUTO_NUM"), USER_AUTO_NUM);
    // There is no clear flag for this one, as there is for the administration password.
    q.bindString(QStringLiteral(":USER_AUTO_PASSWORD_ENC"), USER_AUTO_PASSWORD_ENC);
    q.bindBool(QStringLiteral(":USER_AUTO_ENROL"), USER_AUTO_ENROL);
    q.bindBool(QStringLiteral(":USER_CHANGE_DETAILS"), USER_CHANGE_DETAILS);
    q.bindBool(QStringLiteral(":USER_CHANGE_DETAILS_CLASS"), USER_CHANGE_DETAILS_CLASS);
    q.bindInt(QStringLiteral(":USER_SINGLE_VOICE"), USER_SINGLE_VOICE);
    q.bindBool(QStringLiteral(":USER_SINGLE_SHOW_CORRECT"), USER_SINGLE_SHOW_CORRECT);
    q.bindBool(QStringLiteral(":USER_LOGIN_FRIENDLY"), USER_LOGIN_FRIENDLY);
    q.bindBool(QStringLiteral(":USER_CAN_CHANGE_NAME"), USER_CAN_CHANGE_NAME);
    q.bindBool(QStringLiteral(":USER_CAN_CHANGE_EMAIL"), USER_CAN_CHANGE_EMAIL);
    q.bindBool(QStringLiteral(":USER_CAN_CHANGE_INSTRUMENT"), USER_CAN_CHANGE_INSTRUMENT);
    q.bindBool(QStringLiteral(":PW_SHOW_SYSADMIN"), PW_SHOW_SYSADMIN);
    q.bindBool(QStringLiteral(":PW_SHOW_ADMIN"), PW_SHOW_ADMIN);
    q.bindBool(QStringLiteral(":PW_SHOW_TEACHER"), PW_SHOW_TEACHER);
    q.bindBool(QStringLiteral(":PW_SELECT"), PW_SELECT);
    q.bindInt(QStringLiteral(":PWS_LENGTH"), PWS_LENGTH);
    q.bindBool(QStringLiteral(":PWS_UPPERLOWER"), PWS_UPPERLOWER);
    q.bindBool(QStringLiteral(":PWS_NUMBERS"), PWS_NUMBERS);
    q.bindBool(QStringLiteral(":PWS_PUNCTUATION"), PWS_PUNCTUATION);
    q.bindBool(QStringLiteral(":PWS_CASESENSITIVE"), PWS_CASESENSITIVE);
    q.bindString(QStringLiteral(":LANG_CURRENT"), LANG_CURRENT);
    q.bindInt(QStringLiteral(":LANG_RHYTHM"), LANG_RHYTHM);
    // No field stands behind this column: loadFromDatabase does not read it, and the constant 0 is
    // written here.
    q.bindInt(QStringLiteral(":LANG_SCADEG"), 0);
    q.bindInt(QStringLiteral(":LANG_CHOPRO"), LANG_CHOPRO ? 1 : 0);
    q.bindBool(QStringLiteral(":LANG_GERMAN_NOTATION"), LANG_GERMAN_NOTATION);
    q.bindInt(QStringLiteral(":LANG_CADENCE"), LANG_CADENCE);
    q.bindBool(QStringLiteral(":SOUND_STARTUP"), bit(ssStartup));
    q.bindBool(QStringLiteral(":SOUND_CLOSING"), bit(ssClosing));
    q.bindBool(QStringLiteral(":SOUND_CORRECT"), bit(ssCorrect));
    q.bindBool(QStringLiteral(":SOUND_INCORRECT"), bit(ssIncorrect));
    q.bindBool(QStringLiteral(":CLOUD_CAN_CHANGE_SOUNDS"), CLOUD_CAN_CHANGE_SOUNDS);
    q.bindBool(QStringLiteral(":MIDI_OUTPUT"), MIDI_OUTPUT);
    q.bindBool(QStringLiteral(":MIDI_INPUT"), MIDI_INPUT);
    q.bindBool(QStringLiteral(":MIDI_THROUGH"), MIDI_THROUGH);
    q.bindBool(QStringLiteral(":MIDI_STOP_UPON_INPUT"), MIDI_STOP_UPON_INPUT);
    q.bindInt(QStringLiteral(":RESULTPICTURE"), RESULTPICTURE);
    q.bindInt(QStringLiteral(":SCORE_DISPLAY"), SCORE_DISPLAY);
    q.bindBool(QStringLiteral(":SCORE_RETRY_WRONG"), SCORE_RETRY_WRONG);
    q.bindBool(QStringLiteral(":SCORE_CONTENT_PER_NOTE"), SCORE_CONTENT_PER_NOTE);
    if (!q.exec(result))
        return false;
    // Reached only after a successful write. On failure modified, the pending secrets and the
    // clear flag all survive, so the save can be repeated.
    modified = false;
    // stored: nothing more to write
    ADMIN_PASSWORD_ENC.clear();
    USER_AUTO_PASSWORD_ENC.clear();
    clearAdminPassword = false;
    return true;
}

// Updates two columns first and checks afterwards whether there was a row to update. In the usual
// case modified and the pending secrets stay untouched, so other unsaved changes remain marked as
// unsaved.
bool TProgramSettings::saveLanguageAndStartupSound(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("UPDATE G_SETTINGS SET LANG_CURRENT = :LANG_CURRENT, "
                                          "SOUND_STARTUP = :SOUND_STARTUP WHERE APP_NUM = :APP_NUM")))
        return false;
    q.bindString(QStringLiteral(":LANG_CURRENT"), LANG_CURRENT);
    // The size is tested first for the same reason as in saveToDatabase: a missing switch is
    // stored as 0.
    q.bindInt(QStringLiteral(":SOUND_STARTUP"), soundSwitches.size() > ssStartup && soundSwitches.testBit(ssStartup) ? 1 : 0);
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    if (!q.exec(result))
        return false;
    // No row yet for this application: write the whole row.
    bool missing = false;
    if (!updateFoundNoRow(result, q, db, appNum, missing))
        return false;
    // The fallback stores every field, pending secrets included, and resets modified.
    return missing ? saveToDatabase(result, db) : true;
}

bool TProgramSettings::saveSingleShowCorrect(TTaskResult &result, const QSqlDatabase &db, bool value)
{
    // Set before the write because the fallback to saveToDatabase takes the value from the field.
    // The field therefore keeps the new value even when the write fails.
    USER_SINGLE_SHOW_CORRECT = value;
    // Only this column: the rest of the row stays as the administrator saved it.
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("UPDATE G_SETTINGS SET USER_SINGLE_SHOW_CORRECT = :USER_SINGLE_SHOW_CORRECT "
                                          "WHERE APP_NUM = :APP_NUM")))
        return false;
    q.bindBool(QStringLiteral(":USER_SINGLE_SHOW_CORRECT"), value);
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    if (!q.exec(result))
        return false;
    bool missing = false;
    if (!updateFoundNoRow(result, q, db, appNum, missing))
        return false;
    return missing ? saveToDatabase(result, db) : true;
}

// Call it after the user's new password has been stored: before that the check below compares with
// the old hash, finds no match and leaves the copy as it is. Having nothing to do counts as
// success; false means a database error. The field USER_AUTO_PASSWORD_ENC is not changed, as it
// only holds values waiting for saveToDatabase.
bool TProgramSettings::setAutoLoginPassword(TTaskResult &result, const QSqlDatabase &db, const QString &plainPassword)
{
    // The automatic login keeps a copy of its user's stored hash, never the
    // password: when that user has just stored this new password, the copy
    // follows. The copy is the hash the password gives with the stored salt,
    // once the database says it is the stored one. The school's service has
    // no automatic login.
    if (SECURITY_LEVEL != 3 || USER_AUTO_NUM <= 0 || plainPassword.isEmpty() || TDatabase::isCloud(db))
        return true;
    bool matches = false;
    QString stored;
    if (!TDatabase::checkUserPassword(result, db, USER_AUTO_NUM, plainPassword, matches, &stored))
        return false;
    // No match means that the password just stored is not that of the automatic login's user, so
    // the copy must stay.
    if (!matches || stored.isEmpty())
        return true;
    // the trigger of the row keeps it where no one reads it
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("UPDATE G_SETTINGS SET USER_AUTO_PASSWORD_ENC = :USER_AUTO_PASSWORD_ENC "
                                          "WHERE APP_NUM = :APP_NUM")))
        return false;
    q.bindString(QStringLiteral(":USER_AUTO_PASSWORD_ENC"), stored);
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    return q.exec(result);
}

// The database does the comparing and returns only a yes or no. The return value tells whether the
// question could be asked, matches holds the answer; both have to be looked at.
bool TProgramSettings::autoLoginHashMatches(TTaskResult &result, const QSqlDatabase &db, bool &matches) const
{
    matches = false;
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select OK from SETTINGS_AUTO_LOGIN_VALID(:APP_NUM)")))
        return false;
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    if (!q.exec(result))
        return false;
    // No answer row counts as no match.
    matches = q.next() && q.valueBool(0);
    return true;
}

// Changes fields only; the table follows with the next saveToDatabase. A blank text asks for the
// stored password to be removed, and a later call with a real one withdraws that request.
void TProgramSettings::setAdministrationPassword(const QString &plain)
{
    // Makes the password independent of case and outer spaces: " Music1 " becomes "MUSIC1".
    // administrationPasswordMatches must prepare the typed text in the same way, or stored hashes
    // no longer match.
    const QString text = plain.trimmed().toUpper();
    ADMIN_PASSWORD_ENC = text.isEmpty() ? QString() : TPasswordHash::hash(text);
    clearAdminPassword = text.isEmpty();
}

// Checks against the stored row, so a password given to setAdministrationPassword counts only once
// it has been saved. It takes two queries, one for the salt and one for the comparison, and the
// return value reports only whether they worked.
bool TProgramSettings::administrationPasswordMatches(TTaskResult &result, const QSqlDatabase &db,
                                                     const QString &typed, bool &matches) const
{
    // Set first, so that each early return below leaves the answer at "no match".
    matches = false;
    const QString text = typed.trimmed().toUpper();
    // the typed text hashed with the stored salt; the database compares
    QString value;
    // A blank entry skips the hashing and goes to the database as an empty value, which leaves the
    // decision about it to the database.
    if (!text.isEmpty()) {
        TSqlQuery salt(db);
        if (!salt.prepare(result, QStringLiteral("select SALT from SETTINGS_ADMIN_PASSWORD_SALT(:APP_NUM)")))
            return false;
        salt.bindInt(QStringLiteral(":APP_NUM"), appNum);
        if (!salt.exec(result))
            return false;
        // Without a salt row an empty salt is passed on.
        value = TPasswordHash::hashWithPrefix(text, salt.next() ? salt.valueString(0) : QString());
        // no stored hash (none, or an unreadable text) to compare with
        if (value.isEmpty())
            return true;
    }
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select OK from SETTINGS_CHECK_ADMIN_PASSWORD(:APP_NUM, :PASSWORD)")))
        return false;
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    q.bindString(QStringLiteral(":PASSWORD"), value);
    if (!q.exec(result))
        return false;
    matches = q.next() && q.valueBool(0);
    return true;
}
