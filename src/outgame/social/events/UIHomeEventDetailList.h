#pragma once

#include <memory>
#include <string>

#include "src/data/records/EventRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;
class UIListAnimationHelper;

/// One stage of an event: its mission's name, its clear condition and its new and cleared marks.
class UIHomeEventDetailListItem final : public Component {
public:
    static constexpr const char* kTemplate = "UIHomeEventDetailListItem";
    /// The pitch of the rows.
    static constexpr float Height = 190.0F;
    using StageCallback = Callback<void(std::shared_ptr<QuestStageModel>)>;

    static Ref<UIHomeEventDetailListItem> InstantiateUIHomeEventDetailListItem(Ref<SceneObject> parent);
    /// The clear condition: the server's text with the tries as {0} and the target as {1}; a text that is no
    /// pattern shows as it stands.
    static std::string ConditionText(const QuestMissionModel& mission);

    void Setup(std::shared_ptr<QuestStageModel> stage, StageCallback onSelectItem);
    void OnPushItem();

    Ref<Engine::Label> TitleLabel() const { return m_TitleLabel; }
    Ref<Engine::Label> ConditionLabel() const { return m_ConditionLabel; }

private:
    Ref<SceneObject> m_NewIcon;
    Ref<SceneObject> m_ClearIcon;
    Ref<Engine::Label> m_TitleLabel;
    Ref<Engine::Label> m_ConditionLabel;
    std::shared_ptr<QuestStageModel> m_Qsm;
    StageCallback m_OnSelectItem;

    REFLECT(UIHomeEventDetailListItem, Component, m_NewIcon, m_ClearIcon, m_TitleLabel, m_ConditionLabel, OnPushItem)
};

/// The stages of one event's position, each of which can be chosen whatever its state; an event that has ended
/// closes the list with a notice instead.
class UIHomeEventDetailList final : public UIHomePanel {
public:
    static constexpr const char* kTemplate = "UIHomeEventDetailList";
    static constexpr int kListAnimationCapacity = 8;
    static constexpr float kBeltHeight = -150;
    static constexpr float kSlideFromX = 1000;

    using StadiumPtr = std::shared_ptr<EventQuestStadiumModel>;
    using PositionPtr = std::shared_ptr<QuestPositionModel>;
    using StagePtr = std::shared_ptr<QuestStageModel>;
    using SelectCallback = Callback<void(StadiumPtr, PositionPtr, StagePtr)>;
    using InfoCallback = Callback<void(StadiumPtr)>;

    static Ref<UIHomeEventDetailList> InstantiateUIHomeEventDetailList(Ref<SceneObject> parent);
    static void DestroyChildren(Ref<SceneObject> parent);

    void SetParam(StadiumPtr stadium, PositionPtr position);
    void Open(SelectCallback onSelectItem, InfoCallback onPushInfo, Action onPushBack);
    void Open(StadiumPtr stadium, PositionPtr position, SelectCallback onSelectItem, InfoCallback onPushInfo,
              Action onPushBack);
    /// False, after the notice that the event has ended, when it has.
    bool Validate();
    using UIHomePanel::Setup;
    void Setup(const std::vector<QuestStageModel>& stages);
    /// The shown stage of the row; the position keeps it, so that a state written into it stays.
    void OnSelectItem(StagePtr stage);
    void OnPushInfo();
    void OnPushBack();
    void Close();

    bool HeaderOnlyUVAnimation() const { return m_HeaderOnlyUVAnimation; }
    void SetHeaderOnlyUVAnimation(bool value) { m_HeaderOnlyUVAnimation = value; }
    const StadiumPtr& SelectedStadium() const { return m_SelectEqsm; }
    const PositionPtr& SelectedPosition() const { return m_SelectQpm; }
    Ref<SceneObject> ListItemRoot() const { return m_ListItemRoot; }

protected:
    void Initialize() override;

private:
    StadiumPtr m_SelectEqsm;
    PositionPtr m_SelectQpm;
    Ref<KuiAnimationPlayer> m_KuiAnimationPlayer;
    Ref<BeltHeaderAnimationHelper> m_BeltHeaderAnimationHelper;
    Ref<AppUITexture> m_Title;
    Ref<SceneObject> m_ListItemRoot;
    std::shared_ptr<UIListAnimationHelper> m_UIListAnimationHelper;
    SelectCallback m_OnSelectItem;
    InfoCallback m_OnPushInfo;
    Action m_OnPushBack;
    bool m_HeaderOnlyUVAnimation = false;

    REFLECT(UIHomeEventDetailList, UIHomePanel, m_KuiAnimationPlayer, m_BeltHeaderAnimationHelper, m_Title,
            m_ListItemRoot, OnPushInfo, OnPushBack)
};

}  // namespace Korvex
