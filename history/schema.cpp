#include "history/schema.h"

#include "history/database.h"

#include <sqlite3.h>

#include <array>
#include <string>

namespace history {

namespace {

struct Migration {
    int version; // the version the history has after this step
    const char* sql;
};

// Each step is kept as it was released: a later change of layout is a new step.
constexpr std::array<Migration, 5> migrations{{
    {1, R"sql(
CREATE TABLE drill (
    id INTEGER PRIMARY KEY,
    started_at_ms INTEGER NOT NULL,
    ended_at_ms INTEGER NOT NULL,
    final_score INTEGER NOT NULL,
    highest_level INTEGER NOT NULL,
    graduated INTEGER NOT NULL,
    drilled_ms INTEGER NOT NULL
);
CREATE TABLE question (
    id INTEGER PRIMARY KEY,
    drill_id INTEGER NOT NULL REFERENCES drill(id),
    asked TEXT NOT NULL,
    typed INTEGER,
    right INTEGER NOT NULL,
    power_left INTEGER NOT NULL,
    response_ms INTEGER NOT NULL
);
)sql"},
    {2, R"sql(
CREATE TABLE letter_tally (
    asked TEXT PRIMARY KEY,
    answers INTEGER NOT NULL,
    right_answers INTEGER NOT NULL
) WITHOUT ROWID;
CREATE TABLE response_tally (
    asked TEXT NOT NULL,
    response_ms INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    PRIMARY KEY (asked, response_ms)
) WITHOUT ROWID;
CREATE TABLE confusion_tally (
    asked TEXT NOT NULL,
    typed TEXT NOT NULL,
    answers INTEGER NOT NULL,
    PRIMARY KEY (asked, typed)
) WITHOUT ROWID;

-- The drill letter a typed code unit stands for (either case), or NULL.
CREATE VIEW question_typed_letter AS
SELECT id, asked, typed, right, response_ms,
       CASE WHEN (typed BETWEEN 65 AND 90 OR typed BETWEEN 97 AND 122)
                 AND instr('abcdefghijklmnopqrstuvwy', char(typed | 32)) > 0
            THEN char(typed | 32) END AS typed_letter
FROM question;

INSERT INTO letter_tally
SELECT asked, count(*), sum(right) FROM question
WHERE typed IS NOT 27 GROUP BY asked;
INSERT INTO response_tally
SELECT asked, response_ms, count(*) FROM question
WHERE typed IS NOT NULL AND typed <> 27 GROUP BY asked, response_ms;
INSERT INTO confusion_tally
SELECT asked, typed_letter, count(*) FROM question_typed_letter
WHERE typed_letter <> asked
GROUP BY asked, typed_letter;

CREATE TRIGGER question_tallied AFTER INSERT ON question
WHEN NEW.typed IS NOT 27
BEGIN
    INSERT INTO letter_tally VALUES (NEW.asked, 1, NEW.right)
    ON CONFLICT (asked) DO UPDATE SET answers = answers + 1,
                                      right_answers = right_answers + excluded.right_answers;
    INSERT INTO response_tally
    SELECT NEW.asked, NEW.response_ms, 1 WHERE NEW.typed IS NOT NULL
    ON CONFLICT (asked, response_ms) DO UPDATE SET answers = answers + 1;
    INSERT INTO confusion_tally
    SELECT asked, typed_letter, 1 FROM question_typed_letter
    WHERE id = NEW.id AND typed_letter <> asked
    ON CONFLICT (asked, typed) DO UPDATE SET answers = answers + 1;
END;
)sql"},
    {3, R"sql(
CREATE TABLE character_drill (
    id INTEGER PRIMARY KEY,
    started_at_ms INTEGER NOT NULL,
    ended_at_ms INTEGER NOT NULL,
    cangjie_version INTEGER NOT NULL,
    final_score INTEGER NOT NULL,
    highest_level INTEGER NOT NULL,
    drilled_ms INTEGER NOT NULL
);
CREATE TABLE character_question (
    id INTEGER PRIMARY KEY,
    drill_id INTEGER NOT NULL REFERENCES character_drill(id),
    character INTEGER NOT NULL,
    cangjie_version INTEGER NOT NULL,
    letters TEXT NOT NULL,
    wrong_typed INTEGER,
    wrong_position INTEGER,
    right INTEGER NOT NULL,
    power_left INTEGER NOT NULL,
    letter_ms TEXT NOT NULL,
    response_ms INTEGER NOT NULL,
    judged_at_ms INTEGER NOT NULL,
    score_after INTEGER NOT NULL,
    level INTEGER NOT NULL
);
-- The answers of one version in the order answered, read without touching the table.
CREATE INDEX character_question_replay
    ON character_question (cangjie_version, id, character, right);

CREATE TABLE character_tally (
    character INTEGER NOT NULL,
    cangjie_version INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    PRIMARY KEY (character, cangjie_version)
) WITHOUT ROWID;
CREATE TABLE code_slip_tally (
    character INTEGER NOT NULL,
    cangjie_version INTEGER NOT NULL,
    letters TEXT NOT NULL,
    wrong_typed INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    PRIMARY KEY (character, cangjie_version, letters, wrong_typed)
) WITHOUT ROWID;

CREATE TRIGGER character_question_tallied AFTER INSERT ON character_question
WHEN NEW.wrong_typed IS NOT 27
BEGIN
    INSERT INTO character_tally VALUES (NEW.character, NEW.cangjie_version, 1, NEW.right)
    ON CONFLICT (character, cangjie_version)
    DO UPDATE SET answers = answers + 1, right_answers = right_answers + excluded.right_answers;
    INSERT INTO code_slip_tally
    SELECT NEW.character, NEW.cangjie_version, NEW.letters, NEW.wrong_typed, 1
    WHERE NEW.wrong_typed IS NOT NULL
    ON CONFLICT (character, cangjie_version, letters, wrong_typed)
    DO UPDATE SET answers = answers + 1;
END;
)sql"},
    {4, R"sql(
ALTER TABLE drill ADD COLUMN kind TEXT NOT NULL DEFAULT 'plain'
    CHECK (kind IN ('plain', 'practice'));
)sql"},
    {5, R"sql(
CREATE TABLE shape_drill (
    id INTEGER PRIMARY KEY,
    started_at_ms INTEGER NOT NULL,
    ended_at_ms INTEGER NOT NULL,
    cangjie_version INTEGER NOT NULL,
    final_score INTEGER NOT NULL,
    highest_level INTEGER NOT NULL,
    drilled_ms INTEGER NOT NULL
);
CREATE TABLE shape_question (
    id INTEGER PRIMARY KEY,
    drill_id INTEGER NOT NULL REFERENCES shape_drill(id),
    shape TEXT NOT NULL,
    letter TEXT NOT NULL,
    cangjie_version INTEGER NOT NULL,
    typed INTEGER,
    right INTEGER NOT NULL,
    power_left INTEGER NOT NULL,
    response_ms INTEGER NOT NULL,
    judged_at_ms INTEGER NOT NULL,
    score_after INTEGER NOT NULL,
    level INTEGER NOT NULL
);
-- The answers of one version in the order answered, read without touching the table.
CREATE INDEX shape_question_replay ON shape_question (cangjie_version, id, shape, right);

CREATE TABLE shape_tally (
    shape TEXT NOT NULL,
    cangjie_version INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    PRIMARY KEY (shape, cangjie_version)
) WITHOUT ROWID;
CREATE TABLE shape_confusion_tally (
    shape TEXT NOT NULL,
    cangjie_version INTEGER NOT NULL,
    typed_letter TEXT NOT NULL,
    answers INTEGER NOT NULL,
    PRIMARY KEY (shape, cangjie_version, typed_letter)
) WITHOUT ROWID;

CREATE TRIGGER shape_question_tallied AFTER INSERT ON shape_question
WHEN NEW.typed IS NOT 27
BEGIN
    INSERT INTO shape_tally VALUES (NEW.shape, NEW.cangjie_version, 1, NEW.right)
    ON CONFLICT (shape, cangjie_version)
    DO UPDATE SET answers = answers + 1, right_answers = right_answers + excluded.right_answers;
    INSERT INTO shape_confusion_tally
    SELECT NEW.shape, NEW.cangjie_version, char(NEW.typed | 32), 1
    WHERE (NEW.typed BETWEEN 65 AND 90 OR NEW.typed BETWEEN 97 AND 122)
      AND instr('abcdefghijklmnopqrstuvwy', char(NEW.typed | 32)) > 0
      AND char(NEW.typed | 32) <> NEW.letter
    ON CONFLICT (shape, cangjie_version, typed_letter) DO UPDATE SET answers = answers + 1;
END;
)sql"},
}};

} // namespace

NewerSchemaError::NewerSchemaError(int version)
    : DatabaseError(SQLITE_ERROR, "it was written by a newer version of the program (schema " +
                                      std::to_string(version) + ")") {}

int schemaVersion(Database& database) {
    return static_cast<int>(database.queryNumber("PRAGMA user_version"));
}

void migrate(Database& database, int toVersion) {
    database.execute("BEGIN IMMEDIATE");
    try {
        const int version = schemaVersion(database);
        if (version > currentSchemaVersion)
            throw NewerSchemaError(version);
        for (const Migration& migration : migrations) {
            if (migration.version <= version || migration.version > toVersion)
                continue;
            database.execute(migration.sql);
            database.execute("PRAGMA user_version = " + std::to_string(migration.version));
        }
        database.execute("COMMIT");
    } catch (...) {
        database.rollbackIfOpen();
        throw;
    }
}

} // namespace history
