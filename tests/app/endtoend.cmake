# The student's road through the running program, against the stand-in
# school; the same road on a virtual X display keeps a picture of every page
# in build/screenshots for a person to look at.
selvane_road_test(app_endtoend SOURCES tst_endtoend.cpp LIBS topics_chords SCREENSHOTS)


# Every topic of the practice page, one test per topic group so that the
# groups run side by side.
selvane_road_test(app_topicroad SOURCES tst_topicroad.cpp
  LIBS topics_intervals topics_chords topics_harmony topics_jazz topics_pitch topics_rhythm
  GROUPS intervals chords harmony pitch rhythm)
