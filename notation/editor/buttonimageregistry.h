#pragma once
// The program's button images, offered to the forms of the lower libraries
// through the shell's image registry.

// Installs the registry of the widget library's button images unless another
// registry is installed already. Safe to call more than once.
void installButtonImageRegistry();
