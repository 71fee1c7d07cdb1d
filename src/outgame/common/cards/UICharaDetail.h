#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "src/Prelude.h"
#include "src/avatar/cards/CardModelCreator.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Button;
class Camera;
class Label;
class Panel;
class ProgressBar;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DugoutDeck;
class UICharaBreakingParts;
class UICharaCard;
class UICharaDetailParameter;
class UICharaDetailPitchesParameter;
class UICharaDetailRecord;
class UICharaSuitableItem;
class UIDialog;
class UISlideAnimationHelper;

/// The full-screen view of one player card. A 3D card turns from its back to its face once the card face has been
/// drawn into its texture; around it stand the player's data and, from the dugout's own list, the captain, favourite,
/// power-up and sell actions. With a list of cards the player pages with the arrows or a sideways swipe: the card
/// turns to its back, the next player is filled in, and it turns to its face again when that face is drawn.
///
/// Paging, the record button and closing wait for the card face (`UICharaCard::IsSetup`); the actions, the record
/// panel and closing hold `m_IsDisableTransition`, which refuses the others until they end.
///
/// The opening covers the screen with the system fade until the view's own loads have run. A view taken off the screen
/// before then (deactivated with what it stands on, or destroyed) can no longer finish its opening: it uncovers the
/// screen if its fade is still the last one begun, and a deactivated one closes as its back button would, so that
/// the screen beneath it answers again.
class UICharaDetail final : public Component {
public:
    /// What a caller asks of the view.
    struct Setting {
        bool isFromDugout = false;
        bool isHideUserCharaParam = false;
        bool isShowCaptain = true;  ///< carried for callers
        bool isShowLeagueRecord = false;
        int depth = INT_MAX;               ///< the maximum keeps the default depth
        std::shared_ptr<DugoutDeck> deck;  ///< carried for callers
    };

    static constexpr const char* PATH_BACKGROUNDS = "Card/Detail";
    static constexpr const char* ASSET_BACKGROUND = "playersdetails_bg";
    static constexpr const char* ASSET_BACK_CIRCLE = "playersdetails_bg_circle";
    static constexpr Vector3 CIRCLE_END_ANGLE{0, 0, -360};
    static constexpr Vector3 DEFAULT_CARD_POSITION{0, 0, 0};
    static constexpr Vector3 DEFAULT_CARD_SCALE{1, 1, 1};
    static constexpr Vector3 VIEWER_CARD_ROTATE1{0, 0, 0};
    static constexpr Vector3 VIEWER_CARD_ROTATE2{0, -180, 0};
    static constexpr float VIEWER_CARD_DURATION = 0.4f;
    static constexpr float THRESHOLD_SWIPE_DIST = 50;
    static constexpr int kRootDepth = 1700;

    /// The template "UICharaDetail", moved under `parent` with its local values.
    static Ref<UICharaDetail> Instantiate(Ref<SceneObject> parent);

    /// Shows `data`. `setting` may be null; an empty or null list gives no paging.
    void Setup(const CardPtr& data, const std::shared_ptr<Setting>& setting, Action onClickBack,
               std::shared_ptr<CardList> userCharaList, Callback<void(uint64_t)> onChange);
    void SetIsOtherOrder(bool value) { m_IsOtherOrder = value; }
    const CardPtr& UserChara() const { return m_CurrentUserChara; }
    const Action& OnHideDialog() const { return m_OnHideDialog; }
    void SetOnHideDialog(Action action) { m_OnHideDialog = std::move(action); }
    void SetDepth(int depth);
    /// Slides every block in.
    void Open();
    /// Destroys the view at once, with no fade and no callback.
    void DestroyDetail();
    /// The view's own message box, made on first use.
    Ref<UIDialog> dialog();

    // Bound to the template.
    void OnClickBack();
    void OnClickCardLeft();
    void OnClickCardRight();
    void OnClickShowCard();
    void OnClickHideCard();
    void OnClickCaptain();
    void OnClickFavorite();
    void OnPushPowerUp();
    void OnPushSell();

    void SetCaptainCard(const CardPtr& captain);
    void SetFavoriteCard(const CardPtr& data);

