// The career calendar's effects, in the bundle that the calendar loads at its start: the result mark of each class of
// at-bat result for the batter and for the pitcher (a burst of the verdict's colour behind the verdict's word), the
// slot's stop marks (a word on a band: the score situation, the kind of home run, the runs batted in), and the
// effects that the calendar scene lists itself beside its page turn: the versus burst of a game day, the condition
// rings, the training and climax marks and the rank-up.
//
// Every effect stands under a screen of the interface at 1 unit a pixel, on the interface's layer; its words are
// labels drawn by the screen's panel, its light sprite renderers that keep the screen's draw order.
#include <array>
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"

namespace {

using Engine::Format;

constexpr const char* kBundle = "bundles/Effects/ef-CarrierHigh/";

/// A verdict's look: its word and its colours.
struct Verdict {
    const char* word;
    const char* glow;
    const char* tint;
};
constexpr Verdict kGreat{"大成功!", "#ff4fc4", "#fff0fb"};
constexpr Verdict kGood{"成功!", "#ff9f1c", "#fff6c2"};
constexpr Verdict kMiss{"失敗…", "#5ab4ff", "#e8f2ff"};

/// The result classes 1 to 19 as the batter sees them: 2 great, 1 good, 0 miss.
constexpr std::array<int, 19> kBatterGrade{1, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 0};

/// The class of each slot effect, in the order of their assets' numbers (ef-61001 up, and ef-61101 up).
constexpr std::array<int, 19> kClassOfAsset{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 0, 13, 14, 12, 5, 16, 17, 18, 19};

/// A burst that grows in behind a word, and fades as a whole.
std::string Burst(const Verdict& verdict, int size) {
    return Format(
        "  layer: 9\n"
        "  /Glow: {{SpriteRenderer: {{size: [{0}, {0}], look: Glow, additive: true, color: \"{1}\"}}}}\n"
        "  /Ring: {{SpriteRenderer: {{size: [{2}, {2}], look: Ring, additive: true, color: \"{1}\"}}}}\n"
        "  /Word:\n"
        "    Label: {{text: \"{3}\", fontSize: 44, size: [300, 56], color: \"{4}\", depth: 30, bold: true, effect: "
        "Outline, "
        "effectColor: \"#14213d\"}}\n"
        "    Graph Grow:\n"
        "      name: Grow\n"
        "      autoStart: true\n"
        "      play:\n"
        "        - {{Zoom: {{from: [2.2, 2.2, 1], to: [1, 1, 1], time: 0.2, ease: OutQuad}}}}\n",
        size, verdict.glow, size * 2 / 3, verdict.word, verdict.tint);
}

/// A word on a warm band that drops in.
std::string Band(const std::string& word, const char* colour) {
    return Format(
        "  layer: 9\n"
        "  /Glow: {{SpriteRenderer: {{size: [320, 110], look: Glow, additive: true, color: \"{1}\"}}}}\n"
        "  /Word:\n"
        "    Label: {{text: \"{0}\", fontSize: 34, size: [260, 44], color: \"#ffffff\", depth: 30, bold: true, effect: "
        "Outline, effectColor: \"{1}\"}}\n"
        "    Graph Drop:\n"
        "      name: Drop\n"
        "      autoStart: true\n"
        "      play:\n"
        "        - {{Zoom: {{from: [1.6, 1.6, 1], to: [1, 1, 1], time: 0.15, ease: OutQuad}}}}\n",
        word, colour);
}

std::string SlotResults() {
    std::string yaml;
    for (int role = 0; role < 2; ++role) {
        for (size_t index = 0; index < kClassOfAsset.size(); ++index) {
            const int type = kClassOfAsset[index];
            if (type == 0) continue;  // the squeeze has no mark
            const int batter = kBatterGrade[static_cast<size_t>(type - 1)];
            const int grade = role == 0 ? batter : 2 - batter;
            const Verdict& verdict = grade == 2 ? kGreat : grade == 1 ? kGood : kMiss;
            yaml += Format("ef-61{0:D3}:\n", static_cast<int>(role * 100 + index + 1)) + Burst(verdict, 420);
        }
    }
    return yaml;
}

std::string StopMarks() {
    static constexpr std::array<const char*, 13> kWords{"逆転!",  "同点!",  "勝ち越し!", "先制!",       "タイムリー!",
                                                        "ソロ!",  "2ラン!", "3ラン!",    "ホームラン!", "1打点!",
                                                        "2打点!", "3打点!", "4打点!"};
    std::string yaml;
    for (size_t i = 0; i < kWords.size(); ++i) {
        yaml += Format("ef-62{0:D3}:\n", static_cast<int>(i + 1)) + Band(kWords[i], i < 4 ? "#e0262b" : "#ff7a1c");
    }
    return yaml;
}

std::string CalendarMarks() {
    std::string yaml = "ef-63002:\n" + Burst({"VS", "#ffd24a", "#ffffff"}, 520);
    static constexpr std::array<const char*, 5> kConditions{"#e63946", "#ff9f1c", "#f2c14e", "#6c8fc7", "#4a6fa5"};
    for (size_t i = 0; i < kConditions.size(); ++i) {
        yaml += Format(
            "ef-6301{0}:\n"
            "  layer: 9\n"
            "  /Ring: {{SpriteRenderer: {{size: [140, 140], look: Ring, additive: true, color: \"{1}\"}}}}\n"
            "  /Glow: {{SpriteRenderer: {{size: [200, 200], look: Glow, additive: true, color: \"{1}\"}}}}\n",
            static_cast<int>(i), kConditions[i]);
    }
    yaml += "ef-63020:\n" + Band("トレーニング", "#2a9d8f");
    yaml += "ef-63021:\n" + Band("クライマックス", "#e0262b");
    yaml += "ef-63022:\n" + Burst({"決戦", "#ff4fc4", "#ffffff"}, 460);
    yaml += "ef-63030:\n" + Burst({"ランクアップ!", "#ffd24a", "#fff6c2"}, 480);
    return yaml;
}

static Pack::Generator s_CareerCalendarEffects{"CareerCalendarEffects", [](Pack::Output& out) {
                                                   out.AddYaml(std::string(kBundle) + "SlotResults", SlotResults());
                                                   out.AddYaml(std::string(kBundle) + "SlotStopMarks", StopMarks());
                                                   out.AddYaml(std::string(kBundle) + "CalendarMarks", CalendarMarks());
                                               }};

}  // namespace
