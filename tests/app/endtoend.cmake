# The student's road through the running program, against the stand-in
# school; the same road on a virtual X display keeps a picture of every page
# in build/screenshots for a person to look at.
selvane_road_test(app_endtoend SOURCES tst_endtoend.cpp LIBS topics_chords SCREENSHOTS)

# A course and a timed test taken to their ends by the demo student.
selvane_road_test(app_courseroad SOURCES tst_courseroad.cpp LIBS topics_intervals)
