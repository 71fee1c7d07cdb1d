#pragma once

#include <deque>
#include <string>

#include "src/audio/SoundId.h"
#include "src/audio/voices/AudioObject.h"
#include "src/core/text/MessageIdFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;
class AppUITalkLabel;

/// The announcer's commentary window: queued lines type themselves out one after another while the speaker's mouth
/// moves, each with its voice or the typing sound, over a news headline. Each press of the system skip button, or tap
/// on the window, first finishes the line being typed, then moves to the next; after the last the window closes and the
/// owner hears of it.
class UICareerMonthCommentary final : public KuiPanel {
public:
    NESTED_ENUM(State, int, Idle, Talk)

    struct CommentData {
        std::string Message;
        SoundId::Announcer SoundKey = SoundId::Announcer::None;
    };

    static constexpr size_t kCapacity = 8;
    /// Seconds after Play before the headline fades in, and the length of the fade.
    static constexpr float kHeadlineDelay = 0.24F;
    static constexpr float kHeadlineFade = 0.1F;
    static constexpr float kTypingVolume = 0.65F;

    void Add(std::string message, SoundId::Announcer soundKey);
    void AddByMessageId(MessageId messageId) { AddByMessageId(messageId, SoundId::Announcer::None); }
    void AddByMessageId(MessageId messageId, SoundId::Announcer soundKey);
    void AddByMessageKey(const std::string& messageIdAsString) {
        AddByMessageKey(messageIdAsString, SoundId::Announcer::None);
    }
    void AddByMessageKey(const std::string& messageIdAsString, SoundId::Announcer soundKey);
    void SetName(const std::string& name);
    void SetNewsText(const std::string& text);
    void SetAvatar(Ref<AdventureCharaAvatar> avatar) { m_Avatar = std::move(avatar); }

    /// Plays the queue; `onComplete` runs once the last line has been dismissed, or at once for an empty queue.
    virtual void Play(Action onComplete);
    /// The current line has been typed out completely.
    bool IsFinished() const;
    /// Finishes typing the current line at once.
    void Skip();
    void HideNews();
    /// The skip button's press: finishes the line, or goes on to the next, or closes after the last.
    void Advance();
    /// A tap on the window, as the arrow invites: the skip button's press, once the first line has begun.
    void OnPushWindow();

    State CurrentState() const { return m_state; }
    size_t QueuedLineCount() const { return m_Commentaries.size(); }
    /// Whether a run of the queue is under way.
    bool IsPlaying() const { return m_IsPlaying; }

    void Hide() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void StartFirstLine();
    void PlayLine(const CommentData& line);
    void GoIdle();
    void Close();
    Ref<AdventureCharaAvatar> Speaker() const;

    Ref<Engine::Sprite> m_arrowSprite;
    Ref<Engine::Label> m_nameLabel;
    Ref<AppUITalkLabel> m_commentaryLabel;
    Ref<SceneObject> m_NewsEffectRoot;
    Ref<Engine::Label> m_TextLabel;
    /// The band under the headline, shown only while there is a headline on it.
    Ref<SceneObject> m_NewsBand;
    Ref<AdventureCharaAvatar> m_Avatar;
    State m_state = State::Idle;
    std::deque<CommentData> m_Commentaries;
    AudioHandle m_TextAudio;
    bool m_HasSound = false;
    bool m_IsPlaying = false;
    /// The run's first line has begun: before it, while the voices load, a tap has no line to move on.
    bool m_LineStarted = false;
    bool m_LoadedVoices = false;
    Action m_onComplete;

    REFLECT(UICareerMonthCommentary, KuiPanel, m_arrowSprite, m_nameLabel, m_commentaryLabel, m_NewsEffectRoot,
            m_TextLabel, m_NewsBand, OnPushWindow)
};

}  // namespace Korvex
