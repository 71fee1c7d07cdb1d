/*
 * Runs the friend-room editor as a ring of reusable slots laid over a circular list of stadiums.
 * `Open` fills both; when the arrows or the scroll view bring another slot to the middle,
 * `OnCenter` works out the direction and `MoveScrollStadium` carries the slot at the far end round
 * to the other. Stadium, sky, innings and batting order live in `HomeManager`, so the screen reads
 * them from there and writes each change straight back. The lock on the middle slot switches the
 * decide button, and `OnPushDeside` ends the edit by way of the starter selector.
 */
#include "src/outgame/home/friend/UIHomeFriendCreate.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/pvp/UIPvpStarterSelect.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIHomeFriendCreate)

namespace {

constexpr float kBeltHeight = -150;
constexpr float kAnimationDelay = 0.5f;
constexpr float kSpringStrength = 15;
constexpr float kNextPageThreshold = 100;
/// The best win streak in a region's league that opens its stadium to friend rooms.
constexpr uint32_t kUnlockWinStreak = 3;
// Stadium ids run from 1 to this number; id 0, which leads the list when there is no user, gets
// neither a name plate nor a lock.
constexpr int kClubs = 12;

const Color kOpen{1, 1, 1, 1};
const Color kLocked{0.7f, 0.7f, 0.7f, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

std::shared_ptr<UserModel> User() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global ? global->User() : nullptr;
}

std::string Text(const std::string& key) {
    return MessageManager::IsValid() ? MessageManager::I()->GetMessage(key) : key;
}

}  // namespace

int UIHomeFriendCreate::GetPresetStadiumId() {
    const std::shared_ptr<UserModel> user = User();
    return static_cast<int>(InGameExtension::TeamToStadium(user ? user->teamId : Baseball::Team{}));
}

// The list is built once and the chosen index outlives a close, so a second `Open` redraws the
// slots from them, while the ring's indexes and positions start afresh.
void UIHomeFriendCreate::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    const Ref<HomeManager> home = HomeManager::I();
    const int n = static_cast<int>(m_stadiumTexture.size());
    // The user's own club goes first, then the others in id order: for club 4 the list is 4, 1, 2,
    // 3, 5 and on to 12, twelve entries. Without a user 0 leads and all twelve follow, which makes
    // thirteen.
    if (m_fieldTypes.empty()) {
        const std::shared_ptr<UserModel> user = User();
        const int own = user ? static_cast<int>(user->teamId) : 0;
        m_fieldTypes.push_back(static_cast<FieldType>(own));
        for (int stadium = 1; stadium <= kClubs; ++stadium) {
            if (stadium != own) m_fieldTypes.push_back(static_cast<FieldType>(stadium));
        }
        m_stadiumTextureIds.assign(static_cast<size_t>(n), 0);
    }
    // The saved stadium has to be searched for, because its place in the list depends on the
    // user's club. If it isn't found, the index stays as it was.
    const int wanted = home ? home->m_friendStadiumId : -1;
    if (wanted >= 0) {
        const auto found = std::ranges::find(m_fieldTypes, static_cast<FieldType>(wanted));
        if (found != m_fieldTypes.end()) m_fieldTypeIndex = static_cast<int>(found - m_fieldTypes.begin());
    }
    const bool night = home && home->m_friendSkyType != SkyType::Day_Sunny;
    const int h = n / 2;
    for (int idx = 0; idx < n; ++idx) {
        // Slot `h` gets the chosen stadium and the others its neighbours. With five slots, twelve
        // stadiums and index 0, slots 0 to 4 show entries 10, 11, 0, 1 and 2, at x from -1300 to
        // 1300.
        const auto stadium = static_cast<uint32_t>(FindStadiumId(idx - h + m_fieldTypeIndex));
        SetStadiumTexture(idx, stadium, night);
        if (const Ref<SceneObject> slot = SlotOf(idx)) {
            slot->SetLocalPosition({static_cast<float>(idx - h) * SCROLL_WIDTH, 0, 0});
        }
        // Has to come before `IsLocked`, which reads the state this leaves on the slot.
        SetLock(idx, stadium);
        if (idx == 2) SetButtonColor(!IsLocked(2));
    }
    UpdateSkyTypeText();
    UpdateInningText();
    UpdateBattingFirstText();
    // Made once and kept, so that `OnCenter` isn't subscribed again at each `Open`.
    if (!m_ucoc && m_scroll && m_scroll->Object().ChildCount() > 0) {
        m_ucoc = m_scroll->Object().Child(0)->GetOrAddComponent<Engine::CenterOnChild>();
        m_ucoc->SetSpringStrength(kSpringStrength);
        m_ucoc->SetNextPageThreshold(kNextPageThreshold);
        m_ucoc->Centered.Add(Bind(this, &UIHomeFriendCreate::OnCenter));
    }
    // These must agree with the positions just laid out, since `MoveScrollStadium` only shifts
    // them by one from here.
    m_leftIndex = 0;
    m_rightIndex = n - 1;
    m_moveWorldIndex = 0;
    m_centerIndex = h;
    if (const Ref<SceneObject> center = SlotOf(h); center && m_ucoc) m_ucoc->CenterOn(center);
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, nullptr);
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Stop();
    if (const Ref<Engine::Widget> root = m_ManualRoot ? m_ManualRoot->GetComponent<Engine::Widget>() : nullptr) {
        root->SetAlpha(0);
    }
    RefreshSky();
    StartRoutine(updateAnimation());
}

