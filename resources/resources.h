#pragma once

// Registers the resources compiled into the program (":/fonts", ":/styles",
// ":/images"). Safe to call more than once.
void initProgramResources();
