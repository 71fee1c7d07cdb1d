/*
 * Shows the running events as a carousel of headers above a list of banners with the time left.
 * Open starts two requests in a row, first the events and then their stages, and the screen is
 * built only when the second reply arrives. Both replies carry the sequence of the Open that asked
 * for them, and they are dropped once the screen is hidden or opened again. A banner or info tap
 * is matched to its event by stadium id before it is passed on. Close empties the screen, which
 * also stops the countdown.
 */
#include "src/outgame/social/events/UIHomeEventList.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/WrapContent.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/System.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"
#include "src/ui/widgets/helpers/UIScrollViewSwipeSound.h"

namespace Korvex {

REGISTER(UIHomeEventListHeaderItem)
REGISTER(UIHomeEventListItem)
REGISTER(UIHomeEventList)

namespace {

/// The world of the event quests.
constexpr uint8_t WORLD_ID_EVENT = 3;
constexpr const char* kNoEventTitle = "確認";
constexpr const char* kNoEventMessage = "開催されているイベントはありません。";
/// Real seconds between two refreshes of the time left.
constexpr double kRefreshSeconds = 1;

// Creates a template and returns its T component, or null when the template cannot be created or
// has no T. In the second case the object is destroyed, so the caller has nothing to remove.
template <class T>
Ref<T> MakeItem(Ref<SceneObject> parent, const char* templateName) {
    const Ref<SceneObject> created = UIHomePanel::InstantiateObject(parent, templateName);
    if (!created) return nullptr;
    const Ref<T> item = created->GetComponent<T>();
    if (!item) Destroy(created);
    if (parent) created->SetLayerRecursively(parent->Layer());
    return item;
}

std::string IdText(uint32_t id) {
    return std::to_string(id);
}

}  // namespace

Ref<UIHomeEventListHeaderItem> UIHomeEventListHeaderItem::InstantiateUIHomeEventListHeaderItem(
    Ref<SceneObject> parent) {
    return MakeItem<UIHomeEventListHeaderItem>(parent, kTemplate);
}

void UIHomeEventListHeaderItem::Setup(const EventQuestStadiumModel& stadium) {
    const std::string id = IdText(stadium.id);
    // Event 12 loads asset "12" from bundle "Event/Header/12"; the picture arrives later, while
    // the name below is set at once.
    if (m_Header) m_Header->SetAssetBundleAsync(Format("Event/Header/{0}", id), id);
    // The pictures carry no words: the event's name stands over its picture.
    KuiTools::SetLabelText(m_Title, stadium.stadium ? stadium.stadium->name : std::string());
}

Ref<UIHomeEventListItem> UIHomeEventListItem::InstantiateUIHomeEventListItem(Ref<SceneObject> parent) {
    return MakeItem<UIHomeEventListItem>(parent, kTemplate);
}

std::string UIHomeEventListItem::RemainTimeText(Engine::DateTime end, Engine::DateTime now) {
    const Engine::TimeSpan span = end - now;
    // Only the largest units are shown, and each check relies on the ones before it. A day and
    // five hours reads "1日", 3 h 20 min reads "3時間20分", and 45 s reads "45秒". The milliseconds
    // test lets the last 400 ms read "0秒" instead of ended. A zero or negative span passes no
    // check and gets the ended text.
    if (span.Days() >= 1) return Format("{0}日", span.Days());
    if (span.Hours() >= 1) return Format("{0}時間{1}分", span.Hours(), span.Minutes());
    if (span.Minutes() >= 1) return Format("{0}分{1}秒", span.Minutes(), span.Seconds());
    if (span.Seconds() >= 1 || span.Milliseconds() >= 1) return Format("{0}秒", span.Seconds());
    return "イベント終了";
}

void UIHomeEventListItem::Setup(std::shared_ptr<EventQuestStadiumModel> stadium,
                                std::shared_ptr<QuestPositionModel> position, PositionCallback onSelectItem,
                                PositionCallback onPushInfo) {
    m_Qpm = std::move(position);
    m_Eqsm = std::move(stadium);
    m_OnSelectItem = std::move(onSelectItem);
    m_OnPushInfo = std::move(onPushInfo);
    // Without a position the row keeps its template look, and both buttons ignore taps because
    // they check m_Qpm.
    if (!m_Qpm) return;
    const std::string id = IdText(m_Qpm->id);
    // The banner is named by the position's id, whereas the header picture uses the event's id.
    if (m_Banner) m_Banner->SetAssetBundleAsync(Format("Event/Banner/{0}", id), id);
    KuiTools::SetLabelText(m_Title, m_Qpm->name);
    KuiTools::SetActive(m_NewIcon, m_Qpm->clearState == QuestPositionModel::Clear::New);
    KuiTools::SetActive(m_PerfectIcon, m_Qpm->clearState == QuestPositionModel::Clear::Clear);
    // Without its stadium's record the banner has no end to count down to.
    KuiTools::SetActive(m_RemainTimeRoot, m_Eqsm && m_Eqsm->stadium && m_Eqsm->stadium->IsValidEndAt());
}

void UIHomeEventListItem::RefreshTime() {
    // Setup hides this root when there is no valid end, so such rows are skipped here and endAt is
    // not read for them.
    if (!m_RemainTimeRoot || !m_RemainTimeRoot->ActiveInHierarchy()) return;
    if (!m_Eqsm || !m_Eqsm->stadium || !TimeManager::IsValid()) return;
    KuiTools::SetLabelText(m_RemainTimeLabel, RemainTimeText(m_Eqsm->stadium->endAt, TimeManager::I()->now()));
}

void UIHomeEventListItem::OnPushSelect() {
    if (m_OnSelectItem && m_Qpm) m_OnSelectItem(m_Qpm);
}

void UIHomeEventListItem::OnPushInfo() {
    if (m_OnPushInfo && m_Qpm) m_OnPushInfo(m_Qpm);
}

Ref<UIHomeEventList> UIHomeEventList::InstantiateUIHomeEventList(Ref<SceneObject> parent) {
    return UIHomePanel::Instantiate<UIHomeEventList>(parent, kTemplate);
}

void UIHomeEventList::RequestQuestStadiumListRequest(StadiumListCallback callback) {
    // Without a network manager the callback is not called at all, so a caller must not wait for
    // it.
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<EventQuestStadiumListResponse>(QuestStadiumListRequest{.worldId = WORLD_ID_EVENT},
                                                                   std::move(callback));
}

void UIHomeEventList::Initialize() {
    m_UIListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
    // Without the header root the carousel members stay null, which is why each later use tests
    // them.
    if (!m_HeaderItemsRoot) return;
    m_HeaderItemsGrid = m_HeaderItemsRoot->GetComponent<Engine::Grid>();
    m_HeaderItemsWrapContent = m_HeaderItemsRoot->GetComponent<Engine::WrapContent>();
    m_HeaderItemsCenterOnChild = m_HeaderItemsRoot->GetComponent<Engine::CenterOnChild>();
    m_HeaderSwipeSound = m_HeaderItemsRoot->GetComponent<UIScrollViewSwipeSound>();
    // Subscribed here and not in Open, so that opening the screen again does not add the handler a
    // second time.
    if (m_HeaderItemsCenterOnChild)
        m_HeaderItemsCenterOnChild->Centered.Add(Bind(this, &UIHomeEventList::OnCenterHeader));
}

void UIHomeEventList::Open(SelectCallback onSelectItem, InfoCallback onPushInfo, Action onPushBack) {
    m_OnSelectItem = std::move(onSelectItem);
    m_OnPushInfo = std::move(onPushInfo);
    m_OnPushBack = std::move(onPushBack);
    Show();
    if (m_BeltHeaderAnimationHelper) {
        if (m_HeaderOnlyUVAnimation) {
            m_BeltHeaderAnimationHelper->PlayUVAnimation();
        } else {
            m_BeltHeaderAnimationHelper->Play(kBeltHeight, {});
        }
    }
    // Both arrows stay hidden until a header is centered; OnCenterHeader then decides whether they
    // are needed.
    KuiTools::SetActive(m_ArrowLeft, false);
    KuiTools::SetActive(m_ArrowRight, false);
    // The frame number serves as the sequence, so Opens in different frames get different values.
    Request(Engine::Time::FrameCount());
}

void UIHomeEventList::Request(int sequence) {
    // Set before sending, so that even an immediate reply matches. If the screen opens at frame
    // 100 and again at frame 250, the reply tagged 100 no longer equals m_Sequence and is dropped.
    m_Sequence = sequence;
    RequestQuestStadiumListRequest(Bind(this, [this, sequence](std::shared_ptr<EventQuestStadiumListResponse> reply) {
        OnStadiumList(sequence, std::move(reply));
    }));
}

void UIHomeEventList::OnStadiumList(int sequence, std::shared_ptr<EventQuestStadiumListResponse> response) {
    // The order matters: ValidateArea can open a dialog or jump home, so it runs only for a reply
    // that is still wanted.
    if (!IsShow() || sequence != m_Sequence || !response || !ValidateArea(*response)) return;
    // Only the first area is used. The copy outlives the response, because the second reply and
    // each selection still need it.
    m_SelectEventQuestArea = std::make_shared<EventQuestAreaModel>(response->area.front());
    QuestStageListRequest request;
    // Creates the list inside the optional field; without this there would be nothing to push the
    // ids into. One request then fetches the stages of all events in the area.
    request.stadiumIds.emplace();
    for (const EventQuestStadiumModel& stadium : m_SelectEventQuestArea->stadium)
        request.stadiumIds->push_back(stadium.id);
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<QuestStageListResponse>(
        request, Bind(this, [this, sequence](std::shared_ptr<QuestStageListResponse> reply) {
            OnStageList(sequence, std::move(reply));
        }));
}

void UIHomeEventList::OnStageList(int sequence, std::shared_ptr<QuestStageListResponse> response) {
    // Checked again, since the screen may have been closed or reopened while this second request
    // was under way.
    if (!IsShow() || sequence != m_Sequence || !response || !ValidatePosition(*response)) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Stored globally because the confirmation screen later looks its rewards up there by id.
    if (data) data->SetQuestIncentive(response->incentives);
    Setup(m_SelectEventQuestArea ? m_SelectEventQuestArea->stadium : std::vector<EventQuestStadiumModel>(),
          response->position);
    if (data) {
        // The deck must be set first, since SetupMyDeckData takes no argument and works from what
        // is stored.
        data->SetMyDeck(response->myDeck);
        data->SetupMyDeckData();
    }
}

bool UIHomeEventList::ValidateArea(const EventQuestStadiumListResponse& response) {
    // An error leaves the screen for home, while an empty but valid reply only shows a notice. The
    // error check comes first, so that a failed reply is not reported as having no events.
    if (response.HasError()) {
        System::ForceJumpToHome();
        return false;
    }
    // The empty test guards front(). Only the first area counts, matching OnStadiumList.
    if (response.area.empty() || response.area.front().stadium.empty()) {
        OpenErrorPopup(kNoEventTitle, kNoEventMessage);
        return false;
    }
    return true;
}

bool UIHomeEventList::ValidatePosition(const QuestStageListResponse& response) {
    if (response.HasError()) {
        System::ForceJumpToHome();
        return false;
    }
    // Judged by the first position alone: if it has no stages, the notice appears even when later
    // positions have some.
    if (response.position.empty() || response.position.front().stage.empty()) {
        OpenErrorPopup(kNoEventTitle, kNoEventMessage);
        return false;
    }
    return true;
}

void UIHomeEventList::OpenErrorPopup(const std::string& title, const std::string& message) {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) return;
    // Any way of closing the dialog leads back, so the player does not stay on an empty screen.
    screens->OpenDialog(title, message, Bind(this, [this](UIDialog::Result) { OnPushBack(); }));
}