void UIHomeFriendCreate::Show() {
    KuiPanel::Show();
    if (m_header) m_header->SetActive(true);
}

void UIHomeFriendCreate::Hide() {
    KuiPanel::Hide();
    if (m_header) m_header->SetActive(false);
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Stop();
}

Routine UIHomeFriendCreate::updateAnimation() {
    co_await Seconds(kAnimationDelay);
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Play();
}

// Wraps by one turn at most, which covers the slots beside the chosen stadium: with twelve entries
// -2 gives entry 10 and 13 gives entry 1. The clamp keeps an index farther out inside the vector.
FieldType UIHomeFriendCreate::FindStadiumId(int index) const {
    const int count = static_cast<int>(m_fieldTypes.size());
    if (count == 0) return FieldType::Unknown;
    if (index >= count) index -= count;
    if (index < 0) index += count;
    return m_fieldTypes[static_cast<size_t>(std::clamp(index, 0, count - 1))];
}

// The slot is the parent of its picture. An index outside the ring or an unset picture gives null,
// which the arrows rely on when the ring is empty and they ask for slot 1 or -1.
Ref<SceneObject> UIHomeFriendCreate::SlotOf(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_stadiumTexture.size()) || !m_stadiumTexture[static_cast<size_t>(idx)]) {
        return nullptr;
    }
    return m_stadiumTexture[static_cast<size_t>(idx)]->Object().Parent();
}

// Remembers the id for each slot, so that `RefreshSky` can load the same stadium under another
// sky. A negative `idx` becomes a huge `size_t` and fails the bounds tests.
void UIHomeFriendCreate::SetStadiumTexture(int idx, uint32_t stadiumId, bool isNight) {
    const auto slot = static_cast<size_t>(idx);
    if (slot < m_stadiumTextureIds.size()) m_stadiumTextureIds[slot] = stadiumId;
    // Stadium 3 at night loads `03_night` from `Pvp/FriendStadium/03/03_night` and by day `03`; id
    // 0 gets no night suffix.
    const std::string id = Format("{0:D2}", static_cast<int>(stadiumId));
    const std::string suffix = stadiumId != 0 && isNight ? "_night" : "";
    if (slot < m_stadiumTexture.size() && m_stadiumTexture[slot]) {
        m_stadiumTexture[slot]->SetAssetBundleAsync("Pvp/FriendStadium/" + id + "/" + id + suffix, id + suffix, {},
                                                    true);
    }
    if (slot >= m_stadiumTextTexture.size() || !m_stadiumTextTexture[slot]) return;
    const Ref<AppUITexture> name = m_stadiumTextTexture[slot];
    name->Object().SetActive(stadiumId != 0);
    if (stadiumId == 0) return;
    name->SetAssetBundleAsync("Pvp/FriendStadium/" + id + "/text_stadium_" + id, "text_stadium_" + id,
                              Bind(name,
                                   [name] {
                                       if (const std::shared_ptr<Engine::Texture> texture = name->MainTexture()) {
                                           name->SetSize(texture->Width(), texture->Height());
                                       }
                                   }),
                              true);
    // The stadium's name, written over its plate.
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const StadiumModel* model = global ? global->GetStadiumModel(static_cast<FieldType>(stadiumId)) : nullptr;
    if (const Ref<SceneObject> label = name->Object().Find("Name")) {
        if (const Ref<Engine::Label> text = label->GetComponent<Engine::Label>()) {
            text->SetText(model ? model->name : std::string());
        }
    }
}

