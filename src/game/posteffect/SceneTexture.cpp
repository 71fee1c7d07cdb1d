/*
 * Sizes the scene texture from the screen and points the registered cameras at it. A new type or a
 * changed screen size leads to `Refresh`, which stores the sizes, replaces the texture, redirects
 * the cameras and then tells the listener. The sizes are static, so other code can read them
 * without holding the component.
 */
#include "src/game/posteffect/SceneTexture.h"

#include <algorithm>
#include <regex>

#include "engine/base/Reset.h"
#include "engine/host/OperatingSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "src/game/posteffect/PostEffectOffscreenCamera.h"

namespace Korvex {
namespace {

using Engine::Screen;

struct Sizes {
    int sceneSizeX = 0;
    int sceneSizeY = 0;
    int offScreenSizeX = 0;
    int offScreenSizeY = 0;
};
Engine::Resettable<Sizes> s_Sizes;

// A screen height of 1440 gives 1440 for `Original`, 1280 for `HD720p` and 640 for `Half`. At 1080
// the cap has no effect, and `Half` gives 540.
int HeightFor(SceneTexture::OffscreenType type, int screenHeight) {
    if (type == SceneTexture::OffscreenType::Original) return screenHeight;
    const int capped = std::min(screenHeight, SceneTexture::PIXCEL_720P);
    return type == SceneTexture::OffscreenType::Half ? capped / 2 : capped;
}

}  // namespace

REGISTER(SceneTexture)

int SceneTexture::GetOffScreenSizeX() {
    return s_Sizes->offScreenSizeX;
}

int SceneTexture::GetOffScreenSizeY() {
    return s_Sizes->offScreenSizeY;
}

SceneTexture::OffscreenType SceneTexture::OffscreenTypeByOSVersion(const std::string& operatingSystem) {
    static const std::regex s_regAndroidOSVersion(R"(Android\s+OS.*\s(\d)\.(\d))");
    std::smatch version;
    // The search comes first because without a match the groups are empty, and `stoi` throws on
    // empty text. Systems that don't match keep the full height.
    const bool isOld = std::regex_search(operatingSystem, version, s_regAndroidOSVersion) &&
                       std::stoi(version[1]) <= 4 && std::stoi(version[2]) <= 2;
    return isOld ? OffscreenType::HD720p : OffscreenType::Original;
}

void SceneTexture::OnCreated() {
    SetOffscreenType(OffscreenTypeByOSVersion(Engine::DescribeOperatingSystem()));
}

void SceneTexture::OnFrame() {
    if (Screen::Width() != s_Sizes->sceneSizeX || Screen::Height() != s_Sizes->sceneSizeY) Refresh();
}

void SceneTexture::SetOffscreenType(OffscreenType type) {
    m_offscreenType = type;
    Refresh();
}

void SceneTexture::Refresh() {
    const int height = HeightFor(m_offscreenType, Screen::Height());
    // The width follows the screen's aspect, rounded up: 2560 by 1440 at height 640 gives 1137.8,
    // so 1138.
    const int width = Math::CeilToInt(Screen::Aspect() * static_cast<float>(height));
    *s_Sizes = {Screen::Width(), Screen::Height(), width, height};

    // Must run while `m_texture` still holds the old texture, which is how the cameras using it
    // are found.
    DropTexture();
    m_texture = std::make_shared<Engine::RenderTexture>(width, height, kDepthBits);
    m_texture->SetName(Format("SceneRender{0}{1}{2}", Object().InstanceId(), width, height));
    m_texture->SetTransient(true);
    Refresh(m_targetCameras);
    // Comes last, so a listener finds the new sizes, the new texture and the cameras already set.
    onChangeWindowSizeAction();
}

void SceneTexture::Refresh(std::shared_ptr<const CameraList> cameras) {
    if (!cameras) return;
    m_targetCameras = std::move(cameras);
    for (const Ref<PostEffectOffscreenCamera>& entry : *m_targetCameras) {
        if (const Ref<Engine::Camera> camera = entry ? entry->offscreenCamera() : nullptr) {
            camera->SetTargetTexture(m_texture);
            // Taken from the texture and not the screen, so the rounding of the width is included.
            camera->SetAspect(static_cast<float>(m_texture->Width()) / static_cast<float>(m_texture->Height()));
        }
    }
}

void SceneTexture::SetTargetCamerasActive(bool active) {
    // A copy, since the hooks that follow may change the list.
    for (const Ref<PostEffectOffscreenCamera>& entry : CameraList(*m_targetCameras)) {
        if (entry) entry->Object().SetActive(active);
    }
}

void SceneTexture::DropTexture() {
    // Goes through all cameras, not just the listed ones, so that none keeps the old texture as
    // its target.
    for (const Ref<Engine::Camera>& camera : Engine::Camera::All()) {
        if (camera->TargetTexture() == m_texture) camera->SetTargetTexture(nullptr);
    }
    m_texture = nullptr;
}

}  // namespace Korvex