void UIHomeEventList::Setup(const std::vector<EventQuestStadiumModel>& stadiums,
                            const std::vector<QuestPositionModel>& positions) {
    // Removes the earlier headers and banners but leaves the event list, which is therefore
    // cleared on its own below.
    Clear();
    m_SelectEventQuestStadiums.clear();
    for (const EventQuestStadiumModel& stadium : stadiums) {
        m_SelectEventQuestStadiums.push_back(std::make_shared<EventQuestStadiumModel>(stadium));
    }
    // Two events make four entries, so that the carousel can wrap around with one on either side.
    m_HeaderStadiums = m_SelectEventQuestStadiums;
    // Events A and B become A, B, A, B. The added entries share the same records, so only the
    // headers are doubled, not the events that StadiumOf searches.
    if (m_HeaderStadiums.size() == 2) {
        m_HeaderStadiums.push_back(m_SelectEventQuestStadiums[0]);
        m_HeaderStadiums.push_back(m_SelectEventQuestStadiums[1]);
    }
    for (const StadiumPtr& stadium : m_HeaderStadiums) {
        const Ref<UIHomeEventListHeaderItem> header =
            UIHomeEventListHeaderItem::InstantiateUIHomeEventListHeaderItem(m_HeaderItemsRoot);
        if (!header) continue;
        header->Setup(*stadium);
        m_HeaderItemList.push_back(header);
    }
    // Laid out once, after all headers exist.
    if (m_HeaderItemsGrid) m_HeaderItemsGrid->Reposition();

    for (const QuestPositionModel& position : positions) {
        const Ref<UIHomeEventListItem> item = UIHomeEventListItem::InstantiateUIHomeEventListItem(m_ListItemRoot);
        if (!item) continue;
        StadiumPtr stadium;
        for (const StadiumPtr& entry : m_HeaderStadiums) {
            // The id is signed on this side and unsigned on the other. Testing for a negative
            // first keeps -1 from being cast to 4294967295 and compared as a real id.
            if (position.stadiumId >= 0 && entry->id == static_cast<uint32_t>(position.stadiumId)) {
                stadium = entry;
                break;
            }
        }
        // An event that was not found is passed as null: the banner still appears, but without a
        // time left.
        item->Setup(stadium, std::make_shared<QuestPositionModel>(position), Bind(this, &UIHomeEventList::OnSelectItem),
                    Bind(this, &UIHomeEventList::OnPushInfo));
        m_EventItemList.push_back(item);
        if (m_UIListAnimationHelper) m_UIListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
    }

    // Fills the time labels right away; otherwise they would show the template's text until the
    // first periodic refresh.
    RefreshRemainTime();
    if (m_ListItemRoot) {
        if (const Ref<Engine::Grid> grid = m_ListItemRoot->GetComponent<Engine::Grid>()) grid->Reposition();
    }
    for (const Ref<Engine::ScrollView>& view : Object().GetComponentsInChildren<Engine::ScrollView>()) {
        UIHelper::ResetScrollView(view);
    }
    // Follows the grid's Reposition and the scroll reset, so the wrapping starts from the final
    // places of the headers.
    if (m_HeaderItemsWrapContent) m_HeaderItemsWrapContent->ResetChildren();
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
    if (!m_HeaderItemList.empty() && m_HeaderItemsCenterOnChild) {
        // Starts the carousel on the first event, once the headers are in place.
        m_HeaderItemsCenterOnChild->CenterOn(Ref<SceneObject>(&m_HeaderItemList.front()->Object()));
    }
}

