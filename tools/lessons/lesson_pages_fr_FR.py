"""The French lesson pages of make_lesson_pages.py (run it with the argument
fr_FR): the same file names, scores and play buttons as the English pages,
the words in French (see resources/i18n/fr_FR/GLOSSARY.md)."""

from make_lesson_pages import blob, score  # noqa: F401  (blob for the pages still to come)

HEAD = '''<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>%s</title></head>
<body style="font-family: 'Open Sans', sans-serif; margin: 16px;">
<h2>%s</h2>
'''

PAGES = {}


def page(fname, title, body):
    PAGES[fname] = (title, body)


page("intervals_sizes.html", "Taille des intervalles : compter les degrés", """
<p>Un <b>intervalle</b> est la distance entre deux notes. Son <b>nom</b> compte les notes de la plus
grave à la plus aiguë, les deux comprises : de do à mi, c’est une tierce (do, ré, mi) ; de do à sol, une
quinte ; de do au do suivant, une octave.</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Intervalle</th><th>Demi-tons</th><th>À partir de do</th></tr>
<tr><td>Seconde majeure</td><td>2</td><td>do&ndash;ré</td></tr>
<tr><td>Tierce majeure</td><td>4</td><td>do&ndash;mi</td></tr>
<tr><td>Quarte juste</td><td>5</td><td>do&ndash;fa</td></tr>
<tr><td>Quinte juste</td><td>7</td><td>do&ndash;sol</td></tr>
<tr><td>Sixte majeure</td><td>9</td><td>do&ndash;la</td></tr>
<tr><td>Octave juste</td><td>12</td><td>do&ndash;do</td></tr>
</table>
<p>Cliquez sur la partition pour l’écouter : chaque mesure part du do du milieu et monte vers un intervalle
plus grand. Chantez la note grave, puis montez la gamme dans votre tête jusqu’à la note aiguë ; bientôt
vous entendrez la distance sans compter.</p>
""" + score("intervals_melodic.xml") + """
<p>Dans <b>Comparaison d’intervalles</b>, il suffit de dire lequel de deux intervalles est le plus grand.
Écoutez la taille du saut, pas les notes elles-mêmes.</p>
""")

page("overview_intervals_scales.html", "Intervalles et gammes : vue d’ensemble", """
<p>Toute mélodie est une suite d’<b>intervalles</b>, et toute tonalité est construite sur une <b>gamme</b>.
Les sujets de ce groupe travaillent les deux : vous comparez et nommez des intervalles, vous les chantez et
les imitez, puis vous reconnaissez et chantez les gammes majeures et mineures, les modes et les gammes que
les musiciens de jazz jouent sur les accords.</p>
<ul>
<li><b>Comparaison d’intervalles</b> : lequel de deux intervalles est le plus grand. La meilleure porte
d’entrée.</li>
<li><b>Reconnaissance d’intervalles</b> : nommer un intervalle entendu, ascendant, descendant ou
harmonique.</li>
<li><b>Chant d’intervalles</b> et <b>Imitation d’intervalles</b> : produire un intervalle à partir d’une
note donnée.</li>
<li><b>Reconnaissance de gammes</b> et <b>Chant de gammes</b> : la gamme majeure, les trois gammes mineures
et les modes.</li>
<li><b>Reconnaissance de gammes de jazz</b> et <b>Chant de gammes de jazz</b> : les gammes qui
accompagnent les accords de jazz.</li>
</ul>
<p>Cliquez sur la partition ci-dessous pour écouter la gamme de do majeur. Ses huit notes contiennent tous
les intervalles du groupe : comptez les degrés de la première note à chacune des autres.</p>
""" + score("scale_c_major.xml") + """
<p>Travaillez un peu chaque jour. Dix minutes d’écoute attentive valent mieux qu’une heure une fois par
semaine.</p>
""")

page("intervals_qualities.html", "Qualités des intervalles : majeurs, mineurs, justes", """
<p>Un même nom d’intervalle peut avoir plusieurs tailles. La <b>qualité</b> dit laquelle :</p>
<ul>
<li>Les secondes, tierces, sixtes et septièmes sont <b>majeures</b> ou <b>mineures</b> ; la mineure est
plus petite d’un demi-ton (do&ndash;mi est une tierce majeure, do&ndash;mi&#9837; une tierce mineure).</li>
<li>Les unissons, quartes, quintes et octaves sont <b>justes</b>.</li>
<li>Un intervalle juste ou majeur agrandi d’un demi-ton devient <b>augmenté</b> ; un intervalle juste ou
mineur réduit d’un demi-ton devient <b>diminué</b>. La quarte augmentée et la quinte diminuée comptent
toutes deux six demi-tons : c’est le <b>triton</b>.</li>
</ul>
<p>Écoutez : une tierce mineure et une tierce majeure, une sixte mineure et une sixte majeure, puis le
triton. Les intervalles mineurs sonnent plus sombres et plus serrés ; le triton paraît instable, comme s’il
devait se résoudre.</p>
""" + score("intervals_qualities.xml") + """
<p><b>Renversement</b> : renversez un intervalle en montant sa note grave d’une octave. Les deux noms
additionnés font 9 (une tierce devient une sixte), le majeur devient mineur, l’augmenté devient diminué, et
le juste reste juste. Qui connaît l’un connaît l’autre.</p>
""")

