#include "engine/scene/ComponentCensus.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
namespace {

struct Kind {
    const std::type_info* type = nullptr;
    size_t alive = 0;
    /// One component of the class that is alive and not being destroyed, to try casts on; none when unknown.
    const Component* sample = nullptr;
    /// What the casts tried so far gave: whether they accept the class.
    std::vector<std::pair<ComponentCensus::Cast, bool>> verdicts;
};

struct Census {
    std::vector<Kind> kinds;
    std::unordered_map<const std::type_info*, size_t> kindOf;
    /// Rises whenever a class goes from no component to one, which may end an absence.
    uint64_t version = 1;
    /// The casts that no component was accepted by, and at which version.
    std::unordered_map<ComponentCensus::Cast, uint64_t> absentSince;
};

/// Never destroyed: components may die at exit after it would have been.
Census& State() {
    [[clang::no_destroy]] static Census census;
    return census;
}

}  // namespace

void ComponentCensus::Count(Component& component, const std::type_info& type) {
    Census& census = State();
    const auto [found, isNew] = census.kindOf.try_emplace(&type, census.kinds.size());
    if (isNew) {
        census.kinds.push_back({.type = &type});
    }
    Kind& kind = census.kinds[found->second];
    if (kind.alive++ == 0) {
        ++census.version;
    }
    if (!kind.sample) {
        kind.sample = &component;
    }
}

void ComponentCensus::Uncount(const Component& component, const std::type_info& type) {
    Census& census = State();
    const auto found = census.kindOf.find(&type);
    if (found == census.kindOf.end()) {
        return;
    }
    Kind& kind = census.kinds[found->second];
    --kind.alive;
    if (kind.sample == &component) {
        kind.sample = nullptr;
    }
}

bool ComponentCensus::MayHave(Cast cast) {
    Census& census = State();
    if (const auto absent = census.absentSince.find(cast);
        absent != census.absentSince.end() && absent->second == census.version) {
        return false;
    }
    for (Kind& kind : census.kinds) {
        if (kind.alive == 0) {
            continue;
        }
        const auto verdict = std::ranges::find(kind.verdicts, cast, &std::pair<ComponentCensus::Cast, bool>::first);
        if (verdict != kind.verdicts.end()) {
            if (verdict->second) {
                return true;
            }
            continue;
        }
        // A component that is being destroyed may already have lost the classes it derives from.
        if (!kind.sample || kind.sample->IsBeingDestroyed()) {
            return true;
        }
        const bool accepts = cast(const_cast<Component*>(kind.sample)) != nullptr;
        kind.verdicts.emplace_back(cast, accepts);
        if (accepts) {
            return true;
        }
    }
    census.absentSince[cast] = census.version;
    return false;
}

}  // namespace Engine
