#pragma once

#include "src/data/records/ScoreRecords.h"
#include "src/outgame/career/results/CareerExtension.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Korvex {

/// One caption of the slot reel: the result class that it shows, and the real result when it carries it.
class UICareerSlotItem final : public UIItemBase {
public:
    static constexpr const char* FORMAT_SPRITE = "outgame_career_{0}_slot_text_{1}";

    BattingResultType ResultType = BattingResultType::DeadBall;
    Career::ResultTypeFuzzy TypeFuzzy = Career::ResultTypeFuzzy::None;

    void SetData(Career::ResultTypeFuzzy type, bool isPitcher);
    void SetData(BattingResultType result, bool isPitcher, int rbi);
    void SetActiveLabel(bool active);

private:
    Ref<Engine::Sprite> m_NameSprite;

    REFLECT(UICareerSlotItem, UIItemBase, m_NameSprite)
};

}  // namespace Korvex