page("intervals_melodic_harmonic.html", "Intervalles mélodiques et harmoniques", """
<p>Un intervalle <b>mélodique</b> fait entendre ses notes l’une après l’autre ; un intervalle
<b>harmonique</b> les fait sonner ensemble. Les intervalles mélodiques sont plus faciles à chanter, les
intervalles harmoniques montrent la couleur du son : les intervalles justes sonnent creux et ouverts, les
tierces et les sixtes chaleureuses, les secondes et les septièmes frottent.</p>
""" + score("intervals_harmonic.xml", 720, 150) + """
<p>Pour entendre un intervalle harmonique, isolez la note grave et fredonnez-la, puis cherchez la note
aiguë. Quand vous chantez ou imitez un intervalle :</p>
<ol>
<li>Écoutez la note donnée et fredonnez-la doucement jusqu’à ce qu’elle soit stable.</li>
<li>Pensez la gamme en montant (ou en descendant) jusqu’à la note visée avant de chanter.</li>
<li>Chantez la note visée franchement ; glisser vers elle cache si vous étiez juste.</li>
</ol>
<p>Les intervalles plus grands que l’octave sont <b>redoublés</b> : une dixième est une octave plus une
tierce. Entendez-les comme l’intervalle simple auquel s’ajoute une octave.</p>
""")

page("intervals_descending_compound.html", "Intervalles descendants et redoublés", """
<p>Les intervalles sonnent autrement en descendant. Un intervalle descendant garde son nom : de do en
descendant jusqu’à la, c’est toujours une tierce mineure, car cette tierce se mesure depuis la note grave, la, jusqu’à do.
Pour nommer un intervalle descendant, chantez la note grave après l’avoir entendue et pensez en
montant.</p>
""" + score("intervals_descending.xml") + """
<p>La partition descend d’une tierce mineure (do&ndash;la), d’une quarte juste (do&ndash;sol) et d’une sixte
mineure (do&ndash;mi), puis fait entendre une dixième majeure et une douzième juste au-dessus du do 3. Un
intervalle redoublé est un intervalle simple auquel s’ajoute une octave : retranchez 7 de son nom
(10 &minus; 7 = 3, 12 &minus; 7 = 5) et nommez l’intervalle simple.</p>
<ul>
<li>Les quartes et les quintes justes descendantes sont fréquentes en fin de phrase : dans une cadence
parfaite, la basse descend souvent d’une quinte, de la dominante à la tonique.</li>
<li>La tierce mineure descendante est le premier intervalle que chantent la plupart des enfants, dans les
appels et les comptines.</li>
</ul>
<p>Aux niveaux les plus difficiles, les intervalles viennent dans tous les sens et jusqu’à deux octaves.
Gardez la note grave dans l’oreille : c’est la clé de tout intervalle.</p>
""")

page("overview_chords.html", "Accords : vue d’ensemble", """
<p>Un <b>accord</b> est formé de trois notes ou plus qui sonnent ensemble. Les sujets de ce groupe
apprennent à votre oreille à distinguer les accords par leur <b>couleur</b> (majeur, mineur, diminué,
augmenté, accords de septième et accords de jazz), par leur <b>renversement</b> et par les notes qu’ils
contiennent.</p>
<ul>
<li><b>Reconnaissance d’accords</b> et <b>Comparaison d’accords</b> : nommer des accords et en comparer
deux.</li>
<li><b>Suites d’accords croissantes</b> : des accords qui gagnent une note à chaque fois.</li>
<li><b>Chant d’accords</b>, <b>Chant des notes d’un accord</b> et <b>Imitation d’accords</b> : chanter les
notes des accords entendus.</li>
<li><b>Reconnaissance d’accords de jazz</b>, <b>Chant d’accords de jazz</b> et <b>Imitation d’accords de
jazz</b> : les accords de septième et les extensions du jazz.</li>
</ul>
<p>Choisissez un accord dans la liste et cliquez sur la portée : les quatre accords de trois sons sur do
sonnent d’abord plaqués, puis une note après l’autre.</p>
<p><object type="chord_info" width="720" height="330" chordnumbers="17,26,7,4"></object></p>
<p>Les guitaristes jouent les mêmes accords sous forme de positions. Do majeur, la mineur et mi majeur en
première position (une croix marque une corde qu’on ne joue pas) :</p>
<p><object type="guitar_tab" width="110" height="140" string1EHigh="O" string2B="P1" string3G="O" string4D="P2" string5A="P3" string6ELow="U"></object>
<object type="guitar_tab" width="110" height="140" string1EHigh="O" string2B="P1" string3G="P2" string4D="P2" string5A="O" string6ELow="U"></object>
<object type="guitar_tab" width="110" height="140" string1EHigh="O" string2B="O" string3G="P1" string4D="P2" string5A="P2" string6ELow="O"></object></p>
""")

