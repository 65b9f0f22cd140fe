# The drill framework and the libraries it reads (classes, users, widgets,
# sound) use each other's types; the static-library cycles among them are
# resolved by the build.
set(practice_group runners app courses users drills widgets leveleditors admin sound platform)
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
