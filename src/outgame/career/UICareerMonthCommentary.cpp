/*
 * Runs a queue of comment lines through a talk and idle cycle. Play shows the window, loads the
 * voices if a line needs them and hands over to StartFirstLine; from there Advance, reached from
 * the skip button or a tap, takes each further line through PlayLine until Close reports the end.
 * OnUpdate watches the typing and the sound, and GoIdle stops the mouth and brings up the arrow.
 * Lines have to be queued before Play, since an empty queue ends the run at once.
 */
#include "src/outgame/career/UICareerMonthCommentary.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/outgame/career/report/CareerMonthCharaManager.h"
#include "src/outgame/career/report/ReportEffects.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/AppUILabel.h"

namespace Korvex {

REGISTER(UICareerMonthCommentary)

void UICareerMonthCommentary::Initialize() {
    m_Commentaries.clear();
    KuiTools::SetAlpha(m_TextLabel, 0);
    // The intro of the career's end report plays its comment with no headline: no empty band stands over it.
    KuiTools::SetActive(m_NewsBand, m_TextLabel && !m_TextLabel->Text().empty());
}

void UICareerMonthCommentary::Add(std::string message, SoundId::Announcer soundKey) {
    m_Commentaries.push_back({std::move(message), soundKey});
}

// Without a message manager the message's key is queued as the text, so the line still plays.
void UICareerMonthCommentary::AddByMessageId(MessageId messageId, SoundId::Announcer soundKey) {
    const Ref<MessageManager> messages = MessageManager::I();
    Add(messages ? messages->GetMessage(messageId) : MessageKey(messageId), soundKey);
}

void UICareerMonthCommentary::AddByMessageKey(const std::string& messageIdAsString, SoundId::Announcer soundKey) {
    const Ref<MessageManager> messages = MessageManager::I();
    Add(messages ? messages->GetMessage(std::string_view(messageIdAsString)) : messageIdAsString, soundKey);
}

void UICareerMonthCommentary::SetName(const std::string& name) {
    KuiTools::SetLabelText(m_nameLabel, name);
}

void UICareerMonthCommentary::SetNewsText(const std::string& text) {
    KuiTools::SetLabelText(m_TextLabel, text);
    KuiTools::SetActive(m_NewsBand, !text.empty());
}

// An avatar given by SetAvatar goes before the report's reporter. The choice is made anew on each
// call and may be null, which the callers check.
Ref<AdventureCharaAvatar> UICareerMonthCommentary::Speaker() const {
    if (m_Avatar) return m_Avatar;
    const Ref<CareerMonthCharaManager> chara =
        CareerMonthCharaManager::IsValid() ? CareerMonthCharaManager::I() : nullptr;
    return chara ? chara->ReporterAvatar() : nullptr;
}

void UICareerMonthCommentary::Play(Action onComplete) {
    if (m_Commentaries.empty()) {
        if (onComplete) onComplete();
        return;
    }
    m_onComplete = std::move(onComplete);
    m_IsPlaying = true;
    if (!IsShow()) Show();
    ReportEffects::Show(ReportEffects::Kind::News, m_NewsEffectRoot);

    bool voiced = false;
    // One voiced line is enough to load the voices for the whole run; the lines without a voice
    // still use the typing sound.
    for (const CommentData& line : m_Commentaries) voiced = voiced || line.SoundKey != SoundId::Announcer::None;
    if (voiced) {
        m_LoadedVoices = true;
        // The first line waits for the voices. Until it begins `m_LineStarted` stays false and
        // OnPushWindow ignores taps.
        TutorialEventUIManager::LoadAnnouncerVoice(Bind(this, &UICareerMonthCommentary::StartFirstLine));
    } else {
        StartFirstLine();
        if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Career::CareerResult_Label);
    }

    const Ref<Engine::Label> headline = m_TextLabel;
    // The headline is fully visible 0.34 seconds after Play: 0.24 of delay and 0.1 of fade. The
    // tween's functions hold the label and check it on each call, as it may go away during the
    // fade.
    Engine::Tweens::DelayedCall(kHeadlineDelay, Bind(this, [headline] {
                                    if (!headline) return;
                                    Engine::Tweens::To<float>(
                                        [headline] { return headline ? headline->Alpha() : 1.0F; },
                                        [headline](float alpha) {
                                            if (headline) headline->SetAlpha(alpha);
                                        },
                                        1.0F, kHeadlineFade)
                                        .SetUnscaled()
                                        .SetTarget(Ref<Referable>(headline));
                                }));
}

