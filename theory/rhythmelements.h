#pragma once
// The 51 rhythm elements: one-beat rhythmic figures (a crotchet beat in
// simple time, a dotted-crotchet beat in compound time) that the rhythm
// element topics play and the level editors and answer buttons picture.

#include <QString>

const int RHYTHM_ELEMENT_COUNT = 51;

// The element's play string; empty outside 0 to 50.
QString rhythmElementPlayString(int index);
// True for an element of simple time (0 to 9 and 26 to 33).
bool isSimpleTimeElement(int index);
// Resource path of the element's picture; suffix "" or "@2x".
QString rhythmElementPicture(int index, const QString &suffix = QString());
