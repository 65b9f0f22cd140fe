# Connections, the local database file, versions and upgrades.
selvane_test(database_connections SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connections.cpp
  LIBS database test_support)
selvane_test(database_upgrade SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_upgrade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_upgradebundle.h
  LIBS database test_support)
selvane_test(database_upgrade_bundles SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_upgrade_bundles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tst_upgradebundle.h
  LIBS database)
if(TARGET Qt5::rcc)
  get_target_property(_selvane_rcc Qt5::rcc IMPORTED_LOCATION)
else()
  find_program(_selvane_rcc rcc PATHS /usr/lib/qt5/bin REQUIRED)
endif()
target_compile_definitions(tst_database_upgrade PRIVATE SELVANE_RCC="${_selvane_rcc}")
target_compile_definitions(tst_database_upgrade_bundles PRIVATE SELVANE_RCC="${_selvane_rcc}")