bool UIHomeFriendCreate::IsMyStadium(uint32_t stadiumId) {
    const std::shared_ptr<UserModel> user = User();
    return user && stadiumId == static_cast<uint32_t>(user->teamId);
}

// Id 0 and the stadium of the user's own club are open at once. Otherwise the stadium's id is
// looked up as a region id, and the stadium opens if that region's team was the user's first or
// the best win streak there has reached 3; a streak of 2 leaves it locked. An unknown region stays
// locked with an empty text.
void UIHomeFriendCreate::SetLock(int idx, uint32_t stadiumId) {
    const auto slot = static_cast<size_t>(idx);
    bool open = stadiumId == 0 || IsMyStadium(stadiumId);
    std::string lockText;
    if (!open) {
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const RegionMasterModel* region = global ? global->GetRegionMasterModel(static_cast<int>(stadiumId)) : nullptr;
        const std::shared_ptr<UserModel> user = User();
        if (region) {
            const UserLeagueRecordModel* record = global->GetUserLeagueRecordModel(region->id);
            open =
                (user && user->firstTeamId == region->teamId) || (record && record->bestWinStreak >= kUnlockWinStreak);
            // The message spells out the 3 itself, so a change to `kUnlockWinStreak` needs one
            // here too.
            lockText = region->name + "地区リーグ3連勝到達で解放!";
        }
    }
    if (slot < m_lockRoot.size() && m_lockRoot[slot]) m_lockRoot[slot]->SetActive(!open);
    if (!open && slot < m_lockText.size() && m_lockText[slot]) m_lockText[slot]->SetText(lockText);
    const Color tint = open ? kOpen : kLocked;
    if (slot < m_stadiumTexture.size() && m_stadiumTexture[slot]) m_stadiumTexture[slot]->SetColor(tint);
    if (slot < m_stadiumTextTexture.size() && m_stadiumTextTexture[slot]) m_stadiumTextTexture[slot]->SetColor(tint);
}

// The active flag of the lock root is where the lock is kept; a slot without a lock root counts as
// open.
bool UIHomeFriendCreate::IsLocked(int idx) const {
    const auto slot = static_cast<size_t>(idx);
    return slot < m_lockRoot.size() && m_lockRoot[slot] && m_lockRoot[slot]->ActiveSelf();
}

void UIHomeFriendCreate::SetButtonColor(bool isEnable) {
    if (!m_button) return;
    m_button->SetInteractable(isEnable);
    // White lets the button's own colours show; the plain colours of this screen's buttons are kept as white.
    const Ref<Engine::Sprite> sprite = m_button->GetComponent<Engine::Sprite>();
    const Ref<Engine::Sprite> child =
        m_button->Object().ChildCount() > 0 ? m_button->Object().Child(0)->GetComponent<Engine::Sprite>() : nullptr;
    // Taken on the first call, before any grey is written below. Read later, they could be the
    // grey itself, and the button would not get its own colours back.
    if (!m_buttonColors) {
        m_buttonColors = std::array<Color, 2>{sprite ? sprite->GetColor() : kOpen, child ? child->GetColor() : kOpen};
    }
    if (sprite) sprite->SetColor(isEnable ? (*m_buttonColors)[0] : kGrey);
    if (child) child->SetColor(isEnable ? (*m_buttonColors)[1] : kGrey);
}

