/*
 * Runs the solo-match setup panel, whose main part is a looping carousel of stadium pictures. Open
 * loads the stored choices, lays the slots out around the centre and resets the ring indices. The
 * stadium buttons only ask for a neighbouring slot to be centred; the Centered event then reaches
 * OnCenter, and MoveScrollStadium changes the selection and recycles the slot at the far edge.
 * Innings, batting order and sky are plain values, each followed by a refresh of its label. A
 * decision passes through the starter selection before the host's callback gets it.
 */
#include "src/tools/menu/UISoloModeTop.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/pvp/UIPvpStarterSelect.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UISoloModeTop)

namespace {

constexpr float kSpringStrength = 15;
constexpr float kNextPageThreshold = 100;
// Seconds between Open and the start of the ClipPlayer animation.
constexpr float kEngineAnimationDelay = 0.5f;

}  // namespace

std::vector<FieldType> UISoloModeTop::StadiumList() {
    std::vector<FieldType> list = Engine::EnumValues<FieldType>();
    // The sort is stable, so members that share a value keep the order in which EnumValues gives
    // them.
    std::stable_sort(list.begin(), list.end(),
                     [](FieldType a, FieldType b) { return static_cast<int>(a) < static_cast<int>(b); });
    return list;
}

void UISoloModeTop::Initialize() {
    m_animationPlayer = KuiTools::AddFSMPlayer(Object());
    m_DelectedBattingFirst = 0;
    m_SelectedInning = 1;
    // The panel starts hidden and appears when Open calls Show.
    Hide();
}

void UISoloModeTop::Hide() {
    KuiPanel::Hide();
    if (m_header) m_header->SetActive(false);
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Stop();
}

void UISoloModeTop::Show() {
    KuiPanel::Show();
    if (m_header) m_header->SetActive(true);
}

FieldType UISoloModeTop::SelectedField() const {
    // Id 0 is the random entry. Each call then draws again, so two calls can return different
    // stadiums; a caller that needs one stadium for the whole match must keep the result.
    return m_SelectedFieldId == 0 ? GetRandomStadiumId() : static_cast<FieldType>(m_SelectedFieldId);
}

void UISoloModeTop::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);

    // Any stored start mode other than 0 counts as batting second, which keeps the value at 0 or 1
    // for the toggle.
    m_DelectedBattingFirst = static_cast<int>(FileManager::GetStartMode()) != 0 ? 1 : 0;
    m_SelectedInning = static_cast<uint32_t>(FileManager::GetInning());
    const FieldType stored = FileManager::GetStageNo();
    m_SelectedFieldId = static_cast<uint32_t>(stored);
    m_selsectedSkyType = FileManager::GetSkyType();

    if (m_fieldTypes.empty()) m_fieldTypes = StadiumList();
    const auto found = std::find(m_fieldTypes.begin(), m_fieldTypes.end(), stored);
    // A stored stadium that the list lacks leaves the carousel index as it was.
    if (found != m_fieldTypes.end()) m_fieldTypeIndex = static_cast<int32_t>(found - m_fieldTypes.begin());

    const int n = static_cast<int>(m_stadiumTexture.size());
    for (int i = 0; i < n; ++i) {
        // Slot n / 2 shows the chosen entry and the others its neighbours. With five slots and
        // index 0, the slots ask for entries -2 to 2, and FindStadiumId wraps the negative ones to
        // the end of the list; their x positions run from -1300 to 1300.
        SetStadiumTexture(static_cast<size_t>(i), FindStadiumId(i - n / 2 + m_fieldTypeIndex));
        if (const Ref<SceneObject> slot = SlotOf(static_cast<size_t>(i))) {
            slot->SetLocalPosition(Vector3(static_cast<float>(i - n / 2) * SCROLL_WIDTH, 0, 0));
        }
    }

    RefreshStadiumName();
    RefreshInning();
    RefreshFirst();
    RefreshTime();

    // The centring component is made on the first Open and then kept. The test on m_ucoc also
    // keeps OnCenter from being added a second time, which would move the carousel two steps for
    // one event.
    if (!m_ucoc && m_scroll && m_scroll->Object().ChildCount() > 0) {
        m_ucoc = m_scroll->Object().Child(0)->GetOrAddComponent<Engine::CenterOnChild>();
        m_ucoc->SetSpringStrength(kSpringStrength);
        m_ucoc->SetNextPageThreshold(kNextPageThreshold);
        m_ucoc->Centered.Add(Bind(this, &UISoloModeTop::OnCenter));
    }

    // These indices describe the layout set above: slot 0 at the left edge, the last slot at the
    // right, no steps taken yet. They must be reset together with the positions and before
    // CenterOnSlot, because OnCenter measures from m_centerIndex.
    m_leftIndex = 0;
    m_rightIndex = n - 1;
    m_moveWorldIndex = 0;
    m_centerIndex = n / 2;
    CenterOnSlot(m_centerIndex);

    if (m_animationPlayer) {
        m_animationPlayer->Play("Show");
        m_animationPlayer->Play("Loop");
    }
    // A clip still running is stopped here, and the routine below starts it after the delay.
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Stop();
    if (m_ManualRootWidget) m_ManualRootWidget->SetAlpha(0);
    StartRoutine(PlayEngineAnimationAfter(kEngineAnimationDelay));
}

