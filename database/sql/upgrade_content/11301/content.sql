/* Fixed-do syllables written as one word with their accidental, and the
   spellings E sharp, B sharp, C flat and F flat named. Only texts that still
   hold the earlier supplied defaults are changed. */
UPDATE G_DRILL_SOLFEGE SET SHARP1 = 'Do#' WHERE SYLLABLES_MOVABLE = 0 AND SHARP1 = 'Do #';
UPDATE G_DRILL_SOLFEGE SET SHARP2 = 'Re#' WHERE SYLLABLES_MOVABLE = 0 AND SHARP2 = 'Re #';
UPDATE G_DRILL_SOLFEGE SET SHARP4 = 'Fa#' WHERE SYLLABLES_MOVABLE = 0 AND SHARP4 = 'Fa #';
UPDATE G_DRILL_SOLFEGE SET SHARP5 = 'Sol#' WHERE SYLLABLES_MOVABLE = 0 AND SHARP5 = 'Sol #';
UPDATE G_DRILL_SOLFEGE SET SHARP6 = 'La#' WHERE SYLLABLES_MOVABLE = 0 AND SHARP6 = 'La #';
UPDATE G_DRILL_SOLFEGE SET FLAT2 = 'Reb' WHERE SYLLABLES_MOVABLE = 0 AND FLAT2 = 'Ra b';
UPDATE G_DRILL_SOLFEGE SET FLAT3 = 'Mib' WHERE SYLLABLES_MOVABLE = 0 AND FLAT3 = 'Mi b';
UPDATE G_DRILL_SOLFEGE SET FLAT5 = 'Solb' WHERE SYLLABLES_MOVABLE = 0 AND FLAT5 = 'Sol b';
UPDATE G_DRILL_SOLFEGE SET FLAT6 = 'Lab' WHERE SYLLABLES_MOVABLE = 0 AND FLAT6 = 'La b';
UPDATE G_DRILL_SOLFEGE SET FLAT7 = 'Sib' WHERE SYLLABLES_MOVABLE = 0 AND FLAT7 = 'Si b';
UPDATE G_DRILL_SOLFEGE SET SHARP3 = 'Mi#' WHERE SYLLABLES_MOVABLE = 0 AND (SHARP3 IS NULL OR SHARP3 = '');
UPDATE G_DRILL_SOLFEGE SET SHARP7 = 'Si#' WHERE SYLLABLES_MOVABLE = 0 AND (SHARP7 IS NULL OR SHARP7 = '');
UPDATE G_DRILL_SOLFEGE SET FLAT1 = 'Dob' WHERE SYLLABLES_MOVABLE = 0 AND (FLAT1 IS NULL OR FLAT1 = '');
UPDATE G_DRILL_SOLFEGE SET FLAT4 = 'Fab' WHERE SYLLABLES_MOVABLE = 0 AND (FLAT4 IS NULL OR FLAT4 = '');
/* Melody dictation level 1 says that its melodies may end on a semibreve. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Two bars of 4/4 in C major on the first three degrees, in crotchets and minims; the last note may be a semibreve. The tonic chord is played first and the first note is given.'
  WHERE LEVEL_DEF_NUM = 234001 AND LEVEL_DESC = 'Two bars of 4/4 in C major on the first three degrees, in crotchets and minims. The tonic chord is played first and the first note is given.';
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11301;
COMMIT;
