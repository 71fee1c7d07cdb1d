/*
 * Plays the graphs on one object by name or index and reports when they end. Play turns a request
 * into a record in m_ListPlaying, writes the arguments into the record and the graph's variables,
 * and starts a routine that watches the graph frame by frame. A graph has at most one record, and
 * that record is what IsPlaying looks for. The completion action is moved out of the record before
 * it is called, so the ways to end, by itself, by Stop or by StopAll, cannot call it twice.
 */
#include "src/ui/panel/KuiAnimationPlayer.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/graph/Graph.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(KuiAnimationPlayer)

namespace {

constexpr const char* kOnComplete = "oncomplete";
constexpr const char* kTimeout = "timeout";

// Indexed by the variant's index(), so the order must match the alternatives of AnimationArg. A
// new alternative needs its name at the same position here.
const char* const kArgTypeNames[] = {"Action", "int",     "float",   "double",  "bool",        "string",
                                     "Color",  "Vector2", "Vector3", "Texture", "SceneObject", "Component"};

// A bool counts as 1 or 0. Kinds that are no number, text included, give nullopt, and the callers
// then leave their target unchanged.
std::optional<double> AsNumber(const AnimationArg& value) {
    if (const auto* i = std::get_if<int>(&value)) return *i;
    if (const auto* f = std::get_if<float>(&value)) return *f;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    return std::nullopt;
}

std::optional<std::string> AsText(const AnimationArg& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* b = std::get_if<bool>(&value)) return std::string(*b ? "True" : "False");
    if (const auto* i = std::get_if<int>(&value)) return Format("{0}", *i);
    if (const auto* f = std::get_if<float>(&value)) return Format("{0}", *f);
    if (const auto* d = std::get_if<double>(&value)) return Format("{0}", *d);
    return std::nullopt;
}

void LogMissingType(const std::string& declared, const std::string& key, const AnimationArg& value) {
    Engine::Log::Error("MissinType " + declared + " key= " + key + " type=" + kArgTypeNames[value.index()]);
}

/// Sets the machine's variable of that name, by the kind that it has.
void SetVariable(Engine::GraphVariables& variables, const std::string& key, const AnimationArg& value) {
    // The variable's own kind decides the conversion, not the argument's: 2.9 given to an int
    // variable becomes 2. A name that the machine does not have matches no branch and is ignored
    // without a log entry.
    if (int* variable = variables.Find<int>(key)) {
        if (const auto number = AsNumber(value)) *variable = static_cast<int>(*number);
    } else if (float* variable = variables.Find<float>(key)) {
        if (const auto number = AsNumber(value)) *variable = static_cast<float>(*number);
    } else if (bool* variable = variables.Find<bool>(key)) {
        if (const auto number = AsNumber(value)) *variable = *number != 0;
    } else if (std::string* variable = variables.Find<std::string>(key)) {
        if (const auto text = AsText(value)) *variable = *text;
    } else if (Color* variable = variables.Find<Color>(key)) {
        if (const auto* color = std::get_if<Color>(&value)) *variable = *color;
    } else if (Vector2* variable = variables.Find<Vector2>(key)) {
        if (const auto* vector = std::get_if<Vector2>(&value)) *variable = *vector;
    } else if (Vector3* variable = variables.Find<Vector3>(key)) {
        if (const auto* vector = std::get_if<Vector3>(&value)) *variable = *vector;
    } else if (auto* variable = variables.Find<std::shared_ptr<Engine::Texture>>(key)) {
        // Unlike the branches above, an argument of another kind clears the variable here instead
        // of leaving its old value.
        const auto* texture = std::get_if<std::shared_ptr<Engine::Texture>>(&value);
        *variable = texture ? *texture : nullptr;
    } else if (Ref<SceneObject>* variable = variables.Find<Ref<SceneObject>>(key)) {
        if (const auto* object = std::get_if<Ref<SceneObject>>(&value)) {
            *variable = *object;
        } else if (const auto* component = std::get_if<Ref<Component>>(&value)) {
            *variable = *component ? Ref<SceneObject>((*component)->Object()) : Ref<SceneObject>();
        }
    } else if (Engine::ComponentVariable* variable = variables.Find<Engine::ComponentVariable>(key)) {
        const auto* component = std::get_if<Ref<Component>>(&value);
        if (component && variable->Accepts(*component)) {
            variable->value = *component;
        } else {
            LogMissingType(variable->type, key, value);
        }
    }
}

}  // namespace

