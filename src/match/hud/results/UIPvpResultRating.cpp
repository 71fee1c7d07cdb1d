/*
 * Shows the rating change after a league match and reports which way the user leaves. `Open` calls
 * `Setup` to hide the rating and the buttons, then has `Play` started through the dialog
 * animation; `Play` counts the rating up and reveals the buttons last. Both button handlers end in
 * `Close`, which passes the choice on once. Pictures, background and mask are added by `Open` when
 * the match brought no promotion.
 */
#include "src/match/hud/results/UIPvpResultRating.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/results/ResultCountUp.h"
#include "src/match/hud/results/UILeagueEffectHelper.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIPvpResultRating)

namespace {

constexpr const char* kBackgroundBundle = "UI/HomeLeague/Background";
constexpr const char* kBackgroundAsset = "outgame_leagueentry_bg_{0:D2}";

/// A loaded title picture into the widget, unless the dialog or the widget went meanwhile.
UIHelper::TextureCallback ShowTitle(const Ref<UIPvpResultRating>& self, Ref<Engine::TextureWidget> widget) {
    return [self, widget](Engine::AssetPtr asset) {
        if (!self || !widget) return;
        widget->SetMainTexture(Engine::AssetCast<Engine::Texture>(asset));
        widget->FitContent();
    };
}

}  // namespace

Ref<UIPvpResultRating> UIPvpResultRating::InstantiateUIPvpResultRating(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIPvpResultRating> created =
        resources ? resources->Instantiate<UIPvpResultRating>(IO::Category::UI, kTemplate, std::move(parent)) : nullptr;
    if (created) created->Object().ResetLocalTransform();
    return created;
}

void UIPvpResultRating::Open(bool isPromotion, std::shared_ptr<UserPvpStatusModel> prevUserLeague,
                             std::shared_ptr<UserPvpStatusModel> currentUserLeague, CloseCallback onClose) {
    m_OnClose = std::move(onClose);
    Object().SetActive(true);
    Setup();
    // The count-up is arranged before the promotion check below, so it also runs on the path that
    // returns early.
    const Action play = Bind(
        this, [this, prevUserLeague, currentUserLeague] { StartRoutine(Play(prevUserLeague, currentUserLeague)); });
    PlayOrCall(m_DialogAnimationHelper, play);
    if (isPromotion) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global) return;
    const RegionId regionId = global->CurrentSelectedRegionId();
    const RegionMasterModel* region = global->GetRegionMasterModel(regionId);
    // A region without a team skips the team lookup; its own stadium is used further down.
    const TeamMasterModel* team =
        region && region->teamId != Baseball::Team::NONE ? global->GetTeamMasterModel(region->teamId) : nullptr;
    const Ref<UIPvpResultRating> self(this);
    UIHelper::LoadAsyncRegionTexture(regionId, ShowTitle(self, m_regionTexture));
    UIHelper::LoadAsyncLeagueTexture(ShowTitle(self, m_leagueTexture));
    // The team's stadium comes first, then the region's, then 0. When no stadium record is found
    // for the number, the background stays as it is; a record with id 7 loads
    // `outgame_leagueentry_bg_07`.
    const int stadiumId = team ? team->stadiumId : region ? region->stadiumId : 0;
    const StadiumModel* stadium = global->GetStadiumModel(static_cast<FieldType>(stadiumId));
    if (m_backTexture && stadium) {
        m_backTexture->SetAssetBundleAsync(kBackgroundBundle, Format(kBackgroundAsset, stadium->id));
    }
    StartRoutine(UILeagueEffectHelper::FadeIn(m_Mask));
}

// Hides what `Play` reveals step by step. It has to run before `Play` starts, or the buttons could
// be tapped while the rating is still counting.
void UIPvpResultRating::Setup() {
    if (m_RatingRoot) m_RatingRoot->Object().SetActive(false);
    if (m_ToTopButton) m_ToTopButton->SetActive(false);
    if (m_ToNextButton) m_ToNextButton->SetActive(false);
    SetWinCount();
}

void UIPvpResultRating::SetWinCount() {
    if (!m_currentWinCount) return;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const UserLeagueRecordModel* record =
        global ? global->GetUserLeagueRecordModel(global->CurrentSelectedRegionId()) : nullptr;
    // A streak of 5 hides the line and a streak of 6 shows it. A region without a league record is
    // treated like a short streak.
    if (!record || static_cast<int>(record->winStreak) < kStreakShownFrom) {
        m_currentWinCount->SetActive(false);
        return;
    }
    m_currentWinCount->SetActive(true);
    if (m_currentWinCountLabel) m_currentWinCountLabel->SetText(Format("現在{0}連勝中", record->winStreak));
}

