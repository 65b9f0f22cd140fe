set(courseruns_group runners)
selvane_test(runners_coursetimer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_coursetimer.cpp LIBS ${courseruns_group})
selvane_test(runners_courseentries SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_courseentries.cpp LIBS ${courseruns_group})
selvane_test(runners_courseresults SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_courseresults.cpp
  LIBS ${courseruns_group} test_support)
if(NOT TARGET test_fixturetopic)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/support/fixturetopic ${CMAKE_BINARY_DIR}/tests/support/fixturetopic)
endif()
selvane_test(runners_singledrill WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_singledrill.cpp
  LIBS test_fixturetopic ${courseruns_group} test_support)
selvane_test(runners_courserunner WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_courserunner.cpp
  LIBS test_fixturetopic ${courseruns_group} test_support TIMEOUT 300)
selvane_test(runners_testrunner WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_testrunner.cpp
  LIBS test_fixturetopic ${courseruns_group} test_support TIMEOUT 300)
selvane_test(runners_courseforms WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_courseforms.cpp LIBS ${courseruns_group})
