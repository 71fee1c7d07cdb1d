#pragma once

#include "src/game/director/StateBase.h"
#include "src/game/director/TypedDirector.h"
#include "src/ui/registry/GameUI.h"

namespace Korvex {

NAMED_ENUM(GachaState, int, Main = 0, Detail = 1, ConfirmOnce = 2, ConfirmSet = 3, Send = 4, Effect = 5, Result = 6,
           ResultBack = 7, ResultInfo = 8, Num = 9)

/// Runs the gacha scene in nine states. None moves on by itself: a button, a dialog, a server answer or the end of the
/// draw effect forces each change, at once.
class GachaDirector final : public TypedDirector<GachaState> {
public:
    using State = GachaState;
    using GachaState = Korvex::GachaState;

    void Initialize() override;
    void Entry() override { TypedDirector::Entry(); }

    /// The gacha director of the current scene, or none.
    static Ref<GachaDirector> Current();
    /// Forces the current scene's director into `state`.
    static void Force(State state);

    REFLECT(GachaDirector, DirectorBase)
};

/// The draw screens: the single and set draw buttons and the draw-again and back buttons are enabled again.
class GachaStateMain final : public StateBase {
public:
    void OnEnter() override;
    /// "OrderButtonOpen" disables the draw and detail buttons; any other call is ignored.
    void OnTutorialCallFunc(const std::string& param) override;
};

/// The detail view of the player of the page in view.
class GachaStateDetail final : public StateBase {
public:
    void OnEnter() override;
};

/// Asks whether to draw, and checks the gold before the draw is sent.
class GachaStateConfirm final : public StateBase {
public:
    explicit GachaStateConfirm(bool isSet) : m_isSet(isSet) {}
    void OnEnter() override;

private:
    bool m_isSet = false;
};

/// Sends the draw and applies its answer, then builds the effect and the drawn players' models.
class GachaStateSend final : public StateBase {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnResponse(std::shared_ptr<struct DrawCharaGachaResponse> response);
};

/// Plays the draw effect, whose end leads to the result.
class GachaStateEffect final : public StateBase {
public:
    void OnEnter() override;
};

/// The result screen, faded in or not.
class GachaStateResult final : public StateBase {
public:
    explicit GachaStateResult(bool isFade) : m_isFade(isFade) {}
    void OnEnter() override;

private:
    bool m_isFade = false;
};

/// The set's detail list scrolled to the chosen player.
class GachaStateResultInfo final : public StateBase {
public:
    void OnEnter() override;
};

NAMED_ENUM(GachaUIType, int, Icon = 0)

/// The gacha scene's screen registry. It declares no screen: the gacha UI manager builds and switches them itself.
class GachaUI final : public GameUI<GachaUI, GachaUIType> {
public:
    using UIType = GachaUIType;

    REFLECT(GachaUI, SceneUI)
};

}  // namespace Korvex
