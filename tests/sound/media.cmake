# Wave envelopes, the signal widgets and the media decoders and encoder.
selvane_test(sound_envelope SOURCES tst_envelope.cpp LIBS sound)
selvane_test(sound_charts WIDGETS SOURCES tst_charts.cpp LIBS sound)
