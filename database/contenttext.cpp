/*
 * Translates texts held in database rows, using the "table.column" name they come from as the
 * translation context. A column number is checked and turned into a context by
 * contentColumnContext, which translateContentText then passes with the text to Qt's translators.
 */
#include "database/contenttext.h"

#include <QCoreApplication>

namespace {

// The position in this array is the column number, so the order must agree with TContentColumn:
// entry 25 is c_interval.interval_name, ccIntervalName. An entry inserted midway shifts all later
// numbers. The compiler rejects too many entries, but too few would leave null pointers at the
// end.
const char *const contexts[CONTENT_COLUMN_COUNT] = {
    "c_chopro_chord.chord_name_base", "c_chord.chord_desc", "c_chord.chord_name",
    "c_composer.name_first", "c_composer.name_last", "c_concept.question", "c_concept.answer_1",
    "c_content_extract.extract_desc", "c_content_extract.extract_name",
    "c_content_extract.meta_info", "c_content_extract.tags", "c_content_file.copyright",
    "c_content_question.drill_title", "c_content_question.instructions",
    "c_content_question.question_name", "c_content_question.question_text",
    "c_content_question.tags", "c_content_rating.rating_name",
    "c_content_rating.rating_name_edu_uk", "c_content_rating.rating_name_edu_us",
    "c_ensemble.ensemble_name", "c_instrument.instrument_name",
    "c_instrument_answer.answer_text", "c_instrument_group.group_name",
    "c_instrument_question.question_text", "c_interval.interval_name",
    "c_interval_group.group_name", "c_jazchopro_groups.description",
    "c_meter_type.meter_type_name", "c_music_genre.genre_name",
    "c_music_period.music_period_name", "c_music_period.broader_period_name",
    "c_ornament.question_text", "c_ornament.orn_desc", "c_polrhy_pattern.pattern_name",
    "c_question_choice.choice_text", "c_scale.scale_name", "c_scale.scale_desc",
    "c_symbol.question_text", "c_symbol.answer_1", "c_term.answer_1",
    "c_tempo_range.tempo_range_name", "c_tonality.tonality_name", "g_access.access_name",
    "g_admin_menu.caption", "g_class.class_name", "g_content_option.description",
    "g_country.printable_country_name", "g_course.course_name", "g_course.course_desc",
    "g_course.copyright_message", "g_course.group_name", "g_course_entry.entry_title",
    "g_course_entry_type.entry_desc", "g_groups.group_name", "g_groups.group_name_formatted",
    "g_language.language_name", "g_lesson.lesson_name", "g_lesson.lesson_desc",
    "g_level.level_name", "g_level.level_desc", "g_log_type.log_type_name", "g_midi.midi_name",
    "g_mididrum.drum_name", "g_report_type.report_title", "g_report_type.report_desc",
    "g_syllabus.syllabus_name", "g_syllabus.syllabus_desc", "g_syllabus.copyright_message",
    "g_time_zone.time_zone_name", "g_topics.topic_name", "g_topics.topic_name_formatted",
    "g_voice.voice_name", "notation_xml", "c_chord_user.chord_name_classical", "c_chord_user.chord_name_jazz",
    "g_drill_solfege.base1", "c_chord_voicing.voicing_name"};

} // namespace

const char *contentColumnContext(int column)
{
    // With 78 columns, 77 is the last valid number; 78 and -1 both give null.
    if (column < 0 || column >= CONTENT_COLUMN_COUNT)
        return nullptr;
    return contexts[column];
}

QString translateContentText(int column, const QString &text)
{
    const char *context = contentColumnContext(column);
    // A bad column number yields a null string, whereas a text without a translation comes back
    // from Qt unchanged.
    if (!context)
        return QString();
    // The bytes need a named variable because translate reads them through a raw pointer.
    const QByteArray source = text.toUtf8();
    // The -1 says that no count applies, so no plural form is chosen and a %n stays as it is.
    return QCoreApplication::translate(context, source.constData(), nullptr, -1);
}
