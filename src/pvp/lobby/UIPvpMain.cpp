/*
 * Runs the main screen of the PvP lobby as a timed sequence: the player's own side slides in, the
 * screen waits for an opponent, then the opponent's side follows. Initialize parks the moving
 * parts off their resting places and creates the 3D counterpart, so it has to come before the
 * setup calls. SetupMy fills side 0 and starts the first animation, while SetupOpponent fills side
 * 1 and raises a flag. OnFrame joins the two, starting the opponent's animation once the first has
 * reached OpponentWait and the flag is up. Missing widgets are skipped, so a partly wired screen
 * still steps through its states.
 */
#include "src/pvp/lobby/UIPvpMain.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/QuickRoomInfo.h"
#include "src/data/records/RegionVisualAdjustData.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/lobby/PvpManager.h"
#include "src/pvp/lobby/PvpUIManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIPvpMain3D)
REGISTER(PvpTeamData)
REGISTER(UIPvpMain)

namespace {

// Starting distance of the name and parameter blocks from their resting place: side 0 waits at x =
// -800 and side 1 at x = 800, and the animations bring both to 0.
constexpr float kSideOffset = 800;

// With no tutorial object to ask, this answers false, so the screen is laid out as in the tutorial
// and the back button stays disabled.
bool TutorialEnded(TutorialId id) {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    return tutorial && tutorial->IsTutorialEnd(id);
}

bool IsFriendRoom() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->isFriendRoom();
}

// A missing manager or user counts as not being in the trial league.
bool IsTrialLeagueUser() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->User() && global->User()->IsTrialLeague();
}

void PlayVsSound(SoundId::Home id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

// Pads the id to two digits, so 3 gives "03" and 12 gives "12"; a longer id such as 100 is kept
// whole.
std::string StadiumAsset(int stadiumId) {
    return Format("{0:D2}", stadiumId);
}

}  // namespace

// Stores the stadium id for PlayAnimationMy, which loads the texture from it, and keeps the whole
// 3D part hidden until then.
void UIPvpMain3D::Initialize(int stadiumId) {
    m_stadiumId = stadiumId;
    if (m_charaRoot.size() > 1 && m_charaRoot[1]) {
        m_charaRoot[1]->SetActive(false);
        // Start of the opponent figure's slide; PlayAnimationOpponent moves it from here to the
        // origin.
        m_charaRoot[1]->SetLocalPosition({0, -200, -800});
    }
    if (m_root) m_root->SetActive(false);
}

void UIPvpMain3D::PlayAnimationMy() {
    if (m_root) m_root->SetActive(true);
    if (m_stadiumTexture) m_stadiumTexture->SetAssetBundle("UI/Pvp/Stadium", StadiumAsset(m_stadiumId));
    if (m_backTexture) m_backTexture->SetAssetBundle("UI/Pvp/Background", "bg");
    if (m_animation) m_animation->Play();
}

// The root was switched off by Initialize, so it is turned on before the tween. OutExpo covers
// most of the distance early in the 0.3 seconds and then settles.
void UIPvpMain3D::PlayAnimationOpponent() {
    if (m_charaRoot.size() < 2 || !m_charaRoot[1]) return;
    m_charaRoot[1]->SetActive(true);
    Engine::Tweens::LocalMove(m_charaRoot[1], {0, 0, 0}, 0.3f).SetEase(Engine::Ease::OutExpo);
}

