# The student's road through the running program, against the stand-in school.
if(TARGET tools_cloudserver AND TARGET app)
  selvane_test(app_endtoend WIDGETS SOURCES tst_endtoend.cpp
    LIBS app topics_chords tools_cloudserver resources test_support TIMEOUT 900)
  # the program finds its database bundle beside itself
  get_property(selvane_db_bundle GLOBAL PROPERTY SELVANE_DATABASE_BUNDLE)
  if(selvane_db_bundle AND TARGET database_bundle)
    add_dependencies(tst_app_endtoend database_bundle)
    add_custom_command(TARGET tst_app_endtoend POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy ${selvane_db_bundle} $<TARGET_FILE_DIR:tst_app_endtoend>/database.rcc)
  endif()
  # and its lesson pages in lessons/
  get_property(selvane_lesson_bundle GLOBAL PROPERTY SELVANE_LESSON_BUNDLE)
  if(selvane_lesson_bundle AND TARGET lessons_bundles)
    set(endtoend_lessons ${CMAKE_CURRENT_BINARY_DIR}/lessons/lessons-en-US.rcc)
    add_custom_command(OUTPUT ${endtoend_lessons}
      COMMAND ${CMAKE_COMMAND} -E copy ${selvane_lesson_bundle} ${endtoend_lessons}
      DEPENDS ${selvane_lesson_bundle} lessons_bundles)
    add_custom_target(tst_app_endtoend_lessons DEPENDS ${endtoend_lessons})
    add_dependencies(tst_app_endtoend tst_app_endtoend_lessons)
  endif()
endif()

# The same road on a virtual X display, keeping a picture of every page in
# build/screenshots for a person to look at.
find_program(SELVANE_XVFB_RUN xvfb-run)
if(TARGET tst_app_endtoend AND SELVANE_XVFB_RUN)
  add_test(NAME app_endtoend_screenshots
    COMMAND ${SELVANE_XVFB_RUN} -a -s "-screen 0 1600x1000x24" $<TARGET_FILE:tst_app_endtoend>)
  set_tests_properties(app_endtoend_screenshots PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;SELVANE_TESTING=1;SELVANE_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots;QT_LOGGING_RULES=qt.qpa.*=false")
endif()
