/*
 * Drives one card of the carousel: Setup stores the card data and makes the face object, ShowCard
 * fills that face, and SetTips or SetTipsPos scales and lifts it. Setup has to come before
 * ShowCard, which does nothing without both face and data.
 */
#include "src/ui/overlays/UIHomeLeagueCard.h"

#include "engine/widgets/Label.h"
#include "src/data/records/CardRecords.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

REGISTER(UIHomeLeagueCard)

namespace {

/// The face's scale as it is made, before the carousel places it.
constexpr float kSetupScale = 0.5f;

}  // namespace

void UIHomeLeagueCard::Setup(int idx, std::shared_ptr<UserCharaDataModel> model) {
    m_idx = idx;
    m_model = std::move(model);
    if (m_soulValue) m_soulValue->SetText(std::to_string(m_model && m_model->p ? m_model->p->soul : 0));
    // The face stands under its own holder, which the carousel scales and lifts.
    const Ref<SceneObject> holder = m_cardFace ? m_cardFace : m_cardRoot;
    // The face is made once; a later Setup only changes the data, and ShowCard must run again to
    // show it.
    if (!m_card && holder) m_card = UICharaCard::Instantiate(holder);
    if (m_cardFace) m_cardFace->SetLocalScale(Vector3::One * kSetupScale);
}

void UIHomeLeagueCard::ShowCard() {
    if (!m_card || !m_model) return;
    m_card->Setup(m_model);
    m_card->Show();
}

void UIHomeLeagueCard::Destroy() {
    if (m_card) Korvex::Destroy(Ref<SceneObject>(&m_card->Object()));
    // Cleared so that the next Setup makes a new face.
    m_card = nullptr;
}

void UIHomeLeagueCard::SetTips(bool isShow) {
    if (m_cardFace) m_cardFace->SetLocalScale(Vector3::One * (isShow ? SCALE_MAX : SCALE_MIN));
    if (m_cardRoot) m_cardRoot->SetLocalPosition(Vector3(0, isShow ? Y_MAX : Y_MIN, 0));
    if (m_soulValue) m_soulValue->Object().SetActive(isShow);
    if (m_text) m_text->SetActive(isShow);
}

void UIHomeLeagueCard::SetTipsPos(float scrollX, float move) {
    // With x 300, scrollX -150 and move 300 the distance is 0.5, giving a scale of 0.5 and a
    // height of 40. move must not be 0.
    const float distance = Math::Abs(Object().LocalPosition().x + scrollX) / move;
    if (m_cardFace) m_cardFace->SetLocalScale(Vector3::One * (SCALE_MAX - distance * (SCALE_MAX - SCALE_MIN)));
    if (m_cardRoot) m_cardRoot->SetLocalPosition(Vector3(0, Y_MAX - distance * (Y_MAX - Y_MIN), 0));
}

}  // namespace Korvex
