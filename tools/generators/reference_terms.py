"""Music terms for make_reference_content.py. Blocks of (category, language)
hold lines "term | meaning | sense": terms of one sense (near synonyms) are
never each other's wrong answers. Categories 0 Tempo, 1 Dynamics, 2 Style,
3 Other; languages 16 Italian, 12 French, 7 German, 9 English. Numbers
follow the order of the list: only append."""

TEMPO, DYNAMICS, STYLE, OTHER = 0, 1, 2, 3
ITALIAN, FRENCH, GERMAN, ENGLISH = 16, 12, 7, 9

BLOCKS = [
    (TEMPO, ITALIAN, """
Largo | Broad and very slow | slow
Larghetto | Rather broad, a little faster than largo | slowish
Lento | Slow | slow
Adagio | Slow and at ease | slow
Adagietto | Fairly slow, a little faster than adagio | slowish
Grave | Very slow and solemn | slow
Andante | At a walking pace | walking
Andantino | A little faster than andante | walking2
Moderato | At a moderate speed | moderate
Allegretto | Moderately fast, a little slower than allegro | fastish
Allegro | Fast and lively | fast
Allegro moderato | Moderately fast | fastish
Allegro assai | Very fast | veryfast
Vivace | Lively and quick | fast
Presto | Very quick | veryfast
Prestissimo | As fast as possible | fastest
Accelerando | Gradually getting faster | faster
Stringendo | Pressing on and getting faster | faster
Rallentando | Gradually getting slower | slower
Ritardando | Holding back, gradually slower | slower
Ritenuto | Held back, at once slower | heldback
Allargando | Broadening, slower and usually louder | slower
Rubato | With freedom of time, pushing on and holding back | rubato
A tempo | Back to the speed before | atempo
Tempo primo | At the first speed again | atempo
L'istesso tempo | At the same speed, though the note value of the beat changes | same
Meno mosso | With less movement, slower | slower2
Più mosso | With more movement, faster | faster2
Tempo giusto | In strict time | strict
Senza tempo | Without a strict beat | free
Con moto | With motion | moving
Largamente | Broadly | broad
Comodo | At a comfortable speed | comfortable
Tempo di valse | At the speed of a waltz | waltz
Tempo di marcia | At the speed of a march | march
Ad libitum | At the performer's choice of speed and expression | free
Alla breve | With two minim beats in a bar | allabreve
"""),
    (DYNAMICS, ITALIAN, """
Pianissimo | Very soft | verysoft
Piano | Soft | soft
Mezzo piano | Moderately soft | msoft
Mezzo forte | Moderately loud | mloud
Forte | Loud | loud
Fortissimo | Very loud | veryloud
Fortississimo | As loud as possible | loudest
Pianississimo | As soft as possible | softest
Crescendo | Gradually getting louder | louder
Decrescendo | Gradually getting softer | softer
Diminuendo | Becoming gradually softer | softer
Sforzando | Forced, with a sudden strong accent | sfz
Fortepiano | Loud, then at once soft | fp
Rinforzando | Reinforced, with a sudden increase of loudness | sfz
Subito piano | Suddenly soft | subp
Sotto voce | In an undertone, very quietly | undertone
Mezza voce | With half the voice, quietly | undertone
Perdendosi | Losing itself, dying away | dying
Morendo | Dying away | dying
Smorzando | Fading away, softer and slower | dying
Calando | Becoming softer and slower | dying
Niente | Nothing, fading to silence | silence
Con tutta forza | With all possible force | force
Con forza | With force | force
"""),
    (STYLE, ITALIAN, """
Legato | Smoothly, with the notes joined | legato
Staccato | Short and detached | staccato
Staccatissimo | Extremely short and detached | staccato2
Tenuto | Held for the full value of the note | tenuto
Marcato | Marked, each note accented | marcato
Portato | Half detached, between legato and staccato | portato
Cantabile | In a singing style | singing
Dolce | Sweetly | sweet
Espressivo | With expression | expressive
Maestoso | Majestically | majestic
Grazioso | Gracefully | graceful
Giocoso | Playfully and merrily | playful
Scherzando | Jokingly, in a playful way | playful
Agitato | Agitated and restless | agitated
Animato | Animated, with spirit | animated
Appassionato | Passionately | passion
Brillante | Brilliantly | brilliant
Con brio | With vigour and spirit | vigour
Con fuoco | With fire | fire
Con spirito | With spirit | animated
Dolente | Sorrowfully | sad
Lamentoso | Mournfully, lamenting | sad
Mesto | Sad | sad
Energico | Energetically | energy
Furioso | Furiously | fury
Leggiero | Lightly | light
Pesante | Heavily | heavy
Sostenuto | Sustained | sustained
Tranquillo | Calmly | calm
Misterioso | Mysteriously | mystery
Pomposo | In a pompous, stately manner | pomp
Risoluto | Resolutely and boldly | bold
Semplice | Simply | simple
Affettuoso | Tenderly, with feeling | tender
Amoroso | Lovingly | love
Delicato | Delicately | delicate
Nobilmente | Nobly | noble
Parlando | In a speaking style | speaking
Alla marcia | In the style of a march | march
Vivo | Lively | lively
Mosso | With movement | moving
"""),
    (OTHER, ITALIAN, """
Fermata | A pause held as long as the performer chooses | pause
Pizzicato | Plucked with the finger on a bowed instrument | pizz
Arco | With the bow again after pizzicato | arco
Col legno | With the wood of the bow | colegno
Sul ponticello | Bowing close to the bridge | ponticello
Sul tasto | Bowing over the fingerboard | tasto
Con sordino | With a mute | mute
Senza sordino | Without a mute | nomute
Tremolo | A rapid repetition of a note or of two notes | tremolo
Glissando | A slide from one note to another | gliss
Portamento | A smooth carrying of the sound from one note to the next | gliss
Vibrato | A slight, regular wavering of the pitch | vibrato
Divisi | Divided, the players of one part share its notes | divisi
Unisono | In unison, all on the same notes | unison
Tutti | All the players together | tutti
Solo | One performer alone | solo
A cappella | Sung without instrumental accompaniment | acappella
Da capo | Repeat from the beginning | dc
Dal segno | Repeat from the sign | ds
Fine | The end | fine
Coda | A closing section of a piece | coda
Attacca | Go straight on without a break | attacca
Simile | Carry on in the same way | simile
Ossia | Or, an alternative version of a passage | ossia
Ottava | At the octave, higher or lower as marked | ottava
Loco | At the written pitch again | loco
Una corda | Use the soft pedal | unacorda
Tre corde | Release the soft pedal | trecorde
Mano destra | Right hand | rh
Mano sinistra | Left hand | lh
Con | With | with
Senza | Without | without
Poco | A little | little
Poco a poco | Little by little | gradually
Molto | Very, much | much
Più | More | more
Meno | Less | less
Non troppo | Not too much | nottoo
Sempre | Always | always
Subito | Suddenly | suddenly
Quasi | Almost, as if | almost
Ostinato | A persistently repeated figure | ostinato
Cadenza | A showy solo passage, often improvised | cadenza
Obbligato | An essential instrumental part that must be played | obbligato
Basso continuo | A bass line with chords played throughout a baroque piece | continuo
Arpeggio | The notes of a chord played one after another | arpeggio
Opus | A work, numbered in the order of the composer's works | opus
Segno | The sign from which a passage is repeated | sign
"""),
    (TEMPO, FRENCH, """
Lent | Slow | slow
Lentement | Slowly | slow
Modéré | At a moderate speed | moderate
Vite | Quick | fast
Rapide | Fast | fast
Très vite | Very quick | veryfast
Vif | Lively | lively
Vivement | Lively and brisk | lively
Animé | Animated and lively | animated
Cédez | Give way, slow down | slower
En cédant | Slowing down gradually | slower
Retenu | Held back | heldback
Pressez | Hurry on | faster
En pressant | Hurrying on, getting faster | faster
Au mouvement | Back to the first speed | atempo
Un peu plus lent | A little slower | slower2
"""),
    (STYLE, FRENCH, """
Doux | Sweet and soft | sweet
Doucement | Gently | gentle
Léger | Light | light
Lourd | Heavy | heavy
Majestueux | Majestic | majestic
Expressif | Expressive | expressive
Gai | Cheerful | cheer
Également | Evenly | even
Lié | Smoothly joined | legato
Détaché | Detached, with separate bow strokes | detache
Sonore | Sonorous and resonant | sonorous
Tendrement | Tenderly | tender
Triste | Sad | sad
"""),
    (OTHER, FRENCH, """
Très | Very | much
Un peu | A little | little
Peu à peu | Little by little | gradually
Sans | Without | without
Avec | With | with
Toujours | Always | always
Plus | More | more
Moins | Less | less
Sourdine | Mute | mute
Cuivré | Brassy, forced tone on the horn | cuivre
Bouché | Stopped with the hand in the bell of the horn | bouche
Main droite | Right hand | rh
Main gauche | Left hand | lh
Bien | Well, very | well
Mouvement | Speed, tempo | tempo
"""),
    (TEMPO, GERMAN, """
Langsam | Slow | slow
Sehr langsam | Very slow | veryslow
Mäßig | Moderate | moderate
Schnell | Fast | fast
Sehr schnell | Very fast | veryfast
Lebhaft | Lively | lively
Bewegt | With movement | moving
Gehend | At a walking pace | walking
Breit | Broad | broad
Nicht zu schnell | Not too fast | nottoofast
Zurückhaltend | Holding back | heldback
Schneller | Faster | faster2
Langsamer | Slower | slower2
Gemächlich | Leisurely | leisurely
"""),
    (STYLE, GERMAN, """
Ruhig | Calm and peaceful | calm
Zart | Tender and delicate | tender
Kräftig | Strong and powerful | force
Innig | Heartfelt | heartfelt
Ausdrucksvoll | Full of expression | expressive
Feierlich | Solemn and ceremonial | solemn
Fröhlich | Cheerful and happy | cheer
Heftig | Vehement and violent | fury
Leicht | Light and easy | light
Schwer | Heavy | heavy
Singend | Singing | singing
Traurig | Sad | sad
"""),
    (OTHER, GERMAN, """
Etwas | Somewhat | somewhat
Immer | Always | always
Wieder | Again | again
Mit | With | with
Ohne | Without | without
Noch | Still, yet | still
Sehr | Very | much
Dämpfer | Mute | mute
"""),
    (TEMPO, ENGLISH, """
Up-tempo | At a quick tempo | fast
Half time | With the beat felt at half the speed | halftime
Double time | With the beat felt at twice the speed | doubletime
"""),
    (DYNAMICS, ENGLISH, """
Fade out | Getting gradually softer until the music disappears | dying
"""),
    (STYLE, ENGLISH, """
Swing | Quavers played unevenly, long then short | swing
Straight | Quavers played evenly | straight
Shuffle | A rhythm with a lilting triplet feel | swing
Walking bass | A bass line moving steadily in crotchets | walkingbass
Backbeat | Accents on the second and fourth beats | backbeat
Ballad | A slow, lyrical song | ballad
Comping | Playing chords to accompany a soloist | comping
"""),
    (OTHER, ENGLISH, """
Riff | A short repeated phrase in popular music | ostinato
Break | A passage in which the band stops while a soloist plays | break
Fill | A short passage that fills a gap between phrases | fill
Vamp | A repeated accompaniment figure played until a cue | vamp
Lead sheet | A melody written with its chord symbols | leadsheet
Hook | A catchy phrase that makes a song memorable | hook
Bridge | A contrasting middle section of a song | bridge
Chorus | The refrain of a song, repeated after the verses | chorus
Verse | A section of a song whose words change each time | verse
Intro | The opening section of a song | intro
Outro | The closing section of a song | outro
"""),
]


def terms():
    out = []
    for category, language, text in BLOCKS:
        for line in text.strip().splitlines():
            term, meaning, sense = [p.strip() for p in line.split('|')]
            out.append((term, meaning, category, language, sense))
    return out
