#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "src/data/records/EventRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class CenterOnChild;
class Grid;
class Label;
class WrapContent;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;
class KuiAnimationPlayer;
class UIListAnimationHelper;
class UIScrollViewSwipeSound;
struct EventQuestStadiumListResponse;
struct QuestStageListResponse;

/// An event's header banner in the carousel.
class UIHomeEventListHeaderItem final : public Component {
public:
    static constexpr const char* kTemplate = "UIHomeEventListHeaderItem";

    static Ref<UIHomeEventListHeaderItem> InstantiateUIHomeEventListHeaderItem(Ref<SceneObject> parent);
    /// The banner of the event's stadium, loaded in the background.
    void Setup(const EventQuestStadiumModel& stadium);

    Ref<AppUITexture> Header() const { return m_Header; }

private:
    Ref<AppUITexture> m_Header;
    Ref<Engine::Label> m_Title;  ///< the event's name, over its picture

    REFLECT(UIHomeEventListHeaderItem, Component, m_Header, m_Title)
};

/// One banner of an event's position, with its new and cleared marks and the time until the event ends.
class UIHomeEventListItem final : public Component {
public:
    static constexpr const char* kTemplate = "UIHomeEventListItem";
    using PositionCallback = Callback<void(std::shared_ptr<QuestPositionModel>)>;

    static Ref<UIHomeEventListItem> InstantiateUIHomeEventListItem(Ref<SceneObject> parent);
    /// The text of the time left until `end` at `now`: whole days, hours and minutes, minutes and seconds, seconds,
    /// or the end of the event once nothing is left.
    static std::string RemainTimeText(Engine::DateTime end, Engine::DateTime now);

    void Setup(std::shared_ptr<EventQuestStadiumModel> stadium, std::shared_ptr<QuestPositionModel> position,
               PositionCallback onSelectItem, PositionCallback onPushInfo);
    /// Writes the time left, when it is shown and its text has changed.
    void RefreshTime();

    void OnPushSelect();
    void OnPushInfo();

    const std::shared_ptr<QuestPositionModel>& Position() const { return m_Qpm; }
    Ref<Engine::Label> RemainTimeLabel() const { return m_RemainTimeLabel; }

private:
    Ref<SceneObject> m_NewIcon;
    Ref<SceneObject> m_ClearIcon;
    Ref<SceneObject> m_PerfectIcon;
    Ref<AppUITexture> m_Banner;
    Ref<SceneObject> m_RemainTimeRoot;
    Ref<Engine::Label> m_RemainTimeLabel;
    Ref<Engine::Label> m_Title;  ///< the position's name, over its picture
    std::shared_ptr<QuestPositionModel> m_Qpm;
    std::shared_ptr<EventQuestStadiumModel> m_Eqsm;
    PositionCallback m_OnSelectItem;
    PositionCallback m_OnPushInfo;

    REFLECT(UIHomeEventListItem, Component, m_NewIcon, m_ClearIcon, m_PerfectIcon, m_Banner, m_RemainTimeRoot,
            m_RemainTimeLabel, m_Title, OnPushSelect, OnPushInfo)
};

/// The home scene's list of running events: a carousel of the events' header banners over one banner for each
/// position of the events, each with the time left. A banner leads to the event's stages, its info button to the
/// event's page. The banners keep the server's order.
class UIHomeEventList final : public UIHomePanel {
public:
    static constexpr const char* kTemplate = "UIHomeEventList";
    static constexpr int kListAnimationCapacity = 20;
    static constexpr float kBeltHeight = -150;
    static constexpr float kSlideFromX = 1000;

    using StadiumPtr = std::shared_ptr<EventQuestStadiumModel>;
    using PositionPtr = std::shared_ptr<QuestPositionModel>;
    using AreaPtr = std::shared_ptr<EventQuestAreaModel>;
    using SelectCallback = Callback<void(AreaPtr, StadiumPtr, PositionPtr)>;
    using InfoCallback = Callback<void(StadiumPtr)>;
    using StadiumListCallback = Callback<void(std::shared_ptr<EventQuestStadiumListResponse>)>;

