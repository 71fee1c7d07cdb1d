#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/outgame/home/panels/UIHomePanel.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;
class UIUserIncentiveItem;

/// A reward slot of the confirmation: the reward's name, count and icon.
class UIHomeEventIncentiveItem final : public KuiObject {
public:
    /// The picture that a reward shows: a material player as the material of his profile, anything else as itself.
    static std::pair<PresentType, uint64_t> IconOf(const UserIncentiveModel& incentive);

    using KuiObject::Setup;
    void Setup(const UserIncentiveModel& incentive);

    Ref<Engine::Label> NameLabel() const { return m_nameLabel; }
    Ref<Engine::Label> NumLabel() const { return m_numLabel; }
    Ref<UIUserIncentiveItem> Icon() const { return m_item; }

protected:
    void Initialize() override {}

private:
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Label> m_numLabel;
    Ref<Engine::Widget> m_iconWidget;
    Ref<SceneObject> m_iconRoot;
    Ref<UIUserIncentiveItem> m_item;

    REFLECT(UIHomeEventIncentiveItem, KuiObject, m_nameLabel, m_numLabel, m_iconWidget, m_iconRoot)
};

/// The confirmation of an event stage: the mission's name, its three rule lines, its rewards and the effect of its
/// mini-game. Decide starts the quest.
class UIHomeEventConfirm final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Decide = 0, Back = 1)
    using ResultCallback = Callback<void(Result)>;

    static constexpr const char* kTemplate = "UIHomeEventConfirm";
    static constexpr float kBeltHeight = -150;

    /// The rule line's text as a pattern with the line (1 to 3) as {0} and the mode's number as {1}, then with each
    /// "<try>" and "<achieve>" replaced by the tries and the target; a malformed pattern keeps its text.
    static std::string ConvertRuleMessage(const std::string& text, const QuestStageModel& stage, int line);
    /// The asset of a mode's effect in "Effects/ef-Quest".
    static std::string EffectName(QuestModeType mode);

    void Open(std::shared_ptr<QuestStageModel> stage, ResultCallback onResult);
    void SetupIncentive(const QuestStageModel& stage);
    void LoadEffect(QuestModeType mode);
    void ClearEffect();
    void Close();
    void OnPushDecide();
    void OnPushBack();

    const std::vector<Ref<UIHomeEventIncentiveItem>>& Items() const { return m_item; }
    Ref<SceneObject> Effect() const { return m_effect; }

private:
    void OnEffectLoaded(Engine::AssetPtr asset);

    Ref<Engine::Label> m_subTitleLabel;
    std::vector<Ref<Engine::Label>> m_ruleLabel;
    Ref<SceneObject> m_effectRoot;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    std::vector<Ref<UIHomeEventIncentiveItem>> m_item;
    ResultCallback m_onResult;
    Ref<SceneObject> m_effect;

    REFLECT(UIHomeEventConfirm, UIHomePanel, m_subTitleLabel, m_ruleLabel, m_effectRoot, m_animationPlayer,
            m_beltAnimationHelper, m_item, OnPushDecide, OnPushBack)
};

}  // namespace Korvex
