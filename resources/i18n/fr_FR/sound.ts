<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../sound/wave/waveenvelope.cpp" line="+173"/>
        <source>Can&apos;t read xml start element</source>
        <translation>Impossible de lire l’élément XML de départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing top-level element.</source>
        <translation>Élément de premier niveau manquant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cache data is incompatible version.</source>
        <translation>les données du cache sont d’une version incompatible.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Error writing derived data xml</source>
        <translation>Erreur d’écriture du XML des données dérivées</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Missing content element </source>
        <translation>Élément de contenu manquant </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cached wave envelope data is incompatible version.</source>
        <translation>les données d’enveloppe d’onde en cache sont d’une version incompatible.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cached wave envelope data not of required length</source>
        <translation>les données d’enveloppe d’onde en cache n’ont pas la longueur requise</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No Wave Envelope Data of required length %1 found</source>
        <translation>Aucune donnée d’enveloppe d’onde de la longueur requise %1 trouvée</translation>
    </message>
</context>
<context>
    <name>TAudioSystem</name>
    <message>
        <location filename="../../../sound/audiosystem.cpp" line="+63"/>
        <location line="+140"/>
        <location line="+13"/>
        <location line="+50"/>
        <source>Sound input</source>
        <translation>Entrée audio</translation>
    </message>
    <message>
        <location line="-111"/>
        <location line="+104"/>
        <source>MIDI output</source>
        <translation>Sortie MIDI</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>An error occurred opening the MIDI output device.  MIDI will be unavailable this session.  This may be due to a configuration error, which you can correct in the Administration menu (or notify your administrator), or another application may be using the device.

The error message is:

</source>
        <translation>Une erreur s’est produite à l’ouverture du périphérique de sortie MIDI. Le MIDI sera indisponible pendant cette session. Il peut s’agir d’une erreur de configuration, que vous pouvez corriger dans le menu Administration (ou signaler à votre administrateur), ou bien une autre application utilise le périphérique.

Le message d’erreur est&#xa0;:

</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+90"/>
        <source>MIDI input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>An error occurred opening the MIDI input device.  MIDI input will be unavailable this session.  This may be due to a configuration error, which you can correct in the Administration menu (or notify your administrator), or another application may be using the device.

The error message is:

</source>
        <translation>Une erreur s’est produite à l’ouverture du périphérique d’entrée MIDI. L’entrée MIDI sera indisponible pendant cette session. Il peut s’agir d’une erreur de configuration, que vous pouvez corriger dans le menu Administration (ou signaler à votre administrateur), ou bien une autre application utilise le périphérique.

Le message d’erreur est&#xa0;:

</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>You don&apos;t appear to have any sound recording devices (for microphone input) installed on your system.  Some topics will be unavailable this session.</source>
        <translation>Aucun périphérique d’enregistrement audio (pour l’entrée micro) ne semble installé sur votre système. Certains sujets seront indisponibles pendant cette session.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An error occurred starting the Pitch Recognition software.  Some topics will be unavailable this session.  Please ensure that the microphone device is installed and not in use by another application.

The error message is:

</source>
        <translation>Une erreur s’est produite au démarrage du logiciel de reconnaissance de hauteur. Certains sujets seront indisponibles pendant cette session. Vérifiez que le micro est installé et qu’aucune autre application ne l’utilise.

Le message d’erreur est&#xa0;:

</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>MIDI output could not be restored.  You must exit the application which is using the MIDI ouput device if you wish to hear MIDI sound.

The error message is:

</source>
        <translation>La sortie MIDI n’a pas pu être rétablie. Vous devez quitter l’application qui utilise le périphérique de sortie MIDI si vous voulez entendre le son MIDI.

Le message d’erreur est&#xa0;:

</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An error occurred restarting the Pitch Recognition software.  Some topics will be unavailable this session.  Please ensure that the microphone device is installed and not in use by another application.

