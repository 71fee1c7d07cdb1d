/*
 * Runs the versus screen as one coroutine: user names and club logos, the two combo lists, the
 * count-up of the team souls, and the highlight of the stronger side. Setup puts the widgets in
 * their start state, and the logo and combo stages close with the matching Skip method, which
 * writes the end state directly. The effect object is created on first showing, but its nodes are
 * looked up only when the logos appear, so the later stages depend on that lookup. A running
 * tutorial can hold the combo and result stages until its talk ends.
 */
#include "src/match/hud/UIStartVS.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/presentation/stadium/InGameStadiumManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIStartVS)
REGISTER(UIStartVS::TeamParts)

namespace {

using ExtensionMethod::SetActive;

void PlaySound(SoundId::InGameMatch key) {
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(key, 1, false);
}

void SetText(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SlideFrom(const Ref<SceneObject>& object, Vector3 from, Vector3 to, float duration) {
    if (object) TweenUtils::DOLocalMoveFrom(object, from, to, duration).SetEase(Engine::Ease::InCubic);
}

// Without the helper both sides read 0, which gives empty gauges and a draw in GetResultType.
int TeamSoul(HomeAway side) {
    const TeamSoulHelper* souls = TeamSoulHelper::I();
    return souls ? souls->GetTeamSoul(side) : 0;
}

int ComboBonus(HomeAway side) {
    TeamSoulHelper* souls = TeamSoulHelper::I();
    return souls ? souls->GetTeamComboBonus(side) : 0;
}

std::shared_ptr<TeamInfo> Team(HomeAway side) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetTeamInfo(side) : nullptr;
}

int MyTeamIndex() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetMyTeamIndex() : 0;
}

std::string DisplayName(int index) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetDisplayName(index) : std::string();
}

/// The metal face of a club's logo, from the club's bundle that the match scene loads.
std::shared_ptr<Engine::Material> LogoMaterial(int realTeamId) {
    if (!AssetBundleManager::IsValid()) return nullptr;
    // The folder pads the id to two digits, so club 3 is read from "Common/Logos/03/swish". The
    // node names in ShowVsEffect use the bare id.
    return AssetBundleManager::I()->Get<Engine::Material>(Format("Common/Logos/{0:D2}/swish", realTeamId),
                                                          "prd_swish_metal2");
}

// The team loops here count home as 0 and away as 1. The indexes for GetDisplayName and from
// GetMyTeamIndex run the other way, with 1 for home, so the two numberings must not be mixed.
HomeAway SideOf(int team) {
    return team == 0 ? HomeAway::HOME : HomeAway::AWAY;
}

}  // namespace

// Shifts the name and total roots aside by the offset of their side, so that they stand out of
// place until PlayLogo and PlayComboList slide them to the origin.
void UIStartVS::Initialize() {
    if (m_HomeParts.NameRoot)
        m_HomeParts.NameRoot->SetLocalPosition(m_HomeParts.NameRoot->LocalPosition() + OffsetHome);
    if (m_HomeParts.SkillTotalRoot) {
        m_HomeParts.SkillTotalRoot->SetLocalPosition(m_HomeParts.SkillTotalRoot->LocalPosition() + OffsetHome);
    }
    if (m_AwayParts.NameRoot) {
        m_AwayParts.NameRoot->SetLocalPosition(m_AwayParts.NameRoot->LocalPosition() + OffsetVisitor);
    }
    if (m_AwayParts.SkillTotalRoot) {
        m_AwayParts.SkillTotalRoot->SetLocalPosition(m_AwayParts.SkillTotalRoot->LocalPosition() + OffsetVisitor);
    }
    // Each side gets its own copies of the template row, stacked downwards from y = 0: with a
    // spacing of 40 they would stand at 0, -40, -80 and so on. Their x is the offset of the side,
    // from which PlayComboList slides them to 0.
    for (int i = 0; i < COMBO_ITEM_NUM; ++i) {
        const float y = -ComboListOffset * static_cast<float>(i);
        if (const Ref<SceneObject> row = m_HomeParts.SkillItemRoot) {
            m_homeComboItemList[i] = Instantiate(row, row->Parent());
            m_homeComboItemList[i]->SetLocalPosition({OFFSET_HOME_X, y, 0});
        }
        if (const Ref<SceneObject> row = m_AwayParts.SkillItemRoot) {
            m_awayComboItemList[i] = Instantiate(row, row->Parent());
            m_awayComboItemList[i]->SetLocalPosition({OFFSET_VISITOR_X, y, 0});
        }
    }
    // The templates serve only as a source and are hidden once the copies exist. PlayComboList
    // switches the copies on itself.
    SetActive(m_HomeParts.SkillItemRoot, false);
    SetActive(m_AwayParts.SkillItemRoot, false);
    SetActive(m_CommonSoulArea, false);
    SetActive(m_CommonSkillTitle, false);
    for (TeamParts* parts : {&m_HomeParts, &m_AwayParts}) {
        SetText(parts->NameLabel, "");
        SetText(parts->SoulLabel, "");
    }
    const int myTeam = MyTeamIndex();
    SetActive(m_HomeParts.MyObj, myTeam == 1);
    SetActive(m_AwayParts.MyObj, myTeam == 0);
    for (int team = 0; team < 2; ++team) {
        TeamParts& parts = Parts(team);
        const std::shared_ptr<TeamInfo> info = Team(SideOf(team));
        if (parts.ProgressBarFrontSprite && info) {
            parts.ProgressBarFrontSprite->SetSpriteName(Format(PROGRESS_SPRITE_NAME_FORMAT, info->RealTeamId()));
        }
        if (parts.ProgressBar) parts.ProgressBar->SetValue(0);
        // Stays disabled until PlaySoul begins to count.
        if (parts.MaskProgressBar) parts.MaskProgressBar->SetEnabled(false);
    }
}

