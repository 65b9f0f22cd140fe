/*
 * Supplies solfege syllables as note names for the parts of a score. ownedSolfegeNamer() keeps the
 * namer inside a QObject child of the owner, found again by its object name. setPartNoteNamers()
 * gives the parts a plain pointer to a namer, so they must not use it after the owner is gone.
 */
#include "notation/solfegenotenamer.h"

#include "notation/score.h"
#include "notation/symbols/part.h"

#include <QObject>

namespace {
class TSolfegeNamerHolder : public QObject
{
public:
    TSolfegeNamerHolder(QObject *owner, const TSolfegeOptions &options) : QObject(owner), namer(options)
    {
        namer.namesShown = true;
        // A chord's names stay apart: "Do#La" would read as two other notes.
        namer.useSeparators = true;
        // Named from the bass up, as musicians read a chord.
        namer.reversed = true;
    }
    TSolfegeNoteNamer namer;
};
}

TSolfegeNoteNamer *ownedSolfegeNamer(QObject *owner, const QString &key, const TSolfegeOptions &options)
{
    const QString name = QStringLiteral("solfegeNamer_") + key;
    for (QObject *child : owner->children()) {
        if (auto *holder = dynamic_cast<TSolfegeNamerHolder *>(child)) {
            if (holder->objectName() == name) {
                // Changing the options in place keeps pointers that parts already hold valid.
                holder->namer.options = options;
                return &holder->namer;
            }
        }
    }
    auto *holder = new TSolfegeNamerHolder(owner, options);
    holder->setObjectName(name);
    return &holder->namer;
}

void setPartNoteNamers(TNotationScore &score, INotationNoteNamer *namer)
{
    for (int i = 0; i < score.partCount(); ++i)
        if (TNotationPart *part = score.part(i))
            part->noteNamer = namer;
}

QString TSolfegeNoteNamer::noteName(int name, int octave) const
{
    Q_UNUSED(octave);
    return degreeOfSyllable(name);
}

QString TSolfegeNoteNamer::degreeOfSyllable(int name) const
{
    // The range is checked before the cast, as the name arrives as a plain int.
    if (name < 0 || name >= NUM_NOTE_NAMES)
        return QString();
    return options.shownSyllableOfNote(TNoteName(name));
}