The error message is </source>
        <translation>Une erreur s’est produite au redémarrage du logiciel de reconnaissance de hauteur. Certains sujets seront indisponibles pendant cette session. Vérifiez que le micro est installé et qu’aucune autre application ne l’utilise.

Le message d’erreur est </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MIDI input could not be restored.  You must exit the application which is using the MIDI input device if you wish to use MIDI input.

The error message is </source>
        <translation>L’entrée MIDI n’a pas pu être rétablie. Vous devez quitter l’application qui utilise le périphérique d’entrée MIDI si vous voulez utiliser l’entrée MIDI.

Le message d’erreur est </translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Unable to initialise wave system.</source>
        <translation>Impossible d’initialiser le système audio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: No output devices.</source>
        <translation>Erreur&#xa0;: aucun périphérique de sortie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Internal error: Wave output device is NULL.</source>
        <translation>Erreur interne&#xa0;: le périphérique de sortie audio est NULL.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+83"/>
        <location line="+70"/>
        <location line="+3"/>
        <location line="+19"/>
        <location line="+39"/>
        <location line="+18"/>
        <source>Sound data is empty.</source>
        <translation>Les données audio sont vides.</translation>
    </message>
    <message>
        <location line="-203"/>
        <source>Unknown sound data starting with %1.</source>
        <translation>Données audio inconnues commençant par %1.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>MIDI data has not been opened.</source>
        <translation>Les données MIDI n’ont pas été ouvertes.</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Converting media</source>
        <translation>Conversion des médias</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Unable to open microphone</source>
        <translation>Impossible d’ouvrir le micro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The microphone could not start recording.

The error message is:

</source>
        <translation>Le micro n’a pas pu commencer l’enregistrement.

Le message d’erreur est&#xa0;:

</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+9"/>
        <source>Unable to play recording</source>
        <translation>Impossible de lire l’enregistrement</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Cannot open recorder</source>
        <translation>Impossible d’ouvrir l’enregistreur</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>The recording device &quot;%1&quot; is no longer available.</source>
        <translation>Le périphérique d’enregistrement «&#xa0;%1&#xa0;» n’est plus disponible.</translation>
    </message>
</context>
<context>
    <name>TFfmpegSource</name>
    <message>
        <location filename="../../../sound/sources/ffmpegsource.cpp" line="+159"/>
        <location line="+197"/>
        <location line="+19"/>
        <source>Media decoder: Unable to open media file for reading.</source>
        <translation>Décodeur multimédia&#xa0;: impossible d’ouvrir le fichier média en lecture.</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Media decoder: Could not create map stream.  Error: %1</source>
        <translation>Décodeur multimédia&#xa0;: impossible de créer le flux de correspondance. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>Media decoder: Failed to create source.  Error: %1</source>
        <translation>Décodeur multimédia&#xa0;: impossible de créer la source. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Media decoder: Could not configure decoder.  Error: %1</source>
        <translation>Décodeur multimédia&#xa0;: impossible de configurer le décodeur. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Media decoder: Could not get stream properties.  Error: %1</source>
        <translation>Décodeur multimédia&#xa0;: impossible d’obtenir les propriétés du flux. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+14"/>
        <location line="+9"/>
        <location line="+20"/>
        <location line="+19"/>
        <source>Media decoder read error.  Error: %1.</source>
        <translation>Erreur de lecture du décodeur multimédia. Erreur&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Media decoder: Unable to seek to start position.  Error: %1.</source>
        <translation>Décodeur multimédia&#xa0;: impossible d’aller à la position de départ. Erreur&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TMidiOutputFluidsynth</name>
    <message>
        <location filename="../../../sound/midi/midifluidsynth.cpp" line="+518"/>
        <source>Sound font %1 is missing</source>
        <translation>La banque de sons %1 est introuvable</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+124"/>
        <source>The synthesizer could not be initialised</source>
        <translation>Le synthétiseur n’a pas pu être initialisé</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Sound font %1 failed to load</source>
        <translation>La banque de sons %1 n’a pas pu être chargée</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Could not open the audio device</source>
        <translation>Impossible d’ouvrir le périphérique audio</translation>
    </message>
