/*
 * Stages the home-run, Entitle2B and dead-ball logos with their effects and sounds. Effect
 * templates load asynchronously into numbered slots, where m_Loading blocks a second request and
 * m_LoadTicket tells a current arrival from a forgotten one. Loading has to run ahead of Play,
 * which can only switch on copies that have already arrived. Play picks effect, sound and
 * duration, then leaves the timing to one routine held in m_effectPlay.
 */
#include "src/match/hud/UIHomerun.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIHomerun)

namespace {

using SE = SoundId::InGame;

constexpr int kLayer3DUI = 8;
// These slot ranges include both ends and must agree with the table in IsCheckEffect. 17 to 24
// spans two sets of four slots.
constexpr int kTieStart = 13;
constexpr int kTieEnd = 16;
constexpr int kReverseStart = 9;
constexpr int kReverseEnd = 12;
constexpr int kSayonaraStart = 17;
constexpr int kLastSlot = 24;
constexpr int kFirstLoaded = 8;  // normal, pre-empt and first-batter sets

void PlaySe(SE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlayInGameSe(id, false, 1.0F, false);
}

// Without a score manager the half counts as a top one, so the loads that LoadResource makes only
// for a bottom half are left out.
bool IsTop() {
    return !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
}

}  // namespace

void UIHomerun::Initialize() {
    m_AnimationPlayer = GetComponent<KuiAnimationPlayer>();
    for (int i = 0; i <= kFirstLoaded; ++i) LoadEffect(i);
    if (const Ref<InGameEffect> effects = InGameEffect::I()) {
        for (const auto& [type, root] : {std::pair{InGameEffect::EffectType::Entitle2B, m_RootEnt},
                                         std::pair{InGameEffect::EffectType::BallDead, m_RootDead}}) {
            // No reference to the copy is kept: it hangs under its root, and Play switches the
            // root.
            if (const Ref<SceneObject> copy = effects->InstantiateEffect(type, root)) {
                ExtensionMethod::Initialize(copy, nullptr);
            }
        }
    }
}

void UIHomerun::OnExit() {
    m_effectPlay.Stop();
}

bool UIHomerun::IsCheckEffect(PlayType playType, int count, int idx) {
    // The table is indexed by the value of PlayType, so the two must keep the same order. Counts
    // start at 1, hence each entry is one less than its set's first slot: entry 12 with a count of
    // 2 gives slot 14. The set at entry 7 has the single slot 8 and so expects a count of 1.
    static constexpr int kFirstSlot[] = {-1, 3, 7, 8, 12, 16, 20};
    return idx == count + kFirstSlot[static_cast<int>(playType)];
}

void UIHomerun::LoadEffect(int i) {
    const size_t slot = static_cast<size_t>(i);
    // Filled and loading slots are passed over, so callers may ask for overlapping ranges.
    if (m_homerunEffectObjs[slot] || m_Loading[slot] || !ResourceManager::IsValid()) return;
    // Set ahead of the request, so that a callback arriving at once would still find it set and
    // clear it.
    m_Loading[slot] = true;
    const int ticket = ++m_LoadTicket[slot];
    ResourceManager::I()->LoadAsync(BundleName, "ef-" + Format("{0}", EFFECT_NO[slot]),
                                    Engine::AssetType::Of<SceneObject>(),
                                    Bind(this, [this, i, ticket](Engine::AssetPtr asset) {
                                        // If a load started with ticket 1 and ReleaseEffect has
                                        // since raised the slot to 2, the arrival is refused and
                                        // the released slot stays empty.
                                        if (m_LoadTicket[static_cast<size_t>(i)] != ticket) return;
                                        OnLoadedEffect(i, Engine::TemplateRoot(asset));
                                    }));
}

void UIHomerun::OnLoadedEffect(int i, Ref<SceneObject> asset) {
    const size_t slot = static_cast<size_t>(i);
    // Cleared before the asset is checked, so a failed load can be asked for again.
    m_Loading[slot] = false;
    if (!asset || m_homerunEffectObjs[slot]) return;
    const Ref<SceneObject> copy = Instantiate(asset, m_RootHomerun);
    ExtensionMethod::Initialize(copy, nullptr);
    copy->SetActive(false);
    m_homerunEffectObjs[slot] = copy;
}

void UIHomerun::ReleaseEffect(int i) {
    const size_t slot = static_cast<size_t>(i);
    // A load still under way is forgotten: its arrival finds a newer ticket.
    ++m_LoadTicket[slot];
    // A new load may start at once, even though the old request has not come back yet.
    m_Loading[slot] = false;
    if (m_homerunEffectObjs[slot]) Destroy(m_homerunEffectObjs[slot]);
    m_homerunEffectObjs[slot] = nullptr;
}

void UIHomerun::LoadMissing(int from, int to) {
    for (int i = from; i <= to; ++i) LoadEffect(i);
}

void UIHomerun::LoadResource(LoadType loadType) {
    // This case returns before the release below, so the later sets already loaded stay.
    if (loadType == LoadType::PreEmpt) {
        if (!IsTop()) LoadMissing(kSayonaraStart, kLastSlot);
        return;
    }
    // The later slots are emptied before the new choice, so sets that the situation no longer
    // needs do not stay loaded. Load types other than Reverse and Sayonara end with this release.
    for (int i = static_cast<int>(HomerunType::LaterStart); i <= static_cast<int>(HomerunType::LaterEnd); ++i) {
        ReleaseEffect(i);
    }
    if (loadType == LoadType::Reverse) {
        LoadMissing(kReverseStart, kReverseEnd);
    } else if (loadType == LoadType::Sayonara) {
        LoadMissing(kSayonaraStart, kLastSlot);
    } else {
        return;
    }
    // Reverse ends up with slots 9 to 16, plus 17 to 24 in a bottom half; Sayonara gets 13 to 24
    // in either half.
    LoadMissing(kTieStart, kTieEnd);
    if (loadType == LoadType::Sayonara) return;
    if (!IsTop()) LoadMissing(kSayonaraStart, kLastSlot);
}

