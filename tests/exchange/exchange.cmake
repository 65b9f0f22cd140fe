# Exchange files: the format, the export and the import.
selvane_test(exchange_format SOURCES tst_exchangeformat.cpp LIBS exchange)
selvane_test(exchange_export WIDGETS SOURCES tst_xmlexport.cpp LIBS exchange test_support)
selvane_test(exchange_import WIDGETS SOURCES tst_xmlimport.cpp LIBS exchange test_support)
selvane_test(exchange_levels SOURCES tst_importlevels.cpp LIBS exchange test_support)
selvane_test(exchange_mutation WIDGETS SOURCES tst_exchangemutation.cpp LIBS exchange test_support)
if(TARGET service)
  selvane_test(exchange_cloud WIDGETS SOURCES tst_exchangecloud.cpp
    LIBS exchange service test_support TIMEOUT 600)
endif()
