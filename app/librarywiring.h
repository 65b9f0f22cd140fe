#pragma once

// The content library's part of the start-up: its loaders, the media store
// of the session, and the generic topic's level editor.
void installLibraryParts();

class QSqlDatabase;
// A new media store for every load of the data lists, made on the main
// connection: the cloud store with revalidation in the cloud configuration,
// else the local-and-cloud store. The old one is deleted later.
void replaceContentFileStore(const QSqlDatabase &main);

// A language change: the library's displayed texts are renewed and the search
// dictionary is built again on the next search.
void retranslateLibrary();
