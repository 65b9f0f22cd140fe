# Hub, audio facade, synthesizer, wave devices and media sources.
selvane_test(sound_midihub SOURCES tst_midihub.cpp LIBS sound)
selvane_test(sound_audiosystem WIDGETS SOURCES tst_audiosystem.cpp LIBS sound widgets)
find_package(Qt5 COMPONENTS Concurrent REQUIRED)
selvane_test(sound_fluidsynth SOURCES tst_fluidsynth.cpp LIBS sound Qt5::Concurrent PkgConfig::FLUIDSYNTH TIMEOUT 120)
selvane_test(sound_midiinstruments SOURCES tst_midiinstruments.cpp LIBS sound test_support TIMEOUT 120)
selvane_test(sound_sources SOURCES tst_sources.cpp LIBS sound)
selvane_test(sound_wavedevices SOURCES tst_wavedevices.cpp LIBS sound)
# What is heard on a PulseAudio null sink with the sound layer set up from the settings.
selvane_test(sound_heard WIDGETS SOURCES tst_heard.cpp LIBS drills settings sound widgets TIMEOUT 360)
