#include "shapes/auxiliary_shapes.h"

#include <initializer_list>

// The assignment of each shape to its letter follows published tables of the input method's
// auxiliary shapes; the examples, their positions and the drawings are this table's own, and
// every example is checked against libcangjie's code table (cangjie.db) at build time. Where the
// tables disagree or show a shape only as a picture, the codes of cangjie.db decide; the comments
// below say where.

namespace shapes {

namespace {

Stroke line(std::initializer_list<ui::PointF> points) {
    return Stroke{points};
}

// The first version a shape belongs to: every version, or only Cangjie 5.
constexpr int Cangjie3 = 3;
constexpr int Cangjie5 = 5;

std::vector<AuxiliaryShape> makeTable() {
    return {
        // 日
        {u'a', "曰", U'曰', {}, Cangjie3, {{U'書', 2}, {U'曹', 2}, {U'冒', 0}}},
        {u'a',
         "日 turned on its side",
         0,
         {line({{8, 18}, {56, 18}, {56, 46}}), line({{8, 18}, {8, 46}, {56, 46}}),
          line({{32, 18}, {32, 46}})},
         Cangjie3,
         {{U'巴', 0}, {U'眉', 0}}},
        // 月
        {u'b', "冂", U'冂', {}, Cangjie3, {{U'同', 0}, {U'周', 0}, {U'岡', 0}}},
        {u'b',
         "冂 with its stroke, the top of 目",
         0,
         {line({{12, 56}, {12, 10}, {52, 10}, {52, 56}}), line({{12, 34}, {52, 34}})},
         Cangjie3,
         {{U'目', 0}, {U'自', 1}, {U'冒', 1}, {U'眼', 0}}},
        {u'b', "冖", U'冖', {}, Cangjie3, {{U'冗', 0}, {U'冠', 0}, {U'軍', 0}}},
        {u'b', "爫", U'爫', {}, Cangjie3, {{U'受', 0}, {U'愛', 0}, {U'爭', 0}}},
        {u'b',
         "the top of 然",
         0,
         {line({{30, 6}, {10, 44}}), line({{22, 18}, {50, 18}, {28, 56}}),
          line({{26, 28}, {34, 34}}), line({{22, 38}, {30, 44}})},
         Cangjie3,
         {{U'然', 0}, {U'祭', 0}, {U'炙', 0}}},
        {u'b',
         "the top of 骨",
         0,
         {line({{10, 58}, {10, 10}, {54, 10}, {54, 58}}), line({{30, 10}, {30, 28}}),
          line({{22, 28}, {42, 28}, {42, 42}})},
         Cangjie3,
         {{U'骨', 0}, {U'滑', 1}}},
        {u'b',
         "the top of 豸",
         0,
         {line({{48, 8}, {16, 20}}), line({{22, 28}, {28, 36}}), line({{40, 26}, {46, 34}})},
         Cangjie3,
         {{U'豹', 0}, {U'貓', 0}, {U'豺', 0}}},
        // 金. 丷 over 弟 is 金's, but over 半 cangjie.db codes it 火 (fq), so the 火 shapes below
        // leave it out rather than show one character under two letters.
        {u'c', "丷", U'丷', {}, Cangjie3, {{U'弟', 0}, {U'兑', 0}}},
        {u'c', "八", U'八', {}, Cangjie3, {{U'公', 0}, {U'分', 0}, {U'只', 1}}},
        {u'c',
         "the strokes inside 四 and 匹",
         0,
         {line({{26, 10}, {26, 34}, {12, 54}}), line({{38, 10}, {38, 48}, {54, 48}})},
         Cangjie3,
         {{U'四', 1}, {U'匹', 1}}},
        // 木
        {u'd',
         "the hook of 寸 and 才",
         0,
         {line({{6, 20}, {58, 20}}), line({{38, 6}, {38, 56}, {28, 48}})},
         Cangjie3,
         {{U'寸', 0}, {U'才', 0}, {U'村', 1}}},
        {u'd',
         "the hook of 也 and 皮",
         0,
         {line({{8, 16}, {54, 16}, {46, 26}}), line({{30, 6}, {30, 58}})},
         Cangjie3,
         {{U'皮', 0}, {U'也', 1}, {U'他', 2}, {U'被', 1}}},
        // 水
        {u'e', "氵", U'氵', {}, Cangjie3, {{U'河', 0}, {U'清', 0}, {U'江', 0}}},
        {u'e', "氺", U'氺', {}, Cangjie3, {{U'泰', 2}, {U'康', 2}, {U'求', 2}}},
        // On its own 又 is coded 弓大 (nk); inside a character cangjie.db codes it 水.
        {u'e', "又", U'又', {}, Cangjie3, {{U'受', 2}, {U'友', 1}, {U'反', 1}, {U'各', 1}}},
        // Tables of Cangjie 5's new shapes show this one only as a picture; cangjie.db's codes
        // place it: under 尸 in 遲, 屬 and 墀, where Cangjie 3 codes two 卜 (ysyq, syyi, gsyq).
        {u'e',
         "the 水 under 尸 in 犀, 遲 and 屬",
         0,
         {line({{32, 6}, {32, 58}}), line({{14, 16}, {24, 26}}), line({{12, 42}, {24, 32}}),
          line({{50, 16}, {40, 26}}), line({{52, 42}, {40, 32}})},
         Cangjie5,
         {{U'遲', 2}, {U'屬', 1}, {U'墀', 2}}},
        // 火
        {u'f', "灬", U'灬', {}, Cangjie3, {{U'然', 2}, {U'無', 2}, {U'熱', 2}, {U'魚', 2}}},
        {u'f', "小", U'小', {}, Cangjie3, {{U'少', 0}, {U'尖', 0}}},
        {u'f', "⺌", U'⺌', {}, Cangjie3, {{U'尚', 0}, {U'當', 0}, {U'光', 0}}},
        {u'f',
         "the bottom of 糸",
         0,
         {line({{32, 6}, {32, 54}, {24, 46}}), line({{18, 24}, {10, 42}}),
          line({{46, 24}, {54, 42}})},
         Cangjie3,
         {{U'細', 1}, {U'紅', 1}, {U'系', 3}, {U'累', 3}}},
        {u'f',
         "the four dots of 米",
         0,
         {line({{18, 10}, {26, 22}}), line({{46, 10}, {38, 22}}), line({{26, 40}, {12, 54}}),
          line({{38, 40}, {52, 54}})},
         Cangjie3,
         {{U'米', 0}, {U'迷', 1}, {U'粉', 0}}},
        // 土
        {u'g', "士", U'士', {}, Cangjie3, {{U'志', 0}, {U'吉', 0}, {U'壺', 0}}},
        // 竹
        {u'h', "⺮", U'⺮', {}, Cangjie3, {{U'笑', 0}, {U'第', 0}, {U'筆', 0}}},
        {u'h', "丿", U'丿', {}, Cangjie3, {{U'禾', 0}, {U'千', 0}, {U'乏', 0}}},
        // 戈
        {u'i', "丶", U'丶', {}, Cangjie3, {{U'寸', 1}, {U'太', 1}, {U'勺', 1}}},
        {u'i', "厶", U'厶', {}, Cangjie3, {{U'去', 1}, {U'公', 1}, {U'台', 0}}},
        {u'i', "广", U'广', {}, Cangjie3, {{U'床', 0}, {U'店', 0}, {U'度', 0}}},
        // 十
        {u'j', "宀", U'宀', {}, Cangjie3, {{U'字', 0}, {U'安', 0}, {U'家', 0}}},
        // 大
        {u'k', "乂", U'乂', {}, Cangjie3, {{U'文', 1}, {U'希', 0}}},
        {u'k', "疒", U'疒', {}, Cangjie3, {{U'病', 0}, {U'痛', 0}}},
        {u'k', "𠂇", U'𠂇', {}, Cangjie3, {{U'左', 0}, {U'右', 0}, {U'有', 0}, {U'友', 0}}},
        // 中
        {u'l', "丨", U'丨', {}, Cangjie3, {{U'引', 1}, {U'川', 0}}},
        {u'l', "肀", U'肀', {}, Cangjie3, {{U'聿', 0}, {U'書', 0}, {U'肅', 0}}},
        {u'l', "衤", U'衤', {}, Cangjie3, {{U'被', 0}, {U'初', 0}, {U'補', 0}}},
        // 一
        {u'm', "厂", U'厂', {}, Cangjie3, {{U'原', 0}, {U'厚', 0}}},
        {u'm', "丆", U'丆', {}, Cangjie3, {{U'百', 0}, {U'不', 0}, {U'面', 0}}},
        {u'm', "工", U'工', {}, Cangjie3, {{U'江', 1}, {U'左', 1}}},
        // 弓
        {u'n', "乙", U'乙', {}, Cangjie3, {{U'乞', 1}, {U'乾', 3}}},
        {u'n', "亅", U'亅', {}, Cangjie3, {{U'丁', 1}, {U'了', 1}}},
        {u'n', "乛", U'乛', {}, Cangjie3, {{U'了', 0}, {U'予', 0}, {U'子', 0}}},
        {u'n', "⺄", U'⺄', {}, Cangjie3, {{U'九', 1}, {U'几', 1}, {U'風', 1}}},
        {u'n', "⺈", U'⺈', {}, Cangjie3, {{U'魚', 0}, {U'角', 0}, {U'色', 0}, {U'負', 0}}},
        // 人
        {u'o', "入", U'入', {}, Cangjie3, {{U'內', 0}, {U'全', 0}}},
        {u'o', "𠆢", U'𠆢', {}, Cangjie3, {{U'今', 0}, {U'令', 0}, {U'合', 0}, {U'會', 0}}},
        {u'o', "亻", U'亻', {}, Cangjie3, {{U'他', 0}, {U'你', 0}, {U'化', 0}}},
        {u'o', "𠂉", U'𠂉', {}, Cangjie3, {{U'每', 0}, {U'矢', 0}, {U'午', 0}, {U'故', 2}}},
        // 心
        {u'p', "忄", U'忄', {}, Cangjie3, {{U'快', 0}, {U'情', 0}}},
        {u'p', "㣺", U'㣺', {}, Cangjie3, {{U'恭', 2}, {U'慕', 3}}},
        {u'p', "勹", U'勹', {}, Cangjie3, {{U'包', 0}, {U'勺', 0}, {U'句', 0}}},
        {u'p', "匕", U'匕', {}, Cangjie3, {{U'北', 2}, {U'比', 0}, {U'化', 1}, {U'老', 2}}},
        {u'p', "七", U'七', {}, Cangjie3, {{U'切', 0}, {U'虎', 1}}},
        // 手
        {u'q', "扌", U'扌', {}, Cangjie3, {{U'打', 0}, {U'把', 0}}},
        {u'q', "龶", U'龶', {}, Cangjie3, {{U'青', 0}, {U'表', 0}, {U'責', 0}}},
        // 口 stands for nothing but itself.
        // 尸
        {u's', "匚", U'匚', {}, Cangjie3, {{U'匹', 0}, {U'區', 0}, {U'匠', 0}}},
        {u's',
         "the corner stroke of 尸",
         0,
         {line({{12, 14}, {52, 14}, {52, 48}}), line({{12, 48}, {52, 48}})},
         Cangjie3,
         {{U'己', 0}, {U'已', 0}, {U'巨', 1}}},
        {u's', "㇆", U'㇆', {}, Cangjie3, {{U'刀', 0}, {U'司', 0}, {U'力', 1}, {U'羽', 0}}},
        // Shown only as a picture in tables of Cangjie 5's new shapes; cangjie.db's codes place
        // it: the right of 非 and 韭, the left of 叚, where Cangjie 3 codes 一 or 卜 (lmmm in 韭,
        // orye in 假, mbrye in 霞, arye in 暇).
        {u's',
         "three strokes on a stroke, as in 非",
         0,
         {line({{18, 6}, {18, 58}}), line({{18, 12}, {50, 12}}), line({{18, 32}, {46, 32}}),
          line({{18, 52}, {50, 52}})},
         Cangjie5,
         {{U'韭', 1}, {U'假', 2}, {U'霞', 3}, {U'暇', 2}}},
        // 廿
        {u't', "艹", U'艹', {}, Cangjie3, {{U'花', 0}, {U'草', 0}}},
        {u't', "廾", U'廾', {}, Cangjie3, {{U'弄', 2}, {U'算', 3}, {U'開', 3}}},
        {u't', "䒑", U'䒑', {}, Cangjie3, {{U'首', 0}, {U'羊', 0}, {U'前', 0}}},
        {u't', "龷", U'龷', {}, Cangjie3, {{U'共', 0}, {U'其', 0}, {U'恭', 0}}},
        // 山
        {u'u', "凵", U'凵', {}, Cangjie3, {{U'凶', 0}, {U'幽', 0}}},
        {u'u', "屮", U'屮', {}, Cangjie3, {{U'逆', 2}, {U'朔', 1}, {U'蚩', 0}}},
        {u'u',
         "the bottom of 目",
         0,
         {line({{12, 6}, {12, 54}, {52, 54}, {52, 6}}), line({{12, 26}, {52, 26}})},
         Cangjie3,
         {{U'目', 1}, {U'自', 2}, {U'見', 1}, {U'眼', 1}}},
        {u'u', "乚", U'乚', {}, Cangjie3, {{U'巴', 1}, {U'己', 1}}},
        // 女
        {u'v', "𡿨", U'𡿨', {}, Cangjie3, {{U'幺', 0}, {U'災', 0}, {U'細', 0}}},
        {u'v',
         "the bottom of 衣",
         0,
         {line({{30, 6}, {30, 48}, {42, 38}}), line({{46, 14}, {10, 54}}),
          line({{32, 28}, {56, 56}})},
         Cangjie3,
         {{U'衣', 2}, {U'表', 2}, {U'依', 3}, {U'展', 2}}},
        {u'v',
         "the bottom of 艮",
         0,
         {line({{14, 6}, {14, 50}, {30, 40}}), line({{48, 10}, {32, 28}}),
          line({{32, 28}, {56, 56}})},
         Cangjie3,
         {{U'根', 2}, {U'很', 3}, {U'良', 2}}},
        // 田
        {u'w', "囗", U'囗', {}, Cangjie3, {{U'回', 0}, {U'國', 0}, {U'因', 0}, {U'四', 0}}},
        {u'w',
         "the frame of 母",
         0,
         {line({{16, 8}, {12, 40}}), line({{16, 8}, {52, 8}, {48, 54}, {40, 48}}),
          line({{6, 40}, {58, 40}})},
         Cangjie3,
         {{U'母', 0}, {U'每', 1}, {U'貫', 0}}},
        // 卜
        {u'y', "辶", U'辶', {}, Cangjie3, {{U'這', 0}, {U'道', 0}, {U'近', 0}}},
        {u'y', "亠", U'亠', {}, Cangjie3, {{U'亡', 0}, {U'交', 0}, {U'六', 0}, {U'京', 0}}},
        {u'y', "⺊", U'⺊', {}, Cangjie3, {{U'上', 0}, {U'占', 0}, {U'卡', 0}}},
    };
}

} // namespace

std::span<const AuxiliaryShape> auxiliaryShapes() {
    static const std::vector<AuxiliaryShape> table = makeTable();
    return table;
}

std::vector<const AuxiliaryShape*> shapesOf(char16_t letter, int version) {
    std::vector<const AuxiliaryShape*> shapes;
    for (const AuxiliaryShape& shape : auxiliaryShapes())
        if (shape.letter == letter && shape.belongsTo(version))
            shapes.push_back(&shape);
    return shapes;
}

} // namespace shapes
