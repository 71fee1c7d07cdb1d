/*
 * Fills a two-sided comparison of the current batter and pitcher, the user's own player in one
 * half and his opponent in the other, and animates their soul values against each other. Draw
 * picks the two players by the match phase and passes them through SetupScouter once per half,
 * with the roles of player and enemy swapped. That step writes the labels and rank icons at once
 * and leaves the soul number to a routine run by InGameUI. SetupCharacter has to come before Draw
 * when a player changes, because the flags it sets choose the count-up over the plain number. The
 * two routines share the count-up sound and the stored effect keys.
 */
#include "src/match/hud/players/UIScouter.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/skills/BatterSkillHelper.h"
#include "src/match/teams/skills/PitcherSkillHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIScouter)
REGISTER(UIScouter::ScouterParts)
REGISTER(UIScouter::StaminaParts)
REGISTER(UIScouter::ScouterBottomParts)
REGISTER(UIScouter::ScouterTopParts)

namespace {

// Handed to StopCountUpAudio when a count-up ends by itself; destroying the panel uses 0 instead.
constexpr int kCountUpFadeFrames = 3;

// Unscaled time keeps the count-up at its normal pace while the game time is slowed or stopped.
// Without a TimeManager the engine's own clock serves.
float UnscaledDelta() {
    const Ref<TimeManager> time = TimeManager::I();
    return time ? time->UnscaledDeltaTime() : Time::UnscaledDelta();
}

// Returns null when the UI, its effect mapping or the parent is absent, so callers must accept
// that no effect was made.
Ref<SceneObject> MakeEffect(InGameUI::EffectType type, const Ref<SceneObject>& parent) {
    const Ref<InGameUI> ui = InGameUI::I();
    SceneObjectMapping<InGameUI::EffectType, InGameUI::EffectTemplate>* effects = ui ? ui->effectMapping() : nullptr;
    if (!effects || !parent) return nullptr;
    return effects->Instantiate(type, Placement{.parent = parent});
}

// Without a scene or director this answers false, and SetupScouter then starts the soul routines.
bool IsPitchInProgress() {
    const Ref<GameScene> scene = GameScene::I();
    const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
    return director && static_cast<InGameState>(director->GetCurrentStateNo()) == InGameState::PitchingAndBatting;
}

}  // namespace

// Soul count-up of one half; it runs on the registry's object, so hiding the panel does not stop it.
Routine PlaySoulAnimationRoutine(Ref<UIScouter> scouter, UIScouter::ScouterParts parts,
                                 Ref<GameCharacterController> player, Ref<GameCharacterController> enemy,
                                 bool isChangeCharacter) {
    // Both souls are read once, before the first wait, so a change during the animation does not
    // show. The comparison is strict: with 300 against 300 neither half is up, and both stop their
    // character effect.
    if (!scouter || !player || !enemy || !player->MyData() || !enemy->MyData()) co_return;
    const int playerSoul = player->MyData()->Soul();
    const int enemySoul = enemy->MyData()->Soul();
    const bool isUp = playerSoul > enemySoul;
    if (!isUp) scouter->StopCharcterEffect(player);
    co_await Seconds(UIScouter::WaitSeconds);
    // The panel can be destroyed during a wait while InGameUI keeps the routine running, so the
    // reference is tested again after each one.
    if (!scouter) co_return;
    // The same player as before gets his number without a count, and no mark or sound.
    if (!isChangeCharacter) {
        KuiTools::SetLabelText(parts.LbSoul, Format("{0}", playerSoul));
        if (isUp) scouter->PlayCharcterEffect(player);
        co_return;
    }
    // At most one half is up, so the sound is started once for the pair; equal souls count up
    // without it.
    if (isUp) scouter->PlayCountUpAudio();
    // Both halves count at the pace of the larger soul, so the weaker one reaches its value early
    // and holds it. With 300 against 400, both show 200 at half of the time; at three quarters the
    // weaker stops at 300 while the other goes on to 400.
    const int maxValue = std::max(playerSoul, enemySoul);
    float time = 0;
    while (time < UIScouter::CountUpSeconds) {
        const int shown = static_cast<int>(static_cast<float>(maxValue) * time / UIScouter::CountUpSeconds);
        KuiTools::SetLabelText(parts.LbSoul, Format("{0}", std::clamp(shown, 0, playerSoul)));
        time += UnscaledDelta();
        co_await EndOfFrame();
        if (!scouter) co_return;
    }
    // Both halves come through here, also the one that did not start the sound. The exact value is
    // written next because the last pass of the loop runs before the full time and can fall short
    // of it.
    scouter->StopCountUpAudio(kCountUpFadeFrames);
    KuiTools::SetLabelText(parts.LbSoul, Format("{0}", playerSoul));
    // The mark is made at creation; when the effects' bundle was not loaded by then, it is made now.
    if (isUp && parts.EfSoul && parts.EfSoul->Children().empty()) {
        // The parts are a copy, so the half is recognised by the effect object that the copy still
        // shares with the panel.
        const bool own = parts.EfSoul == scouter->My().Common.EfSoul;
        MakeEffect(own ? InGameUI::EffectType::StartSoulUpLeft : InGameUI::EffectType::StartSoulUpRight, parts.EfSoul);
    }
    KuiTools::SetActive(parts.EfSoul, isUp);
    if (isUp && SoundManager::I()) SoundManager::I()->PlaySe(SoundId::InGame::Soul_Positive, 1, false);
    co_await Seconds(UIScouter::WaitSeconds);
    if (scouter && isUp) scouter->PlayCharcterEffect(player);
}

