selvane_test(runners_ltilaunch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ltilaunch.cpp LIBS Qt5::Core)
