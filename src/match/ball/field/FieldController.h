#pragma once

#include <vector>

#include "src/Prelude.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {

class BaseZone;
class FieldLayouter;
class MitManager;

/// The geometry of the loaded field: the four bases and their zones, fair and infield tests, and the basic positions
/// that the layouter hands out.
///
/// Home plate is the origin of the field, +z points to centre field and the foul lines leave home at 45 degrees to
/// either side of +z. Fair ground is the wedge within 45 degrees of +z whose apex lies 0.2 m behind home; the infield
/// is the fair ground within 40 m of home.
class FieldController final : public Component {
public:
    Ref<SceneObject> GetBase(BaseType type) const;
    Vector3 GetBasePoint(BaseType type) const;
    /// The base minus home, on the ground plane as the bases lie; not normalised, and zero for home itself.
    Vector3 GetHorizontalBaseDirection(BaseType type) const;
    Ref<BaseZone> GetBaseZone(BaseType type) const;

    Vector3 GetBasicPosition(RoleType role, FieldType field) const;
    /// A point on a foul line is fair.
    bool IsInFairZone(const Vector3& pos) const;
    bool IsInfield(const Vector3& pos) const;
    /// Fair and beyond the infield; foul ground is neither.
    bool IsOutField(const Vector3& pos) const;
    /// The field manager sets the stage colliders' bounce and friction itself.
    void SetupPhysics() {}

    bool IsSkyActive() const;
    void SetSkyActive(bool active);
    /// Gives the sky the built-in material of that kind of sky.
    void SetSkyType(SkyType skyType);

    Ref<FieldLayouter> Layouter() const { return m_Layout; }
    Ref<MitManager> GetMitManager() const { return m_MitManager; }
    Ref<SceneObject> FirstCoacherPosition() const { return m_FirstCoacherPosition; }
    Ref<SceneObject> ThirdCoacherPosition() const { return m_ThirdCoacherPosition; }

protected:
    void OnCreated() override;

private:
    std::vector<Ref<SceneObject>> m_BasePoints;
    std::vector<Vector3> m_HorizontalBaseDirection;
    std::vector<Ref<BaseZone>> m_BaseZones;
    Ref<FieldLayouter> m_Layout;
    Ref<MitManager> m_MitManager;
    Ref<SceneObject> m_ObjSky;
    Ref<SceneObject> m_FirstCoacherPosition;
    Ref<SceneObject> m_ThirdCoacherPosition;

    REFLECT(FieldController, Component, m_BasePoints, m_MitManager, m_FirstCoacherPosition, m_ThirdCoacherPosition)
};

}  // namespace Korvex