void UIStartVS::OnStart() {
    KuiPanel::OnStart();
    // Takes the largest of the three depths, at least 0, and stacks upwards from it: depths of 5,
    // 3 and 8 become 8, 9 and 10. Back, middle and front then keep this order whatever depths they
    // came with, and no panel ends lower than it was.
    int depth = 0;
    for (const Ref<Engine::Panel>& panel : {m_PanelBack, m_PanelMiddle, m_PanelFront}) {
        if (panel) depth = std::max(depth, panel->Depth());
    }
    if (m_PanelBack) m_PanelBack->SetDepth(depth);
    if (m_PanelMiddle) m_PanelMiddle->SetDepth(depth + 1);
    if (m_PanelFront) m_PanelFront->SetDepth(depth + 2);
}

void UIStartVS::Show() {
    KuiPanel::Show();
    m_step = Step::Logo;
    SetupVsEffect();
    SetupSoulEffect();
    // Started last, because the stages switch on in turn what the two setups have just hidden.
    StartRoutine(PlayEffect());
}

void UIStartVS::SetupVsEffect() {
    // m_VsEffectRoot is the effect object itself; m_vsEffectRoot, with a small v, is what
    // InstantiateEffect is given. The object is created once and used again at a later Show.
    if (!m_VsEffectRoot) {
        if (const Ref<InGameEffect> effects = InGameEffect::I()) {
            m_VsEffectRoot = effects->InstantiateEffect(InGameEffect::EffectType::StartVS, m_vsEffectRoot);
        }
    }
    // Without the match effects the screen runs without the logos.
    SetActive(m_VsEffectRoot, false);
}

void UIStartVS::SetupSoulEffect() {
    for (TeamParts* parts : {&m_HomeParts, &m_AwayParts}) {
        SetActive(parts->SoulEffect, false);
        SetActive(parts->ProgressBarEffect, false);
    }
}

