#pragma once

// Registers the compiled-in instrument and button pictures (once).
void initWidgetArtwork();
