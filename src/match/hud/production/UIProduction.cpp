/*
 * Runs three productions on one panel: the versus and result ones go through m_Player, the
 * add-score one through a board effect that Initialize loads asynchronously and OnLoadedEffect
 * attaches. Until that load has ended m_scoreEffect is empty, and the calls that forward to it do
 * nothing. Team data, names and scores are read from the global managers at the moment of a play,
 * with neutral values when a manager is absent. PlayVSIn and PlayVSOut work as a pair, since the
 * first makes the logos that the second destroys, and both report their end through flags.
 */
#include "src/match/hud/production/UIProduction.h"

#include "engine/widgets/Label.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/hud/production/UIAddScoreEffect.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(UIProduction)
REGISTER(UIProduction::UIAddScoreEffectPointAdjust)
REGISTER(UIProduction::UIAddScoreEffectPointAdjust::Data)
REGISTER(UIProduction::UIAddScoreEffectPointAdjust::SubData)

namespace {

constexpr int kLogoLayer = 9;
// The indices are what GlobalDataManager is asked with: home is 1 and away is 0, not the other way
// round.
constexpr int kHomeIndex = 1;
constexpr int kAwayIndex = 0;

// NONE stands for a missing manager as well as a missing team, so callers need no check of their
// own.
Baseball::Team LeagueOf(int index) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> team = global ? global->GetTeamInfo(index) : nullptr;
    return team ? static_cast<Baseball::Team>(team->RealTeamId()) : Baseball::Team::NONE;
}

std::string DisplayName(int index) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->GetDisplayName(index) : std::string();
}

// The first entry whose n equals the score decides, even when its subData is too short, in which
// case the answer is null. For a score of 12, element 0 is the placement of the 1 and element 1
// that of the 2. The pointer leads into the list itself, so it holds only as long as the list
// isn't changed.
const UIProduction::UIAddScoreEffectPointAdjust::SubData* Find(
    const std::vector<UIProduction::UIAddScoreEffectPointAdjust::Data>& list, int number, size_t element) {
    // Zero is refused before the search, so an entry with n 0 has no effect here.
    if (number == 0) return nullptr;
    for (const UIProduction::UIAddScoreEffectPointAdjust::Data& data : list) {
        if (data.n != number) continue;
        return element < data.subData.size() ? &data.subData[element] : nullptr;
    }
    return nullptr;
}

}  // namespace

// The digits' table.

bool UIProduction::UIAddScoreEffectPointAdjust::IsContain(int number) const {
    // Asks m_data alone; an entry that exists only in m_dataR doesn't count.
    for (const Data& data : m_data) {
        if (data.n == number) return true;
    }
    return false;
}

const UIProduction::UIAddScoreEffectPointAdjust::SubData* UIProduction::UIAddScoreEffectPointAdjust::GetDataX(
    int number, bool r) const {
    return Find(r ? m_dataR : m_data, number, 1);
}

const UIProduction::UIAddScoreEffectPointAdjust::SubData* UIProduction::UIAddScoreEffectPointAdjust::GetDataXX(
    int number, bool r) const {
    return Find(r ? m_dataR : m_data, number, 0);
}

// The panel.

std::string UIProduction::InningCaption(int inning, bool isTop) {
    // Innings are counted from 0 on the way in: inning 0 in the top half gives "1表", inning 8 in
    // the bottom half "9裏".
    return Format("{0}", inning + 1) + (isTop ? "表" : "裏");
}

void UIProduction::Initialize() {
    m_Player = KuiTools::AddFSMPlayer(Ref<SceneObject>(Object()));
    m_IsVSInPlayEnd = false;
    m_IsVSOutPlayEnd = false;
    m_HomeLogoInstance = nullptr;
    m_AwayLogoInstance = nullptr;
    m_CurrentDisplayScoreOwn = 0;
    m_CurrentDisplayScoreOpp = 0;
    if (!ResourceManager::IsValid()) return;
    ResourceManager::I()->LoadAsync(
        EffectBundle, EffectAsset, Engine::AssetType::Of<SceneObject>(),
        Bind(this, [this](Engine::AssetPtr asset) { OnLoadedEffect(Engine::TemplateRoot(asset)); }), {}, PosType::TAIL);
}

