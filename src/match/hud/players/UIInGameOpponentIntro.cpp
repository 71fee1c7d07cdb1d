/*
 * Fills an introduction card for a character, places it over the spot where a match camera sees
 * him, and plays a slide-in clip that hides the card at its end. The base class runs the whole
 * sequence in PlayFor; the two subclasses supply the second line, camera, offset and clip names
 * through virtual methods and strings set in their constructors. Initialize has to register the
 * short clip names before the first Play, as PlayAnimation asks for the clips by those names.
 */
#include "src/match/hud/players/UIInGameOpponentIntro.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIInGameOpponentIntro, UIInGameOpponentBatterIntro, UIInGameOpponentPitcherIntro)

namespace {

// Gives 0 when the player, his card or its character data is absent; PlayEffect then shows none of
// the rarity effects.
int RarityOf(const GameCharacterController& ctrl) {
    const std::shared_ptr<PlayerInfo>& player = ctrl.MyData();
    const CardPtr& card = player ? player->Data() : nullptr;
    return card && card->c ? card->c->rarity : 0;
}

}  // namespace

void UIInGameOpponentIntro::Initialize() {
    m_animation = GetComponent<Engine::ClipPlayer>();
    if (!m_animation) return;
    // A clip built into the app is named with its folder: the animations are asked for by the clip's own name.
    for (const Ref<Engine::ClipState>& state : m_animation->States()) {
        // A state named "Intro/OpponentBatterIntroL" is added again as "OpponentBatterIntroL"; a
        // name without a slash already fits and is left alone.
        const std::string name(state->Name());
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos) m_animation->AddClip(state->Clip(), name.substr(slash + 1));
    }
}

void UIInGameOpponentIntro::PlayFor(GameCharacterController& ctrl, bool isLeftHand) {
    Show();
    SetupDisp(ctrl);
    SetupPosition(ctrl.Object().Position(), isLeftHand);
    PlayAnimation(RarityOf(ctrl), isLeftHand);
}

void UIInGameOpponentIntro::SetupDisp(const GameCharacterController& ctrl) {
    const std::shared_ptr<PlayerInfo>& player = ctrl.MyData();
    KuiTools::SetLabelText(m_nameLabel, player ? player->Name() : std::string());
    KuiTools::SetLabelText(SecondLabel(), SecondLine(ctrl));
    KuiTools::SetSpriteName(m_raritySprite, UIHelper::RarityIconLargeString(RarityOf(ctrl)), true);
}

void UIInGameOpponentIntro::SetupPosition(const Vector3& playerPosition, bool isLeftHand) {
    const Ref<Engine::Camera> camera = PlayerCamera();
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<Engine::Camera> uiCamera = ui ? ui->UICamera() : nullptr;
    // The card's own object returns to its local origin; the manual root then takes the screen
    // point and the offset root the shift from it.
    Object().SetLocalPosition(Vector3{});
    if (camera && uiCamera && ManualRoot()) {
        // The two cameras view the world differently, so the point passes through the viewport: a
        // player at (0.5, 0.5) in the match camera's view lands at the centre of the UI camera's
        // view.
        ManualRoot()->SetPosition(uiCamera->ViewportToWorldPoint(camera->WorldToViewportPoint(playerPosition)));
    }
    if (m_offsetRoot) m_offsetRoot->SetLocalPosition(Offset(isLeftHand));
}

void UIInGameOpponentIntro::PlayAnimation(int rarity, bool isLeftHand) {
    PlayEffect(rarity);
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->PlayAnimation(m_animation, isLeftHand ? AnimationLeftIn : AnimationRightIn, Bind(this, [this] { Hide(); }));
    }
}

void UIInGameOpponentIntro::PlayEffect(int rarity) {
    // The effect is created at the first play that finds the mapping and is reused afterwards;
    // until then each play tries again.
    if (!m_effect) {
        const Ref<InGameUI> ui = InGameUI::I();
        if (ui && ui->effectMapping()) {
            m_effect =
                ui->effectMapping()->Instantiate(InGameUI::EffectType::CharaIntroRarity, {.parent = m_effectRoot});
        }
    }
    if (!m_effect) return;
    const std::vector<Ref<SceneObject>> children = m_effect->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // Child order stands for rarity, counted from 1: rarity 3 switches on the child at index 2
        // and switches the others off, which also clears the effect of an earlier play.
        if (children[i]) children[i]->SetActive(static_cast<int>(i) + 1 == rarity);
    }
}

UIInGameOpponentBatterIntro::UIInGameOpponentBatterIntro() {
    // These must equal the clip names once their folder is cut off in Initialize.
    AnimationLeftIn = "OpponentBatterIntroL";
    AnimationRightIn = "OpponentBatterIntroR";
}

void UIInGameOpponentBatterIntro::Play(BatterControllerSkelton& ctrl) {
    PlayFor(ctrl, ctrl.IsCurrentLeftHandBatting());
}

std::string UIInGameOpponentBatterIntro::SecondLine(const GameCharacterController& ctrl) const {
    const Ref<OrderInfo> order = ctrl.MyOrder();
    // A batter without an order entry gets an empty line.
    return order ? std::to_string(order->Order) : std::string();
}

Ref<Engine::Camera> UIInGameOpponentBatterIntro::PlayerCamera() const {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return cameras ? cameras->PitchingMainCamera() : nullptr;
}

UIInGameOpponentPitcherIntro::UIInGameOpponentPitcherIntro() {
    AnimationLeftIn = "OpponentPitcherIntroL";
    AnimationRightIn = "OpponentPitcherIntroR";
}

void UIInGameOpponentPitcherIntro::Play(PitcherControllerSkelton& ctrl, bool isBattingLeftHand) {
    // The hand is that of the batter he faces, not the pitcher's own; it picks the clip, while
    // this card's offset ignores it.
    PlayFor(ctrl, isBattingLeftHand);
}

std::string UIInGameOpponentPitcherIntro::SecondLine(const GameCharacterController& ctrl) const {
    // A body outside the order has no role to name.
    const Ref<OrderInfo> order = ctrl.MyOrder();
    return order ? InGameExtension::PosToPitcherShortString(order->Position) : std::string();
}

Ref<Engine::Camera> UIInGameOpponentPitcherIntro::PlayerCamera() const {
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    return cameras ? cameras->BattingMainCamera() : nullptr;
}

}  // namespace Korvex
