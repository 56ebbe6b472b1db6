#pragma once

#include "app/command_line.h"
#include "character_drill/character_drill_form.h"

// The characters drill's settings that the command line asks for.
inline CharacterDrillSettings characterDrillSettings(const command_line::CharactersRequest& asked) {
    return {
        // The command line takes 3 and 5 alone.
        .version = static_cast<characters::CangjieVersion>(asked.cangjieVersion),
        .pinnedGrade = asked.grade,
    };
}
