# The student's road through the running program, against the stand-in school.
if(TARGET tools_cloudserver AND TARGET app)
  selvane_test(app_endtoend WIDGETS SOURCES tst_endtoend.cpp
    LIBS app tools_cloudserver resources test_support TIMEOUT 900)
  # the program finds its database bundle beside itself
  get_property(selvane_db_bundle GLOBAL PROPERTY SELVANE_DATABASE_BUNDLE)
  if(selvane_db_bundle AND TARGET database_bundle)
    add_dependencies(tst_app_endtoend database_bundle)
    add_custom_command(TARGET tst_app_endtoend POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy ${selvane_db_bundle} $<TARGET_FILE_DIR:tst_app_endtoend>/database.rcc)
  endif()
endif()
