# Helpers shared by every folder.

if(CCACHE_PROGRAM)
  # lets ccache reuse precompiled headers
  add_compile_options(-fpch-preprocess)
endif()

include(CheckCXXSourceCompiles)
# lld links a test program in half gold's time; one thread, as the build
# keeps every core busy with links and compiles side by side
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -fuse-ld=lld -Wl,--version
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE SELVANE_NO_LLD)
if(NOT SELVANE_NO_LLD)
  add_link_options(-fuse-ld=lld -Wl,--threads=1)
else()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -fuse-ld=gold -Wl,--version
                  OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE SELVANE_NO_GOLD)
  if(NOT SELVANE_NO_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

add_compile_definitions(QT_DEPRECATED_WARNINGS QT_NO_FOREACH)

# the headers most sources include: each costs less in the shared header
# than parsed again in every source (a tenth of the compile time)
set(SELVANE_PCH_CORE
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
  <QtCore/QVector> <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant>
  <QtCore/QDebug> <QtCore/QDateTime> <QtCore/QCoreApplication>
  <QtCore/QByteArray> <QtCore/QSet> <QtCore/QPointer> <QtCore/QTimer>
  <QtCore/QFile> <QtCore/QDir>
  <QtSql/QSqlDatabase> <QtSql/QSqlQuery> <QtSql/QSqlError> <QtSql/QSqlRecord>)
set(SELVANE_PCH_WIDGETS ${SELVANE_PCH_CORE}
  <QtGui/QPainter> <QtGui/QColor> <QtGui/QFont>
  <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QPushButton>
  <QtWidgets/QLabel> <QtWidgets/QLayout> <QtWidgets/QApplication>
  <QtWidgets/QBoxLayout> <QtWidgets/QGridLayout> <QtWidgets/QGroupBox>
  <QtWidgets/QToolButton> <QtWidgets/QCheckBox> <QtWidgets/QRadioButton>
  <QtWidgets/QFrame> <QtWidgets/QStyle> <QtWidgets/QHeaderView>
  <QtWidgets/QComboBox> <QtWidgets/QLineEdit> <QtWidgets/QSpinBox>
  <QtWidgets/QAction> <QtWidgets/QMenu>)
# and those of the tests
set(SELVANE_PCH_TESTS <QtTest/QtTest>
  <QtCore/QTemporaryDir> <QtCore/QProcess> <QtCore/QBuffer> <QtCore/QElapsedTimer>
  <QtCore/QTranslator> <QtCore/QStandardPaths>
  <QtWidgets/QListWidget> <QtWidgets/QStackedWidget> <QtWidgets/QTableWidget>
  <functional> <memory> ${CMAKE_SOURCE_DIR}/tests/support/testmain.h)

# Qt modules every library and test compiles against, so that all of them
# see the same Qt macros and can share one precompiled header each.
set(SELVANE_QT_ALL Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Sql Qt5::Xml
                   Qt5::Network Qt5::Concurrent)

# One precompiled header for all libraries and one for all tests: a header per
# target costs more than 100 MB of disk each and saves nothing on targets of a
# few sources. Called once Qt has been found.
# Test code compiles at -O0 in the default build type, a quarter less time
# than -O1; the libraries it drives keep their flags. The benchmarks' tree
# (Release) leaves it as it is.
if(CMAKE_BUILD_TYPE STREQUAL "Selvane")
  set(SELVANE_TEST_OPTIMIZE -O0)
else()
  set(SELVANE_TEST_OPTIMIZE)
endif()
# In the fuzz targets' tree the tests keep the sanitizers but not libFuzzer's
# coverage counters: only the targets read them (a fifth of the compile)
if(SELVANE_FUZZ)
  list(APPEND SELVANE_TEST_OPTIMIZE -fno-sanitize=fuzzer-no-link)
endif()

function(selvane_pch_providers)
  set(dir ${CMAKE_BINARY_DIR}/pch)
  # written once: a new time stamp on every configure would rebuild them
  if(NOT EXISTS ${dir}/lib.cpp)
    file(WRITE ${dir}/lib.cpp "// precompiled header of the libraries\n")
  endif()
  if(NOT EXISTS ${dir}/test.cpp)
    file(WRITE ${dir}/test.cpp "int main() { return 0; }\n")
  endif()
  add_library(selvane_pch_lib STATIC ${dir}/lib.cpp)
  target_link_libraries(selvane_pch_lib PUBLIC ${SELVANE_QT_ALL})
  target_precompile_headers(selvane_pch_lib PRIVATE ${SELVANE_PCH_WIDGETS})
  if(SELVANE_OPTIMIZED_LIBRARIES)
    # the header of the libraries compiled at -O0 (__OPTIMIZE__ differs)
    add_library(selvane_pch_lib_o0 STATIC ${dir}/lib.cpp)
    target_link_libraries(selvane_pch_lib_o0 PUBLIC ${SELVANE_QT_ALL})
    target_compile_options(selvane_pch_lib_o0 PRIVATE -O0)
    target_precompile_headers(selvane_pch_lib_o0 PRIVATE ${SELVANE_PCH_WIDGETS})
  endif()
  add_executable(selvane_pch_test ${dir}/test.cpp)
  target_link_libraries(selvane_pch_test PRIVATE ${SELVANE_QT_ALL} Qt5::Test)
  target_compile_definitions(selvane_pch_test PRIVATE
    SELVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SELVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_compile_options(selvane_pch_test PRIVATE ${SELVANE_TEST_OPTIMIZE})
  target_precompile_headers(selvane_pch_test PRIVATE ${SELVANE_PCH_WIDGETS} ${SELVANE_PCH_TESTS})
  # main() of the test programs that hold one test (tests/support/testmain.h)
  add_library(selvane_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/testmain.cpp)
  target_link_libraries(selvane_test_main PUBLIC ${SELVANE_QT_ALL} Qt5::Test)
  target_compile_definitions(selvane_test_main PRIVATE
    SELVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SELVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_compile_options(selvane_test_main PRIVATE ${SELVANE_TEST_OPTIMIZE})
  target_include_directories(selvane_test_main PRIVATE ${CMAKE_SOURCE_DIR})
  target_precompile_headers(selvane_test_main REUSE_FROM selvane_pch_test)
endfunction()

# A tree without test times of its own (CTest keeps each test's in
# Testing/Temporary/CTestCostData.txt after a run) starts from those of
# tests/test-times.txt, so that the longest tests start first; CTest updates
# them as the tests run.
function(selvane_seed_test_costs)
  set(times ${CMAKE_SOURCE_DIR}/tests/test-times.txt)
  set(costs ${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt)
  if(EXISTS ${costs} OR NOT EXISTS ${times})
    return()
  endif()
  file(STRINGS ${times} lines REGEX "^[^#]")
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+) +([0-9.]+)$")
      string(APPEND text "${CMAKE_MATCH_1} 1 ${CMAKE_MATCH_2}\n")
    endif()
  endforeach()
  file(WRITE ${costs} "${text}---\n")
endfunction()

# selvane_read_layers(<var>): the libraries of cmake/layers.txt, bottom first.
function(selvane_read_layers var)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/layers.txt lines)
  set(layers)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      list(APPEND layers ${line})
    endif()
  endforeach()
  set(${var} ${layers} PARENT_SCOPE)
endfunction()
selvane_read_layers(SELVANE_LAYERS)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/cmake/layers.txt)

# Refuses a library that cmake/layers.txt does not list, and a link to a
# library that stands above it there.
function(selvane_check_layer target)
  list(FIND SELVANE_LAYERS ${target} mine)
  if(mine LESS 0)
    message(FATAL_ERROR "Library ${target} is not listed in cmake/layers.txt")
  endif()
  foreach(lib IN LISTS ARGN)
    list(FIND SELVANE_LAYERS ${lib} theirs)
    if(theirs GREATER mine)
      message(FATAL_ERROR "Library ${target} may not use ${lib}: ${lib} stands above ${target} in cmake/layers.txt")
    endif()
  endforeach()
endfunction()

# selvane_link_deps(<var> target): every project target the target links,
# directly or through others.
function(selvane_link_deps var target)
  set(seen)
  set(stack ${target})
  while(stack)
    list(POP_FRONT stack t)
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    if(NOT deps)
      continue()
    endif()
    foreach(d IN LISTS deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
      if(TARGET ${d} AND NOT d MATCHES "^Qt5::" AND NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND stack ${d})
      endif()
    endforeach()
  endwhile()
  set(${var} ${seen} PARENT_SCOPE)
endfunction()

# selvane_link_order(<var> libs...): the libraries without those that another
# of them links already, so that no library is repeated on a link line.
function(selvane_link_order var)
  set(reached)
  foreach(lib IN LISTS ARGN)
    selvane_link_deps(deps ${lib})
    list(APPEND reached ${deps})
  endforeach()
  set(kept)
  foreach(lib IN LISTS ARGN)
    if(NOT lib IN_LIST reached AND NOT lib IN_LIST kept)
      list(APPEND kept ${lib})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# A virtual X display of a test's own (tests/support/xdisplay.sh), with a
# window manager when asked (--wm): tests on it run side by side.
find_program(SELVANE_XVFB Xvfb)
if(SELVANE_XVFB)
  set(SELVANE_XDISPLAY ${CMAKE_SOURCE_DIR}/tests/support/xdisplay.sh)
endif()

# A library's sources compile SELVANE_UNITY_BATCH at a time, each batch one
# translation unit (0 compiles each alone): on two cores a clean build takes
# a fifth less time, the sanitized tree's far more. The sources listed in
# cmake/unity-alone.txt keep file-local names a neighbour also defines and
# compile alone.
set(SELVANE_UNITY_BATCH 8 CACHE STRING "Sources of a library compiled as one translation unit (0: each alone)")
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity-alone.txt SELVANE_UNITY_ALONE REGEX "^[^#]")

# The sanitized tree (tools/fuzz.sh) compiles only the libraries its tests
# and fuzz targets spend their time in at -O1, the others at -O0: that tree
# builds in three fifths of the time. Empty: every library at the build
# type's flags.
set(SELVANE_OPTIMIZED_LIBRARIES "" CACHE STRING "Libraries compiled at -O1 when set; the others at -O0")

# selvane_library(<target> [WIDGETS] [OWN_PCH] SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
# A static library named after its folder (slashes as underscores). Libraries
# whose compile flags leak into every user (pkg-config defines) go to
# PRIVATE_LIBS; a library whose own flags differ from the shared header's
# (OWN_PCH) precompiles its own.
function(selvane_library target)
  cmake_parse_arguments(A "WIDGETS;OWN_PCH" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  selvane_check_layer(${target} ${A_LIBS} ${A_PRIVATE_LIBS})
  selvane_link_order(libs ${A_LIBS})
  add_library(${target} STATIC ${A_SOURCES})
  if(SELVANE_UNITY_BATCH GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${SELVANE_UNITY_BATCH})
    foreach(src IN LISTS A_SOURCES)
      get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${path})
      if(path IN_LIST SELVANE_UNITY_ALONE)
        set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${libs} ${SELVANE_QT_ALL})
  if(A_PRIVATE_LIBS)
    target_link_libraries(${target} PRIVATE ${A_PRIVATE_LIBS})
  endif()
  set(pch selvane_pch_lib)
  if(SELVANE_OPTIMIZED_LIBRARIES AND NOT target IN_LIST SELVANE_OPTIMIZED_LIBRARIES)
    target_compile_options(${target} PRIVATE -O0)
    set(pch selvane_pch_lib_o0)
  endif()
  if(A_OWN_PCH)
    target_precompile_headers(${target} PRIVATE ${SELVANE_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()

# Benchmarks (CTest label "bench") run from tools/bench.sh, in a tree of
# their own: elsewhere they are built only when asked for by name.
option(SELVANE_BENCHMARKS "Build the benchmarks with everything else" OFF)
function(selvane_bench_target target)
  if(NOT SELVANE_BENCHMARKS)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# A test's classes are declared in its sources, which include their moc
# output ("<source>.moc"): moc makes it directly, as automoc would, without
# automoc's scan of every program (twice moc's own time) and the empty file
# it compiles. Test folders declare no Q_OBJECT in headers of their own.
# moc reads no header of a test's: what it writes of the classes a source
# declares is the same without them (byte for byte, 401 of 402 sources) in a
# thirtieth of the time. A source whose classes name an interface
# (Q_INTERFACES) or a plugin's metadata is read with its includes.
function(selvane_test_moc target)
  set(predefs ${CMAKE_BINARY_DIR}/tests/moc_predefs.h)
  if(NOT EXISTS ${predefs})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER_PREDEFINES_COMMAND}
                    OUTPUT_FILE ${predefs} ERROR_QUIET)
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  get_target_property(known ${target} INCLUDE_DIRECTORIES)
  if(NOT dir IN_LIST known)
    target_include_directories(${target} PRIVATE ${dir})
  endif()
  set(uic OFF)
  # not the folder of moc's own output: moc would read its last output again
  set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,/${target}_moc$>")
  set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  foreach(src IN LISTS ARGN)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(STRINGS ${path} mocs REGEX "^#include \"[^\"/]+\\.moc\"")
    file(STRINGS ${path} interfaces REGEX "Q_INTERFACES|Q_PLUGIN_METADATA")
    if(interfaces)
      set(reads 1)
    else()
      set(reads 0)
    endif()
    # a source that includes a form of a library's keeps uic
    file(STRINGS ${path} forms REGEX "^#include \"ui_[^\"/]+\\.h\"")
    if(forms)
      set(uic ON)
    endif()
    foreach(line IN LISTS mocs)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" moc ${line})
      add_custom_command(OUTPUT ${dir}/${moc}
        COMMAND Qt5::moc --include ${predefs}
                "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
                "$<$<BOOL:${reads}>:$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>>"
                --output-dep-file --dep-file-path ${dir}/${moc}.d
                ${path} -o ${dir}/${moc}
        DEPENDS ${path} ${predefs}
        DEPFILE ${dir}/${moc}.d
        COMMAND_EXPAND_LISTS VERBATIM)
      target_sources(${target} PRIVATE ${dir}/${moc})
      set_source_files_properties(${dir}/${moc} PROPERTIES HEADER_FILE_ONLY ON SKIP_AUTOGEN ON)
    endforeach()
  endforeach()
  # a folder's program keeps uic once one of its tests needs it
  get_target_property(had ${target} SELVANE_UIC)
  if(uic OR had)
    set_target_properties(${target} PROPERTIES AUTOUIC ON SELVANE_UIC ON)
  else()
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
  endif()
