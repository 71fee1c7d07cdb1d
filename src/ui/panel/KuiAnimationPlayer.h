#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/ui/panel/AnimationArgs.h"

namespace Engine {
class ClipPlayer;
class Graph;
}  // namespace Engine

namespace Korvex {

/// Plays the named graphs on its own object as animations: each begins on "START" and is over when it enters "End",
/// when it stops running, or when its time limit has passed. The completion callback comes in the frame after the end
/// is seen.
///
/// Only a request made while the object is active is watched: on an inactive object the graph is restarted, but its
/// callback never runs. Deactivating or destroying the player completes every animation at once, callbacks included.
class KuiAnimationPlayer final : public Component {
public:
    struct PlayingData {
        Ref<Engine::Graph> myFSM;
        Action onComplete;  ///< Called at most once.
        float timeout = 0;  ///< Real seconds; 0 or less is none.
    };

    /// Logged as an error when there is none of that name.
    Ref<Engine::Graph> GetFSM(std::string_view name);

    /// The machine at that place among the object's, or none.
    Ref<Engine::Graph> MachineAt(int index) const {
        return index >= 0 && index < static_cast<int>(m_MyFSMs.size()) ? m_MyFSMs[static_cast<size_t>(index)]
                                                                       : Ref<Engine::Graph>();
    }
    Ref<Engine::Graph> Play(int index);
    Ref<Engine::Graph> Play(std::string_view name);
    Ref<Engine::Graph> Play(std::string_view name, const AnimationArgs& args);
    /// Begins or restarts the machine. A restart keeps the watch that is running, and the earlier callback unless
    /// `args` brings another.
    Ref<Engine::Graph> PlayInternal(Ref<Engine::Graph> machine, const AnimationArgs* args);

    void Stop(int index);
    void Stop(std::string_view name);
    /// Calls the callbacks of every animation in start order and stops them all; requests from those callbacks are
    /// ignored.
    void StopAll();

    bool IsPlaying() const { return !m_ListPlaying.empty(); }
    bool IsPlaying(int index) const;
    bool IsPlaying(std::string_view name);
    bool IsPlaying(Ref<Engine::Graph> machine) const;

    static void SetPlayParameters(PlayingData& info, const AnimationArgs* args);

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Routine WatchAnimationEnd(std::shared_ptr<PlayingData> record);
    void StopInternal(Ref<Engine::Graph> machine);
    std::shared_ptr<PlayingData> FindRecord(const Ref<Engine::Graph>& machine) const;
    void StopEverything();

    bool m_ShutdownLock = false;
    bool m_Created = false;
    std::vector<Ref<Engine::Graph>> m_MyFSMs;
    OrderedMap<std::string, Ref<Engine::Graph>> m_DicFSM;
    Ref<Engine::ClipPlayer> m_MyAnimation;
    std::vector<std::shared_ptr<PlayingData>> m_ListPlaying;

    REFLECT(KuiAnimationPlayer, Component)
};

}  // namespace Korvex
