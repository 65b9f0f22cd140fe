# Helpers shared by every folder.

if(CCACHE_PROGRAM)
  # lets ccache reuse precompiled headers
  add_compile_options(-fpch-preprocess)
endif()

include(CheckCXXSourceCompiles)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -fuse-ld=gold -Wl,--version
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE SELVANE_NO_GOLD)
if(NOT SELVANE_NO_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

add_compile_definitions(QT_DEPRECATED_WARNINGS QT_NO_FOREACH)

set(SELVANE_PCH_CORE
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
  <QtCore/QVector> <QtCore/QHash> <QtCore/QMap> <QtCore/QVariant>
  <QtCore/QDebug> <QtCore/QDateTime> <QtCore/QCoreApplication>)
set(SELVANE_PCH_WIDGETS ${SELVANE_PCH_CORE}
  <QtGui/QPainter> <QtGui/QColor> <QtGui/QFont>
  <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QPushButton>
  <QtWidgets/QLabel> <QtWidgets/QLayout> <QtWidgets/QApplication>)

# selvane_library(<target> [WIDGETS] SOURCES ... [LIBS ...])
# A static library named after its folder (slashes as underscores).
function(selvane_library target)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  if(A_WIDGETS)
    target_precompile_headers(${target} PRIVATE ${SELVANE_PCH_WIDGETS})
  else()
    target_precompile_headers(${target} PRIVATE ${SELVANE_PCH_CORE})
  endif()
endfunction()

# selvane_test(<ctest name> SOURCES ... LIBS ... [WIDGETS])
# One Qt Test executable; the CTest name begins with its folder.
function(selvane_test name)
  cmake_parse_arguments(A "WIDGETS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(tst_${name} ${A_SOURCES})
  target_link_libraries(tst_${name} PRIVATE ${A_LIBS} Qt5::Test)
  target_include_directories(tst_${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(tst_${name} PRIVATE
    SELVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SELVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(A_WIDGETS)
    target_precompile_headers(tst_${name} PRIVATE ${SELVANE_PCH_WIDGETS} <QtTest/QtTest>)
  else()
    target_precompile_headers(tst_${name} PRIVATE ${SELVANE_PCH_CORE} <QtTest/QtTest>)
  endif()
  add_test(NAME ${name} COMMAND tst_${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SELVANE_TESTING=1;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()
