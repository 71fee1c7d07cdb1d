/*
 * Lists the stages of one event position and hands the chosen stage back together with its event
 * and position. The selection comes from SetParam or from the longer Open, which stores the
 * callbacks, turns away an ended event and then builds the rows. Rows point into the position's
 * own stage list, so state changes made later reach the same records. Close destroys the rows, and
 * the next Open builds them afresh.
 */
#include "src/outgame/social/events/UIHomeEventDetailList.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/time/TimeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIHomeEventDetailListItem)
REGISTER(UIHomeEventDetailList)

namespace {

constexpr const char* kEndedTitle = "確認";
constexpr const char* kEndedMessage = "イベントが終了しました。";

}  // namespace

Ref<UIHomeEventDetailListItem> UIHomeEventDetailListItem::InstantiateUIHomeEventDetailListItem(
    Ref<SceneObject> parent) {
    const Ref<SceneObject> created = UIHomePanel::InstantiateObject(parent, kTemplate);
    if (!created) return nullptr;
    const Ref<UIHomeEventDetailListItem> item = created->GetComponent<UIHomeEventDetailListItem>();
    // An object without the row component is of no use here, so it is destroyed instead of being
    // left under the parent.
    if (!item) {
        Destroy(created);
        return nullptr;
    }
    // The new object's whole tree takes the parent's layer.
    if (parent) created->SetLayerRecursively(parent->Layer());
    return item;
}

std::string UIHomeEventDetailListItem::ConditionText(const QuestMissionModel& mission) {
    // A malformed pattern comes back from Format as it stands.
    return Format(mission.clearConditionText, mission.tryMax, mission.achievement);
}

void UIHomeEventDetailListItem::Setup(std::shared_ptr<QuestStageModel> stage, StageCallback onSelectItem) {
    m_Qsm = std::move(stage);
    m_OnSelectItem = std::move(onSelectItem);
    if (!m_Qsm) return;
    if (m_Qsm->mission) {
        KuiTools::SetLabelText(m_TitleLabel, m_Qsm->mission->missionName);
        KuiTools::SetLabelText(m_ConditionLabel, ConditionText(*m_Qsm->mission));
    }
    // A stage in the Progress state shows neither mark.
    KuiTools::SetActive(m_NewIcon, m_Qsm->clearState == QuestStageModel::Clear::New);
    KuiTools::SetActive(m_ClearIcon, m_Qsm->clearState == QuestStageModel::Clear::Clear);
}

void UIHomeEventDetailListItem::OnPushItem() {
    // The stage is checked as well as the callback, so a row set up with null ignores taps.
    if (m_OnSelectItem && m_Qsm) m_OnSelectItem(m_Qsm);
}

Ref<UIHomeEventDetailList> UIHomeEventDetailList::InstantiateUIHomeEventDetailList(Ref<SceneObject> parent) {
    return UIHomePanel::Instantiate<UIHomeEventDetailList>(parent, kTemplate);
}

void UIHomeEventDetailList::DestroyChildren(Ref<SceneObject> parent) {
    if (!parent) return;
    // Runs from the last child to the first because DestroyImmediate removes a child at once. With
    // three children it takes 2, 1, 0; counting upwards would shift the rest down and skip some.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) DestroyImmediate(parent->Child(i));
}

void UIHomeEventDetailList::Initialize() {
    m_UIListAnimationHelper = std::make_shared<UIListAnimationHelper>(kListAnimationCapacity);
}

void UIHomeEventDetailList::SetParam(StadiumPtr stadium, PositionPtr position) {
    m_SelectEqsm = std::move(stadium);
    m_SelectQpm = std::move(position);
}

void UIHomeEventDetailList::Open(SelectCallback onSelectItem, InfoCallback onPushInfo, Action onPushBack) {
    // Both pointers are passed by value, so the other overload can move them back into the members
    // they were copied from.
    Open(m_SelectEqsm, m_SelectQpm, std::move(onSelectItem), std::move(onPushInfo), std::move(onPushBack));
}

