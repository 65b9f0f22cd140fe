find_package(ALSA REQUIRED)
selvane_test(platform_midialsa SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_midialsa.cpp
  LIBS platform ALSA::ALSA)