</context>
<context>
    <name>TMidiPlay</name>
    <message>
        <location filename="../../../sound/midi/midiplay.cpp" line="+65"/>
        <source>MIDI Player</source>
        <translation>Lecteur MIDI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A MIDI device has not been selected.</source>
        <translation>Aucun périphérique MIDI n’a été choisi.</translation>
    </message>
</context>
<context>
    <name>TMidiSource</name>
    <message>
        <location filename="../../../sound/sources/mediasource.cpp" line="+299"/>
        <source>Unable to open midi source for reading.</source>
        <translation>Impossible d’ouvrir la source MIDI en lecture.</translation>
    </message>
</context>
<context>
    <name>TMidiSystem</name>
    <message>
        <location filename="../../../sound/midi/mididevices.cpp" line="+208"/>
        <source>Built-in synthesizer</source>
        <translation>Synthétiseur intégré</translation>
    </message>
</context>
<context>
    <name>TOggVorbisSource</name>
    <message>
        <location filename="../../../sound/sources/oggsource.cpp" line="+71"/>
        <source>Unable to open ogg source for reading.</source>
        <translation>Impossible d’ouvrir la source Ogg en lecture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis: Sequential devices are supported, but cannot get length.</source>
        <translation>OggVorbis&#xa0;: les périphériques séquentiels sont pris en charge, mais leur longueur est inaccessible.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Input does not appear to be an Ogg bitstream;  error %1.</source>
        <translation>L’entrée ne semble pas être un flux Ogg&#xa0;; erreur %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OggVorbis: Unable to get info for section 0.</source>
        <translation>OggVorbis&#xa0;: impossible d’obtenir les informations de la section 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis: Unsupported sample rate %1.</source>
        <translation>OggVorbis&#xa0;: fréquence d’échantillonnage %1 non prise en charge.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OggVorbis: Unable to get total length;  error %1.</source>
        <translation>OggVorbis&#xa0;: impossible d’obtenir la longueur totale&#xa0;; erreur %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>OggVorbis: Corrupt bitstream section.</source>
        <translation>OggVorbis&#xa0;: section du flux corrompue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis error: %1.</source>
        <translation>Erreur OggVorbis&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OggVorbis: Invalid section %1.</source>
        <translation>OggVorbis&#xa0;: section %1 non valide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OggVorbis: Section %1 has %2 channels and %3 rate;  previous had %4 has %5 channels and %6 rate.</source>
        <translation>OggVorbis&#xa0;: la section %1 a %2 canaux et une fréquence de %3&#xa0;; la précédente, %4, avait %5 canaux et une fréquence de %6.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Unable to seek to ogg start position.  Error %1.</source>
        <translation>Impossible d’aller à la position de départ Ogg. Erreur %1.</translation>
    </message>
