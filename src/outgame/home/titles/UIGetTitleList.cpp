/*
 * Requests the user's titles, joins the reply with the title table and shows the result as pooled
 * rows. The panel switches itself off at start, and a successful reply to Open switches it on,
 * slides it in and passes the data through ApplyResponse to UpdateUserList. Row n always stands
 * for entry n of m_visibleTitles, which is how a tap finds its title and opens the detail. The
 * trophy is a separate scene object, drawn by its own camera into a texture that the panel
 * displays.
 */
#include "src/outgame/home/titles/UIGetTitleList.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/LeagueMessages.h"
#include "src/outgame/home/titles/UIGetTitleDetail.h"
#include "src/outgame/home/titles/UIGetTitleListItem.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIGetTitleList)

namespace {

constexpr int kListAnimationCapacity = 20;
constexpr const char* kTrophyBundle = "Effects/ef-Home";
constexpr const char* kTrophyAsset = "ef-70007";
constexpr const char* kItemTemplate = "UIGetTitleListItem";

}  // namespace

void UIGetTitleList::Initialize() {
    m_uiListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
}

void UIGetTitleList::OnStart() {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        // The load is started before the panel is switched off below. The panel then stays
        // inactive until a reply to Open activates it.
        resources->LoadAsync(kTrophyBundle, kTrophyAsset, Bind(this, [this](Engine::AssetPtr asset) {
                                 OnTrophyLoaded(Engine::AssetCast<SceneObject>(asset));
                             }));
    }
    Object().SetActive(false);
}

void UIGetTitleList::OnTrophyLoaded(Ref<SceneObject> source) {
    // A failed load leaves the list usable, only without a trophy picture.
    if (!source) return;
    m_trophyObject = Engine::Instantiate(source);
    m_trophyObject->ResetLocalTransform();
    // The trophy stands far from the origin, apart from the panel, and reaches the screen only
    // through the render texture set up below.
    m_trophyObject->SetLocalPosition(kTrophyPlace);
    m_trophyObject->SetLayerRecursively(m_trophyObject->Layer());
    m_trophyRenderTexture =
        std::make_shared<Engine::RenderTexture>(kTrophyTextureSize, kTrophyTextureSize, kTrophyDepthBits);
    // Inactive children are included, so the camera is found even if its object is switched off in
    // the asset.
    if (const Ref<Engine::Camera> camera = m_trophyObject->GetComponentInChildren<Engine::Camera>(Inactive::Include)) {
        camera->SetClearMode(Engine::ClearMode::Color);
        // Clearing to an alpha of 0 leaves the texture transparent around the trophy, so what lies
        // behind the widget can show through.
        camera->SetBackgroundColor(Color(1, 1, 1, 0));
        camera->SetTargetTexture(m_trophyRenderTexture);
    }
    if (m_trophyTexture) m_trophyTexture->SetMainTexture(m_trophyRenderTexture);
}

void UIGetTitleList::OnDestroyed() {
    // The trophy is never parented to this panel, so destroying the panel would not remove it; it
    // has to be destroyed here by hand.
    if (m_trophyObject) Destroy(m_trophyObject);
    m_trophyObject = nullptr;
    m_trophyRenderTexture.reset();
    KuiPanel::OnDestroyed();
}

void UIGetTitleList::Open(Action onOpen, Action onClose) {
    m_onClose = std::move(onClose);
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    // One request runs at a time. A call made while a reply is pending sends nothing, and its
    // onOpen is not kept.
    if (!network || m_requesting) return;
    m_requesting = true;
    network->Request<GetAchievedTitleResponse>(
        GetAchievedTitleRequest(), Bind(this, [this, onOpen](std::shared_ptr<GetAchievedTitleResponse> reply) {
            // Reset before the early returns below; otherwise one refused reply would block every
            // later Open.
            m_requesting = false;
            // A refusal has been reported by the common handling.
            if (reply->HasError()) return;
            // A reply without the reward ids counts as invalid: the reset popup appears and the
            // list stays closed.
            if (!reply->achievedRewardIds) {
                AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::ERR_INVALID_MY);
                return;
            }
            if (const Ref<GlobalDataManager> data = GlobalDataManager::I(); data && data->User()) {
                data->User()->achievedRewardIds = *reply->achievedRewardIds;
            }
            Object().SetActive(true);
            Show();
            // Each opening starts from the same offset: the panel is placed at x = 800 and, after
            // a delay of 0.1 seconds, moves to zero in 0.3 seconds. The tween of an earlier
            // opening is killed first, since two of them would both write the position.
            Object().SetLocalPosition(kOpenFrom);
            TweenUtils::Kill(*this, "open", false);
            TweenUtils::OwnedBy(Engine::Tweens::LocalMove(Ref<SceneObject>(&Object()), Vector3::Zero, kOpenSeconds)
                                    .SetDelay(kOpenDelay),
                                Ref<Referable>(this), "open");
            ApplyResponse(*reply);
            // Runs last, so the caller finds the rows already filled.
            if (onOpen) onOpen();
        }));
}

