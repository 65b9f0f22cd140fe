selvane_test(platform_wavecapture SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wavecapture.cpp LIBS platform TIMEOUT 120)