// The soul marks are created up front and hidden by the last call, and both sounds are preloaded,
// so that the first count-up need not wait for them.
void UIScouter::Initialize() {
    MakeEffect(InGameUI::EffectType::StartSoulUpLeft, m_ScouterMy.Common.EfSoul);
    MakeEffect(InGameUI::EffectType::StartSoulUpRight, m_ScouterOpponent.Common.EfSoul);
    KuiTools::SetLabelText(m_ScouterMy.Common.LbSoul, "");
    KuiTools::SetLabelText(m_ScouterOpponent.Common.LbSoul, "");
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        sound->Preload(std::vector<SoundId::UISE>{SoundId::UISE::Soul_CountUp});
        sound->Preload(std::vector<SoundId::InGame>{SoundId::InGame::Soul_Positive});
    }
    ClearSoulEffect();
}

// A count-up cut off by the destruction of the panel returns without stopping its sound, so it is
// stopped here.
void UIScouter::OnDestroyed() {
    StopCountUpAudio(0);
    KuiPanel::OnDestroyed();
}

// Before the UI is loaded nothing happens, and the change flags stay set for the next call.
void UIScouter::Draw() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (ui && ui->IsLoaded()) OpenScouterWindow();
}

bool UIScouter::IsEnabledStamina() const {
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    return settings && settings->IsEnabledStaminaSystem;
}

// False without a match manager or settings, which leaves the parameters of the user's half as
// they are.
bool UIScouter::IsDesabledScouterMy() const {
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    return settings && settings->IsDisabledScouterMy;
}

// Blanks the old souls, which would otherwise stay visible through the wait before the count-up,
// and flags both halves for one. The next SetupScouter of a half uses up its flag.
void UIScouter::SetupCharacter() {
    KuiTools::SetLabelText(m_ScouterMy.Common.LbSoul, "");
    KuiTools::SetLabelText(m_ScouterOpponent.Common.LbSoul, "");
    m_ScouterMy.Common.IsChangeCharacter = true;
    m_ScouterOpponent.Common.IsChangeCharacter = true;
    ClearSoulEffect();
}

// Switches the holders and not the marks inside them, so a mark that SetupParameterEffect turned
// off stays hidden when its holder is shown.
void UIScouter::ShowEffect() {
    for (ScouterParts* parts : {&m_ScouterMy.Common, &m_ScouterOpponent.Common}) {
        KuiTools::SetActive(parts->EfPower, true);
        KuiTools::SetActive(parts->EfMeet, true);
        KuiTools::SetActive(parts->EfControl, true);
    }
}

void UIScouter::HideEffect() {
    for (ScouterParts* parts : {&m_ScouterMy.Common, &m_ScouterOpponent.Common}) {
        KuiTools::SetActive(parts->EfPower, false);
        KuiTools::SetActive(parts->EfMeet, false);
        KuiTools::SetActive(parts->EfControl, false);
    }
}

void UIScouter::ClearSoulEffect() {
    KuiTools::SetActive(m_ScouterMy.Common.EfSoul, false);
    KuiTools::SetActive(m_ScouterOpponent.Common.EfSoul, false);
}

