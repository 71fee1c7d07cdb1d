#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "src/match/ai/tree/Message.h"
#include "src/match/ai/tree/NodeID.h"

namespace Korvex::AI {

/// A node of a state tree: a leaf state, a layer or a role's root.
class INode {
public:
    virtual ~INode() = default;
    virtual INode* Parent() const = 0;
    virtual void SetParent(INode* parent) = 0;
    virtual void OnEnter() = 0;
    /// One fixed step while active.
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    /// True when the node consumed the message.
    virtual bool OnMessage(const Message& msg) = 0;
    /// Back to the state after construction.
    virtual void Initialize() = 0;
    virtual NodeID ID() const = 0;
};

/// A character's mind: the root node of its role's tree, and the messages waiting for it. It advances once per fixed
/// step, when its controller steps it; a switch of node happens at the end of that step.
class Brain {
public:
    Brain();

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool active) { m_IsActive = active; }
    INode* ActiveNode() const { return m_ActiveNode; }

    /// Delivers the queued messages to the active node, updates it, then applies a pending switch.
    void Update();
    /// The switch happens at the end of the next active update; the last request wins.
    void SetState(INode* node);
    /// Queues a copy while the brain is active and has a node; otherwise the message is dropped.
    void HandleMessage(const Message& msg);
    /// Inactive, no node, nothing pending or queued. The active node does not exit.
    void Clear();
    int QueuedMessageCount() const { return static_cast<int>(m_ListReceivedMessage.size()); }

private:
    bool m_IsActive = false;
    INode* m_ActiveNode = nullptr;
    INode* m_NextNode = nullptr;
    bool m_IsDirty = false;
    std::vector<std::unique_ptr<Message>> m_ListReceivedMessage;
    std::deque<std::unique_ptr<Message>> m_UnUsedMessageQueue;
};

}  // namespace Korvex::AI
