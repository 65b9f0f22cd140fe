<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TSMetRecDrill</name>
    <message>
        <location filename="../../../topics/rhythm/smetrecdrill.cpp" line="+63"/>
        <location line="+65"/>
        <source>No metronome is played.</source>
        <translation>Aucun métronome n’est joué.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>The time signature was %1.  You chose %2.</source>
        <translation>La mesure était %1. Vous avez choisi %2.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Identify the time signature.</source>
        <translation>Identifiez la mesure.</translation>
    </message>
</context>
<context>
    <name>TSMetRecDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/smetrecdrillform.cpp" line="+73"/>
        <location line="+21"/>
        <source>Identify the time signature.</source>
        <translation>Identifiez la mesure.</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+21"/>
        <source>No metronome is played.</source>
        <translation>Aucun métronome n’est joué.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>You have not selected an answer! Click on a time signature to select it.</source>
        <translation>Vous n’avez choisi aucune réponse&#xa0;! Cliquez sur un chiffrage de mesure pour le choisir.</translation>
    </message>
</context>
<context>
    <name>TSMetRecEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/smetrecleveleditor.cpp" line="+28"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSPulTapDrill</name>
    <message>
        <location filename="../../../topics/rhythm/spultapdrill.cpp" line="+101"/>
        <location line="+123"/>
        <source>Tap the pulse while the extract is playing.</source>
        <translation>Frappez la pulsation pendant que l’extrait est joué.</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Begin tapping before the start of bar %1.</source>
        <translation>Commencez à frapper avant le début de la mesure %1.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>There were no taps recorded before the start of bar %1 of the extract.</source>
        <translation>Aucune frappe n’a été enregistrée avant le début de la mesure %1 de l’extrait.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>You must start tapping before the start of bar %1 of the extract.</source>
        <translation>Vous devez commencer à frapper avant le début de la mesure %1 de l’extrait.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You stopped tapping before the extract was complete.</source>
        <translation>Vous avez arrêté de frapper avant la fin de l’extrait.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must tap the pulse until the end of the extract.</source>
        <translation>Vous devez frapper la pulsation jusqu’à la fin de l’extrait.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You tapped between pulses.</source>
        <translation>Vous avez frappé entre les pulsations.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal error - unexpected result = %1</source>
        <translation>Erreur interne&#xa0;: résultat inattendu = %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You missed tapping at least one pulse.</source>
        <translation>Vous avez oublié de frapper au moins une pulsation.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Tap</source>
        <translation>Frapper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
</context>
<context>
    <name>TSPulTapDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/spultapdrillform.cpp" line="+121"/>
        <source>Tap</source>
        <translation>Frapper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+56"/>
        <source>Tap the pulse while the extract is playing.</source>
        <translation>Frappez la pulsation pendant que l’extrait est joué.</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+56"/>
        <source>Press Play to start.</source>
        <translation>Cliquez sur Écouter pour commencer.</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+66"/>
        <source>Ready...</source>
        <translation>Prêt…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Started...</source>
        <translation>C’est parti…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Good.  You tapped a pulse.</source>
        <translation>Bien. Vous avez frappé une pulsation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+30"/>
        <source>You missed a pulse.</source>
        <translation>Vous avez manqué une pulsation.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>You tapped between pulses.</source>
        <translation>Vous avez frappé entre les pulsations.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Internal error - unexpected tap result = %1.</source>
        <translation>Erreur interne&#xa0;: résultat de frappe inattendu = %1.</translation>
    </message>
