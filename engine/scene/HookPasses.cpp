#include "engine/scene/HookPasses.h"

#include <algorithm>
#include <array>

#include "engine/base/Reset.h"

namespace Engine {
namespace {

struct Entry {
    uint64_t order;
    Ref<Component> component;
    /// Where the component and its live flag lay when it joined, only to be fetched into the cache ahead of its turn:
    /// a pass visits hundreds of components scattered over the heap, most of whose hooks are short.
    const void* place = nullptr;
    const void* liveFlag = nullptr;

    bool operator<(const Entry& other) const { return order < other.order; }
};

/// How many entries ahead of the one whose hook runs the pass fetches.
constexpr size_t kFetchAhead = 4;

struct Pass {
    std::vector<Entry> entries;
    /// Joined since the pass last ran. Kept apart, so that a running pass never sees its list change.
    std::vector<Entry> arrivals;

    void AdmitArrivals() {
        std::sort(arrivals.begin(), arrivals.end());
        const auto firstArrival = entries.insert(entries.end(), arrivals.begin(), arrivals.end());
        std::inplace_merge(entries.begin(), firstArrival, entries.end());
        arrivals.clear();
    }
};

struct State {
    uint64_t lastOrder = 0;
    std::vector<Entry> unstarted;
    std::array<Pass, 3> passes;
};

Resettable<State> g_State;

}  // namespace

uint64_t HookPasses::NextCreationOrder() {
    return ++g_State->lastOrder;
}

void HookPasses::Enter(Component& component) {
    const Entry entry{component.m_CreationOrder, component, &component, &component.m_IsLive};
    if (!component.m_HasBeenStarted) {
        g_State->unstarted.push_back(entry);
        return;
    }
    for (size_t pass = 0; pass < Component::kHookPassCount; ++pass) {
        if (component.m_HasHook[pass] && !std::exchange(component.m_IsListedInPass[pass], true)) {
            g_State->passes[pass].arrivals.push_back(entry);
        }
    }
}

void HookPasses::JoinFramePass(Component& component) {
    constexpr auto kPass = Component::kFramePass;
    if (std::exchange(component.m_HasHook[kPass], true)) return;
    // One not started yet is listed when it starts; one that is off joins when it is switched on again.
    if (component.m_HasBeenStarted && component.m_IsLive && !std::exchange(component.m_IsListedInPass[kPass], true)) {
        g_State->passes[kPass].arrivals.push_back(
            {component.m_CreationOrder, component, &component, &component.m_IsLive});
    }
}

void HookPasses::RunPendingStarts() {
    while (!g_State->unstarted.empty()) {
        std::vector<Entry> batch = std::exchange(g_State->unstarted, {});
        std::sort(batch.begin(), batch.end());
        for (const Entry& entry : batch) {
            Component* component = entry.component.Get();
            if (component && component->m_IsLive && !std::exchange(component->m_HasBeenStarted, true)) {
                Enter(*component);
                component->RunHook(&Component::OnStarted);
            }
        }
    }
}

void HookPasses::Run(Component::HookPass pass, void (Component::*hook)()) {
    RunPendingStarts();
    Pass& list = g_State->passes[pass];
    if (!list.arrivals.empty()) {
        list.AdmitArrivals();
    }
    bool anyLeft = false;
    for (size_t i = 0, count = list.entries.size(); i < count; ++i) {
        if (i + kFetchAhead < count) {
            // Only a hint to the processor, which never faults on it, even where the component is gone.
            const Entry& ahead = list.entries[i + kFetchAhead];
            __builtin_prefetch(ahead.place);
            __builtin_prefetch(ahead.liveFlag);
            __builtin_prefetch(&Detail::g_Generations[ahead.component.Life().slot]);
        }
        Entry& entry = list.entries[i];
        Component* component = entry.component.Get();
        if (component && component->m_IsLive && component->m_HasHook[pass]) {
            component->RunHook(hook);
            continue;
        }
        if (component) {
            component->m_IsListedInPass[pass] = false;
            entry.component = nullptr;
        }
        anyLeft = true;
    }
    if (anyLeft) {
        std::erase_if(list.entries, [](const Entry& entry) { return !entry.component; });
    }
}

}  // namespace Engine