void UIPvpMain::Initialize(int stadiumId) {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        // The 3D screen is made under this screen's parent, as a sibling, so hiding or moving this
        // object does not carry it along.
        m_uiPvpMain3D = resources->Instantiate<UIPvpMain3D>(IO::Category::UI, "UIPvpMain3D", Object().Parent());
    }
    if (m_uiPvpMain3D) {
        PlaceUnder(m_uiPvpMain3D->Object());
        m_uiPvpMain3D->Initialize(stadiumId);
    }
    // The header waits 500 above its place and drops down in PlayAnimationMy.
    if (m_header) m_header->SetLocalPosition({0, 500, 0});
    if (m_vsWidget) m_vsWidget->SetAlpha(0);
    for (int side = 0; side < static_cast<int>(m_teamData.size()); ++side) {
        PvpTeamData& data = Side(side);
        const float x = side == 0 ? -kSideOffset : kSideOffset;
        if (data.m_playerModeWidget) data.m_playerModeWidget->SetAlpha(0);
        if (data.m_userNameRoot) data.m_userNameRoot->SetLocalPosition({x, 0, 0});
        if (data.m_parameterRoot) data.m_parameterRoot->SetLocalPosition({x, 0, 0});
    }
    const bool isTutorial = !TutorialEnded(TutorialId::TutorialEnd);
    // The tutorial takes precedence, so at most one of the two flags is set.
    const bool isTrialLeague = !isTutorial && IsTrialLeagueUser();
    // Neither mode shows a rating, and the player and record blocks shift to suit. The offsets are
    // added to the current positions, so a second run on the same screen would shift them again.
    if (isTutorial || isTrialLeague) {
        for (PvpTeamData& data : m_teamData) {
            if (data.m_ratingRoot) data.m_ratingRoot->SetActive(false);
            if (data.m_playerRoot)
                data.m_playerRoot->SetLocalPosition(data.m_playerRoot->LocalPosition() + m_playerOffset);
            if (data.m_recordRoot)
                data.m_recordRoot->SetLocalPosition(data.m_recordRoot->LocalPosition() + m_recordOffset);
        }
    }
    if (m_beltAnimationHelper) m_beltAnimationHelper->PlayUVAnimation();
    SetupTitle(isTutorial, isTrialLeague, IsFriendRoom());
    HideBackButton();
    HideChangeStadiumDialog();
    for (const Ref<SceneObject>& part : {m_countDown, m_searching, m_roomNumber}) {
        if (part) part->SetActive(false);
    }
}

// Picks one title by priority: tutorial, trial league, friend room, then the region's plate with
// the league beside it. The three title widgets are switched off first, so a branch turns on just
// what it needs and an early return leaves the others hidden.
void UIPvpMain::SetupTitle(bool isTutorial, bool isTrialLeague, bool isFriendRoom) {
    if (m_headerTexture) m_headerTexture->Object().SetActive(false);
    if (m_headerLeagueTexture) m_headerLeagueTexture->Object().SetActive(false);
    if (m_titleSprite) m_titleSprite->Object().SetActive(false);
    if (isTutorial) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        const Ref<SceneObject> label = resources ? resources->InstantiateSceneObject(TutorialPracticePath) : nullptr;
        if (label && m_headerPivot) label->SetParent(m_headerPivot, Keep::LocalValues);
        return;
    }
    if (isTrialLeague) {
        if (m_titleSprite) {
            m_titleSprite->Object().SetActive(true);
            m_titleSprite->SetSpriteName("home_league_btn_txt_practice");
        }
        return;
    }
    if (isFriendRoom) {
        // A friend room has no title, so the whole header goes.
        if (m_header) m_header->SetActive(false);
        return;
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const RegionMasterModel* region = global ? global->GetRegionMasterModel() : nullptr;
    // Without a region the title widgets stay hidden.
    if (!region) return;
    const RegionVisualAdjustData::Data* adjust = global->GetRegionVisualAdjustData().GetData(region->id);
    if (m_headerTexture) {
        m_headerTexture->Object().SetActive(true);
        // The region's name over its plate.
        if (const Ref<SceneObject> name = m_headerTexture->Object().Find("Name")) {
            if (const Ref<Engine::Label> label = name->GetComponent<Engine::Label>()) label->SetText(region->name);
        }
    }
    if (m_headerLeagueTexture) m_headerLeagueTexture->Object().SetActive(true);
    // The texture arrives later, so the widget is checked again inside the callback. It takes the
    // texture's own width and height, since plates may differ in size.
    UIHelper::LoadAsyncRegionTexture(region->id, Bind(this, [this](Engine::AssetPtr asset) {
                                         const auto texture = Engine::AssetCast<Engine::Texture>(asset);
                                         if (!texture || !m_headerTexture) return;
                                         m_headerTexture->SetMainTexture(texture);
                                         m_headerTexture->SetSize(texture->Width(), texture->Height());
                                     }));
    // Worked out now and captured by value, so the callback does not depend on the adjust record.
    // A region without adjustment data gets 0, which means the layout's own position is kept.
    const float offsetX = adjust && adjust->headerRegionAdjInfo ? adjust->headerRegionAdjInfo->leagueOffsetX : 0;
    UIHelper::LoadAsyncLeagueTexture(Bind(this, [this, offsetX](Engine::AssetPtr asset) {
        const auto texture = Engine::AssetCast<Engine::Texture>(asset);
        if (!texture || !m_headerLeagueTexture) return;
        m_headerLeagueTexture->SetMainTexture(texture);
        m_headerLeagueTexture->SetSize(texture->Width(), texture->Height());
        if (offsetX == 0) return;
        SceneObject& object = m_headerLeagueTexture->Object();
        const Vector3 at = object.LocalPosition();
        // The offset replaces x and is not added to it: with 40, a widget at x = 15 ends at x =
        // 40, with y and z unchanged.
        object.SetLocalPosition({offsetX, at.y, at.z});
    }));
}

