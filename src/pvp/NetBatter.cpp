/*
 * Carries the batting side's actions between the two clients of a real-time match. Each Send
 * method returns at once when the client stands alone; otherwise it packs the local state into a
 * packet and passes it to the hub's sender under the offense filter. The Receive methods write a
 * peer's packet into the match settings and the current batter, and then start the matching motion
 * or judgement. Fielders' and runners' places travel as plain lists whose meaning rests on two
 * sending orders shared by both ends. A received judgement is kept, so that its places can be
 * applied later in a separate call.
 */
#include "src/pvp/NetBatter.h"

#include <cmath>

#include "engine/base/Reset.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/CatcherControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/pvp/RealtimeNet.h"

namespace Korvex {
namespace {

/// The match's state that each received packet feeds; none of it exists outside a match.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// Null without a character manager, so every caller tests the result before using it.
Ref<BatterControllerSkelton> CurrentBatter() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
}

// Without a hub the packet is dropped and `onReceive` is not passed on, so a caller can't count on
// the callback.
void Send(const Network::IPacketData& body, bool promise, Action onReceive = nullptr) {
    if (const Ref<RealtimeNet> net = InGameNet::Net()) net->Send(body, NetFilter::Type::Offense, promise, onReceive);
}

// One NaN or infinite component is enough to fail the whole vector.
bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// The five fielders' and three runners' places, in the sending orders.
void FillFieldState(std::optional<std::vector<Vector3>>& defensesPos, std::optional<std::vector<Vector3>>& defensesVel,
                    std::optional<std::vector<Vector3>>& runnersPos, std::optional<std::vector<Vector3>>& runnersVel,
                    std::optional<std::vector<Vector3>>& runnersRot) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // The lists are created even without a character manager, so the packet then carries full
    // lists of default vectors rather than absent ones.
    defensesPos.emplace();
    defensesVel.emplace();
    runnersPos.emplace();
    runnersVel.emplace();
    runnersRot.emplace();
    for (const RoleType role : NetBatter::SendingDefenseDataOrder) {
        const Ref<DefenseControllerSkelton> fielder = characters ? characters->GetDefense(role) : nullptr;
        const Ref<UnitMoveCharacter> move = fielder ? fielder->UnitMove() : nullptr;
        // A missing fielder still takes an entry, because the receiver matches entries to roles by
        // index alone. If the second role has no fielder, the third role must still be found at
        // index 2.
        defensesPos->push_back(fielder ? fielder->CurrentPosition() : Vector3());
        defensesVel->push_back(move ? move->Velocity() : Vector3());
    }
    for (const BaseType base : NetBatter::SendingRunnerDataOrder) {
        const Ref<RunnerControllerSkelton> runner = characters ? characters->GetRunnerOccupyBase(base) : nullptr;
        const Ref<UnitMoveCharacter> move = runner ? runner->UnitMove() : nullptr;
        runnersPos->push_back(runner ? runner->CurrentPosition() : Vector3());
        runnersVel->push_back(move ? move->Velocity() : Vector3());
        Vector3 euler;
        if (runner) {
            // The sender keeps what the receiver rebuilds: the rotation goes through its Euler angles on both sides.
            euler = runner->Object().EulerAngles();
            runner->Object().SetEulerAngles(euler);
        }
        runnersRot->push_back(euler);
    }
}

// Null means that there is nothing to apply: the list is absent, too short or holds a value that
// is not finite. With a list of 3, index 2 gives an entry and index 3 gives null. The pointer
// points into the list and lives no longer than it does.
const Vector3* Entry(const std::optional<std::vector<Vector3>>& list, size_t index) {
    if (!list || index >= list->size() || !IsFinite((*list)[index])) return nullptr;
    return &(*list)[index];
}

/// The last judgement of a caught pitch, kept until the own umpire raises it.
Engine::Resettable<std::optional<Network::NotHit>> s_ReceivedNotHit;

}  // namespace

void NetBatter::SendNotHit(UmpireJudgeType judgeType) {
    if (InGameNet::IsStandAlone()) return;
    Network::NotHit notHit;
    notHit.JudgeType = judgeType;
    // Places are attached only when runners may be moving on the pitch; otherwise the lists stay
    // absent and `ApplyNotHitParameter` ignores the packet.
    if (InGameManager::SqueezeMode() || InGameManager::IsStealOccured()) {
        notHit.IsSqueezeOrSteal = true;
        FillFieldState(notHit.DefensesPos, notHit.DefensesVel, notHit.RunnersPos, notHit.RunnersVel, notHit.RunnersRot);
    }
    Send(notHit, true);
}

