<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../../sound/wave/waveenvelope.cpp" line="+173"/>
        <source>Can&apos;t read xml start element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing top-level element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cache data is incompatible version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Error writing derived data xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Missing content element </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cached wave envelope data is incompatible version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cached wave envelope data not of required length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No Wave Envelope Data of required length %1 found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAudioSystem</name>
    <message>
        <location filename="../../../sound/audiosystem.cpp" line="+63"/>
        <location line="+136"/>
        <location line="+13"/>
        <location line="+50"/>
        <source>Sound input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-111"/>
        <location line="+104"/>
        <source>MIDI output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-103"/>
        <source>An error occurred opening the MIDI output device.  MIDI will be unavailable this session.  This may be due to a configuration error, which you can correct in the Administration menu (or notify your administrator), or another application may be using the device.

The error message is:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+90"/>
        <source>MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-89"/>
        <source>An error occurred opening the MIDI input device.  MIDI input will be unavailable this session.  This may be due to a configuration error, which you can correct in the Administration menu (or notify your administrator), or another application may be using the device.

The error message is:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>You don&apos;t appear to have any sound recording devices (for microphone input) installed on your system.  Some topics will be unavailable this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An error occurred starting the Pitch Recognition software.  Some topics will be unavailable this session.  Please ensure that the microphone device is installed and not in use by another application.

The error message is:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>MIDI output could not be restored.  You must exit the application which is using the MIDI ouput device if you wish to hear MIDI sound.

The error message is:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>An error occurred restarting the Pitch Recognition software.  Some topics will be unavailable this session.  Please ensure that the microphone device is installed and not in use by another application.

The error message is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MIDI input could not be restored.  You must exit the application which is using the MIDI input device if you wish to use MIDI input.

The error message is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Unable to initialise wave system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: No output devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Internal error: Wave output device is NULL.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-203"/>
        <source>Unknown sound data starting with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>MIDI data has not been opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Fetching media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Converting media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The microphone could not start recording.

The error message is:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+130"/>
        <source>The recording device &quot;%1&quot; is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFfmpegSource</name>
    <message>
        <location filename="../../../sound/sources/ffmpegsource.cpp" line="+159"/>
        <location line="+197"/>
        <location line="+19"/>
        <source>Media decoder: Unable to open media file for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Media decoder: Could not create map stream.  Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>Media decoder: Failed to create source.  Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Media decoder: Could not configure decoder.  Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Media decoder: Could not get stream properties.  Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+14"/>
        <location line="+9"/>
        <location line="+20"/>
        <location line="+19"/>
        <source>Media decoder read error.  Error: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Media decoder: Unable to seek to start position.  Error: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMidiOutputFluidsynth</name>
    <message>
        <location filename="../../../sound/midi/midifluidsynth.cpp" line="+205"/>
        <source>Sound font %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+61"/>
        <source>The synthesizer could not be initialised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Sound font %1 failed to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Could not open the audio device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMidiPlay</name>
    <message>
        <location filename="../../../sound/midi/midiplay.cpp" line="+65"/>
        <source>MIDI Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A MIDI device has not been selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMidiSource</name>
    <message>
        <location filename="../../../sound/sources/mediasource.cpp" line="+299"/>
        <source>Unable to open midi source for reading.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMidiSystemAlsa</name>
    <message>
        <location filename="../../../sound/midi/midialsa.cpp" line="+137"/>
        <source>Built-in synthesizer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOggVorbisSource</name>
    <message>
        <location filename="../../../sound/sources/oggsource.cpp" line="+71"/>
        <source>Unable to open ogg source for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis: Sequential devices are supported, but cannot get length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Input does not appear to be an Ogg bitstream;  error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OggVorbis: Unable to get info for section 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis: Unsupported sample rate %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OggVorbis: Unable to get total length;  error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>OggVorbis: Corrupt bitstream section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis error: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OggVorbis: Invalid section %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OggVorbis: Section %1 has %2 channels and %3 rate;  previous had %4 has %5 channels and %6 rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Unable to seek to ogg start position.  Error %1.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Encoder: error allocating packet buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Encoder: invalid bitrate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Encoder: OPUS_SET_BITRATE failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder: OPUS_SET_VBR failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder: OPUS_SET_VBR_CONSTRAINT failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder: OPUS_SET_COMPLEXITY failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoder: OPUS_SET_PACKET_LOSS_PERC failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder: OPUS_GET_LOOKAHEAD failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Encoder: could not open output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Encoder: stream init failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+41"/>
        <source>Encoder: encoding failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Encoder: failed writing data to output stream</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpusSource</name>
    <message>
        <location filename="../../../sound/sources/oggsource.cpp" line="+22"/>
        <source>Unable to open ogg source for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OggVorbis: Sequential devices are supported, but cannot get length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Input does not appear to be a valid Opus file;  error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opus: Unable to get total length;  error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OPUS: error: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>OPUS: Unable to seek to start position.  Error %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPcmSource</name>
    <message>
        <location filename="../../../sound/sources/mediasource.cpp" line="-118"/>
        <source>Start position %1 is beyond the end of the sound file at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>End position %1 precedes Start position %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No Opus encoder is available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPumpWaveInput</name>
    <message>
        <location filename="../../../sound/wave/wavepump.cpp" line="+424"/>
        <source>No wave input device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>No sound is coming from the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPumpWaveOutput</name>
    <message>
        <location line="-433"/>
        <source>No wave output device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+266"/>
        <location line="+25"/>
        <source>Secondary has not been prepared.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRawSource</name>
    <message>
        <location filename="../../../sound/sources/mediasource.cpp" line="+17"/>
        <source>Unable to open raw source, channels = 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to open raw source, rate = 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSMF</name>
    <message>
        <location filename="../../../sound/midi/smf.cpp" line="+1112"/>
        <source>Unable to read MIDI header chunk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid MIDI header chunk - not MThd, or at least 6 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unsupported MIDI division - SMPTE time is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid MIDI track %1 chunk - not MTrk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Unable to open MIDI blob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to open MIDI file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to load MIDI file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TToneGen</name>
    <message>
        <location filename="../../../sound/analysis/tonegen.cpp" line="+84"/>
        <source>Value must be between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+132"/>
        <source>A sound device has not been selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Error occured opening the sound device. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWaveSource</name>
    <message>
        <location filename="../../../sound/sources/wavesource.cpp" line="+36"/>
        <source>Unable to open wav source for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to read wav RIFF header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid wav RIFF header id or length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read wav format header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid wav WAV header id </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to find the wav &apos;data&apos; sub header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to reposition to wav sub header at offset %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read the next wav chunk header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid wav chunk header length %1, remaining %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid WAVE file format - could not read format block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unable to read wav fmt block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to read wav format extension header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to read wav format extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unsupported Wave file format (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unsupported wav bytes per sample %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected wav number of channels %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unsupported wav sample rate %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+33"/>
        <source>Source device has disappeared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to seek to wav start position.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
