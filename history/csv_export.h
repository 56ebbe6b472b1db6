#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace history {

// Every recorded question as comma-separated values (RFC 4180: a header row, one row a
// question, fields quoted when they hold a comma, a quote or a line break, lines ended by CR LF),
// oldest first:
//   drill, drill_started_utc   the drill's number and its start, ISO 8601 in UTC
//   question                   the question's number within its drill, from 1
//   asked, radical             the asked letter and its radical
//   answer                     letter, other (another character), esc or timeout
//   typed, typed_code          the character typed and its UTF-16 code (empty on a timeout;
//                              the character is left out for ESC)
//   right, power_left, response_ms
//   kind                       radical
//   character, cangjie_version, letters, wrong_position, letter_ms
//                              empty
// Then every question of the characters drill, oldest first, in the same columns:
//   drill, drill_started_utc   the characters drill's number and its start
//   question                   the question's number within its drill, from 1
//   asked, radical             empty
//   answer                     code (typed whole), letter or other (the first wrong character
//                              typed), esc, or timeout
//   typed, typed_code          the wrong character typed and its UTF-16 code, as above
//   right, power_left, response_ms (to the judgement)
//   kind                       character
//   character, cangjie_version the asked character and the version drilled, 3 or 5
//   letters                    the right letters typed before the wrong character, lower case
//   wrong_position             where in the code the wrong character came, from 0; empty when
//                              none
//   letter_ms                  the milliseconds from the question's opening to each character
//                              typed, comma-separated ("412,803,1190")
// A missing history gives the header row alone. Reads the history read-only; throws
// DatabaseError when it cannot be read.
void exportQuestions(const std::filesystem::path& history, std::ostream& out);

// Writes the export into the file target, replacing it. False, with the reason in whyNot, when
// the history cannot be read or the file cannot be written.
bool exportQuestionsToFile(const std::filesystem::path& history,
                           const std::filesystem::path& target, std::string& whyNot);

// The field quoted as RFC 4180 asks, when it needs it.
std::string csvField(const std::string& text);

} // namespace history
