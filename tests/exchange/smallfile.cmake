# Small-file download.
selvane_test(exchange_smallfile WIDGETS SOURCES tst_smallfile.cpp LIBS exchange Qt5::Network)
selvane_test(exchange_checkupdate WIDGETS SOURCES tst_checkupdate.cpp LIBS exchange Qt5::Network)