endfunction()

# A folder's tests build as one program, tst_<folder> (slashes as
# underscores), its sources SELVANE_TEST_UNITY_BATCH to a translation unit:
# on two cores its compile and link take half the time of a program a test.
# The program runs the test its first argument names (tests/support/testmain.h);
# CTest's name for the test stays its own, and so does the program name the
# test sees (argv[0], the application name). A test keeps a program of its
# own, tst_<ctest name>, when it is a benchmark, adds its own runs (NO_TEST),
# has a main() of its own, or asks for it with ALONE: flags, forms or sources
# of its own, objects that register themselves at start (a topic, an
# administration page), which would be registered in each of the folder's
# tests, or checks of what the program's libraries alone register.
find_program(SELVANE_PYTHON python3 REQUIRED)
set(SELVANE_TEST_UNITY_BATCH 8 CACHE STRING "Test sources of a folder's program compiled as one translation unit (0: each alone)")
option(SELVANE_TEST_GROUPS "Build a folder's tests as one program" ON)

# selvane_test_program(<var> <folder>): the name of a folder's test program.
function(selvane_test_program var dir)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" rel "${rel}")
  set(${var} tst_${rel} PARENT_SCOPE)
endfunction()

# selvane_test_command(<var> <ctest name>): the command that runs the test,
# for add_test runs of its own.
# selvane_test_program_of(<var> <ctest name>): the program that holds the test.
function(selvane_test_program_of var name)
  get_property(program GLOBAL PROPERTY SELVANE_TEST_PROGRAM_${name})
  if(NOT program)
    message(FATAL_ERROR "No test ${name}")
  endif()
  set(${var} ${program} PARENT_SCOPE)