void KuiAnimationPlayer::OnCreated() {
    m_MyFSMs = Object().GetComponents<Engine::Graph>();
    m_MyAnimation = GetComponent<Engine::ClipPlayer>();
    m_ListPlaying.reserve(m_MyFSMs.size());
    for (const Ref<Engine::Graph>& machine : m_MyFSMs) {
        if (!machine) continue;
        // Machines stay disabled until they are played, so none runs by itself when the object
        // appears.
        machine->SetEnabled(false);
        // Of two machines of one name, the first keeps it.
        if (!m_DicFSM.Find(machine->GraphName())) m_DicFSM[machine->GraphName()] = machine;
    }
    m_ShutdownLock = false;
    m_Created = true;
}

Ref<Engine::Graph> KuiAnimationPlayer::GetFSM(std::string_view name) {
    // Before OnCreated the answer is null without an error. Afterwards an unknown name is logged,
    // also when it comes from Stop or IsPlaying, which look names up here too.
    if (!m_Created) return nullptr;
    if (const Ref<Engine::Graph>* machine = m_DicFSM.Find(std::string(name))) return *machine;
    Engine::Log::Error("NotFoundAnim[" + std::string(name) + "] in:" + Object().Name() + " please check activeSelf");
    return nullptr;
}

Ref<Engine::Graph> KuiAnimationPlayer::Play(int index) {
    if (index < 0 || index >= static_cast<int>(m_MyFSMs.size())) return nullptr;
    return PlayInternal(m_MyFSMs[static_cast<size_t>(index)], nullptr);
}

Ref<Engine::Graph> KuiAnimationPlayer::Play(std::string_view name) {
    return PlayInternal(GetFSM(name), nullptr);
}

Ref<Engine::Graph> KuiAnimationPlayer::Play(std::string_view name, const AnimationArgs& args) {
    return PlayInternal(GetFSM(name), &args);
}

std::shared_ptr<KuiAnimationPlayer::PlayingData> KuiAnimationPlayer::FindRecord(
    const Ref<Engine::Graph>& machine) const {
    const auto found =
        std::ranges::find_if(m_ListPlaying, [&](const auto& record) { return record->myFSM == machine; });
    return found == m_ListPlaying.end() ? nullptr : *found;
}

Ref<Engine::Graph> KuiAnimationPlayer::PlayInternal(Ref<Engine::Graph> machine, const AnimationArgs* args) {
    if (m_ShutdownLock) return nullptr;
    if (!machine) return machine;
    // A machine that is already playing keeps its record and its watcher and is only replayed; a
    // second watcher would disable it on its own schedule. Without a new "oncomplete" the earlier
    // action stays in force.
    if (const std::shared_ptr<PlayingData> record = FindRecord(machine)) {
        SetPlayParameters(*record, args);
        KuiTools::ReplayFSM(machine);
        return machine;
    }
    auto record = std::make_shared<PlayingData>();
    record->myFSM = machine;
    SetPlayParameters(*record, args);
    if (Object().ActiveInHierarchy()) {
        // The record is listed before the watcher starts, since the watcher is what takes it out
        // again. On an inactive object neither is made, so IsPlaying reports false there.
        m_ListPlaying.push_back(record);
        StartRoutine(WatchAnimationEnd(record));
    } else {
        KuiTools::ReplayFSM(machine);
    }
    return machine;
}

void KuiAnimationPlayer::SetPlayParameters(PlayingData& info, const AnimationArgs* args) {
    if (!args || !info.myFSM) return;
    for (const auto& [key, value] : args->entries) {
        if (key == kOnComplete) {
            // A value that is no action clears the one already set, while a "timeout" that is no
            // number leaves the old timeout in place.
            const auto* action = std::get_if<Action>(&value);
            info.onComplete = action ? *action : Action();
        } else if (key == kTimeout) {
            if (const auto number = AsNumber(value)) info.timeout = static_cast<float>(*number);
        } else {
            SetVariable(info.myFSM->Variables(), key, value);
        }
    }
}