// The pitch progress travels along because the receiving hub replays the swing only once its own
// pitch has come that far.
void NetBatter::SendSwing(float pitchProgress) {
    if (InGameNet::IsStandAlone()) return;
    Network::Swing swing;
    const std::shared_ptr<InGameSettings> settings = Settings();
    swing.powerfulMode = settings && settings->PowerfulMode;
    swing.PitchProgress = pitchProgress;
    Send(swing, true);
}

void NetBatter::SendHit(const Vector3& force, const Vector3& impactPosition, bool bunt, bool powerfulMode,
                        ImpactRangeType type, float pitchProgress) {
    if (InGameNet::IsStandAlone()) return;
    Network::Hit hit;
    hit.Force = force;
    hit.ImpactPosition = impactPosition;
    hit.Bunt = bunt;
    hit.powerfulMode = powerfulMode;
    hit.rangeType = static_cast<int32_t>(type);
    hit.PitchProgress = pitchProgress;
    if (const Ref<BatterControllerSkelton> batter = CurrentBatter())
        hit.swingParameter = batter->SwingParameterOnSwing();
    // Unlike a judgement, a hit always carries the places. Filling them also writes each local
    // runner's rotation back through its Euler angles, so this call is not a pure read.
    FillFieldState(hit.DefensesPos, hit.DefensesVel, hit.RunnersPos, hit.RunnersVel, hit.RunnersRot);
    Send(hit, true);
}

void NetBatter::SendBuntSwitch(bool on, bool bantLook) {
    if (InGameNet::IsStandAlone()) return;
    Network::Bunt bunt;
    // `on` wins over `bantLook`: true with true gives 1, false with true gives 2, and false with
    // false gives 0. `ReceiveBunt` switches on these same numbers, so both must change together.
    bunt.Type = on ? 1 : (bantLook ? 2 : 0);
    Send(bunt, false);
}

// When standing alone, this returns without calling `onComplete`, so the caller must not wait for
// it there.
void NetBatter::SendDeltaStrikezoneAreaAttribute(PitchCourseDirection weekDirection, Action onComplete) {
    if (InGameNet::IsStandAlone()) return;
    Network::StrikezoneArea area;
    area.Direction = weekDirection;
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    // Without card data the packet still goes out, with the direction set and the levels left at
    // their defaults.
    if (batter && batter->MyData() && batter->MyData()->Data() && batter->MyData()->Data()->c) {
        const CharaModel& card = *batter->MyData()->Data()->c;
        area.Zone1Level = card.zone1Level;
        area.Zone2Level = card.zone2Level;
        area.Zone3Level = card.zone3Level;
        area.Zone4Level = card.zone4Level;
        area.Zone5Level = card.zone5Level;
        area.Zone6Level = card.zone6Level;
        area.Zone7Level = card.zone7Level;
        area.Zone8Level = card.zone8Level;
        area.Zone9Level = card.zone9Level;
    }
    Send(area, true, std::move(onComplete));
}

// The delay is needed again at contact: `AlignLeadAtContact` on the receiving client reads it from
// the settings to place the runners.
void NetBatter::SendStealMode(bool mode, bool attemptSteal, int stealDelayFrame) {
    if (InGameNet::IsStandAlone()) return;
    Network::Steal steal;
    steal.StealMode = mode;
    steal.AttemptSteal = attemptSteal;
    steal.StealDelayFrame = stealDelayFrame;
    Send(steal, true);
}

void NetBatter::SendCheering() {
    if (InGameNet::IsStandAlone()) return;
    Send(Network::Cheering(), true);
}

void NetBatter::ReceiveNotHit(const Network::NotHit& notHit) {
    // The value comes from the peer, so both ends of the range are checked before it is stored as
    // a judgement.
    if (static_cast<int>(notHit.JudgeType) < 0 || notHit.JudgeType >= UmpireJudgeType::Num) return;
    if (const Ref<InGameUmpire> umpire = InGameUmpire::I()) umpire->JudgeFromNet = notHit.JudgeType;
    *s_ReceivedNotHit = notHit;
    // Comes last, so that the umpire's judgement and the kept packet are both in place when the
    // ball's side is told of the catch.
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->ReceivePreCatcherCatch();
}

// Plays a swing that misses; contact arrives as a hit packet instead. The powerful mode is set
// first, and is set even when there is no batter to swing.
void NetBatter::ReceiveSwing(const Network::Swing& swing) {
    if (const std::shared_ptr<InGameSettings> settings = Settings()) settings->PowerfulMode = swing.powerfulMode;
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    if (!batter) return;
    batter->ExecSwing(false);
    batter->ExecPlayBattingFailed();
}

