selvane_test(database_contenttext SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_contenttext.cpp LIBS database)
