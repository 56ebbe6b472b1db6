#pragma once

#include "app/command_line.h"
#include "character_drill/character_drill_form.h"
#include "typing_drill/typing_form.h"

// The style of codes that the command line asks for; it takes the versions 3 and 5 alone.
inline characters::CodeStyle codeStyleAsked(bool quick, int cangjieVersion) {
    return quick                 ? characters::CodeStyle::Quick
           : cangjieVersion == 5 ? characters::CodeStyle::Cangjie5
                                 : characters::CodeStyle::Cangjie3;
}

// The characters drill's settings that the command line asks for.
inline CharacterDrillSettings characterDrillSettings(const command_line::CharactersRequest& asked) {
    return {
        .style = codeStyleAsked(asked.quick, asked.cangjieVersion),
        .pinnedGrade = asked.grade,
    };
}

// The typing window's settings that the command line asks for.
inline TypingSettings typingSettings(const command_line::TypingRequest& asked) {
    return {
        .style = codeStyleAsked(asked.quick, asked.cangjieVersion),
        .clericalTest = asked.clericalTest,
    };
}
