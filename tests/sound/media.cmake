# Wave envelopes, the signal widgets and the media decoders and encoder.
selvane_test(sound_envelope SOURCES tst_envelope.cpp LIBS sound)
selvane_test(sound_charts WIDGETS SOURCES tst_charts.cpp LIBS sound)

# Media fixtures: a 3 s phrase and a 60 s piece rendered from the General
# MIDI font, encoded by ffmpeg to MP3, M4A and FLAC.
find_program(SELVANE_FFMPEG ffmpeg REQUIRED)
find_program(SELVANE_FLUIDSYNTH fluidsynth REQUIRED)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(MEDIA_FIXTURES ${CMAKE_BINARY_DIR}/tests/fixtures/media)
selvane_reused_output(render ${MEDIA_FIXTURES}/stamp
  "${CMAKE_SOURCE_DIR}/tools/build/media/mediafixtures.py;${SELVANE_GM_FONT}"
  ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/build/media/mediafixtures.py ${SELVANE_GM_FONT} ${MEDIA_FIXTURES})
add_custom_command(
  OUTPUT ${MEDIA_FIXTURES}/stamp
  COMMAND ${render}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/build/media/mediafixtures.py
  COMMENT "Rendering the media test fixtures"
  VERBATIM)
add_custom_target(media_fixtures ALL DEPENDS ${MEDIA_FIXTURES}/stamp)
selvane_test(sound_ffmpeg SOURCES tst_ffmpeg.cpp LIBS sound TIMEOUT 120)
selvane_test_depends(sound_ffmpeg media_fixtures)
find_package(PkgConfig REQUIRED)
pkg_check_modules(OPUS_READBACK REQUIRED IMPORTED_TARGET ogg opusfile opus)
selvane_test(sound_opusencoder SOURCES tst_opusencoder.cpp LIBS sound PkgConfig::OPUS_READBACK)