void UIHomeEventDetailList::Open(StadiumPtr stadium, PositionPtr position, SelectCallback onSelectItem,
                                 InfoCallback onPushInfo, Action onPushBack) {
    m_SelectEqsm = std::move(stadium);
    m_SelectQpm = std::move(position);
    m_OnSelectItem = std::move(onSelectItem);
    m_OnPushInfo = std::move(onPushInfo);
    m_OnPushBack = std::move(onPushBack);
    // Comes after the callbacks are stored, because closing the notice calls OnPushBack, which
    // needs m_OnPushBack. It comes before Show, so an ended event does not show its list.
    if (!Validate()) return;
    Show();
    if (m_BeltHeaderAnimationHelper) {
        if (m_HeaderOnlyUVAnimation) {
            m_BeltHeaderAnimationHelper->PlayUVAnimation();
        } else {
            m_BeltHeaderAnimationHelper->Play(kBeltHeight, {});
        }
    }
    if (m_Title && m_SelectEqsm) {
        const std::string id = std::to_string(m_SelectEqsm->id);
        // Bundle and asset are both named by the event's id: event 12 loads "12" from
        // "Event/Header/12".
        m_Title->SetAssetBundleAsync(Format("Event/Header/{0}", id), id);
    }
    // The position's own stage list, not a copy of it: its rows hold its stages (see Setup).
    if (m_SelectQpm) {
        Setup(m_SelectQpm->stage);
    } else {
        Setup(std::vector<QuestStageModel>());
    }
}

bool UIHomeEventDetailList::Validate() {
    // Without an event or a clock there is nothing to judge an end by, so the list opens.
    if (!m_SelectEqsm || !TimeManager::IsValid() || !m_SelectEqsm->IsEndEvent(TimeManager::I()->now())) return true;
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        // Whatever the dialog's result, the player is sent back.
        screens->OpenDialog(kEndedTitle, kEndedMessage, Bind(this, [this](UIDialog::Result) { OnPushBack(); }));
    }
    return false;
}

void UIHomeEventDetailList::Setup(const std::vector<QuestStageModel>& stages) {
    // Drops the previous rows from the animation before new ones are added. The row objects
    // themselves are removed by Close, so this method counts on an empty root.
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Clear(true);
    for (const Ref<Engine::ScrollView>& view : Object().GetComponentsInChildren<Engine::ScrollView>()) {
        UIHelper::ResetScrollView(view);
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        const Ref<UIHomeEventDetailListItem> item =
            UIHomeEventDetailListItem::InstantiateUIHomeEventDetailListItem(m_ListItemRoot);
        if (!item) continue;
        // Rows run downwards from 0: row 2 sits at -380. A row that could not be created leaves
        // its place empty, because the position follows the stage's index.
        item->Object().SetLocalPosition({0, -UIHomeEventDetailListItem::Height * static_cast<float>(i), 0});
        // The row holds the position's own stage, so that what the confirmation writes into it shows here too.
        std::shared_ptr<QuestStageModel> stage =
            m_SelectQpm && &stages == &m_SelectQpm->stage
                ? std::shared_ptr<QuestStageModel>(m_SelectQpm, &m_SelectQpm->stage[i])
                : std::make_shared<QuestStageModel>(stages[i]);
        item->Setup(std::move(stage), Bind(this, &UIHomeEventDetailList::OnSelectItem));
        if (m_UIListAnimationHelper) m_UIListAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
    }
    // Started once all rows have been added, so they slide in together as one list.
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
}

void UIHomeEventDetailList::OnSelectItem(StagePtr stage) {
    if (m_OnSelectItem) m_OnSelectItem(m_SelectEqsm, m_SelectQpm, std::move(stage));
}

void UIHomeEventDetailList::OnPushInfo() {
    if (m_OnPushInfo) m_OnPushInfo(m_SelectEqsm);
}

void UIHomeEventDetailList::OnPushBack() {
    if (m_OnPushBack) m_OnPushBack();
}

void UIHomeEventDetailList::Close() {
    Hide();
    // The helper lets go of the rows before they are destroyed, so it does not hold on to dead
    // objects.
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Clear(true);
    // The rows' banners and textures go with them; the scene's own clean-up frees what nothing holds any more.
    DestroyChildren(m_ListItemRoot);
}

}  // namespace Korvex
