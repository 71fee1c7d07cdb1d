#include "engine/base/Reset.h"

#include <vector>

namespace Engine {
namespace {

struct Resets {
    struct Once {
        void (*reset)(void*);
        void* state;
    };
    std::vector<void (*)()> always;
    std::vector<Once> once;
};

Resets& Registered() {
    [[clang::no_destroy]] static Resets resets;
    return resets;
}

// Latest first. A destructor may bring other state back to life, which is then dropped in its turn.
void DropResettables() {
    std::vector<Resets::Once>& once = Registered().once;
    while (!once.empty()) {
        const Resets::Once entry = once.back();
        once.pop_back();
        entry.reset(entry.state);
    }
}

}  // namespace

OnReset::OnReset(void (*function)()) {
    Registered().always.push_back(function);
}

void Detail::ResetOnce(void (*reset)(void*), void* state) {
    Registered().once.push_back({reset, state});
}

void ResetStaticState() {
    for (size_t i = 0; i < Registered().always.size(); ++i) {
        Registered().always[i]();
    }
    DropResettables();
}

}  // namespace Engine