void UIScouter::OpenScouterWindow() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    // Without a valid match manager the user counts as batting.
    const bool isPitcher = InGameManager::IsValid() && InGameExtension::IsPitching(InGameManager::Phase());
    const Ref<GameCharacterController> batter = characters->CurrentBatterController();
    const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
    const Ref<GameCharacterController> own = isPitcher ? pitcher : batter;
    const Ref<GameCharacterController> opponent = isPitcher ? batter : pitcher;
    // SetupScouter dereferences the data of both players unchecked, so this test must stay ahead
    // of the two setup calls.
    if (!own || !opponent || !own->MyData() || !opponent->MyData()) return;
    ClearSoulEffect();
    SetupMyScouterPoision(m_ScouterMy, isPitcher, own, opponent);
    SetupOpponentScouterPosition(m_ScouterOpponent, own, opponent);
    // Hides the parameters alone; the half has been filled and its soul routine may already run.
    if (IsDesabledScouterMy()) KuiTools::SetActive(m_ScouterMy.Common.ParamRoot, false);
}

void UIScouter::SetupMyScouterPoision(ScouterBottomParts& parts, bool isPitcher,
                                      const Ref<GameCharacterController>& own,
                                      const Ref<GameCharacterController>& opponent) {
    SetupScouter(parts.Common, own, opponent);
    // The gauge belongs to the user's own pitcher; while he bats it is hidden, and the opponent's
    // half has none.
    if (isPitcher) {
        SetupStamina(parts.Stamina, own);
    } else {
        KuiTools::SetActive(parts.Stamina.StaminaRoot, false);
    }
}

void UIScouter::SetupOpponentScouterPosition(ScouterTopParts& parts, const Ref<GameCharacterController>& own,
                                             const Ref<GameCharacterController>& opponent) {
    SetupScouter(parts.Common, opponent, own);
}

// Expects both players to have their data. A player without an order gets batting order 0 and an
// empty position, and one without card data gets rarity 0.
void UIScouter::SetupScouter(ScouterParts& parts, const Ref<GameCharacterController>& player,
                             const Ref<GameCharacterController>& enemy) {
    const PlayerInfo& info = *player->MyData();
    KuiTools::SetLabelText(parts.LbName, info.ShortName());
    KuiTools::SetLabelText(parts.LbLevel, Format("{0}", info.Level()));
    const int rarity = info.Data() && info.Data()->c ? info.Data()->c->rarity : 0;
    KuiTools::SetSpriteName(parts.SprRarity, UIHelper::RarityIconLargeString(rarity), true);
    const Ref<OrderInfo> order = player->MyOrder();
    const std::optional<Baseball::Position> position = order ? order->Position : std::nullopt;
    KuiTools::SetLabelText(parts.LbPosition, InGameExtension::IsPitcher(position)
                                                 ? InGameExtension::PosToPitcherShortString(position)
                                                 : InGameExtension::PosToShortString(position));
    KuiTools::SetLabelText(parts.LbBattingOrder, Format("{0}", order ? order->Order : 0));
    // Strictly less, as in the routine: equal souls put no down mark on either player.
    const bool isDown = info.Soul() < enemy->MyData()->Soul();
    if (player->MyRole() == RoleType::Batter) {
        SetupBatter(parts, info, isDown);
    } else {
        SetupPitcher(parts, info, isDown);
    }
    // While a pitch is being played the texts and icons are still refreshed, but no soul routine
    // starts.
    if (!IsPitchInProgress() && InGameUI::I()) {
        InGameUI::I()->StartRoutine(
            PlaySoulAnimationRoutine(Ref<UIScouter>(this), parts, player, enemy, parts.IsChangeCharacter));
    }
    // The routine received the flag by value, so clearing it here does not turn its count-up off.
    // Later draws for the same player then show the number directly.
    parts.IsChangeCharacter = false;
}

void UIScouter::SetupBatter(ScouterParts& parts, const PlayerInfo& info, bool isDown) {
    KuiTools::SetActive(parts.LbBattingOrder, true);
    KuiTools::SetActive(parts.ObjBatterRoot, true);
    KuiTools::SetActive(parts.ObjPitcherRoot, false);
    KuiTools::SetSpriteName(parts.SprPowerRank, KuiTools::GetRankIconSpriteName(info.PowerRank()));
    KuiTools::SetSpriteName(parts.SprMeetRank, KuiTools::GetRankIconSpriteName(info.MeetRank()));
    SetupParameterEffect(parts.EfPower, isDown);
    SetupParameterEffect(parts.EfMeet, isDown);
}

