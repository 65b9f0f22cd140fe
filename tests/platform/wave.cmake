find_package(ALSA REQUIRED)
selvane_test(platform_wavealsa SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wavealsa.cpp
  LIBS platform ALSA::ALSA)