Routine UISoloModeTop::PlayEngineAnimationAfter(float seconds) {
    co_await Seconds(seconds);
    // The component is looked up after the wait, so the routine holds no reference to it while
    // suspended.
    if (const Ref<Engine::ClipPlayer> animation = GetComponent<Engine::ClipPlayer>()) animation->Play();
}

FieldType UISoloModeTop::FindStadiumId(int index) const {
    const int count = static_cast<int>(m_fieldTypes.size());
    if (count == 0) return FieldType::Unknown;
    // One turn of the list is added or taken away, enough for an index less than one list length
    // outside the range. With 10 entries, 11 gives 1 and -2 gives 8; the clamp keeps anything
    // further out inside the list.
    if (index >= count) index -= count;
    if (index < 0) index += count;
    return m_fieldTypes[static_cast<size_t>(std::clamp(index, 0, count - 1))];
}

void UISoloModeTop::SetStadiumTexture(size_t slot, FieldType stadiumId) {
    if (slot >= m_stadiumTexture.size() || !m_stadiumTexture[slot]) return;
    // The value is padded to two digits and names the folder, the bundle and the picture alike: 7
    // asks for "07" in "Pvp/FriendStadium/07/07".
    const std::string id = Format("{0:D2}", static_cast<int>(stadiumId));
    m_stadiumTexture[slot]->SetAssetBundleAsync("Pvp/FriendStadium/" + id + "/" + id, id, {}, true);
}

FieldType UISoloModeTop::GetRandomStadiumId() const {
    const std::vector<FieldType> list = m_fieldTypes.empty() ? StadiumList() : m_fieldTypes;
    // The draw starts at 1 so that it cannot return entry 0, which is the random entry itself.
    return list[static_cast<size_t>(Engine::Random::Range(1, static_cast<int>(list.size())))];
}

// The slot is the parent of the picture, and it is the slot that gets moved and centred. A
// negative int cast to size_t becomes a huge number, so it fails the range check and gives null as
// well.
Ref<SceneObject> UISoloModeTop::SlotOf(size_t slot) const {
    if (slot >= m_stadiumTexture.size() || !m_stadiumTexture[slot]) return nullptr;
    return m_stadiumTexture[slot]->Object().Parent();
}

void UISoloModeTop::CenterOnSlot(int slot) {
    const Ref<SceneObject> target = SlotOf(static_cast<size_t>(slot));
    if (m_ucoc && target) m_ucoc->CenterOn(target);
}

// Labels

void UISoloModeTop::RefreshStadiumName() {
    const FieldType field = m_SelectedFieldId == 0 ? GetRandomStadiumId() : static_cast<FieldType>(m_SelectedFieldId);
    const StadiumModel* model = GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetStadiumModel(field) : nullptr;
    KuiTools::SetLabelText(m_stadiumName, model ? model->name : std::string());
}

void UISoloModeTop::RefreshInning() {
    KuiTools::SetLabelText(m_inning, Format("{0}", m_SelectedInning));
}

void UISoloModeTop::RefreshFirst() {
    // Without the message manager the label keeps its text.
    if (!MessageManager::IsValid()) return;
    KuiTools::SetLabelText(
        m_first, MessageManager::I()->GetMessage(m_DelectedBattingFirst == 0 ? "BATTING_FIRST" : "BATTING_SECOND"));
}

void UISoloModeTop::RefreshTime() {
    switch (m_selsectedSkyType) {
        case SkyType::Day_Sunny: KuiTools::SetLabelText(m_gameTime, "デイゲーム"); break;
        case SkyType::Night: KuiTools::SetLabelText(m_gameTime, "ナイトゲーム"); break;
        default: break;  // another sky leaves the label as it is
    }
}

// Buttons

void UISoloModeTop::OnPushPlusStadium() {
    const int n = static_cast<int>(m_stadiumTexture.size());
    // The slots form a ring, so the right-hand neighbour of the last index is slot 0.
    // m_centerIndex is not changed here; that happens in MoveScrollStadium once the slot is
    // reported as centred.
    CenterOnSlot(m_centerIndex + 1 >= n ? 0 : m_centerIndex + 1);
}

void UISoloModeTop::OnPushMinusStadium() {
    const int n = static_cast<int>(m_stadiumTexture.size());
    CenterOnSlot(m_centerIndex - 1 < 0 ? n - 1 : m_centerIndex - 1);
}

void UISoloModeTop::OnPushPlusInning() {
    // Innings run from 1 to 9 and wrap: 9 goes to 1.
    m_SelectedInning = m_SelectedInning + 1 > 9 ? 1 : m_SelectedInning + 1;
    RefreshInning();
}

void UISoloModeTop::OnPushMinusInning() {
    // The test comes before the subtraction because the value is unsigned: a 0 would otherwise
    // wrap to a huge number instead of giving 9.
    m_SelectedInning = m_SelectedInning <= 1 ? 9 : m_SelectedInning - 1;
    RefreshInning();
}

