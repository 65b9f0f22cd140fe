#pragma once
// Header-only: the settings hand out the chord-progression label style
// that the harmony tables label their chords with.

// How harmony chord labels are written.
struct THar_LabelStyle
{
    int kind = 0;
    // 0 symbol columns; otherwise text columns, 1 roman numerals upper case,
    // 2 upper case in major and lower case otherwise.
    int form = 0;
    bool firstStyle = true;
    bool spare = false;

    bool operator==(const THar_LabelStyle &o) const
    {
        return kind == o.kind && form == o.form && firstStyle == o.firstStyle && spare == o.spare;
    }
    bool operator!=(const THar_LabelStyle &o) const { return !(*this == o); }
};