page("chords_inversions.html", "Renversements : quelle note est à la basse", """
<p>Un accord garde son nom quel que soit l’ordre de ses notes, mais la note la plus grave change sa
sonorité. Avec la <b>fondamentale</b> à la basse, l’accord est à l’<b>état fondamental</b> ; avec la tierce
à la basse, il est au <b>premier renversement</b> ; avec la quinte à la basse, au <b>deuxième
renversement</b>.</p>
""" + score("triad_inversions.xml", 720, 150) + """
<ul>
<li>L’état fondamental sonne ferme et conclusif.</li>
<li>Le premier renversement (chiffré &laquo;&nbsp;6&nbsp;&raquo;) est plus léger et demande à avancer.</li>
<li>Le deuxième renversement (&laquo;&nbsp;6/4&nbsp;&raquo;, la quarte et sixte) est le moins stable ; dans
la musique classique, il apparaît surtout juste avant la dominante d’une cadence.</li>
</ul>
<p>Écoutez d’abord la basse : chantez la note la plus grave, puis demandez-vous si c’est la note qui donne
son nom à l’accord. Essayez les accords ci-dessous en mode arpégé et suivez la basse.</p>
<p><object type="chord_info" width="720" height="330" chordnumbers="17,26"></object></p>
""")

page("overview_harmony_form.html", "Harmonie et forme : vue d’ensemble", """
<p>Les accords s’entendent rarement seuls : ils forment des <b>enchaînements</b>, ferment les phrases
par des <b>cadences</b>, changent de tonalité par des <b>modulations</b> et bâtissent des pièces entières
selon une <b>forme</b>. Les sujets de ce groupe :</p>
<ul>
<li><b>Enchaînements d’accords</b> et <b>Enchaînements d’accords avancés</b> : les accords d’une tonalité
dans leur ordre.</li>
<li><b>Cadences</b> : comment finissent les phrases.</li>
<li><b>Dictée à plusieurs voix</b>, <b>Dictée à plusieurs voix avancée</b> et <b>Chant des voix
extrêmes</b> : la mélodie et la basse d’un enchaînement.</li>
<li><b>Modulation</b> : vers quelle tonalité va la musique.</li>
<li><b>Forme</b> et <b>Forme jazz</b> : le plan d’une pièce entière.</li>
<li><b>Enchaînements d’accords de jazz</b> : le II&ndash;V&ndash;I et ses proches.</li>
</ul>
<p>L’enchaînement ci-dessous est la colonne vertébrale de la musique tonale : tonique, sous-dominante,
dominante, tonique. Cliquez sur la partition pour l’écouter ; dans toutes les leçons, un clic sur une
partition la fait entendre.</p>
""" + score("progression_I_IV_V_I.xml", 720, 230) + """
""")

page("progressions_functions.html", "Tonique, sous-dominante et dominante", """
<p>Dans une tonalité, chaque accord a une <b>fonction</b>. La <b>tonique</b> (I) est le repos, la maison.
La <b>dominante</b> (V, souvent V7) est une tension qui ramène à la maison. La <b>sous-dominante</b> (IV,
ou II) s’éloigne de la maison vers la dominante. La plupart des enchaînements suivent le chemin
<b>T &rarr; SD &rarr; D &rarr; T</b>.</p>
<p>Écoutez I&ndash;IV&ndash;V&ndash;I en do majeur. Remarquez comment l’alto descend de fa à ré sur la
dominante puis remonte à mi, et comment le si du soprano monte vers do.</p>
""" + score("progression_I_IV_V_I.xml", 720, 230) + """
<p>En <b>mineur</b>, l’accord de dominante reste majeur : le septième degré est haussé (sol&#9839; en la
mineur) pour devenir une sensible qui monte vers la tonique. Écoutez les versions mineures des
enchaînements dans l’exercice et repérez la note haussée.</p>
<p>Chaque degré de la gamme porte un accord. Choisissez majeur ou mineur, choisissez un degré et écoutez
son accord ; cochez la tonique pour entendre l’accord par rapport à sa tonalité.</p>
<p><object type="harmony_chords_info" width="640" height="400"></object></p>
<p>Quand vous nommez les accords d’un enchaînement, chantez d’abord la ligne de basse : I, IV et V
reposent sur les degrés 1, 4 et 5, et la basse raconte presque toute l’histoire.</p>
""" + blob("cadence", "cad_major_IVI_1.xml"))

