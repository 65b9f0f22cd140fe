#pragma once

// Options the chord-progression widgets use to label chords.
// Header-only: the settings object hands one out without linking the topic.
struct TChoProLabelStyle
{
    // Label chords with figured-bass symbols rather than letter names.
    bool figuredBass = false;

    bool operator==(const TChoProLabelStyle &other) const { return figuredBass == other.figuredBass; }
    bool operator!=(const TChoProLabelStyle &other) const { return !(*this == other); }
};