UIHomeEventList::StadiumPtr UIHomeEventList::StadiumOf(const QuestPositionModel& position) const {
    // A negative id belongs to no event and must not reach the unsigned cast below.
    if (position.stadiumId < 0) return nullptr;
    for (const StadiumPtr& stadium : m_SelectEventQuestStadiums) {
        if (stadium->id == static_cast<uint32_t>(position.stadiumId)) return stadium;
    }
    return nullptr;
}

void UIHomeEventList::Clear() {
    // The animation helper lets go of the banners before they are destroyed.
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Clear(true);
    for (const Ref<UIHomeEventListItem>& item : m_EventItemList) {
        // Destroyed at once and not at the end of the frame, because Setup adds new items and lays
        // them out right after this call.
        if (item) DestroyImmediate(Ref<SceneObject>(&item->Object()));
    }
    for (const Ref<UIHomeEventListHeaderItem>& header : m_HeaderItemList) {
        if (header) DestroyImmediate(Ref<SceneObject>(&header->Object()));
    }
    m_EventItemList.clear();
    m_HeaderItemList.clear();
    m_HeaderStadiums.clear();
    // Runs after the headers are gone, so the wrapping does not keep references to them.
    if (m_HeaderItemsWrapContent) m_HeaderItemsWrapContent->ResetChildren();
}

