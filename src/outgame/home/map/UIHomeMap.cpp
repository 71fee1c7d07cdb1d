/*
 * Fills and moves the map screen's header and passes button presses on. Open runs SetData, shows
 * the panel and puts the header in the look that fits the camera's height; OnPlayingUpdate then
 * slides it to the other look as that height changes. The country's figures come from
 * HomeMapManager and the group's from GlobalDataManager. They are read only when SetData runs, so
 * a changed record needs another call. Presses reach the owner as a Result through the handler
 * given to Open.
 */
#include "src/outgame/home/map/UIHomeMap.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIHomeMap)

namespace {

using ExtensionMethod::SetActive;

// Open decides once at 30, while the check on each frame switches at 28 and 32, so a camera
// hovering near 30 doesn't make the header flip to and fro. Opened at 29, the header has its close
// look and keeps it at 31; it changes above 32 and then holds until the height is under 28.
constexpr float kZoomedOutAbove = 30;
constexpr float kToCloseBelow = 28;
constexpr float kToZoomedOutAbove = 32;
constexpr float kHiddenHeight = 300;
constexpr float kHeaderSeconds = 0.2f;
constexpr float kCountRowHeight = 20;  // above the streak's row; without it the count's row stands at 0

void SetText(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

float UIHomeMap::CameraHeight() {
    const Ref<HomeMapManager> map = HomeMapManager::I();
    return map ? map->GetCameraYPos() : 0;
}

void UIHomeMap::PlaceRows(const Ref<SceneObject>& countRow, const Ref<SceneObject>& nextRow, bool withNext) {
    SetActive(nextRow, withNext);
    if (!countRow) return;
    Vector3 local = countRow->LocalPosition();
    local.y = withNext ? kCountRowHeight : 0;
    countRow->SetLocalPosition(local);
}

int UIHomeMap::GroupTitleLook(int nextLevel) {
    if (nextLevel > 9) return 3;
    if (nextLevel < 2) return 1;
    return 2;
}

void UIHomeMap::Open(ResultCallback onResult) {
    if (IsShow()) return;
    // This has to come before SetData, which can hide the summary root but doesn't turn it on
    // again. The other way round, the root would reappear outside the region league.
    SetActive(m_uiSummaryRoot, true);
    SetActiveFooterButton(true);
    SetData();
    Show();
    m_onResult = std::move(onResult);
    if (m_animationPlayer) m_animationPlayer->Play("Show");
    ChangeHeader(CameraHeight() > kZoomedOutAbove, true);
}

void UIHomeMap::SetData() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data->CurrentLeagueMode() != LeagueMode::REGION) {
        SetActive(m_headerRoot, false);
        SetActive(m_uiSummaryRoot, false);
        return;
    }
    SetActive(m_headerRoot, true);
    const Ref<HomeMapManager> map = HomeMapManager::I();
    const int all = map ? map->AllRegionBestWinStreak() : 0;
    const std::string country = Format("map_txt_zenkoku_{0}", all < 1 ? 1 : 2);
    if (m_allNameTexture) m_allNameTexture->SetAssetBundleAsync("Home/Map/Textures/MapTitle/" + country, country);
    SetText(m_allCountLabel, std::to_string(map ? map->CurrentAllRegionRemainingCount() : 0));
    SetText(m_allBestWinCountLabel, all < 1 ? std::string() : std::to_string(all + 1));
    // The first level is winning every region once: no streak to name.
    PlaceRows(m_allCountRow, m_allNextRow, all >= 1);

