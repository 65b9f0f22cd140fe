# The synthesizer's playback streams, on a PulseAudio null sink of the test's own.
selvane_test(platform_synthstream SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_synthstream.cpp
  LIBS platform TIMEOUT 120)
