/*
 * Loads bytes into a temporary score to count its parts, behind an interface registered as one
 * static object.
 */
#include "notation/io/polyrhythmnotation.h"

#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "theory/polyrhythms.h"

namespace {

class TPolyRhythmNotation : public IPolyRhythmNotation
{
public:
    QString partCount(const QByteArray &bytes, int &parts) override
    {
        TNotationScore score;
        const QString error = TNotationDocument::load(score, bytes);
        // Set even after a failed load, so check the returned text first.
        parts = score.partCount();
        return error;
    }
};

} // namespace

void installPolyRhythmNotation()
{
    static TPolyRhythmNotation notation;
    setPolyRhythmNotation(&notation);
}