// Runs twice in a normal pass, from PlayLogo and again through the SkipLogo at its end, so each
// step has to bear repeating. It also hides the VS sign, the words and the fires, and so must not
// run after PlaySoul has shown the sign.
void UIStartVS::ShowVsEffect() {
    if (!m_VsEffectRoot) return;
    m_VsEffectRoot->SetActive(true);
    const char* logoNodes[2] = {"logoRoot/logoL/team_logo", "logoRoot/logoR/team_logo"};
    for (int team = 0; team < 2; ++team) {
        const Ref<SceneObject> logo = m_VsEffectRoot->Find(logoNodes[team]);
        const std::shared_ptr<TeamInfo> info = Team(SideOf(team));
        if (!logo || !info) continue;
        const std::string shown = Format("prd_swish_{0}", info->RealTeamId());
        const std::shared_ptr<Engine::Material> metal = LogoMaterial(info->RealTeamId());
        // For club 3 only the child "prd_swish_3" stays visible. The metal goes to each child that
        // has a renderer, hidden ones too; if it cannot be loaded, they keep the material they
        // have.
        for (const Ref<SceneObject>& child : logo->Children()) {
            child->SetActive(child->Name() == shown);
            const Ref<Engine::Renderer> renderer = child->GetComponent<Engine::Renderer>();
            if (renderer && metal) renderer->SetMaterial(metal);
        }
    }
    m_VsEffect_Vs = m_VsEffectRoot->Find("logoRoot/3DCamera/vs");
    SetActive(m_VsEffect_Vs, false);
    m_VsEffect_Word = m_VsEffectRoot->Find("logoRoot/3DCamera/words");
    SetActive(m_VsEffect_Word, false);
    m_HomeParts.FireEffect = m_VsEffectRoot->Find("effects/fire_blue");
    m_AwayParts.FireEffect = m_VsEffectRoot->Find("effects/fire_red");
    SetActive(m_HomeParts.FireEffect, false);
    SetActive(m_AwayParts.FireEffect, false);
    for (const char* name : {"effects/thunderL", "effects/thunderR"}) {
        const Ref<SceneObject> thunder = m_VsEffectRoot->Find(name);
        if (!thunder) continue;
        // Looks for a follower before adding one, as the second call would otherwise put another
        // on the same node.
        Ref<SyncWidgetDepthHelper> follower = thunder->GetComponent<SyncWidgetDepthHelper>();
        if (!follower) follower = thunder->AddComponent<SyncWidgetDepthHelper>();
        follower->SetTarget(m_PanelFront, -1);
    }
}

// Writes the end state of the logo stage without a tween; PlayLogo uses it as its last step.
void UIStartVS::SkipLogo() {
    SetText(m_HomeParts.NameLabel, DisplayName(1));
    SetText(m_AwayParts.NameLabel, DisplayName(0));
    SetActive(m_HomeParts.NameRoot, true);
    if (m_HomeParts.NameRoot) m_HomeParts.NameRoot->SetLocalPosition({0, 0, 0});
    if (m_AwayParts.NameRoot) m_AwayParts.NameRoot->SetLocalPosition({0, 0, 0});
    ShowVsEffect();
}

void UIStartVS::SetTotalLabels() {
    SetText(m_HomeParts.SkillTotalLabel, Format("+{0}", ComboBonus(HomeAway::HOME)));
    SetText(m_AwayParts.SkillTotalLabel, Format("+{0}", ComboBonus(HomeAway::AWAY)));
}

// The rows and the title go, while the totals stay on screen at the origin. The total labels are
// written again here, so the method does not rely on PlayComboList having reached them.
void UIStartVS::SkipComboList() {
    SetActive(m_CommonSkillTitle, false);
    for (int i = 0; i < COMBO_ITEM_NUM; ++i) {
        SetActive(m_homeComboItemList[i], false);
        SetActive(m_awayComboItemList[i], false);
    }
    SetTotalLabels();
    if (m_HomeParts.SkillTotalRoot) m_HomeParts.SkillTotalRoot->SetLocalPosition({0, 0, 0});
    if (m_AwayParts.SkillTotalRoot) m_AwayParts.SkillTotalRoot->SetLocalPosition({0, 0, 0});
}

// Both bars share one scale, the larger soul: 300 and 200 with a max of 300 fill them to 1 and
// about 0.67. A max of 0 or less leaves both empty instead of dividing by it.
void UIStartVS::SetSoulDisplay(int home, int away, int max) {
    const int shown[2] = {home, away};
    for (int team = 0; team < 2; ++team) {
        TeamParts& parts = Parts(team);
        SetText(parts.SoulLabel, Format("{0}", shown[team]));
        const float bar = max > 0 ? static_cast<float>(shown[team]) / static_cast<float>(max) : 0.0F;
        if (parts.ProgressBar) parts.ProgressBar->SetValue(bar);
        // Cuts the height of the mask's texture area to the same fraction as the bar.
        if (parts.MaskProgressBar) parts.MaskProgressBar->SetUvRect(Rect{0, 0, 1, bar});
    }
}

// Shows the final souls without counting and ends the sound that goes with the count.
void UIStartVS::SkipSoul() {
    const int home = TeamSoul(HomeAway::HOME);
    const int away = TeamSoul(HomeAway::AWAY);
    SetSoulDisplay(home, away, std::max(home, away));
    StopCountUpAudio(0);
}

// Keeps the handle, unlike PlaySound, because this sound may have to stop before its end.
void UIStartVS::PlayCountUpAudio() {
    if (const Ref<SoundManager> sound = SoundManager::I()) {
        m_CountUpAudio = sound->PlaySe(SoundId::InGameMatch::VS_SoulGauge, 1, false);
    }
}

