# Tests of the melody and rhythm generators, modulation types, tallies and flags.
selvane_test(theory_melody SOURCES tst_melody.cpp LIBS theory sound test_support)
selvane_test(theory_rhythmgen SOURCES tst_rhythmgen.cpp LIBS theory sound test_support)
