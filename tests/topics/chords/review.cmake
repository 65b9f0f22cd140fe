selvane_test(topics_chords_review WIDGETS SOURCES tst_chorec_review.cpp LIBS topics_chords runners_base)
if(TARGET selvane_translations)
  selvane_test_depends(topics_chords_review selvane_translations)
endif()
