#pragma once

#include <memory>

#include "src/Prelude.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class AnimatorController;
}

namespace Korvex {

class UmpireControllerSkelton;
class BaseUmpireControllerSkelton;

/// Builds one umpire for the character manager when it starts: the plate umpire for Home, else a base umpire. The
/// umpire is the shared umpire body under its controller template, with its own animation controller and a shadow.
class UmpireLoader final : public Component {
public:
    BaseType Base = BaseType::Home;
    bool IsLoadStart = false;

    /// The plate umpire, or none when his body or template is missing.
    Ref<UmpireControllerSkelton> LoadUmpire();
    /// A base umpire, or none when his body or template is missing.
    Ref<BaseUmpireControllerSkelton> LoadBaseUmpire();
    /// "Umpire" for the plate umpire, "BaseUmpire" otherwise, from the loaded animation controllers.
    std::shared_ptr<Engine::AnimatorController> LoadUmpireAnimatorController();
    void AddUmpireShadowBody(const Ref<SceneObject>& body);
    void AddBaseUmpireShadowBody(const Ref<SceneObject>& body);
    /// Shows the umpire's own cap of a helmet model and hides its other children.
    void SetupMet(const Ref<SceneObject>& umpireMet);

protected:
    void OnStarted() override;

    REFLECT(UmpireLoader, Component)
};

}  // namespace Korvex
