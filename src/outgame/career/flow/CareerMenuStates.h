#pragma once

#include <string>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/career/CareerDirector.h"

namespace Korvex {

/// The menu scene's first state: on to the start.
class CareerStateMenuLoad final : public CareerStateBase {
public:
    void OnEnter() override;
};

/// Resets the selection, then resumes the saved career or chooses a position for a new one.
class CareerStateMenuStart final : public CareerStateBase {
public:
    void OnEnter() override;
};

/// The saved career: continue it, or retire it after the delete dialog.
class CareerStateMenuResume final : public CareerStateBase {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    void OnContinue();
    void OnDelete();
    void OnDeleteOk();
    void OnDeleteCancel();
};

/// Batter or pitcher, for a new career; locked to the batter until the career tutorial is cleared.
class CareerStatePositionSelect final : public CareerStateBase {
public:
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    void OnTutorialEnd() override;
    void OnTutorialCallFunc(const std::string& param) override;

private:
    void OnBatter();
    void OnPitcher();
};

/// One of the user's cards for a new career; its place in the deck gives the career role.
class CareerStateMenuPlayerSelect final : public CareerStateBase {
public:
    void OnEnter() override;
    void OnExit() override;

    /// The career role of a card at `deckPosition` for a career of `type`; `current` when the place says nothing.
    static Career::CareerPosition PositionOf(Career::CareerPositionType type, Baseball::Position deckPosition,
                                             Career::CareerPosition current);

private:
    void OnBack();
    void OnComplete(const CardPtr& card);
};

/// The saved career, or the difficulty of a new one.
class CareerStateMenuNewGame final : public CareerStateBase {
public:
    void OnEnter() override;

private:
    void OnSelect();
    void OnBack();
};

/// Makes the new career's scene data, plays the card's fly-off with the prologue effect, and leaves for the boot
/// scene at the skip button.
class CareerStateMenuGotoPrologue final : public CareerStateBase {
public:
    void OnEnter() override;

    /// The level line of the prologue effect.
    static std::string LevelText(int level, int maxLevel);

private:
    void OnEffectPlay();
    void OnSkip();

    Ref<SceneObject> m_Effect;
};

/// The calendar scene's first state: on to whatever the graph puts next.
class CareerStatePlayerLoad final : public CareerStateBase {
public:
    void OnEnter() override;
};

}  // namespace Korvex