void UIHomeEventList::RefreshRemainTime() {
    for (const Ref<UIHomeEventListItem>& item : m_EventItemList) {
        if (item) item->RefreshTime();
    }
    // Noted here and not in OnLateUpdate, so the direct call from Setup also starts a new
    // interval.
    m_LastRefreshRemainTime = Engine::Time::Real();
}

void UIHomeEventList::OnLateUpdate() {
    // Before the replies arrive and after Close there are no banners, so nothing is refreshed.
    if (m_EventItemList.empty()) return;
    if (Engine::Time::Real() - m_LastRefreshRemainTime >= kRefreshSeconds) RefreshRemainTime();
}

void UIHomeEventList::MoveHeader(int offset) {
    const int count = static_cast<int>(m_HeaderItemList.size());
    if (count == 0 || !m_HeaderItemsCenterOnChild) return;
    const Ref<SceneObject> centered = m_HeaderItemsCenterOnChild->CenteredObject();
    // Stays -1 when no header is centered; the right arrow then leads to header 0.
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (m_HeaderItemList[static_cast<size_t>(i)] &&
            Ref<SceneObject>(&m_HeaderItemList[static_cast<size_t>(i)]->Object()) == centered) {
            index = i;
            break;
        }
    }
    index += offset;
    // Wraps by one round. With four headers, left from 0 gives -1 and then 3, and right from 3
    // gives 4 and then 0.
    if (index < 0) {
        index += count;
    } else if (index >= count) {
        index -= count;
    }
    // One round is not enough in every case: with a single header and none centered, left gives -2
    // and then -1, which is rejected here.
    if (index < 0 || index >= count || !m_HeaderItemList[static_cast<size_t>(index)]) return;
    m_HeaderItemsCenterOnChild->CenterOn(Ref<SceneObject>(&m_HeaderItemList[static_cast<size_t>(index)]->Object()));
}

