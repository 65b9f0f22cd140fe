# Chord records, names, voicings, contexts and symbols.
find_package(Qt5LinguistTools QUIET)
selvane_test(theory_chords SOURCES tst_chords.cpp LIBS theory)
selvane_test(theory_chorddata ALONE SOURCES tst_chorddata.cpp LIBS courses theory test_support)
selvane_test(theory_chordcontent SOURCES tst_chordcontent.cpp LIBS theory test_support)
if(Qt5LinguistTools_FOUND)
  set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/chords_test_xx.ts PROPERTIES
    OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR})
  qt5_add_translation(chords_test_qm ${CMAKE_CURRENT_SOURCE_DIR}/chords_test_xx.ts)
  target_sources(tst_theory_chorddata PRIVATE ${chords_test_qm})
  target_compile_definitions(tst_theory_chorddata PRIVATE
    CHORDS_TEST_QM="${CMAKE_CURRENT_BINARY_DIR}/chords_test_xx.qm")
endif()
