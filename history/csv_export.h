#pragma once

#include <cstdint>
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
// Then every question of the shapes drill, oldest first, in the same columns:
//   drill, drill_started_utc, question  as the characters drill's, for the shapes drill
//   asked, radical             the shape's letter and its radical
//   answer, typed, typed_code, right, power_left, response_ms  as a radical's
//   kind                       shape
//   character                  the shape's name in the shapes table: its character, or what
//                              its drawing shows ("the top of 然")
//   cangjie_version            the version drilled, 3 or 5
//   letters, wrong_position, letter_ms  empty
// A missing history gives the header row alone. Reads the history read-only, and never writes
// it. A damaged history (damaged_history.h) gives every row that can still be read: a row on a
// damaged page is left out, and so is the start of a drill whose row cannot be read. Throws
// DatabaseError when the history cannot be read for another reason.
struct ExportReport {
    std::int64_t rowsWritten = 0;
    std::string damage; // SQLite's words for the damage met; empty when none was
    std::int64_t rowsUnread = 0;
    // Rows past the last one read could not be reached: how many there were is not known.
    bool endUnreadable = false;
};
ExportReport exportQuestions(const std::filesystem::path& history, std::ostream& out);

// What becomes of a damaged history that is exported: the user's history is moved aside as
// the drill moves it; a file named for the export alone stays where it is.
enum class WhenDamaged { moveAside, leaveInPlace };

// Writes the export into the file target, replacing it. True when every row is written; else
// false, with the one line to tell in toTell: the history cannot be read, the file cannot be
// written, or the history is damaged, and then target holds every row that could still be read
// and the line says how many could not.
bool exportQuestionsToFile(const std::filesystem::path& history,
                           const std::filesystem::path& target, std::string& toTell,
                           WhenDamaged whenDamaged);

// The field quoted as RFC 4180 asks, when it needs it.
std::string csvField(const std::string& text);

} // namespace history
