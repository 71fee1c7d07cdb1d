#include "src/outgame/dugout/DugoutUI.h"

#include <algorithm>
#include <vector>

#include "engine/base/Reset.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

REGISTER(DugoutUI)

void DugoutUI::FinishState(int state) {
    m_FinishedState = state;
    // The dugout's director and its flow states come with the dugout scene.
    Engine::Unimplemented();
}

namespace {

struct PlayerLists {
    std::vector<DugoutPlayerList*> lists;
    int generation = 0;
};

Engine::Resettable<PlayerLists> s_Lists;

}  // namespace

void DugoutPlayerList::SetDirtyAll() {
    ++s_Lists->generation;
    for (DugoutPlayerList* list : s_Lists->lists) {
        if (!list->ignoreSetDirtyAll) list->isDirty = true;
    }
}

void DugoutPlayerList::Register(DugoutPlayerList* list) {
    if (std::find(s_Lists->lists.begin(), s_Lists->lists.end(), list) == s_Lists->lists.end()) {
        s_Lists->lists.push_back(list);
    }
}

void DugoutPlayerList::Unregister(DugoutPlayerList* list) {
    std::erase(s_Lists->lists, list);
}

int DugoutPlayerList::DirtyGeneration() {
    return s_Lists->generation;
}

namespace PowerUpHelper {

namespace {

int EvolveExperience(int rarity, int evolveLevel) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return 0;
    for (const CharaEvolveModel& row : data->CharaEvolveList()) {
        if (row.rarity == rarity && row.evolveLevel == evolveLevel) return row.experience;
    }
    return 0;
}

}  // namespace

float GetCurrentEvolveRate(const UserCharaDataModel& data) {
    if (!data.c) return 0;
    const int current = EvolveExperience(data.c->rarity, data.evolveLevel);
    const int next = EvolveExperience(data.c->rarity, data.evolveLevel + 1);
    if (next <= current) return 0;
    return std::clamp(static_cast<float>(data.evolveExp - current) / static_cast<float>(next - current), 0.0f, 1.0f);
}

int GetMaxEvolveExp(int rarity, int evolveLevel) {
    return EvolveExperience(rarity, evolveLevel + 1);
}

}  // namespace PowerUpHelper

}  // namespace Korvex