// The value is 64 bits wide because the ratings are unsigned 32-bit numbers, whose upper half does
// not fit a signed 32-bit one.
void UIPvpResultRating::ShowRating(int64_t value) {
    if (!m_RatingValue) return;
    // Laid out in the next frame step, once the font has read its letters.
    m_RatingValue->text = std::to_string(value);
}

Routine UIPvpResultRating::PlayRatingRoutine(std::shared_ptr<UserPvpStatusModel> prev,
                                             std::shared_ptr<UserPvpStatusModel> current) {
    // A missing earlier status counts from 0. A missing current one is taken as no change, which
    // gives "(+0)" and a count without sound.
    const uint32_t before = prev ? prev->ratingPoint : 0;
    const uint32_t after = current ? current->ratingPoint : before;
    ShowRating(before);
    // The difference of the two unsigned ratings as a signed 32-bit number.
    const auto diff = static_cast<int32_t>(after - before);
    if (m_RatingDiffLabel) {
        // From 1500 to 1480 the unsigned difference wraps to 4294967276, which reads as -20 when
        // signed, and the label shows "(-20)". The negation is done in 64 bits because the lowest
        // 32-bit number has no positive counterpart. A difference of zero takes the other branch
        // and its up colour.
        if (diff < 0) {
            m_RatingDiffLabel->SetText(Format("(-{0})", -static_cast<int64_t>(diff)));
            m_RatingDiffLabel->SetColor(m_DownColor);
        } else {
            m_RatingDiffLabel->SetText(Format("(+{0})", diff));
            m_RatingDiffLabel->SetColor(m_UpColor);
        }
    }
    UISlideAnimationHelper::PlaySimpleAnimation(m_RatingRoot, UISlideAnimationHelper::Type::Bottom);
    co_await UISlideAnimationHelper::SimpleAnimationWait();
    // The figure moves from the old rating by a share of the signed difference, so a loss counts
    // down: 1500 with -20 shows 1490 at t = 0.5.
    co_await CountUpResultFigures(m_loopAudioObject, {.sounding = diff != 0}, [this, before, diff](float t) {
        ShowRating(int64_t{before} + static_cast<int64_t>(static_cast<float>(diff) * t));
    });
    // Float steps can be off for large ratings, so the exact new rating is written at the end.
    ShowRating(after);
}

Routine UIPvpResultRating::Play(std::shared_ptr<UserPvpStatusModel> prev, std::shared_ptr<UserPvpStatusModel> current) {
    co_await PlayRatingRoutine(std::move(prev), std::move(current));
    co_await UISlideAnimationHelper::SimpleAnimationWait();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // In group mode the next-match button stays hidden as `Setup` left it, and the remaining
    // button moves to x = 0 while keeping its height and depth. In other modes both buttons keep
    // their places.
    if (global && global->CurrentLeagueMode() == LeagueMode::GROUP) {
        if (m_ToTopButton) {
            m_ToTopButton->SetActive(true);
            const Vector3 at = m_ToTopButton->LocalPosition();
            m_ToTopButton->SetLocalPosition({0, at.y, at.z});
        }
        co_return;
    }
    if (m_ToTopButton) m_ToTopButton->SetActive(true);
    if (m_ToNextButton) m_ToNextButton->SetActive(true);
}

void UIPvpResultRating::Close(bool isToNext) {
    // A second tap while the dialog closes answers nothing more.
    if (m_closing) return;
    m_closing = true;
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->PlayBack(false, {});
    // The answer goes out right after the closing animation is started and does not wait for its
    // end, so the opener must not assume that the dialog has already gone.
    if (m_OnClose) m_OnClose(isToNext);
}

void UIPvpResultRating::OnClickOk() {
    Close(false);
}

void UIPvpResultRating::OnClickNext() {
    Close(true);
}

// The label's present text is the pattern, so filling it uses the placeholder up: "Rank {0}" with
// 3 becomes "Rank 3", and a second call with 4 finds nothing to replace. Null labels are skipped.
void UIPvpResultRating::SetLabelTextHelper(int value, const std::vector<Ref<Engine::Label>>& labels) {
    for (const Ref<Engine::Label>& label : labels) {
        if (label) label->SetText(Format(label->Text(), value));
    }
}

// Ends the counting sound when the dialog is destroyed before the count-up has finished.
void UIPvpResultRating::OnDestroyed() {
    if (m_loopAudioObject) m_loopAudioObject.Stop(0);
    m_loopAudioObject = {};
}

}  // namespace Korvex
