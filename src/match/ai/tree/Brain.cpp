#include "src/match/ai/tree/Brain.h"

#include <algorithm>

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
        // Only what was queued before delivery began; a message sent meanwhile waits for the next step.
        const size_t count = m_ListReceivedMessage.size();
        size_t delivered = 0;
        // A handler may clear the brain, which takes the queue back at once.
        for (; delivered < count && delivered < m_ListReceivedMessage.size() && m_ActiveNode; ++delivered) {
            const Message* message = m_ListReceivedMessage[delivered].get();
            m_ActiveNode->OnMessage(*message);
        }
        const size_t done = std::min(delivered, m_ListReceivedMessage.size());
        for (size_t i = 0; i < done; ++i) m_UnUsedMessageQueue.push_back(std::move(m_ListReceivedMessage[i]));
        m_ListReceivedMessage.erase(m_ListReceivedMessage.begin(),
                                    m_ListReceivedMessage.begin() + static_cast<std::ptrdiff_t>(done));
        if (m_ActiveNode) m_ActiveNode->OnUpdate();
    }
    if (m_IsDirty) {
        if (m_ActiveNode) m_ActiveNode->OnExit();
        if (m_NextNode) m_NextNode->OnEnter();
        m_ActiveNode = m_NextNode;
        m_NextNode = nullptr;
        m_IsDirty = false;
    }
}

void Brain::SetState(INode* node) {
    m_NextNode = node;
    m_IsDirty = true;
}

void Brain::HandleMessage(const Message& msg) {
    if (!m_IsActive || !m_ActiveNode) return;
    std::unique_ptr<Message> copy;
    if (m_UnUsedMessageQueue.empty()) {
        // More than the stock arrived before the next update: none is lost, and the new object stays in the stock.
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