void NetBatter::ReceiveHit(const Network::Hit& hit) {
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    // The launch feeds the ball's flight: a value that is not finite would break both clients' physics.
    if (!IsFinite(hit.Force) || !IsFinite(hit.ImpactPosition) || !IsFinite(hit.swingParameter)) return;
    const auto range = static_cast<ImpactRangeType>(hit.rangeType);
    // The lower bound is tested on the raw integer and the upper on the enum; `Graze` itself is
    // still accepted. All checks come before the first write, so a rejected packet changes nothing
    // in the match.
    if (hit.rangeType < 0 || range > ImpactRangeType::Graze) return;
    if (batter) {
        if (const Ref<BatterAvatarSkelton> avatar = batter->BatterAvatar())
            avatar->SetSwingParameter(hit.swingParameter.x, hit.swingParameter.y);
    }
    if (const std::shared_ptr<InGameSettings> settings = Settings()) settings->PowerfulMode = hit.powerfulMode;
    // The sent places go in before the lead is aligned and the hit starts, so both work from the
    // batting client's field.
    ApplyFieldState(hit.DefensesPos, hit.DefensesVel, hit.RunnersPos, hit.RunnersVel, hit.RunnersRot);
    // A batter already playing a hit is past contact, so the runners and catcher are not aligned
    // again.
    if (batter && !batter->IsPlayingHit()) AlignLeadAtContact(hit.PitchProgress);
    if (batter) batter->ExecHit(hit.Force, hit.ImpactPosition, hit.Bunt, hit.powerfulMode, range);
}

// Brings the runners and the catcher to where they belong at the moment of contact, measured from
// the start of the pitch rather than by the arrival of the packet.
void NetBatter::AlignLeadAtContact(float pitchProgress) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!characters || !shots) return;
    const Ref<PitcherControllerSkelton> pitcher = characters->CurrentPitcherController().As<PitcherControllerSkelton>();
    const Ref<PitcherAvatarSkelton> avatar = pitcher ? pitcher->MyAvatarPitcher() : nullptr;
    const float release = avatar ? avatar->GetReleaseTime() : 0.0F;
    // The pitcher's motion up to the release counts as well as the ball's flight: with a release
    // time of 0.5 and 0.4 of flight, the runners are aligned to 0.9. Without a pitcher's avatar
    // only the flight counts.
    const float sincePitch = release + shots->PitchFlightSeconds(pitchProgress);
    characters->AlignSecondLead(sincePitch);
    // Both clients hold the steal's delay: the batting client sent it with the pitch's steal call.
    const std::shared_ptr<InGameSettings> settings = Settings();
    // Both flags are required. With steal mode on but no attempt, a stored delay of 12 frames is
    // ignored and 0 is passed.
    const bool stealing = settings && settings->StealMode && settings->AttemptSteal;
    characters->AlignRunWithPitch(sincePitch, stealing ? settings->StealDelayFrame : 0);
    // The catcher caught by his own ball, which the fielding client holds at the plate until the swing arrives; a
    // ball that is going to be a home run leaves him in that motion for the whole play.
    if (const Ref<CatcherControllerSkelton> catcher =
            characters->CurrentCatcherController().As<CatcherControllerSkelton>()) {
        // The catcher goes by the ball alone, so he gets the flight time without the release: the
        // time flown at contact, the time of the full flight and the pitch speed.
        catcher->AlignCatchWithPitch(shots->PitchFlightSeconds(pitchProgress), shots->PitchFlightSeconds(1.0F),
                                     shots->PitchingSpeed());
    }
}

// The look (2) leaves the bunt mode as it is; 1 and 0 set the mode before the batter starts or
// ends the bunt. Other numbers are ignored.
void NetBatter::ReceiveBunt(const Network::Bunt& bunt) {
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    const std::shared_ptr<InGameSettings> settings = Settings();
    switch (bunt.Type) {
        case 2:
            if (batter) batter->BuntLook(true);
            return;
        case 1:
            if (settings) settings->BuntMode = true;
            if (batter) batter->BeginBunt();
            return;
        case 0:
            if (settings) settings->BuntMode = false;
            if (batter) batter->EndBunt();
            return;
        default: return;
    }
}

void NetBatter::ReceiveSteal(const Network::Steal& steal) {
    const std::shared_ptr<InGameSettings> settings = Settings();
    if (!settings) return;
    // The three values are overwritten together, so a packet with the mode off also replaces the
    // attempt and delay of an earlier call.
    settings->StealMode = steal.StealMode;
    settings->AttemptSteal = steal.AttemptSteal;
    settings->StealDelayFrame = steal.StealDelayFrame;
}

