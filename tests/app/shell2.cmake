# Tests of the pages container, the practice page and the dispatch.
if(TARGET admin)
  selvane_test(app_mainpages WIDGETS SOURCES tst_mainpages.cpp LIBS app admin)
endif()
if(TARGET admin)
  selvane_test(app_dispatch WIDGETS SOURCES tst_dispatch.cpp LIBS app admin)
endif()
