/*
 * Looks up the parts of one league rank row by name and colours its caption. Initialize must run
 * before Set, which skips any part that was not found.
 */
#include "src/outgame/social/UILeagueHierarchyItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"

namespace Korvex {

REGISTER(UILeagueHierarchyItem)

void UILeagueHierarchyItem::Initialize() {
    m_root = Ref<SceneObject>(Object());
    const Ref<SceneObject> rank = Object().Find("Label - Rank");
    m_rankLabel = rank ? rank->GetComponent<Engine::Label>() : nullptr;
    m_rankNameRoot = Object().Find("Sprite - RankName");
    // A row without this plate ends here with no caption label, and Set then only shows the row.
    if (!m_rankNameRoot) return;
    const Ref<SceneObject> caption = m_rankNameRoot->Find("Label - Caption");
    m_rankNameLabel = caption ? caption->GetComponent<Engine::Label>() : nullptr;
    m_rankNameRoot->SetActive(false);
}

void UILeagueHierarchyItem::Set(bool focus) {
    if (m_root) m_root->SetActive(true);
    if (m_rankNameLabel) m_rankNameLabel->SetColor(focus ? kFocusColor : kNormalColor);
}

}  // namespace Korvex
