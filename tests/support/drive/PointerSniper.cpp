/*
 * Throws a pitch at a moving target by predicting where it will be, then corrects the prediction
 * from where it really stopped. One simulation of the target's path, run in steps of a sixtieth of
 * a second, serves both ends: during the aim it looks a set number of frames ahead, and afterwards
 * it is searched for the frame nearest the stopping place. The result goes back into the caller's
 * lead, so the same lead must be passed from pitch to pitch for the aim to improve.
 */
#include "tests/support/drive/PointerSniper.h"

#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "src/match/characters/MitManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/modes/quest/objects/QuestSniperObject.h"
#include "tests/support/drive/PointerPlayer.h"
#include "tests/support/drive/Script.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using Korvex::QuestSniperObject;

/// The frame time of the match scene's 3D clock, by which the target moves.
constexpr float kFrameSeconds = 1.0F / 60.0F;
/// The most frames ahead that a lead is looked for.
constexpr int kMostLeadFrames = 600;

/// Where the target stands `frames` ahead of (`position`, `velocity`), bouncing off its rectangle as it does.
Vector3 Ahead(Vector3 position, Vector3 velocity, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Vector3 p = position + velocity * kFrameSeconds;
        if (std::abs(p.x) > QuestSniperObject::MoveRangeX) {
            velocity.x = -velocity.x;
            // Folds the overshoot back inside: with a range of 3, a step that reaches 3.2 lands on
            // 2.8, and -3.2 on -2.8.
            p.x = Math::Sign(p.x) * (QuestSniperObject::MoveRangeX * 2.0F - std::abs(p.x));
        }
        if (std::abs(p.y) > QuestSniperObject::MoveRangeY) {
            velocity.y = -velocity.y;
            p.y = Math::Sign(p.y) * (QuestSniperObject::MoveRangeY * 2.0F - std::abs(p.y));
        }
        position = p;
    }
    return position;
}

Ref<QuestSniperObject> Target() {
    const Ref<Korvex::InGameQuestManager> quest = Korvex::InGameQuestManager::I();
    return quest ? quest->CurrentSniperObject() : nullptr;
}

}  // namespace

void PitchAtSniperTarget(Session& session, SniperLead& lead) {
    session.RunUntil([] { return Target() && Target()->CurrentState() == QuestSniperObject::State::Move; },
                     "the sniper's target to move");
    struct Look {
        int64_t frame = 0;
        Vector3 position;
        Vector3 velocity;
    } last;
    const auto rate = [&] {
        const Ref<QuestSniperObject> target = Target();
        const Ref<Korvex::MitManager> mit = Korvex::MitManager::I();
        if (!target || !mit) throw ScriptError("the sniper's target went away");
        // Each look replaces the one before, so after the release this holds the last look, from
        // which the lead is measured.
        last = {Time::FrameCount(), target->Object().LocalPosition(), target->MoveVelocity()};
        const Vector3 local = target->CurrentState() == QuestSniperObject::State::Move
                                  ? Ahead(last.position, last.velocity, lead.leadFrames + lead.releaseFrames)
                                  : last.position;
        const Ref<SceneObject> parent = target->Object().Parent();
        const Vector3 world = parent ? parent->TransformPoint(local) : local;
        const Vector2 zone = mit->GetPositionRateOnStrikeZone(world);
        // The zone's x is negated because `PitchAtRate` takes +x as right on the screen.
        return Vector2(-zone.x, zone.y);
    };
    const int64_t released = PitchAtRate(session, rate);
    session.RunUntil([] { return !Target() || Target()->CurrentState() != QuestSniperObject::State::Move; },
                     "the sniper's target to stop");
    const Ref<QuestSniperObject> target = Target();
    // With the target gone there is nothing to measure, and the lead stays as it was.
    if (!target) return;
    // The frames after the last look at which the target's path passes nearest to where it stopped.
    const Vector3 stopped = target->Object().LocalPosition();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    // The path can pass the same place again; the strict comparison keeps the earliest of equally
    // near frames.
    for (int frames = 0; frames <= kMostLeadFrames; ++frames) {
        const float distance = (Ahead(last.position, last.velocity, frames) - stopped).Length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = frames;
        }
    }
    lead.releaseFrames = static_cast<int>(released - last.frame);
    // If the last look was at frame 500, the release at 501 and the best match 107 frames on, the
    // release takes 1 and the lead 106, and the next aim looks 107 ahead again.
    lead.leadFrames = best - lead.releaseFrames;
}

}  // namespace Testing::Drive
