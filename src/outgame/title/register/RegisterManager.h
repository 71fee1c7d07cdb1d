/*
 * Keeps the state of a registration in two singletons: one owns the panels and the terms page, the
 * other the user's choices and the 3D objects behind the panels. RegisterManager is the one to
 * drive, as its Setup and Shutdown call those of RegisterUIManager. The choices are plain values,
 * written through the setters and read back by the tutorial's hook.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/core/scene/IOnRunSetup.h"
#include "src/core/util/EnumDictionary.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/ui/registry/GameUI.h"

namespace Korvex {

class UIRegisterEntryName;
class UIRegisterSelectTeam;
class UIRegisterTeamConfirm;
class UIWebViewDialog;

NAMED_ENUM(RegisterUIType, int, Unknown, Num)

/// The registration's three panels, made at set-up, and the terms page while it is open.
class RegisterUIManager final : public GameUI<RegisterUIManager, RegisterUIType> {
public:
    using UIType = RegisterUIType;

    void Setup();
    // Called by Setup. A second call would make another set of panels and drop the references to
    // the first.
    void SetupUi();
    void OpenTerms();

    // The getters bear the names of the panel classes and hide them inside this class, hence the
    // Korvex:: before each type.
    Ref<Korvex::UIRegisterSelectTeam> UIRegisterSelectTeam() const { return m_uiRegisterSelectTeam; }
    Ref<Korvex::UIRegisterTeamConfirm> UIRegisterTeamConfirm() const { return m_uiRegisterTeamConfirm; }
    Ref<Korvex::UIRegisterEntryName> UIRegisterEntryName() const { return m_uiRegisterEntryName; }
    // Null unless the terms page is open.
    Ref<UIWebViewDialog> WebViewDialog() const { return m_uiWebViewDialog; }

private:
    Ref<UIWebViewDialog> m_uiWebViewDialog;
    Ref<Korvex::UIRegisterSelectTeam> m_uiRegisterSelectTeam;
    Ref<Korvex::UIRegisterTeamConfirm> m_uiRegisterTeamConfirm;
    Ref<Korvex::UIRegisterEntryName> m_uiRegisterEntryName;

    REFLECT(RegisterUIManager, SceneUI)
};

/// What the new user has chosen so far, and the rocking 3D logo and background circle behind the panels.
class RegisterManager final : public SingletonComponent<RegisterManager> {
public:
    NESTED_ENUM(EffectType, int, BackCircle)

    class EffectTemplate : public EffectObjectTemplate<EffectType> {
        REFLECT_RECORD(EffectTemplate, EffectObjectTemplate<EffectType>)
    };
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;

    // The swing to each side, so the logo sweeps 30 degrees from end to end.
    static constexpr float kLogoSwingDegrees = 15;
    // The time of one sweep; there and back takes twice as long.
    static constexpr float kLogoSwingSeconds = 2;
    static constexpr float kLogoScale = 1.2F;

    void Setup();
    void Shutdown();
    void ShowCircle();
    void ShowTeamLogo(Baseball::Team team);
    void HideTeamLogo();
    // Makes a new logo without looking for an old one and replaces the team's entry. Go through
    // ShowTeamLogo, which looks first: a second logo for the same team would leave the first in
    // the scene, out of HideTeamLogo's reach.
    void CreateLogo(Baseball::Team team);

    // Still owned by the manager; null before Setup and after Shutdown.
    Mapping* EffectMapping() const { return m_effectMapping.get(); }
    /// The logo object of a team, once made.
    Ref<SceneObject> TeamLogo(Baseball::Team team) const;
    Ref<SceneObject> CircleEffect() const { return m_circleEffect; }

    Baseball::Team UserTeam() const { return m_UserTeam; }
    void SetUserTeam(Baseball::Team team) { m_UserTeam = team; }
    const std::string& UserName() const { return m_UserName; }
    void SetUserName(std::string name) { m_UserName = std::move(name); }
    const std::string& TeamName() const { return m_TeamName; }
    void SetTeamName(std::string name) { m_TeamName = std::move(name); }

protected:
    void OnDestroyed() override;

private:
    Ref<SceneObject> m_logoRoot;
    // Holds the logos made so far, hidden ones included.
    EnumDictionary<Baseball::Team, Ref<SceneObject>> m_logoDic;
    Ref<SceneObject> m_effectRoot;
    std::vector<EffectTemplate> m_effectTemplates;
    // Needs Dispose before it is released, as both Shutdown and OnDestroyed do.
    std::unique_ptr<Mapping> m_effectMapping;
    Ref<SceneObject> m_circleEffect;
    // NONE until a team is set.
    Baseball::Team m_UserTeam = Baseball::Team::NONE;
    std::string m_UserName;
    std::string m_TeamName;

    REFLECT(RegisterManager, Component, m_logoRoot, m_effectRoot, m_effectTemplates)
};

}  // namespace Korvex
