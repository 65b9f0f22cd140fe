# Chord comparison.
selvane_test(topics_chords_chocom_level ALONE SOURCES tst_chocom_level.cpp LIBS topics_chords test_support TIMEOUT 900)
selvane_test(topics_chords_chocom_drill SOURCES tst_chocom_drill.cpp LIBS topics_chords test_support TIMEOUT 900)
selvane_test(topics_chords_chocom_window ALONE WIDGETS SOURCES tst_chocom_window.cpp LIBS topics_chords test_support TIMEOUT 900)
# The tests reach the windows' widgets through their designer forms.
set_target_properties(tst_topics_chords_chocom_level tst_topics_chords_chocom_window PROPERTIES
  AUTOUIC_SEARCH_PATHS ${CMAKE_SOURCE_DIR}/topics/chords)
selvane_test(topics_chords_chocom_practice WIDGETS SOURCES tst_chocom_practice.cpp
  LIBS topics_chords test_fixturetopic test_support TIMEOUT 600)