    static Ref<UIHomeEventList> InstantiateUIHomeEventList(Ref<SceneObject> parent);
    /// Asks for the running events; the callback hears the answer, also one with an error.
    static void RequestQuestStadiumListRequest(StadiumListCallback callback);

    void Open(SelectCallback onSelectItem, InfoCallback onPushInfo, Action onPushBack);
    void Request(int sequence);
    /// False, after the jump home or the notice of no event, for an answer that shows nothing.
    bool ValidateArea(const EventQuestStadiumListResponse& response);
    bool ValidatePosition(const QuestStageListResponse& response);
    void OpenErrorPopup(const std::string& title, const std::string& message);
    using UIHomePanel::Setup;
    void Setup(const std::vector<EventQuestStadiumModel>& stadiums, const std::vector<QuestPositionModel>& positions);
    void Clear();
    void RefreshRemainTime();
    /// Centres the header entry `offset` places from the centred one, wrapping once at either end.
    void MoveHeader(int offset);
    void OnPushArrowLeft();
    void OnPushArrowRight();
    void OnCenterHeader(Ref<SceneObject> centeredObject);
    void OnSelectItem(PositionPtr position);
    void OnPushInfo(PositionPtr position);
    void OnPushBack();
    void Close();

    bool HeaderOnlyUVAnimation() const { return m_HeaderOnlyUVAnimation; }
    void SetHeaderOnlyUVAnimation(bool value) { m_HeaderOnlyUVAnimation = value; }

    const std::vector<Ref<UIHomeEventListItem>>& EventItems() const { return m_EventItemList; }
    const std::vector<Ref<UIHomeEventListHeaderItem>>& HeaderItems() const { return m_HeaderItemList; }
    Ref<SceneObject> ArrowLeft() const { return m_ArrowLeft; }
    Ref<SceneObject> ArrowRight() const { return m_ArrowRight; }
    Ref<Engine::CenterOnChild> HeaderCenter() const { return m_HeaderItemsCenterOnChild; }

protected:
    void Initialize() override;
    void OnLateUpdate() override;

private:
    void OnStadiumList(int sequence, std::shared_ptr<EventQuestStadiumListResponse> response);
    void OnStageList(int sequence, std::shared_ptr<QuestStageListResponse> response);
    /// The first stadium shown whose id is the position's.
    StadiumPtr StadiumOf(const QuestPositionModel& position) const;

    Ref<KuiAnimationPlayer> m_KuiAnimationPlayer;
    Ref<BeltHeaderAnimationHelper> m_BeltHeaderAnimationHelper;
    Ref<SceneObject> m_ListItemRoot;
    Ref<SceneObject> m_ArrowLeft;
    Ref<SceneObject> m_ArrowRight;
    Ref<SceneObject> m_HeaderItemsRoot;
    Ref<Engine::Grid> m_HeaderItemsGrid;
    Ref<Engine::WrapContent> m_HeaderItemsWrapContent;
    Ref<Engine::CenterOnChild> m_HeaderItemsCenterOnChild;
    Ref<UIScrollViewSwipeSound> m_HeaderSwipeSound;
    AreaPtr m_SelectEventQuestArea;
    std::vector<StadiumPtr> m_SelectEventQuestStadiums;
    std::shared_ptr<UIListAnimationHelper> m_UIListAnimationHelper;
    std::vector<Ref<UIHomeEventListItem>> m_EventItemList;
    std::vector<Ref<UIHomeEventListHeaderItem>> m_HeaderItemList;
    /// The stadium of each header entry, in their order.
    std::vector<StadiumPtr> m_HeaderStadiums;
    SelectCallback m_OnSelectItem;
    InfoCallback m_OnPushInfo;
    Action m_OnPushBack;
    int m_Sequence = 0;
    double m_LastRefreshRemainTime = 0;
    bool m_HeaderOnlyUVAnimation = false;

    REFLECT(UIHomeEventList, UIHomePanel, m_KuiAnimationPlayer, m_BeltHeaderAnimationHelper, m_ListItemRoot,
            m_ArrowLeft, m_ArrowRight, m_HeaderItemsRoot, OnPushArrowLeft, OnPushArrowRight, OnPushBack)
};

}  // namespace Korvex