</context>
<context>
    <name>TSPulTapEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/spultapleveleditor.cpp" line="+64"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Feedback during drill</source>
        <translation>Afficher les corrections pendant l’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Time Signature</source>
        <translation>Afficher le chiffrage de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start tapping by the start of bar:</source>
        <translation>Commencer à frapper au plus tard au début de la mesure&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TSRhyComDrill</name>
    <message>
        <location filename="../../../topics/rhythm/srhycomdrill.cpp" line="+66"/>
        <location line="+17"/>
        <source>No time signatures selected.</source>
        <translation>Aucun chiffrage de mesure n’est choisi.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>A different rhythm could not be made for this question.</source>
        <translation>Aucun rythme différent n’a pu être créé pour cette question.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unable to generate melody.</source>
        <translation>Impossible de créer la mélodie.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Internal mismatch comparing highlights.</source>
        <translation>Incohérence interne en comparant les mises en évidence.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You needed to highlight 1 note as having changed.</source>
        <translation>Il fallait mettre en évidence 1 note modifiée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to highlight %1 notes as having changed.</source>
        <translation>Il fallait mettre en évidence %1 notes modifiées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You highlighted 1 extra note that hadn&apos;t changed.</source>
        <translation>Vous avez mis en évidence 1 note de trop, qui n’avait pas changé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You highlighted %1 extra notes that hadn&apos;t changed.</source>
        <translation>Vous avez mis en évidence %1 notes de trop, qui n’avaient pas changé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You missed 1 note that had changed.</source>
        <translation>Vous avez oublié 1 note qui avait changé.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You missed %1 notes that had changed.</source>
        <translation>Vous avez oublié %1 notes qui avaient changé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You highlighted 1 extra note that hadn&apos;t changed and missed 1 note that had.</source>
        <translation>Vous avez mis en évidence 1 note de trop, qui n’avait pas changé, et oublié 1 note qui avait changé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You highlighted %1 extra notes that hadn&apos;t changed and missed 1 note that had.</source>
        <translation>Vous avez mis en évidence %1 notes de trop, qui n’avaient pas changé, et oublié 1 note qui avait changé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You highlighted 1 extra note that hadn&apos;t changed and missed %1 notes that had.</source>
        <translation>Vous avez mis en évidence 1 note de trop, qui n’avait pas changé, et oublié %1 notes qui avaient changé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You highlighted %1 extra notes that hadn&apos;t changed and missed %2 notes that had.</source>
        <translation>Vous avez mis en évidence %1 notes de trop, qui n’avaient pas changé, et oublié %2 notes qui avaient changé.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The second rhythm was DIFFERENT to the first.</source>
        <translation>Le deuxième rythme était DIFFÉRENT du premier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second rhythm was the SAME as the first.</source>
        <translation>Le deuxième rythme était IDENTIQUE au premier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You needed to notate %1 notes as having changed.</source>
        <translation>Il fallait noter %1 notes modifiées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unhandled evaluate question type %1</source>
        <translation>Type de question à corriger %1 non géré</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Modified</source>
        <translation>Version modifiée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Play Your Answer</source>
        <translation>Écouter votre réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play Original</source>
        <translation>Écouter l’original</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play Modified</source>
        <translation>Écouter la version modifiée</translation>
    </message>
