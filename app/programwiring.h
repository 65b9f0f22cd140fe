#pragma once

// Joins the subsystems the program links at start-up: the topics, the
// notation document reader, the sound layer's settings and the help that
// drill windows open.
class QSqlDatabase;
class QString;

// Registers every built-in topic and the document services; before the topic
// manager first loads.
void registerProgramParts();
// Hands the program settings to the sound layer (the null back end when
// testing, no sound card then).
void applyProgramSoundSettings();
// The melody interval table of the interval topics; the problem text, empty when it loaded.
QString loadProgramMelodyIntervals(const QSqlDatabase &db);
