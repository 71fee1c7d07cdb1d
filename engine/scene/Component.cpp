/*
 * Turns a component's flags into hook calls. SetEnabled and activation both end in SyncWithFlags,
 * which compares what the flags ask for with the state last reached and runs only the hooks that
 * lie between. Every hook started here goes through RunHook, so one that throws does not stop its
 * caller.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guarded.h"
#include "engine/base/TypeName.h"
#include "engine/scene/ComponentCensus.h"
#include "engine/scene/HookPasses.h"
#include "engine/scene/RoutineScheduler.h"

namespace Engine {

REGISTER(Component)

Component::~Component() {
    // The stored type is needed here: in this destructor typeid(*this) would name Component, not
    // the derived class that was counted.
    if (m_CountedAs) {
        ComponentCensus::Uncount(*this, *m_CountedAs);
    }
}

void Component::AttachTo(SceneObject& object) {
    m_Object = &object;
    if (!m_CountedAs) {
        m_CountedAs = &typeid(*this);
        ComponentCensus::Count(*this, *m_CountedAs);
    }
}

std::string Component::Describe() const {
    return TypeName(typeid(*this)) + " on " + m_Object->Path();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled) {
        SceneObject::NoteTreeChange();
        m_Object->NoteChange();
        RunHook(&Component::OnEnabledFlagChanged);
    }
    // Before creation only the flag is stored; activation makes the first sync.
    if (m_HasBeenCreated) {
        SyncWithFlags();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Object->ActiveInHierarchy() || m_IsBeingDestroyed) {
        return {};
    }
    m_MayHaveRoutines = true;
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_MayHaveRoutines, false)) {
        RoutineScheduler::StopAll(*this);
    }
}

void Component::SyncWithFlags() {
    const auto isActive = [this] { return m_Object->ActiveInHierarchy() && !m_IsBeingDestroyed; };
    if (!m_HasBeenCreated && isActive()) {
        m_HasBeenCreated = true;
        m_CreationOrder = HookPasses::NextCreationOrder();
        RunHook(&Component::OnCreated);
    }
    // The activity is asked again because OnCreated may have deactivated or destroyed the object.
    const bool shouldLive = m_HasBeenCreated && m_Enabled && isActive();
    if (shouldLive != m_IsLive) {
        // Set before the hook, so that an OnEnabled which calls SetEnabled(false) gets its
        // OnDisabled from the nested sync.
        m_IsLive = shouldLive;
        if (shouldLive) {
            HookPasses::Enter(*this);
        }
        RunHook(shouldLive ? &Component::OnEnabled : &Component::OnDisabled);
    }
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(Describe().c_str());
    }
}

}  // namespace Engine
