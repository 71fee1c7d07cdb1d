#pragma once

#include <array>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class BoxCollider2D;
class CircleCollider2D;
class LineRenderer;
class PolygonCollider2D;
class Sprite;
}  // namespace Engine

namespace Korvex {

struct GameParameterConfigData;

/// The bunt path on the field: a line with an end mark.
class BattingPredictionPath final : public Component {
public:
    void Setup();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void SetNodeCount(int count);
    void SetPosition(int index, Vector3 point);
    void SetEndPosition(Vector3 point);
    int NodeCount() const { return m_CurrentNodeCount; }

private:
    int m_NodeCount = 20;
    int m_CurrentNodeCount = 0;
    Ref<Engine::LineRenderer> m_LineRenderer;
    Ref<SceneObject> m_EndPointMark;

    REFLECT(BattingPredictionPath, Component, m_NodeCount, m_LineRenderer, m_EndPointMark)
};

/// The bat on the batting strike area. It shows the normal or the full-swing meet core sized from the batter's meet,
/// swaps their sprites while locked, tilts the bat by its place in the area, mirrors it for left-handed batters, pulls
/// itself towards the ball (auto-aim), shows a bat and an arrow in bunt mode, and measures the ball's offset from the
/// core for the contact model. Positions are in the strike area's own units, centred on it.
class BatCursor final : public KuiObject {
public:
    static constexpr const char* SprName_NormalCore_Normal = "ingame_strikezone_bat_meetzone@sprite";
    static constexpr const char* SprName_NormalCore_Lock = "ingame_strikezone_bat_meetzone_lock";
    static constexpr const char* SprName_FullCore_Normal = "ingame_strikezone_bat_strong@sprite";
    static constexpr const char* SprName_FullCore_Lock = "ingame_strikezone_bat_strong_lock";
    static constexpr float kMeatCursorZ = -40;

    /// One core's parts and proportions.
    struct BatCoreData {
        Ref<SceneObject> Root;
        Ref<Engine::Sprite> SprCore;
        Ref<Engine::BoxCollider2D> ColliderBox;
        Ref<Engine::PolygonCollider2D> ColliderShape;
        float CoreBoxAspect = 1;
        float ColliderBoxAjustX = 1;
        float ColliderBoxAjustY = 1;

        REFLECT_RECORD(BatCoreData, void, Root)
    };

    float Width() const;
    float Height() const;
    float HalfWidth() const { return Width() / 2; }
    float HalfHeight() const { return Height() / 2; }
    static bool IsBunt();
    Ref<Engine::BoxCollider2D> MyBatCoreCollider() const;
    Ref<Engine::BoxCollider2D> BatBuntCollider();
    Ref<Engine::BoxCollider2D> BatCoreCollider() const { return m_BatCoreCollider; }
    Vector2 MyBatCoreSize() const;
    Vector2 InternalMyBatCoreSize() const;
    Vector2 AutoAimAdjustAddPos() const;

    void Setup() override;
    void Show() override;
    void Draw() override;

    void SetCursorPosition(Vector2 pos);
    void SetCursorPosition(float xRate, float yRate);
    Vector2 GetCursorPosition() const { return CursorPosition; }
    Vector2 GetInternalCursorPosition() const;
    Vector3 GetWorldPositionFromRate(float xRate, float yRate) const;
    void SetHandType(Baseball::Hand hand);
    void ResetAutoAim();
    void ResetCursorPosition();
    void ResetCursorRotation();
    void ApplyAutoAim(Vector2 targetPos, float r, float rate);
    /// The ball's offset from the core along and across the tilted bat, in rates of the core's half size; zero when
    /// the line from the core towards the ball meets nothing.
    Vector3 GetBallIconSubRate(Ref<SceneObject> mitCursor);
    bool Overlap(Ref<Engine::CircleCollider2D> circle) const;
    bool OverlapPoint(Vector2 subPos) const;
    Vector3 GetDistanceFromCenter(Vector3 point) const;
    Vector3 GetRealCursorPosition() const;
    void DecideCore();
    void ResetCore();
    void ChangeCore(int coreNo);
    void HidePath();
    void UpdateBuntPath();
    void BeginManualLock() { m_UseManualLock = true; }
    void EndManualLock() { m_UseManualLock = false; }
    void SetManualLock(bool lock) { m_IsManualLock = lock; }
    bool CheckLock() const;
    /// The core's scale for a meet value, from the normal or the full-swing table.
    float GetMeetSize(float meet, bool powerful) const;
    /// The bat's tilt in degrees at the moving part's place.
    float BatAngle() const;
    bool IsDecisionCore() const { return m_IsDecisionCore; }
    /// Shows the bunt bat or the meet core of the mode, with its locked face while the cursor is locked.
    void UpdateBat();
    bool IsValidAutoAim() const { return m_ValidAutoAim; }
    Ref<Engine::Sprite> CurrentCore() const { return m_CurrentCore; }

    Vector2 CursorPosition;

protected:
    void Initialize() override {}
    void OnUpdate() override;

private:
    void UpdateCore();
    void UpdateBuntArrow();
    void PlaceCursor();
    void SwitchColliders();
    static void SizeCore(BatCoreData& core, float size);
    Vector2 Clamp(Vector2 pos) const;

    std::vector<BatCoreData> m_CoreDatas;
    Ref<Engine::Sprite> m_MyBatSprite;
    Ref<Engine::Sprite> m_InternalMyBatSprite;
    Ref<SceneObject> m_BuntArrowCursor;
    Ref<Engine::BoxCollider2D> m_BatBuntCollider;
    Ref<Engine::BoxCollider2D> m_BatCoreCollider;
    Ref<Engine::BoxCollider2D> m_InternalMyBatCoreCollider;
    Ref<Engine::Sprite> m_CurrentCore;
    Ref<Engine::Sprite> m_NormalCore;
    Ref<Engine::Sprite> m_PowerfulCore;
    Ref<SceneObject> m_ReverseTarget;
    Ref<Engine::Sprite> m_StrikeArea;
    Ref<SceneObject> m_ManualTarget;
    Ref<SceneObject> m_MeatCursorAjustZTarget;
    float m_MeatCursorZ = kMeatCursorZ;
    Vector3 m_BaseScale{1.25F, 1.25F, 1.25F};
    std::vector<float> m_CursorAngleProbes;
    bool m_ValidAutoAim = false;
    bool m_IsDecisionCore = false;
    Vector2 m_AutoAimTargetPos;
    const GameParameterConfigData* m_ConfigAutoAimSettings = nullptr;
    std::vector<float> m_ConfigMeat2ValueTable;
    std::vector<float> m_ConfigPowerfulMeat2ValueTable;
    float m_NormalMeetHeight = 72;
    float m_PowerfulMeetHeight = 36.2F;
    Ref<BattingPredictionPath> m_BuntPath;
    int m_BuntPathLineNodeCount = 20;
    bool m_UseManualLock = false;
    bool m_IsManualLock = false;
    float m_G = 20;
    float m_Up = 2;
    int m_PathNodeCount = 8;
    float m_PathNodeLength = 0.02F;

    REFLECT(BatCursor, KuiObject, m_CoreDatas, m_MyBatSprite, m_InternalMyBatSprite, m_BuntArrowCursor, m_NormalCore,
            m_PowerfulCore, m_ReverseTarget, m_StrikeArea, m_ManualTarget, m_MeatCursorAjustZTarget, m_BuntPath)
};

}  // namespace Korvex