page("cadences.html", "Cadences : comment finissent les phrases", """
<p>Une <b>cadence</b> est le couple d’accords qui ferme une phrase. Quatre cadences sont à connaître à
l’oreille :</p>
<ul>
<li><b>Cadence parfaite</b>, V&ndash;I : le point final. Avec la tonique au soprano, elle sonne tout à fait
conclusive.</li>
<li><b>Cadence plagale</b>, IV&ndash;I : une conclusion plus douce, l’&laquo;&nbsp;Amen&nbsp;&raquo; des
cantiques.</li>
<li><b>Demi-cadence</b>, qui s’arrête sur V : une virgule ; la musique doit continuer.</li>
<li><b>Cadence rompue</b>, V&ndash;VI : l’oreille attend I et reçoit à la place l’accord mineur du sixième
degré.</li>
</ul>
<p>Cliquez sur la partition : elle fait entendre les quatre cadences de do majeur dans cet ordre.</p>
""" + score("cadences.xml", 720, 230) + """
<p>Écoutez maintenant des cadences en situation : une cadence parfaite avec la tonique à la voix
supérieure, puis une cadence plagale et une cadence rompue.</p>
""" + blob("cadence", "cad_major_VI_top_1.xml") + blob("cadence", "cad_major_IVI_1.xml")
  + blob("cadence", "cad_major_Vvi_1.xml") + """
<p>Posez-vous chaque fois deux questions : la phrase sonne-t-elle terminée, et le dernier accord est-il
majeur ou mineur ? Ensemble, les deux réponses nomment la cadence.</p>
""")

page("progressions_bass_line.html", "Entendre la ligne de basse", """
<p>Les voix extrêmes, soprano et basse, portent l’enchaînement. Le soprano s’entend facilement ; la basse
demande de l’entraînement, et c’est elle qui décide de l’accord que vous entendez. Ci-dessous, la basse
marche do&ndash;la&ndash;fa&ndash;sol&ndash;do sous I&ndash;VI&ndash;II6&ndash;V&ndash;I pendant que le
soprano monte sol&ndash;la&ndash;la&ndash;si&ndash;do.</p>
""" + score("progression_bass_line.xml", 720, 230) + """
<ol>
<li>Cliquez sur la partition et chantez seulement les notes les plus graves, à l’octave supérieure s’il le
faut.</li>
<li>Notez la basse en degrés (1&ndash;6&ndash;4&ndash;5&ndash;1).</li>
<li>Ajoutez le soprano, puis complétez les accords : une basse sur le 4e degré sous un accord qui contient
ré est un II6, et non un IV.</li>
</ol>
<p>Des voix extrêmes qui vont en sens opposé (mouvement contraire) sont la marque d’une bonne écriture ;
cherchez-le dans chaque exemple de Dictée à plusieurs voix.</p>
""" + blob("cadence", "cad_major_ii6V_1.xml"))

page("modulation.html", "Modulation : passer dans une nouvelle tonalité", """
<p>Une pièce <b>module</b> quand elle quitte sa tonalité principale et s’installe dans une autre. La
nouvelle tonalité est en général un ton voisin, à un dièse ou un bémol près, ou de même armure :</p>
<ul>
<li>vers la <b>dominante</b> (de do majeur à sol majeur) : un nouveau dièse, fa&#9839;, apparaît ;</li>
<li>vers la <b>sous-dominante</b> (de do majeur à fa majeur) : si&#9837; apparaît ;</li>
<li>vers le <b>relatif mineur</b> (de do majeur à la mineur) : sol&#9839; apparaît, sensible de la ;</li>
<li>du mineur vers son <b>relatif majeur</b> (de do mineur à mi&#9837; majeur).</li>
</ul>
<p>Écoutez do majeur passer à sol majeur, puis à la mineur. Dans chaque exemple, trouvez la note nouvelle
qui n’appartient pas à l’ancienne tonalité, et chantez la fondamentale du dernier accord : c’est la
nouvelle tonique.</p>
""" + blob("modulation", "mod1001") + blob("modulation", "mod3001") + """
<p>Comparez ensuite la fin d’une pièce en mineur qui passe à son relatif majeur.</p>
""" + blob("modulation", "mod4001"))

page("form_sections.html", "Forme musicale : sections et reprises", """
<p>La <b>forme</b> est le plan d’une pièce : quelles sections elle contient et comment elles reviennent.
Des lettres désignent les sections ; une lettre qui revient signifie que la musique revient.</p>
<ul>
<li><b>Forme binaire</b> (AB) : deux parties, la première finissant souvent loin de la tonique, la seconde
y revenant.</li>
<li><b>Forme ternaire</b> (ABA) : une partie centrale contrastante, puis de nouveau le début.</li>
<li><b>Rondo</b> (ABACA) : un refrain entre des couplets différents.</li>
<li><b>AABA</b> : la forme chanson de 32 mesures.</li>
<li><b>Thème et variations</b> (A A' A'' &hellip;) : un seul thème, transformé à chaque fois.</li>
</ul>
<p>Écoutez une pièce en forme ternaire et un rondo. Levez la main chaque fois que revient le thème du
début.</p>
""" + blob("form", "form_ternary_4_4_3") + blob("form", "form_rondo_3_4_2") + """
<p>Écoutez les cadences : chaque section se termine par une cadence, et la plus forte termine en général
la pièce.</p>
""")

