#pragma once

#include <array>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

class KuiAnimationPlayer;

/// The presentation of the dead-ball outcomes: a home run (a large effect by its kind and the runs it scores, the
/// spoken call, the distance in metres and the runs' sound), an entitled two-base hit and a ball dead. The home-run
/// effects are 25 assets of one bundle; only the sets that the coming half-inning can need are kept.
class UIHomerun final : public KuiPanel {
public:
    NESTED_ENUM(LogoType, int, Homerun, Entitle2Base, BallDead)
    NESTED_ENUM(LoadType, int, PreEmpt, Reverse, Sayonara)
    NESTED_ENUM(PlayType, int, Normal, PreEmpt, FirstBatter, Reverse, Tie, Sayonara, SayonaraReverse)
    NESTED_ENUM(HomerunType, int, NormalSolo, NormalTwo, NormalThree, NormalFour, PreEmptSolo, PreEmptTwo,
                PreEmptThree, PreEmptFour, FirstBatter, ReverseSolo, ReverseTwo, ReverseThree, ReverseFour, TieSolo,
                TieTwo, TieThree, TieFour, SayonaraSolo, SayonaraTwo, SayonaraThree, SayonaraFour, SayonaraReverseSolo,
                SayonaraReverseTwo, SayonaraReverseThree, SayonaraReverseFour, Num, NormalStart = 0, NormalEnd = 3,
                LaterStart = 4, LaterEnd = 24)

    static constexpr int Slots = static_cast<int>(HomerunType::Num);
    static constexpr const char* BundleName = "Effects/ef-Homerun";
    /// The asset number of each slot: asset "ef-" and the number.
    static constexpr std::array<int, Slots> EFFECT_NO{20001, 20002, 20003, 20004, 20041, 20042, 20043, 20044, 20061,
                                                      20011, 20012, 20013, 20014, 20051, 20052, 20053, 20054, 20021,
                                                      20022, 20023, 20024, 20031, 20032, 20033, 20034};
    /// Seconds each slot is shown.
    static constexpr std::array<float, Slots> EFFECT_TIME{3.5F, 3.5F, 3.5F, 3.5F, 5.0F, 5.0F, 5.0F, 5.0F, 5.0F,
                                                          5.0F, 5.0F, 5.0F, 5.0F, 5.0F, 5.0F, 5.0F, 5.0F, 5.0F,
                                                          5.0F, 5.0F, 5.0F, 5.0F, 5.0F, 5.0F, 5.0F};
    static constexpr float EntitleTime = 3.5F;
    static constexpr float BallDeadTime = 3.5F;

    /// Starts the presentation; showing the panel is the caller's. `viewDistance` changes nothing.
    void Play(LogoType logoType, PlayType playType, bool viewDistance);
    /// Loads and releases the later slots for the coming half-inning.
    void LoadResource(LoadType loadType);
    void AllLoadLaterResource();
    /// Destroys the later slots and clears the bundle's assets.
    void AllReleaseLaterResource();
    bool IsPlaying() const { return IsShow(); }
    /// Stops the running presentation, then hides.
    void Hide() override;
    void PlayOneShot() {}
    /// Whether slot `idx` is the effect of this play type and number of runs.
    static bool IsCheckEffect(PlayType playType, int count, int idx);

protected:
    void Initialize() override;
    void OnExit() override;

private:
    void LoadEffect(int i);
    void OnLoadedEffect(int i, Ref<SceneObject> asset);
    void ReleaseEffect(int i);
    void LoadMissing(int from, int to);
    Routine Co_Presentation(bool homerun, float seconds);
    Routine Co_BallDead();

    Ref<SceneObject> m_RootHomerun;
    Ref<SceneObject> m_RootEnt;
    Ref<SceneObject> m_RootDead;
    Ref<SceneObject> m_distance;
    Ref<Engine::Label> m_distanceText;
    Ref<KuiAnimationPlayer> m_AnimationPlayer;
    std::array<Ref<SceneObject>, Slots> m_homerunEffectObjs;
    std::array<bool, Slots> m_Loading{};
    /// Each load carries the number of its request; a release makes earlier arrivals stale.
    std::array<int, Slots> m_LoadTicket{};
    RoutineHandle m_effectPlay;

    REFLECT(UIHomerun, KuiPanel, m_RootHomerun, m_RootEnt, m_RootDead, m_distance, m_distanceText)
};

}  // namespace Korvex
