/*
 * Declares a panel that serves two modes and keeps a separate set of widget references for each,
 * so the new career and the continued one never share a label. The caller passes its callbacks to
 * Play and can read the mode, difficulty and ticket count through the getters. The confirm panel
 * and the dialog are reached through accessors and have a cache field each. What is wired from
 * outside is listed in the reflection macros; the choice, the ticket count and the callbacks are
 * plain run-time state.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
// Names alone are enough for the Ref members below; a source file that calls into one of these
// widgets has to include its header itself.
class Button;
class Camera;
class Label;
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class CardModelCreator;
class PlayerInfo;
class UICareerMenuNewGameConfirm;
class UICharaCard;
class UIDialog;
class UISlideAnimationHelper;

/// The career start screen: the chosen player on his card, the difficulty with the owned tickets of each for a new
/// career, or the saved career's player, difficulty, condition and stats to continue it. Its button asks before a
/// ticket is spent and then hands over to the career.
class UICareerMenuNewGame final : public KuiPanel {
public:
    // The mode is kept in m_Mode, whereas no field holds the current Page: it exists only as the
    // argument of ChangePage.
    NESTED_ENUM(Mode, int, NewGame, Continue)
    NESTED_ENUM(Page, int, ConfirmPlayer, ConfirmGame)

    static constexpr Vector3 START_POS{0, 207, 0};
    static constexpr Vector3 START_SCA{60, 60, 0};
    // This placement sits 64 units lower than START_POS (143 against 207), with a slightly smaller
    // scale, 55 against 60.
    static constexpr Vector3 RESTART_POS{0, 143, 0};
    static constexpr Vector3 RESTART_SCA{55, 55, 0};
    // The numbers are the difficulty's value plus 100, the same sum the confirm panel uses for its
    // ticket icon: value 1 gives 101, found here at index 0, which is the value minus 1.
    static constexpr std::array<int, 3> kTicketItems{101, 102, 103};

    struct NewGameParts {
        Ref<SceneObject> Root;
        Ref<Engine::Label> NameLabel;
        Ref<Engine::Label> LevelLabel;
        Ref<Engine::Label> PositionLabel;
        std::vector<Ref<Engine::Button>> DifficultyButtons;
        std::vector<Ref<SceneObject>> DifficultySelectObj;
        std::vector<Ref<SceneObject>> DifficultyLevelCapObj;
        std::vector<Ref<Engine::Label>> DifficultyLevelLimitObj;
        std::vector<Ref<AppUITexture>> IconBgTexture;
        std::vector<Ref<AppUITexture>> IconTexture;

        REFLECT_RECORD(NewGameParts, void, Root, NameLabel, LevelLabel, PositionLabel, DifficultyButtons,
                       DifficultySelectObj, DifficultyLevelCapObj, DifficultyLevelLimitObj, IconBgTexture, IconTexture)
    };
    // Carries the labels of both kinds of player, average, home runs and RBI beside ERA,
    // strikeouts and innings, with one result object for each kind.
    struct ContinueParts {
        Ref<SceneObject> Root;
        Ref<Engine::Label> NameLabel;
        Ref<Engine::Label> PositionLabel;
        Ref<Engine::Label> LevelLabel;
        Ref<Engine::Sprite> ConditionIconSprite;
        Ref<Engine::Sprite> DifficultySprite;
        Ref<Engine::Label> AvgLabel;
        Ref<Engine::Label> HrLabel;
        Ref<Engine::Label> RbiLabel;
        Ref<SceneObject> BatterResult;
        Ref<SceneObject> PitcherResult;
        Ref<Engine::Label> ERALabel;
        Ref<Engine::Label> StrikeoutLabel;
        Ref<Engine::Label> InningLabel;

        REFLECT_RECORD(ContinueParts, void, Root, NameLabel, PositionLabel, LevelLabel, ConditionIconSprite,
                       DifficultySprite, AvgLabel, HrLabel, RbiLabel, BatterResult, PitcherResult, ERALabel,
                       StrikeoutLabel, InningLabel)
    };

    // Neither callback receives an argument, so a caller that needs to know what was chosen asks
    // SelectedDifficulty() and CurrentMode().
    void Play(Action onSelect, Action onBack);
    /// The card flies off and the prologue's effect starts.
    void PlayGoToNext(Action effectPlay);
    // Returns a reference to the member itself; copy the Ref to keep the label beyond the panel's
    // life.
    const Ref<Engine::Label>& LevelLabelEffect() const { return m_LevelLabelEffect; }

    void OnPushCancel();
    void OnPushDifficulty(Ref<SceneObject> icon);
    void OnPushComplete();
    void SelectDifficulty(Career::Difficulty difficulty);
    /// A difficulty opens the next once a career has been played on it.
    static bool IsDifficultyOpen(Career::Difficulty difficulty);

    Mode CurrentMode() const { return m_Mode; }
    Career::Difficulty SelectedDifficulty() const { return m_SelectedDifficulty; }
    int CurrentTicketNum() const { return m_CurrentTicketNum; }
    Ref<UICareerMenuNewGameConfirm> UIConfirm();
    Ref<UIDialog> Dialog();
    void Hide() override;

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void SetupNewGame();
    void SetupContinue();
    void SetupPlayerImage(const CardPtr& card, bool isNewGame);
    /// The face is drawn on the holder itself, which has no culling: turned away, it gives way to the back.
    void ShowSideTowardTheCamera();
    void ChangePage(Page page);
    void GotoNext();
    Routine Opening();

    Action m_OnBack;
    Action m_OnSelect;
    Ref<SceneObject> m_UIGroup;
    std::vector<Ref<UISlideAnimationHelper>> m_UISlideAnimationHelpers;
    NewGameParts m_NewGameParts;
    ContinueParts m_ContinueParts;
    Ref<SceneObject> m_CardRoot;
    Ref<SceneObject> m_CardRenderRoot;
    Ref<AppUITexture> m_CardBack;
    Ref<Engine::Sprite> m_CardRenderDepthTarget;
    Ref<CardModelCreator> m_CardModelCreator;
    Ref<Engine::Camera> m_renderCamera;
    Ref<Engine::Sprite> m_StartSprite;
    Ref<Engine::Sprite> m_RestartSprite;
    Ref<Engine::TextureWidget> m_EffectTexture;
    Ref<Engine::Label> m_LevelLabelEffect;
    std::vector<Ref<Engine::Label>> m_TicketLabels;
    Ref<UICharaCard> m_Card;
    Ref<SceneObject> m_CardBackEffect;
    // With the initial values here and below, a new panel reports Easy, NewGame and 0 tickets
    // until something sets them.
    Career::Difficulty m_SelectedDifficulty = Career::Difficulty::Easy;
    Mode m_Mode = Mode::NewGame;
    Ref<UICareerMenuNewGameConfirm> m_UIConfirmCache;
    int m_CurrentTicketNum = 0;
    Ref<UIDialog> m_UIDialogCache;
    // Held by value, unlike the widgets, which is why Tween.h is included rather than the type
    // being declared ahead.
    Engine::Sequence m_GoToNext;

    // Callbacks, cached panels, the selection and the running sequence are left out of this list.
    // A member added to the class is reflected only if it is named here as well.
    REFLECT(UICareerMenuNewGame, KuiPanel, m_UIGroup, m_UISlideAnimationHelpers, m_NewGameParts, m_ContinueParts,
            m_CardRoot, m_CardRenderRoot, m_CardBack, m_CardRenderDepthTarget, m_CardModelCreator, m_renderCamera,
            m_StartSprite, m_RestartSprite, m_EffectTexture, m_LevelLabelEffect, m_TicketLabels, OnPushCancel,
            OnPushComplete)
};

}  // namespace Korvex
