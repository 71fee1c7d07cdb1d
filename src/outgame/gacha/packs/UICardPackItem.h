#pragma once

#include <map>
#include <optional>
#include <vector>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// One card pack in one slot, on the scout-point board and on the scouting screen: the pack's picture on a button,
/// the slot's background, the scouting banner with its scrolling texts, the scout man's card on the pack, a point
/// gauge, a "new" mark and the time left of a pack with a time limit. Its look follows the pack record, the scout man
/// attached to it and two flags; it also plays a pack's drop into its slot, its points counting down and its leaving
/// the slot when it is opened.
class UICardPackItem final : public Component {
public:
    NESTED_ENUM(State, int, Empty = 0, ScoutWait = 1, ScoutSet = 2, HasPack = 3)

    static constexpr const char* kTemplate = "UICardPackItem";
    static constexpr const char* DENKOU_DEFAULT = "cardpack_scout_denkou_bg";
    static constexpr const char* DENKOU_DEFAULT_LIMIT = "cardpack_scout_denkou_bg_balckpack";
    static constexpr int NEW_EFFECT_DEPTH_OFFSET = 9;
    /// A button at or below this local height has left its slot.
    static constexpr float kDetachedHeight = -500;

    /// With no pack the item is empty; `forceIgnoreOpener` shows a pack without the scout man that works on it.
    void Setup(const std::optional<UserCardPackModel>& data, bool isNewFlag = false, bool forceIgnoreOpener = false,
               bool isNegotiation = false);
    /// The look changes only at the next `ApplyStatusToUI`.
    void SetOpener(const std::optional<UserPackOpenerModel>& opener) { m_opener = opener; }
    void ApplyStatusToUI(bool instant);
    void SetPanelDepth(int depth, float alpha);
    void SetSpPoint(float point);
    void ShowSpGuage(bool show);
    void ShowEffect(bool show);
    /// Enabled only when asked and the item holds a pack that no scout man works on.
    void SetButtonEnabled(bool enabled);
    void PlayAnimOpenNegotiation(bool instant);
    void SetFocus(bool focus, bool select);
    /// The pack drops from above into its slot; `onComp` runs once it has landed.
    Routine PlayAttachSlotAnimation(Action onComp);
    /// The points still missing count down to those of `newCard`, which the item then shows.
    void PlayCountUpAnimation(UserCardPackModel newCard);
    /// The pack leaves its slot downwards, then `onComplete`.
    void PlayPackOpenHideAnimation(Action onComplete);
    bool IsNotAttachedToSlot() const;
    void OnClickCardPack();

    Vector3 ScoutSpritePos() const;
    Ref<SceneObject> SpRoot() const { return m_spRoot; }
    Ref<AppUITexture> packTexture() const { return m_packTexture; }
    State state() const { return m_state; }
    bool isForcas() const { return m_isForcas; }
    bool isSelect() const { return m_isSelect; }
    const std::optional<UserCardPackModel>& packData() const { return m_data; }
    const std::optional<UserPackOpenerModel>& opener() const { return m_opener; }
    uint64_t userCardPackId() const { return m_data ? m_data->id : 0; }
    bool IsBlackLimit() const { return m_IsBlackLimit; }

    Callback<void(Ref<UICardPackItem>)> onClick;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SetButtonHeight(float height);
    float ButtonHeight() const;

    Ref<AppUITexture> m_packTexture;
    Ref<SceneObject> m_spRoot;
    Ref<SceneObject> m_spGuageRoot;
    Ref<SceneObject> m_spEmptyGuage;
    Ref<Engine::ProgressBar> m_slider;
    Ref<Engine::Label> m_currentSpLabel;
    Ref<Engine::Label> m_targetSpLabel;
    Ref<Engine::Sprite> m_scoutSprite;
    Ref<SceneObject> m_emptySliderBgSprite;
    Ref<SceneObject> m_newRoot;
    Ref<SceneObject> m_effectRoot;
    Ref<Engine::Button> m_button;
    /// The button's touch area, switched off for an empty slot in focus.
    Ref<Engine::Widget> m_buttonCollider;
    Ref<Engine::Panel> m_scoutPanel;
    std::vector<Ref<SceneObject>> m_scoutTexts;
    std::vector<Ref<SceneObject>> m_LimitScoutTexts;
    Ref<Engine::Sprite> m_bgSprite;
    Ref<Engine::Sprite> m_negotiation;
    Ref<SceneObject> m_NegotiationDefaultRoot;
    Ref<SceneObject> m_NegotiationLimitRoot;
    std::vector<Ref<Engine::Label>> m_LimitTimeLabel;
    std::optional<UserPackOpenerModel> m_opener;
    bool m_isNewFlag = false;
    bool m_isNegotiation = false;
    bool m_IsBlackLimit = false;
    State m_state = State::Empty;
    bool m_isForcas = false;
    bool m_isSelect = false;
    std::optional<UserCardPackModel> m_data;
    std::vector<std::pair<Ref<Engine::Widget>, int>> m_depthDic;

    REFLECT(UICardPackItem, Component, m_packTexture, m_spRoot, m_spGuageRoot, m_spEmptyGuage, m_slider,
            m_currentSpLabel, m_targetSpLabel, m_scoutSprite, m_emptySliderBgSprite, m_newRoot, m_effectRoot, m_button,
            m_buttonCollider, m_scoutPanel, m_scoutTexts, m_LimitScoutTexts, m_bgSprite, m_negotiation,
            m_NegotiationDefaultRoot, m_NegotiationLimitRoot, m_LimitTimeLabel, OnClickCardPack)
};

}  // namespace Korvex