void UIHomeEventList::OnPushArrowLeft() {
    // Called before the move, because it is the move that makes the carousel scroll.
    if (m_HeaderSwipeSound) m_HeaderSwipeSound->SkipSe();
    MoveHeader(-1);
}

void UIHomeEventList::OnPushArrowRight() {
    if (m_HeaderSwipeSound) m_HeaderSwipeSound->SkipSe();
    MoveHeader(+1);
}

void UIHomeEventList::OnCenterHeader(Ref<SceneObject> /*centeredObject*/) {
    // Counts headers and not events, which gives the same answer: one event makes one header, and
    // two make four.
    const bool several = m_HeaderItemList.size() > 1;
    KuiTools::SetActive(m_ArrowLeft, several);
    KuiTools::SetActive(m_ArrowRight, several);
}

void UIHomeEventList::OnSelectItem(PositionPtr position) {
    if (!m_OnSelectItem || !position) return;
    // The event may be null when the position's id matches none, so the receiver has to check it.
    m_OnSelectItem(m_SelectEventQuestArea, StadiumOf(*position), position);
}

void UIHomeEventList::OnPushInfo(PositionPtr position) {
    if (!m_OnPushInfo || !position) return;
    m_OnPushInfo(StadiumOf(*position));
}

void UIHomeEventList::OnPushBack() {
    // Without a callback there is nowhere to go, so the flag below is left as it is. With one, the
    // flag is cleared before the callback requests the next state.
    if (!m_OnPushBack) return;
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) screens->SetIsOpenUIHomeLeagueMain(false);
    m_OnPushBack();
}

void UIHomeEventList::Close() {
    // Emptying the lists stops the countdown, and hiding makes IsShow false, so a reply that is
    // still on its way is ignored.
    Clear();
    Hide();
}

}  // namespace Korvex
