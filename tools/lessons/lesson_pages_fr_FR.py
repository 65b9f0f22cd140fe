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