void UIStartVS::StopCountUpAudio(int fade) {
    // A handle whose sound has ended no longer reaches the voice, which may play another sound by now.
    m_CountUpAudio.Stop(fade);
    m_CountUpAudio = nullptr;
}

// Judges from the side of homeAway, with a margin: the stronger soul must exceed the weaker one
// times m_behindOrAheadRatio. With a ratio of 1.1, 100 against 120 loses, as 110 < 120, while 100
// against 105 is a draw, since neither 110 < 105 nor 115.5 < 100 holds. value receives the plain
// difference, here 20 or 5, whatever the result.
TeamSoulHelper::ResultType UIStartVS::GetResultType(HomeAway homeAway, int& value) const {
    const auto home = static_cast<float>(TeamSoul(HomeAway::HOME));
    const auto away = static_cast<float>(TeamSoul(HomeAway::AWAY));
    const float r = m_behindOrAheadRatio;
    value = static_cast<int>(std::trunc(std::fabs(home - away)));
    const float own = homeAway == HomeAway::HOME ? home : away;
    const float other = homeAway == HomeAway::HOME ? away : home;
    if (own * r < other) return TeamSoulHelper::ResultType::Lose;
    if (other * r < own) return TeamSoulHelper::ResultType::Win;
    return TeamSoulHelper::ResultType::Draw;
}

// Each stage is awaited to its end, and m_step is set before the wait so that it names the stage
// now running.
Routine UIStartVS::PlayEffect() {
    co_await PlayLogo();
    m_step = Step::ComboList;
    co_await PlayComboList();
    m_step = Step::Soul;
    co_await PlaySoul();
    m_step = Step::AheadBehind;
    co_await PlayAheadBehind();
    m_step = Step::Finish;
    // There is no wait between Finish and Idle, so code that looks once a frame will not meet
    // Finish; this flag is the lasting sign of the end.
    m_isFinished = true;
    m_step = Step::Idle;
}

Routine UIStartVS::PlayLogo() {
    SetText(m_HomeParts.NameLabel, DisplayName(1));
    SetText(m_AwayParts.NameLabel, DisplayName(0));
    // The slides run beside the routine: SlideFrom starts a tween and returns, and the time is
    // spent in the waits below.
    SlideFrom(m_HomeParts.NameRoot, OffsetHome, {0, 0, 0}, m_AnimationInMoveTime);
    SlideFrom(m_AwayParts.NameRoot, OffsetVisitor, {0, 0, 0}, m_AnimationInMoveTime);
    co_await Seconds(m_timeBeforeLogo);
    ShowVsEffect();
    PlaySound(SoundId::InGameMatch::VSEffect_Logo);
    co_await Seconds(m_timeAfterLogo);
    SkipLogo();
}

Routine UIStartVS::WaitTutorialTalk() {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (!tutorial || tutorial->IsTutorialEnd(TutorialId::Practice)) co_return;
    const Ref<IMatchTutorialTalk> talk = MatchTutorial::FindTalk();
    // Only a running tutorial script has a talk to wait for: a user without one goes straight on.
    if (!tutorial->IsTutorial() || !talk) co_return;
    // Cleared before each wait, because the screen can wait for a talk twice and the first one
    // would otherwise answer for the second.
    m_talkEnded = false;
    tutorial->Resume();
    talk->SetOnEndTalkOnce(Bind(this, [this] { m_talkEnded = true; }));
    // The wait also ends when the tutorial stops or its talk disappears, so the screen does not
    // hang on a callback that never comes. Both are looked up afresh at each check.
    co_await Until(Bind(this, [this] {
        const Ref<IMatchTutorial> running = MatchTutorial::FindEvents();
        return m_talkEnded || !running || !running->IsTutorial() || !MatchTutorial::FindTalk();
    }));
}

