/*
 * Fills one order row through widgets handed to the constructor. SetData passes a card on to its
 * parts: the labels, the four ability values, the soul number built from digit sprites, and the
 * icon. Widgets may be missing, and the code that touches them directly checks for that.
 */
#include "src/match/hud/bench/UIHelperOrderFullItem.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/CardRecords.h"
#include "src/match/hud/bench/BenchText.h"
#include "src/match/hud/bench/UIDugoutPopupLineupPlayerIcon.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIHelperOrderFullItem::ParamItem)

void UIHelperOrderFullItem::ParamItem::Set(int param) const {
    KuiTools::SetSpriteName(m_rank,
                            "common_icon_capability_" + std::string(EnumName(Baseball::Logic::Param::ToRank(param))));
    KuiTools::SetLabelText(m_param, std::to_string(param));
}

// The sprite is chosen by the value itself, where Set first turns the value into a rank.
void UIHelperOrderFullItem::ParamItem::SetBallistic(int param) const {
    KuiTools::SetSpriteName(m_rank, "common_icon_ballistic_" + std::to_string(param));
    KuiTools::SetLabelText(m_param, std::to_string(param));
}

UIHelperOrderFullItem::UIHelperOrderFullItem(Ref<Engine::Label> num, Ref<Engine::Label> position,
                                             Ref<Engine::Label> name, Ref<Engine::Sprite> select,
                                             std::array<Ref<Engine::Sprite>, SOUL_DIGITS> souls,
                                             std::array<ParamItem, PARAM_NUM> params,
                                             Ref<UIDugoutPopupLineupPlayerIcon> icon)
    : m_num(std::move(num)),
      m_position(std::move(position)),
      m_name(std::move(name)),
      m_select(std::move(select)),
      m_souls(std::move(souls)),
      m_params(std::move(params)),
      m_icon(std::move(icon)) {}

void UIHelperOrderFullItem::Init(int num, Ref<SceneObject> owner) {
    SetNum(num);
    m_Owner = std::move(owner);
}

void UIHelperOrderFullItem::SetNum(int num) {
    KuiTools::SetLabelText(m_num, std::to_string(num));
}

void UIHelperOrderFullItem::SetData(DisplayType, const CardPtr& model) {
    m_model = model;
    // A null card is remembered as the model, but the widgets keep what they last showed.
    if (!model) return;
    if (model->c) {
        // This label shows the batting hand, looked up by the number of its enum value: a value of
        // 1 asks for the key HAND_1.
        KuiTools::SetLabelText(m_position,
                               BenchText::Get("HAND_" + std::to_string(static_cast<int>(model->c->battingHand))));
        KuiTools::SetLabelText(m_name, model->c->name);
    }
    if (model->p) {
        SetSoul(model->p->soul);
        // The order of the array matters: entry 0 takes the ballistic sprites, the other three the
        // rank sprites.
        m_params[0].SetBallistic(model->p->trajectory);
        m_params[1].Set(model->p->meet);
        m_params[2].Set(model->p->power);
        m_params[3].Set(model->p->running);
    }
    if (m_icon && model->c) {
        m_icon->Set(model->c->SmallThumbnailPath(), model->c->SmallThumbnailName(), model->c->teamId, model->c->rarity);
    }
}

// Splits the number from the thousands down to the ones: 305 gives 0, 3, 0, 5.
std::array<int, UIHelperOrderFullItem::SOUL_DIGITS> UIHelperOrderFullItem::SoulDigits(int soul) {
    return {std::clamp(soul / 1000, 0, 9), std::clamp(soul % 1000 / 100, 0, 9), std::clamp(soul % 100 / 10, 0, 9),
            soul % 10};
}

// Works in two passes, because the row can be centred only when the total width is known. For 305
// the leading zero is hidden, but the zero after the 3 stays, as shown never goes back to false.
void UIHelperOrderFullItem::SetSoul(int soul) {
    const std::array<int, SOUL_DIGITS> digits = SoulDigits(soul);
    std::array<int, SOUL_DIGITS> widths{};
    bool shown = false;
    int total = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Leading zeros are hidden; the ones digit always shows.
        shown = shown || digits[i] != 0 || i + 1 == digits.size();
        const Ref<Engine::Sprite>& sprite = m_souls[i];
        if (!sprite) continue;
        KuiTools::SetActive(sprite, shown);
        if (!shown) continue;
        KuiTools::SetSpriteName(sprite, "common_num_soul_" + std::to_string(digits[i]), true);
        // Read after the sprite name is set, so that the layout goes by the digit now shown. A
        // hidden or missing digit keeps a width of 0.
        widths[i] = sprite->Width();
        total += widths[i];
    }
    // Starts half the total to the left, then places each sprite by its centre. Widths of 20, 10
    // and 20 start at -25 and give centres at -15, 0 and 15.
    float x = -static_cast<float>(total) / 2.0F;
    for (size_t i = 0; i < m_souls.size(); ++i) {
        const Ref<Engine::Sprite>& sprite = m_souls[i];
        if (!sprite || !sprite->Object().ActiveSelf()) continue;
        sprite->Object().SetLocalPosition({x + static_cast<float>(widths[i]) / 2.0F, 0.0F, 0.0F});
        x += static_cast<float>(widths[i]);
    }
}

void UIHelperOrderFullItem::ShowSelect(bool isShow, int depth) {
    if (!m_select) return;
    KuiTools::SetActive(m_select, isShow);
    // The depth is a step added to the present one, on hiding as well as on showing, so calls add
    // up: from 5, a step of 2 gives 7, and a later step of -2 returns it to 5.
    m_select->SetDepth(m_select->Depth() + depth);
}

}  // namespace Korvex
