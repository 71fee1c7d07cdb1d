#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/match/hud/production/UIProduction.h"

namespace Engine {
class Animator;
class Label;
class Texture;
}  // namespace Engine

namespace Korvex {

class AnimEventReceiver;

/// The 3D board that celebrates runs: both clubs' logos and scores, their names and the inning, with a glow behind
/// the side that scored. A request while the board is up queues a score change that re-animates only the scoring
/// side; the board then stays up until `Stop`, which alone calls the completion callback.
class UIAddScoreEffect final : public Component {
public:
    static constexpr int MaxPoint = 99;
    /// An action ends at its animation's end event or after this long, whichever comes first.
    static constexpr float ActionSeconds = 2.0F;

    NESTED_ENUM(EntityKind, int, NONE, LOGO_L, LOGO_R, POINT_L, POINT_R)

    struct EntityInfo {
        EntityKind kind = EntityKind::NONE;
        Ref<SceneObject> obj;
    };

    /// One request; the points are capped already. A league of `NONE` means no logo for that side.
    struct Context {
        Ref<UIAddScoreEffect> parent;
        bool isHomePoint = false;
        int homePoint = 0;
        int awayPoint = 0;
        Baseball::Team homeTeamLeague = Baseball::Team::NONE;
        Baseball::Team awayTeamLeague = Baseball::Team::NONE;
    };

    /// A queued step of the board.
    class Action {
    public:
        explicit Action(Context context) : m_context(std::move(context)), m_parent(m_context.parent) {}
        virtual ~Action() = default;
        virtual void OnEnter() {}
        virtual void Update() {}
        virtual void OnExit() {}
        virtual bool IsEnd() const { return false; }
        const Context& context() const { return m_context; }

    protected:
        Context m_context;
        Ref<UIAddScoreEffect> m_parent;
    };

    /// Brings the board up from nothing.
    class Action_Open final : public Action {
    public:
        using Action::Action;
        void OnEnter() override;
        void Update() override;
        bool IsEnd() const override { return m_isEnd; }

    private:
        float m_time = 0;
        bool m_isEnd = false;
    };

    /// Re-animates the side that scored on a board that is up.
    class Action_ChangeScore final : public Action {
    public:
        using Action::Action;
        void OnEnter() override;
        void Update() override;
        bool IsEnd() const override { return m_isEnd; }

    private:
        float m_time = 0;
        bool m_isEnd = false;
    };

    /// Binds the parts under `parent`, hidden and idle; `production` may be none outside a match.
    void Setup(Ref<SceneObject> parent, Ref<UIProduction> production);
    void RequestPlay(bool isHomePoint, int homePoint, Baseball::Team homeTeamLeague, const std::string& homeTeamName,
                     int awayPoint, Baseball::Team awayTeamLeague, const std::string& awayTeamName,
                     const std::string& msg, Korvex::Action onComplete);
    /// Takes the board down; calls the completion callback when a request was playing.
    void Stop();
    void Enable3DObject();
    void Disable3DObject();
    void ShowPoint();
    void HidePoint();

    bool IsPlaying() const { return m_isPlaying; }
    bool HasEntity(EntityKind kind) const;
    size_t QueuedActions() const { return m_actReq.size(); }

    void OnFrame() override;

private:
    friend class Action_Open;
    friend class Action_ChangeScore;

    const UIProduction::UIAddScoreEffectPointAdjust::SubData* GetDataX(int number, bool r) const;
    const UIProduction::UIAddScoreEffectPointAdjust::SubData* GetDataXX(int number, bool r) const;
    Ref<SceneObject> CreateEntity(const Ref<SceneObject>& source, EntityKind kind);
    void DestroyEntity(EntityKind filter);
    void CreatePointObjectL(int point, bool isHomePoint);
    void CreatePointObjectR(int point, bool isHomePoint);
    void CreatePointObject(int point, bool scored, bool right);
    void CreateDigit(int digit, int point, const Ref<SceneObject>& anchor, bool scored, bool right, bool tens);
    void CreateLogoL(Baseball::Team league);
    void CreateLogoR(Baseball::Team league);
    void CreateLogo(Baseball::Team league, bool right);
    void RefreshLayer();
    void SetGlow(bool isHomePoint);
    void PlayState(const char* state);
    Ref<SceneObject> Child(const char* path) const;
    Ref<Engine::Label> MakeLabel(const char* path, const char* templateName);

    Ref<Engine::Animator> m_animator;
    Ref<SceneObject> m_root;
    std::vector<Ref<SceneObject>> m_pointPool;
    std::vector<EntityInfo> m_entityList;
    Ref<SceneObject> m_locatorLogoL;
    Ref<SceneObject> m_locatorLogoR;
    Ref<SceneObject> m_locatorPointLX;
    Ref<SceneObject> m_locatorPointLXX;
    Ref<SceneObject> m_locatorPointRX;
    Ref<SceneObject> m_locatorPointRXX;
    Ref<SceneObject> m_labelNameCRoot;
    Ref<SceneObject> m_labelNameLRoot;
    Ref<SceneObject> m_labelNameRRoot;
    Ref<Engine::Label> m_labelNameC;
    Ref<Engine::Label> m_labelNameL;
    Ref<Engine::Label> m_labelNameR;
    Korvex::Action m_onComplete;
    std::shared_ptr<Engine::Texture> m_texPoint1;
    std::shared_ptr<Engine::Texture> m_texPoint2;
    Ref<SceneObject> m_gokouL;
    Ref<SceneObject> m_gokouR;
    Ref<UIProduction> m_production;
    bool m_isPlaying = false;
    Ref<AnimEventReceiver> m_animEvent;
    std::deque<std::unique_ptr<Action>> m_actReq;
    std::unique_ptr<Action> m_currentAction;
    Ref<SceneObject> m_3DCameraObject;
    Ref<SceneObject> m_gokouLHandle;
    Ref<SceneObject> m_gokouRHandle;

    REFLECT(UIAddScoreEffect, Component)
};

}  // namespace Korvex