void UIHomeFriendCreate::UpdateSkyTypeText() {
    const Ref<HomeManager> home = HomeManager::I();
    if (m_sky && home)
        m_sky->SetText(Text("FRIEND_BATTLE_SKY_" + std::to_string(static_cast<int>(home->m_friendSkyType))));
}

void UIHomeFriendCreate::UpdateInningText() {
    const Ref<HomeManager> home = HomeManager::I();
    if (m_inning && home) m_inning->SetText(std::to_string(home->m_friendInning));
}

void UIHomeFriendCreate::UpdateBattingFirstText() {
    const Ref<HomeManager> home = HomeManager::I();
    if (!m_first || !home) return;
    // The setting names the side that bats first, while the label speaks for the user: with the
    // opponent first it reads as batting second.
    m_first->SetText(
        Text(home->m_friendBattingFirst == HomeManager::FRIEND_BATTING_FIRST_OPP ? "BATTING_SECOND" : "BATTING_FIRST"));
}

void UIHomeFriendCreate::ToggleSky() {
    const Ref<HomeManager> home = HomeManager::I();
    if (!home) return;
    RefreshSky(home->m_friendSkyType == SkyType::Day_Sunny ? SkyType::Night : SkyType::Day_Sunny);
}

void UIHomeFriendCreate::RefreshSky() {
    const Ref<HomeManager> home = HomeManager::I();
    RefreshSky(home ? home->m_friendSkyType : SkyType::Day_Sunny);
}

// The sky is stored before the text is updated, because the text is read back from `HomeManager`.
// Each slot then loads its picture again from its remembered id.
void UIHomeFriendCreate::RefreshSky(SkyType sky) {
    for (const Ref<SceneObject>& button : m_changeSkyButtons) {
        if (button) button->SetActive(true);
    }
    if (const Ref<HomeManager> home = HomeManager::I()) home->m_friendSkyType = sky;
    UpdateSkyTypeText();
    for (size_t idx = 0; idx < m_stadiumTextureIds.size(); ++idx) {
        SetStadiumTexture(static_cast<int>(idx), m_stadiumTextureIds[idx], sky != SkyType::Day_Sunny);
    }
}

// Only asks the scroll to centre the next slot, going from the last one to slot 0; the indexes and
// the stored stadium follow in `OnCenter`.
void UIHomeFriendCreate::OnPushPlusStadium() {
    const int n = static_cast<int>(m_stadiumTexture.size());
    const Ref<SceneObject> target = SlotOf(m_centerIndex == n - 1 ? 0 : m_centerIndex + 1);
    if (m_ucoc && target) m_ucoc->CenterOn(target);
}

void UIHomeFriendCreate::OnPushMinusStadium() {
    const int n = static_cast<int>(m_stadiumTexture.size());
    const Ref<SceneObject> target = SlotOf(m_centerIndex == 0 ? n - 1 : m_centerIndex - 1);
    if (m_ucoc && target) m_ucoc->CenterOn(target);
}

void UIHomeFriendCreate::OnCenter(Ref<SceneObject> centeredObject) {
    if (!centeredObject || centeredObject->ChildCount() == 0) return;
    const Ref<AppUITexture> picture = centeredObject->Child(0)->GetComponent<AppUITexture>();
    const Ref<SceneObject> center = SlotOf(m_centerIndex);
    if (!picture || !center) return;
    const auto slot = std::ranges::find(m_stadiumTexture, picture);
    if (slot == m_stadiumTexture.end()) return;
    // Positions are compared and not indexes, because slot 0 lies to the right of slot 4 once a
    // ring of five has turned. Only the sign counts: a call moves the ring by one slot, and the
    // slot already in the middle gives 0 and changes nothing.
    const float dx = picture->Object().Parent()->LocalPosition().x - center->LocalPosition().x;
    if (dx < 0) {
        MoveScrollStadium(true);
    } else if (dx > 0) {
        MoveScrollStadium(false);
    }
}