</context>
<context>
    <name>TSRhyComDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhycomdrillform.cpp" line="+170"/>
        <source>Rhythm 1</source>
        <translation>Rythme 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm 2</source>
        <translation>Rythme 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same</source>
        <translation>Identiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Different</source>
        <translation>Différents</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Highlight the notes or rests which have a different duration or rhythmic placement in the second rhythm.</source>
        <translation>Mettez en évidence les notes ou les silences dont la durée ou la place rythmique diffère dans le deuxième rythme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore any pitch changes.  Each alteration may involve more than one note.</source>
        <translation>Ne tenez pas compte des changements de hauteur. Chaque modification peut toucher plus d’une note.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Each alteration may involve more than one note.</source>
        <translation>Chaque modification peut toucher plus d’une note.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Are the two rhythms the same or different?</source>
        <translation>Les deux rythmes sont-ils identiques ou différents&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Correct the modified part to match the second rhythm.</source>
        <translation>Corrigez la partie modifiée pour qu’elle corresponde au deuxième rythme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+92"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+95"/>
        <source>Modified</source>
        <translation>Version modifiée</translation>
    </message>
    <message>
        <location line="-75"/>
        <location line="+2"/>
        <source>(%1 of %2 replay(s) remaining)</source>
        <translation>(%1 écoute(s) restante(s) sur %2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Replay</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay (%1)</source>
        <translation>Réécouter (%1)</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>You should click on SAME or DIFFERENT before pressing OK.</source>
        <translation>Cliquez sur IDENTIQUES ou DIFFÉRENTS avant de valider.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unhandled completed question type %1</source>
        <translation>Type de question terminée %1 non géré</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unhandled scrape question type %1</source>
        <translation>Type de question %1 non géré à la lecture de la réponse</translation>
    </message>
</context>
<context>
    <name>TSRhyComEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhycomleveleditor.cpp" line="+70"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight rhythm changes</source>
        <translation>Mettre en évidence les changements de rythme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify rhythms as same or different</source>
        <translation>Indiquer si les rythmes sont identiques ou différents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notate rhythm changes</source>
        <translation>Noter les changements de rythme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alterations</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of bars altered:</source>
        <translation>Nombre de mesures modifiées&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display the number of alterations</source>
        <translation>Afficher le nombre de modifications</translation>
    </message>
</context>
<context>
    <name>TSRhyComLevel</name>
    <message>
        <location filename="../../../topics/rhythm/srhycomlevel.cpp" line="+13"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one alteration for highlight or notate question types.</source>
        <translation>Vous devez choisir au moins une modification pour les types de questions à mettre en évidence ou à noter.</translation>
    </message>
</context>
<context>
    <name>TSRhyDicDrill</name>
    <message>
        <location filename="../../../topics/rhythm/srhydicdrill.cpp" line="+79"/>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Notate the played rhythm.</source>
        <translation>Notez le rythme joué.</translation>
    </message>
</context>
<context>
    <name>TSRhyDicDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhydicdrillform.cpp" line="+55"/>
        <location line="+9"/>
        <source>Notate the rhythm.</source>
        <translation>Notez le rythme.</translation>
    </message>
</context>
<context>
    <name>TSRhyDicEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhydicleveleditor.cpp" line="+28"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSRhyEleDicDrill</name>
    <message>
        <location filename="../../../topics/rhythm/srhyeledicdrill.cpp" line="+47"/>
        <location line="+18"/>
        <source>No elements selected.</source>
        <translation>Aucun élément n’est choisi.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Answer not fully entered.</source>
        <translation>Réponse incomplète.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>TSRhyEleDicDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhyeledicdrillform.cpp" line="+53"/>
        <location line="+20"/>
        <source>Notate the played rhythm.</source>
        <translation>Notez le rythme joué.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>You have not entered all the elements!</source>
        <translation>Vous n’avez pas saisi tous les éléments&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSRhyEleDicEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhyelediceditor.cpp" line="+100"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Bars</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Signatures</source>
        <translation>Chiffrages de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Time Tempo</source>
        <translation>Tempo en mesure simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compound Time Tempo</source>
        <translation>Tempo en mesure composée</translation>
    </message>
</context>
<context>
    <name>TSRhyEleDicLevel</name>
    <message>
        <location filename="../../../topics/rhythm/srhyelediclevel.cpp" line="+57"/>
        <source>You haven&apos;t selected any rhythm elements!</source>
        <translation>Vous n’avez choisi aucun élément rythmique&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two simple time rhythm elements!</source>
        <translation>Vous devez choisir au moins deux éléments rythmiques en mesure simple&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two compound time rhythm elements!</source>
        <translation>Vous devez choisir au moins deux éléments rythmiques en mesure composée&#xa0;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You haven&apos;t selected any simple time signatures!</source>
        <translation>Vous n’avez choisi aucun chiffrage de mesure simple&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected any compound time signatures!</source>
        <translation>Vous n’avez choisi aucun chiffrage de mesure composée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSRhyEleDrill</name>
    <message>
        <location filename="../../../topics/rhythm/srhyeledrill.cpp" line="+80"/>
        <source>Element is %1</source>
        <translation>Élément&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>TSRhyEleDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhyeledrillform.cpp" line="+52"/>
        <location line="+32"/>
        <source>Identify the played rhythm element.</source>
        <translation>Identifiez l’élément rythmique joué.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>You have not selected an answer!</source>
        <translation>Vous n’avez choisi aucune réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSRhyEleEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhyeleleveleditor.cpp" line="+44"/>
        <source>Tempo:</source>
        <translation>Tempo&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSRhyEleLevel</name>
    <message>
        <location filename="../../../topics/rhythm/srhyelelevel.cpp" line="+27"/>
        <source>You must select at least two elements!</source>
        <translation>Vous devez choisir au moins deux éléments&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select at least two simple time rhythm elements!</source>
        <translation>Vous devez choisir au moins deux éléments rythmiques en mesure simple&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two compound time rhythm elements!</source>
        <translation>Vous devez choisir au moins deux éléments rythmiques en mesure composée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSRhyImiDrill</name>
    <message>
        <location filename="../../../topics/rhythm/srhyimidrill.cpp" line="+60"/>
        <source>Wait for the %1 bar rhythm to finish playing, then tap it back.</source>
        <translation>Attendez la fin du rythme (%1 mesure(s)), puis frappez-le à votre tour.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Tap</source>
        <translation>Frapper</translation>
    </message>
</context>
<context>
    <name>TSRhyImiDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhyimidrillform.cpp" line="+95"/>
        <source>Tap</source>
        <translation>Frapper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TSRhyImiEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhyimileveleditor.cpp" line="+27"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSRhyStyDrill</name>
    <message>
        <location filename="../../../topics/rhythm/srhystydrill.cpp" line="+65"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The style was %1.  You selected %2.</source>
        <translation>Le style était&#xa0;: %1. Vous avez choisi&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The style was %1</source>
        <translation>Le style était&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSRhyStyDrillForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhystydrillform.cpp" line="+64"/>
        <source>Identify the rhythm style.</source>
        <translation>Identifiez le style rythmique.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You have not selected an answer!</source>
        <translation>Vous n’avez choisi aucune réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSRhyStyEditForm</name>
    <message>
        <location filename="../../../topics/rhythm/srhystyleveleditor.cpp" line="+34"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm Styles</source>
        <translation>Styles rythmiques</translation>
    </message>
</context>
<context>
    <name>TSRhyStyLevel</name>
    <message>
        <location filename="../../../topics/rhythm/srhystylevel.cpp" line="+32"/>
        <source>You must select at least two rhythm styles!</source>
        <translation>Vous devez choisir au moins deux styles rythmiques&#xa0;!</translation>
    </message>
</context>
</TS>