Routine UIStartVS::PlayComboList() {
    SetActive(m_CommonSkillTitle, true);
    for (int i = 0; i < COMBO_ITEM_NUM; ++i) {
        SetActive(m_homeComboItemList[i], true);
        SetActive(m_awayComboItemList[i], true);
    }
    co_await Seconds(m_timeAfterComboListBg);
    if (const Ref<InGameStadiumManager> stadium = InGameStadiumManager::I()) {
        const Ref<InGameStageManager> stage = InGameStageManager::I();
        // A big stage gets the small crowd reaction, others the middle one.
        const bool big = stage && InGameStageManager::IsBigStage(stage->CurrentStageType());
        stadium->FireAudienceSurprise(AudienceSurpriseSituation::OnOutGame,
                                      big ? AudienceSurpriseType::PositiveSmall : AudienceSurpriseType::PositiveMiddle,
                                      AudienceSurpriseTime::Nomal);
    }
    for (int i = 0; i < COMBO_ITEM_NUM; ++i) {
        // Reset for each row, so that the activation sound plays once even when both sides have a
        // combo in it. The away row carries the sound only if the home row has no combo.
        bool activeSe = true;
        for (int team = 0; team < 2; ++team) {
            const Ref<SceneObject> row = team == 0 ? m_homeComboItemList[i] : m_awayComboItemList[i];
            if (!row) continue;
            const Vector3 at = row->LocalPosition();
            // Only x moves; y holds the row's place in the list.
            SlideFrom(row, at, {0, at.y, 0}, m_timeComboListItemBg);
            const std::shared_ptr<TeamInfo> info = Team(SideOf(team));
            const Ref<SceneObject> mask = row->Find("mask");
            const Ref<SceneObject> base = row->Find("base");
            // Rows beyond the side's combos show the mask: with two combos, rows 0 and 1 carry
            // names and row 2 is masked.
            if (info && static_cast<int>(info->ApplyCharaComboList().size()) > i) {
                SetActive(mask, false);
                SetActive(base, true);
                const ApplyCharaComboModel& combo = info->ApplyCharaComboList()[i];
                if (const Ref<Engine::Label> label = row->GetComponentInChildren<Engine::Label>(Inactive::Include)) {
                    label->SetText(combo.charaCombo
                                       ? combo.charaCombo->ConvertName(static_cast<Baseball::Team>(info->RealTeamId()))
                                       : std::string());
                }
                // Not awaited, so the effects of both sides run together while the list goes on to
                // the next row.
                StartRoutine(PlayComboEffect(row, activeSe));
                activeSe = false;
            } else {
                SetActive(mask, true);
                SetActive(base, false);
            }
        }
        // Staggers the rows. The sheet sound follows the first row only and serves for the whole
        // list.
        co_await Seconds(m_timeNextComboListItemDisp);
        if (i == 0) PlaySound(SoundId::InGameMatch::ComboSheet);
    }
    SetTotalLabels();
    SlideFrom(m_HomeParts.SkillTotalRoot, OffsetHome, {0, 0, 0}, m_AnimationInMoveTime);
    SlideFrom(m_AwayParts.SkillTotalRoot, OffsetVisitor, {0, 0, 0}, m_AnimationInMoveTime);
    // Places the sound halfway through the slide of the totals.
    Engine::Tweens::DelayedCall(m_AnimationInMoveTime * 0.5F,
                                Bind(this, [] { PlaySound(SoundId::InGameMatch::ComboSoulSheet); }));
    co_await Seconds(m_timeNextComboListItemDisp);
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    // Normally the full list stays for a fixed time. While the practice tutorial is not over, its
    // talk decides instead.
    if (!tutorial || tutorial->IsTutorialEnd(TutorialId::Practice)) {
        co_await Seconds(m_timeAfterComboListItemDisp);
    } else {
        co_await WaitTutorialTalk();
    }
    for (int i = 0; i < COMBO_ITEM_NUM; ++i) {
        if (const Ref<SceneObject> row = m_homeComboItemList[i]) {
            const Vector3 at = row->LocalPosition();
            SlideFrom(row, at, {OFFSET_HOME_X, at.y, 0}, m_timeComboListItemBg);
        }
        if (const Ref<SceneObject> row = m_awayComboItemList[i]) {
            const Vector3 at = row->LocalPosition();
            SlideFrom(row, at, {OFFSET_VISITOR_X, at.y, 0}, m_timeComboListItemBg);
        }
        // After the last row this is all the time its slide gets before SkipComboList hides the
        // rows.
        co_await Seconds(m_timeNextComboListItemDisp);
        if (i == 0) PlaySound(SoundId::InGameMatch::ComboSheet);
    }
    SkipComboList();
}

// item is taken by value, as the coroutine goes on after the caller's loop variable is gone.
Routine UIStartVS::PlayComboEffect(Ref<SceneObject> item, bool isComboActiveSe) {
    co_await Seconds(m_timeBeforeComboListItemEffect);
    if (!item) co_return;
    const Ref<SceneObject> base = item->Find("base");
    // PlayComboList leaves base active only in rows that carry a combo, so a masked row gets
    // neither clip nor sound.
    if (!base || !base->ActiveSelf()) co_return;
    if (const Ref<Engine::ClipPlayer> animation = item->GetComponentInChildren<Engine::ClipPlayer>(Inactive::Include)) {
        animation->Object().SetActive(true);
    }
    if (isComboActiveSe) PlaySound(SoundId::InGameMatch::ComboActive);
}

