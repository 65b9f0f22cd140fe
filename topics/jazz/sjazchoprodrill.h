#pragma once

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/jazzchord.h"
#include "theory/playnote.h"

class TSJazChoProLevel;

// The question engine of the jazz chord-progression topic: a recorded
// extract in a key of the level, to be written chord by chord (type 0) or
// picked among five alternatives (type 1).
class TSJazChoProDrill : public TDrill
{
    Q_OBJECT
public:
    explicit TSJazChoProDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    TSMF recording;
    int questionType = 0;
    TJazzProgression question;
    TJazzProgression answer;
    TJazzProgressionList choices;
    int correctChoice = 0;
    int chosenChoice = 0;
    bool showFirst = false;
    bool twoFeel = true;
    int timeSignature = 8;
    TMidiPlayNoteList rhythm;
    TMidiPlayNoteList keyContext;

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    // The review: the rhythm with the correct chords and, for a wrong
    // answer, the student's under them; "play question" plays the recording.
    TResultForm *createResultWidget(QWidget *parent) override;

    // The answer becomes the question's chords blanked (durations kept); with
    // show first its first chord is the question's.
    void resetAnswer();

private:
    QString attempt(const TSJazChoProLevel &level, bool &retry);
    void prepareRecording(const TSJazChoProLevel &level);
};
