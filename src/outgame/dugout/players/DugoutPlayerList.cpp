#include "src/outgame/dugout/players/DugoutPlayerList.h"

#include <algorithm>
#include <vector>

#include "engine/base/Reset.h"

namespace Korvex {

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

}  // namespace Korvex
