/*
 * Fills a grid of cells with drawn players and, for the detail, a scrolled row of pages, both
 * built from UI prefabs at run time. SetChara has to run before the set's per-cell setters, and
 * Setup before the detail's SetData, since a setter skips a slot that holds nothing. Pressing a
 * cell hands its player, number and item to GachaUIManager and then forces the director into
 * ResultInfo; the detail's back button returns with ResultBack. Cells and pages are created here,
 * so both components also destroy them, on a rebuild and in OnDestroyed.
 */
#include "src/outgame/gacha/draw/ui/UIGachaResultSet.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/outgame/gacha/draw/GachaDirector.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultOnce.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UIGachaResultChara, UIGachaResultSet, UIGachaResultSetDetail, UIGachaDetailChara)

namespace {

// Without the data manager or a user the balance counts as 0, so the label shows 0 instead of
// failing.
int UserGold() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() ? static_cast<int>(data->User()->gold) : 0;
}

// Returns null when the resource manager, the parent or the new instance is missing; callers keep
// that null as an empty slot. The position is local, so it counts from the parent.
Ref<SceneObject> MakeUnder(const Ref<SceneObject>& parent, const char* resource, Vector3 position) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> made = resources && parent
                                      ? resources->InstantiateSceneObject(std::string("Prefabs/UI/") + resource, parent)
                                      : nullptr;
    if (!made) return nullptr;
    made->SetLocalPosition(position);
    made->SetLocalRotation(Quaternion::Identity);
    made->SetLocalScale(Vector3::One);
    made->SetActive(true);
    return made;
}

}  // namespace

// A cell

void UIGachaResultChara::SetPlayerInfo(int no, std::shared_ptr<PlayerInfo> pi,
                                       const std::optional<GachaManager::ItemList>& item) {
    m_no = no;
    m_pi = std::move(pi);
    // Only the presence of an item matters to the mark; the item itself is fetched from
    // GachaManager when the cell is pressed.
    if (m_item) m_item->Object().SetActive(item.has_value());
}

void UIGachaResultChara::SetName(const std::string& name) {
    if (m_name) m_name->SetText(name);
}

void UIGachaResultChara::OnButtonInfo() {
    const Ref<GachaUIManager> ui = GachaUIManager::I();
    if (!ui) return;
    // Player, number and item are stored before the state changes below, so that ResultInfo starts
    // with this cell's values.
    ui->SetResultInfo(m_pi);
    ui->SetResultInfoNo(m_no);
    const Ref<GachaManager> manager = GachaManager::I();
    ui->SetResultItem(manager ? manager->ItemAt(static_cast<size_t>(m_no)) : std::nullopt);
    GachaDirector::Force(GachaState::ResultInfo);
}

// The set result

void UIGachaResultSet::SetChara() {
    // Sized once to the number of anchors. Later calls keep the vector and replace each cell,
    // destroying the former one first so that two cells do not lie under one anchor.
    if (m_uiGachaResultChara.empty()) m_uiGachaResultChara.resize(m_uiGachaResultCharaRoot.size());
    for (size_t i = 0; i < m_uiGachaResultCharaRoot.size() && i < m_uiGachaResultChara.size(); ++i) {
        if (m_uiGachaResultChara[i]) Destroy(Ref<SceneObject>(&m_uiGachaResultChara[i]->Object()));
        const Ref<SceneObject> cell = MakeUnder(m_uiGachaResultCharaRoot[i], "UIGachaResultChara", Vector3::Zero);
        m_uiGachaResultChara[i] = cell ? cell->GetComponent<UIGachaResultChara>() : nullptr;
    }
}

void UIGachaResultSet::SetPlayerInfo(std::shared_ptr<PlayerInfo> pi, int count,
                                     const std::optional<GachaManager::ItemList>& item) {
    // A number below 0, past the last cell, or of a cell that failed to load is ignored.
    if (count >= 0 && static_cast<size_t>(count) < m_uiGachaResultChara.size() && m_uiGachaResultChara[count]) {
        m_uiGachaResultChara[count]->SetPlayerInfo(count, std::move(pi), item);
    }
}

void UIGachaResultSet::SetCharaName(const std::string& name, int count) {
    if (count >= 0 && static_cast<size_t>(count) < m_uiGachaResultChara.size() && m_uiGachaResultChara[count]) {
        m_uiGachaResultChara[count]->SetName(name);
    }
}

void UIGachaResultSet::Reset() {
    // Writes the label without comparing, so the text is set even when the balance equals the
    // remembered one, a case that OnFrame skips.
    m_oldDiaNum = UserGold();
    if (m_diaNum) m_diaNum->SetText(std::to_string(m_oldDiaNum));
}