void UISoloModeTop::OnPushPlusFirst() {
    m_DelectedBattingFirst = m_DelectedBattingFirst == 0 ? 1 : 0;
    RefreshFirst();
}

void UISoloModeTop::OnPushMinusFirst() {
    // With two values, both directions are the same toggle.
    OnPushPlusFirst();
}

void UISoloModeTop::OnPushPlusTime() {
    // A stored sky that is neither of the two becomes Day_Sunny on the first push, and the label
    // then follows.
    m_selsectedSkyType = m_selsectedSkyType == SkyType::Day_Sunny ? SkyType::Night : SkyType::Day_Sunny;
    RefreshTime();
}

void UISoloModeTop::OnPushMinusTime() {
    OnPushPlusTime();
}

void UISoloModeTop::OnPushDeside() {
    Decide(Result::Create);
}

void UISoloModeTop::OnPushDesideAllStarGame() {
    Decide(Result::CreateAllStar);
}

// Opens the starter selection beside this panel and holds the result until a card is chosen. The
// host's callback runs first and the panel hides after it. If the selection cannot be made,
// nothing is reported and the panel stays open.
void UISoloModeTop::Decide(Result result) {
    const Ref<UIPvpStarterSelect> select = UIPvpStarterSelect::InstantiateUIPvpStarterSelect(Object().Parent());
    if (!select) return;
    // A cancel closes the selection and leaves this screen as it is: without that there is no way back.
    select->Show(true,
                 Bind(this,
                      [this, result](CardPtr card) {
                          if (m_onResult) m_onResult(result, std::move(card));
                          Hide();
                      }),
                 Bind(select, [select] {
                     // The selection is destroyed in the callback of its own Hide, not at once.
                     select->Hide(Bind(select, [select] { Engine::Destroy(Ref<SceneObject>(select->Object())); }));
                 }));
}

void UISoloModeTop::OnPushBack() {
    // Going back reports a null card, so the host must look at the result before using the card.
    if (m_onResult) m_onResult(Result::Back, nullptr);
    Hide();
}

// Carousel

void UISoloModeTop::OnCenter(Ref<SceneObject> centeredObject) {
    // Finds which slot was centred through its first child, the picture, and compares its x with
    // that of the current centre slot. The same x means that nothing moved, as after the centring
    // in Open.
    if (!centeredObject || centeredObject->ChildCount() == 0) return;
    const Ref<AppUITexture> picture = centeredObject->Child(0)->GetComponent<AppUITexture>();
    const Ref<SceneObject> center = SlotOf(static_cast<size_t>(m_centerIndex));
    if (!picture || !center) return;
    const float x0 = center->LocalPosition().x;
    const auto slot = std::find(m_stadiumTexture.begin(), m_stadiumTexture.end(), picture);
    if (slot == m_stadiumTexture.end()) return;
    const float dx = SlotOf(static_cast<size_t>(slot - m_stadiumTexture.begin()))->LocalPosition().x - x0;
    if (dx != 0) MoveScrollStadium(dx < 0);
}

void UISoloModeTop::MoveScrollStadium(bool isLeft) {
    // Moves the ring one step by reusing the slot that falls behind. With five slots at -1300 to
    // 1300, a step to the right takes slot 0 from the left edge and puts it at 1 * 650 + 2 * 650 =
    // 1950; the left edge is then slot 1, the right edge slot 0 and the centre slot 3.
    const int d = isLeft ? -1 : 1;
    const int n = static_cast<int>(m_stadiumTexture.size());
    const int count = static_cast<int>(m_fieldTypes.size());
    if (n == 0 || count == 0) return;

    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder: with 10 entries, a step left from 0 gives -1 and then 9.
    m_fieldTypeIndex = ((m_fieldTypeIndex + d) % count + count) % count;

    const int r = isLeft ? m_rightIndex : m_leftIndex;
    SetStadiumTexture(static_cast<size_t>(r), FindStadiumId(m_fieldTypeIndex + d * (n / 2)));

    // Counts the net steps since Open; times SCROLL_WIDTH it is the x of the new centre slot. It
    // does not wrap, since the slots keep moving outwards in the scroll's space.
    m_moveWorldIndex += d;
    if (const Ref<SceneObject> slot = SlotOf(static_cast<size_t>(r))) {
        slot->SetLocalPosition(Vector3(
            static_cast<float>(m_moveWorldIndex) * SCROLL_WIDTH + static_cast<float>(d * (n / 2)) * SCROLL_WIDTH, 0,
            0));
    }

    const auto wrap = [n](int index) { return ((index % n) + n) % n; };
    // All three indices move together, which keeps the centre between the two edges of the ring.
    m_leftIndex = wrap(m_leftIndex + d);
    m_rightIndex = wrap(m_rightIndex + d);
    m_centerIndex = wrap(m_centerIndex + d);

    m_SelectedFieldId = static_cast<uint32_t>(m_fieldTypes[static_cast<size_t>(m_fieldTypeIndex)]);
    RefreshStadiumName();
}

}  // namespace Korvex