void UIProduction::OnLoadedEffect(Ref<SceneObject> asset) {
    if (!asset) return;
    const Ref<SceneObject> copy = Instantiate(asset);
    // A board that is already set up wins: the copy from a later load is destroyed, so the panel
    // doesn't end up with two.
    if (!copy || m_scoreEffect) {
        if (copy) Destroy(*copy);
        return;
    }
    // Added only where the template lacks one, so the copy doesn't carry two receivers.
    if (!copy->GetComponent<AnimEventReceiver>()) copy->AddComponent<AnimEventReceiver>();
    m_scoreEffect = copy->AddComponent<UIAddScoreEffect>();
    m_scoreEffect->Setup(m_rootAddScore, Ref<UIProduction>(this));
}

void UIProduction::Show() {
    KuiPanel::Show();
}

void UIProduction::Hide() {
    if (m_Player) m_Player->StopAll();
    if (m_scoreEffect) m_scoreEffect->Stop();
    KuiPanel::Hide();
}

// Only keeps the numbers for the CurrentDisplayScore getters; the productions take their scores
// from InGameScoreManager.
void UIProduction::SetScore(int own, int opp) {
    m_CurrentDisplayScoreOwn = own;
    m_CurrentDisplayScoreOpp = opp;
}

void UIProduction::PlayScoreAdd() {
    // Runs before the score is read, so a change the callback makes to the score or inning still
    // reaches the board.
    if (m_onStartOfAddScoreEffect) m_onStartOfAddScoreEffect();
    const InGameScoreManager* book = InGameScoreManager::IsValid() ? InGameScoreManager::I().Get() : nullptr;
    const bool isTop = book ? book->IsCurrentTop() : true;
    const std::string caption = InningCaption(book ? book->CurrentInning() : 0, isTop);
    // The away side bats in the top half, so a run counts for home exactly in the bottom half.
    // With CurrentInning 2 in the bottom half the board gets isHomePoint true and the caption
    // "3裏"; without a score manager it gets an away run, 0 to 0 and "1表".
    PlayScoreAddImpl(!isTop, book ? book->HomeScore() : 0, book ? book->AwayScore() : 0, LeagueOf(kHomeIndex),
                     LeagueOf(kAwayIndex), DisplayName(kHomeIndex), DisplayName(kAwayIndex), caption,
                     m_onCompOfAddScoreEffect);
}

void UIProduction::PlayScoreAddImpl(bool isHomePoint, int homeScore, int awayScore, Baseball::Team homeLeagueTeamType,
                                    Baseball::Team awayLeagueTeamType, const std::string& homeTeamName,
                                    const std::string& awayTeamName, const std::string& msg, Action onComp) {
    for (const Ref<SceneObject>& object : m_objects) KuiTools::SetActive(object, false);
    if (m_scoreEffect) {
        // The wrapper gives the board an action it can call even when onComp is empty.
        m_scoreEffect->RequestPlay(isHomePoint, homeScore, homeLeagueTeamType, homeTeamName, awayScore,
                                   awayLeagueTeamType, awayTeamName, msg, [onComp] {
                                       if (onComp) onComp();
                                   });
    }
    Show();
}

// Stops the board alone: unlike Hide, it leaves m_Player running and the panel shown.
void UIProduction::StopScoreAdd() {
    if (m_scoreEffect) m_scoreEffect->Stop();
}

void UIProduction::EnableScoreAddEffect3DObj() {
    if (m_scoreEffect) m_scoreEffect->Enable3DObject();
}

void UIProduction::DisableScoreAddEffect3DObj() {
    if (m_scoreEffect) m_scoreEffect->Disable3DObject();
}

void UIProduction::ShowScoreAddEffectPoint() {
    if (m_scoreEffect) m_scoreEffect->ShowPoint();
}

void UIProduction::HideScoreAddEffectPoint() {
    if (m_scoreEffect) m_scoreEffect->HidePoint();
}

void UIProduction::PlayResult(BattleResult result) {
    if (!m_Player) return;
    Show();
    // A result that is neither a win nor a loss takes 2. PlayVSIn plays the same "Main" animation
    // with "Type" 0, so after a win, where "Resault" is 0 in both, only "Type" tells the two
    // apart.
    const int resault = result == BattleResult::Win ? 0 : result == BattleResult::Lose ? 1 : 2;
    m_Player->Play("Main", KuiTools::Hash("Resault", resault, "Type", 2, "oncomplete", Action([] {})));
    KuiTools::SetLabelText(m_homeNameLabel, DisplayName(kHomeIndex));
    KuiTools::SetLabelText(m_awayNameLabel, DisplayName(kAwayIndex));
    const InGameScoreManager* book = InGameScoreManager::IsValid() ? InGameScoreManager::I().Get() : nullptr;
    // Own means the home side here and opponent the away side.
    if (m_OldNumFontOwn) m_OldNumFontOwn->text = Format("{0}", book ? book->HomeScore() : 0);
    if (m_OldNumFontOpponent) m_OldNumFontOpponent->text = Format("{0}", book ? book->AwayScore() : 0);
    CreateScoreLogo(LeagueOf(kHomeIndex), LeagueOf(kAwayIndex));
}

