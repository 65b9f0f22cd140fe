#pragma once

// The chord-scale relation widget lives beside the scale home-key widget.
#include "lessons/infowidgets/vscahomkeyinfowidget.h"
