#pragma once

#include <memory>

#include "src/Prelude.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Label;
}

namespace Korvex {

class UICharaCard;

/// One card of a card carousel: it grows and rises with its nearness to the middle.
class UIHomeLeagueCard final : public Component {
public:
    /// The face's scale and the card's height at the middle and one step away from it.
    static constexpr float SCALE_MAX = 0.6f;
    static constexpr float SCALE_MIN = 0.4f;
    static constexpr float Y_MAX = 80.0f;
    static constexpr float Y_MIN = 0.0f;

    int idx() const { return m_idx; }
    /// Shows the card's soul value and builds its face from the card.
    void Setup(int idx, std::shared_ptr<UserCharaDataModel> model);
    /// Fills the face from the card and shows it.
    void ShowCard();
    /// The middle card stands large and lifted, with its soul value and text.
    void SetTips(bool isShow);
    /// Between the two looks by the card's distance from the middle, `move` units counting as one step.
    void SetTipsPos(float scrollX, float move);
    /// Destroys the card face.
    void Destroy();

private:
    Ref<SceneObject> m_cardRoot;
    Ref<SceneObject> m_cardFace;
    Ref<Engine::Label> m_soulValue;
    Ref<SceneObject> m_text;
    int m_idx = 0;
    std::shared_ptr<UserCharaDataModel> m_model;
    Ref<UICharaCard> m_card;

    REFLECT(UIHomeLeagueCard, Component, m_cardRoot, m_cardFace, m_soulValue, m_text)
};

}  // namespace Korvex
