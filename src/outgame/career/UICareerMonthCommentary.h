#pragma once

#include <string>
#include <vector>

#include "src/audio/SoundId.h"
#include "src/core/text/MessageIdFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

class AdventureCharaAvatar;

/// The announcer's commentary window: lines queued with their voices are played one after another while the
/// announcer's avatar talks, and the owner hears when the last has been read.
class UICareerMonthCommentary final : public KuiPanel {
public:
    /// Seconds for each letter as a line types itself out, and the pause after a whole line.
    static constexpr float kSecondsPerLetter = 0.06F;
    static constexpr float kLinePause = 1.6F;

    void SetAvatar(Ref<AdventureCharaAvatar> avatar) { m_Avatar = std::move(avatar); }
    /// Queues the text of `messageId` with its voice.
    void AddByMessageId(MessageId messageId, SoundId::Announcer soundKey);
    void AddLine(std::string text, SoundId::Announcer soundKey);
    void SetNewsText(const std::string& text);
    /// Shows the window and plays the queued lines; `onComplete` follows the last.
    void Play(Action onComplete);

    size_t QueuedLineCount() const { return m_Lines.size(); }
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void Initialize() override {}

private:
    struct Line {
        std::string text;
        SoundId::Announcer voice;
    };

    Routine PlayLines(Action onComplete);

    Ref<Engine::Label> m_Text;
    Ref<Engine::Label> m_NewsText;
    Ref<AdventureCharaAvatar> m_Avatar;
    std::vector<Line> m_Lines;
    bool m_IsPlaying = false;
    RoutineHandle m_Playing;

    REFLECT(UICareerMonthCommentary, KuiPanel, m_Text, m_NewsText)
};

}  // namespace Korvex
