#pragma once

#include "src/game/scene/GameScene.h"

namespace Korvex {

struct CareerScheduleModel;

/// The way into the calendar from the menu, after a career match and after a training match. While it downloads it
/// makes the call that the moment needs: the start of a new career, or the play of the next day (which early training
/// and digest days make themselves, and a training match has made already). Then it opens the calendar, or the end
/// report when the server has ended the career.
class CareerBootScene final : public GameScene {
public:
    /// Training and digest days up to this one make their own play call on the calendar.
    static constexpr int kLastDayPlayedOnCalendar = 6;

    /// Whether the boot asks the server to play the day that has just become current.
    static bool NeedsPlayCall(const CareerScheduleModel& day, int realScheduleId);

    GameSceneType GetSceneType() const override { return GameSceneType::CareerBoot; }
    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::Keep; }

protected:
    void OnDownload() override;
    void OnPreRun() override;
    void OnRun() override;

private:
    Routine Boot();

    REFLECT(CareerBootScene, GameScene)
};

}  // namespace Korvex
