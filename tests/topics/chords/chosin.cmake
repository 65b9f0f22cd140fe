# Chord singing and the singing answer cycle.
selvane_test(topics_chords_chosin ALONE WIDGETS SOURCES tst_chosin.cpp LIBS topics_chords test_support test_signals TIMEOUT 900)
set_target_properties(tst_topics_chords_chosin PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/topics/chords)
