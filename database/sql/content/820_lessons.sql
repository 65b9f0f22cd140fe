/* The supplied lessons: pages of the lesson bundle below html/. */

INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (101, 'Triads: the four qualities', 'Major, minor, diminished and augmented triads by ear.', 'chords_triads.html', 0);
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (102, 'Seventh chords', 'Dominant, major and minor seventh chords and their jazz symbols.', 'chords_sevenths.html', 0);
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (103, 'Scales and their steps', 'Half steps, whole steps and larger gaps in the major and minor scales.', 'scales_steps.html', 0);
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (104, 'Modes and their home keys', 'Each mode with the scale and degree it starts from.', 'scales_modes.html', 0);
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (105, 'Two against three', 'Polyrhythms for two hands.', 'rhythm_polyrhythms.html', 0);
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (106, 'Signs and words on the score', 'Music symbols and terms for sight singing.', 'singing_signs_terms.html', 0);
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (107, 'Transposing instruments', 'Written and sounding pitch, instrument facts and their sound.', 'instruments_keys.html', 0);
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) VALUES (108, 'Music concepts', 'Concepts, guitar chord shapes and chord-scale relations.', 'theory_concepts.html', 0);

COMMIT;