</context>
<context>
    <name>TOpusEncoder</name>
    <message>
        <location filename="../../../sound/sources/opusencoder.cpp" line="+291"/>
        <location line="+12"/>
        <location line="+18"/>
        <location line="+9"/>
        <source>Encoder: cannot create encoder</source>
        <translation>Encodeur&#xa0;: impossible de créer l’encodeur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Encoder: error allocating packet buffer</source>
        <translation>Encodeur&#xa0;: erreur d’allocation du tampon de paquets</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder: invalid bitrate %1</source>
        <translation>Encodeur&#xa0;: débit %1 non valide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Encoder: OPUS_SET_BITRATE failed</source>
        <translation>Encodeur&#xa0;: échec de OPUS_SET_BITRATE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder: OPUS_SET_VBR failed</source>
        <translation>Encodeur&#xa0;: échec de OPUS_SET_VBR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder: OPUS_SET_VBR_CONSTRAINT failed</source>
        <translation>Encodeur&#xa0;: échec de OPUS_SET_VBR_CONSTRAINT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder: OPUS_SET_COMPLEXITY failed</source>
        <translation>Encodeur&#xa0;: échec de OPUS_SET_COMPLEXITY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder: OPUS_SET_PACKET_LOSS_PERC failed</source>
        <translation>Encodeur&#xa0;: échec de OPUS_SET_PACKET_LOSS_PERC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder: OPUS_GET_LOOKAHEAD failed</source>
        <translation>Encodeur&#xa0;: échec de OPUS_GET_LOOKAHEAD</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder: could not open output file</source>
        <translation>Encodeur&#xa0;: impossible d’ouvrir le fichier de sortie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder: stream init failed</source>
        <translation>Encodeur&#xa0;: échec de l’initialisation du flux</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+41"/>
        <source>Encoder: encoding failed</source>
        <translation>Encodeur&#xa0;: échec de l’encodage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder: failed writing data to output stream</source>
        <translation>Encodeur&#xa0;: échec de l’écriture des données dans le flux de sortie</translation>
    </message>
</context>
<context>
    <name>TOpusSource</name>
    <message>
        <location filename="../../../sound/sources/oggsource.cpp" line="+22"/>
        <source>Unable to open ogg source for reading.</source>
        <translation>Impossible d’ouvrir la source Ogg en lecture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis: Sequential devices are supported, but cannot get length.</source>
        <translation>OggVorbis&#xa0;: les périphériques séquentiels sont pris en charge, mais leur longueur est inaccessible.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Input does not appear to be a valid Opus file;  error %1.</source>
        <translation>L’entrée ne semble pas être un fichier Opus valide&#xa0;; erreur %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opus: Unable to get total length;  error %1.</source>
        <translation>Opus&#xa0;: impossible d’obtenir la longueur totale&#xa0;; erreur %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OPUS: error: %1.</source>
        <translation>Opus&#xa0;: erreur&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>OPUS: Unable to seek to start position.  Error %1.</source>
        <translation>Opus&#xa0;: impossible d’aller à la position de départ. Erreur %1.</translation>
    </message>
</context>
<context>
    <name>TPcmSource</name>
    <message>
        <location filename="../../../sound/sources/mediasource.cpp" line="-118"/>
        <source>Start position %1 is beyond the end of the sound file at %2.</source>
        <translation>La position de départ %1 dépasse la fin du fichier audio, à %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>End position %1 precedes Start position %2.</source>
        <translation>La position de fin %1 précède la position de départ %2.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No Opus encoder is available.</source>
        <translation>Aucun encodeur Opus n’est disponible.</translation>
    </message>
</context>
<context>
    <name>TPumpWaveInput</name>
    <message>
        <location filename="../../../sound/wave/wavepump.cpp" line="+424"/>
        <source>No wave input device.</source>
        <translation>Aucun périphérique d’entrée audio.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>No sound is coming from the microphone.</source>
        <translation>Aucun son ne provient du micro.</translation>
    </message>
</context>
<context>
    <name>TPumpWaveOutput</name>
    <message>
        <location line="-433"/>
        <source>No wave output device.</source>
        <translation>Aucun périphérique de sortie audio.</translation>
    </message>
    <message>
        <location line="+266"/>
        <location line="+25"/>
        <source>Secondary has not been prepared.</source>
        <translation>Le tampon secondaire n’a pas été préparé.</translation>
    </message>
</context>
<context>
    <name>TRawSource</name>
    <message>
        <location filename="../../../sound/sources/mediasource.cpp" line="+17"/>
        <source>Unable to open raw source, channels = 0.</source>
        <translation>Impossible d’ouvrir la source brute, canaux = 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to open raw source, rate = 0.</source>
        <translation>Impossible d’ouvrir la source brute, fréquence = 0.</translation>
    </message>
