/*
 * Registers the artwork resource on the first call; later calls do nothing.
 */
#include "widgets/artwork.h"

#include <QtGlobal>

static void initArtworkResource() { Q_INIT_RESOURCE(artwork); }

void initWidgetArtwork()
{
    static bool done = false;
    if (!done) {
        done = true;
        initArtworkResource();
    }
}