void UIHomerun::AllLoadLaterResource() {
    LoadMissing(static_cast<int>(HomerunType::LaterStart), static_cast<int>(HomerunType::LaterEnd));
}

void UIHomerun::AllReleaseLaterResource() {
    for (int i = static_cast<int>(HomerunType::LaterStart); i <= static_cast<int>(HomerunType::LaterEnd); ++i) {
        ReleaseEffect(i);
    }
    // The copies made from the bundle's assets are destroyed before those assets are cleared.
    if (AssetBundleManager::IsValid()) AssetBundleManager::I()->ClearAssets(BundleName);
}

void UIHomerun::Play(LogoType logoType, PlayType playType, bool) {
    if (logoType == LogoType::BallDead) {
        // The other roots are switched off by hand because stopping the running presentation also
        // cancels its closing steps.
        KuiTools::SetActive(m_RootDead, true);
        KuiTools::SetActive(m_RootHomerun, false);
        KuiTools::SetActive(m_RootEnt, false);
        KuiTools::SetActive(m_distance, false);
        m_effectPlay.Stop();
        m_effectPlay = StartRoutine(Co_BallDead());
        return;
    }
    const bool homerun = logoType == LogoType::Homerun;
    float seconds = EntitleTime;
    if (homerun) {
        if (m_RootHomerun) m_RootHomerun->SetLayerRecursively(kLayer3DUI);
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        // At least 1, so that `count - 1` below is a valid slot even when no runner is reported.
        const int count = std::max(1, characters ? characters->CurrentRunnerNum() : 1);
        int shown = -1;
        for (int slot = 0; slot < Slots; ++slot) {
            const Ref<SceneObject>& effect = m_homerunEffectObjs[static_cast<size_t>(slot)];
            if (!effect) continue;
            const bool on = IsCheckEffect(playType, count, slot);
            // Each loaded copy is set on or off, which also darkens the one left from the home run
            // before.
            effect->SetActive(on);
            if (on) shown = slot;
        }
        // Without the special effect the normal one of the count stands in.
        if (shown < 0 && count - 1 < Slots && m_homerunEffectObjs[static_cast<size_t>(count - 1)]) {
            // A tie with a count of 2 looks for slot 14; if that has not arrived, slot 1 is shown.
            shown = count - 1;
            m_homerunEffectObjs[static_cast<size_t>(shown)]->SetActive(true);
        }
        static constexpr SE kMain[] = {SE::HomeRun1, SE::HomeRun2, SE::HomeRun3, SE::HomeRun4};
        const SE main = kMain[std::clamp(count, 1, 4) - 1];
        std::optional<SE> word;
        float after = 0;
        // Special home runs play a word first and the main sound after it: a tie waits 1.0 second
        // with a count of 2 and 1.5 seconds with 4.
        switch (playType) {
            case PlayType::PreEmpt:
            case PlayType::Reverse:
            case PlayType::Tie:
                word = count < 4 ? SE::HomeRun_Two_Word : SE::HomeRun_Four_Word;
                after = count < 4 ? 1.0F : 1.5F;
                break;
            case PlayType::FirstBatter:
            case PlayType::Sayonara:
                word = SE::HomeRun_Four_Word;
                after = 1.0F;
                break;
            case PlayType::SayonaraReverse:
                word = SE::HomeRun_Two_Four_Word;
                after = 1.5F;
                break;
            case PlayType::Normal: break;
        }
        if (word) {
            PlaySe(*word);
            // Timed apart from the match's time scale.
            Engine::Tweens::DelayedCall(after, [main] { PlaySe(main); }, true);
        } else {
            PlaySe(main);
        }
        seconds = shown >= 0 ? EFFECT_TIME[static_cast<size_t>(shown)] : EFFECT_TIME[0];
    }
    // An earlier routine left running would switch the roots off in the middle of this
    // presentation.
    m_effectPlay.Stop();
    m_effectPlay = StartRoutine(Co_Presentation(homerun, seconds));
}

Routine UIHomerun::Co_Presentation(bool homerun, float seconds) {
    const Ref<BattingBallBehaviour> ball = InGameFieldManager::IsValid() ? InGameFieldManager::I()->Ball() : nullptr;
    // The distance is cut to whole metres, so 128.7 reads "128m"; without a ball it reads "0m".
    const int distance = ball ? static_cast<int>(std::floor(ball->PredictionFallLength())) : 0;
    KuiTools::SetActive(m_RootHomerun, homerun);
    KuiTools::SetActive(m_RootEnt, !homerun);
    KuiTools::SetActive(m_distance, homerun);
    if (homerun) KuiTools::SetLabelText(m_distanceText, Format("{0}", distance) + "m");
    co_await Seconds(seconds);
    // Only the roots go dark here and the panel stays shown, whereas Co_BallDead also hides the
    // panel.
    KuiTools::SetActive(m_RootHomerun, false);
    KuiTools::SetActive(m_RootEnt, false);
    KuiTools::SetActive(m_distance, false);
}

Routine UIHomerun::Co_BallDead() {
    co_await Seconds(BallDeadTime);
    KuiTools::SetActive(m_RootDead, false);
    Hide();
}

void UIHomerun::Hide() {
    m_effectPlay.Stop();
    KuiPanel::Hide();
}

}  // namespace Korvex