</context>
<context>
    <name>TSMF</name>
    <message>
        <location filename="../../../sound/midi/smf.cpp" line="+1144"/>
        <source>Unable to read MIDI header chunk.</source>
        <translation>Impossible de lire le bloc d’en-tête MIDI.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid MIDI header chunk - not MThd, or at least 6 bytes.</source>
        <translation>Bloc d’en-tête MIDI non valide&#xa0;: pas MThd, ou moins de 6 octets.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unsupported MIDI division - SMPTE time is not read.</source>
        <translation>Division MIDI non prise en charge&#xa0;: le temps SMPTE n’est pas lu.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid MIDI track %1 chunk - not MTrk.</source>
        <translation>Bloc de la piste MIDI %1 non valide&#xa0;: pas MTrk.</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Unable to open MIDI blob</source>
        <translation>Impossible d’ouvrir le blob MIDI</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to open MIDI file %1</source>
        <translation>Impossible d’ouvrir le fichier MIDI %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to load MIDI file %1</source>
        <translation>Impossible de charger le fichier MIDI %1</translation>
    </message>
</context>
<context>
    <name>TToneGen</name>
    <message>
        <location filename="../../../sound/analysis/tonegen.cpp" line="+84"/>
        <source>Value must be between %1 and %2</source>
        <translation>La valeur doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>A sound device has not been selected.</source>
        <translation>Aucun périphérique audio n’a été choisi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Error occured opening the sound device. </source>
        <translation>Une erreur s’est produite à l’ouverture du périphérique audio. </translation>
    </message>
</context>
<context>
    <name>TWaveSource</name>
    <message>
        <location filename="../../../sound/sources/wavesource.cpp" line="+36"/>
        <source>Unable to open wav source for reading.</source>
        <translation>Impossible d’ouvrir la source WAV en lecture.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read wav RIFF header.</source>
        <translation>Impossible de lire l’en-tête RIFF du WAV.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid wav RIFF header id or length.</source>
        <translation>Identifiant ou longueur de l’en-tête RIFF du WAV non valide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read wav format header.</source>
        <translation>Impossible de lire l’en-tête de format du WAV.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid wav WAV header id </source>
        <translation>Identifiant d’en-tête WAV non valide </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to find the wav &apos;data&apos; sub header.</source>
        <translation>Impossible de trouver le sous-en-tête «&#xa0;data&#xa0;» du WAV.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to reposition to wav sub header at offset %1.</source>
        <translation>Impossible de se repositionner sur le sous-en-tête WAV à la position %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read the next wav chunk header.</source>
        <translation>Impossible de lire l’en-tête du bloc WAV suivant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid wav chunk header length %1, remaining %2.</source>
        <translation>Longueur d’en-tête de bloc WAV non valide %1, reste %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid WAVE file format - could not read format block</source>
        <translation>Format de fichier WAVE non valide&#xa0;: impossible de lire le bloc de format</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unable to read wav fmt block.</source>
        <translation>Impossible de lire le bloc fmt du WAV.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to read wav format extension header.</source>
        <translation>Impossible de lire l’en-tête d’extension de format du WAV.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to read wav format extension.</source>
        <translation>Impossible de lire l’extension de format du WAV.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unsupported Wave file format (%1)</source>
        <translation>Format de fichier WAVE non pris en charge (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unsupported wav bytes per sample %1.</source>
        <translation>Nombre d’octets par échantillon WAV non pris en charge&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected wav number of channels %1.</source>
        <translation>Nombre de canaux WAV inattendu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unsupported wav sample rate %1.</source>
        <translation>Fréquence d’échantillonnage WAV non prise en charge&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+33"/>
        <source>Source device has disappeared.</source>
        <translation>Le périphérique source a disparu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to seek to wav start position.</source>
        <translation>Impossible d’aller à la position de départ du WAV.</translation>
    </message>
</context>
</TS>
