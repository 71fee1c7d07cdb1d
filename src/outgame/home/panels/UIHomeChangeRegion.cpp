/*
 * Fills and shows the confirmation for a move to another region. Open takes the region selected on
 * the map tags and hands it to SetData, which rebuilds the 3D model, starts the title loads and
 * fills in the stadium. The titles arrive later, and m_id decides whether they still belong to the
 * region shown. The two buttons report through the callback given to Open and then close the
 * screen, except that a change is refused while a quick room exists.
 */
#include "src/outgame/home/panels/UIHomeChangeRegion.h"

#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/RegionVisualAdjustData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/map/MapRegionParts.h"
#include "src/outgame/home/map/UIMapSyncParts.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIHomeChangeRegion, UIHomeChangeRegion::UI3DParts)

namespace {

constexpr float kBeltHeight = -150;
constexpr const char* kStadiumBundle = "UI/HomeLeague/Background";

enum class TitleKind { Region, League, Group };

}  // namespace

std::string UIHomeChangeRegion::LengthText(float metres) {
    char text[32];
    // Trailing zeros are dropped: 122 gives "122m" and 97.5 gives "97.5m". Seven digits with sign,
    // point and exponent fit well within the buffer.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(metres));
    return std::string(text) + "m";
}

int UIHomeChangeRegion::StadiumOf(const RegionMasterModel& region) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // A default team value means that the region has no club. A club without a master row also
    // falls back to the region's own stadium.
    if (region.teamId != Baseball::Team{} && data) {
        if (const TeamMasterModel* team = data->GetTeamMasterModel(region.teamId)) return team->stadiumId;
    }
    return region.stadiumId;
}

void UIHomeChangeRegion::Open(ResultCallback onResult) {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const auto tags = screens ? screens->Screen<UIMapSyncParts>(HomeScreen::UIMapSyncParts) : nullptr;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const RegionMasterModel* region = tags && data ? data->GetRegionMasterModel(tags->selectRegionId()) : nullptr;
    // Without a known region the contents stay as they were, and the screen is shown all the same.
    if (region) SetData(*region);
    Show();
    m_onResult = std::move(onResult);
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_headerAnimation) m_headerAnimation->Play(kBeltHeight, {});
}

void UIHomeChangeRegion::LoadTitle(Ref<Engine::TextureWidget> widget, bool anyTexture, int kind) {
    if (!widget) return;
    // Cleared first, so that the former region's title doesn't stand there while the new one loads
    // or if it never comes.
    widget->SetMainTexture(nullptr);
    // Kept by value for the arrival check: if region A's picture comes after SetData has moved on
    // to B, `m_id` is B, the kept id is A, and the picture is dropped.
    const RegionId id = m_id;
    const auto arrive = Bind(this, [this, widget, id, anyTexture](Engine::AssetPtr asset) {
        // A later region's pictures replace an earlier one's.
        if (m_id != id || !widget) return;
        const auto texture = Engine::AssetCast<Engine::Texture>(asset);
        // Unless `anyTexture` is set, a render texture is turned down and the widget stays empty.
        // Only the group title accepts one.
        if (!texture || (!anyTexture && texture->IsRenderTexture())) return;
        widget->SetMainTexture(texture);
        // The widget takes the picture's own size, as titles may differ in width and height.
        widget->SetSize(texture->Width(), texture->Height());
    });
    // The kind travels as an int because the enum is local to this source and the header can't
    // name it.
    switch (static_cast<TitleKind>(kind)) {
        case TitleKind::Region: UIHelper::LoadAsyncRegionTexture(id, arrive); break;
        case TitleKind::League: UIHelper::LoadAsyncLeagueTexture(arrive); break;
        case TitleKind::Group: UIHelper::LoadAsyncGroupTexture(id, 1, arrive); break;
    }
}