void UIGetTitleList::ApplyResponse(const GetAchievedTitleResponse& response) {
    m_titleVisibleList = response.visibleInList;
    m_progressModels = response.progressList;
    UpdateUserList();
}

std::vector<UIGetTitleList::DataSet> UIGetTitleList::SelectVisible(const std::vector<TitleMasterModel>& masters,
                                                                   const std::vector<bool>& visible,
                                                                   const std::vector<TitleProgressModel>& progress) {
    std::vector<DataSet> listed;
    // The flags carry no ids and match the table by position alone, so both must be in the same
    // order. With five titles and the flags true, false, true, titles 0 and 2 are listed; the
    // shorter length bounds the loop.
    const size_t count = std::min(masters.size(), visible.size());
    for (size_t i = 0; i < count; ++i) {
        if (!visible[i]) continue;
        DataSet set{.master = masters[i]};
        // Progress belongs to an area rather than to a title, so all listed titles of one area get
        // the same record. Without a match the optional stays empty.
        const auto found = std::ranges::find(progress, masters[i].targetAreaId, &TitleProgressModel::targetAreaId);
        if (found != progress.end()) set.progress = *found;
        listed.push_back(std::move(set));
    }
    return listed;
}

std::vector<TitleMasterModel> UIGetTitleList::GroupOf(const std::vector<TitleMasterModel>& masters, int areaId) {
    std::vector<TitleMasterModel> group;
    for (const TitleMasterModel& master : masters) {
        if (master.targetAreaId == areaId) group.push_back(master);
    }
    // The detail reads the position in this group as the level, so the order matters: win counts
    // of 3, 1 and 2 come out as 1, 2 and 3. Equal counts keep their table order.
    std::ranges::stable_sort(group, {}, &TitleMasterModel::dominationWinCount);
    return group;
}

Ref<UIGetTitleListItem> UIGetTitleList::PooledItem(size_t index) {
    // Adds rows until the index exists. Callers that ask for 0, 1, 2 and so on create at most one
    // per call, and rows from earlier fills are returned as they are.
    while (m_itemPool.size() <= index) {
        const Ref<SceneObject> parent =
            m_userScroll ? Ref<SceneObject>(&m_userScroll->Object()) : Ref<SceneObject>(&Object());
        const Ref<SceneObject> source =
            ResourceManager::IsValid() ? Engine::AssetCast<SceneObject>(ResourceManager::I()->Load(
                                             IO::Category::UI, kItemTemplate, Engine::AssetType::Of<SceneObject>()))
                                       : nullptr;
        if (!source) {
            Engine::Log::Error(std::string("no template ") + kItemTemplate);
            return nullptr;
        }
        const Ref<SceneObject> created = Engine::Instantiate(source);
        created->SetParent(parent, Keep::LocalValues);
        created->SetLayerRecursively(parent->Layer());
        const Ref<UIGetTitleListItem> item = created->GetComponent<UIGetTitleListItem>();
        if (!item) {
            // An instance without the row component would never enter the pool, so it is destroyed
            // instead of being left under the scroll view.
            Destroy(created);
            return nullptr;
        }
        const int n = static_cast<int>(m_itemPool.size());
        // The action captures the row's position, not its title. The row can therefore be refilled
        // without a new action, because OnPushTitle looks the title up at the time of the tap.
        item->SetOnPushTitle(Bind(this, [this, n] { OnPushTitle(n); }));
        m_itemPool.push_back(item);
    }
    return m_itemPool[index];
}

