selvane_test(database_cloudprotocol SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cloudprotocol.cpp
  LIBS database test_support)
if(TARGET service)
  selvane_test(database_clouddriver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_clouddriver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tst_cloudfixture.h
    LIBS database widgets service test_support TIMEOUT 600)
endif()