endfunction()

function(selvane_test_command var name)
  selvane_test_program_of(program ${name})
  get_property(grouped GLOBAL PROPERTY SELVANE_TEST_GROUPED_${name})
  if(NOT grouped)
    set(${var} $<TARGET_FILE:${program}> PARENT_SCOPE)
  else()
    set(${var} $<TARGET_FILE:${program}> ${name} PARENT_SCOPE)
  endif()
endfunction()

# selvane_test_depends(<ctest name> targets...): targets built before the
# test's program.
function(selvane_test_depends name)
  selvane_test_program_of(program ${name})
  add_dependencies(${program} ${ARGN})
endfunction()

# The folder's program, once its CMakeLists.txt has declared every test:
# its libraries in link order and the table of its tests.
function(selvane_test_group_finish program)
  get_property(libs TARGET ${program} PROPERTY SELVANE_TEST_LIBS)
  list(REMOVE_DUPLICATES libs)
  selvane_link_order(libs ${libs})
  target_link_libraries(${program} PRIVATE ${libs} ${SELVANE_QT_ALL} Qt5::Test)
  get_property(names TARGET ${program} PROPERTY SELVANE_TEST_NAMES)
  set(rows "")
  foreach(name IN LISTS names)
    get_property(files GLOBAL PROPERTY SELVANE_TEST_FILES_${name})
    string(APPEND rows "    {\"${name}\", \"${files}\"},\n")
  endforeach()
  list(LENGTH names count)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${program}_main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "// the tests of ${program} (cmake/Selvane.cmake)