// Fills the own side before starting its animations, so the blocks slide in with their content.
// The rating falls back to 0 when the user or its pvp data is missing.
void UIPvpMain::SetupMy(std::shared_ptr<PlayerInfo> myInfo) {
    if (!m_teamData.empty()) {
        PvpTeamData& mine = Side(0);
        if (mine.m_playerModeSprite) {
            mine.m_playerModeSprite->SetSpriteName(
                FileManager::GetInGamePlayMode() == InGamePlayMode::Manager ? "pvp_text_manager" : "pvp_text_player");
        }
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<UserModel> user = global ? global->User() : nullptr;
        SetupUser(0, user, user && user->pvp ? user->pvp->ratingPoint : 0);
        SetupPlayer(0, myInfo);
    }
    if (m_uiPvpMain3D) m_uiPvpMain3D->PlayAnimationMy();
    StartRoutine(PlayAnimationMy());
}

// Starts no animation itself, so it may be called while the own side is still moving; OnFrame
// picks the result up later.
void UIPvpMain::SetupOpponent(const OpponentInfo& opponentInfo) {
    if (m_teamData.size() > 1) {
        PvpTeamData& other = Side(1);
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<QuickRoomInfo> room = global ? global->GetQuickRoomInfo() : nullptr;
        if (other.m_playerModeSprite) {
            // A CPU match wins over the manager flag, so a computer opponent is marked as such
            // whatever isManager says.
            const char* mark = room && room->IsCpuMatching() ? "pvp_text_com"
                               : opponentInfo.isManager      ? "pvp_text_manager"
                                                             : "pvp_text_player";
            other.m_playerModeSprite->SetSpriteName(mark);
        }
        SetupUser(1, opponentInfo.user, opponentInfo.rating);
        SetupPlayer(1, opponentInfo.pi);
    }
    // Set even when there is no second team entry, so the sequence can still run on to Finish.
    m_isOpponentSetup = true;
}

// A null user gives an empty name, and a missing team record shows "-" for both averages.
void UIPvpMain::SetupUser(int side, const std::shared_ptr<UserAbstract>& user, uint32_t rating) {
    if (side >= static_cast<int>(m_teamData.size())) return;
    PvpTeamData& data = Side(side);
    TeamSoulHelper::I()->InitTeamSoul(true);
    if (data.m_userNameLabel) data.m_userNameLabel->SetText(user ? user->name : std::string());
    const bool hasRecord = user && user->teamRecord;
    if (data.m_battingLabel) {
        data.m_battingLabel->SetText(hasRecord ? Baseball::Logic::Format::ToRateString(user->teamRecord->battingAverage)
                                               : std::string("-"));
    }
    if (data.m_pitchingLabel) data.m_pitchingLabel->SetText(hasRecord ? user->teamRecord->era : std::string("-"));
    // Initialize hides the rating block for trial league users, so its text is left alone.
    if (!IsTrialLeagueUser() && data.m_ratingFont) data.m_ratingFont->text = std::to_string(rating);
}

