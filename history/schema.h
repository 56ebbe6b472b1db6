#pragma once

#include "history/database.h"

namespace history {

// The history's layout, versioned by SQLite's user_version. A history of any earlier version is
// brought up to the current one by the migrations in order, all in one transaction; a history
// written by a newer program is left untouched and refused.
//
// drill: one row per drill, written at its first answer and kept current at every answer.
//   started_at_ms, ended_at_ms  wall clock, milliseconds since the Unix epoch (UTC); the end is
//                               the last answer until the drill ends
//   final_score, highest_level  the score after the last answer, the highest level shown
//   graduated                   1 once the drill has graduated
//   drilled_ms                  the drill's own clock: from its first countdown tick on
//   kind                        'plain' for the drill's random draw, 'practice' for the letters
//                               chosen by the practice (--practice); 'plain' for every drill of
//                               a history from before the practice
// question: one row per judged answer.
//   asked                       the asked letter, 'a'..'y'
//   typed                       the UTF-16 code unit typed (27 for ESC), NULL when the power ran
//                               out
//   right, power_left           the judgement and the power the question had left
//   response_ms                 from the question's opening to the key (or to the timeout)
// letter_tally, response_tally, confusion_tally: what the progress window shows, kept by
//   triggers in the transaction of each answer, so that reading it costs the same on a year of
//   drilling as on a day. ESC quits and is not counted as an answer.
//
// The characters drill keeps its own tables, so that none of its answers counts in the figures
// of the radicals above.
// character_drill: one row per characters drill, kept as the drill's row is.
//   cangjie_version             3 or 5, the version drilled
// character_question: one row per character question once it is over.
//   character                   the asked character's code point
//   letters                     the right letters typed, in lower case, before the wrong one
//   wrong_typed                 the UTF-16 code unit of the first wrong character typed; NULL
//                               when the code was typed whole or the power ran out
//   wrong_position              where in the code it came, from 0; NULL with wrong_typed
//   letter_ms                   milliseconds from the question's opening to each typed
//                               character, in decimal, comma-separated ("412,803,1190")
//   response_ms                 from the question's opening to its judgement
//   judged_at_ms                wall clock, as the drill's times
//   score_after, level          the score after the question, the level shown
// character_tally, code_slip_tally: each character's answers and right answers by version, and
//   how often each wrong character came after which right letters; kept by a trigger as the
//   radicals' tallies are, ESC again counted as no answer.
//
// The auxiliary shapes drill keeps its own tables too, as the characters drill does.
// shape_drill: one row per shapes drill, kept as the drill's row is.
//   cangjie_version             3 or 5, the version whose shapes were drilled
// shape_question: one row per judged shape question.
//   shape                       the shape's name in the shapes table (its description, unique)
//   letter                      the shape's letter, 'a'..'y'
//   typed                       the UTF-16 code unit typed (27 for ESC), NULL when the power ran
//                               out
//   right, power_left, response_ms, judged_at_ms, score_after, level  as the characters'
// shape_tally, shape_confusion_tally: each shape's answers and right answers by version, and
//   which other letter was typed for it how often; kept by a trigger, ESC counted as no answer.
inline constexpr int currentSchemaVersion = 5;
// The first layout that keeps the characters drill.
inline constexpr int firstCharactersSchemaVersion = 3;
// The first layout that keeps the auxiliary shapes drill.
inline constexpr int firstShapesSchemaVersion = 5;

class NewerSchemaError : public DatabaseError {
public:
    explicit NewerSchemaError(int version);
};

// Brings the history to the current version (or to an earlier one, for tools that write
// histories as an older program did). Throws DatabaseError, and NewerSchemaError for a history
// written by a newer program.
void migrate(Database& database, int toVersion = currentSchemaVersion);

// The version a history says it has.
int schemaVersion(Database& database);

} // namespace history
