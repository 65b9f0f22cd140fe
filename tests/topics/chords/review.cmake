selvane_test(topics_chords_review WIDGETS SOURCES tst_chorec_review.cpp LIBS topics_chords runners_base)
if(TARGET selvane_translations)
  add_dependencies(tst_topics_chords_review selvane_translations)
endif()
