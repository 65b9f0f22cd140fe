# The first questions of a melody, a chord, a cadence and a rhythm topic heard whole on
# a private sound server's null sink while the test keeps the machine busy.
selvane_road_test(app_listening SOURCES tst_listening.cpp TIMEOUT 300)
# Its load is one busy process a core: run alone, as CTest runs three
# tests a core beside each other.
if(TEST app_listening)
  set_tests_properties(app_listening PROPERTIES RUN_SERIAL TRUE)
endif()