Routine UIStartVS::PlaySoul() {
    SetActive(m_VsEffect_Vs, true);
    // Timed from the appearance of the VS sign and independent of the waits below.
    Engine::Tweens::DelayedCall(0.7F, Bind(this, [] { PlaySound(SoundId::InGameMatch::VS_Effect); }));
    SetActive(m_CommonSoulArea, true);
    co_await Seconds(m_timeBeforeRawSoul);
    const int home = TeamSoul(HomeAway::HOME);
    const int away = TeamSoul(HomeAway::AWAY);
    PlayCountUpAudio();
    float time = 0;
    const int max = std::max(home, away);
    for (TeamParts* parts : {&m_HomeParts, &m_AwayParts}) {
        if (parts->MaskProgressBar) parts->MaskProgressBar->SetEnabled(true);
    }
    // Both numbers climb at the same rate and stop at their own total: with 300 and 200 over 3
    // seconds both read 200 after 2 seconds, and then only home goes on. If m_timeSoulMax is 0 the
    // loop is not entered, and its division is never reached.
    while (time < m_timeSoulMax) {
        const int v = static_cast<int>(std::trunc(time * static_cast<float>(max) / m_timeSoulMax));
        // The upper bound is raised to at least 0 because std::clamp requires that it is not below
        // the lower one.
        SetSoulDisplay(std::clamp(v, 0, std::max(home, 0)), std::clamp(v, 0, std::max(away, 0)), max);
        const Ref<TimeManager> clock = TimeManager::I();
        time += clock ? clock->DeltaTime3D() : Engine::Time::Delta();
        co_await NextFrame();
    }
    // The last pass runs before time reaches m_timeSoulMax, so the truncated count can stop short,
    // for instance at 297 of 300. The exact totals are therefore written here.
    SetText(m_HomeParts.SoulLabel, Format("{0}", home));
    SetText(m_AwayParts.SoulLabel, Format("{0}", away));
    co_await Seconds(m_timeAfterRawSoul);
}

Routine UIStartVS::PlayAheadBehind() {
    const int myTeam = MyTeamIndex();
    int value = 0;
    // The result is taken from the user's side, not from the home side.
    const TeamSoulHelper::ResultType result = GetResultType(static_cast<HomeAway>(myTeam), value);
    const bool userIsHome = myTeam == static_cast<int>(HomeAway::HOME);
    // Turns the user's result back into sides: a user who plays away and gets Lose means that home
    // is ahead. A draw lights neither side.
    const bool homeAhead = (userIsHome && result == TeamSoulHelper::ResultType::Win) ||
                           (!userIsHome && result == TeamSoulHelper::ResultType::Lose);
    const bool awayAhead = (!userIsHome && result == TeamSoulHelper::ResultType::Win) ||
                           (userIsHome && result == TeamSoulHelper::ResultType::Lose);
    SetActive(m_HomeParts.SoulEffect, homeAhead);
    SetActive(m_HomeParts.ProgressBarEffect, homeAhead);
    SetActive(m_AwayParts.SoulEffect, awayAhead);
    SetActive(m_AwayParts.ProgressBarEffect, awayAhead);
    // The words appear only when the user's side is ahead. The 1.5 seconds spent on them are taken
    // off the rest, so both cases last m_WordEffectTime, plus the wait for a tutorial talk.
    float remaining = m_WordEffectTime;
    if (result == TeamSoulHelper::ResultType::Win && m_VsEffect_Word) {
        m_VsEffect_Word->SetActive(true);
        PlaySound(SoundId::InGameMatch::VS_Word);
        co_await Seconds(1.5F);
        PlaySound(SoundId::InGameMatch::VS_Word_Out);
        remaining = m_WordEffectTime - 1.5F;
    }
    co_await WaitTutorialTalk();
    co_await Seconds(remaining);
}

// The fire nodes are children of the effect object, so their references are dropped before it is
// destroyed. The sound is stopped because the screen can be taken down in the middle of the count.
void UIStartVS::OnDestroyed() {
    m_HomeParts.FireEffect = nullptr;
    m_AwayParts.FireEffect = nullptr;
    StopCountUpAudio(0);
    if (m_VsEffectRoot) Destroy(m_VsEffectRoot);
    m_VsEffectRoot = nullptr;
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
