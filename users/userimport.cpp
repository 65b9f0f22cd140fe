/*
 * Imports students from a CSV text file, with a form that previews the records and collects
 * defaults. Text is split into records, the first record is mapped to column ids, and the
 * remaining records are checked in full before any user is written. Accepted lines become TUser
 * objects whose passwords are hashed in parallel and which are then saved one after another in a
 * single transaction. readFile has to run first, since both the form and importUsers work on the
 * records it leaves. The form calls readHeader itself and writes its choices back into the same
 * TUserImport that importUsers later reads.
 */
#include "users/userimport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <memory>

#include "core/taskresult.h"
#include "core/utilities.h"
#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "users/passwordrules.h"
#include "users/user.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

namespace {

// Column ids. They index kColumnNames, kCloudOnly, maxLengths and TImportLine::values, so a new or
// moved id needs the same change in each of them. The options form uses the plain numbers 1, 7 and
// 8 for cPassword, cSelvane and cVellomir.
enum Column { cLogin = 0, cPassword, cClass, cFirst, cLast, cEmail, cVoice, cSelvane, cVellomir, cExternal };

const char *const kColumnNames[USER_IMPORT_COLUMN_COUNT] = {
    "LOGIN_NAME", "PASSWORD", "CLASS", "FIRST_NAME", "LAST_NAME", "EMAIL", "VOICE", "SELVANE", "VELLOMIR",
    "EXTERNAL_ID"};
// True for EMAIL, SELVANE and VELLOMIR, in the order of the Column ids.
const bool kCloudOnly[USER_IMPORT_COLUMN_COUNT] = {false, false, false, false, false, true, false, true, true, false};

const QString kMasked = QStringLiteral("********");

// Gives the code below a tr() with the translation context TUserImport. The context name is part
// of the lookup, so renaming it would lose the existing translations.
struct TUserImportTexts
{
    Q_DECLARE_TR_FUNCTIONS(TUserImport)
};

// Returns false so that a check can report its message and leave the import in one statement.
bool fail(TTaskResult &result, const QString &message)
{
    result.set(message, TTaskResult::etGeneralError);
    return false;
}

// What one record of the file asks to store.
struct TImportLine
{
    // Line of the file where the record starts, kept so that an error while saving can still name
    // it.
    int line = 0;
    // Indexed by column id, not by position in the file. A column the file lacks stays empty, and
    // the two program columns go to app1 and app2 instead.
    QString values[USER_IMPORT_COLUMN_COUNT];
    bool app1 = true;
    bool app2 = true;
    // Null until the whole file has passed the checks. The unique_ptr makes the struct move-only,
    // which is why the pending lines sit in a std::vector and are moved into it.
    std::unique_ptr<TUser> user;
};

} // namespace

QString userImportColumnName(int id)
{
    // readHeader stores -1 for an unknown header, so ids outside the table do get here and show as
    // "?".
    if (id < 0 || id >= USER_IMPORT_COLUMN_COUNT)
        return QStringLiteral("?");
    return QString::fromLatin1(kColumnNames[id]);
}

bool userImportColumnCloudOnly(int id)
{
    return id >= 0 && id < USER_IMPORT_COLUMN_COUNT && kCloudOnly[id];
}