void NetBatter::RecieveDeltaStrikezoneAreaAttribute(const Network::StrikezoneArea& area) {
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    if (!batter || !batter->MyData() || !batter->MyData()->Data()) return;
    const auto direction = static_cast<int>(area.Direction);
    // The direction is checked before the card is touched, so a bad one changes neither the levels
    // nor the zone.
    if (direction < 0 || area.Direction > PitchCourseDirection::Out) return;
    UserCharaDataModel& data = *batter->MyData()->Data();
    if (data.c) {
        const uint16_t levels[] = {area.Zone1Level, area.Zone2Level, area.Zone3Level, area.Zone4Level, area.Zone5Level,
                                   area.Zone6Level, area.Zone7Level, area.Zone8Level, area.Zone9Level};
        // Paired with `levels` by index, so both arrays must list the zones in the same order.
        uint16_t CharaModel::* const fields[] = {
            &CharaModel::zone1Level, &CharaModel::zone2Level, &CharaModel::zone3Level,
            &CharaModel::zone4Level, &CharaModel::zone5Level, &CharaModel::zone6Level,
            &CharaModel::zone7Level, &CharaModel::zone8Level, &CharaModel::zone9Level};
        // Equal levels leave the shared record in use and copy nothing. If only zone 3 differs,
        // say 2 here and 5 in the packet, the card still gets a whole new record and all nine
        // levels are written.
        bool differs = false;
        for (size_t i = 0; i < std::size(fields); ++i) differs = differs || (*data.c).*fields[i] != levels[i];
        if (differs) {
            // The master record is shared by every card of the player: this card takes a copy of its own.
            data.c = std::make_shared<CharaModel>(*data.c);
            for (size_t i = 0; i < std::size(fields); ++i) (*data.c).*fields[i] = levels[i];
        }
    }
    // Runs even when the card has no record, since the direction doesn't depend on the levels.
    batter->SetStrikezoneAreaPractice(area.Direction);
}

// Applies the places of the last received judgement, for a squeeze or steal only. The kept packet
// is not cleared here, so a second call sets the same places again.
void NetBatter::ApplyNotHitParameter() {
    if (InGameNet::IsStandAlone()) return;
    const std::optional<Network::NotHit>& kept = *s_ReceivedNotHit;
    if (!kept || !kept->IsSqueezeOrSteal) return;
    ApplyFieldState(kept->DefensesPos, kept->DefensesVel, kept->RunnersPos, kept->RunnersVel, kept->RunnersRot);
}

// Each value is applied on its own: an absent or unusable entry leaves that position, velocity or
// rotation as it is locally, while the others still take effect.
void NetBatter::ApplyFieldState(const std::optional<std::vector<Vector3>>& defensesPos,
                                const std::optional<std::vector<Vector3>>& defensesVel,
                                const std::optional<std::vector<Vector3>>& runnersPos,
                                const std::optional<std::vector<Vector3>>& runnersVel,
                                const std::optional<std::vector<Vector3>>& runnersRot) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    for (size_t i = 0; i < SendingDefenseDataOrder.size(); ++i) {
        const Ref<DefenseControllerSkelton> fielder = characters->GetDefense(SendingDefenseDataOrder[i]);
        // Skipping a missing fielder still advances the index, so the following roles keep their
        // own entries.
        if (!fielder) continue;
        if (const Vector3* position = Entry(defensesPos, i)) fielder->SetPosition(*position);
        if (const Vector3* velocity = Entry(defensesVel, i); velocity && fielder->UnitMove())
            fielder->UnitMove()->SetVelocity(*velocity);
        // Forced for each fielder found, even when the packet had no usable position for him.
        if (const Ref<GameCharacterAvatar> avatar = fielder->MyAvatar()) avatar->ForceMotionUpdated();
    }
    for (size_t i = 0; i < SendingRunnerDataOrder.size(); ++i) {
        // The runner is looked up by the base he occupies on this client, so the sent place goes
        // to the local runner of that base.
        const Ref<RunnerControllerSkelton> runner = characters->GetRunnerOccupyBase(SendingRunnerDataOrder[i]);
        if (!runner) continue;
        if (const Vector3* position = Entry(runnersPos, i)) runner->SetPosition(*position);
        if (const Vector3* velocity = Entry(runnersVel, i); velocity && runner->UnitMove())
            runner->UnitMove()->SetVelocity(*velocity);
        // The counterpart of `FillFieldState`, which sends Euler angles and sets its own runner
        // from the same angles, so both clients end with the same rotation.
        if (const Vector3* rotation = Entry(runnersRot, i)) runner->Object().SetEulerAngles(*rotation);
    }
}

}  // namespace Korvex