page("jazz_ii_v_i.html", "Enchaînements jazz : II&ndash;V&ndash;I", """
<p>Le <b>II&ndash;V&ndash;I</b> est l’enchaînement le plus courant du jazz : Dm7&ndash;G7&ndash;Cmaj7 en do.
La fondamentale de chaque accord descend d’une quinte vers la suivante, et la septième de chaque accord
descend par degré conjoint vers la tierce du suivant : do (septième de Dm7) vers si (tierce de G7), fa
(septième de G7) vers mi (tierce de Cmaj7).</p>
""" + score("jazz_ii_V_I.xml", 720, 220) + """
<p>Suivez ces <b>notes guides</b> à la main droite de la partition, puis écoutez l’enchaînement avec
contrebasse et batterie. En mineur, il devient Dm7&#9837;5&ndash;G7&ndash;Cm.</p>
""" + blob("form", "jazzform_major_251_two_feel") + blob("form", "jazzform_minor_251_walking") + """
<p>L’outil ci-dessous vous permet de comparer les accords de septième de l’enchaînement.</p>
<p><object type="chord_info" width="720" height="330" showjazzsymbols="true" chordnumbers="11,14,19"></object></p>
""")

page("jazz_form.html", "Formes jazz : blues et anatole", """
<p>Les musiciens de jazz improvisent sur une <b>forme</b> qui se répète, un chorus après l’autre. Deux
formes sont partout :</p>
<ul>
<li>Le <b>blues de 12 mesures</b> : I pendant quatre mesures, IV pendant deux, I pendant deux, puis V, IV,
I et un turnaround. Les versions jazz ajoutent des II&ndash;V et davantage d’accords de septième.</li>
<li>L’<b>anatole</b> (<i>rhythm changes</i>) : une forme AABA de 32 mesures dont les parties A tournent
autour de I&ndash;VI&ndash;II&ndash;V et dont le pont (B) passe par une chaîne de septièmes de
dominante.</li>
</ul>
<p>Écoutez un blues simple, puis les parties A et B de l’anatole. Comptez les mesures et sentez l’endroit
où la forme recommence.</p>
""" + blob("form", "jazzform_basic_blues_two_feel") + blob("form", "jazzform_rhythm_a_two_feel")
  + blob("form", "jazzform_rhythm_b_two_feel") + """
<p>En <i>two-feel</i>, la contrebasse joue deux notes par mesure ; en walking bass, quatre. La forme reste
la même.</p>
""")

page("overview_pitch_melody.html", "Hauteur et mélodie : vue d’ensemble", """
<p>Ce groupe travaille votre perception de la <b>hauteur</b>, c’est-à-dire si une note est aiguë ou
grave, et votre mémoire de la <b>mélodie</b> :</p>
<ul>
<li><b>Comparaison de hauteurs</b>, <b>Dictée de hauteurs</b> et <b>Imitation de hauteurs</b> : plus aigu
ou plus grave, nommer et chanter des notes isolées.</li>
<li><b>Oreille absolue</b> : nommer les notes sans référence.</li>
<li><b>Comparaison de mélodies</b> et <b>Dictée mélodique</b> : retenir et noter des mélodies.</li>
<li><b>Lecture chantée</b> : chanter à partir de la partition.</li>
<li><b>Justesse</b> : entendre si deux notes sont justes l’une par rapport à l’autre.</li>
</ul>
<p>Cliquez sur la partition pour écouter la mélodie, et chantez-la de mémoire. Regardez ensuite la
partition et vérifiez chaque note.</p>
""" + score("melody_degrees.xml") + """
""")

page("pitch_register.html", "Hauteur, registre et noms des notes", """
<p>Chaque note a un nom (do, ré, mi &hellip;) et une <b>octave</b>. Le do du milieu du clavier est le do 3 ;
le la au-dessus, le la du diapason sur lequel s’accordent les orchestres, est le la 3 et vibre 440 fois par
seconde. Chaque octave vers l’aigu double la fréquence : le la 4 est à 880 Hz, le la 2 à 220 Hz.</p>
""" + score("tuning_a.xml", 720, 150) + """
<p>Quand deux notes sont proches, ne devinez pas : chantez la première, puis glissez avec la voix jusqu’à
la deuxième et remarquez la direction. Pour les petits écarts, écoutez les <b>battements</b> que l’on
entend quand deux notes sont presque à l’unisson : plus les battements sont lents, plus les hauteurs sont
proches.</p>
<p>Des instruments différents jouent la même hauteur avec des timbres différents. Choisissez un instrument
ci-dessous et écoutez sa sonorité.</p>
<p><object type="insrec_info" width="720" height="420"></object></p>
""")

page("absolute_pitch.html", "Oreille absolue et oreille relative", """
<p>L’<b>oreille relative</b> nomme une note à partir d’une autre que l’on connaît déjà ; c’est elle que
travaillent les intervalles, les accords et les mélodies. L’<b>oreille absolue</b> nomme une note sans
aucune référence. Peu de personnes l’ont depuis l’enfance, mais chacun peut améliorer sa mémoire des
hauteurs par un entraînement régulier.</p>
<ul>
<li>Commencez par deux ou trois notes éloignées, comme do et sol, et apprenez leur couleur.</li>
<li>Avant chaque séance, chantez de mémoire votre note repère, puis vérifiez-la.</li>
<li>N’ajoutez une note que lorsque vous nommez les autres sans hésiter.</li>
</ul>
<p>Écoutez les notes ci-dessous et essayez de mémoriser leur caractère.</p>
<p><object type="absolute_pitch_info" width="640" height="360"></object></p>
""")

