#pragma once

// What the main window's dispatch needs of the course and test runners.
// Their factories are installed when the runners join; until then a start
// fails through its task result.

#include <functional>
#include <memory>

#include "runners/activityrunners.h"

class TLtiTask;
class TSyllabusList;
class TTopicManager;
