#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

namespace Engine {
namespace {

// Plain arrays, so that they serve static objects before main() and after it. Untouched pages cost no memory.
constexpr uint32_t kSlotCount = 1U << 21;
uint32_t g_NextFree[kSlotCount];
uint32_t g_FirstFree = 0;
uint32_t g_SlotsUsed = 1;  // slot 0 belongs to the empty token

uint32_t TakeSlot() {
    if (g_FirstFree != 0) {
        const uint32_t slot = g_FirstFree;
        g_FirstFree = g_NextFree[slot];
        return slot;
    }
    if (g_SlotsUsed == kSlotCount) {
        throw std::length_error("too many live objects");
    }
    return g_SlotsUsed++;
}

}  // namespace

uint32_t Detail::g_Generations[kSlotCount];

void Detail::ThrowDeadReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the '*'
    throw DeadReference("the " + name + " is missing or was destroyed");
}

Referable::Referable() {
    m_Life.slot = TakeSlot();
    m_Life.generation = Detail::g_Generations[m_Life.slot];
}

Referable::~Referable() {
    ExpireReferences();
}

void Referable::ExpireReferences() {
    if (m_Life.IsAlive()) {
        ++Detail::g_Generations[m_Life.slot];
        g_NextFree[m_Life.slot] = g_FirstFree;
        g_FirstFree = m_Life.slot;
    }
}

}  // namespace Engine