page("melody_degrees.html", "Degrés de la gamme et tonique", """
<p>Une mélodie prend son sens par rapport à sa <b>tonique</b>, la note principale de sa tonalité. Donnez à
chaque note son <b>degré</b> : 1 pour la tonique, 2 pour la note suivante vers l’aigu, et ainsi de suite
jusqu’à 7. Les degrés sont les mêmes dans toutes les tonalités majeures : une mélodie que vous savez chanter
en degrés, vous savez l’écrire dans n’importe quel ton.</p>
""" + score("melody_degrees.xml") + """
<p>Cette mélodie se lit 1&ndash;2&ndash;3&ndash;1 | 5&ndash;3&ndash;2 | 1. Chantez-la avec les numéros des
degrés, puis avec le nom des notes (do ré mi do | sol mi ré | do).</p>
<ul>
<li>Les degrés 1, 3 et 5 forment l’accord de tonique : des notes stables, où les phrases se posent.</li>
<li>Le 7e degré, la <b>sensible</b>, tire vers le 1er ; le 4e degré tend à descendre vers le 3e.</li>
</ul>
<p>L’outil des gammes montre les degrés des gammes majeure et mineures.</p>
<p><object type="scale_info" width="720" height="460" scalenumbers="1,4"></object></p>
""")

page("melody_steps_leaps.html", "Degrés conjoints et sauts", """
<p>Les mélodies avancent par <b>degrés conjoints</b> (vers la note voisine de la gamme) ou par <b>sauts</b>
(en sautant des notes). La plupart des mélodies avancent surtout par degrés conjoints, et un grand saut est
en général suivi d’un mouvement conjoint en sens inverse.</p>
""" + score("melody_steps_leaps.xml") + """
<p>Dans cette phrase, les notes montent par degrés conjoints de do à sol, sautent vers mi en descendant,
puis dessinent la septième de dominante (fa&ndash;ré&ndash;si) avant de conclure sur do. Chantez-la
lentement et marquez chaque degré conjoint d’un trait et chaque saut de son intervalle.</p>
<p>Quand vous comparez deux mélodies, cherchez le premier endroit où elles se séparent : une note changée,
un rythme changé, ou un degré conjoint devenu un saut.</p>
""")

page("melody_dictation_method.html", "Noter une mélodie", """
<p>La dictée mélodique est affaire de mémoire autant que d’oreille. Une méthode qui fonctionne :</p>
<ol>
<li><b>Première écoute</b> : écoutez seulement. Trouvez la mesure (comptez &laquo;&nbsp;1 2 3&nbsp;&raquo;)
et la tonique.</li>
<li><b>Deuxième écoute</b> : chantez la mélodie et notez le rythme.</li>
<li><b>Troisième écoute</b> : notez la première et la dernière note, et les notes des temps forts.</li>
<li><b>Ensuite</b> : complétez le reste par degrés conjoints et par sauts, et vérifiez en chantant ce que
vous avez écrit.</li>
</ol>
<p>Essayez sur cette mélodie en sol majeur, à 3/4. Elle commence sur la tonique et y finit ; la deuxième
mesure contient un rythme pointé.</p>
""" + score("melody_dictation_g.xml") + """
<p>La même méthode vaut pour la <b>Dictée à plusieurs voix</b> : prenez d’abord le soprano, puis la basse,
et servez-vous des accords pour vérifier les deux.</p>
""")

page("sight_singing_method.html", "Lecture chantée : avant de chanter", """
<p>Avant de chanter une ligne que vous n’avez jamais vue, prenez trente secondes pour la lire :</p>
<ol>
<li>L’armure et la tonique : chantez l’accord de tonique (1&ndash;3&ndash;5&ndash;8).</li>
<li>Le chiffrage de mesure et le tempo : frappez le rythme une fois.</li>
<li>Repérez les sauts, la note la plus aiguë et la plus grave.</li>
<li>Lisez les signes et les mots de la partition : nuances, indications de tempo, articulations.</li>
</ol>
""" + score("sight_singing.xml") + """
<p>Cette ligne commence sur le troisième degré, saute vers le cinquième à la mesure 2 et dessine la
septième de dominante à la mesure 3. Chantez-la en nommant les notes : mi ré do mi | sol sol | la sol fa
ré | do.</p>
<p>Continuez quand vous vous trompez : le temps fort suivant est une nouvelle chance d’être juste.</p>
""")

