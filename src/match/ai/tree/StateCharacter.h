#pragma once

#include <memory>
#include <vector>

#include "src/core/base/FrameCachedValue.h"
#include "src/match/ai/tree/IStateCharacter.h"
#include "src/match/ai/tree/State.h"

namespace Korvex::AI {

class DefenseWork;
class OffenseWork;

/// A layer of a character's tree: the owner and the set-up reach its own state and every child that serves a
/// character, nested layers included, so one call reaches every character state of the tree.
class StateLayerCharacter : public StateLayer, public IStateCharacter {
public:
    void SetOwner(Ref<GameCharacterController> owner) override;
    void ClearOwner() override;
    void Setup(Ref<GameCharacterController> owner) override;
    /// Without owner, then as a plain layer.
    void Initialize() override;

private:
    /// The own state and the children that serve a character, found again only when the layer has gained some.
    const std::vector<IStateCharacter*>& CharacterNodes();

    std::vector<IStateCharacter*> m_CharacterNodes;
    const State* m_NodesOwnState = nullptr;
    size_t m_NodesChildCount = 0;
    bool m_AreNodesKnown = false;
};

/// What every character state shares: whether the AI master exists, and its blackboard's two halves. The states
/// derive from `StateCharacter<T>`, which adds the owner.
class StateCharacterShared : public State {
public:
    /// Asked at most once a frame.
    static bool AIIsValid();
    static Korvex::AI::DefenseWork& DWork();
    static Korvex::AI::OffenseWork& OWork();
    static void ForgetAIIsValid();

private:
    static FrameCachedValue<bool>& s_AIIsValid();
};

/// A state that serves one character of class `T`.
template <class T>
class StateCharacter : public StateCharacterShared, public IStateCharacter {
public:
    /// Keeps the owner when it is a `T`, and none otherwise.
    void SetOwner(Ref<GameCharacterController> owner) override { m_Owner = owner.template As<T>(); }
    void ClearOwner() override { m_Owner = nullptr; }
    /// Concrete states take their owner's data here; the owner is already set.
    void Setup(Ref<GameCharacterController>) override {}

    Ref<T> Owner() const { return m_Owner; }

protected:
    /// Straight to the parent layer, at once; the result is of no interest.
    void SendMessageToParent(const Message& msg) {
        if (INode* parent = Parent()) parent->OnMessage(msg);
    }

private:
    Ref<T> m_Owner;
};

/// The root of one role's tree. The concrete root builds the top layer's own state, children and conditions in its
/// constructor, once; every call then goes through the top layer.
template <class T>
class StateCharacterRoot : public StateCharacter<T> {
public:
    StateCharacterRoot() : m_Root(std::make_unique<StateLayerCharacter>()) { m_Root->SetParent(this); }

    void OnEnter() override { m_Root->OnEnter(); }
    void OnUpdate() override { m_Root->OnUpdate(); }
    void OnExit() override { m_Root->OnExit(); }
    bool OnMessage(const Message& msg) override { return m_Root->OnMessage(msg); }
    void Initialize() override {
        SetOwner(nullptr);
        m_Root->Initialize();
    }
    void SetOwner(Ref<GameCharacterController> owner) override {
        StateCharacter<T>::SetOwner(owner);
        m_Root->SetOwner(owner);
    }
    void Setup(Ref<GameCharacterController> owner) override {
        SetOwner(owner);
        m_Root->Setup(owner);
    }

    StateLayerCharacter& RootLayer() const { return *m_Root; }

protected:
    std::unique_ptr<StateLayerCharacter> m_Root;
};

}  // namespace Korvex::AI
