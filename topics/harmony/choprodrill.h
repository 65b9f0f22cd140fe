#pragma once

#include "drills/drill.h"
#include "settings/harlabelstyle.h"
#include "sound/midi/smf.h"
#include "theory/harmony.h"
#include "theory/key.h"
#include "theory/playnote.h"

#include <array>

class TChoProLevel;
class TLevelHarmonyTonality;

// The question engine of the chord-progression topics: a generated
// four-part progression whose chords and voices are entered, shown or
// hidden by the level, marked item by item.
class TChoProDrill : public TDrill
{
    Q_OBJECT
public:
    TChoProDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TChoProLevel *choProLevel() const;
    void resetQuestion();
    // 0 enter, 1 show, 2 hidden.
    int elementMode(int element) const { return elementModes[size_t(element)]; }
    int chordCount() const { return harmony.chords().size(); }
    int tonality() const;

    bool advanced = false;
    bool progressionTopic = true;
    bool partDictation = false;
    bool chordsToEnter = false;
    int voicesToEnter = 0;
    bool displayFirstChord = false;
    bool displayFirstNote = false;
    QString instructions;
    TKey key;
    bool showKeySignature = false;
    TMidiPlayNoteList contextNotes;
    bool answerPlayback = false;
    TSMF questionSmf;
    std::array<int, 5> elementModes{{2, 2, 2, 2, 2}};
    THar_LabelStyle labelStyle;
    THar_Harmony harmony;
    const TLevelHarmonyTonality *tonalityItem = nullptr;
    QList<int> chordAnswers;
    QList<TMidiPlayNoteList> voiceAnswers;
    std::array<int, 5> elementErrors{{0, 0, 0, 0, 0}};
    TSMF answerSmf;
    // Generator runs per question before it fails.
    static constexpr int generationAttempts = 5;
    // The generator's log of the last failed question.
    QStringList lastLog;
};
