#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/StatsRecords.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Korvex {

/// Takes the highlight pictures of a match. While the user's team bats or pitches, small picture cameras quietly
/// photograph the batter, the runner scoring and the pitcher into three shared textures, a moment after the moment
/// that matters. When the match makes a highlight (a walk-off, a shutout, a called game and so on), the picture of
/// the matching group is copied into one of two saved pictures, and the highlight's kind and players go into the
/// score book's highlight record. A higher highlight replaces a lower one, never the other way round.
class PictureCameraController final : public Component {
public:
    static constexpr int RENDER_TEX_SIZE_X = 500;
    static constexpr int RENDER_TEX_SIZE_Y = 415;

    NESTED_ENUM(CameraPositionGroup, int, BATTER = 0, PITCHER = 1, HOMEIN = 2, MAX = 3)
    NESTED_ENUM(SavePictureSlot, int, SHARE = 0, SHARE2 = 1, MAX = 2)

    struct CameraGroup {
        struct CameraSet {
            Baseball::Hand hand = Baseball::Hand::RIGHT;
            bool isBunt = false;
            Ref<Engine::Camera> camera;

            REFLECT_RECORD(CameraSet, void, hand, isBunt, camera)
        };

        Ref<SceneObject> root;
        std::vector<CameraSet> cameras;

        REFLECT_RECORD(CameraGroup, void, root, cameras)
    };

    struct SavedPictureInfo {
        std::shared_ptr<Engine::RenderTexture> texture;
        HighlightType highlight = HighlightType::None;
    };

    void TakeBatterPicture(Ref<SceneObject> target, Baseball::Hand hand, bool isBunt, float delay);
    void TakeHomeInPicture(Ref<SceneObject> target, Baseball::Hand hand, float delay);
    void TakePitcherPicture(Ref<SceneObject> target, float delay);
    void TakePictureRandomly(Ref<SceneObject> target, CameraPositionGroup group, Baseball::Hand hand, bool isBunt,
                             float delay);
    /// Keeps the highlight when it outranks the one kept.
    void SaveHighlight(CameraPositionGroup group, HighlightType type);
    void ClearHighlight();
    /// After each play: a user's walk-off is kept, and a user's team that does not lead loses its highlight.
    void JudgeSavingPicture_OnEndOfBatterBox();
    void JudgeSavingPicture_OnGameSet();
    static int CalcPicturSlot(HighlightType type) { return type == HighlightType::CalledGame ? 1 : 0; }
    const SavedPictureInfo& GetFinalPicture() const;
    void CopyCamRTToFinalTexture(int slot, CameraPositionGroup group, HighlightType type);
    /// The group's shared texture, which holds its latest picture.
    static std::shared_ptr<Engine::RenderTexture> RenderedTexture(CameraPositionGroup group);
    Ref<Engine::Camera> CurrentCamera() const { return m_curCam; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Routine TakeImpl(Ref<SceneObject> target, CameraPositionGroup group, Baseball::Hand hand, bool isBunt, float delay);
    void HideAll();

    std::array<SavedPictureInfo, 2> m_savedPictures;
    std::vector<CameraGroup> m_cameraGroup;
    Ref<Engine::Camera> m_curCam;

    REFLECT(PictureCameraController, Component, m_cameraGroup)
};

/// Keeps a picture camera turned toward its subject about the vertical axis.
class PictureCamera final : public Component {
public:
    void SetTarget(Ref<SceneObject> target);
    void Look();

    void OnCreated() override { Look(); }
    void OnFrame() override { Look(); }

private:
    Ref<SceneObject> m_target;

    REFLECT(PictureCamera, Component, m_target)
};

}  // namespace Korvex
