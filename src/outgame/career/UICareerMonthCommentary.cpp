#include "src/outgame/career/UICareerMonthCommentary.h"

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/outgame/title/AdventureCharaAvatar.h"

namespace Korvex {

REGISTER(UICareerMonthCommentary)

void UICareerMonthCommentary::AddByMessageId(MessageId messageId, SoundId::Announcer soundKey) {
    const Ref<MessageManager> messages = MessageManager::I();
    AddLine(messages ? messages->GetMessage(messageId) : MessageKey(messageId), soundKey);
}

void UICareerMonthCommentary::AddLine(std::string text, SoundId::Announcer soundKey) {
    m_Lines.push_back({std::move(text), soundKey});
}

void UICareerMonthCommentary::SetNewsText(const std::string& text) {
    if (m_NewsText) m_NewsText->SetText(text);
}

void UICareerMonthCommentary::Play(Action onComplete) {
    Show();
    m_Playing.Stop();
    m_Playing = StartRoutine(PlayLines(std::move(onComplete)));
}

Routine UICareerMonthCommentary::PlayLines(Action onComplete) {
    m_IsPlaying = true;
    const std::vector<Line> lines = std::move(m_Lines);
    m_Lines.clear();
    for (const Line& line : lines) {
        if (SoundManager::IsValid() && line.voice != SoundId::Announcer::None) SoundManager::I()->PlaySe(line.voice);
        if (m_Avatar) m_Avatar->ChangeMouth(true);
        // The line types itself out a letter at a time, in the game's letters (UTF-16 units).
        const std::u16string letters = Engine::Text::ToUtf16(line.text);
        for (size_t shown = 1; shown <= letters.size(); ++shown) {
            if (m_Text) m_Text->SetText(Engine::Text::FromUtf16(letters.substr(0, shown)));
            co_await Seconds(kSecondsPerLetter);
        }
        if (m_Avatar) m_Avatar->ChangeMouth(false);
        co_await Seconds(kLinePause);
    }
    m_IsPlaying = false;
    if (onComplete) onComplete();
}

}  // namespace Korvex
