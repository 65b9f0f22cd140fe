# Growing chord sequences.
selvane_test(topics_chords_clucho WIDGETS SOURCES tst_clucho.cpp LIBS topics_chords test_support TIMEOUT 900)
