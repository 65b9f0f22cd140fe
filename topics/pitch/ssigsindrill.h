#pragma once

#include <memory>

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

class TNotationPart;
class TSSigSinLevel;

// The question engine of sight singing: a melody of whole notes to sing
// after its key context, marked against the sung notes.
class TSSigSinDrill : public TDrill
{
    Q_OBJECT
public:
    TSSigSinDrill(TRegisteredTopic *topic, QObject *parent = nullptr);
    ~TSSigSinDrill() override;

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TSSigSinLevel *sigSinLevel() const;
    void resetQuestion();
    // Bars of half notes the rhythm needs for a number of notes.
    static int barsForPitches(int pitches);

    int numberOfNotes = 0;
    int clef = 4;
    bool giveFeedback = false;
    bool differentOctaveOk = false;
    TKey key;
    TMidiPlayNoteList melodyNotes;
    std::unique_ptr<TNotationPart> questionPart;
    QString informationText;
    bool playFirstNote = false;
    bool showSolfege = false;
    TSMF fullSMF;
    int timeSig = TTimeSigClass::ts44;
    TSMF contextSMF;
    TMidiPlayNoteList sungNotes;
    std::unique_ptr<TNotationPart> answerPart;
};
