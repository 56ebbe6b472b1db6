#pragma once

#include "app/command_line.h"
#include "character_drill/character_drill_form.h"

// The characters drill's settings that the command line asks for.
inline CharacterDrillSettings characterDrillSettings(const command_line::CharactersRequest& asked) {
    return {
        .version = asked.cangjieVersion == 5 ? characters::CangjieVersion::Five
                                             : characters::CangjieVersion::Three,
        .pinnedGrade = asked.grade,
    };
}
