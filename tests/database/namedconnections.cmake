# The named connections: replaced in place, cloned and kept to their thread.
selvane_test(database_namedconnections SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_namedconnections.cpp
  LIBS database test_support)
