#pragma once

#include <optional>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class UICharaCard;

/// The place under one slot of the scouting screen: the scout man who works on that slot (unlimited or limited, with
/// his uses and expiry), a free place with the add-scout button where the next scout man goes, or, beyond the pack
/// maximum, the offer of one more slot.
class UICardPackNegotiationItem final : public Component {
public:
    static constexpr const char* kTemplate = "UICardPackNegotiationItem";
    static const Color SCOUT_BUTTON_COLOR_OPEN;
    static const Color SCOUT_BUTTON_COLOR_CLOSE;

    void Setup(const std::optional<UserPackOpenerModel>& data, bool isSlotOpen, bool isNextScout, Action onClickScout,
               Action onClickSlot, bool isTutorial);
    void OnClickScoutButton();
    void OnClickSlotButton();
    void SetActiveSlotButton(bool isActive);

    const std::optional<UserPackOpenerModel>& data() const { return m_data; }

private:
    /// Tints every widget under `root`, inactive ones too, and switches the touch of its first touchable one.
    static void SetButtonLook(const Ref<SceneObject>& root, const Color& color, bool touchable);

    Ref<Engine::Sprite> m_bgSprite;
    Ref<SceneObject> m_scoutRoot;
    Ref<Engine::Sprite> m_scoutBaseSprite;
    Ref<Engine::Sprite> m_scoutTextSprite;
    Ref<Engine::Sprite> m_scoutIconSprite;
    Ref<Engine::Label> m_scoutCountLabel;
    Ref<SceneObject> m_limitRoot;
    Ref<Engine::Label> m_limitTime;
    Ref<SceneObject> m_scoutButtonRoot;
    Ref<SceneObject> m_slotButtonRoot;
    Color m_infinityScoutColor{0, 1, 0, 1};
    Color m_limitScoutColor{1, 0.92157f, 0.01569f, 1};
    std::optional<UserPackOpenerModel> m_data;
    Action m_onClickScout;
    Action m_onClickSlot;

    REFLECT(UICardPackNegotiationItem, Component, m_bgSprite, m_scoutRoot, m_scoutBaseSprite, m_scoutTextSprite,
            m_scoutIconSprite, m_scoutCountLabel, m_limitRoot, m_limitTime, m_scoutButtonRoot, m_slotButtonRoot,
            m_infinityScoutColor, m_limitScoutColor, OnClickScoutButton, OnClickSlotButton)
};

/// One player of the carousel: a player that packs can bring, with his card face, club logo, name, position, season
/// and soul value, and a button to his detail.
class UICardPackDropInfo final : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/UICardPackDropInfo";

    void SetPlayerInfo(int index, CardPtr userCharaDataModel, Callback<void(int)> onClickDetail);
    void Show();
    void OnClickDetail();
    Ref<UICharaCard> UiCharaCard();

    int Index() const { return m_index; }
    const CardPtr& UserCharaDataModel() const { return m_userCharaDataModel; }

private:
    Ref<AppUITexture> m_teamLogo;
    Ref<Engine::Label> m_name;
    Ref<Engine::Label> m_position;
    Ref<Engine::Label> m_season;
    Ref<Engine::Label> m_soul;
    Ref<SceneObject> m_cardRoot;
    Ref<UICharaCard> m_uiCharaCard;
    Callback<void(int)> m_onClickDetail;
    int m_index = 0;
    CardPtr m_userCharaDataModel;

    REFLECT(UICardPackDropInfo, Component, m_teamLogo, m_name, m_position, m_season, m_soul, m_cardRoot, OnClickDetail)
};

}  // namespace Korvex
