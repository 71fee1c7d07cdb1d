#pragma once

#include "src/modes/tutorial/match/TutorialGameStatePlayingCommon.h"

namespace Korvex {

class UICardPackGet;
class UICardPackSpGet;
struct UserCardPackModel;

/// The last step of the tutorial match: the new user's first card pack is presented and moved into a free slot of the
/// scout board while the step's script talks. The state hands the script its resumes at fixed points: after the pack
/// has moved, after the slots are refreshed, and when OK is pressed.
class TutorialGameStateCardPackGet final : public TutorialGameStatePlayingCommon {
public:
    NESTED_ENUM(InternalState, int, None = 0, Requesting = 1, OpenGet = 2, CloseGet = 3, SetScout = 4)

    explicit TutorialGameStateCardPackGet(Ref<TutorialGameDirector> director);

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    InternalState CurrentInternalState() const { return m_InternalState; }
    void ChangeInternalState(InternalState next);
    /// Switches the match camera off while the card-pack screens are up.
    static void ActiveBgCamera(bool active);

private:
    void InternalStateEnter(InternalState state);
    void InternalStateExit(InternalState state);
    void InternalStateUpdate(InternalState /*state*/) {}
    /// With no pack to show, the script still gets the three resumes that the board's moves would give it.
    void HandOverWithoutPack();
    void ResumeThenAwaitTalk(Action onTalkEnd);
    /// The empty board opens, then the pack drops into a slot and the scout man moves onto it, the script talking
    /// between the steps; OK is enabled at the end of the talk after the next.
    void OpenBoard();
    void PlayAnimGetCardPackToFreeSlot(const UserCardPackModel& pack);
    void OnBoardOk();
    static Routine HandOverRoutine(Ref<TutorialGameStateCardPackGet> self);
    /// The pack-get dialog for the user's first pack, under the match's interface; none without a pack.
    static Ref<UICardPackGet> OpenPackGet(Action onClose);

    InternalState m_InternalState = InternalState::None;
    Ref<UICardPackGet> m_UICardPackGet;
    Ref<UICardPackSpGet> m_UICardPackSpGet;
};

}  // namespace Korvex
