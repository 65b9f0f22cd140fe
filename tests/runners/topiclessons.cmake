# The Lessons button shared by the level choice and custom level forms.
selvane_test(runners_topiclessons WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_topiclessons.cpp
  LIBS test_fixturetopic runners test_support)
