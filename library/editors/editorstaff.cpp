/*
 * Turns a notation view into a small input staff and carries notes between its parts and play
 * strings. The view has to be prepared first, since loading and reading address parts by index:
 * for an index without a part, loading does nothing and reading gives an empty string. The
 * comparison and the check for notes work on strings alone and need no view.
 */
#include "library/editors/editorstaff.h"

#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

void prepareEditorStaff(TNotation *view, const QList<int> &clefs, int editOptions, TfrmNotePalette *palette)
{
    view->clear();
    // Deleting from the front until none are left needs no index adjustment as the list shrinks.
    while (view->partCount() > 0)
        view->deletePart(0);
    view->editOptions = editOptions;
    view->justified = njSingleLeft;
    view->timeSigDraw = false;
    view->barRestsDraw = false;
    view->partNamesDraw = false;
    view->defaultTimeSig = TTimeSigClass::ts44;
    // Parts are appended in list order, so a clef's position in clefs is the partIndex the other
    // functions take.
    for (int clef : clefs) {
        TNotationPart *part = view->insertPart(-1);
        part->setClef(clef);
        part->editable = true;
        part->timeSigDraw = false;
        part->partNameDraw = false;
        if (part->count() == 0)
            part->insertMeasure(0);
    }
    view->syncBarsAndMeasures();
    if (palette)
        view->setNotePalette(palette);
    view->relayout();
}

void loadStaffPart(TNotation *view, int partIndex, const QString &notes, bool asChord)
{
    TNotationPart *part = view->part(partIndex);
    if (!part)
        return;
    TMidiPlayNoteList list;
    list.appendPlayString(notes, true);
    const int first = list.indexOfFirstSounding();
    // Text without a sounding note empties the part but still leaves one measure to enter notes
    // in.
    if (first < 0) {
        part->setPlayNotes(TMidiPlayNoteList(), view, 0, 0, true);
        if (part->count() == 0)
            part->insertMeasure(0);
        view->syncBarsAndMeasures();
        return;
    }
    if (asChord)
        list.makeBlockChord();
    part->setPlayNotes(list, view, 0, 0, true);
    view->syncBarsAndMeasures();
}

QString staffText(const TNotation *view, int partIndex)
{
    const TNotationPart *part = view->partAt(partIndex);
    if (!part)
        return QString();
    TMidiPlayNoteList all;
    part->getPlayNotes(all, 0);
    // rests that fill the bar are no notes of the chord or scale
    TMidiPlayNoteList list;
    for (const TMidiPlayNote &n : all)
        if (n.isSounding())
            list.append(n);
    return list.isEmpty() ? QString() : list.toPlayString();
}

bool sameNotes(const QString &a, const QString &b)
{
    // Rests are dropped from both sides first, so strings that differ only in rests compare as
    // equal.
    TMidiPlayNoteList x, y;
    x.appendPlayString(a, true);
    y.appendPlayString(b, true);
    auto sounding = [](const TMidiPlayNoteList &l) {
        TMidiPlayNoteList out;
        for (const TMidiPlayNote &n : l)
            if (n.isSounding())
                out.append(n);
        return out;
    };
    return sounding(x).equals(sounding(y), false);
}

bool hasSoundingNote(const QString &notes)
{
    TMidiPlayNoteList list;
    list.appendPlayString(notes, true);
    return list.indexOfFirstSounding() >= 0;
}
