/* The supplied syllabus's drill options (set 1) offer every chord symbol of
   the reference chords, so that chord drills can name each chord and the
   chord-symbol editor starts from a complete choice. */
INSERT INTO G_DRILL_CHORD_SYMBOL (DRILL_OPTIONS_NUM, SYMBOL_NUM, ENABLED)
  SELECT 1, S.SYMBOL_NUM, 1 FROM C_CHORD_SYMBOL S
  WHERE NOT EXISTS (SELECT 1 FROM G_DRILL_CHORD_SYMBOL D
                    WHERE D.DRILL_OPTIONS_NUM = 1 AND D.SYMBOL_NUM = S.SYMBOL_NUM);
COMMIT;
