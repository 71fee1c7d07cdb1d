/*
 * Plays one clip at a time on an object's tree and raises its events. The animation phase of each
 * frame steps the enabled players; a step advances the playing state's time, hands the pose to a
 * PoseWriter made on first use, and then calls the event handlers. States are created on the first
 * lookup, from the default clip and the list of others. Handlers can run arbitrary code, so a step
 * finishes its own bookkeeping before it calls them.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PoseWriter.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Normalised time. What lies this close beyond the end of a step belongs to that step.
constexpr double kSlack = 1e-6;

Resettable<LiveList<ClipPlayer>> g_Players;

const FrameStep g_Step{FramePhase::Animation,
                       [] { g_Players->ForEach([](ClipPlayer& player) { player.Step(Time::Delta()); }); }};

}  // namespace

REGISTER(ClipPlayer)

float ClipState::Length() const {
    return m_Clip->Length();
}

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnEnabled() {
    g_Players->Add(*this);
    // A state still playing from before a mere disabling of the component goes on from its time.
    if (m_PlayAutomatically && !m_Playing) {
        Play();
    }
}

void ClipPlayer::OnDisabled() {
    g_Players->Remove(*this);
    // The writer may still hold a pose that nobody has read; it is written out now.
    if (m_Writer) {
        m_Writer->Flush();
    }
    if (!Object().ActiveInHierarchy()) {
        Stop();
    }
}

std::shared_ptr<AnimationClip> ClipPlayer::Clip() const {
    return m_Clip || m_Clips.empty() ? m_Clip : m_Clips.front();
}

void ClipPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
    m_Clip = std::move(clip);
    AddClip(m_Clip);
}

void ClipPlayer::CreateStates() {
    // The flag is set before the first AddClip, which comes back here through State and would
    // otherwise recurse without end.
    if (!std::exchange(m_HasStates, true)) {
        AddClip(m_Clip);
        for (const std::shared_ptr<AnimationClip>& clip : m_Clips) {
            AddClip(clip);
        }
    }
}

Ref<ClipState> ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        return nullptr;
    }
    if (name.empty()) {
        name = clip->Name();
    }
    if (const Ref<ClipState> present = State(name)) {
        // The writer keeps its bindings by the clip's address, so they are dropped while the old
        // clip is still held here.
        if (m_Writer && present->m_Clip != clip) {
            m_Writer->Unbind();
        }
        present->m_Clip = std::move(clip);
        return present;
    }
    return *m_States.emplace_back(std::make_unique<ClipState>(std::move(name), std::move(clip)));
}

Ref<ClipState> ClipPlayer::State(std::string_view name) {
    CreateStates();
    const auto found = std::ranges::find_if(m_States, [&](const auto& state) { return state->Name() == name; });
    return found == m_States.end() ? nullptr : found->get();
}

std::vector<Ref<ClipState>> ClipPlayer::States() {
    CreateStates();
    std::vector<Ref<ClipState>> states;
    for (const std::unique_ptr<ClipState>& state : m_States) {
        states.emplace_back(*state);
    }
    return states;
}

bool ClipPlayer::Play(std::string_view name) {
    const Ref<ClipState> state = State(name.empty() && Clip() ? std::string_view(Clip()->Name()) : name);
    if (!state) {
        Log::Error(Format("{0} has no clip '{1}'", Describe(), name));
        return false;
    }
    // Playing the state that already plays changes nothing, not even its time.
    if (state != m_Playing) {
        Stop();
        m_Playing = state;
        m_IsFresh = true;
    }
    return true;
}

void ClipPlayer::Stop() {
    if (const Ref<ClipState> state = std::exchange(m_Playing, nullptr)) {
        state->m_Time = 0.0;
    }
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return m_Playing && (name.empty() || m_Playing->Name() == name);
}

void ClipPlayer::Sample() {
    if (m_Playing) {
        Show(*m_Playing->Clip(), m_Playing->NormalizedTime());
    }
}

void ClipPlayer::Step(float seconds) {
    if (!m_Playing) {
        return;
    }
    ClipState& state = *m_Playing;
    // An own reference, so that the clip outlives a handler that replaces it.
    const std::shared_ptr<AnimationClip> clip = state.Clip();
    const double slack = state.m_Speed < 0.0f ? -kSlack : kSlack;
    // The slack makes consecutive steps meet without raising an event twice. At 0.25 forwards, the
    // last step ended at 0.250001 and this one begins there; a fresh state begins at 0.249999
    // instead, so an event at exactly 0.25 is raised.
    const double from = state.m_Time / clip->Length() + (std::exchange(m_IsFresh, false) ? -slack : slack);
    state.m_Time += static_cast<double>(seconds) * state.m_Speed;
    const double time = state.m_Time / clip->Length();
    // Stopping rewinds the state, but `time` keeps the value reached, so the last pose and events
    // still follow. It comes before the events so that a handler can start another clip without
    // having it stopped here.
    if (!clip->IsLooping() && state.m_Speed != 0.0f &&
        (state.m_Speed < 0.0f ? time + slack <= 0.0 : time + slack >= 1.0)) {
        Stop();
    }

    // A handler may destroy this player; the reference then turns empty and the remaining events
    // are skipped.
    const Ref<ClipPlayer> self = this;
    Show(*clip, time);
    clip->ForEachEvent(from, time + slack, [&](const AnimationEvent& event) {
        if (self) {
            Object().CallByName(event.function, {event.Parameter()});
        }
    });
}

void ClipPlayer::Show(const AnimationClip& clip, double normalizedTime) {
    if (!m_Writer) {
        m_Writer = std::make_unique<PoseWriter>(Object());
    }
    m_Writer->Show({{&clip, clip.SecondsAt(normalizedTime), 1.0f}});
}

}  // namespace Engine
