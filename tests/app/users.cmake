# Tests of the session and the login.
if(TARGET courses)
  selvane_test(app_session SOURCES tst_session.cpp LIBS app test_support)
endif()
if(TARGET courses AND TARGET tools_cloudserver)
  selvane_test(app_login WIDGETS SOURCES tst_login.cpp LIBS app tools_cloudserver test_support TIMEOUT 600)
endif()
