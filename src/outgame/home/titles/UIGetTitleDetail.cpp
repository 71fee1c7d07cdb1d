/*
 * Fills and animates the dialog that shows one title with the progress of its levels. Instantiate
 * builds it from a template, and Open shows it, starts the animation and has SetupDisp write the
 * contents. SetupDisp caches one count per progress part, then uses the same index for the part,
 * its count and the title in the group, so the group must be ordered by level. The label picture
 * arrives later through a callback, which checks m_areaId to see that its area is still the one
 * shown. Close plays the animation backwards and hides the panel when that ends.
 */
#include "src/outgame/home/titles/UIGetTitleDetail.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/data/records/LeagueRecords.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/titles/UIGetTitleListItem.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIGetTitleDetail, UIGetTitleDetail::ProgressParts)

namespace {

constexpr const char* kFrameCleared = "outgame_leagueTitle_titileBase";
constexpr const char* kFrameNotCleared = "Home_frame_title_off";

// Maps a zero-based part index to its counter, so index 0 reads v1Count and index 4 reads v5Count.
// A missing record or a higher index gives 0, which lets callers pass either without a check.
int CountOf(const TitleProgressModel* prg, size_t level) {
    if (!prg) return 0;
    switch (level) {
        case 0: return prg->v1Count;
        case 1: return prg->v2Count;
        case 2: return prg->v3Count;
        case 3: return prg->v4Count;
        case 4: return prg->v5Count;
        default: return 0;
    }
}

void SetWidgetAlpha(const Ref<Engine::Widget>& widget, float alpha) {
    if (widget) widget->SetAlpha(alpha);
}

}  // namespace

// Returns null when the resource manager or the template is missing, and callers must check for
// it. The new object takes its parent's layer throughout its hierarchy, since layers decide which
// cameras draw it.
Ref<UIGetTitleDetail> UIGetTitleDetail::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> source = Engine::AssetCast<SceneObject>(
        ResourceManager::I()->Load(IO::Category::UI, "UIGetTitleDetail", Engine::AssetType::Of<SceneObject>()));
    if (!source) {
        Engine::Log::Error("no template UIGetTitleDetail");
        return nullptr;
    }
    const Ref<SceneObject> created = Engine::Instantiate(source);
    created->SetParent(parent, Keep::LocalValues);
    if (parent) created->SetLayerRecursively(parent->Layer());
    return created->GetComponent<UIGetTitleDetail>();
}

void UIGetTitleDetail::Initialize() {
    m_countCacheTbl.assign(m_progressParts.size(), 0);
}

float UIGetTitleDetail::Fraction(int count, int maxCount) {
    // Guards the division: with no maximum the bar stays empty. Otherwise 3 of 5 gives 0.6, and a
    // count above the maximum is held at 1.
    if (maxCount <= 0) return 0;
    return Math::Clamp01(static_cast<float>(count) / static_cast<float>(maxCount));
}

void UIGetTitleDetail::Open(const TitleMasterModel& mst, const TitleProgressModel* prg,
                            const std::vector<TitleMasterModel>& group) {
    Show();
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
    SetupDisp(mst, prg, group);
    m_IsDialogOpen = true;
}

void UIGetTitleDetail::Close() {
    // The flag drops before the animation starts, so a second push during the playback returns
    // here instead of starting it again.
    if (!m_IsDialogOpen) return;
    m_IsDialogOpen = false;
    if (m_dialogAnimationHelper) {
        // Hiding waits for the end of the playback; hiding at once would cut the animation off.
        // Without a helper nothing would call back, so the other branch hides directly.
        m_dialogAnimationHelper->PlayBack(false, Bind(this, [this] { Hide(); }));
    } else {
        Hide();
    }
}

