/*
 * Runs one node at a time and feeds it messages out of a stock of reusable objects.
 * `HandleMessage` stores a copy, and the next `Update` delivers it, lets the node update, and then
 * carries out a switch asked for through `SetState`.
 */
#include "src/match/ai/Brain.h"

namespace Korvex::AI {

namespace {

constexpr int kMessageStock = 8;

}  // namespace

Brain::Brain() {
    m_ListReceivedMessage.reserve(kMessageStock);
    for (int i = 0; i < kMessageStock; ++i) m_UnUsedMessageQueue.push_back(std::make_unique<Message>());
}

void Brain::Update() {
    if (!m_IsActive) return;
    if (m_ActiveNode) {
        // Messages sent while the node runs wait for the next step.
        const size_t count = m_ListReceivedMessage.size();
        // Taken out of the list first, since a node may add to that list from inside `OnMessage`.
        std::vector<std::unique_ptr<Message>> delivering;
        delivering.reserve(count);
        for (size_t i = 0; i < count; ++i) delivering.push_back(std::move(m_ListReceivedMessage[i]));
        m_ListReceivedMessage.erase(m_ListReceivedMessage.begin(), m_ListReceivedMessage.begin() + count);
        for (auto& message : delivering) {
            m_ActiveNode->OnMessage(*message);
            m_UnUsedMessageQueue.push_back(std::move(message));
        }
        m_ActiveNode->OnUpdate();
    }
    if (m_IsDirty) {
        // The switch waits until the node has finished its update. Messages that came in during
        // this step go to the new node.
        if (m_ActiveNode) m_ActiveNode->OnExit();
        if (m_NextNode) m_NextNode->OnEnter();
        m_ActiveNode = m_NextNode;
        m_NextNode = nullptr;
        m_IsDirty = false;
    }
}

void Brain::SetState(INode* node) {
    // Of several calls within one step the last wins; null leaves the brain without a node.
    m_NextNode = node;
    m_IsDirty = true;
}

void Brain::HandleMessage(const Message& msg) {
    if (!m_IsActive || !m_ActiveNode) return;
    std::unique_ptr<Message> copy;
    if (m_UnUsedMessageQueue.empty()) {
        // The stock is no limit: extra messages join it after use.
        copy = std::make_unique<Message>();
    } else {
        copy = std::move(m_UnUsedMessageQueue.front());
        m_UnUsedMessageQueue.pop_front();
    }
    copy->CopyFrom(msg);
    m_ListReceivedMessage.push_back(std::move(copy));
}

void Brain::Clear() {
    m_IsActive = false;
    m_ActiveNode = nullptr;
    m_NextNode = nullptr;
    m_IsDirty = false;
    for (auto& message : m_ListReceivedMessage) m_UnUsedMessageQueue.push_back(std::move(message));
    m_ListReceivedMessage.clear();
}

}  // namespace Korvex::AI
