#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
}

namespace Korvex {

class PlayerInfo;
struct BattingRecord;

/// A row of a batter's at-bats of this match: each slot shows the at-bat's number and its result on the frame of a
/// hit, a walk or an out, the text in gold when runs were batted in. When there are more at-bats than slots the
/// newest are shown; slots left over stand empty with a faint number.
class UIOTodayResult final : public KuiObject {
public:
    NESTED_ENUM(FrameType, int, Hit, Fourball, Out, Empty)

    struct TodayResultItem {
        Ref<Engine::Label> LbNumber;
        Ref<Engine::Label> LbText;
        std::array<Ref<SceneObject>, 4> FrameObjects;
    };

    /// Shows the row and fills it with the player's at-bats of this match.
    void Play(const std::shared_ptr<PlayerInfo>& info);
    /// Nothing without a player.
    void UpdateResult(const std::shared_ptr<PlayerInfo>& player);
    /// Nothing without records.
    void UpdateResult(const std::vector<BattingRecord>* records);
    void Clear();

    /// The text of one at-bat: its result, followed by its runs batted in when there were any.
    static std::string ResultText(const BattingRecord& record);
    static FrameType FrameOf(const BattingRecord& record);
    const std::vector<TodayResultItem>& Items() const { return m_Items; }

protected:
    void Initialize() override;

private:
    void SetupItems();
    void DrawItem(TodayResultItem& item, FrameType type, int number, const std::string& text, bool emphasis);

    std::vector<Ref<SceneObject>> m_RootItems;
    std::vector<TodayResultItem> m_Items;
    bool m_IsSetuped = false;

    REFLECT(UIOTodayResult, KuiObject, m_RootItems)
};

}  // namespace Korvex
