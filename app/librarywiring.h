#pragma once

// The content library's part of the start-up: its loaders, the media store
// of the session, and the generic topic's level editor.
void installLibraryParts();

// A language change: the library's displayed texts are renewed and the search
// dictionary is built again on the next search.
void retranslateLibrary();
