/*
 * Fills a fixed row of slots with a batter's results from the score manager. Play shows the row
 * and passes the player on; his records are fetched by id and side, and each is turned into a
 * frame, a number and a text for its slot. The slots are bound to their scene parts once, on
 * initialization or at the first drawing, whichever is earlier. Every drawing rewrites the slots
 * completely, so nothing of the previous batter remains.
 */
#include "src/match/hud/production/UIOTodayResult.h"

#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOTodayResult)

namespace {

// The order must match FrameType, whose value is used as the index both here and in FrameObjects.
constexpr const char* kFrameNames[] = {"hit", "ForBall", "Bontai", "empty"};
const Color kEmphasis{255.0F / 255.0F, 216.0F / 255.0F, 0, 1};
const Color kWhite{1, 1, 1, 1};
const Color kFaint{1, 1, 1, 0.15F};

std::string Message(const std::string& key) {
    // The key doubles as the fallback text.
    return MessageOr(key, key);
}

}  // namespace

void UIOTodayResult::Initialize() {
    SetupItems();
}

// Runs once; later calls return at the flag. A slot is added even for an empty root, so positions
// in m_Items match those in m_RootItems.
void UIOTodayResult::SetupItems() {
    if (m_IsSetuped) return;
    m_IsSetuped = true;
    m_Items.clear();
    for (const Ref<SceneObject>& root : m_RootItems) {
        TodayResultItem item;
        if (root) {
            if (const Ref<SceneObject> number = root->Find("Number"))
                item.LbNumber = number->GetComponent<Engine::Label>();
            if (const Ref<SceneObject> text = root->Find("Result")) item.LbText = text->GetComponent<Engine::Label>();
            for (size_t frame = 0; frame < item.FrameObjects.size(); ++frame) {
                item.FrameObjects[frame] = root->Find(kFrameNames[frame]);
            }
        }
        m_Items.push_back(item);
    }
}

void UIOTodayResult::Play(const std::shared_ptr<PlayerInfo>& info) {
    Show();
    UpdateResult(info);
}

void UIOTodayResult::UpdateResult(const std::shared_ptr<PlayerInfo>& player) {
    // On these early returns the row keeps what it showed before; call Clear to empty it.
    if (!player || !player->Data() || !InGameScoreManager::IsValid()) return;
    const Ref<TeamInfo> team = player->Team();
    if (!team) return;
    const std::vector<BattingRecord> records =
        InGameScoreManager::I()->PickUpTargetBatterRecords(player->Data()->id, team->HomeOrAway());
    UpdateResult(&records);
}

void UIOTodayResult::UpdateResult(const std::vector<BattingRecord>* records) {
    if (!records) return;
    // Needed here because records may be handed in before Initialize has run.
    SetupItems();
    const int slots = static_cast<int>(m_Items.size());
    const int count = static_cast<int>(records->size());
    // Skips the oldest at-bats when they do not fit: 7 records in 5 slots give a start of 2, and
    // the slots show numbers 3 to 7. With 3 records the start is 0, and slots 4 and 5 are drawn
    // empty below.
    const int start = count > slots ? count - slots : 0;
    int slot = 0;
    if (start < count && slots >= 1) {
        for (; slot < slots && start + slot < count; ++slot) {
            const BattingRecord& record = (*records)[static_cast<size_t>(start + slot)];
            DrawItem(m_Items[static_cast<size_t>(slot)], FrameOf(record), start + slot + 1, ResultText(record),
                     record.Rbi > 0);
        }
    }
    for (; slot < slots; ++slot) DrawItem(m_Items[static_cast<size_t>(slot)], FrameType::Empty, slot + 1, "", false);
}

void UIOTodayResult::Clear() {
    // Before the binding there are no slots to empty.
    if (!m_IsSetuped) return;
    for (size_t slot = 0; slot < m_Items.size(); ++slot) {
        DrawItem(m_Items[slot], FrameType::Empty, static_cast<int>(slot) + 1, "", false);
    }
}

UIOTodayResult::FrameType UIOTodayResult::FrameOf(const BattingRecord& record) {
    if (InGameExtension::IsHit(record.Result)) return FrameType::Hit;
    if (InGameExtension::IsWalk(record.Result)) return FrameType::Fourball;
    // Whatever is neither a hit nor a walk ends up on the out frame.
    return FrameType::Out;
}

// Joins two messages chosen by number: with 2 runs batted in, the text for INGAME_RBI_2 follows
// that of the result.
std::string UIOTodayResult::ResultText(const BattingRecord& record) {
    std::string text = Message(Format("INGAME_TODAY_{0}", static_cast<int>(record.Result)));
    if (record.Rbi >= 1) text += Message(Format("INGAME_RBI_{0}", record.Rbi));
    return text;
}

void UIOTodayResult::DrawItem(TodayResultItem& item, FrameType type, int number, const std::string& text,
                              bool emphasis) {
    KuiTools::SetLabelText(item.LbNumber, Format("{0}", number));
    KuiTools::SetLabelText(item.LbText, text);
    KuiTools::SetColor(item.LbText, emphasis ? kEmphasis : kWhite);
    KuiTools::SetColor(item.LbNumber, type == FrameType::Empty ? kFaint : kWhite);
    const size_t index = static_cast<size_t>(type);
    if (index < item.FrameObjects.size()) {
        // All frames are set, not just the chosen one, so the frame of an earlier result is
        // switched off.
        for (size_t frame = 0; frame < item.FrameObjects.size(); ++frame) {
            KuiTools::SetActive(item.FrameObjects[frame], frame == index);
        }
    }
}

}  // namespace Korvex