Ref<SceneObject> UIProduction::MakeLogo(Baseball::Team team, const Ref<SceneObject>& anchor) {
    const Ref<SceneObject> logo = SceneUI::Instantiate3DLogo(team, true);
    if (!logo) return nullptr;
    KuiTools::SetParentAndReset(logo, anchor);
    // Set on the whole tree, since child objects would otherwise keep their own layers.
    logo->SetLayerRecursively(kLogoLayer);
    return logo;
}

void UIProduction::CreateScoreLogo(Baseball::Team homeLeagueTeamType, Baseball::Team awayLeagueTeamType) {
    if (!m_HomeResultLogoInstance) m_HomeResultLogoInstance = MakeLogo(homeLeagueTeamType, m_HomeResultLogoNull);
    if (!m_AwayResultLogoInstance) m_AwayResultLogoInstance = MakeLogo(awayLeagueTeamType, m_AwayResultLogoNull);
}

// Covers m_Player's animations only; a running add-score board doesn't count.
bool UIProduction::IsPlaying() const {
    return m_Player && m_Player->IsPlaying();
}

void UIProduction::SetDetailLayout(bool isDetail) {
    // An index past the end gives an empty reference, and place then leaves that group where it
    // is.
    const auto at = [this](size_t index) { return index < m_objects.size() ? m_objects[index] : Ref<SceneObject>(); };
    const auto place = [&at](size_t index, float y) {
        if (const Ref<SceneObject> group = at(index)) InGameExtension::SetLocalPositionY(group, y);
    };
    // The three groups move by the same amount, 347 - 0 for bar and logo and 344 - (-3) for the
    // score, so the score stays 3 below the others in both layouts.
    place(BAR_OBJECT_IDX, isDetail ? DETAIL_BAR_LOGO_Y : DEFAULT_BAR_LOGO_Y);
    place(LOGO_OBJECT_IDX, isDetail ? DETAIL_BAR_LOGO_Y : DEFAULT_BAR_LOGO_Y);
    place(SCORE_OBJECT_IDX, isDetail ? DETAIl_SCORE_Y : DEFAULT_SCORE_Y);
}

void UIProduction::PlayVSIn() {
    // Each call makes a new pair and replaces the references, so let PlayVSOut finish before the
    // next PlayVSIn: it destroys only the pair held when it ends.
    m_HomeLogoInstance = MakeLogo(LeagueOf(kHomeIndex), m_HomeLogoNull);
    m_AwayLogoInstance = MakeLogo(LeagueOf(kAwayIndex), m_AwayLogoNull);
    if (m_HomeLogoInstance) InGameExtension::SetEulerY(m_HomeLogoInstance, 180);
    if (m_AwayLogoInstance) InGameExtension::SetEulerY(m_AwayLogoInstance, 180);
    if (!m_Player) return;
    Show();
    // Cleared before Play, so a completion that comes at once isn't overwritten.
    m_IsVSInPlayEnd = false;
    m_Player->Play("Main", KuiTools::Hash("Resault", 0, "Type", 0, "oncomplete",
                                          Action(Bind(this, [this] { m_IsVSInPlayEnd = true; }))));
}

void UIProduction::PlayVSOut() {
    if (!m_Player) return;
    m_IsVSOutPlayEnd = false;
    m_Player->Play("VSOut", KuiTools::Hash("oncomplete", Action(Bind(this, [this] {
                                               m_IsVSOutPlayEnd = true;
                                               // The logos stay until the out animation has ended;
                                               // the references are then emptied so that nothing
                                               // keeps pointing at destroyed objects.
                                               if (m_HomeLogoInstance) Destroy(*m_HomeLogoInstance);
                                               if (m_AwayLogoInstance) Destroy(*m_AwayLogoInstance);
                                               m_HomeLogoInstance = nullptr;
                                               m_AwayLogoInstance = nullptr;
                                           }))));
}

}  // namespace Korvex
