# The student's road through the running program, against the stand-in
# school; the same road on a virtual X display keeps a picture of every page
# in build/screenshots for a person to look at.
selvane_road_test(app_endtoend SOURCES tst_endtoend.cpp LIBS topics_chords SCREENSHOTS)

