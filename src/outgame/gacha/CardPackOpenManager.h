#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/audio/SoundId.h"
#include "src/avatar/cards/CardModelCreator.h"
#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"

namespace Engine {
class Asset;
class Camera;
class ClipPlayer;
class Collider2D;
class Panel;
class Sprite;
class Button;
}  // namespace Engine

namespace Korvex {

class CardPackEffectMaterialHelper;
class CardPackOpenCamera;
class UICardPackIconButton;
class UICardPackOpen;
class UICardPackOpenFake;
class UICardPackOpenTurnOver;
class UICharaCard;
class UICharaDetail;
class UIDialog;
class UIListAnimationHelper;

/// The opening of one card pack whose players the server has drawn. A dark mask fades in over the screen below, the
/// 3D pack comes into view and opens at a tap or a drag across the mask; the cards are turned over one by one with
/// sounds by rarity (a card may first show a lower back and be promoted), and then every player is listed as a card
/// icon, the new ones marked, each opening the player's detail. OK fades out, tells how many players went to the
/// present box, and ends the sequence: the caller polls `isEnd` every frame and then destroys its object.
///
/// It sends nothing and changes no data, except that at the end it hands the players to the dugout when the dugout
/// exists. At most three cards are turned over: a draw of one or two turns over only those.
class CardPackOpenManager final : public Component {
public:
    NESTED_ENUM(State, int, None, DownLoad, Load, WaitLoad, WaitSetup, StartIn, WaitIn, StartOpen, WaitOpen,
                StartFake, StartTurnOver, EndTurnOver, StartOut, StartResult, WaitResult, EndResult, Close)
    NESTED_ENUM(ResourceType, int, Camera, Production, TurnOverC, TurnOverB, TurnOverA, TurnOverS, ResultB, ResultA,
                ResultS, Fake, Num)
    NESTED_ENUM(InstanceType, int, Camera, Production, TurnOver1, TurnOver2, TurnOver3, Result1, Result2, Result3,
                Fake, Num)
    NESTED_ENUM(EffectType, int, None, FakeLast, FakeLastBefore)

    static constexpr int CARD_MAX = 3;
    static constexpr float RESULT_CARD_WIDTH = 320.0f;
    static constexpr float RESULT_CARD_HEIGHT = 420.0f;
    static constexpr int RESULT_CARD_HORIZONTAL_NUM = 2;
    static constexpr float BACK_ANIM_TIME = 0.25f;
    static constexpr float BACK_ALPHA = 0.75f;
    static constexpr float WAIT_OPEN_TIME_FIRST = 1.83f;
    static constexpr float WAIT_OPEN_TIME_NORMAL = 1.0f;
    static constexpr float START_TURNOVER_TIME = 1.2f;
    static constexpr float START_FAKE_TIME = 1.8f;
    static constexpr float START_TURNOVER_SRARE_TIME = 2.7f;
    static constexpr float WAIT_OUT_TIME = 1.0f;
    static constexpr const char* kEffectBundle = "Effects/ef-CardPack";
    static constexpr const char* kTemplate = "Prefabs/UI/CardPackOpenManager";
    static constexpr const char* kIconTemplate = "Prefabs/UI/CardPackIconButton";
    static constexpr int kResourceCount = 10;
    static constexpr int kInstanceCount = 9;
    static constexpr std::array<int, kResourceCount> m_resourceIds{24300, 24301, 24302, 24303, 24304,
                                                                   24305, 24209, 24212, 24210, 24306};

    /// A sequence for one pack kind and one draw result, with no parent. `isDebugData` and `forceFake` change
    /// nothing; with `isWaitStartIn` it loads and then waits for `ResetWaitStartIn` before it fades in.
    static Ref<CardPackOpenManager> Create(const CardPackModel& cardPackModel,
                                           const DrawCharaGachaModel& drawCharaGachaModel, bool isDebugData,
                                           bool isWaitStartIn, bool forceFake);
    /// "ef-" and the stage template's effect id.
    static std::string GetResourceFileName(int id);
    /// Where result icon `idx` of `cardNum` in `verticalNum` rows lies.
    static Vector3 GetResultCardPos(int idx, int cardNum, int verticalNum);
    /// The card that is promoted, or -1: an A or S card at the end of the draw, as the server's effect id says.
    static int GetFakeIndex(const DrawCharaGachaModel& result);
    /// The cards that are turned over: every drawn player, three at most. A draw of one or two turns over only those,
    /// so that no step waits for a card that is not there.
    static int RevealCount(const DrawCharaGachaModel& result);

