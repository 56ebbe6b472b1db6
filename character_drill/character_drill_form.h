#pragma once

#include "character_drill/character_drill_recorder.h"
#include "character_drill/drilled_characters.h"
#include "characters/character_chooser.h"
#include "characters/code_judge.h"
#include "characters/code_part_texts.h"
#include "characters/quick_codes.h"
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
    // The codes drilled: those of Cangjie 3 or 5, or Quick codes.
    characters::CodeStyle style = characters::CodeStyle::Cangjie3;
    // The one grade drilled, 1 to 6; none to start at grade 1 and widen.
    std::optional<int> pinnedGrade = std::nullopt;
};

// The characters drill's window: one character at a time, typed by its Cangjie (or Quick) code
// letter by letter, with the radical drill's power, pace, penalties, hint and end. Made of the
// window model's elements alone, so every runtime shows it as it shows the radical drill.
//
// The round (round/) opens each question with the power at full and the countdown running at
// the level's pace. Each right letter fills its slot with its radical; the code typed whole adds
// the power to the score. The first wrong letter, or the power running out, loses the question
// with the drill's penalty, once; the character stays, its slots showing where the code went
// wrong, and the code is spelt out with its parts (head and body, each in its colour, in the
// spelling and the slots). The learner then types the code whole, for no points, before the
// next question opens, the key of each letter to type lit at once: a wrong letter then only
// marks its slot. While the code is retyped the
// countdown stands still and the power shows what the miss left (the question is over; its
// time is no longer counted against the learner); the clock runs on. A key typed while no
// question is open and no miss is corrected is ignored; ESC asks whether to leave at any time.
class CharacterDrillForm : public ui::Form, private drill_round::Drill {
public:
    // The colours of a code's head and body letters where a miss is explained.
    static constexpr ui::Color headColour = ui::Color::fromRgb(characters::headColourRgb);
    static constexpr ui::Color bodyColour = ui::Color::fromRgb(characters::bodyColourRgb);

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
    // the next character, and starts the drill's choice at the present date-time: the
    // characters then due come first. Read, not kept. Meant before the first question, which
    // comes a while after the window is shown, so that reading a long history need not delay
    // the first frame.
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
    // A miss explained: the code alone, or its head and body parts in their colours; a note.
    ui::Label codeSpelling;
    ui::Label headSpelling;
    ui::Label bodySpelling;
    ui::Label codeNote;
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
    // A miss is being retyped: the next question waits for the code typed whole.
    bool correcting() const { return round_.correcting(); }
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
    void correctionKey(char16_t key) override;
    void showHint() override;
    void clearMessage() override;
    void roundEnded(const DrillEnd& end) override;

    // The seed of the choice's random draws: the runtime's clock when the window is made.
    std::uint64_t choiceSeed() const;

    // Steps the handlers share.
    void showSlotsFor(std::string_view typed);
    void showUnlitKeyboard();
    void lightNextKey(std::string_view typed);
    void explainCode(const characters::CodeSlot& explained);
    void clearExplanation();
    void clearSlots();
    // The colour of a slot's radical typed right while a miss is retyped.
    ui::Color partColour(std::size_t position) const;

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
    // The retyping of a miss: the right letters typed so far, whether a key came yet (the slots
    // show the miss until then), and how many letters the head of the explained code has.
    std::string retyped_;
    bool retypingBegun_ = false;
    std::size_t headLetters_ = 0;

    // After every element and timer it drives.
    drill_round::Round round_;
};
