selvane_test(platform_shutdownsignals SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shutdownsignals.cpp LIBS platform)
