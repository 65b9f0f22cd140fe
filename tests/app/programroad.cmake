# The harness of the road tests (programroad.h): the program started as
# main() starts it, against the stand-in school.
if(TARGET service AND TARGET app AND NOT TARGET test_programroad)
  add_library(test_programroad STATIC programroad.cpp programroad.h)
  target_include_directories(test_programroad PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(test_programroad PRIVATE SELVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_compile_options(test_programroad PRIVATE ${SELVANE_TEST_OPTIMIZE})
  target_link_libraries(test_programroad PUBLIC app service test_school test_support ${SELVANE_QT_ALL} Qt5::Test)

  # The program finds its database bundle beside itself, its lesson pages in
  # lessons/, its help in help/ and its instrument samples in instruments.rcc:
  # the same beside the tests of this folder.
  set(road_bundles)
  get_property(selvane_db_bundle GLOBAL PROPERTY SELVANE_DATABASE_BUNDLE)
  if(selvane_db_bundle AND TARGET database_bundle)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/database.rcc
      COMMAND ${CMAKE_COMMAND} -E copy ${selvane_db_bundle} ${CMAKE_CURRENT_BINARY_DIR}/database.rcc
      DEPENDS ${selvane_db_bundle} database_bundle)
    list(APPEND road_bundles ${CMAKE_CURRENT_BINARY_DIR}/database.rcc)
  endif()
  get_property(selvane_lesson_bundles GLOBAL PROPERTY SELVANE_LESSON_BUNDLES)
  if(selvane_lesson_bundles AND TARGET lessons_bundles)
    foreach(bundle IN LISTS selvane_lesson_bundles)
      get_filename_component(bundle_name ${bundle} NAME)
      add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/lessons/${bundle_name}
        COMMAND ${CMAKE_COMMAND} -E copy ${bundle} ${CMAKE_CURRENT_BINARY_DIR}/lessons/${bundle_name}
        DEPENDS ${bundle} lessons_bundles)
      list(APPEND road_bundles ${CMAKE_CURRENT_BINARY_DIR}/lessons/${bundle_name})
    endforeach()
  endif()
  # its help collections in help/
  get_property(selvane_help_files GLOBAL PROPERTY SELVANE_HELP_FILES)
  if(selvane_help_files AND TARGET selvane_help)
    foreach(help IN LISTS selvane_help_files)
      get_filename_component(help_name ${help} NAME)
      add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/help/${help_name}
        COMMAND ${CMAKE_COMMAND} -E copy ${help} ${CMAKE_CURRENT_BINARY_DIR}/help/${help_name}
        DEPENDS ${help} selvane_help)
      list(APPEND road_bundles ${CMAKE_CURRENT_BINARY_DIR}/help/${help_name})
    endforeach()
  endif()
  get_property(selvane_instrument_bundle GLOBAL PROPERTY SELVANE_INSTRUMENT_BUNDLE)
  if(selvane_instrument_bundle AND TARGET instrument_bundle)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/instruments.rcc
      COMMAND ${CMAKE_COMMAND} -E copy ${selvane_instrument_bundle} ${CMAKE_CURRENT_BINARY_DIR}/instruments.rcc
      DEPENDS ${selvane_instrument_bundle} instrument_bundle)
    list(APPEND road_bundles ${CMAKE_CURRENT_BINARY_DIR}/instruments.rcc)
  endif()
  # and its translations in i18n/
  get_property(selvane_translations GLOBAL PROPERTY SELVANE_TRANSLATIONS)
  if(selvane_translations AND TARGET selvane_translations)
    foreach(qm IN LISTS selvane_translations)
      get_filename_component(qm_name ${qm} NAME)
      add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/i18n/${qm_name}
        COMMAND ${CMAKE_COMMAND} -E copy ${qm} ${CMAKE_CURRENT_BINARY_DIR}/i18n/${qm_name}
        DEPENDS ${qm} selvane_translations)
      list(APPEND road_bundles ${CMAKE_CURRENT_BINARY_DIR}/i18n/${qm_name})
    endforeach()
  endif()
  add_custom_target(test_programroad_bundles DEPENDS ${road_bundles})
  add_dependencies(test_programroad test_programroad_bundles)
endif()

# selvane_road_test(<ctest name> SOURCES ... [LIBS ...] [TIMEOUT s] [SCREENSHOTS] [DESKTOP] [GROUPS g ...])
# A road test on the harness; SCREENSHOTS adds <name>_screenshots (with
# GROUPS <name>_<g>_screenshots), the same test on a virtual X display with a
# window manager, keeping its pictures in build/screenshots.
# GROUPS makes one test <name>_<g> per group instead, each run with
# SELVANE_ROAD_GROUP=<g>, so that the parts of a long road run side by side.
# DESKTOP runs the road only on a virtual X display with a window manager
# (real pointer input, tests/support/desktopinput.h).
function(selvane_road_test name)
  if(NOT TARGET test_programroad)
    return()
  endif()
  cmake_parse_arguments(A "SCREENSHOTS;DESKTOP" "TIMEOUT" "SOURCES;LIBS;GROUPS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 900)
  endif()
  set(no_test)
  if(A_GROUPS OR A_DESKTOP)
    set(no_test NO_TEST)
  endif()
  selvane_test(${name} WIDGETS ${no_test} SOURCES ${A_SOURCES} LIBS app ${A_LIBS} service resources
    test_programroad test_support TIMEOUT ${A_TIMEOUT})
  if(A_DESKTOP)
    if(SELVANE_XDISPLAY)
      add_test(NAME ${name} COMMAND ${SELVANE_XDISPLAY} --wm --screen 1600x1000x24 $<TARGET_FILE:tst_${name}>)
      set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} COST 60
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;SELVANE_TESTING=1;QT_LOGGING_RULES=qt.qpa.*=false")
    endif()
    return()
  endif()
  # roads take the longest: they start first
  if(NOT A_GROUPS)
    set_tests_properties(${name} PROPERTIES COST 60)
  endif()
  foreach(group IN LISTS A_GROUPS)
    add_test(NAME ${name}_${group} COMMAND tst_${name})
    set_tests_properties(${name}_${group} PROPERTIES TIMEOUT ${A_TIMEOUT} COST 60
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SELVANE_TESTING=1;QT_LOGGING_RULES=qt.qpa.*=false;SELVANE_ROAD_GROUP=${group}")
  endforeach()
  if(A_SCREENSHOTS AND SELVANE_XDISPLAY)
    # a grouped road keeps its pictures group by group, side by side
    set(shot_groups "${A_GROUPS}")
    if(NOT shot_groups)
      set(shot_groups "-")
    endif()
    foreach(group IN LISTS shot_groups)
      set(shots ${name}_${group}_screenshots)
      set(env "QT_QPA_PLATFORM=xcb;SELVANE_TESTING=1;SELVANE_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots;QT_LOGGING_RULES=qt.qpa.*=false;SELVANE_ROAD_GROUP=${group}")
      if(group STREQUAL "-")
        set(shots ${name}_screenshots)
        set(env "QT_QPA_PLATFORM=xcb;SELVANE_TESTING=1;SELVANE_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots;QT_LOGGING_RULES=qt.qpa.*=false")
      endif()
      add_test(NAME ${shots}
        COMMAND ${SELVANE_XDISPLAY} --wm --screen 1600x1000x24 $<TARGET_FILE:tst_${name}>)
      set_tests_properties(${shots} PROPERTIES TIMEOUT ${A_TIMEOUT} COST 60 ENVIRONMENT "${env}")
    endforeach()
  endif()
endfunction()
