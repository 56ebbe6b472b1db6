#pragma once

#include "app/command_line.h"
#include "character_drill/character_drill_form.h"

// The characters drill's settings that the command line asks for.
inline CharacterDrillSettings characterDrillSettings(const command_line::CharactersRequest& asked) {
    return {
        // The command line takes 3 and 5 alone.
        .style = asked.quick                 ? characters::CodeStyle::Quick
                 : asked.cangjieVersion == 5 ? characters::CodeStyle::Cangjie5
                                             : characters::CodeStyle::Cangjie3,
        .pinnedGrade = asked.grade,
    };
}