Routine KuiAnimationPlayer::WatchAnimationEnd(std::shared_ptr<PlayingData> record) {
    const Ref<Engine::Graph> machine = record->myFSM;
    if (machine) {
        machine->SetEnabled(true);
        machine->SendEvent(Engine::Graph::kStartEvent);
    }
    const bool timed = record->timeout > 0;
    const double start = Time::Real();
    for (;;) {
        // The end is judged before the wait and acted on after it, so a machine that reaches its
        // end state stays enabled for one more frame. A timeout of 0 or less means no time limit.
        const bool ended = !machine || !machine->IsEnabled() || !machine->IsRunning() ||
                           machine->ActiveStateName() == Engine::Graph::kEndState ||
                           (timed && Time::Real() - start >= record->timeout);
        co_await NextFrame();
        if (ended) break;
    }
    if (machine) machine->SetEnabled(false);
    // The record leaves the list before the action runs, so an action that plays the same machine
    // again gets a fresh record and watcher.
    std::erase(m_ListPlaying, record);
    if (const Action callback = std::exchange(record->onComplete, {})) callback();
}

void KuiAnimationPlayer::Stop(int index) {
    if (index < 0 || index >= static_cast<int>(m_MyFSMs.size())) return;
    StopInternal(m_MyFSMs[static_cast<size_t>(index)]);
}

void KuiAnimationPlayer::Stop(std::string_view name) {
    StopInternal(GetFSM(name));
}

void KuiAnimationPlayer::StopInternal(Ref<Engine::Graph> machine) {
    if (m_ShutdownLock || !machine) return;
    // The watcher is not stopped here. It sees the disabled machine, ends a frame later, and finds
    // the action already taken and the record already erased.
    machine->SetEnabled(false);
    if (const std::shared_ptr<PlayingData> record = FindRecord(machine)) {
        if (const Action callback = std::exchange(record->onComplete, {})) callback();
        std::erase(m_ListPlaying, record);
    }
}

void KuiAnimationPlayer::StopAll() {
    if (m_ShutdownLock || !m_Created) return;
    // While the lock is on, Play and Stop return at once, so a completion action cannot start a
    // machine or change the list during the shutdown.
    m_ShutdownLock = true;
    const std::vector<std::shared_ptr<PlayingData>> playing = m_ListPlaying;
    for (const std::shared_ptr<PlayingData>& record : playing) {
        if (const Action callback = std::exchange(record->onComplete, {})) callback();
        if (record->myFSM) record->myFSM->SetEnabled(false);
    }
    m_ListPlaying.clear();
    for (const Ref<Engine::Graph>& machine : m_MyFSMs) {
        if (machine) machine->SetEnabled(false);
    }
    if (m_MyAnimation) m_MyAnimation->Stop();
    StopAllRoutines();
    m_ShutdownLock = false;
}

void KuiAnimationPlayer::StopEverything() {
    // The watchers end first, so that StopAll alone delivers the pending actions. Disabling and
    // then destroying the object comes here twice; the second time the list is empty and no action
    // repeats.
    StopAllRoutines();
    StopAll();
}

void KuiAnimationPlayer::OnDisabled() {
    StopEverything();
}

void KuiAnimationPlayer::OnDestroyed() {
    StopEverything();
}

bool KuiAnimationPlayer::IsPlaying(int index) const {
    if (index < 0 || index >= static_cast<int>(m_MyFSMs.size())) return false;
    return IsPlaying(m_MyFSMs[static_cast<size_t>(index)]);
}

bool KuiAnimationPlayer::IsPlaying(std::string_view name) {
    return IsPlaying(GetFSM(name));
}

bool KuiAnimationPlayer::IsPlaying(Ref<Engine::Graph> machine) const {
    // Asks for the record, not for the machine's own state, so the answer stays true until the
    // watcher has removed the record.
    return machine && FindRecord(machine) != nullptr;
}

}  // namespace Korvex
