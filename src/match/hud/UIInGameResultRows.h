#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// One name row of the box score's detail page: the position, or the pitcher's result icon, and the name.
class UIInGameResultNameItem final : public UIItemBase {
public:
    NESTED_ENUM(WinStatus, int, None = 0, Win = 1, Hold = 2, Save = 3, Lose = 4)

    /// A batter: "(position)" for a starter, the plain word for a substitute.
    void SetData(const std::string& name, Baseball::Position position, bool isFinal,
                 std::optional<OrderChangeType> orderChange);
    /// A pitcher, with his result icon.
    void SetData(const std::string& name, WinStatus status, bool isFinal);

    static std::string IconName(WinStatus status);

private:
    Ref<Engine::Label> m_PositionLabel;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Sprite> m_LineSprite;
    Ref<Engine::Sprite> m_WinSprite;

    REFLECT(UIInGameResultNameItem, UIItemBase, m_PositionLabel, m_NameLabel, m_LineSprite, m_WinSprite)
};

/// One row of one record page of the box score: a label per column.
class UIInGameResultRecordItem final : public UIItemBase {
public:
    void SetData(const std::vector<std::string>& values, int count);
    void OnCreated() override;

private:
    std::vector<Ref<Engine::Label>> m_RecordLabels;
    Ref<Engine::Panel> m_Panel;

    REFLECT(UIInGameResultRecordItem, UIItemBase, m_RecordLabels)
};

}  // namespace Korvex
