#include "character_drill/character_drill_recorder.h"

CharacterDrillRecorder& nullCharacterDrillRecorder() {
    static CharacterDrillRecorder nothing;
    return nothing;
}
