# The drill framework and the libraries it reads (classes, users, widgets,
# sound) use each other's types: the tests link them as one group.
set(practice_group "$<LINK_GROUP:RESCAN,runners,courses,users,drills,widgets,leveleditors,admin,sound,platform>")
selvane_test(runners_practicestats SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practicestats.cpp
  LIBS ${practice_group} test_support)
selvane_test(runners_dialogs WIDGETS SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_answerdialogs.cpp LIBS ${practice_group})
