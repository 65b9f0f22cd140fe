/*
 * Reads the recorded examples of song forms from the database and groups them by form, with one
 * TSongForm per form number holding its MIDI examples. Loading fills the single TSongFormData
 * instance and sends a row to the jazz or the classical list, since the two number their forms
 * separately. The names of forms do not come from the database but from two fixed tables, looked
 * up by number when asked for. After loading, a form is found by its number and an example is
 * drawn from its list.
 */
#include "theory/songforms.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include <algorithm>

namespace {

// The position in the table is the form number, so 2 gives "Rondo (ABACA)". Moving an entry would
// rename the forms already stored under these numbers.
const char *const classicalNames[] = {
    QT_TRANSLATE_NOOP("TSongForm", "Binary (AB)"), QT_TRANSLATE_NOOP("TSongForm", "Ternary (ABA)"),
    QT_TRANSLATE_NOOP("TSongForm", "Rondo (ABACA)"), QT_TRANSLATE_NOOP("TSongForm", "AABA"),
    QT_TRANSLATE_NOOP("TSongForm", "Theme and Variations")};

const char *const jazzNames[] = {
    QT_TRANSLATE_NOOP("TSongForm", "Major II - V - I"), QT_TRANSLATE_NOOP("TSongForm", "Minor II - V - I"),
    QT_TRANSLATE_NOOP("TSongForm", "Major Turnaround"), QT_TRANSLATE_NOOP("TSongForm", "Minor Turnaround"),
    QT_TRANSLATE_NOOP("TSongForm", "Basic Blues"), QT_TRANSLATE_NOOP("TSongForm", "Jazz Blues"),
    QT_TRANSLATE_NOOP("TSongForm", "Minor Blues"), QT_TRANSLATE_NOOP("TSongForm", "Parker Blues"),
    QT_TRANSLATE_NOOP("TSongForm", "Coltrane Blues"), QT_TRANSLATE_NOOP("TSongForm", "Basic Rhythm Changes (A)"),
    QT_TRANSLATE_NOOP("TSongForm", "Jazz Rhythm Changes (A)"), QT_TRANSLATE_NOOP("TSongForm", "Rhythm Changes (B)")};

} // namespace

// The number means nothing without the jazz flag: 4 is "Theme and Variations" in the classical
// table and "Basic Blues" in the jazz one.
QString TSongForm::formName(int number, bool jazz)
{
    const int size = jazz ? int(std::size(jazzNames)) : int(std::size(classicalNames));
    if (number < 0 || number >= size)
        return QString();
    return QCoreApplication::translate("TSongForm", jazz ? jazzNames[number] : classicalNames[number]);
}

QString TSongForm::name() const
{
    return formName(formNumber, jazz);
}

TSongFormData &TSongFormData::instance()
{
    static TSongFormData data;
    return data;
}

// Both lists are emptied before the query runs, so a failed query leaves no forms and a count of
// 0, not the previous contents.
bool TSongFormList::load(TTaskResult &result, const QSqlDatabase &db)
{
    TSongFormData &data = TSongFormData::instance();
    clear(data.classicalForms);
    clear(data.jazzForms);
    data.count = 0;
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("select * from C_SONG_FORM_MIDI order by IS_JAZZ, MIDI_NAME")))
        return false;
    const QSqlRecord r = query.record();
    const int cJazz = r.indexOf(QStringLiteral("IS_JAZZ"));
    const int cName = r.indexOf(QStringLiteral("MIDI_NAME"));
    const int cForm = r.indexOf(QStringLiteral("FORM_NUM"));
    const int cTimeSig = r.indexOf(QStringLiteral("TIME_SIG"));
    const int cBlob = r.indexOf(QStringLiteral("MIDI_BLOB"));
    while (query.next()) {
        // Counts rows, which are examples; several of them can belong to one form.
        ++data.count;
        const bool jazz = query.valueBool(cJazz);
        const int number = query.valueInt(cForm);
        TSongFormList &forms = jazz ? data.jazzForms : data.classicalForms;
        // Rows come ordered by example name, so those of one form need not be neighbours and the
        // form is searched for on each row. The lists therefore stand in order of first example,
        // not of form number.
        const int index = indexOfForm(forms, number);
        TSongForm *form = index >= 0 ? forms.at(index) : nullptr;
        if (!form) {
            form = new TSongForm;
            form->formNumber = number;
            forms.add(form);
        }
        form->jazz = jazz;
        TSongFormMidi example;
        example.formNumber = number;
        example.timeSig = query.valueInt(cTimeSig);
        example.name = query.valueString(cName);
        example.midi = query.valueAt(cBlob).toByteArray();
        form->examples.append(example);
    }
    return true;
}

void TSongFormList::clear(TSongFormList &forms)
{
    forms.clear();
}

int TSongFormList::indexOfForm(const TSongFormList &forms, int formNumber)
{
    for (int i = 0; i < forms.count(); ++i)
        if (forms.at(i)->formNumber == formNumber)
            return i;
    return -1;
}

void TSongFormList::sortByFormNumber(TSongFormList &forms)
{
    std::stable_sort(forms.items.begin(), forms.items.end(),
                     [](const TSongForm *a, const TSongForm *b) { return a->formNumber < b->formNumber; });
}

// The candidates are pointers into examples, so the list must stay unchanged until the chosen one
// has been copied.
void TSongFormList::randomExample(const QList<TSongFormMidi> &examples, TSongFormMidi &out, int timeSig)
{
    QList<const TSongFormMidi *> matching;
    for (const TSongFormMidi &e : examples)
        if (timeSig == 0 || e.timeSig == timeSig)
            matching.append(&e);
    if (matching.isEmpty())
        return;
    out = *matching.at(randomIndex(matching.size()));
}
