/*
 * Supplies a simple screen for scenes that the content lacks. DefineMissing builds an inert scene
 * for each missing name and stores the type in its component. When such a scene runs, Initialize
 * fills the template with that type's caption and connects the back button, which leads home.
 */
#include "src/tools/ScreenStandInScene.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

namespace Korvex {

REGISTER(ScreenStandInScene)

std::string ScreenStandInScene::Caption(GameSceneType type) {
    switch (type) {
        case GameSceneType::Dugout: return "ダグアウト";
        case GameSceneType::CareerMenu: return "キャリアモード";
        case GameSceneType::Gacha: return "スカウト";
        case GameSceneType::Training: return "トレーニング";
        case GameSceneType::Friend: return "フレンド";
        case GameSceneType::Challenge: return "チャレンジ";
        case GameSceneType::OutgameMenu: return "メニュー";
        // A type without a caption here shows its enum name.
        default: return EnumName(type);
    }
}

void ScreenStandInScene::DefineMissing() {
    for (const GameSceneType type : kScenes) {
        const std::string name = EnumName(type);
        // A scene that the content does have is left alone.
        if (Engine::Scenes::Exists(name)) continue;
        const Ref<SceneObject> roots = SceneObject::CreateInert(name);
        const Ref<SceneObject> scene = SceneObject::CreateInert(name + "Scene");
        // The type picks both the caption and the result of GetSceneType, so it is set before the
        // scene is defined.
        scene->AddComponent<ScreenStandInScene>()->m_type = type;
        scene->SetParent(roots);
        Engine::Scenes::Define(name, roots);
    }
}

void ScreenStandInScene::Initialize() {
    // Without the template the scene still finishes its initialization, but has no caption and no
    // back button.
    if (const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kTemplate)) {
        const Ref<SceneObject> screen = Engine::Instantiate(source, Ref<SceneObject>(&Object()));
        screen->SetName("ScreenStandIn");
        if (const Ref<SceneObject> caption = screen->Find("Root/Caption")) {
            m_caption = caption->GetComponent<Engine::Label>();
        }
        if (const Ref<SceneObject> back = screen->Find("Root/Back")) {
            if (const Ref<Engine::Button> button = back->GetComponent<Engine::Button>()) {
                button->Clicked.Add(this, &ScreenStandInScene::OnPushBack);
            }
        }
    } else {
        Engine::Log::Error(std::string("the stand-in's template is missing: ") + kTemplate);
    }
    if (m_caption) m_caption->SetText("[b]" + Caption(m_type) + "[/b]");
    GameScene::Initialize();
}

void ScreenStandInScene::OnPushBack() {
    // The flag is never lowered again, so repeated presses request a single jump.
    if (m_leaving) return;
    m_leaving = true;
    RequestJumpScene(GameSceneType::HomeLeague);
}

}  // namespace Korvex