// A null player leaves the icon and name as they were.
void UIPvpMain::SetupPlayer(int side, const std::shared_ptr<PlayerInfo>& player) {
    if (side >= static_cast<int>(m_teamData.size()) || !player) return;
    PvpTeamData& data = Side(side);
    if (data.m_playerIconRoot) {
        if (const Ref<UIOPlayerIconBase> icon =
                SceneUI::InstantiatePlayerSmallIconSelf(player, data.m_playerIconRoot)) {
            static_cast<void>(icon);
        }
    }
    if (data.m_playerNameLabel) data.m_playerNameLabel->SetText(player->Name());
}

// Timeline in seconds: the header drops at 0.5, the VS mark and own blocks come in at 0.82, they
// are in place at 1.02, and OpponentWait is reached at about 2.02.
Routine UIPvpMain::PlayAnimationMy() {
    m_state = State::MyAnimation;
    co_await Seconds(0.5f);
    PlayVsSound(SoundId::Home::VSLogo);
    if (m_header) Engine::Tweens::LocalMove(m_header, {0, 0, 0}, 0.12f);
    // Matches the header's tween, so the next pause begins when the header has landed.
    co_await Seconds(0.12f);
    co_await Seconds(0.2f);
    ShowWaitingParts();
    if (m_vsWidget) TweenUtils::DOAlpha(m_vsWidget, 1, 0.2f);
    if (!m_teamData.empty()) {
        PvpTeamData& mine = Side(0);
        if (mine.m_playerModeWidget) TweenUtils::DOAlpha(mine.m_playerModeWidget, 1, 0.2f);
        if (mine.m_userNameRoot) Engine::Tweens::LocalMove(mine.m_userNameRoot, {0, 0, 0}, 0.2f);
        if (mine.m_parameterRoot) Engine::Tweens::LocalMove(mine.m_parameterRoot, {0, 0, 0}, 0.2f);
    }
    co_await Seconds(0.2f);
    // Holds the waiting view for a second after the slide, even if the opponent is already known.
    co_await Seconds(1.0f);
    m_state = State::OpponentWait;
}

// Both conditions are needed because the opponent may be set up before or after the own animation
// ends. The routine moves the state on from OpponentWait, which keeps later frames from starting
// it again.
void UIPvpMain::OnFrame() {
    if (m_state == State::OpponentWait && m_isOpponentSetup) {
        if (m_uiPvpMain3D) m_uiPvpMain3D->PlayAnimationOpponent();
        StartRoutine(PlayAnimationOpponent());
    }
}

// The VS effect takes over from the plain VS mark, which fades in 0.1 seconds before the
// opponent's blocks slide in for 0.2. Together that equals the 0.3 seconds of the 3D figure's
// slide.
Routine UIPvpMain::PlayAnimationOpponent() {
    m_state = State::OpponentAnimation;
    HideWaitingParts();
    ShowVsEffect();
    if (m_vsWidget) TweenUtils::DOAlpha(m_vsWidget, 0, 0.1f);
    co_await Seconds(0.1f);
    if (m_teamData.size() > 1) {
        PvpTeamData& other = Side(1);
        if (other.m_playerModeWidget) TweenUtils::DOAlpha(other.m_playerModeWidget, 1, 0.2f);
        if (other.m_userNameRoot) Engine::Tweens::LocalMove(other.m_userNameRoot, {0, 0, 0}, 0.2f);
        if (other.m_parameterRoot) Engine::Tweens::LocalMove(other.m_parameterRoot, {0, 0, 0}, 0.2f);
    }
    co_await Seconds(0.2f);
    m_state = State::Finish;
}

