#pragma once
// Runs of flag bytes (0 not set, anything else set) used by level options.

void clearFlagArray(unsigned char *flags, int length);
void setFlagArray(unsigned char *flags, int length);
int countCheckedFlags(const unsigned char *flags, int length);
// Position of one set byte chosen at random; -1 when none is set.
int randomCheckedIndex(const unsigned char *flags, int length);

inline void clearFlagArray(bool *flags, int length) { clearFlagArray(reinterpret_cast<unsigned char *>(flags), length); }
inline void setFlagArray(bool *flags, int length) { setFlagArray(reinterpret_cast<unsigned char *>(flags), length); }
inline int countCheckedFlags(const bool *flags, int length)
{
    return countCheckedFlags(reinterpret_cast<const unsigned char *>(flags), length);
}
inline int randomCheckedIndex(const bool *flags, int length)
{
    return randomCheckedIndex(reinterpret_cast<const unsigned char *>(flags), length);
}
