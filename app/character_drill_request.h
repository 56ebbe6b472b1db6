#pragma once

#include "app/command_line.h"
#include "character_drill/character_drill_form.h"

#include <span>

// The characters drill's settings that the command line asks for, with the answers of earlier
// drills of the version asked, which must outlive the settings.
inline CharacterDrillSettings characterDrillSettings(const command_line::CharactersRequest& asked,
                                                     std::span<const PastCharacterAnswer> past) {
    return {
        // The command line takes 3 and 5 alone.
        .version = static_cast<characters::CangjieVersion>(asked.cangjieVersion),
        .pinnedGrade = asked.grade,
        .pastAnswers = past,
    };
}
