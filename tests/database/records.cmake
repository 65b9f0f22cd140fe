selvane_test(database_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_records.cpp ${CMAKE_CURRENT_LIST_DIR}/fixtureschema.h
  LIBS database test_support)
selvane_test(database_query SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_query.cpp ${CMAKE_CURRENT_LIST_DIR}/fixtureschema.h
  LIBS database test_support)
