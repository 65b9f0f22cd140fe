#pragma once

// Student list files: comma-separated records (RFC 4180) with a header line
// naming the columns. TUserImport reads a file, checks its header and every
// record, and inserts the students of the whole file in one transaction.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "widgets/forms.h"
#include "widgets/valuename.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TComboBox;
class TTableWidget;
class TTaskResult;

enum { USER_IMPORT_COLUMN_COUNT = 10 };
// The header of a column id, "?" for ids out of range.
QString userImportColumnName(int id);
// Whether the users page lists the column only in cloud mode.
bool userImportColumnCloudOnly(int id);

// One record of a comma-separated text: its fields and the line it starts on.
struct TCsvRecord
{
    int line = 0;
    QStringList fields;
    // Set when the record's last field opens a quote that is never closed.
    bool unclosedQuote = false;
};

// Splits text (lines joined by "\n") into records: commas separate fields;
// a field in double quotes keeps commas, doubled quotes and line breaks (a
// quoted break reads as a blank); blanks around unquoted fields are dropped.
// Records that are empty after trimming are skipped.
QVector<TCsvRecord> csvRecords(const QString &text);
// A field as a record writes it: quoted when it is empty or holds a comma,
// a quote, a line break or a blank at either end.
QString csvQuoteField(const QString &field);

class TUserImport
{
public:
    // Files above this size are refused before they are read.
    static constexpr qint64 maxFileSize = 20 * 1024 * 1024;

    TUserImport() = default;
    ~TUserImport();
    TUserImport(const TUserImport &) = delete;
    TUserImport &operator=(const TUserImport &) = delete;

    bool readFile(TTaskResult &result, const QString &fileName);
    // The header's problem, empty when it is usable; fills columns.
    QString readHeader();
    static int columnIndex(const QString &header);
    static bool columnOfferedInCloudOnly(int id) { return userImportColumnCloudOnly(id); }
    QStringList columnNames() const;
    bool hasColumn(int id) const { return columns.contains(id); }
    // Checks every record, then inserts the new students in one transaction:
    // a failing record inserts nobody.
    bool importUsers(TTaskResult &result, QSqlDatabase db);
    bool parseFile(TTaskResult &result, QSqlDatabase db) { return importUsers(result, db); }
    const QVector<TCsvRecord> &records() const { return m_records; }
    // Forgets the file's text (it holds passwords).
    void clearText();

    TValueNameList classes;
    QList<int> columns;
    int defaultClassNum = 1;
    bool defaultApp1 = true;
    bool defaultApp2 = true;
    bool mustChangePassword = false;
    QStringList lines;
    bool useInstrumentForDrills = false;
    int maxLengths[USER_IMPORT_COLUMN_COUNT] = {};
    int duplicateCount = 0;
    int importedCount = 0;
    // Time the last import spent hashing passwords and writing rows.
    qint64 hashMilliseconds = 0;
    qint64 insertMilliseconds = 0;

private:
    QVector<TCsvRecord> m_records;
};

// The preview of the file and the options lines do not state.
class TUserImportOptionsForm : public TKorvunForm
{
    Q_OBJECT
public:
    explicit TUserImportOptionsForm(QWidget *parent = nullptr);
    void retranslateUi() override;
    void setImport(TUserImport &import);
    void getOptions(TUserImport &import) const;

public slots:
    void on_btnImport_clicked();
    void on_btnHelp_clicked();

private:
    QLabel *windowCaption, *lblWarning, *label_2, *lblInstructions_2, *lblClasses, *lblInstructionsPassword,
        *label, *lblInstructionsAllowedPrograms, *lblAllowedPrograms;
    QToolButton *btnHelp;
    TTableWidget *preview;
    QGroupBox *gbInstruments_2, *groupClass, *groupPassword, *gbInstruments, *groupAllowedPrograms;
    TComboBox *classesCombo;
    QCheckBox *mustChangePassword, *useInstrumentForDrills, *selvane, *vellomir;
    QPushButton *btnImport;
};

// Shows the preview and options modally; true when the teacher pressed
// Import (the choices are then in the import).
bool showUserImportOptions(TUserImport &import, QWidget *parent);
