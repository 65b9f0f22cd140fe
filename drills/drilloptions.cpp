#include "drills/drilloptions.h"
