# The student's road through the running program, against the stand-in
# school; the same road on a virtual X display keeps a picture of every page
# in build/screenshots for a person to look at.
selvane_road_test(app_endtoend SOURCES tst_endtoend.cpp LIBS topics_chords SCREENSHOTS)


# The teacher's road: the administration as a teacher uses it, against the
# same stand-in school; a new level on every topic's editor in four groups.
selvane_road_test(app_endtoend_teacher SOURCES tst_endtoend_teacher.cpp LIBS reports topics_intervals SCREENSHOTS
  GROUPS pages people results syllabus options language levels1 levels2 levels3 levels4)

# Every topic of the practice page, one test per topic group so that the
# groups run side by side.
selvane_road_test(app_topicroad SOURCES tst_topicroad.cpp
  LIBS topics_intervals topics_chords topics_harmony topics_jazz topics_pitch topics_rhythm
  GROUPS intervals chords harmony pitch rhythm rhythmtaps pulsetaps)

# The demo student sings every singing topic's first level into a private
# sound server's source; the topics in three groups side by side, and the
# shutdown with the microphone open on its own.
if(TARGET test_voice)
  selvane_road_test(app_endtoend_singing SOURCES tst_endtoend_singing.cpp
    LIBS topics_chords topics_harmony topics_intervals topics_pitch test_signals test_voice
    GROUPS intervals chords pitch shutdown-setup shutdown-question)
endif()

# Every course and test of the demo school taken to its end by the demo
# student, the intervals, the chords and a required pass side by side.
selvane_road_test(app_courseroad SOURCES tst_courseroad.cpp LIBS topics_intervals GROUPS intervals chords requiredpass)
# The same student on a desktop with a window manager, by the pointer's own clicks.
selvane_road_test(app_desktoproad SOURCES tst_desktoproad.cpp LIBS test_desktop topics_intervals TIMEOUT 600 DESKTOP)

# The school's administrator switches the running program to French.
selvane_road_test(app_languageroad SOURCES tst_languageroad.cpp LIBS library TIMEOUT 300)
# Its help goes to the stand-in viewer; the pages are read back from the built collection.
if(TARGET tst_app_languageroad)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Help)
  target_link_libraries(tst_app_languageroad PRIVATE Qt5::Help)
  target_compile_definitions(tst_app_languageroad PRIVATE FAKE_ASSISTANT="$<TARGET_FILE:fakeassistant>")
  add_dependencies(tst_app_languageroad fakeassistant)
endif()

# A lesson's score played with its play sign, heard at a private sound
# server's null sink.
selvane_road_test(app_lessonsound SOURCES tst_lessonsound.cpp LIBS lessons TIMEOUT 300)

# Settings > Sound's MIDI test heard at a private sound server's null sink.
selvane_road_test(app_soundsettingsroad SOURCES tst_soundsettingsroad.cpp TIMEOUT 300)

# The teacher's edits the school's service refuses at the commit stay to be
# saved; a stalled service shows the progress window.
selvane_road_test(app_refusedsaves SOURCES tst_refusedsaves.cpp TIMEOUT 300)
# A student's and a teacher's own saves on the service name only the changed columns.
selvane_road_test(app_ownsaves SOURCES tst_ownsaves.cpp TIMEOUT 300)

# The student's road, the teacher's pages and forms, and the teacher's people,
# courses and tests, syllabuses and reports, and the administrator's switch of
# the school's language and back, each a group of its own.
set(SELVANE_LANGUAGE_ROAD_GROUPS student teacher teacher_people teacher_courses teacher_syllabus teacher_reports switch)
# The demo student's pages in the mock language: no text bypasses the
# translation, and every text asked for is in a translation file.
selvane_road_test(app_mocklanguageroad SOURCES tst_mocklanguageroad.cpp LIBS reports TIMEOUT 600
  GROUPS ${SELVANE_LANGUAGE_ROAD_GROUPS})
# The same roads in French: no page shows an English text the French files
# leave untranslated. On a virtual X display each group of both languages
# keeps its pictures in build/screenshots, one group after another.
if(TARGET tst_app_mocklanguageroad)
  foreach(road IN LISTS SELVANE_LANGUAGE_ROAD_GROUPS)
    add_test(NAME app_endtoend_${road}_fr COMMAND tst_app_mocklanguageroad)
    set_tests_properties(app_endtoend_${road}_fr PROPERTIES TIMEOUT 600 COST 60
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SELVANE_TESTING=1;QT_LOGGING_RULES=qt.qpa.*=false;SELVANE_ROAD_LANGUAGE=fr_FR;SELVANE_ROAD_GROUP=${road}")
    if(SELVANE_XDISPLAY)
      foreach(language en_IV fr_FR)
        if(language STREQUAL "fr_FR")
          set(shots app_endtoend_${road}_fr_screenshots)
        else()
          set(shots app_mocklanguageroad_${road}_screenshots)
        endif()
        add_test(NAME ${shots}
          COMMAND ${SELVANE_XDISPLAY} --wm --screen 1600x1000x24 $<TARGET_FILE:tst_app_mocklanguageroad>)
        set_tests_properties(${shots} PROPERTIES TIMEOUT 600 COST 60
          ENVIRONMENT "QT_QPA_PLATFORM=xcb;SELVANE_TESTING=1;SELVANE_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots;QT_LOGGING_RULES=qt.qpa.*=false;SELVANE_ROAD_LANGUAGE=${language};SELVANE_ROAD_GROUP=${road}")
      endforeach()
    endif()
  endforeach()
endif()
# The program started where the disk is full says so (mounts a small file system: root only).
selvane_road_test(app_fulldisk SOURCES tst_fulldisk.cpp TIMEOUT 120)
# The chords course's end once more on a virtual X display with the openbox
# window manager, where the windows that go at a course's end are real ones.
if(TARGET tst_app_courseroad AND SELVANE_XDISPLAY)
  add_test(NAME app_courseroad_chords_desktop
    COMMAND ${SELVANE_XDISPLAY} --wm --screen 1600x1000x24 $<TARGET_FILE:tst_app_courseroad>)
  set_tests_properties(app_courseroad_chords_desktop PROPERTIES TIMEOUT 600 COST 60
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;SELVANE_TESTING=1;QT_LOGGING_RULES=qt.qpa.*=false;SELVANE_ROAD_GROUP=chords")
endif()
