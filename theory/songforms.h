#pragma once

// Song forms with their recorded MIDI examples (C_SONG_FORM_MIDI), for the
// form drills: classical forms 0 to 4 and jazz forms 0 to 11.

#include "database/datarecord.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

struct TSongFormMidi
{
    int formNumber = 0;
    int timeSig = 0;
    QString name;
    QByteArray midi;
};

struct TSongForm
{
    QList<TSongFormMidi> examples;
    int formNumber = 0;
    bool jazz = false;

    // The form's name by its number, translated; empty outside the tables.
    QString name() const;
    static QString formName(int number, bool jazz);
};

class TSongFormList : public TOwnedPointerList<TSongForm>
{
public:
    explicit TSongFormList(bool owns = true) : TOwnedPointerList<TSongForm>(owns) {}

    static bool load(TTaskResult &result, const QSqlDatabase &db);
    static void clear(TSongFormList &forms);
    static int indexOfForm(const TSongFormList &forms, int formNumber);
    static void sortByFormNumber(TSongFormList &forms);
    // Copies a random example of the time signature (0: any) over out; out stays when none matches.
    static void randomExample(const QList<TSongFormMidi> &examples, TSongFormMidi &out, int timeSig);

    using TOwnedPointerList<TSongForm>::clear;
};

// The process-wide song-form data.
struct TSongFormData
{
    TSongFormList classicalForms;
    TSongFormList jazzForms;
    int count = 0;

    static TSongFormData &instance();
};