void UIGetTitleList::UpdateUserList() {
    // The helper must forget the rows of the previous fill before the loop adds them again.
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Clear(true);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Gives the reference below something to bind to when there is no data manager. Being static,
    // it outlives the call, and the table itself is not copied.
    static const std::vector<TitleMasterModel> kNone;
    const std::vector<TitleMasterModel>& masters = data ? data->TitleMasters() : kNone;
    m_visibleTitles = SelectVisible(masters, m_titleVisibleList, m_progressModels);

    const Ref<SceneObject> parent =
        m_userScroll ? Ref<SceneObject>(&m_userScroll->Object()) : Ref<SceneObject>(&Object());
    for (size_t n = 0; n < m_visibleTitles.size(); ++n) {
        const DataSet& set = m_visibleTitles[n];
        // Points into m_visibleTitles, so it holds only until the next fill replaces that vector.
        const TitleProgressModel* progress = set.progress ? &*set.progress : nullptr;
        const int level = progress ? progress->GetWinCountUnder5() : 0;
        const Ref<UIGetTitleListItem> item = PooledItem(n);
        // The pool grows in order, so when a row cannot be made, no later one exists either.
        if (!item) break;
        item->Object().SetActive(true);
        item->Object().SetParent(parent, Keep::LocalValues);
        // Rows are stacked downwards by their fixed height of 130: row 0 lies at y = 0 and row 2
        // at y = -260.
        item->Object().SetLocalPosition(
            {0, -static_cast<float>(UIGetTitleListItem::Height) * static_cast<float>(n), 0});
        item->Visible();
        item->SetData(set.master, progress, level > 0);
        if (m_uiListAnimationHelper) m_uiListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
    }
    // Rows of an earlier, longer list would still show their old titles and answer for them.
    for (size_t n = m_visibleTitles.size(); n < m_itemPool.size(); ++n) {
        if (m_itemPool[n]) m_itemPool[n]->Object().SetActive(false);
    }
    if (m_userScroll) m_userScroll->ResetPosition();
    // The delayed call keeps its own share of the helper and so does not need to reach it through
    // the panel.
    const std::shared_ptr<UIListAnimationHelper> animation = m_uiListAnimationHelper;
    // The slide starts 0.1 seconds after the fill. It is registered under "slide" so that Close
    // can cancel it by that name.
    TweenUtils::OwnedBy(Engine::Tweens::DelayedCall(kSlideInDelay,
                                                    [animation] {
                                                        if (animation) {
                                                            animation->Play(kRowStartX,
                                                                            UIListAnimationHelper::SpeedType::Normal);
                                                        }
                                                    }),
                        Ref<Referable>(this), "slide");
}

void UIGetTitleList::OnPushTitle(int index) {
    // The index comes from a pooled row, so it is checked against the current list before use.
    if (index < 0 || static_cast<size_t>(index) >= m_visibleTitles.size()) return;
    const DataSet& set = m_visibleTitles[static_cast<size_t>(index)];
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The group is taken from the whole title table, not from the visible titles, so the detail
    // also gets the area's levels that the list leaves out.
    const std::vector<TitleMasterModel> group =
        data ? GroupOf(data->TitleMasters(), set.master.targetAreaId) : std::vector<TitleMasterModel>{};
    // The detail is created at the first tap, set up once and reused afterwards. If its template
    // is missing, the tap does nothing and the next one tries again.
    if (!m_uiGetTitleDetail) {
        m_uiGetTitleDetail = UIGetTitleDetail::Instantiate(Ref<SceneObject>(&Object()));
        if (!m_uiGetTitleDetail) return;
        m_uiGetTitleDetail->Setup();
    }
    m_uiGetTitleDetail->Open(set.master, set.progress ? &*set.progress : nullptr, group);
}

void UIGetTitleList::Close() {
    // The callback runs while the panel is still active; the switch-off comes last.
    if (m_onClose) m_onClose();
    // A slide still waiting for its delay would otherwise start moving the rows of a closed list.
    TweenUtils::Kill(*this, "slide", false);
    if (m_uiListAnimationHelper) m_uiListAnimationHelper->Kill(false);
    Object().SetActive(false);
}

}  // namespace Korvex
