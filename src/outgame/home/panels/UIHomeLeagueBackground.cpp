/*
 * Shows the backdrop of the league screens and picks its picture, by the selected region's group
 * or for a friend match. Setup prepares the first state, while Open and Close later animate it in
 * and out.
 */
#include "src/outgame/home/panels/UIHomeLeagueBackground.h"

#include "src/data/records/LeagueRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIHomeLeagueBackground)

namespace {

constexpr const char* kBundle = "UI/HomeLeague/Background";

}  // namespace

void UIHomeLeagueBackground::Setup() {
    UIHomePanel::Setup();
    SetHomeLeague();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The picture is already set by now, so a later Open has it even though the panel starts
    // hidden.
    if (data && data->IsNextRegionFlagInGroupMode()) {
        Hide();
        return;
    }
    Show();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(true, {});
}

void UIHomeLeagueBackground::SetHomeLeague() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const RegionMasterModel* region = data ? data->GetRegionMasterModel(data->CurrentSelectedRegionId()) : nullptr;
    if (m_bgTextre && region) m_bgTextre->SetAssetBundle(kBundle, "outgame_league_BG_" + region->GroupName());
}

void UIHomeLeagueBackground::SetFriend() {
    if (m_bgTextre) m_bgTextre->SetAssetBundle(kBundle, "outgame_friendmatch_BG");
}

void UIHomeLeagueBackground::Open() {
    // A panel already shown doesn't start its animation again.
    if (IsShow()) return;
    Show();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UIHomeLeagueBackground::Close() {
    if (!IsShow()) return;
    if (!m_dialogAnimationHelper) {
        Hide();
        return;
    }
    // Hiding waits for the end of the closing animation, which would otherwise not be seen.
    m_dialogAnimationHelper->PlayBack(false, Bind(this, [this] { Hide(); }));
}

}  // namespace Korvex