void UIHomeChangeRegion::SetData(const RegionMasterModel& regionModel) {
    const RegionId id = regionModel.id;
    // The old model goes before a new one is made, and the reference is cleared so that none is
    // left over if there is no root to build under.
    if (m_ui3DParts.mapRegionParts) {
        Destroy(m_ui3DParts.mapRegionParts->Object());
        m_ui3DParts.mapRegionParts = nullptr;
    }
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const RegionVisualAdjustData::Data* adjust = data ? data->GetRegionVisualAdjustData().GetData(id) : nullptr;
    if (m_ui3DParts.rootMapParts) {
        m_ui3DParts.mapRegionParts = MapRegionParts::Instantiate(m_ui3DParts.rootMapParts);
    }
    if (const Ref<MapRegionParts> parts = m_ui3DParts.mapRegionParts) {
        // The model as a whole sits exactly on its mount; the region's own correction goes to the
        // inner root below. A scale coefficient of 0.8, for example, shrinks that root to 0.8 on
        // all three axes.
        parts->Object().SetLocalPosition(Vector3::Zero);
        parts->Object().SetLocalScale(Vector3::One);
        parts->Object().SetLocalRotation(Quaternion::Identity);
        parts->ShowRegionParts(id);
        if (const Ref<SceneObject> root = parts->Root(); root && adjust) {
            root->SetLocalPosition(adjust->regionPartOffsetParam);
            root->SetLocalScale(Vector3::One * adjust->regionPartScaleCoef);
            root->SetLocalRotation(Quaternion::Identity);
        }
    }
    // Must be set before the titles are requested: LoadTitle keeps this id and compares it on
    // arrival, so with the old id they would load the wrong region.
    m_id = id;
    LoadTitle(m_texPrefecture, false, static_cast<int>(TitleKind::Region));
    LoadTitle(m_texLeague, false, static_cast<int>(TitleKind::League));
    LoadTitle(m_texGroup, true, static_cast<int>(TitleKind::Group));
    UIHelper::SetBestWinBadgeTexture(m_texWinCount, id);

    const StadiumModel* stadium =
        data ? data->GetStadiumModel(static_cast<FieldType>(StadiumOf(regionModel))) : nullptr;
    if (stadium) {
        // Undoes the hiding that an earlier region without a known stadium may have left.
        if (m_stadiumRoot) m_stadiumRoot->SetActive(true);
        // The id is padded to two digits, so stadium 7 uses "outgame_leagueentry_bg_07".
        if (m_backTexture) m_backTexture->SetAssetBundle(kStadiumBundle, Format(STADIUM_BG_TEXTURE, stadium->id));
        if (m_stadiumNameLabel) m_stadiumNameLabel->SetText(stadium->name);
        if (m_stadiumLeftWingValueLabel) m_stadiumLeftWingValueLabel->SetText(LengthText(stadium->leftFieldLength));
        if (m_stadiumRightWingValueLabel) m_stadiumRightWingValueLabel->SetText(LengthText(stadium->rightFieldLength));
        if (m_stadiumBackBoneValueLabel) m_stadiumBackBoneValueLabel->SetText(LengthText(stadium->backBoneLength));
    } else if (m_stadiumRoot) {
        m_stadiumRoot->SetActive(false);
    }
    // In the group league the player must change region.
    if (data && data->CurrentLeagueMode() == LeagueMode::GROUP && m_backButton) {
        m_backButton->Object().SetActive(false);
    }
}

void UIHomeChangeRegion::OnPushBack() {
    // The result is reported while the screen is still shown; hiding comes after.
    if (m_onResult) m_onResult(Result::Back);
    Close();
}

void UIHomeChangeRegion::OnPushChange() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // While a quick room exists, the change is refused with a message: no result is reported and
    // the screen stays open, so the player can still go back.
    if (!data || !data->PvpQuickRoom()) {
        if (m_onResult) m_onResult(Result::Change);
        Close();
        return;
    }
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        screens->OpenDialog("", MessageManager::I()->GetMessage(MessageId::HOME_CHANGE_REGION_IN_MATCH),
                            [](UIDialog::Result) {});
    }
}

}  // namespace Korvex