// Takes the slot left behind at one end and puts it, with a new stadium, beyond the other. With
// five slots and twelve stadiums, a first step to the right moves the stadium index from 0 to 1,
// gives slot 0 entry 3 and places it at x = (1 + 2) * 650 = 1950; the left, right and centre
// indexes become 1, 0 and 3.
void UIHomeFriendCreate::MoveScrollStadium(bool isLeft) {
    const int a = isLeft ? -1 : 1;
    const int n = static_cast<int>(m_stadiumTexture.size());
    const int count = static_cast<int>(m_fieldTypes.size());
    if (n == 0 || count == 0) return;
    const int h = n / 2;
    // In C++ `%` keeps the sign of the dividend, so the count is added before the second one: of
    // twelve, -1 becomes 11.
    m_fieldTypeIndex = ((m_fieldTypeIndex + a) % count + count) % count;
    const int reused = isLeft ? m_rightIndex : m_leftIndex;
    const auto stadium = static_cast<uint32_t>(FindStadiumId(m_fieldTypeIndex + a * h));
    const Ref<HomeManager> home = HomeManager::I();
    SetStadiumTexture(reused, stadium, home && home->m_friendSkyType != SkyType::Day_Sunny);
    SetLock(reused, stadium);
    // Not wrapped, unlike the indexes: slots are placed ever farther along in the direction of
    // travel.
    m_moveWorldIndex += a;
    if (const Ref<SceneObject> slot = SlotOf(reused)) {
        slot->SetLocalPosition(
            {static_cast<float>(m_moveWorldIndex) * SCROLL_WIDTH + static_cast<float>(a * h) * SCROLL_WIDTH, 0, 0});
    }
    const auto wrap = [n](int index) { return ((index % n) + n) % n; };
    m_leftIndex = wrap(m_leftIndex + a);
    m_rightIndex = wrap(m_rightIndex + a);
    m_centerIndex = wrap(m_centerIndex + a);
    if (home) home->m_friendStadiumId = static_cast<int>(m_fieldTypes[static_cast<size_t>(m_fieldTypeIndex)]);
    SetButtonColor(!IsLocked(m_centerIndex));
    RefreshSky();
}

void UIHomeFriendCreate::OnPushPlusInning() {
    const Ref<HomeManager> home = HomeManager::I();
    if (!home) return;
    home->m_friendInning = home->m_friendInning < HomeManager::FRIEND_INNING_MAX ? home->m_friendInning + 1
                                                                                 : HomeManager::FRIEND_INNING_MIN;
    UpdateInningText();
}

void UIHomeFriendCreate::OnPushMinusInning() {
    const Ref<HomeManager> home = HomeManager::I();
    if (!home) return;
    home->m_friendInning = home->m_friendInning > HomeManager::FRIEND_INNING_MIN ? home->m_friendInning - 1
                                                                                 : HomeManager::FRIEND_INNING_MAX;
    UpdateInningText();
}

void UIHomeFriendCreate::OnPushPlusFirst() {
    const Ref<HomeManager> home = HomeManager::I();
    if (!home) return;
    home->m_friendBattingFirst = home->m_friendBattingFirst == HomeManager::FRIEND_BATTING_FIRST_OPP
                                     ? HomeManager::FRIEND_BATTING_FIRST_MINE
                                     : HomeManager::FRIEND_BATTING_FIRST_OPP;
    UpdateBattingFirstText();
}

void UIHomeFriendCreate::OnPushBack() {
    Hide();
    if (m_onResult) m_onResult(Result::Back);
}

void UIHomeFriendCreate::OnPushDeside() {
    const Ref<UIPvpStarterSelect> select =
        UIPvpStarterSelect::InstantiateUIPvpStarterSelect(Ref<SceneObject>(Object()));
    if (!select) return;
    // Destroys the selector only after its hiding has ended. It also serves as the last argument
    // of `Show`, where it closes the selector and leaves the editor open.
    const auto close = [select] {
        select->Hide(Bind(select, [select] { Engine::Destroy(Ref<SceneObject>(select->Object())); }));
    };
    select->Show(true,
                 Bind(this,
                      [this, close](CardPtr card) {
                          // The starter is stored before the result is reported, so whoever
                          // handles `Create` can already read it.
                          if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
                              global->SetSelectStarter(std::move(card));
                          }
                          if (m_onResult) m_onResult(Result::Create);
                          close();
                          Hide();
                      }),
                 Bind(select, close));
}

}  // namespace Korvex
