/*
 * Every fixed text the progress window paints, as UTF-16 strings. Most come in pairs: a Chinese
 * text and an English one beside it, which the painters draw together as a heading or caption.
 * Column names and tab labels hold both languages in one string, since each gets a single line.
 * The second namespace block adds the texts of the shapes page and the card. Being inline, each
 * text is one shared object for every file that includes the header.
 */
#pragma once

#include <string>

// The progress window's own texts, in Chinese as the drill's and in English beside them.
namespace progress_texts {
// The title bar text, which the window's constructor sets once.
inline const std::u16string windowTitle = u"Kestrova：進度 Progress";
inline const std::u16string title = u"學習進度";
inline const std::u16string titleEnglish = u"Progress";

// The five totals captions, in the order totalFigures lists them, each Chinese caption followed by
// its English one.
inline const std::u16string drills = u"練習次數";
inline const std::u16string drillsEnglish = u"drills";
inline const std::u16string answers = u"回答";
inline const std::u16string answersEnglish = u"answers";
inline const std::u16string timeDrilled = u"練習時間";
inline const std::u16string timeDrilledEnglish = u"time drilled";
inline const std::u16string bestScore = u"最高分";
inline const std::u16string bestScoreEnglish = u"best score";
inline const std::u16string graduations = u"畢業";
inline const std::u16string graduationsEnglish = u"graduations";

inline const std::u16string keyboardHeading = u"各字根答對率";
inline const std::u16string keyboardHeadingEnglish = u"right answers by radical";
inline const std::u16string legendShare = u"答對率";
// Unlike the pairs around it, this legend entry holds both languages in one string.
inline const std::u16string legendNeverAsked = u"未問過 never asked";
inline const std::u16string legendMedian = u"鍵上數字：回答時間中位數（秒）";
inline const std::u16string legendMedianEnglish = u"on each key: median response time (s)";

inline const std::u16string confusionHeading = u"混淆的字根";
inline const std::u16string confusionHeadingEnglish = u"confused radicals";
// Column names carry both languages in one string because the column-name row has room for one
// line per column.
inline const std::u16string askedColumnName = u"問 asked";
inline const std::u16string typedColumnName = u"打了 typed";
inline const std::u16string countColumnName = u"次數 times";
// Drawn in the first row's place when a table has no rows; both the radicals' confusion table and
// the slips panel use it.
inline const std::u16string noConfusions = u"還沒有打錯過 none yet";

inline const std::u16string chartHeading = u"每次練習的得分";
inline const std::u16string chartHeadingEnglish = u"score of every drill";
inline const std::u16string graduationLine = u"畢業 graduation";

inline const std::u16string practiceHeading = u"練習估計";
inline const std::u16string practiceHeadingEnglish = u"practice estimate";
inline const std::u16string practiceFocus = u"重點：";
inline const std::u16string practiceNoFocus = u"沒有";

// The two labels paintPageTabs draws; it picks one or the other by the page.
inline const std::u16string radicalsTab = u"字根 radicals";
inline const std::u16string charactersTab = u"字 characters";

inline const std::u16string gradesHeading = u"各級答對的字";
inline const std::u16string gradesHeadingEnglish = u"characters answered right by grade";
// Grades 1 to 6, then the characters kept for their frequency.
inline const std::u16string gradeNames[] = {u"一年級", u"二年級", u"三年級", u"四年級",
                                            u"五年級", u"六年級", u"常用字"};
// paintGrades indexes this array and gradeNames by row number, so both need an entry for every
// grade row painted: seven here, the last for the frequent characters.
inline const std::u16string gradeNamesEnglish[] = {u"grade 1", u"grade 2", u"grade 3", u"grade 4",
                                                   u"grade 5", u"grade 6", u"frequent"};

inline const std::u16string gradeColumnName = u"級別 grade";
inline const std::u16string shareColumnName = u"答對的字 answered right";
// Names the figure column, where each grade shows its characters answered right against its
// characters.
inline const std::u16string ofColumnName = u"答對 / 字數";

inline const std::u16string slipsHeading = u"字碼中打錯的字根";
inline const std::u16string slipsHeadingEnglish = u"radicals wrong inside codes";
inline const std::u16string placeColumnName = u"位置 place";
inline const std::u16string codeAskedColumnName = u"應打 asked";
// The place in the code: 第2碼, the second letter.
inline const std::u16string placeBefore = u"第";
// placeBefore and placeAfter are written before and after the place number to name a place in a
// code.
inline const std::u16string placeAfter = u"碼";

inline const std::u16string missedHeading = u"最常答錯的字";
inline const std::u16string missedHeadingEnglish = u"characters most often missed";
inline const std::u16string characterColumnName = u"字 character";
inline const std::u16string codesColumnName = u"字碼 codes";
inline const std::u16string missedColumnName = u"答錯 missed";
inline const std::u16string cangjie3 = u"第三代";
inline const std::u16string cangjie5 = u"第五代";
inline const std::u16string quick = u"速成";
inline const std::u16string noMisses = u"還沒有答錯過 none yet";

// Shown only for an empty history, the Chinese line above the English one.
inline const std::u16string nothingYet = u"還沒有練習紀錄。";
inline const std::u16string nothingYetEnglish =
    u"Nothing yet: your progress shows here after your first drill.";
} // namespace progress_texts

// The auxiliary shapes' pages and the reference card.
namespace progress_texts {
// Tab labels for the shapes and card pages; paintPageTabs draws only the radicals and characters
// tabs.
inline const std::u16string shapesTab = u"字形 shapes";
inline const std::u16string cardTab = u"字卡 card";
// One card title per code version, in Chinese and in English.
inline const std::u16string cardTitle3 = u"倉頡第三代：字根與輔助字形";
inline const std::u16string cardTitle5 = u"倉頡第五代：字根與輔助字形";
inline const std::u16string cardTitle3English =
    u"Cangjie 3: each letter's radical and auxiliary shapes";
inline const std::u16string cardTitle5English =
    u"Cangjie 5: each letter's radical and auxiliary shapes";
inline const std::u16string examplesHeading = u"例字";
inline const std::u16string examplesHeadingEnglish = u"the shapes in characters";
inline const std::u16string cardMarked = u"標色：還答錯的字形";
inline const std::u16string cardMarkedEnglish = u"marked: the shapes you still miss";
inline const std::u16string cardNoneMarked = u"沒有還答錯的字形";
inline const std::u16string cardNoneMarkedEnglish = u"no shape is still missed";
inline const std::u16string cardMaker = u"Kestrova";

inline const std::u16string shapesHeading = u"各字母的輔助字形";
inline const std::u16string shapesHeadingEnglish = u"each letter's shapes";
// The three states a shape can be in, each with both languages in one string.
inline const std::u16string shapeKnown = u"答對 known";
inline const std::u16string shapeMissed = u"答錯 missed";
inline const std::u16string shapeNotAsked = u"未問過 not asked";
inline const std::u16string shapeConfusionsHeading = u"混淆的字形";
inline const std::u16string shapeConfusionsHeadingEnglish = u"confused shapes";
inline const std::u16string shapeColumnName = u"字形 shape";
} // namespace progress_texts
