/*
 * Converts extract options to and from their text, derives changed texts for the question editor,
 * and applies options to a score. The static helpers share one path: parse the text, change some
 * fields, write it back with toText, which also puts the items into its fixed order. Applying
 * works in stages on the score itself: reset what is editable, set the drawing flags, set the part
 * lists, handle the ranges, and delete hidden parts last. That order matters because part numbers
 * in the options refer to the score before a part is removed.
 */
#include "notation/extractoptions.h"

#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/system.h"

#include <QStringList>

#include <algorithm>

namespace {

// The trailing space belongs to the key: "Play " with no numbers is a valid item with an empty
// list, while "Play" alone is not recognised.
const QString PlayKey = QStringLiteral("Play ");
const QString ViewKey = QStringLiteral("View ");
const QString EditKey = QStringLiteral("Edit ");
const QString PercussionKey = QStringLiteral("Percussion ");

// Ties a keyword to the flag it turns off. The flags start as true, so the text names only what is
// not shown.
struct TSwitch
{
    const char *keyword;
    bool TExtractOptions::*flag;
};

// In the order they are tested and written.
const TSwitch Switches[] = {
    {"XJaz", &TExtractOptions::showJazz},       {"XFig", &TExtractOptions::showFigured},
    {"XBLF", &TExtractOptions::showFinalBarLine}, {"XBLN", &TExtractOptions::showBarLines},
    {"XCLF", &TExtractOptions::showClefs},      {"XKSG", &TExtractOptions::showKeySig},
    {"XPNM", &TExtractOptions::showPartNames},  {"XSLN", &TExtractOptions::showStaffLines},
    {"XTSG", &TExtractOptions::showTimeSig},
};

// Numbers separated by ","; pieces that are not numbers are skipped.
QList<int> numbers(const QString &text)
{
    QList<int> list;
    // Splitting an empty text yields one empty piece, which fails to convert, so the result is an
    // empty list.
    for (const QString &piece : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = piece.trimmed().toInt(&ok, 10);
        if (ok)
            list << n;
    }
    return list;
}

QString joined(const QList<int> &list)
{
    QStringList parts;
    for (int n : list)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

} // namespace

void TExtractOptions::reset()
{
    *this = TExtractOptions();
}

bool TExtractOptions::parse(const QString &text, QString *error)
{
    // This also clears the fields that the text does not carry, such as selectionMode, so a caller
    // must set those after parsing.
    reset();
    if (error)
        error->clear();
    for (const QString &item : text.split(QLatin1Char(';'))) {
        // The semicolon that ends the last item leaves an empty piece behind it.
        if (item.isEmpty())
            continue;
        if (item.startsWith(PlayKey)) {
            // The flag tells an item with an empty list from a missing item, which the list alone
            // could not. If the item occurs twice, the later list replaces the earlier one.
            hasPlay = true;
            playParts = numbers(item.mid(PlayKey.size()));
            continue;
        }
        if (item.startsWith(ViewKey)) {
            hasView = true;
            viewParts = numbers(item.mid(ViewKey.size()));
            continue;
        }
        if (item.startsWith(EditKey)) {
            hasEdit = true;
            editParts = numbers(item.mid(EditKey.size()));
            continue;
        }
        if (item.startsWith(PercussionKey)) {
            hasPercussion = true;
            percussionParts = numbers(item.mid(PercussionKey.size()));
            continue;
        }
        bool matched = false;
        for (const TSwitch &s : Switches) {
            if (item.startsWith(QLatin1String(s.keyword))) {
                this->*(s.flag) = false;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        // The number of values decides the kind. "0,2,4" selects measures 2 to 4 of part 0, and
        // "0,2,1,3" selects ticks 1 to 3 in measure 2 of part 0.
        const QList<int> n = numbers(item);
        if (n.size() == 3) {
            addMeasureRange(n[0], n[1], n[2]);
        } else if (n.size() == 4) {
            addTickRange(n[0], n[1], n[2], n[3]);
        } else {
            if (error)
                *error = item;
            // Items read so far stay in effect, and the static helpers below go on with them
            // without checking the result.
            return false;
        }
    }
    return true;
}

// Writes in a fixed order whatever order was read: "XTSG;Play 1;" comes back as "Play 1;XTSG;".
QString TExtractOptions::toText() const
{
    QString text;
    if (hasPlay)
        text += PlayKey + joined(playParts) + QLatin1Char(';');
    if (hasView)
        text += ViewKey + joined(viewParts) + QLatin1Char(';');
    if (hasEdit)
        text += EditKey + joined(editParts) + QLatin1Char(';');
    // Unlike the other three lists, an empty percussion list is not written, so hasPercussion is
    // false when the text is read again.
    if (hasPercussion && !percussionParts.isEmpty())
        text += PercussionKey + joined(percussionParts) + QLatin1Char(';');
    for (const TSwitch &s : Switches)
        if (!(this->*(s.flag)))
            text += QLatin1String(s.keyword) + QLatin1Char(';');
    for (const TExtractRange &r : ranges) {
        // The order of the numbers must match the calls in parse, where the third of four is the
        // first tick.
        if (r.tickFrom < 0)
            text += joined({r.part, r.first, r.last});
        else
            text += joined({r.part, r.first, r.tickFrom, r.last});
        text += QLatin1Char(';');
    }
    return text;
}

void TExtractOptions::addMeasureRange(int part, int first, int last)
{
    // The -1 in tickFrom is what marks a range of whole measures, both in toText and in
    // applyExtractOptions.
    ranges << TExtractRange{part, first, -1, last};
}

void TExtractOptions::addTickRange(int part, int measure, int from, int to)
{
    ranges << TExtractRange{part, measure, from, to};
}

// ---- the question editor's transformations ----

QString TExtractOptions::forNotationAnswer(const QString &text, const QString &previous)
{
    if (text.isEmpty())
        return text;
    TExtractOptions o;
    o.parse(text);
    // The viewed parts are made to follow the played ones. With text "Play 0,1;View 1;" and
    // previous "Edit 1;", view becomes 0,1, part 1 stays the edited one, and the result is "Play
    // 0,1;View 0,1;Edit 1;".
    if (o.hasPlay && o.playParts != o.viewParts) {
        o.hasView = true;
        o.viewParts = o.playParts;
    }
    TExtractOptions before;
    before.parse(previous);
    o.hasEdit = true;
    o.editParts.clear();
    // At most one part is edited: the first one edited before if it is still viewed, otherwise the
    // first viewed part. With no viewed part the list stays empty.
    if (!before.editParts.isEmpty() && o.viewParts.contains(before.editParts.first()))
        o.editParts << before.editParts.first();
    else if (!o.viewParts.isEmpty())
        o.editParts << o.viewParts.first();
    return o.toText();
}

QString TExtractOptions::withoutRanges(const QString &text)
{
    if (text.isEmpty())
        return text;
    TExtractOptions o;
    o.parse(text);
    // Returning the text itself avoids a rewrite that could reorder its items although nothing was
    // removed.
    if (o.ranges.isEmpty())
        return text;
    o.ranges.clear();
    return o.toText();
}

QString TExtractOptions::withBothChordRows(const QString &text)
{
    if (text.isEmpty())
        return text;
    TExtractOptions o;
    o.parse(text);
    if (o.showJazz && o.showFigured)
        return text;
    o.showJazz = o.showFigured = true;
    return o.toText();
}

QString TExtractOptions::withoutPlay(const QString &text)
{
    if (text.isEmpty())
        return text;
    TExtractOptions o;
    o.parse(text);
    o.hasPlay = false;
    o.playParts.clear();
    o.hasPercussion = false;
    o.percussionParts.clear();
    // Ranges go along with the play lists: "Play 0;View 0,1;0,2,4;" becomes "View 0,1;".
    o.ranges.clear();
    return o.toText();
}

QString TExtractOptions::playWhatIsViewed(const QString &text)
{
    if (text.isEmpty())
        return text;
    TExtractOptions o;
    o.parse(text);
    o.hasPlay = true;
    // The list must be copied before viewParts is cleared below. "View 1;Edit 1;XTSG;" becomes
    // "Play 1;XTSG;".
    o.playParts = o.viewParts;
    o.hasView = o.hasEdit = o.hasPercussion = false;
    o.viewParts.clear();
    o.editParts.clear();
    o.percussionParts.clear();
    o.ranges.clear();
    return o.toText();
}

// ---- the score ----

QString TNotationScore::defaultExtractOptions(bool play, bool view, bool edit) const
{
    TExtractOptions o;
    QList<int> all;
    for (int i = 0; i < partCount(); ++i)
        all << i;
    if (play) {
        o.hasPlay = true;
        o.playParts = all;
    }
    if (view) {
        o.hasView = true;
        o.viewParts = all;
    }
    if (edit) {
        o.hasEdit = true;
        // Only a score with a single part gets a part to edit. With two parts and all three
        // arguments true the text is "Play 0,1;View 0,1;Edit ;".
        if (partCount() == 1)
            o.editParts << 0;
    }
    return o.toText();
}

// Changes this score in place. The result is true when each of the part list calls made succeeded,
// and a failure does not stop the later steps. With editableOnly, ranges in parts that are not
// editable are passed over.
bool TNotationScore::applyExtractOptions(const TExtractOptions& options, bool keepFirst, bool keepInJazzRow,
                                         bool editableOnly)
{
    const bool sticky = mouseMode == nmmSelectSticky;
    for (int i = 0; i < partCount(); ++i) {
        TNotationPart* p = partAt(i);
        if (sticky) {
            p->editable = true;
            for (int m = 0; m < p->count(); ++m)
                p->measureAt(m)->greyed = false;
            // The base state of the whole part. The ranges handled further down are passed the
            // opposite flag, stickyKind != 1.
            p->selectAll(stickyKind == 1, stickyKind);
            p->setSelected(false, true, highlightColour, selection);
            TNotationSystem* first = system(0);
            if (TNotationStaff* staff = first && first->staves ? first->staves->staff(i) : nullptr)
                staff->labelColour = p->partNameColour;
        } else {
            // Start with nothing editable. The flag is read again when ranges are filtered, so
            // setEditParts has to run between the two.
            p->editable = false;
            for (int m = 0; m < p->count(); ++m)
                p->measureAt(m)->setEditable(false);
        }
    }
    // per part, the largest voice count for marking
    QVector<int> markVoices(partCount(), 0);

    barLineTypesAuto = false;
    clefDraw = options.showClefs;
    partNamesDraw = options.showPartNames;
    systemLineDraw = options.showFinalBarLine;
    timeSigDraw = options.showTimeSig;
    for (int b = 0; b < barCount(); ++b) {
        const bool lastBar = b == barCount() - 1;
        // The last bar obeys its own switch. With four bars and only "XBLN" given, bars 0 to 2
        // lose their line and bar 3 keeps its type.
        if ((!lastBar && !options.showBarLines) || (lastBar && !options.showFinalBarLine))
            barAt(b)->barLineType = nbtNone;
    }
    if (!options.showKeySig)
        useKeyForJazz();

    bool ok = true;
    QList<int> hidden;
    // The call stands to the left of && so that it still runs when an earlier one has failed.
    if (options.hasPlay)
        ok = setPlayParts(options.playParts) && ok;
    // The parts to remove are only collected in hidden here; deleting them now would shift the
    // numbers used by the steps below.
    if (options.hasView)
        ok = setViewParts(options.viewParts, hidden) && ok;
    if (options.hasEdit)
        ok = setEditParts(options.editParts, editableOnly) && ok;
    if (options.hasPercussion)
        ok = setPercussionParts(options.percussionParts) && ok;

    if (!options.showStaffLines) {
        for (int i = 0; i < partCount(); ++i) {
            TNotationPart* p = partAt(i);
            p->staffLines = 0;
            for (int m = 0; m < p->count(); ++m)
                p->measureAt(m)->staffLines = 0;
        }
    }
    setChordRowsVisible(options.showJazz, options.showFigured, keepFirst, keepInJazzRow);

    QList<int> marked;
    if (options.hasView) {
        // tick ranges name the event columns of a laid-out score
        const bool ticks = std::any_of(options.ranges.begin(), options.ranges.end(),
                                       [](const TExtractRange& r) { return r.tickFrom >= 0; });
        if (ticks && !laidOut)
            relayout();
        const bool alternative = options.selectionMode == 3;
        for (const TExtractRange& r : options.ranges) {
            // A negative part or measure ends the handling of ranges altogether, whereas an
            // unknown part or measure skips just that range.
            if (r.part < 0 || r.first < 0)
                break;
            TNotationPart* p = partAt(r.part);
            if (!p || !p->measureAt(r.first))
                continue;
            if (editableOnly && !p->editable)
                continue;
            if (r.tickFrom >= 0) {
                TNotationMeasure* m = p->measureAt(r.first);
                if (mouseMode == nmmHighlightEventFG || mouseMode == nmmSelectSticky) {
                    m->selectRange(r.tickFrom, r.last, stickyKind != 1, stickyKind);
                } else if (mouseMode != nmmHighlightEventBG) {
                    m->markRange(r.tickFrom, r.last, markVoices[r.part], alternative);
                    // Only tick ranges enter their part here, for the regrouping after the loop.
                    if (!marked.contains(r.part))
                        marked << r.part;
                }
                continue;
            }
            if (r.last < 0)
                break;
            // A range that runs past the end is skipped whole, not shortened: in a part of four
            // measures, "0,2,4" does nothing.
            if (r.last >= p->count())
                continue;
            for (int mi = r.first; mi <= r.last; ++mi) {
                TNotationMeasure* m = p->measureAt(mi);
                if (mouseMode == nmmHighlightEventFG || mouseMode == nmmSelectSticky) {
                    m->select(stickyKind != 1, stickyKind);
                } else if (mouseMode == nmmHighlightEventBG) {
                } else if (mouseMode == nmmDrillFiguredChords) {
                    if (TNotationBar* bar = barAt(mi))
                        bar->clearChordKind(false);
                } else if (mouseMode == nmmDrillJazzChords) {
                    if (TNotationBar* bar = barAt(mi))
                        bar->clearChordKind(true);
                } else {
                    // The count is at least 1 and never falls within a part. Measures with 1, 3
                    // and 2 voices are handled with 1, 3 and 3.
                    markVoices[r.part] = qMax(markVoices[r.part], qMax(m->voiceCount(), 1));
                    if (options.selectionMode != 0)
                        m->markRange(0, -1, markVoices[r.part], alternative);
                    else
                        m->clearVoices();
                }
            }
        }
    }

    if (!sticky) {
        if (options.selectionMode == 0)
            for (int i : marked)
                partAt(i)->regroupVoices();
        // Highest index first, so that each deletion leaves the remaining indices valid. For 1 and
        // 3, deleting 1 first would turn the old part 3 into part 2.
        std::sort(hidden.begin(), hidden.end(), std::greater<int>());
        for (int index : hidden) {
            // For index 0 this asks for part -1 and relies on partAt returning null.
            if (TNotationPart* before = partAt(index - 1))
                before->hasBrace = false;
            deletePart(index);
        }
    }
    return ok;
}