// A soul deficit is marked on control alone; the stamina rank carries no mark.
void UIScouter::SetupPitcher(ScouterParts& parts, const PlayerInfo& info, bool isDown) {
    KuiTools::SetActive(parts.LbBattingOrder, false);
    KuiTools::SetActive(parts.ObjBatterRoot, false);
    KuiTools::SetActive(parts.ObjPitcherRoot, true);
    KuiTools::SetSpriteName(parts.SprStaminaRank, KuiTools::GetRankIconSpriteName(info.StaminaRank()));
    KuiTools::SetSpriteName(parts.SprControlRank, KuiTools::GetRankIconSpriteName(info.ControlRank()));
    SetupParameterEffect(parts.EfControl, isDown);
}

void UIScouter::SetupParameterEffect(const Ref<SceneObject>& parent, bool isEnable) {
    if (!parent) return;
    const std::vector<Ref<SceneObject>> children = parent->Children();
    // The first child is the mark of an earlier draw. Reusing it keeps repeated draws from piling
    // up marks, and if creation failed the holder is still empty, so the next draw tries again.
    if (!children.empty()) {
        KuiTools::SetActive(children.front(), isEnable);
        return;
    }
    // A new mark follows the flag too: as the template comes it could show a player who is not down.
    if (const Ref<SceneObject> mark = MakeEffect(InGameUI::EffectType::ParameterDown, parent)) {
        KuiTools::SetActive(mark, isEnable);
    }
}

void UIScouter::SetupStamina(StaminaParts& parts, const Ref<GameCharacterController>& pitcher) {
    if (!IsEnabledStamina()) {
        KuiTools::SetActive(parts.StaminaRoot, false);
        return;
    }
    KuiTools::SetActive(parts.StaminaRoot, true);
    if (!pitcher || !pitcher->MyData()) return;
    // The same remaining value drives both the length of the gauge and its colour.
    const float rest = pitcher->MyData()->StaminaRest();
    KuiTools::SetProgressValue(parts.Slider, rest);
    if (InGameManager::IsValid() && parts.SprGauge)
        parts.SprGauge->SetColor(InGameManager::I()->ConvertStaminaColor(rest));
    KuiTools::SetLabelText(parts.LbThrowCount, Format("{0}", pitcher->MyData()->PitchingCount()));
}

void UIScouter::PlayCountUpAudio() {
    // One handle serves both halves; starting a second sound would lose the handle needed to stop
    // the first.
    if (m_countUpAudio) return;
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        m_countUpAudio = sound->PlaySe(SoundId::UISE::Soul_CountUp, 1, true);
    }
}

void UIScouter::StopCountUpAudio(int fade) {
    // A handle whose sound has ended reaches nothing, so a voice that plays another sound by now is left alone.
    m_countUpAudio.Stop(fade);
    // Cleared so that the next PlayCountUpAudio passes its guard.
    m_countUpAudio = nullptr;
}

void UIScouter::PlayCharcterEffect(const Ref<GameCharacterController>& player) {
    if (const Ref<BatterControllerSkelton> batter = player.As<BatterControllerSkelton>()) {
        const int key = BatterSkillHelper::I()->PlaySoulEffect(*batter);
        // The key is what StopCharcterEffect needs later, and -1 stands for none. A result of -1
        // does not overwrite the stored key, so an effect started earlier can still be stopped.
        if (key != -1) m_batterEffectKey = key;
    } else if (const Ref<PitcherControllerSkelton> pitcher = player.As<PitcherControllerSkelton>()) {
        const int key = PitcherSkillHelper::I()->PlaySoulEffect(*pitcher);
        if (key != -1) m_pitcherEffectKey = key;
    }
}

// The player merely selects the role. What stops is the last effect stored for that role, so a new
// batter with the lower soul also ends the effect left by the batter before him.
void UIScouter::StopCharcterEffect(const Ref<GameCharacterController>& player) {
    if (player.As<BatterControllerSkelton>()) {
        if (m_batterEffectKey == -1) return;
        BatterSkillHelper::I()->StopSoulEffect(m_batterEffectKey);
        m_batterEffectKey = -1;
    } else if (player.As<PitcherControllerSkelton>()) {
        if (m_pitcherEffectKey == -1) return;
        PitcherSkillHelper::I()->StopSoulEffect(m_pitcherEffectKey);
        m_pitcherEffectKey = -1;
    }
}

}  // namespace Korvex
