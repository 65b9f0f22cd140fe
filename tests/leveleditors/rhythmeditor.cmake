# The rhythm editor's selectors: durations grid and tapping accuracy.
selvane_test(leveleditors_rhythmeditor WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rhythmeditor.cpp
  LIBS leveleditors test_support Qt5::Widgets)
# The scale-degree picker.
selvane_test(leveleditors_scaledegree WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scaledegree.cpp
  LIBS leveleditors Qt5::Widgets)