void UIGetTitleDetail::SetupDisp(const TitleMasterModel& mst, const TitleProgressModel* prg,
                                 const std::vector<TitleMasterModel>& group) {
    m_countCacheTbl.assign(m_progressParts.size(), 0);
    // The cache has one entry per part, which lets the loop below index both with the same i.
    // Without a progress record every entry is 0.
    for (size_t i = 0; i < m_countCacheTbl.size(); ++i) m_countCacheTbl[i] = CountOf(prg, i);
    const int maxCount = prg ? prg->maxCount : 0;
    const int level = prg ? prg->GetWinCountUnder5() : 0;

    const int areaId = mst.targetAreaId;
    m_areaId = areaId;
    // Clears the previous title's picture first, as the new one loads asynchronously and may fail
    // to arrive.
    if (m_labelTexture) m_labelTexture->SetMainTexture(nullptr);
    UIHelper::LoadAsyncTitleTexture(areaId, level, Bind(this, [this, areaId](Engine::AssetPtr asset) {
                                        // The area is captured by value and compared on arrival.
                                        // If the dialog has moved on to another area in the
                                        // meantime, the late picture is dropped.
                                        if (m_areaId != areaId || !m_labelTexture) return;
                                        if (const auto texture = Engine::AssetCast<Engine::Texture>(asset)) {
                                            m_labelTexture->SetMainTexture(texture);
                                            m_labelTexture->SetSize(texture->Width(), texture->Height());
                                        }
                                    }));
    if (m_mapTexture) m_mapTexture->SetAssetBundleAsync(kMapBundle, kMapAsset);
    if (m_descriptionLabel) m_descriptionLabel->SetText(mst.detail);
    if (m_nameLabel) m_nameLabel->SetText(mst.name);

    const Ref<HomeManager> manager = HomeManager::I();
    // This shared pointer must outlive the loop: reward points into the LeagueIncentives that it
    // keeps alive.
    const std::shared_ptr<BattleHelpResponse> help = manager ? manager->HelpData() : nullptr;
    for (size_t i = 0; i < m_progressParts.size(); ++i) {
        const ProgressParts& part = m_progressParts[i];
        const int count = m_countCacheTbl[i];
        if (part.Bar) part.Bar->SetValue(Fraction(count, maxCount));
        // A group shorter than the levels has no title, and so no reward, for the rest.
        const LeagueIncentiveDataModel* reward = nullptr;
        if (help && i < group.size()) {
            // Rewards are matched by title id, not by position, so the order of the reward rows
            // does not matter. A title without a row gets an empty text, which also wipes the
            // count left by the previous title.
            const auto found = std::ranges::find_if(help->LeagueIncentives, [&](const LeagueIncentiveDataModel& row) {
                return static_cast<int>(row.leagueId) == group[i].id;
            });
            if (found != help->LeagueIncentives.end()) reward = &*found;
        }
        if (part.IncentiveCount) {
            part.IncentiveCount->SetText(reward && reward->incentive ? Format("x{0}", reward->incentive->itemNum)
                                                                     : std::string());
        }
        // Requiring a positive maximum keeps a title without progress from counting as cleared,
        // since 0 >= 0 would hold.
        const bool cleared = maxCount > 0 && count >= maxCount;
        SetWidgetAlpha(part.Clear, cleared ? 1.0f : 0.0f);
        SetWidgetAlpha(part.Label, cleared ? 0.0f : 1.0f);
        // The text is written only while its label is visible. With a count of 2 and a maximum of
        // 5 it reads "2/5"; at 5 the clear mark takes its place.
        if (!cleared && part.Label) part.Label->SetText(Format("{0}/{1}", count, maxCount));
    }

    // The frame depends on the first level alone, while the icon inside it is named after level,
    // the value of GetWinCountUnder5.
    const bool firstCleared = maxCount > 0 && CountOf(prg, 0) >= maxCount;
    if (firstCleared) {
        KuiTools::SetSpriteName(m_labelFreamSprite, kFrameCleared);
        if (m_labelFreamIconSprite) {
            KuiTools::SetSpriteName(m_labelFreamIconSprite, Format(UIGetTitleListItem::FORMAT_SYMBOL, level), true);
        }
        SetWidgetAlpha(m_labelFreamIconSprite, 1);
    } else {
        KuiTools::SetSpriteName(m_labelFreamSprite, kFrameNotCleared);
        SetWidgetAlpha(m_labelFreamIconSprite, 0);
    }
}

}  // namespace Korvex