page("tuning_intonation.html", "Accord et justesse", """
<p>Deux notes sont <b>justes</b> quand leurs hauteurs coïncident. Quand elles coïncident presque, on
entend des <b>battements</b>, une lente pulsation du son ; accorder, c’est ralentir les battements
jusqu’à ce qu’ils disparaissent.</p>
""" + score("tuning_a.xml", 720, 150) + """
<ul>
<li>L’orchestre s’accorde sur le la 3 ; c’est le hautbois qui le donne.</li>
<li>Les octaves et les quintes s’accordent pures, sans battements ; les instrumentistes à cordes
accordent leurs cordes par quintes.</li>
<li>Une note un peu trop aiguë est <b>trop haute</b>, un peu trop grave, <b>trop basse</b>. L’écart se
mesure en <b>cents</b> : un centième de demi-ton.</li>
</ul>
<p>Beaucoup d’instruments sonnent à une autre hauteur que celle qui est écrite pour eux. L’outil des
instruments transpositeurs montre les étendues écrite et réelle.</p>
<p><object type="inskey_info" width="560" height="280"></object></p>
""")

page("melody_minor_keys.html", "Mélodies en mineur", """
<p>Une tonalité mineure a la même armure que son relatif majeur (la mineur et do majeur) : c’est donc la
tonique qui les distingue. Écoutez la note sur laquelle la mélodie se pose, et la <b>septième
haussée</b> : en la mineur, sol&#9839; qui monte vers la.</p>
""" + score("melody_minor.xml") + """
<p>Cette mélodie monte de la tonique la jusqu’à mi, revient par degrés conjoints à si, dessine ré mineur
(fa&ndash;ré) et conclut par la sensible sol&#9839; qui monte vers la. Chantez-la en degrés :
1&ndash;2&ndash;3&ndash;5 | 4&ndash;3&ndash;2 | 3&ndash;1&ndash;6&ndash;4 | 5&ndash;&#9839;7&ndash;1.</p>
<ul>
<li>La <b>gamme mineure harmonique</b> hausse le septième degré ; de fa à sol&#9839;, l’intervalle est une
seconde augmentée.</li>
<li>La <b>gamme mineure mélodique</b> hausse le sixième et le septième degré en montant, et les rabaisse
en descendant.</li>
</ul>
<p>En dictée, écrivez l’armure du relatif majeur, puis ajoutez les altérations que vous entendez.</p>
<p><object type="scale_info" width="720" height="460" scalenumbers="2,4,3"></object></p>
""")

page("overview_rhythm_metre.html", "Rythme et mesure : vue d’ensemble", """
<p>Le <b>rythme</b> est l’agencement des sons longs et brefs ; la <b>mesure</b> est le regroupement
régulier des temps qui le porte. Les sujets de ce groupe :</p>
<ul>
<li><b>Frappe de la pulsation</b> : garder une pulsation régulière avec la musique.</li>
<li><b>Imitation rythmique</b> : frapper un rythme que vous entendez.</li>
<li><b>Dictée rythmique</b> et <b>Dictée d’éléments rythmiques</b> : noter des rythmes.</li>
<li><b>Comparaison de rythmes</b> et <b>Éléments rythmiques</b> : distinguer des rythmes et les cellules
qui les composent.</li>
<li><b>Reconnaissance de la mesure</b> : mesures à deux, à trois, à quatre temps, simples et
composées.</li>
<li><b>Styles rythmiques</b> : les grooves des musiques populaires et de danse.</li>
</ul>
<p>Cliquez sur la partition pour écouter les valeurs de notes, de la [[duration=1]] à la [[duration=8]],
toutes sur la même hauteur.</p>
""" + score("rhythm_values.xml") + """
""")

page("rhythm_pulse_values.html", "Le temps et les valeurs de notes", """
<p>La <b>pulsation</b>, ou le temps, est le battement régulier que vous marquez du pied. Les valeurs de
notes mesurent les sons en temps. À 4/4 :</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th>Valeur</th><th>Temps</th></tr>
<tr><td>[[duration=1]]</td><td>4</td></tr>
<tr><td>[[duration=2]]</td><td>2</td></tr>
<tr><td>[[duration=4]]</td><td>1</td></tr>
<tr><td>[[duration=8]]</td><td>&frac12;</td></tr>
</table>
<p>Le <b>point</b> ajoute la moitié de la valeur : une [[duration=2]] pointée dure trois temps. À chaque
valeur correspond un <b>silence</b> de même durée.</p>
""" + score("rhythm_values.xml") + """
<p>Frappez la pulsation pendant que la partition joue et comptez à voix haute : &laquo;&nbsp;1 2 3
4&nbsp;&raquo; pour les [[duration=4 plural]], &laquo;&nbsp;1 et 2 et&nbsp;&raquo; pour les
[[duration=8 plural]].</p>
""")

