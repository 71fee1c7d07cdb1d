#pragma once

#include "src/Prelude.h"
#include "src/match/modes/IMatchQuest.h"

namespace Engine {
class Collider;
}

namespace Korvex {

/// A target of a board stage that stands for a baseball result: a zone the ball lands in, or a fence, net or box
/// that stops it. A zone or fence shows its result on the frame texture "A" (one 80-texel column a category) and on
/// the lettering texture "B" (one 102-texel row a category) of its siblings.
class QuestBoardObject final : public Component {
public:
    NESTED_ENUM(Type, int, ZoneSquare = 0, ZoneCircle = 1, Fence = 2, Net = 3, Box = 4)
    NESTED_ENUM(Category, int, OneBaseHit = 0, TwoBaseHit = 1, ThreeBaseHit = 2, DoublePlay = 3, Out = 4,
                HomeRun = 5, Entitle2B = 6, FourBall = 7)

    static constexpr int Layer = 27;
    static constexpr int ItemRealATextureWidth = 512;
    static constexpr int ItemRealATextureHeight = 512;
    static constexpr int ItemRealATextureUnitWidth = 80;
    static constexpr int ItemRealATextureZoneHeight = 170;
    static constexpr int ItemRealATextureFenceHeight = 0;
    static constexpr int ItemRealBTextureWidth = 512;
    static constexpr int ItemRealBTextureHeight = 512;
    static constexpr int ItemRealBTextureUnitWidth = 292;
    static constexpr int ItemRealBTextureUnitHeight = 102;

    void Setup(Type type, Category category);
    void SetAppearance(Type type, Category category);
    void SetupEffectRotation(Type type, const Ref<Engine::Collider>& collider);
    static Vector2 GetOffsetTexA(Type type, Category category);
    static Vector2 GetOffsetTexB(Category category);

    Type ObjectType() const { return m_type; }
    Category ObjectCategory() const { return m_category; }
    const Vector3& EffectRotation() const { return m_EffectRotation; }

private:
    Type m_type = Type::ZoneSquare;
    Category m_category = Category::OneBaseHit;
    Vector3 m_EffectRotation;

    REFLECT(QuestBoardObject, Component, m_type, m_category, m_EffectRotation)
};

/// Rides on the batted ball of a board stage and collects the targets it passes: the zones it is inside and the
/// last fence, net or box that stopped it, which decides the result.
class QuestBoardBall final : public Component, public IMatchQuestBoardBall {
public:
    bool IsFixed() const { return static_cast<bool>(m_collideObject); }
    const Vector3& EffectRotation() const { return m_effectRotation; }
    QuestBoardObject::Category GetResult() const;
    /// The target that decides the result, or none.
    Ref<SceneObject> GetResultTransform() const override;

    void OnEnter(const Ref<Engine::Collider>& other);
    void OnExit(const Ref<Engine::Collider>& other);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    std::vector<Ref<QuestBoardObject>> m_touchObjects;
    Ref<QuestBoardObject> m_collideObject;
    Vector3 m_effectRotation;
    Ref<Engine::Collider> m_listened;

    REFLECT(QuestBoardBall, Component)
};

}  // namespace Korvex