// Splits the text one character at a time, because a quoted field may contain commas and line
// breaks. Records with only blank fields are dropped but their lines still count: "A", an empty
// line and "B" give two records with line numbers 1 and 3. An unclosed quote takes in the rest of
// the text and marks the last record.
QVector<TCsvRecord> csvRecords(const QString &text)
{
    QVector<TCsvRecord> records;
    TCsvRecord record;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the current field was quoted (keeps its blanks)
    bool afterQuote = false; // after a closing quote, until the separator
    int line = 1;
    record.line = 1;
    // Closes the current field. Unquoted text is trimmed, quoted text keeps its blanks, and both
    // quote flags are reset for the next field.
    auto endField = [&]() {
        record.fields << (wasQuoted ? field : field.trimmed());
        field.clear();
        wasQuoted = afterQuote = false;
    };
    // Closes the record and starts the next one. Callers raise line beforehand, because the new
    // record takes its starting line from it.
    auto endRecord = [&]() {
        endField();
        bool blank = true;
        for (const QString &f : qAsConst(record.fields))
            if (!f.trimmed().isEmpty()) {
                blank = false;
                break;
            }
        // An unclosed record is kept even when blank, so that the import can report it instead of
        // skipping it.
        if (!blank || record.unclosedQuote)
            records << record;
        record = TCsvRecord();
        record.line = line;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted field stand for one: "a""b" in the file is read as
                // a"b. The second quote is skipped here so that it does not close the field.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else if (c == QLatin1Char('\n')) {
                ++line;
                // A line break inside quotes becomes a blank, so a field value stays on one line
                // while the line count still advances.
                field += QLatin1Char(' ');
            } else {
                field += c;
            }
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            ++line;
            // Only blanks may stand before an opening quote, and they are discarded. A quote later
            // in an unquoted field, as in ab"c, is ordinary text.
            endRecord();
        } else if (c == QLatin1Char('"') && !afterQuote && field.trimmed().isEmpty()) {
            field.clear();
            quoted = wasQuoted = true;
        } else if (!afterQuote) {
            field += c;
        }
        // characters between a closing quote and the separator are dropped
    }
    if (quoted)
        record.unclosedQuote = true;
    ++line;
    // The last record usually has no line break after it, so it is closed here. When the text does
    // end with a line break, this record is blank and gets dropped.
    endRecord();
    return records;
}