page("rhythm_metre.html", "La mesure : simple et composée", """
<p>Les temps se regroupent en mesures à deux temps, à trois temps ou à quatre temps. Chaque temps se divise
en deux dans les <b>mesures simples</b> (2/4, 3/4, 4/4), ou en trois dans les <b>mesures composées</b>
(6/8, 9/8, 12/8), où le temps est une [[duration=4]] pointée.</p>
""" + score("rhythm_compound.xml") + """
<p>Cet exemple est à 6/8 : deux temps par mesure, chacun de trois [[duration=8 plural]]. Comptez
&laquo;&nbsp;1 2 3 4 5 6&nbsp;&raquo;, puis ne sentez plus que 1 et 4. Une valse est à 3/4 : un temps fort
et deux temps faibles.</p>
""" + blob("rhythmstyle", "waltz_groove.mid") + """
<p>Pour trouver la mesure, écoutez les temps forts : la note de basse et les sons graves de la batterie
tombent en général sur eux. Demandez-vous ensuite si chaque temps se divise en deux ou en trois.</p>
""")

page("rhythm_dictation_method.html", "Noter un rythme", """
<p>En dictée rythmique, accrochez-vous à la pulsation :</p>
<ol>
<li>Trouvez la pulsation et la mesure avant d’écrire quoi que ce soit.</li>
<li>Pendant l’écoute, frappez la pulsation d’une main et le rythme de l’autre.</li>
<li>Écrivez un temps à la fois : combien de sons tombent dans ce temps, et où ?</li>
<li>Vérifiez le total de chaque mesure.</li>
</ol>
""" + score("rhythm_dictation.xml") + """
<p>Ce rythme de quatre mesures contient des [[duration=8 plural]] à la mesure 1, une [[duration=4]] pointée
à la mesure 2 et un silence sur le quatrième temps de la mesure 3. La [[duration=4]] pointée suivie d’une
[[duration=8]] est l’une des formules les plus courantes : dites-la &laquo;&nbsp;long &hellip;
bref&nbsp;&raquo;.</p>
<p>Une <b>polyrythmie</b> fait entendre en même temps deux divisions du temps, par exemple trois contre
deux. Essayez les formules ci-dessous avec les deux mains.</p>
<p><object type="polrhy_info" width="720" height="520"></object></p>
""")

page("rhythm_styles.html", "Styles rythmiques : les grooves", """
<p>Les musiques populaires et de danse reposent sur des <b>grooves</b> : de courtes formules de batterie
répétées mesure après mesure. Chaque style a sa signature :</p>
<ul>
<li><b>Rock</b> : des [[duration=8 plural]] égales au charleston, la grosse caisse sur 1 et 3, la caisse
claire sur 2 et 4 (le <i>backbeat</i>).</li>
<li><b>Shuffle</b> et <b>swing</b> : des [[duration=8 plural]] jouées longue&ndash;brève, dans un esprit
de triolet.</li>
<li><b>Bossa nova</b> : une formule brésilienne tout en douceur, avec le cercle de la caisse claire à
contretemps.</li>
<li><b>Reggae <i>one drop</i></b> : la grosse caisse et la caisse claire ensemble sur le 3e temps, rien sur
le 1er.</li>
</ul>
<p>Écoutez et dites ce qui fait chaque style :</p>
""" + blob("rhythmstyle", "rock_even_eighths_groove.mid") + blob("rhythmstyle", "rock_shuffle_groove.mid")
  + blob("rhythmstyle", "bossa_nova_groove.mid") + blob("rhythmstyle", "reggae_one_drop_groove.mid") + """
<p>Un <b>break</b> interrompt le groove un instant, en général à la fin d’une phrase, et mène à la
suivante.</p>
""" + blob("drumming", "rock_fill.mid"))

page("rhythm_syncopation_triplets.html", "Syncopes, liaisons et triolets", """
<p>Les niveaux de rythme les plus difficiles placent des accents hors des temps et divisent le temps en
trois.</p>
<ul>
<li>Une <b>liaison de prolongation</b> réunit deux notes de même hauteur en un seul son ; une note liée
par-dessus un temps cache ce temps.</li>
<li>La <b>syncope</b> est un accent là où la mesure n’en attend pas : une [[duration=8]] sur le
&laquo;&nbsp;et&nbsp;&raquo; liée au temps suivant, ou la formule brève&ndash;longue&ndash;brève
[[duration=8]] [[duration=4]] [[duration=8]].</li>
<li>Le <b>triolet</b> fait entendre trois notes dans le temps de deux : trois [[duration=8 plural]] en
triolet remplissent un temps.</li>
</ul>
""" + score("rhythm_syncopation_triplets.xml") + """
<p>La mesure 1 lie le &laquo;&nbsp;et&nbsp;&raquo; du 2e temps au 3e temps ; la mesure 2 fait alterner
triolets et [[duration=4 plural]] ; la mesure 3 est syncopée dès son premier temps. Comptez à voix haute
et frappez : dites &laquo;&nbsp;1 et 2 et&nbsp;&raquo; pour les [[duration=8 plural]] et
&laquo;&nbsp;tri-o-let, tri-o-let&nbsp;&raquo; pour les triolets, et gardez un compte régulier même quand
la frappe ne l’est pas.</p>
""" + blob("rhythmstyle", "rock_shuffle_groove.mid") + """
<p>Le shuffle ci-dessus joue chaque paire de [[duration=8 plural]] comme une [[duration=4]] et une
[[duration=8]] de triolet : le balancement du blues et du jazz.</p>
""")