    Ref<UICharaCard> Card() const { return m_Card; }
    bool IsCardReverse() const { return m_IsCardReverse; }
    bool IsCardReverseAnimation() const { return m_IsCardReverseAnimation; }
    bool IsDisableTransition() const { return m_IsDisableTransition; }
    bool IsCardView() const { return m_IsCardView; }
    int CurrentIndex() const { return m_CurrentIndex; }
    Ref<SceneObject> CardObject() const { return m_CardObj; }
    Ref<Engine::Button> SellButton() const { return m_SellButton; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnAppPause(bool isPaused) override;
    void OnDestroyed() override;

private:
    // The view itself.
    void InitializeOnce();
    void CreateCardModel();
    void OnBundlesLoaded(CardPtr data);
    void SetCardArrowActive();
    void Reset(Action onReverse);
    void ReverseCard(Action onComplete);
    Routine Co_ReverseCard();
    void HideAndDestroy();
    /// The opening's steps ended with the view's activity: see the class comment.
    void AbandonOpening();
    void PageTo(int index);
    void OnTouchDown(Vector2 position);
    void OnTouchUp(Vector2 position);
    void OnRecordBack();

    // Its contents.
    void SetupInternal(const CardPtr& data);
    void SetData(const CardPtr& data);
    void DisplayRealRecord(const CardPtr& data);
    /// Renders the card's uniform number; `showBlock` shows the number's block again after a pause.
    void LoadUniformNumber(const CardPtr& data, bool showBlock);

    // The dugout's actions.
    void UpdateSellButton();
    bool CanSell(const CardPtr& data, bool askDeck) const;
    void ClearTransition();
    void PowerUpOrSell(bool sell);

    Ref<Engine::Panel> m_RootPanel;
    Ref<Engine::Sprite> m_ArrowRight;
    Ref<Engine::Sprite> m_ArrowLeft;
    Ref<Engine::Sprite> m_ForeMask;
    Ref<Engine::Camera> m_RenderCamera;
    std::vector<Ref<UISlideAnimationHelper>> m_AnimationHelpers;
    Ref<CardModelCreator> m_cardModelCreator;
    Ref<SceneObject> m_BodyObj;
    Ref<AppUITexture> m_BackGround;
    Ref<AppUITexture> m_BackCircle;
    Ref<Engine::Sprite> m_hearFrame;
    Ref<Engine::TextureWidget> m_NumberTexture;
    Ref<Engine::Button> m_CardRecordButton;
    Ref<SceneObject> m_CardRoot;
    Ref<SceneObject> m_CardRenderRoot;
    Ref<Engine::Button> m_BackButton;

    // Contents.
    Ref<AppUITexture> m_TeamIcon;
    Ref<Engine::Label> m_CharaName;
    Ref<Engine::Label> m_Year;
    Ref<Engine::Label> m_Season;
    Ref<Engine::Label> m_MainPosition;
    Ref<Engine::Label> m_HandFromat;
    std::vector<Ref<SceneObject>> m_PitcherObjects;
    std::vector<Ref<SceneObject>> m_FielderObjects;
    Ref<Engine::Label> m_LevelFont;
    Ref<Engine::Label> m_LevelMaxFont;
    std::vector<Ref<Engine::Widget>> m_LevelWidgets;
    Ref<Engine::ProgressBar> m_CurrentEvolveExpSlider;
    Ref<SceneObject> m_MaxEvolveExpSlider;
    Ref<Engine::Label> m_EvolveProgressText;
    Ref<Engine::Label> m_CurrentEvoloveExpText;
    Ref<Engine::Label> m_UniqueEvoloveExpText;
    Ref<Engine::Label> m_EvolveUpLabel;
    std::vector<Ref<Engine::Sprite>> m_EvolveSprites;
    Ref<Engine::Button> m_PowerUpButton;
    Ref<SceneObject> m_SoulRoot;
    Ref<Engine::Label> m_Soul;
    Ref<Engine::Sprite> m_CaptainStatus;
    Ref<Engine::Sprite> m_FavoriteStatus;
    std::vector<Ref<UICharaDetailParameter>> m_PitcherParameter;
    std::vector<Ref<UICharaDetailParameter>> m_FielderParameter;
    std::vector<Ref<UICharaSuitableItem>> m_PitcherSuitable;
    std::vector<Ref<UICharaSuitableItem>> m_FielderSuitable;
    std::vector<Ref<UICharaDetailPitchesParameter>> m_PitcherPitchesParameter;
    Ref<UICharaBreakingParts> m_PitcherBreakingParts;
    std::vector<Ref<Engine::Label>> m_PitcherLeagueRecordLabels;
    std::vector<Ref<Engine::Label>> m_FielderLeagueRecordLabels;
    Ref<Engine::Label> m_RealRecordSeasonLabel;
    std::vector<Ref<Engine::Label>> m_PitcherRealRecordLabels;
    std::vector<Ref<Engine::Label>> m_FielderRealRecordLabels;
    Ref<Engine::Label> m_LeagueRecordNearLabel;
    Ref<Engine::Label> m_MaxParameterLabel;

    // Dugout actions.
    Ref<SceneObject> m_DugoutButtonsObject;
    Ref<Engine::Button> m_CaptainButton;
    Ref<Engine::Button> m_FavoriteButton;
    Ref<Engine::Button> m_SellButton;

    // State.
    Ref<UICharaCard> m_Card;
    Ref<CardModelCreator::CardModelHelper> m_CardModelHelper;
    Ref<SceneObject> m_CardObj;
    Ref<SceneObject> m_LeagueRecordRoot;
    Ref<SceneObject> m_RealRecordRoot;
    bool m_IsInitialized = false;
    bool m_IsSetup = false;
    bool m_IsCardView = false;
    bool m_IsCardReverse = true;
    bool m_IsCardReverseAnimation = false;
    bool m_IsDisableTransition = false;
    bool m_IsOtherOrder = false;
    std::shared_ptr<Setting> m_Setting;
    Action m_OnClickBack;
    Callback<void(uint64_t)> m_OnChangeCard;
    int m_CurrentIndex = 0;
    std::shared_ptr<CardList> m_UserCharaList;
    CardPtr m_CurrentUserChara;
    Ref<UICharaDetailRecord> m_UiRecord;
    Ref<UIDialog> m_dialog;
    bool m_IsTouch = false;
    Vector2 m_StartTouchPos;
    Action m_OnHideDialog;
    RoutineHandle m_Reversing;
    /// While the opening's fade-out covers the screen: the count of fades begun just after it.
    std::optional<int> m_OpeningFade;

    REFLECT(UICharaDetail, Component, m_RootPanel, m_ArrowRight, m_ArrowLeft, m_ForeMask, m_RenderCamera,
            m_AnimationHelpers, m_cardModelCreator, m_BodyObj, m_BackGround, m_BackCircle, m_hearFrame, m_NumberTexture,
            m_CardRecordButton, m_CardRoot, m_CardRenderRoot, m_BackButton, m_TeamIcon, m_CharaName, m_Year, m_Season,
            m_MainPosition, m_HandFromat, m_PitcherObjects, m_FielderObjects, m_LevelFont, m_LevelMaxFont,
            m_LevelWidgets, m_CurrentEvolveExpSlider, m_MaxEvolveExpSlider, m_EvolveProgressText,
            m_CurrentEvoloveExpText, m_UniqueEvoloveExpText, m_EvolveUpLabel, m_EvolveSprites, m_PowerUpButton,
            m_SoulRoot, m_Soul, m_CaptainStatus, m_FavoriteStatus, m_PitcherParameter, m_FielderParameter,
            m_PitcherSuitable, m_FielderSuitable, m_PitcherPitchesParameter, m_PitcherBreakingParts,
            m_PitcherLeagueRecordLabels, m_FielderLeagueRecordLabels, m_RealRecordSeasonLabel,
            m_PitcherRealRecordLabels, m_FielderRealRecordLabels, m_LeagueRecordNearLabel, m_MaxParameterLabel,
            m_DugoutButtonsObject, m_CaptainButton, m_FavoriteButton, m_SellButton, m_dialog, OnClickBack,
            OnClickCardLeft, OnClickCardRight, OnClickShowCard, OnClickHideCard, OnClickCaptain, OnClickFavorite,
            OnPushPowerUp, OnPushSell)
};

}  // namespace Korvex