// Quotes a field only where csvRecords would otherwise read it differently: separators, quotes,
// line breaks and outer blanks. An empty field is written as two quotes, and a"b becomes "a""b".
QString csvQuoteField(const QString &field)
{
    const bool needs = field.isEmpty() || field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
        || field.trimmed().size() != field.size();
    if (!needs)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// ---------------------------------------------------------------------------

TUserImport::~TUserImport() { clearText(); }

// Blanks the strings before dropping the lists, because both the raw lines and the split records
// contain the passwords as typed.
void TUserImport::clearText()
{
    for (QString &l : lines)
        l.fill(QLatin1Char(' '));
    lines.clear();
    for (TCsvRecord &r : m_records)
        for (QString &f : r.fields)
            f.fill(QLatin1Char(' '));
    m_records.clear();
}

bool TUserImport::readFile(TTaskResult &result, const QString &fileName)
{
    // The object can be used for several files, so nothing of an earlier one may remain if this
    // one fails.
    clearText();
    const QFileInfo info(fileName);
    // The size is checked before the file is loaded. A missing file passes this test and is left
    // for the reader to report.
    if (info.exists() && info.size() > maxFileSize) {
        result.set(TUserImportTexts::tr("The file is too large."), TTaskResult::etGeneralError, fileName);
        return false;
    }
    const QString error = readUtf8File(fileName, lines, true);
    if (!error.isEmpty()) {
        // the reader quotes the bad line after its first line: it may hold a password
        result.set(error.section(QLatin1Char('\n'), 0, 0), TTaskResult::etGeneralError, fileName);
        clearText();
        return false;
    }
    // A byte order mark is not white space, so trimming would leave it in place and the first
    // header would not match any column name.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    // The lines are joined again because a quoted field may run over several of them.
    m_records = csvRecords(lines.join(QLatin1Char('\n')));
    if (m_records.isEmpty()) {
        result.set(TUserImportTexts::tr("The file is empty"), TTaskResult::etGeneralError, fileName);
        return false;
    }
    return true;
}

// Blanks around the header and its letter case do not matter: " login_name " gives 0. An unknown
// header gives -1.
int TUserImport::columnIndex(const QString &header)
{
    const QString upper = header.trimmed().toUpper();
    for (int i = 0; i < USER_IMPORT_COLUMN_COUNT; ++i)
        if (upper == QLatin1String(kColumnNames[i]))
            return i;
    return -1;
}

// Maps the first record to column ids and returns the first problem found, or an empty string. It
// starts afresh on each call, so the form and importUsers can both use it.
QString TUserImport::readHeader()
{
    columns.clear();
    if (m_records.isEmpty())
        return TUserImportTexts::tr("File is empty.");
    QString problem;
    for (const QString &field : m_records.first().fields) {
        const int id = columnIndex(field);
        // An unknown header is stored as -1 so that positions in columns keep matching the
        // positions of the fields.
        columns << id;
        if (id < 0 && problem.isEmpty())
            problem = TUserImportTexts::tr("Unknown column header '%1'.").arg(field);
    }
    // The required columns are looked for only when every header is known, so a misspelt
    // LOGIN_NAME is reported as unknown, not as missing.
    if (problem.isEmpty()) {
        if (!columns.contains(cLogin))
            problem = TUserImportTexts::tr("You must include the column header %1.").arg(QStringLiteral("LOGIN_NAME"));
        else if (!columns.contains(cPassword))
            problem = TUserImportTexts::tr("You must include the column header %1.").arg(QStringLiteral("PASSWORD"));
    }
    return problem;
}

QStringList TUserImport::columnNames() const
{
    QStringList names;
    for (int id : columns)
        names << userImportColumnName(id);
    return names;
}

// Works in four passes: check the records, build the users, hash the passwords, save. Any bad line
// stops the import with its line number before the first write. Duplicate names are counted and
// skipped without failing, so a file of known names alone can succeed with importedCount 0.
bool TUserImport::importUsers(TTaskResult &result, QSqlDatabase db)
{
    duplicateCount = 0;
    importedCount = 0;
    const QString headerProblem = readHeader();
    // Past this point each id in columns lies within the table, so the loops below index by it
    // without a range check.
    if (!headerProblem.isEmpty())
        return fail(result, headerProblem);
    maxLengths[cLogin] = maxLoginNameChars(db);
    maxLengths[cPassword] = maxPasswordChars(db);
    maxLengths[cClass] = classNameMaxChars(db);
    maxLengths[cFirst] = maxFirstNameChars(db);
    maxLengths[cLast] = maxLastNameChars(db);
    maxLengths[cEmail] = maxEmailChars(db);
    // 0 means no length check. VOICE is matched against a list, and the two program columns are
    // read as true or false.
    maxLengths[cVoice] = maxLengths[cSelvane] = maxLengths[cVellomir] = 0;
    maxLengths[cExternal] = maxExternalIdChars(db);

    const bool fileApp1 = hasColumn(cSelvane);
    const bool fileApp2 = hasColumn(cVellomir);
    const TProgramSettings &settings = *programSettings();
    const auto voices = voiceTypeList(true);

    // Every record is checked before anything is written.
    std::vector<TImportLine> pending;
    QSet<QString> loginsOfFile;
    // Record 0 holds the headers.
    for (int r = 1; r < m_records.size(); ++r) {
        const TCsvRecord &record = m_records.at(r);
        const int n = record.line;
        if (record.unclosedQuote)
            return fail(result, TUserImportTexts::tr("Line %1:  a quoted field is not closed.").arg(n));
        // The field count has to match the header exactly, since fields are assigned to columns by
        // position alone.
        if (record.fields.size() != columns.size())
            return fail(result, TUserImportTexts::tr("Line %1:  Expected %2 columns, found %3.")
                                    .arg(n)
                                    .arg(columns.size())
                                    .arg(record.fields.size()));
        TImportLine entry;
        entry.line = n;
        entry.app1 = defaultApp1;
        entry.app2 = defaultApp2;
        for (int i = 0; i < record.fields.size(); ++i) {
            const int id = columns.at(i);
            const QString value = record.fields.at(i).trimmed();
            switch (id) {
            case cPassword:
                // The case rule is applied before the strength check, so what is judged is the
                // text that will be hashed.
                entry.values[id] = passwordForStorage(value, settings);
                break;
            case cClass:
                entry.values[id] = value;
                break;
            case cSelvane:
                entry.app1 = isTrueText(value);
                break;
            case cVellomir:
                entry.app2 = isTrueText(value);
                break;
            default:
                // Login, names, e-mail, voice and external id are stored in upper case. "Ann" and
                // "ANN" are therefore the same login in the duplicate test below.
                entry.values[id] = value.toUpper();
                break;
            }
            // The length is measured on the trimmed text of the file. The message quotes the
            // value, except for a password, which is masked.
            if (maxLengths[id] > 0 && value.size() > maxLengths[id])
                return fail(result,
                            TUserImportTexts::tr("Line %1:  %2 \"%5\" length %3 is longer than the maximum allowed %4.")
                                .arg(n)
                                .arg(userImportColumnName(id))
                                .arg(value.size())
                                .arg(maxLengths[id])
                                .arg(id == cPassword ? kMasked : value));
        }
        if (!fileApp1)
            entry.app1 = defaultApp1;
        if (!fileApp2)
            entry.app2 = defaultApp2;
        const QString &login = entry.values[cLogin];
        if (login.isEmpty() || entry.values[cPassword].isEmpty())
            return fail(result, TUserImportTexts::tr("Line %1:  %2 or %3 value is empty.")
                                    .arg(n)
                                    .arg(QStringLiteral("LOGIN_NAME"), QStringLiteral("PASSWORD")));
        const QString problems = passwordStrengthProblems(entry.values[cPassword], settings);
        if (!problems.isEmpty())
            return fail(result, TUserImportTexts::tr("Line %1:  the password for %2 is not strong enough: %3")
                                    .arg(n)
                                    .arg(login, problems));
        // The first line with a login wins and later ones are counted as duplicates. The password
        // checks come earlier, so a repeated name with a weak password still stops the import.
        if (loginsOfFile.contains(login)) {
            ++duplicateCount;
            continue;
        }
        loginsOfFile.insert(login);
        // The lookup has its own result, so the caller's is overwritten only when the query itself
        // fails.
        TTaskResult lookup;
        const bool inUse = loginNameInUse(lookup, db, login, 0);
        if (!lookup.isOk()) {
            result = lookup;
            return false;
        }
        if (inUse) {
            ++duplicateCount;
            continue;
        }
        pending.push_back(std::move(entry));
    }

    // The salted hashes are the slow part: they run on the thread pool.
    for (TImportLine &entry : pending) {
        entry.user.reset(new TUser);
        TUser &u = *entry.user;
        u.LOGIN_NAME = entry.values[cLogin];
        u.FIRST_NAME = entry.values[cFirst];
        u.LAST_NAME = entry.values[cLast];
        u.EMAIL = entry.values[cEmail];
        u.EXTERNAL_ID = entry.values[cExternal];
        u.USER_ACCESS = 0;
        // A class name that matches no entry of classes is not an error: the student gets the
        // default class, just as with an empty field.
        int classNum = defaultClassNum;
        const QString &className = entry.values[cClass];
        if (!className.isEmpty())
            for (const TValueName &c : qAsConst(classes))
                if (c.name.compare(className, Qt::CaseInsensitive) == 0) {
                    classNum = c.value;
                    break;
                }
        u.CLASS_NUM = classNum;
        // The main class is also the only entry of the class list, which keeps CLASS_NUM a member
        // of classes.
        u.classes = {classNum};
        u.classesChanged = true;
        // Voice type 3 applies when the field is empty or its text matches no name in the list.
        u.VOICETYPE = 3;
        const QString &voice = entry.values[cVoice];
        if (!voice.isEmpty())
            for (const auto &v : voices)
                if (v.second.compare(voice, Qt::CaseInsensitive) == 0) {
                    u.VOICETYPE = v.first;
                    break;
                }
        u.MUST_CHANGE_PASSWORD = mustChangePassword;
        u.USE_INSTRUMENT_FOR_DRILLS = useInstrumentForDrills;
        u.applications.clear();
        if (entry.app1)
            u.applications << 1;
        if (entry.app2)
            u.applications << 2;
        u.applicationsChanged = true;
    }
    QElapsedTimer timer;
    timer.start();
    // Blocks until every hash is done, so the saving loop sees finished users. Each call touches
    // only its own entry. The plain password is blanked here instead of being kept until the save,
    // because no automatic login follows an import.
    QtConcurrent::blockingMap(pending, [](TImportLine &entry) {
        // the stored text already follows the case rule, which setPassword applies again
        entry.user->setPassword(entry.values[cPassword]);
        entry.values[cPassword].fill(QLatin1Char(' '));
        entry.user->typedPassword.fill(QLatin1Char(' '));
        entry.user->typedPassword.clear();
    });

    // restart returns the time spent hashing and sets the timer to zero, so insertMilliseconds
    // later covers only the database work.
    hashMilliseconds = timer.restart();

    // One transaction spans all users. An error on any line returns before the commit is reached.
    TDbTransaction transaction(db);
    TSqlQuery query(db);
    for (TImportLine &entry : pending) {
        TUser &u = *entry.user;
        // Numbers are fetched one at a time, after the previous user has been saved, and a value
        // below 1 means failure. save needs USER_NUM to be set because it is the record's key.
        u.USER_NUM = newUserNum(result, db);
        if (u.USER_NUM < 1)
            return false;
        u.isNew = true;
        u.modified = true;
        if (!u.save(result, query)) {
            result.addContext(TUserImportTexts::tr("Line %1").arg(entry.line));
            return false;
        }
    }
    if (!transaction.commit(result))
        return false;
    insertMilliseconds = timer.elapsed();
    // Set only after the commit, so a failed import reports 0 imported users.
    importedCount = int(pending.size());
    return true;
}

// ---------------------------------------------------------------------------

namespace {
struct TUserImportOptionsFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(UserImportOptionsForm)
};

// The parent owns the label. Its object name is the same text as the member it is assigned to.
QLabel *wrapLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}
} // namespace

