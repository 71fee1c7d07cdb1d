/*
 * Computes evolve levels, spans and gauge fractions for a card and a list of materials. Table
 * reads go through one linear search, and the running totals found there are subtracted in pairs
 * to get the size of a level. The level and the rate calculations both start from the card's
 * current level and use up the summed experience span by span, but they treat an exact fit
 * differently. Nothing is stored between calls, so they may come in any order.
 */
#include "src/outgame/dugout/powerup/PowerUpHelper.h"

#include <algorithm>

#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

namespace {

// The pointer leads into the manager's list; callers here read or copy the row at once and do not
// keep it.
const CharaEvolveModel* FindRow(int rarity, int evolveLevel) {
    if (!GlobalDataManager::IsValid()) return nullptr;
    for (const CharaEvolveModel& row : GlobalDataManager::I()->CharaEvolveList()) {
        if (row.rarity == rarity && row.evolveLevel == evolveLevel) return &row;
    }
    return nullptr;
}

int RarityOf(const UserCharaDataModel& chara) {
    return chara.c ? chara.c->rarity : 0;
}

// A card without `c` gets a top of 0, which ends both level walks before any span is read.
int MaxEvolveLevelOf(const UserCharaDataModel& chara) {
    return chara.c ? chara.c->maxEvolveLevel : 0;
}

}  // namespace

int PowerUpHelper::GetPreEvolveExp(int rarity, int evolveLevel) {
    const CharaEvolveModel* row = FindRow(rarity, evolveLevel);
    return row ? row->experience : 0;
}

int PowerUpHelper::GetMaxEvolveExp(int rarity, int evolveLevel) {
    return GetPreEvolveExp(rarity, evolveLevel + 1);
}

// With totals of 100 at level 1 and 250 at level 2, level 1 spans 150. The walks below test the
// card's top level before asking, because a missing next row reads 0 and would make the span
// negative.
int PowerUpHelper::Span(int rarity, int evolveLevel) {
    return GetMaxEvolveExp(rarity, evolveLevel) - GetPreEvolveExp(rarity, evolveLevel);
}

std::optional<CharaEvolveModel> PowerUpHelper::GetEvolveModel(const UserCharaDataModel& baseChara) {
    const CharaEvolveModel* row = FindRow(RarityOf(baseChara), baseChara.evolveLevel + 1);
    return row ? std::optional(*row) : std::nullopt;
}

bool PowerUpHelper::SameChara(const UserCharaDataModel& baseChara, const UserCharaDataModel& useChara) {
    if (!baseChara.c || !useChara.c) return false;
    return useChara.c->profileId == baseChara.c->profileId && useChara.c->rarity >= baseChara.c->rarity;
}

// With a floor of 100, a same-player material worth 30 gives 100 and one worth 150 gives 150;
// another player's card worth 30 gives 30.
int PowerUpHelper::GetAddEvolveExp(const UserCharaDataModel& baseChara, const UserCharaDataModel& useChara) {
    // The floor is always that of evolve level 1, whatever level the target has reached.
    const int floor = SameChara(baseChara, useChara) ? GetPreEvolveExp(RarityOf(baseChara), 1) : 0;
    return std::max(floor, useChara.c ? useChara.c->evolveValue : 0);
}

int PowerUpHelper::AddedExperience(const UserCharaDataModel& baseChara, const CardList& useCharas) {
    int sum = 0;
    for (const CardPtr& use : useCharas) {
        // Wrapping, as the build does for every signed sum; a real box never comes near it.
        if (use) sum += GetAddEvolveExp(baseChara, *use);
    }
    return sum;
}

int PowerUpHelper::GetAddEvolveExp(const CardPtr& baseChara, const CardList& useCharas) {
    return baseChara ? AddedExperience(*baseChara, useCharas) : 0;
}

// `evolveExp` is a running total, so the start of the current level is taken off first. With
// totals 100, 250 and 450 for levels 1 to 3, a card at level 1 with 120 that gains 130 has 150
// left, which fills the span of 150 and yields level 2.
int PowerUpHelper::GetAddEvolveLevel(const UserCharaDataModel& baseChara, const CardList& useCharas) {
    const int rarity = RarityOf(baseChara);
    const int level = baseChara.evolveLevel;
    const int top = MaxEvolveLevelOf(baseChara);
    int rest = baseChara.evolveExp + AddedExperience(baseChara, useCharas) - GetPreEvolveExp(rarity, level);
    int gained = 0;
    while (level + gained < top) {
        const int span = Span(rarity, level + gained);
        if (rest < span) break;
        rest -= span;
        ++gained;
    }
    return level + gained;
}

float PowerUpHelper::GetCurrentEvolveRate(const UserCharaDataModel& baseChara) {
    const int rarity = RarityOf(baseChara);
    const float start = static_cast<float>(GetPreEvolveExp(rarity, baseChara.evolveLevel));
    const float next = static_cast<float>(GetMaxEvolveExp(rarity, baseChara.evolveLevel));
    return (static_cast<float>(baseChara.evolveExp) - start) / (next - start);
}

// On the same totals, a gain of 130 returns 1.0, still counted within level 1, while a gain of 180
// leaves 200, passes the span of 150 and returns 1 + 50/200 = 1.25.
float PowerUpHelper::GetAddEvolveRate(const UserCharaDataModel& baseChara, const CardList& useCharas) {
    const int rarity = RarityOf(baseChara);
    const int level = baseChara.evolveLevel;
    const int top = MaxEvolveLevelOf(baseChara);
    int rest = baseChara.evolveExp + AddedExperience(baseChara, useCharas) - GetPreEvolveExp(rarity, level);
    float completed = 0.0f;
    while (true) {
        const int current = level + static_cast<int>(completed);
        if (current >= top) return completed + 1.0f;
        const int span = Span(rarity, current);
        // Exactly enough to finish the level reads as that level full, without passing on.
        if (rest <= span) return completed + static_cast<float>(rest) / static_cast<float>(span);
        rest -= span;
        completed += 1.0f;
    }
}

}  // namespace Korvex
