#include "tests/history/export_fixture.h"

#include "tests/support/window_text.h"

namespace testing_support {

namespace {

FixtureQuestion typedKey(char asked, char16_t key, bool right, int power, int responseMs) {
    return {
        .asked = asked, .typed = key, .right = right, .powerLeft = power, .responseMs = responseMs};
}

} // namespace

const std::string exportHeader =
    "drill,drill_started_utc,question,asked,radical,answer,typed,typed_code,"
    "right,power_left,response_ms\r\n";

std::vector<FixtureDrill> drillsOfEveryKindOfAnswer() {
    return {FixtureDrill{.startedAtMs = 1'700'000'000'000,
                         .finalScore = 80,
                         .drilledMs = 30'000,
                         .questions = {typedKey('a', u'A', true, 80, 700),
                                       typedKey('b', u',', false, 70, 900),
                                       typedKey('c', u'"', false, 60, 500),
                                       typedKey('d', u'\r', false, 50, 400),
                                       {.asked = 'e',
                                        .typed = std::nullopt,
                                        .powerLeft = 1,
                                        .responseMs = 19'600},
                                       typedKey('f', esc, false, 90, 100),
                                       typedKey('g', char16_t{0xD83D}, false, 30, 300)}},
            FixtureDrill{.startedAtMs = 1'700'000'100'000,
                         .finalScore = 0,
                         .drilledMs = 1000,
                         .questions = {typedKey('y', u'x', false, 40, 800)}}};
}

// Quoted where RFC 4180 asks, the half of a surrogate pair as U+FFFD.
const std::string exportOfEveryKindOfAnswer =
    exportHeader + "1,2023-11-14T22:13:20.000Z,1,a,日,letter,A,65,1,80,700\r\n"
                   "1,2023-11-14T22:13:20.000Z,2,b,月,other,\",\",44,0,70,900\r\n"
                   "1,2023-11-14T22:13:20.000Z,3,c,金,other,\"\"\"\",34,0,60,500\r\n"
                   "1,2023-11-14T22:13:20.000Z,4,d,木,other,\"\r\",13,0,50,400\r\n"
                   "1,2023-11-14T22:13:20.000Z,5,e,水,timeout,,,0,1,19600\r\n"
                   "1,2023-11-14T22:13:20.000Z,6,f,火,esc,,27,0,90,100\r\n"
                   "1,2023-11-14T22:13:20.000Z,7,g,土,other,\xEF\xBF\xBD,55357,0,30,300\r\n"
                   "2,2023-11-14T22:15:00.000Z,1,y,卜,other,x,120,0,40,800\r\n";

} // namespace testing_support