// Pads the id to five digits and gives one sprite to each digit from the left: 42 becomes "00042",
// so the fourth sprite shows "roomnumber_4". Digits beyond the number of sprites are dropped.
void UIPvpMain::SetRoomId(uint32_t roomId) {
    const std::string digits = Format("{0:D5}", static_cast<int>(roomId));
    for (size_t i = 0; i < m_roomIdSprite.size() && i < digits.size(); ++i) {
        if (m_roomIdSprite[i]) m_roomIdSprite[i]->SetSpriteName(std::string("roomnumber_") + digits[i]);
    }
}

// The button becomes pressable only after the practice tutorial has ended; until then it stays
// disabled even when asked for.
void UIPvpMain::ShowBackButton() {
    if (m_backButton) m_backButton->SetInteractable(TutorialEnded(TutorialId::Practice));
}

void UIPvpMain::HideBackButton() {
    if (m_backButton) m_backButton->SetInteractable(false);
}

void UIPvpMain::OnPushBack() {
    if (m_onCancel) m_onCancel();
}

// Only reveals the counter; the digits come from SetCount.
void UIPvpMain::StartCountDown() {
    if (m_countDown) m_countDown->SetActive(true);
}

void UIPvpMain::SetCount(int sec) {
    if (m_countDownFont) m_countDownFont->text = std::to_string(sec);
    PlayVsSound(sec >= 2 ? SoundId::Home::VSCountDown_3_2 : SoundId::Home::VSCountDown_1);
    if (m_countDownFont) {
        TweenUtils::DOScaleFrom(Ref<SceneObject>(&m_countDownFont->Object()), {1.5f, 1.5f, 1.5f}, {1, 1, 1},
                                static_cast<float>(sec) * 0.3f);
    }
}

// Reactivates the dialog's object before opening it, because HideChangeStadiumDialog switches that
// object off. The VS effect is hidden along with this.
void UIPvpMain::ShowChangeStadiumDialog() {
    if (m_lineDialog) {
        m_lineDialog->Object().SetActive(true);
        m_lineDialog->Open("");
    }
    HideVsEffect();
}

void UIPvpMain::HideChangeStadiumDialog() {
    if (m_lineDialog) m_lineDialog->Object().SetActive(false);
}

// Creates the effect on first use and keeps it, so later calls just switch it back on. If the
// effect mapping is not available yet, nothing is shown or played and the next call tries again.
void UIPvpMain::ShowVsEffect() {
    if (!m_vsEffect) {
        const Ref<PvpManager> manager = PvpManager::I();
        if (manager && manager->effectMapping()) {
            m_vsEffect = manager->effectMapping()->Instantiate(PvpEffectType::Vs, {.parent = m_vsEffectRoot});
        }
    }
    if (!m_vsEffect) return;
    m_vsEffect->SetActive(true);
    PlayVsSound(SoundId::Home::VSLogo);
}

void UIPvpMain::HideVsEffect() {
    if (m_vsEffect) m_vsEffect->SetActive(false);
}

// Shows one of the two parts: the room number for the host of a friend room, the searching sign
// for everyone else, including a friend room's guest.
void UIPvpMain::ShowWaitingParts() {
    const Ref<PvpManager> manager = PvpManager::I();
    const bool roomNumber = IsFriendRoom() && manager && manager->IsFriendRoomHost();
    if (m_roomNumber) m_roomNumber->SetActive(roomNumber);
    if (m_searching) m_searching->SetActive(!roomNumber);
}

// Turns both off, so the caller need not know which one was showing.
void UIPvpMain::HideWaitingParts() {
    if (m_roomNumber) m_roomNumber->SetActive(false);
    if (m_searching) m_searching->SetActive(false);
}

}  // namespace Korvex
