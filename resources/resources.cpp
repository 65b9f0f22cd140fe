/*
 * The initializer of a function-local static runs the registration on the first call.
 */
#include "resources/resources.h"

#include <QtGlobal>

static void initResourcesOnce()
{
    Q_INIT_RESOURCE(selvane_resources);
}

void initProgramResources()
{
    static const bool done = (initResourcesOnce(), true);
    Q_UNUSED(done)
}
