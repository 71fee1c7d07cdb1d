#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "src/data/baseball/MatchEnums.h"

namespace Korvex {
class StageBuilder;
class UniformNumberCreator;
}  // namespace Korvex

/// Scenes for looking at uniform numbers and names without playing a match.
namespace KorvexTool {

using Engine::Component;
using Engine::Ref;

/// The nickname that the review scenes print on their uniforms.
inline constexpr const char* kReviewName = "KORVEX";

/// Feeds the number renderer with fixed review requests; only the renderer's rig and cameras show them.
class UniformNumberCreateManager final : public Engine::Component {
public:
    /// One request: atlas `m_TeamId`, the number, the name.
    void CreateUniformNumberTest();
    /// Number 19 on the atlases 2, 5 and 9.
    void CreateReviewUniformNumber_20151002();
    /// Number 51 with unique id 51 on the atlases 2, 5 and 9.
    void CreateReviewUniformNumber_20151106();
    /// Number 6 with unique id 25 on the atlases 2, 5 and 9: a one-digit number.
    void CreateReviewUniformNumber_20151209();

    Ref<Korvex::UniformNumberCreator> m_UniformNumberCreator;
    int m_TeamId = 5;
    int m_Number = 30;
    std::string m_CharacterName = kReviewName;
    Korvex::HomeAway m_Side = Korvex::HomeAway::HOME;

protected:
    void OnStarted() override;

private:
    struct Review {
        int uniqueId;
        const char* name;
        const char* number;
    };
    void QueueReview(const Review& review);

    REFLECT(UniformNumberCreateManager, Component, m_UniformNumberCreator, m_TeamId, m_Number, m_CharacterName, m_Side)
};

/// Puts a row of bodies into a stadium, each with a number and the name, to see them as the match would.
class UniformNumberRenderTestManager final : public Engine::Component {
public:
    UniformNumberRenderTestManager();
    ~UniformNumberRenderTestManager() override;

    Ref<Engine::SceneObject> m_BodyTemplate;
    Ref<Korvex::UniformNumberCreator> m_UniformNumberCreator;
    int m_BodyCount = 4;
    int m_TeamId = 5;
    int m_Number = 30;
    std::string m_CharacterName = kReviewName;
    Korvex::HomeAway m_Side = Korvex::HomeAway::HOME;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    std::shared_ptr<Korvex::StageBuilder> m_StageBuilder;

    REFLECT(UniformNumberRenderTestManager, Component, m_BodyTemplate, m_UniformNumberCreator, m_BodyCount, m_TeamId,
            m_Number, m_CharacterName, m_Side)
};

}  // namespace KorvexTool
