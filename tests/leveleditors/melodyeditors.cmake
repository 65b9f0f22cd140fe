# The melody level editors' panels.
selvane_test(leveleditors_melodyeditors WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_melodyeditors.cpp
  LIBS leveleditors test_support Qt5::Widgets)
