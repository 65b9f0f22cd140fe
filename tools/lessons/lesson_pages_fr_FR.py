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


page("intervals_sizes.html", "La taille des intervalles : compter les degrés", """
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
mineur diminué d’un demi-ton devient <b>diminué</b>. La quarte augmentée et la quinte diminuée comptent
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
descendant jusqu’à la, c’est toujours une tierce mineure, car on la mesure de la note grave, la, jusqu’à do.
Pour nommer un intervalle descendant, chantez la note grave après l’avoir entendue et pensez en
montant.</p>
""" + score("intervals_descending.xml") + """
<p>La partition descend d’une tierce mineure (do&ndash;la), d’une quarte juste (do&ndash;sol) et d’une sixte
mineure (do&ndash;mi), puis fait entendre une dixième majeure et une douzième juste au-dessus du do 3. Un
intervalle redoublé est un intervalle simple augmenté d’une octave : retranchez 7 de son nom
(10 &minus; 7 = 3, 12 &minus; 7 = 5) et nommez l’intervalle simple.</p>
<ul>
<li>Les quartes et les quintes justes descendantes sont fréquentes en fin de phrase : dans une cadence
parfaite, la basse descend souvent d’une quinte, de la dominante à la tonique.</li>
<li>La tierce mineure descendante est le premier intervalle que chantent la plupart des enfants, dans les
comptines d’appel.</li>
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
