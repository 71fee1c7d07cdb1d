#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
}

namespace Korvex {

/// One rank of a league hierarchy display: the rank's label, and the caption of its name, which lights up for the
/// rank in focus. The caption's plate starts hidden; the screen's own content shows it.
class UILeagueHierarchyItem final : public KuiObject {
public:
    /// The caption's colour for the rank in focus, and for the others.
    static constexpr Engine::Color kFocusColor{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
    static constexpr Engine::Color kNormalColor{1.0F, 1.0F, 1.0F, 1.0F};

    /// Finds the row's parts: "Label - Rank", and "Sprite - RankName" with its "Label - Caption", if it has one.
    void Initialize() override;
    /// Shows the row, its caption lit or not. A row without a rank name has no caption to colour.
    void Set(bool focus);

    Ref<SceneObject> Root() const { return m_root; }
    Ref<Engine::Label> RankLabel() const { return m_rankLabel; }
    Ref<SceneObject> RankNameRoot() const { return m_rankNameRoot; }
    Ref<Engine::Label> RankNameLabel() const { return m_rankNameLabel; }

private:
    Ref<SceneObject> m_root;
    Ref<Engine::Label> m_rankLabel;
    Ref<SceneObject> m_rankNameRoot;
    Ref<Engine::Label> m_rankNameLabel;

    REFLECT(UILeagueHierarchyItem, KuiObject)
};

}  // namespace Korvex
