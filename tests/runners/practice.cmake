set(practice_group runners)
selvane_test(runners_practicestats SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practicestats.cpp
  LIBS ${practice_group} test_support)
selvane_test(runners_dialogs WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_answerdialogs.cpp LIBS ${practice_group})
if(NOT TARGET test_fixturetopic)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/support/fixturetopic ${CMAKE_BINARY_DIR}/tests/support/fixturetopic)
endif()
selvane_test(runners_practice WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practiserunner.cpp
  LIBS test_fixturetopic ${practice_group} test_support TIMEOUT 600)
selvane_test(runners_questionrunner WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_questionrunner.cpp
  LIBS test_fixturetopic ${practice_group})