#include \"tests/support/testmain.h\"

static const selvanetest::Named tests[] = {
${rows}};

int main(int argc, char **argv)
{
    return selvanetest::main(argc, argv, tests, ${count});
}
" @ONLY)
  target_sources(${program} PRIVATE ${main})
  set_source_files_properties(${main} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  # the batches: no two sources of one declare the same name at file scope
  get_property(sources TARGET ${program} PROPERTY SELVANE_TEST_SOURCES)
  if(SELVANE_TEST_UNITY_BATCH GREATER 1 AND sources)
    execute_process(COMMAND ${SELVANE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/unity-batches.py
                            ${SELVANE_TEST_UNITY_BATCH} ${sources}
                    OUTPUT_VARIABLE batches RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "tools/unity-batches.py failed for ${program}")
    endif()
    # the batches follow the sources: an edit configures the tree again
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set_target_properties(${program} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    string(REPLACE "\n" ";" batches "${batches}")
    foreach(line IN LISTS batches)
      if(line MATCHES "^([0-9]+) (.+)$")
        set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES UNITY_GROUP ${program}_${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
endfunction()

# selvane_test(<ctest name> SOURCES ... LIBS ... [WIDGETS] [NO_TEST] [ALONE]
#              [TIMEOUT s] [LABELS ...])
# A Qt Test test; the CTest name begins with its folder. NO_TEST builds its
# program without adding the test (the caller adds its own runs).
function(selvane_test name)
  cmake_parse_arguments(A "WIDGETS;NO_TEST;ALONE" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  set(registers OFF)
  set(files)
  foreach(src IN LISTS A_SOURCES)
    if(src MATCHES "\\.cpp$")
      get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(STRINGS ${path} mains REGEX "^[ \t]*QTEST_(GUILESS_|APPLESS_)?MAIN[ \t]*\\(")
      if(mains)
        set(registers ON)
      endif()
      get_filename_component(file ${src} NAME)
      list(APPEND files ${file})
    endif()
  endforeach()
  set(program tst_${name})
  if(SELVANE_TEST_GROUPS AND registers AND NOT A_ALONE AND NOT A_NO_TEST
     AND NOT "bench" IN_LIST A_LABELS)
    selvane_test_program(program ${CMAKE_CURRENT_SOURCE_DIR})
    set(grouped ON)
  else()
    set(grouped OFF)
  endif()
  set_property(GLOBAL PROPERTY SELVANE_TEST_PROGRAM_${name} ${program})
  set_property(GLOBAL PROPERTY SELVANE_TEST_GROUPED_${name} ${grouped})
  if(NOT grouped)
    if(TARGET ${program})
      message(FATAL_ERROR "Test ${name}: its program ${program} is already a folder's program")
    endif()
    add_executable(${program} ${A_SOURCES})
    if("bench" IN_LIST A_LABELS)
      selvane_bench_target(${program})
    endif()
    selvane_link_order(libs ${A_LIBS})
    if(registers)
      list(APPEND libs selvane_test_main)
    endif()
    target_link_libraries(${program} PRIVATE ${libs} ${SELVANE_QT_ALL} Qt5::Test)
  else()
    set(new OFF)
    if(TARGET ${program})
      get_target_property(group ${program} SELVANE_TEST_GROUP)
      if(NOT group)
        message(FATAL_ERROR "Test program ${program} of a single test stands where the folder's program goes")
      endif()
    else()
      set(new ON)
      add_executable(${program})
      set_target_properties(${program} PROPERTIES SELVANE_TEST_GROUP ON AUTOUIC OFF)
      # a deferred call reads its arguments when it runs: the name goes in now
      cmake_language(EVAL CODE "cmake_language(DEFER CALL selvane_test_group_finish ${program})")
    endif()
    target_sources(${program} PRIVATE ${A_SOURCES})
    set_property(TARGET ${program} APPEND PROPERTY SELVANE_TEST_LIBS ${A_LIBS})
    # the program finds a test's class by the file name of its source
    get_property(taken TARGET ${program} PROPERTY SELVANE_TEST_FILES)
    foreach(file IN LISTS files)
      if(file IN_LIST taken)
        message(FATAL_ERROR "Two tests of ${program} have a source named ${file}")
      endif()
    endforeach()
    set_property(TARGET ${program} APPEND PROPERTY SELVANE_TEST_FILES ${files})
    set_property(TARGET ${program} APPEND PROPERTY SELVANE_TEST_NAMES ${name})
    set_property(GLOBAL PROPERTY SELVANE_TEST_FILES_${name} ${files})
    foreach(src IN LISTS A_SOURCES)
      get_filename_component(absolute ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${absolute})
      if(src MATCHES "\\.cpp$" AND NOT path IN_LIST SELVANE_UNITY_ALONE)
        set_property(TARGET ${program} APPEND PROPERTY SELVANE_TEST_SOURCES ${absolute})
      endif()
    endforeach()
  endif()
  if(NOT grouped OR new)
    target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${program} PRIVATE
      SELVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SELVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_compile_options(${program} PRIVATE ${SELVANE_TEST_OPTIMIZE})
    target_precompile_headers(${program} REUSE_FROM selvane_pch_test)
  endif()
  selvane_test_moc(${program} ${A_SOURCES})
  if(A_NO_TEST)
    return()
  endif()
  selvane_test_command(command ${name})
  add_test(NAME ${name} COMMAND ${command})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SELVANE_TESTING=1;QT_LOGGING_RULES=qt.qpa.*=false")
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# A second tree of the same sources (the fuzz targets', whose compiler flags
# differ) copies from SELVANE_REUSE_FROM, a built tree, what does not depend
# on those flags where it is up to date there: the meta-object code
# (tools/moc-reuse.py; moc reads all of Qt's headers for each header) and
# the longest generated files (selvane_reused_output).
set(SELVANE_REUSE_FROM "" CACHE PATH "A built tree whose moc output and generated files this tree copies where they are up to date")

# selvane_reused_output(<var> <output> <inputs> <command...>): in <var> the
# command that makes <output>'s folder by <command> and notes the command
# there; with SELVANE_REUSE_FROM, by copying that tree's folder instead when
# its <output> is newer than every one of <inputs> (a ;-list) and was made by
# the same command (tools/reuse-output.cmake).
function(selvane_reused_output var output inputs)
  set(from "")
  if(SELVANE_REUSE_FROM)
    get_filename_component(other ${SELVANE_REUSE_FROM} REALPATH)
    get_filename_component(self ${CMAKE_BINARY_DIR} REALPATH)
    if(NOT other STREQUAL self)
      file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${output})
      set(from ${SELVANE_REUSE_FROM}/${rel})
    endif()
  endif()
  # lists go to the script with "|" between their items
  string(REPLACE ";" "|" inputs "${inputs}")
  string(REPLACE ";" "|" run "${ARGN}")
  set(${var} ${CMAKE_COMMAND} -DFROM=${from} -DTO=${output} -DTREE=${CMAKE_BINARY_DIR} "-DINPUTS=${inputs}"
      "-DRUN=${run}" -P ${CMAKE_SOURCE_DIR}/tools/reuse-output.cmake PARENT_SCOPE)
endfunction()
function(selvane_reuse_moc dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_SOURCE_DIR}/tools/moc-reuse.py)
      set_property(TARGET ${target} APPEND PROPERTY AUTOMOC_MOC_OPTIONS
        "--reuse-moc=${SELVANE_MOC}" "--reuse-from=${SELVANE_REUSE_FROM}" "--reuse-tree=${CMAKE_BINARY_DIR}")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    selvane_reuse_moc(${sub})
  endforeach()
endfunction()
