/*
 * Declares a challenge row that is filled from a UserChallengeDataModel and reports taps through
 * its two click handlers. Its labels, roots, slider and buttons are reflected members, while the
 * accessors hand out some of them for reading without letting a caller replace them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/outgame/social/challenges/UIChallengeItemBase.h"

namespace Engine {
class Button;
class Label;
class ProgressBar;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIUserIncentiveItem;

/// A current challenge: its name, the progress toward its target or the button that takes its reward, the reward,
/// and the time left of a daily challenge.
class UIChallengeTopItem final : public UIChallengeItemBase {
public:
    // Shares its spelling with the class, so renaming one does not rename the other.
    static constexpr const char* kTemplate = "UIChallengeTopItem";

    void SetParentWidget(Ref<Engine::Widget> parent) override;
    void Draw() override;
    void SetChallengeData(const UserChallengeDataModel& data);
    // Takes the same model as SetChallengeData, while the overload below takes nothing and so can
    // depend only on what the row already holds.
    void SetEffect(const UserChallengeDataModel& data);
    void SetEffect();
    void HideAllEffect();
    void OnClick();
    void OnClickGet();

    Ref<SceneObject> ProgressRoot() const { return m_progressRoot; }
    Ref<SceneObject> ClearRoot() const { return m_clearRoot; }
    Ref<SceneObject> NewRoot() const { return m_newRoot; }
    Ref<Engine::Label> LimitLabel() const { return m_limitLabel; }
    Ref<Engine::Label> ProgressLabel() const { return m_progressLabel; }
    Ref<Engine::ProgressBar> Slider() const { return m_slider; }
    Ref<Engine::Button> ClearButton() const { return m_clearButton; }

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    Ref<Engine::Label> m_titleLabel;
    Ref<Engine::Label> m_limitLabel;
    Ref<SceneObject> m_progressRoot;
    Ref<Engine::Label> m_progressLabel;
    Ref<Engine::ProgressBar> m_slider;
    Ref<SceneObject> m_mainRoot;
    Ref<SceneObject> m_newRoot;
    Ref<SceneObject> m_clearRoot;
    Ref<Engine::Widget> m_incentiveRoot;
    Ref<Engine::Label> m_incentiveCountLabel;
    Ref<Engine::Button> m_clearButton;
    std::vector<Ref<SceneObject>> m_effectObjs;
    Ref<Engine::Button> m_button;
    Ref<UIUserIncentiveItem> m_incentiveIcon;
    // Stays 0 until code assigns it, so 0 has to be told apart from a real end time.
    int64_t m_dialyEndAt = 0;
    std::string CHALLENGE_TIMESTAMP;
    std::string EXPIRED_CHALLENGE_TEXT;

    // m_incentiveIcon, m_dialyEndAt and the two strings are not in this list, so reflection does
    // not know them and code has to fill them. A new widget member or click handler that the
    // template refers to must be added here as well as declared above.
    REFLECT(UIChallengeTopItem, UIChallengeItemBase, m_titleLabel, m_limitLabel, m_progressRoot, m_progressLabel,
            m_slider, m_mainRoot, m_newRoot, m_clearRoot, m_incentiveRoot, m_incentiveCountLabel, m_clearButton,
            m_effectObjs, m_button, OnClick, OnClickGet)
};

}  // namespace Korvex
