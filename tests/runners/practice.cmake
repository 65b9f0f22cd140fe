selvane_test(runners_practicestats SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practicestats.cpp
  LIBS runners test_support)
