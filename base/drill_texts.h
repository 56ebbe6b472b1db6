#pragma once

#include "base/drill_clock.h"

#include <cstdint>
#include <string>

// The texts of the drills, the radicals' and the characters', shown exactly as written here.
namespace drill_texts {
inline const std::u16string escInstruction = u"按ESC鍵停止及離開";
inline const std::u16string breakthroughPrefix = u"恭喜你突破";
inline const std::u16string pointsSuffix = u"分";
inline const std::u16string graduation = u"恭喜你，打字訓練畢業了。";
inline const std::u16string graduationFirstLine = u"恭喜你，";
inline const std::u16string graduationSecondLine = u"打字訓練畢業了。";
inline const std::u16string finalScore = u"你最後得分：";
inline const std::u16string timeTaken = u"耗時：";
inline const std::u16string timeoutPenalty = u"扣減１００分，請加快反應。";
inline const std::u16string wrongAnswer = u"　　答錯：扣５０分";
inline const std::u16string rightAnswer = u"　　答對：加分";
inline const std::u16string quitTitle = u"你確定要離開嗎？";
inline const std::u16string cangjie3Name = u"倉頡第三代";
inline const std::u16string cangjie5Name = u"倉頡第五代";

// "耗時：2分5秒"
std::u16string timeTakenText(const ElapsedTime& elapsed);
// The final score and the time taken, on two lines: "你最後得分：1234", "耗時：2分5秒".
std::u16string finalScoreText(std::int64_t score, const ElapsedTime& elapsed);
} // namespace drill_texts

// Characters with a meaning of their own to the drill.
inline constexpr char16_t escapeKey = 27;
inline constexpr char16_t carriageReturn = 13;