// Builds the widgets first and sets their texts through retranslateUi afterwards, as that function
// uses every label and box. Import options are not known yet; setImport fills them in.
TUserImportOptionsForm::TUserImportOptionsForm(QWidget *parent) : TKorvunForm(parent, dialogWindowFlags)
{
    setObjectName(QStringLiteral("UserImportOptionsForm"));
    resize(820, 620);
    auto *layout = new QVBoxLayout(this);
    auto *captionRow = new QHBoxLayout;
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    captionRow->addWidget(windowCaption);
    captionRow->addStretch();
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setText(QStringLiteral("?"));
    captionRow->addWidget(btnHelp);
    layout->addLayout(captionRow);

    lblWarning = wrapLabel(this, "lblWarning");
    layout->addWidget(lblWarning);
    preview = new TTableWidget(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview->verticalHeader()->setVisible(false);
    layout->addWidget(preview, 1);

    auto *options = new QGridLayout;
    gbInstruments_2 = new QGroupBox(this);
    gbInstruments_2->setObjectName(QStringLiteral("gbInstruments_2"));
    auto *notesLayout = new QVBoxLayout(gbInstruments_2);
    label_2 = wrapLabel(gbInstruments_2, "label_2");
    notesLayout->addWidget(label_2);
    options->addWidget(gbInstruments_2, 0, 0);

    groupClass = new QGroupBox(this);
    groupClass->setObjectName(QStringLiteral("groupClass"));
    auto *classLayout = new QGridLayout(groupClass);
    lblInstructions_2 = wrapLabel(groupClass, "lblInstructions_2");
    classLayout->addWidget(lblInstructions_2, 0, 0, 1, 2);
    lblClasses = new QLabel(groupClass);
    lblClasses->setObjectName(QStringLiteral("lblClasses"));
    classLayout->addWidget(lblClasses, 1, 0);
    classesCombo = new TComboBox(groupClass);
    classesCombo->setObjectName(QStringLiteral("classes"));
    classLayout->addWidget(classesCombo, 1, 1);
    options->addWidget(groupClass, 0, 1);

    groupPassword = new QGroupBox(this);
    groupPassword->setObjectName(QStringLiteral("groupPassword"));
    auto *passwordLayout = new QVBoxLayout(groupPassword);
    lblInstructionsPassword = wrapLabel(groupPassword, "lblInstructionsPassword");
    passwordLayout->addWidget(lblInstructionsPassword);
    mustChangePassword = new QCheckBox(groupPassword);
    mustChangePassword->setObjectName(QStringLiteral("mustChangePassword"));
    passwordLayout->addWidget(mustChangePassword);
    options->addWidget(groupPassword, 1, 0);

    gbInstruments = new QGroupBox(this);
    gbInstruments->setObjectName(QStringLiteral("gbInstruments"));
    auto *instrumentLayout = new QVBoxLayout(gbInstruments);
    useInstrumentForDrills = new QCheckBox(gbInstruments);
    useInstrumentForDrills->setObjectName(QStringLiteral("useInstrumentForDrills"));
    instrumentLayout->addWidget(useInstrumentForDrills);
    label = wrapLabel(gbInstruments, "label");
    instrumentLayout->addWidget(label);
    options->addWidget(gbInstruments, 1, 1);

    groupAllowedPrograms = new QGroupBox(this);
    groupAllowedPrograms->setObjectName(QStringLiteral("groupAllowedPrograms"));
    auto *programLayout = new QGridLayout(groupAllowedPrograms);
    lblInstructionsAllowedPrograms = wrapLabel(groupAllowedPrograms, "lblInstructionsAllowedPrograms");
    programLayout->addWidget(lblInstructionsAllowedPrograms, 0, 0, 1, 3);
    lblAllowedPrograms = new QLabel(groupAllowedPrograms);
    lblAllowedPrograms->setObjectName(QStringLiteral("lblAllowedPrograms"));
    programLayout->addWidget(lblAllowedPrograms, 1, 0);
    selvane = new QCheckBox(groupAllowedPrograms);
    selvane->setObjectName(QStringLiteral("selvane"));
    programLayout->addWidget(selvane, 1, 1);
    vellomir = new QCheckBox(groupAllowedPrograms);
    vellomir->setObjectName(QStringLiteral("vellomir"));
    programLayout->addWidget(vellomir, 1, 2);
    options->addWidget(groupAllowedPrograms, 2, 0, 1, 2);
    layout->addLayout(options);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnImport = new QPushButton(this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->setDefault(true);
    buttons->addWidget(btnImport);
    layout->addLayout(buttons);

    connect(btnImport, &QPushButton::clicked, this, &TUserImportOptionsForm::on_btnImport_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TUserImportOptionsForm::on_btnHelp_clicked);
    retranslateUi();
    btnHelp->setVisible(programSettings()->helpAvailable());
    // Replaces the title that retranslateUi has just set, so this line has to come after that
    // call. The visible heading is windowCaption.
    setWindowTitle(QStringLiteral(" "));
    // The instrument box stays hidden, but its check box still carries the option from setImport
    // to getOptions unchanged.
    gbInstruments->hide();
}

void TUserImportOptionsForm::retranslateUi()
{
    setWindowTitle(TUserImportOptionsFormTexts::tr("User Import Preview and Options"));
    windowCaption->setText(TUserImportOptionsFormTexts::tr("Student Import Preview and Options"));
    btnHelp->setToolTip(TUserImportOptionsFormTexts::tr("Help"));
    // Only an empty label gets the default text, so a header problem shown by setImport survives a
    // change of language.
    if (lblWarning->text().isEmpty())
        lblWarning->setText(TUserImportOptionsFormTexts::tr("Warning"));
    gbInstruments_2->setTitle(TUserImportOptionsFormTexts::tr("Notes"));
    label_2->setText(TUserImportOptionsFormTexts::tr(
        "All imported students willl be given STUDENT access. Any duplicate names will be "
        "ignored."));
    groupClass->setTitle(TUserImportOptionsFormTexts::tr("Class"));
    lblInstructions_2->setText(
        TUserImportOptionsFormTexts::tr("If you have not specified a class using the CLASS column for any of your "
                                        "students, then the class chosen below will be automatically assigned."));
    lblClasses->setText(TUserImportOptionsFormTexts::tr("Class:"));
    groupPassword->setTitle(TUserImportOptionsFormTexts::tr("Change Password"));
    lblInstructionsPassword->setText(TUserImportOptionsFormTexts::tr(
        "<html><head/><body><p>Many teachers choose to assign a default password for their students and "
        "then use the check box below to force their students to choose their own password after they "
        "have logged in for the first time.</p></body></html>"));
    mustChangePassword->setText(
        TUserImportOptionsFormTexts::tr("Force imported users to change their password next time they login"));
    gbInstruments->setTitle(TUserImportOptionsFormTexts::tr("Instruments"));
    useInstrumentForDrills->setText(TUserImportOptionsFormTexts::tr("Use instrument clef(s) in drills"));
    label->setText(TUserImportOptionsFormTexts::tr(
        "Note that your students will have to select their own instrument under 'Change my "
        "details'."));
    groupAllowedPrograms->setTitle(TUserImportOptionsFormTexts::tr("Programs"));
    lblInstructionsAllowedPrograms->setText(TUserImportOptionsFormTexts::tr(
        "If you haven't specified which programs your students are able to use via the SELVANE and "
        "VELLOMIR columns then the defaults shown below will be used."));
    lblAllowedPrograms->setText(TUserImportOptionsFormTexts::tr("Default programs:"));
    selvane->setText(TUserImportOptionsFormTexts::tr("Selvane"));
    vellomir->setText(TUserImportOptionsFormTexts::tr("Vellomir"));
    btnImport->setText(TUserImportOptionsFormTexts::tr("Import"));
}

// Shows the import's current options and a preview of its records. readHeader has to run before
// the other parts, because hasColumn, columnNames and the search for the password column all read
// the columns it fills.
void TUserImportOptionsForm::setImport(TUserImport &import)
{
    mustChangePassword->setChecked(import.mustChangePassword);
    useInstrumentForDrills->setChecked(import.useInstrumentForDrills);
    const QString problem = import.readHeader();
    // A header problem blocks the import button, while the preview still shows the records so the
    // user can find the cause.
    btnImport->setEnabled(problem.isEmpty());
    if (problem.isEmpty()) {
        lblWarning->hide();
    } else {
        lblWarning->setTextFormat(Qt::RichText);
        // The problem text may quote a header from the file, so it is escaped before it goes into
        // rich text.
        lblWarning->setText(QStringLiteral("<html><body><font color=\"red\">%1</font></body></html>")
                                .arg(problem.toHtmlEscaped()));
        lblWarning->show();
    }
    classesCombo->setList(import.classes, import.defaultClassNum, 1);

    // 7 and 8 are the ids of the SELVANE and VELLOMIR columns.
    const bool has1 = import.hasColumn(7);
    const bool has2 = import.hasColumn(8);
    const bool cloud = programSettings()->databaseCloud;
    // The default programs matter only for a cloud database, and only while at least one of the
    // two columns is absent from the file.
    if (!cloud || (has1 && has2)) {
        groupAllowedPrograms->hide();
    } else {
        groupAllowedPrograms->show();
        // A column in the file decides for each student, so its box is shown ticked and disabled.
        // With SELVANE present and VELLOMIR absent, only the second box can be changed.
        selvane->setEnabled(!has1);
        vellomir->setEnabled(!has2);
        selvane->setChecked(has1 || import.defaultApp1);
        vellomir->setChecked(has2 || import.defaultApp2);
    }

    // Preview: passwords never show.
    const QStringList headers = import.columnNames();
    const int passwordColumn = import.columns.indexOf(1);
    const auto &records = import.records();
    // With a good header, record 0 supplies the column titles and the rows start at record 1. With
    // a bad one, record 0 is shown as a row too, so its original text can be read.
    const int first = problem.isEmpty() ? 1 : 0;
    int columnCount = headers.size();
    // Records may have more fields than the header. The table is made wide enough for the longest,
    // so that surplus fields are visible.
    for (int r = first; r < records.size(); ++r)
        columnCount = qMax(columnCount, records.at(r).fields.size());
    preview->clear();
    preview->setColumnCount(columnCount);
    preview->setRowCount(qMax(0, records.size() - first));
    QStringList labels = headers;
    // The width loop at the end reads a label for each column, so the list is padded with empty
    // titles up to columnCount.
    while (labels.size() < columnCount)
        labels << QString();
    preview->setHorizontalHeaderLabels(labels);
    for (int r = first; r < records.size(); ++r) {
        const QStringList &fields = records.at(r).fields;
        for (int c = 0; c < fields.size(); ++c) {
            // Record 0 holds the header text and is not masked. The mask has a fixed length, so it
            // does not show how long a password is, and empty fields stay empty so that a missing
            // password can be noticed.
            const bool mask = c == passwordColumn && r > 0 && !fields.at(c).isEmpty();
            preview->setItem(r - first, c, new QTableWidgetItem(mask ? QStringLiteral("********") : fields.at(c)));
        }
    }
    QHeaderView *header = preview->horizontalHeader();
    header->resizeSections(QHeaderView::ResizeToContents);
    const QFontMetrics metrics(header->font());
    // Widens a column whose contents are narrower than its title, with 10 pixels to spare.
    for (int c = 0; c < columnCount; ++c)
        header->resizeSection(c, qMax(header->sectionSize(c), metrics.horizontalAdvance(labels.at(c)) + 10));
}

// Copies the choices back into the import. showUserImportOptions calls it only after the dialog
// was accepted, so cancelling leaves the import's defaults as they were.
void TUserImportOptionsForm::getOptions(TUserImport &import) const
{
    const int classNum = classesCombo->currentValue(-1);
    // Without a valid selection the earlier default class is kept.
    if (classNum > 0)
        import.defaultClassNum = classNum;
    // For other databases the boxes were never filled, so the defaults stay untouched. A ticked
    // box of a column present in the file does no harm here, since importUsers takes the value of
    // each line instead.
    if (programSettings()->databaseCloud) {
        import.defaultApp1 = selvane->isChecked();
        import.defaultApp2 = vellomir->isChecked();
    }
    import.useInstrumentForDrills = useInstrumentForDrills->isChecked();
    import.mustChangePassword = mustChangePassword->isChecked();
}

void TUserImportOptionsForm::on_btnImport_clicked() { accept(); }

void TUserImportOptionsForm::on_btnHelp_clicked() {}

bool showUserImportOptions(TUserImport &import, QWidget *parent)
{
    // exec runs its own event loop, in which the form can be destroyed along with its parent. The
    // QPointer then becomes null, and the options are read only from a form that still exists.
    QPointer<TUserImportOptionsForm> form = new TUserImportOptionsForm(parent);
    form->setImport(import);
    const bool accepted = form->exec() == QDialog::Accepted;
    if (form) {
        if (accepted)
            form->getOptions(import);
        form->deleteLater();
    }
    return accepted;
}
