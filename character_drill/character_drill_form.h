#pragma once

#include "character_drill/character_drill_recorder.h"
#include "character_drill/drilled_characters.h"
#include "characters/character_chooser.h"
#include "characters/code_judge.h"
#include "round/round.h"
#include "ui/bitmap.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "ui/timer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct CharacterDrillSettings {
    characters::CangjieVersion version = characters::CangjieVersion::Three;
    // The one grade drilled, 1 to 6; none to start at grade 1 and widen.
    std::optional<int> pinnedGrade = std::nullopt;
};

// The characters drill's window: one character at a time, typed by its Cangjie code letter by
// letter, with the radical drill's power, pace, penalties, hint and end. Made of the window
// model's elements alone, so every runtime shows it as it shows the radical drill.
//
// The round (round/) opens each question with the power at full and the countdown running at
// the level's pace. Each right letter fills its slot with its radical; the code typed whole adds
// the power to the score. The first wrong letter, or the power running out, loses the question
// with the drill's penalty and spells the code out until the next question's power reaches the
// message mark. A key typed while no question is open is ignored; ESC asks whether to leave.
class CharacterDrillForm : public ui::Form, private drill_round::Drill {
public:
    // The slots for the letters of a code: as many as the longest code has.
    static constexpr std::size_t slotCount = characters::MaxCodeLength;

    struct LetterSlot {
        LetterSlot(ui::Form& owner, int index);
        ui::Shape frame;
        ui::Shape wrongMark; // shown over the frame where the wrong letter came
        ui::Label radical;
    };

    explicit CharacterDrillForm(ui::Runtime& runtime, const CharacterDrillSettings& settings = {});
    ~CharacterDrillForm() override;

    CharacterDrillRecorder& recorder() const { return *recorder_; }
    void setRecorder(CharacterDrillRecorder& recorder) { recorder_ = &recorder; }

    // Replays the answers of earlier drills of this version, oldest first, into the choice of
    // the next character; read, not kept. Meant before the first question, which comes a while
    // after the window is shown, so that reading a long history need not delay the first frame.
    void replayPastAnswers(std::span<const PastCharacterAnswer> answers);

    // Elements, in creation order, which is their stacking order.
    ui::Shape windowFrame;
    ui::Label scoreHeading;
    ui::Label scoreValue;
    ui::Label levelHeading;
    ui::Label levelValue;
    ui::Label timeHeading;
    ui::Label timeValue;
    ui::Label versionName;
    ui::Label powerHeading;
    ui::Label powerValue;
    ui::Label escInstruction;
    ui::Shape characterFrame;
    ui::Label askedCharacter;
    ui::Label response; // the tick or the cross
    ui::Label message;
    ui::Label codeSpelling;
    ui::Picture keyboardPicture;
    std::vector<std::unique_ptr<LetterSlot>> slots;
    ui::Label finalScore;
    ui::InputBox input;

    ui::Timer questionTimer;
    ui::Timer countdownTimer;
    ui::Timer clockTimer;
    ui::Timer feedbackTimer;

    std::int64_t score() const { return round_.score(); }
    std::int64_t power() const { return round_.power(); }
    bool questionOpen() const { return round_.questionOpen(); }
    // The character asked, and the codes it is judged against; none before the first question.
    std::optional<char32_t> askedCharacterCode() const;
    const std::vector<characters::CodeSlot>& askedCodes() const { return codes_; }
    const characters::CharacterChooser& chooser() const { return chooser_; }

private:
    // drill_round::Drill (character_question.cpp, letter_judging.cpp).
    void roundStarted(double localDateTime, ui::Instant at) override;
    void openQuestion() override;
    void judgeKey(char16_t key) override;
    void questionOver(drill_round::Outcome outcome) override;
    void showHint() override;
    void clearMessage() override;
    void roundEnded(const DrillEnd& end) override;

    // Steps the handlers share.
    void showSlotsFor(std::string_view typed);
    void showUnlitKeyboard();
    void lightHintKey();
    void spellCode();

    character_drill::DrilledCharacters drilled_;
    characters::CharacterChooser chooser_;
    CharacterDrillRecorder* recorder_ = &nullCharacterDrillRecorder();
    const ui::Bitmap unlitKeyboard_;
    const std::shared_ptr<const ui::PictureDrawing> keyboardDrawing_;

    std::size_t askedPosition_ = 0;
    std::vector<characters::CodeSlot> codes_;
    std::optional<characters::CodeJudge> judge_;
    bool keyboardLit_ = false;
    // What was typed to the open question and when, for its record.
    std::u16string typed_;
    std::vector<std::int64_t> msToEachLetter_;

    // After every element and timer it drives.
    drill_round::Round round_;
};
