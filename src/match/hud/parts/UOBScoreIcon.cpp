/*
 * Turns three enum values into one short text by table lookup and writes it to a label. Setup
 * stores the values and redraws; Draw builds the text anew from the stored values, so a redraw
 * from elsewhere gives the same result.
 */
#include "src/match/hud/parts/UOBScoreIcon.h"

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace Korvex {

REGISTER(UOBScoreIcon)

namespace {

template <size_t N, class Enum>
std::string Lookup(const std::array<const char*, N>& texts, Enum type) {
    // A negative value becomes a very large size_t, so the one comparison below turns away both
    // ends of the range.
    const auto index = static_cast<size_t>(type);
    return index < N ? texts[index] : "";
}

// By the enumerations' values; a sacrifice is written by its result alone.
constexpr std::array<const char*, 10> kPositions{"", "一", "二", "三", "右", "中", "左", "遊", "投", "捕"};
constexpr std::array<const char*, 9> kBattedBalls{"", "ゴロ", "飛", "直", "併殺", "", "", "邪飛", "邪直"};
constexpr std::array<const char*, 6> kResults{"", "安打", "2", "3", "本", "四球"};

}  // namespace

void UOBScoreIcon::Setup(TodayScoreTypeA a, TodayScoreTypeB b, TodayScoreTypeC c) {
    m_TypeA = a;
    m_TypeB = b;
    m_TypeC = c;
    Draw();
}

void UOBScoreIcon::Draw() {
    if (m_LbText) m_LbText->SetText(CreateName());
    KuiObject::Draw();
}

std::string UOBScoreIcon::CreateName() const {
    // Short, Goro and Nothing give "遊" + "ゴロ" + "" = "遊ゴロ".
    return GetNameTypeA(m_TypeA) + GetNameTypeB(m_TypeB) + GetNameTypeC(m_TypeC);
}

std::string UOBScoreIcon::GetNameTypeA(TodayScoreTypeA type) {
    return Lookup(kPositions, type);
}

std::string UOBScoreIcon::GetNameTypeB(TodayScoreTypeB type) {
    return Lookup(kBattedBalls, type);
}

std::string UOBScoreIcon::GetNameTypeC(TodayScoreTypeC type) {
    return Lookup(kResults, type);
}

}  // namespace Korvex