    bool isEnd() const { return m_isEnd; }
    State state() const { return m_state; }
    void StartState(bool isWaitStartIn);
    void ResetWaitStartIn() { m_isWaitStartIn = false; }
    bool IsStartFake() const { return m_turnOverCount == m_fakeIdx; }
    int fakeIndex() const { return m_fakeIdx; }
    int turnOverCount() const { return m_turnOverCount; }
    Ref<Engine::Panel> uiPanel() const { return m_uiPanel; }
    Ref<Engine::Camera> rtCamera() const { return m_rtCamera; }
    const CardPackModel& cardPackModel() const { return m_cardPackModel; }

    void OnPushOpen();
    void OnPushNext();
    void OnPushSkip();
    void OnPushEnd();
    void OnDragStart(Ref<SceneObject> obj);
    void OnDragEnd(Ref<SceneObject> obj);
    void DelayPlaySe(float delay, SoundId::Gacha id);

    /// Called whenever a card has been shown.
    Action OnCardShow;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void StepDownLoad();
    void StepLoad();
    void StepWaitLoad();
    void StepWaitSetup();
    void StepStartIn();
    void StepStartOpen();
    void StepWaitOpen();
    void StepStartFake();
    void StepStartTurnOver();
    void StepStartOut();
    void StepWaitResult();
    void StepClose();

    void LoadResource(int id);
    Ref<SceneObject> CreateTemplateInstantiate(int id, int resourceId, int layer, Ref<SceneObject> root);
    void SetUpUI();
    void SetupProduction();
    void CreateResultCharaCardEffects();
    Routine WaitLoadCardModel();
    Routine DelayPlaySeRoutine(float delay, SoundId::Gacha id);

    void StartOpen();
    void StartNext();
    void StartResult();
    void StartClose();
    void EndResultAnim();
    void SetupTurnOver();
    void PlaySeCard(int rarity);
    void GoToDetail(int index);
    void ReturnList();
    void SetMaskAlpha(float alpha);
    void PlayIconAnimation(float speed, float normalizedTime);
    int Rarity(int index) const;
    void ChangeState(State state);

    Ref<SceneObject> m_effectRoot;
    Ref<SceneObject> m_uiRoot;
    Ref<Engine::Panel> m_uiPanel;
    Ref<Engine::Sprite> m_blackMask;
    Ref<Engine::Collider2D> m_blackMaskCollider;
    Ref<SceneObject> m_nextButton;
    Ref<SceneObject> m_cardRoot;
    Ref<Engine::Button> m_okButton;
    Ref<Engine::ClipPlayer> m_iconAnimation;
    Ref<SceneObject> m_uiWidgetRoot;
    Ref<Engine::Camera> m_rtCamera;
    Ref<SceneObject> m_rtRoot;
    Ref<SceneObject> m_skipButton;

    DrawCharaGachaModel m_drawCharaGachaModel;
    CardPackModel m_cardPackModel;
    std::vector<std::shared_ptr<Engine::Asset>> m_resources;
    std::vector<Ref<SceneObject>> m_templateInstances;
    CardList m_detailList;
    std::vector<Ref<UICharaCard>> m_charaCards;
    std::vector<Ref<UICardPackIconButton>> m_resultCardButtons;
    bool m_loadAudio = false;
    bool m_loadFont = false;
    bool m_loadBundle = false;
    bool m_isCardModelLoaded = false;
    Vector2 m_scrollStart;
    bool m_isEnd = false;
    bool m_isWaitStartIn = false;
    std::shared_ptr<UIListAnimationHelper> m_listAnimHelper;
    Ref<CardPackOpenCamera> m_camera;
    Ref<UICardPackOpen> m_cardPackOpenMain;
    Ref<CardPackEffectMaterialHelper> m_materialHelper;
    std::vector<Ref<UICardPackOpenTurnOver>> m_uiTurnOvers;
    Ref<UICardPackOpenFake> m_uiFake;
    Ref<CardModelCreator> m_cardModelCreator;
    std::vector<Ref<CardModelCreator::CardModelHelper>> m_cardModels;
    Ref<UIDialog> m_dialog;
    State m_state = State::None;
    float m_timer = 0;
    int m_turnOverCount = 0;
    Action m_onStartOpen;
    float m_resultListAnimTime = 0;
    bool m_delaySeSkip = false;
    int m_fakeIdx = -1;
    Ref<UICharaDetail> m_detail;

    REFLECT(CardPackOpenManager, Component, m_effectRoot, m_uiRoot, m_uiPanel, m_blackMask, m_blackMaskCollider,
            m_nextButton, m_cardRoot, m_okButton, m_iconAnimation, m_uiWidgetRoot, m_rtCamera, m_rtRoot, m_skipButton,
            OnPushOpen, OnPushNext, OnPushSkip, OnPushEnd)
};

}  // namespace Korvex
