/*
 * Guards a state's stay steps with the finished flag and derives its printable name.
 */
#include "src/game/director/StateBase.h"

#include "engine/base/TypeName.h"

namespace Korvex {

void StateBase::OnBegin() {
    // Cleared before OnEnter, so a state that finishes during its own entry stays finished and is
    // not stepped.
    m_Finish = false;
    OnEnter();
}

void StateBase::OnUpdate() {
    if (!m_Finish) OnStay();
}

void StateBase::Finish() {
    m_Finish = true;
    OnFinish();
}

std::string StateBase::ToString() const {
    const std::string name = Engine::TypeName(typeid(*this));
    // "Korvex::Opening" gives "Opening"; without a colon, rfind returns npos, which plus one wraps
    // to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Korvex