void UIGachaResultSet::OnFrame() {
    const int gold = UserGold();
    if (gold == m_oldDiaNum) return;
    m_oldDiaNum = gold;
    if (m_diaNum) m_diaNum->SetText(std::to_string(gold));
}

void UIGachaResultSet::OnButtonBack() {
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::Gacha);
}

void UIGachaResultSet::OnButtonConfirmSet() {
    GachaDirector::Force(GachaState::ConfirmSet);
}

void UIGachaResultSet::ResetDisableResult() {
    // Both buttons come back on here, while SetDisable turns off the back button alone.
    for (const Ref<Engine::Button>& button : {m_gachaButton, m_backButton}) {
        if (button) button->SetInteractable(true);
    }
}

void UIGachaResultSet::SetDisable() {
    if (m_backButton) m_backButton->SetInteractable(false);
}

void UIGachaResultSet::OnDestroyed() {
    for (const Ref<UIGachaResultChara>& cell : m_uiGachaResultChara) {
        if (cell) Destroy(Ref<SceneObject>(&cell->Object()));
    }
    m_uiGachaResultChara.clear();
}

// The detail

int UIGachaResultSetDetail::PageAt(float x) {
    // The cast truncates toward zero: x = -960 gives 1.5 and so page 1, x = -480 gives exactly 1,
    // and x = -479 gives about 0.999 and so page 0. Content pulled to the right of the start still
    // reads as page 0 as long as x is below 1440.
    return static_cast<int>((x - kPageWidth / 2) / -kPageWidth);
}

int UIGachaResultSetDetail::CurrentPage() const {
    return m_scroll ? PageAt(m_scroll->Object().LocalPosition().x) : 0;
}

void UIGachaResultSetDetail::Setup(int count) {
    for (const Ref<UIGachaResultOnce>& page : m_onces) {
        if (page) Destroy(Ref<SceneObject>(&page->Object()));
    }
    // A negative count gives an empty list, and the loop below does not run either. A page that
    // fails to load leaves a null in its place, so an index still means the same player.
    m_onces.assign(static_cast<size_t>(std::max(0, count)), nullptr);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> page =
            MakeUnder(m_itemRoot, "UIGachaResultOnce", {kPageWidth * static_cast<float>(i), 0, 0});
        if (page) page->SetName("Page" + std::to_string(i));
        // The pages lie over the view that scrolls them, so their buttons take the presses.
        const Ref<Engine::Panel> pagePanel = page ? page->GetComponent<Engine::Panel>() : nullptr;
        const Ref<Engine::Panel> viewPanel = m_scroll ? m_scroll->GetPanel() : nullptr;
        if (pagePanel && viewPanel) pagePanel->SetDepth(viewPanel->Depth() + 1);
        m_onces[static_cast<size_t>(i)] = page ? page->GetComponent<UIGachaResultOnce>() : nullptr;
    }
}

void UIGachaResultSetDetail::SetData(const std::shared_ptr<PlayerInfo>& pi, int count,
                                     std::shared_ptr<Engine::Texture> logo,
                                     const std::optional<GachaManager::ItemList>& item) {
    if (count < 0 || count >= PageCount() || !m_onces[static_cast<size_t>(count)]) return;
    m_onces[static_cast<size_t>(count)]->SetData(pi, std::move(logo), true, item);
}

void UIGachaResultSetDetail::SetScroll(int no) {
    StartRoutine(updateScroll(no));
}

Routine UIGachaResultSetDetail::updateScroll(int no) {
    // The current page is read after the wait, so the distance is measured from where the content
    // lies by then. From page 0 to page 2 it is 2 * -960 = -1920.
    co_await NextFrame();
    Move(static_cast<float>(no - CurrentPage()) * -kPageWidth);
}

void UIGachaResultSetDetail::Move(float dx) {
    if (m_scroll) m_scroll->MoveRelative({dx, 0});
}

void UIGachaResultSetDetail::OnFrame() {
    // With 3 pages, page 0 shows only the right arrow and page 2 only the left; with no pages both
    // are hidden. The arrow buttons test no limits themselves and rely on this.
    const int c = CurrentPage();
    if (m_lArrow) m_lArrow->SetActive(c > 0);
    if (m_rArrow) m_rArrow->SetActive(c < PageCount() - 1);
}

void UIGachaResultSetDetail::OnButtonLArrow() {
    Move(kPageWidth);
}

void UIGachaResultSetDetail::OnButtonRArrow() {
    Move(-kPageWidth);
}

void UIGachaResultSetDetail::OnButtonBack() {
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->ReturnResultSet();
    GachaDirector::Force(GachaState::ResultBack);
}

void UIGachaResultSetDetail::OnDestroyed() {
    for (const Ref<UIGachaResultOnce>& page : m_onces) {
        if (page) Destroy(Ref<SceneObject>(&page->Object()));
    }
    m_onces.clear();
}

}  // namespace Korvex
