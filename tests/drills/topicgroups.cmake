# Group edits of the topic manager on a real database.
if(TARGET courses)
  selvane_test(drills_topicgroups ALONE SOURCES tst_topicgroups.cpp LIBS drills courses test_support)
endif()
