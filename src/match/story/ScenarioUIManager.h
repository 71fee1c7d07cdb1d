#pragma once

#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/match/story/AdventureTypes.h"

namespace Engine {
class Button;
class Camera;
class Label;
class Panel;
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;

/// The talk window of the story player: the balloon of the line's kind, the speaker's name, the message typing
/// itself out with the speaker's face tags, and the next arrow. A tap completes the text, or goes to the next line.
class ScenarioUIManager final : public SingletonComponent<ScenarioUIManager> {
public:
    static constexpr const char* FORMAT_FUKIDASHI_BG = "tour_meeting_hukidashi_{0}";
    /// Seconds of game time between two typing steps.
    static constexpr float kTypingStep = 0.025F;

    void Setup();
    void SetupForCareer();
    void Hide();
    void ShowNextScenario(const ScenarioDataModel& row);
    /// The tap on the window.
    void OnClickWindow();
    /// Completes the text at once.
    void SkipLoadText();
    void EndText();
    void SetActiveArrow(bool active);

    bool IsTalkEnd() const { return m_IsTalkEnd; }
    void SetIsTalkEnd(bool value) { m_IsTalkEnd = value; }
    Ref<Engine::Button> WindowButton() const { return m_Button; }
    const std::vector<Ref<Engine::Camera>>& Cameras() const { return m_Cameras; }
    /// The processed text of the line, and the part shown so far.
    const std::string& Message() const { return m_Message; }
    const std::string& NowMessage() const { return m_NowMessage; }
    const std::vector<Adventure::ScenarioTag>& EffectTags() const { return m_EffectTags; }

protected:
    void Initialize() override;

private:
    void InitText();
    void SetFukidashi(Adventure::FUKIDASHI_TYPE type);
    Routine TypeStep(uint64_t line);
    void PlayTagAction();
    void SetNowText();

    bool m_IsTalkEnd = false;
    Ref<Engine::Panel> m_2dpanel;
    Ref<Engine::Label> m_CharaName;
    Ref<Engine::Label> m_BodyText;
    Ref<Engine::Sprite> m_NameBackground;
    Ref<Engine::Sprite> m_BodyBackground;
    Ref<Engine::Sprite> m_Arrow;
    Ref<Engine::TextureWidget> m_CharaTexture;
    Ref<Engine::Button> m_Button;
    std::string m_Message;
    std::string m_NowMessage;
    std::string m_CurrentTalkChara;
    int m_MessageLengh = 1;
    Adventure::FUKIDASHI_TYPE m_FukidashiType = Adventure::FUKIDASHI_TYPE::NORMAL;
    Ref<AdventureCharaAvatar> m_Avatar;
    std::vector<Adventure::ScenarioTag> m_EffectTags;
    std::vector<Ref<Engine::Camera>> m_Cameras;
    /// Counts the lines shown, so that the typing of a line that has been replaced stops.
    uint64_t m_Line = 0;

    REFLECT(ScenarioUIManager, Component, m_2dpanel, m_CharaName, m_BodyText, m_NameBackground, m_BodyBackground,
            m_Arrow, m_CharaTexture, m_Button, OnClickWindow)
};

}  // namespace Korvex
