# The note picker, the starting-pitch selector and the range and starting-note dialogs.
selvane_test(leveleditors_notepicker WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_notepicker.cpp
  LIBS leveleditors Qt5::Widgets)
selvane_test(leveleditors_rangedialogs WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rangedialogs.cpp
  LIBS leveleditors settings widgets Qt5::Widgets)
