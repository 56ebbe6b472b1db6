#pragma once

#include <optional>

class TForm1;

// What the drill handlers tell the window's recorder, read from the window's state.
void recordAnswer(TForm1& form, std::optional<char16_t> typed, bool right);
void recordDrillEnd(TForm1& form, bool graduated);
