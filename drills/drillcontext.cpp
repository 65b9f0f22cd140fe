/*
 * Defines the virtual destructors that implementers of these drill interfaces need.
 */
#include "drills/drillcontext.h"

IDrillClass::~IDrillClass() = default;
IDrillStudent::~IDrillStudent() = default;
IDrillSyllabus::~IDrillSyllabus() = default;
