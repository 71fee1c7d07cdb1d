/*
 * Builds a header row and a column of candidate rows once, then refills them each time a batter or
 * a pitcher is to be replaced. A play call resets the last choice, puts the man now batting or
 * pitching in the header and lists the candidates in order. A candidate's place in the list is
 * also its row's index, so the index a pressed row hands to OnSelectItem finds the player again. A
 * press changes just the header and the selection; the decide and cancel handlers report the
 * outcome through the stored callback.
 */
#include "src/match/hud/bench/UIChangePlayerSingle.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/bench/UIOOrderFullItem.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIChangePlayerSingle)

namespace {

constexpr const char* kRowTemplate = "UIInGameOrderFullItem";
constexpr size_t kListCapacity = 10;

// Gives null without a resource manager or when the template yields no row; the callers keep that
// null and check for it later. The transform is reset before the position is set, as the other
// order would lose the position.
Ref<UIOOrderFullItem> MakeRow(Ref<SceneObject> parent, const Vector3& position) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIOOrderFullItem> row =
        ResourceManager::I()->Instantiate<UIOOrderFullItem>(IO::Category::UI, kRowTemplate, parent);
    if (!row) return nullptr;
    KuiTools::ResetTransform(row->Object());
    row->Object().SetLocalPosition(position);
    return row;
}

UIChangePlayerSingle::PlayerPtr PlayerOf(const Ref<GameCharacterController>& body) {
    return body ? body->MyData() : nullptr;
}

}  // namespace

void UIChangePlayerSingle::Initialize() {
    m_Items.clear();
    for (int i = 0; i < ITEM_NUM; ++i) {
        // Rows run downwards from the root: row 0 stands at y 0, row 1 at -107 and row 4 at -428.
        // The row itself is numbered from 1.
        const Ref<UIOOrderFullItem> row = MakeRow(m_ItemRoot, {0.0F, -ITEM_HEIGHT * static_cast<float>(i), 0.0F});
        if (row) row->Setup(i + 1);
        // A null row is stored too, so that the later rows keep their indices.
        m_Items.push_back(row);
    }
    m_Current = MakeRow(m_CurrentPlayerRoot, {0.0F, 0.0F, 0.0F});
    m_CurrentTeam = nullptr;
    m_ListItems.clear();
    m_ListItems.reserve(kListCapacity);
}

// The selection and the candidate list outlive the panel, while OnSelectItem does nothing once the
// team is gone.
void UIChangePlayerSingle::Hide() {
    KuiPanel::Hide();
    m_CurrentTeam = nullptr;
    m_CallbackOnComplete = nullptr;
}

void UIChangePlayerSingle::PlayInitializeCommon(std::shared_ptr<TeamInfo> team, CompleteCallback onComplete) {
    m_CurrentTeam = std::move(team);
    m_CurrentSelectPlayer = nullptr;
    HideAllItem();
    m_CallbackOnComplete = std::move(onComplete);
}

// The index is the list's size before the push, which keeps row and list in step. A null player
// still takes an index, and his row stays hidden.
void UIChangePlayerSingle::AddCandidate(const PlayerPtr& player) {
    UpdateItem(static_cast<int>(m_ListItems.size()), player);
    m_ListItems.push_back(player);
}

void UIChangePlayerSingle::PlayBatterSelect(std::shared_ptr<TeamInfo> team, CompleteCallback onComplete) {
    m_PlayMode = PlayMode::Batter;
    m_ListItems.clear();
    PlayInitializeCommon(std::move(team), std::move(onComplete));
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    UpdateHeader(characters ? PlayerOf(characters->CurrentBatterController()) : nullptr);
    if (!m_CurrentTeam) return;
    for (const PlayerPtr& player : m_CurrentTeam->BenchMember()) AddCandidate(player);
}

void UIChangePlayerSingle::PlayPicherSelect(std::shared_ptr<TeamInfo> team, CompleteCallback onComplete) {
    m_PlayMode = PlayMode::Pitcher;
    m_ListItems.clear();
    PlayInitializeCommon(std::move(team), std::move(onComplete));
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    UpdateHeader(characters ? PlayerOf(characters->CurrentPitcherController()) : nullptr);
    if (!m_CurrentTeam) return;
    // The first empty slot ends the relievers, and the closers carry on from the next index: after
    // two relievers, the first closer is candidate 2.
    for (const PlayerPtr& player : m_CurrentTeam->Relievers()) {
        if (!player) break;
        AddCandidate(player);
    }
    for (const PlayerPtr& player : m_CurrentTeam->Closers()) {
        if (!player) break;
        AddCandidate(player);
    }
}

void UIChangePlayerSingle::OnSelectItem(int index) {
    // The list is the bound here, not the rows; the header's index of -1 is refused as well.
    if (!m_CurrentTeam || index < 0 || index >= static_cast<int>(m_ListItems.size())) return;
    const PlayerPtr& player = m_ListItems[static_cast<size_t>(index)];
    UpdateHeader(player);
    m_CurrentSelectPlayer = player;
}

void UIChangePlayerSingle::OnPushDecide() {
    if (m_CallbackOnComplete) m_CallbackOnComplete(true);
}

void UIChangePlayerSingle::OnPushCancel() {
    // Cleared before the callback runs, so that a callback reading the selection finds none.
    m_CurrentSelectPlayer = nullptr;
    if (m_CallbackOnComplete) m_CallbackOnComplete(false);
}

void UIChangePlayerSingle::HideAllItem() {
    for (const Ref<UIOOrderFullItem>& row : m_Items) {
        if (row) row->Hide();
    }
}

void UIChangePlayerSingle::UpdateHeader(const PlayerPtr& player) {
    // With no player the header keeps what it showed before.
    if (!player || !m_Current) return;
    // The header reports no press.
    m_Current->SetData(player->Data(), -1);
}

void UIChangePlayerSingle::UpdateItem(int index, const PlayerPtr& player) {
    if (index < 0 || index >= static_cast<int>(m_Items.size()) || !player) return;
    const Ref<UIOOrderFullItem>& row = m_Items[static_cast<size_t>(index)];
    if (!row) return;
    row->SetData(player->Data(), index);
    row->SetOnPushCallback(Bind(this, &UIChangePlayerSingle::OnSelectItem));
    row->Show();
}

}  // namespace Korvex