void UICareerMonthCommentary::StartFirstLine() {
    if (m_Commentaries.empty()) {
        Close();
        return;
    }
    // The line is copied before pop_front, which destroys the queue's element and would leave a
    // reference dangling.
    const CommentData line = m_Commentaries.front();
    m_Commentaries.pop_front();
    m_LineStarted = true;
    PlayLine(line);
    if (UIManager::IsValid()) UIManager::I()->ShowSkipButton(Bind(this, &UICareerMonthCommentary::Advance));
}

void UICareerMonthCommentary::PlayLine(const CommentData& line) {
    if (m_commentaryLabel) m_commentaryLabel->Play(line.Message);
    if (const Ref<AdventureCharaAvatar> speaker = Speaker()) speaker->ChangeMouth(true);
    // The previous line's sound is stopped first, since a line can be moved on while its voice is
    // still talking.
    m_TextAudio.Stop();
    m_TextAudio = {};
    m_HasSound = false;
    if (SoundManager::IsValid()) {
        m_TextAudio = line.SoundKey == SoundId::Announcer::None
                          ? SoundManager::I()->PlaySe(SoundId::UISE::Text_OneShot, kTypingVolume)
                          : SoundManager::I()->PlaySe(line.SoundKey, 1);
        // A sound that could not be started counts as none; OnUpdate then waits for the typing
        // alone.
        m_HasSound = static_cast<bool>(m_TextAudio);
    }
    KuiTools::SetActive(m_arrowSprite, false);
    m_state = State::Talk;
}

bool UICareerMonthCommentary::IsFinished() const {
    return !m_commentaryLabel || m_commentaryLabel->IsFinished();
}

void UICareerMonthCommentary::Skip() {
    if (m_commentaryLabel) m_commentaryLabel->Skip();
}

// With two lines queued and each press made during typing, the first press completes line one, the
// second starts line two, the third completes it and the fourth closes the window.
void UICareerMonthCommentary::Advance() {
    if (!IsFinished()) {
        Skip();
        return;
    }
    if (!m_Commentaries.empty()) {
        const CommentData line = m_Commentaries.front();
        m_Commentaries.pop_front();
        PlayLine(line);
        return;
    }
    Close();
}

void UICareerMonthCommentary::OnPushWindow() {
    if (m_IsPlaying && m_LineStarted) Advance();
}

// GoIdle comes first, so that the mouth and the sound stop before the window goes.
void UICareerMonthCommentary::Close() {
    GoIdle();
    KuiTools::SetAlpha(m_TextLabel, 0);
    KuiPanel::Hide();
    if (UIManager::IsValid()) UIManager::I()->HideSkipButton();
    m_IsPlaying = false;
    m_LineStarted = false;
    // The callback is moved out and the run's flags are reset before it is called, so it may queue
    // new lines and call Play again without its new callback being wiped.
    Action done = std::move(m_onComplete);
    m_onComplete = {};
    if (done) done();
}

void UICareerMonthCommentary::OnUpdate() {
    if (m_state != State::Talk || !IsFinished()) return;
    // A voice that outlasts the typing keeps the mouth moving: text done after 2 seconds with a
    // voice of 3 goes idle at 3. A skipped line goes idle at once, cutting its voice.
    const bool skipped = m_commentaryLabel && m_commentaryLabel->IsSkiped();
    if (skipped || !m_HasSound || !m_TextAudio.IsPlayingSound()) GoIdle();
}

void UICareerMonthCommentary::GoIdle() {
    if (m_state != State::Talk) return;
    if (const Ref<AdventureCharaAvatar> speaker = Speaker()) speaker->ChangeMouth(false);
    m_TextAudio.Stop();
    m_TextAudio = {};
    KuiTools::SetActive(m_arrowSprite, true);
    m_state = State::Idle;
}

void UICareerMonthCommentary::HideNews() {
    ReportEffects::Hide(ReportEffects::Kind::News);
    KuiTools::SetActive(m_NewsEffectRoot, false);
    KuiTools::SetActive(m_TextLabel, false);
    KuiTools::SetActive(m_NewsBand, false);
}

// Hides the window without ending the run: the completion callback and the skip button are left to
// Close.
void UICareerMonthCommentary::Hide() {
    KuiTools::SetAlpha(m_TextLabel, 0);
    KuiPanel::Hide();
}

void UICareerMonthCommentary::OnDestroyed() {
    m_TextAudio.Stop();
    // A scene that leaves while its announcer still talks (the news studio's own skip) takes the window with it: the
    // system skip button that moved it on would otherwise stay up over the next scene, in front of its own buttons.
    if (m_LineStarted && UIManager::IsValid()) UIManager::I()->HideSkipButton();
    if (m_LoadedVoices) TutorialEventUIManager::UnloadAnnouncerVoice();
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
