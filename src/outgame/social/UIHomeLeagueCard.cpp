/*
 * Moves and scales a league card between a raised, large state and a lowered, small one. SetTips
 * jumps to either end, while SetTipsPos blends between them as the row scrolls.
 */
#include "src/outgame/social/UIHomeLeagueCard.h"

#include "engine/widgets/Label.h"

namespace Korvex {

REGISTER(UIHomeLeagueCard)

namespace {

constexpr float kLargeScale = 0.6f;
constexpr float kSmallScale = 0.4f;
constexpr float kLift = 80;

}  // namespace

void UIHomeLeagueCard::Setup(int idx, std::shared_ptr<UserCharaDataModel> model) {
    m_idx = idx;
    m_model = std::move(model);
    Engine::Unimplemented();  // the card face comes with the player card views
}

void UIHomeLeagueCard::ShowCard() {
    Engine::Unimplemented();  // the card face comes with the player card views
}

void UIHomeLeagueCard::SetTips(bool isShow) {
    if (m_cardFace) m_cardFace->SetLocalScale(Vector3::One * (isShow ? kLargeScale : kSmallScale));
    if (m_cardRoot) m_cardRoot->SetLocalPosition(Vector3(0, isShow ? kLift : 0, 0));
    if (m_soulValue) m_soulValue->Object().SetActive(isShow);
    if (m_text) m_text->SetActive(isShow);
}

void UIHomeLeagueCard::SetTipsPos(float scrollX, float move) {
    // The distance is 0 at the centre and 1 one full step away, so move must not be zero. A card
    // at x 200 with scrollX -100 and move 200 gives 0.5, hence scale 0.5 and lift 40.
    const float distance = Math::Abs(Object().LocalPosition().x + scrollX) / move;
    if (m_cardFace) m_cardFace->SetLocalScale(Vector3::One * (kLargeScale - distance * (kLargeScale - kSmallScale)));
    if (m_cardRoot) m_cardRoot->SetLocalPosition(Vector3(0, kLift - distance * kLift, 0));
}

}  // namespace Korvex
