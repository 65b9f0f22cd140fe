#pragma once

// The content library's part of the start-up: its loaders, the media store
// of the session, and the generic topic's level editor.
void installLibraryParts();
