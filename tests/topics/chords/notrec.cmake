# Named chord note.
selvane_test(topics_chords_notrec ALONE WIDGETS SOURCES tst_notrec.cpp LIBS topics_chords test_support test_signals TIMEOUT 900)
set_target_properties(tst_topics_chords_notrec PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/topics/chords)