    // In this state one fixed picture takes the place of the group frame. The group's labels keep
    // their old text until a later SetData gets past this point.
    if (map && map->isPlayGroupTitleEffectAfter()) {
        SetActive(m_groupFrame, false);
        if (m_titleAfterTexture) {
            m_titleAfterTexture->Object().SetActive(true);
            m_titleAfterTexture->SetAssetBundleAsync("Home/Map/Textures/GroupWinCountTitle/league_title_get_after",
                                                     "league_title_get_after");
        }
        return;
    }
    SetActive(m_groupFrame, true);
    if (m_titleAfterTexture) m_titleAfterTexture->Object().SetActive(false);
    const GroupMasterModel* group = data->GetGroupMasterModel();
    if (!group) {
        SetActive(m_headerRoot, false);
        SetActive(m_uiSummaryRoot, false);
        return;
    }
    // A group best of 0 gives next 1 and look 1, with no figure; 4 gives next 5 and look 2; 9
    // gives next 10 and look 3. The look also ends the picture's name: a group with id 3 at look 2
    // loads league_title_03_2.
    const int next = data->GetCurrentGroupBestWinStreak() + 1;
    const int look = GroupTitleLook(next);
    const std::string title = Format("league_title_{0:D2}_{1}", static_cast<int>(group->id), look);
    if (m_groupNameTexture) {
        m_groupNameTexture->SetAssetBundleAsync("Home/Map/Textures/GroupWinCountTitle/" + title, title);
    }
    SetText(m_groupCountLabel, std::to_string(data->GetCurrentGroupRemainingCount()));

    const std::string level = std::to_string(next);
    // One label at most gets the figure, and which one can change between calls, so all three are
    // emptied first; otherwise an old figure could stay beside the new one.
    SetText(m_groupTargetCountNormalLabel, "");
    SetText(m_groupTargetCountNormal2Label, "");
    SetText(m_groupTargetCountSmallLabel, "");
    PlaceRows(m_groupCountRow, m_groupNextRow, look != 1);
    if (look == 1) return;
    if (group->id == GroupId::TOHOKU || group->id == GroupId::KYUSYU) {
        SetText(m_groupTargetCountSmallLabel, level);  // their longer names leave room for a small figure only
    } else {
        SetText(look == 2 ? m_groupTargetCountNormalLabel : m_groupTargetCountNormal2Label, level);
    }
}

void UIHomeMap::ChangeHeader(bool isShowZoom, bool immediate) {
    if (!immediate && isShowZoom == m_isShowZoom) return;
    m_isShowZoom = isShowZoom;
    // Both slides carry this one name, so a change of direction halfway stops the pair before new
    // ones start.
    TweenUtils::Kill(*this, "HeaderAnimation", false);
    const float zoomHeight = isShowZoom ? 0 : kHiddenHeight;
    const float colorHeight = isShowZoom ? kHiddenHeight : 0;
    const auto place = [&](const Ref<SceneObject>& trans, float height) {
        if (!trans) return;
        if (immediate) {
            Vector3 local = trans->LocalPosition();
            local.y = height;
            trans->SetLocalPosition(local);
            return;
        }
        TweenUtils::OwnedBy(Engine::Tweens::LocalMoveY(trans, height, kHeaderSeconds).SetEase(Engine::Ease::OutCubic),
                            Ref<Referable>(this), "HeaderAnimation");
    };
    place(m_zoomTrans, zoomHeight);
    place(m_colorTrans, colorHeight);
}

void UIHomeMap::OnPlayingUpdate() {
    const float height = CameraHeight();
    if (m_isShowZoom && height < kToCloseBelow) {
        ChangeHeader(false, false);
    } else if (!m_isShowZoom && height > kToZoomedOutAbove) {
        ChangeHeader(true, false);
    }
}

void UIHomeMap::SetActiveFooterButton(bool active) {
    for (const Ref<SceneObject>& button : m_buttons) SetActive(button, active);
}

void UIHomeMap::Close() {
    if (IsShow()) Hide();
}

void UIHomeMap::OnPushBack() {
    if (m_onResult) m_onResult(Result::Back);
    Close();
}

// The screen stays open with its footer buttons off; SetActiveFooterButton(true) brings them back,
// as does Open after a close.
void UIHomeMap::OnPushTropy() {
    if (m_onResult) m_onResult(Result::Tropy);
    SetActiveFooterButton(false);
}

void UIHomeMap::OnPushOwner() {
    if (m_onResult) m_onResult(Result::Owner);
}

}  // namespace Korvex
