#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// Which root of the match scene a controller belongs to.
NAMED_ENUM(RootType, int, Batting, Pitching)

/// Base of the match's character controllers: each is listed with the match manager, under an index that is not
/// reused within the match, from its creation until it is destroyed.
class RootLinkedController : public Component {
public:
    /// -1 until the match manager has listed it.
    int ControllerIndex() const { return m_LinkedIndex; }
    /// Runs once, when the object is created: lists the controller with the match manager, if there is one.
    virtual void Initialize();

protected:
    void OnCreated() override { Initialize(); }
    void OnDestroyed() override;

private:
    RootType m_LinkedRootType = RootType::Batting;
    int m_LinkedIndex = -1;

    REFLECT(RootLinkedController, Component, m_LinkedRootType)
};

}  // namespace Korvex
