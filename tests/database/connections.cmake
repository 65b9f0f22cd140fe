# Connections, the local database file, versions and upgrades.
selvane_test(database_connections ALONE SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connections.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_upgradebundle.h
  LIBS database test_support)
selvane_test(database_upgrade ALONE SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_upgrade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_upgradebundle.h
  LIBS database test_support)
selvane_test(database_upgrade_bundles ALONE SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_upgrade_bundles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_upgradebundle.h
  LIBS database test_support)
if(TARGET Qt5::rcc)
  get_target_property(_selvane_rcc Qt5::rcc IMPORTED_LOCATION)
else()
  find_program(_selvane_rcc rcc PATHS /usr/lib/qt5/bin REQUIRED)
endif()
foreach(t tst_database_connections tst_database_upgrade tst_database_upgrade_bundles)
  target_compile_definitions(${t} PRIVATE SELVANE_RCC="${_selvane_rcc}")
endforeach()
