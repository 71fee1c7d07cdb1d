/*
 * Plays the score board through a queue of action objects: a request becomes an opening action
 * when the board is idle and a score-change action while it is up. The frame update runs one
 * action at a time, and each ends on an animation event or on its time cap. Actions build digits
 * and logos as entities recorded by kind, so one side can be replaced without touching the other.
 * Setup must come first, because it finds the scene parts, digit models and textures that the rest
 * uses. Finishing the last action leaves the board up; only Stop clears the entities and lets the
 * next request open it afresh.
 */
#include "src/match/hud/production/UIAddScoreEffect.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/hud/InGameUI.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIAddScoreEffect)

namespace {

using ExtensionMethod::SetActive;

constexpr int kLayer3D = 8;
constexpr int kLayerLogo = 9;

/// The picture a renderer shows: a sprite's own texture, else its material's main one.
std::shared_ptr<Engine::Texture> TextureOf(const Ref<Engine::Renderer>& renderer) {
    if (!renderer) return nullptr;
    if (const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(renderer.Get())) return sprite->GetTexture();
    const std::shared_ptr<Engine::Material> material = renderer->SharedMaterial();
    return material ? material->MainTexture() : nullptr;
}

// Counterpart of TextureOf with the same choice between sprite and material. The write goes
// through OwnMaterial, while reading uses SharedMaterial.
void SetTextureOf(const Ref<Engine::Renderer>& renderer, std::shared_ptr<Engine::Texture> texture) {
    if (!renderer) return;
    if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer.Get())) {
        sprite->SetTexture(std::move(texture));
        return;
    }
    if (const std::shared_ptr<Engine::Material> material = renderer->OwnMaterial()) {
        material->SetMainTexture(std::move(texture));
    }
}

}  // namespace

// Paths are relative to the board's own object, so before Setup has stored m_root every lookup
// gives none.
Ref<SceneObject> UIAddScoreEffect::Child(const char* path) const {
    return m_root ? m_root->Find(path) : nullptr;
}

// Gives none when the anchor, the resource manager or the prefab is absent, so callers have to
// test the label before setting its text. The local transform is reset to make the label sit
// exactly on its anchor.
Ref<Engine::Label> UIAddScoreEffect::MakeLabel(const char* path, const char* templateName) {
    const Ref<SceneObject> parent = Child(path);
    if (!parent || !ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> label =
        ResourceManager::I()->InstantiateSceneObject(std::string("Prefabs/UI/") + templateName, parent);
    if (!label) return nullptr;
    label->SetLocalPosition({0, 0, 0});
    label->SetLocalRotation(Quaternion::Identity);
    label->SetLocalScale({1, 1, 1});
    return label->GetComponent<Engine::Label>();
}

void UIAddScoreEffect::Setup(Ref<SceneObject> parent, Ref<UIProduction> production) {
    m_animEvent = GetComponent<AnimEventReceiver>();
    m_production = std::move(production);
    m_root = Ref<SceneObject>(Object());
    m_root->SetParent(parent, Engine::Keep::LocalValues);
    m_root->SetActive(false);
    // Inactive objects are included because the root has just been hidden.
    m_animator = m_root->GetComponentInChildren<Engine::Animator>(Inactive::Include);

    m_gokouLHandle = Child("effects/gokouL/handle");
    m_gokouRHandle = Child("effects/gokouR/handle");
    m_gokouL = Child("effects/gokouL/handle/gokouL");
    m_gokouR = Child("effects/gokouR/handle/gokouR");
    // Both glows start off; SetGlow picks one side when an action begins.
    SetActive(m_gokouL, false);
    SetActive(m_gokouR, false);
    m_3DCameraObject = Child("3Dparts/3DCamera");

    // The Materials object serves only as a source of two textures: Point1 for the digits of the
    // side that did not score, Point2 for the side that did. It is switched on just for the
    // reading and hidden again.
    if (const Ref<SceneObject> materials = Child("3Dparts/Materials")) {
        materials->SetActive(true);
        if (const Ref<SceneObject> point1 = materials->Find("Point1")) {
            m_texPoint1 = TextureOf(point1->GetComponent<Engine::Renderer>());
        }
        if (const Ref<SceneObject> point2 = materials->Find("Point2")) {
            m_texPoint2 = TextureOf(point2->GetComponent<Engine::Renderer>());
        }
        materials->SetActive(false);
    }

    m_locatorLogoL = Child("3Dparts/locator_logoL");
    m_locatorLogoR = Child("3Dparts/locator_logoR");
    m_locatorPointLX = Child("3Dparts/locator_pointL/X");
    m_locatorPointLXX = Child("3Dparts/locator_pointL/XX");
    m_locatorPointRX = Child("3Dparts/locator_pointR/X");
    m_locatorPointRXX = Child("3Dparts/locator_pointR/XX");

    // Emptied first so that a second Setup does not list the digit models twice. The models stay
    // hidden as templates; CreateDigit shows copies of them.
    m_pointPool.clear();
    if (const Ref<SceneObject> pool = Child("3Dparts/pool_Point")) {
        for (const Ref<SceneObject>& digit : pool->Children()) {
            digit->SetActive(false);
            m_pointPool.push_back(digit);
        }
    }
    // These logos are only hidden. The ones on the board come from SceneUI::Instantiate3DLogo.
    if (const Ref<SceneObject> logos = Child("3Dparts/pool_Logo")) {
        for (const Ref<SceneObject>& logo : logos->Children()) logo->SetActive(false);
    }

    m_labelNameCRoot = Child("2DParts/baseSet/nameBaseC/NameC");
    m_labelNameLRoot = Child("2DParts/baseSet/nameBaseL/NameL");
    m_labelNameRRoot = Child("2DParts/baseSet/nameBaseR/NameR");
    m_labelNameC = MakeLabel("2DParts/baseSet/nameBaseC/NameC", "UIInGameAddScoreInningName");
    m_labelNameL = MakeLabel("2DParts/baseSet/nameBaseL/NameL", "UIInGameAddScoreTeamName");
    m_labelNameR = MakeLabel("2DParts/baseSet/nameBaseR/NameR", "UIInGameAddScoreTeamName");

    // Ties the depth of the flat parts and the effects to the Texture_PointL widget, with offsets
    // -2 and -1 respectively. An existing helper is reused, so running Setup again does not add a
    // second one.
    if (const Ref<SceneObject> pointTexture = Child("2DParts/baseSet/Texture_PointL")) {
        if (const Ref<Engine::TextureWidget> widget = pointTexture->GetComponent<Engine::TextureWidget>()) {
            for (const auto& [name, offset] : {std::pair{"2DParts", -2}, std::pair{"effects", -1}}) {
                const Ref<SceneObject> child = Child(name);
                if (!child) continue;
                Ref<SyncWidgetDepthHelper> sync = child->GetComponent<SyncWidgetDepthHelper>();
                if (!sync) sync = child->AddComponent<SyncWidgetDepthHelper>();
                sync->SetTargetWidget(widget, offset, false);
            }
        }
    }
    m_isPlaying = false;
}

void UIAddScoreEffect::RequestPlay(bool isHomePoint, int homePoint, Baseball::Team homeTeamLeague,
                                   const std::string& homeTeamName, int awayPoint, Baseball::Team awayTeamLeague,
                                   const std::string& awayTeamName, const std::string& msg, Korvex::Action onComplete) {
    Context context{.parent = Ref<UIAddScoreEffect>(this),
                    .isHomePoint = isHomePoint,
                    .homePoint = std::min(homePoint, MaxPoint),
                    .awayPoint = std::min(awayPoint, MaxPoint),
                    .homeTeamLeague = homeTeamLeague,
                    .awayTeamLeague = awayTeamLeague};
    // A request equal in its score and clubs to one still waiting adds nothing; the running action is not compared.
    const bool queued = std::any_of(m_actReq.begin(), m_actReq.end(), [&context](const std::unique_ptr<Action>& a) {
        const Context& other = a->context();
        return other.homePoint == context.homePoint && other.awayPoint == context.awayPoint &&
               other.homeTeamLeague == context.homeTeamLeague && other.awayTeamLeague == context.awayTeamLeague;
    });
    // A duplicate leaves before the labels and the stored callback are touched, so those of the
    // earlier request stay in force.
    if (queued) return;
    SetActive(m_3DCameraObject, true);
    // Only one callback is held: a later accepted request replaces it, and Stop calls the latest.
    // The labels below also change at once, even when the score change itself has to wait in the
    // queue.
    m_onComplete = std::move(onComplete);
    if (m_labelNameL) m_labelNameL->SetText(homeTeamName);
    if (m_labelNameR) m_labelNameR->SetText(awayTeamName);
    if (m_labelNameC) m_labelNameC->SetText(msg);
    // The flag is set as soon as an opening is queued, not when it starts. A second request before
    // the next frame therefore becomes a score change waiting behind the opening.
    if (m_isPlaying) {
        m_actReq.push_back(std::make_unique<Action_ChangeScore>(std::move(context)));
        return;
    }
    if (m_root) m_root->SetActive(true);
    m_actReq.push_back(std::make_unique<Action_Open>(std::move(context)));
    m_isPlaying = true;
}

// Retires a finished action, then starts the next in the same frame, so there is no idle frame
// between two queued steps. A new action gets OnEnter and its first Update together. With an empty
// queue nothing replaces the finished action and m_isPlaying stays true.
void UIAddScoreEffect::OnFrame() {
    if (m_currentAction && m_currentAction->IsEnd()) {
        m_currentAction->OnExit();
        m_currentAction.reset();
    }
    if (!m_actReq.empty() && m_currentAction) {
        m_currentAction->Update();
        return;
    }
    if (!m_actReq.empty() && !m_currentAction) {
        // The action is made current before OnEnter runs, because the event triggers it installs
        // accept events only for the current action.
        m_currentAction = std::move(m_actReq.front());
        m_actReq.pop_front();
        m_currentAction->OnEnter();
    }
    if (m_currentAction) m_currentAction->Update();
}

// Ends the running action and drops the waiting ones without entering them.
void UIAddScoreEffect::Stop() {
    Object().SetActive(false);
    if (m_currentAction) {
        m_currentAction->OnExit();
        m_currentAction.reset();
    }
    // m_onComplete is kept after the call; it is m_isPlaying, cleared below, that keeps another
    // Stop without a new request from calling it again.
    if (m_isPlaying && m_onComplete) m_onComplete();
    m_actReq.clear();
    // NONE as a filter means every entity, so the next opening starts with no digits or logos.
    DestroyEntity(EntityKind::NONE);
    m_isPlaying = false;
}

void UIAddScoreEffect::Enable3DObject() {
    SetActive(m_3DCameraObject, true);
    RefreshLayer();
}

void UIAddScoreEffect::Disable3DObject() {
    SetActive(m_3DCameraObject, false);
}

// Switches the parents of the glows and digits, not the glows and digits themselves. The side
// chosen by SetGlow is thus kept through HidePoint and ShowPoint.
void UIAddScoreEffect::ShowPoint() {
    for (const Ref<SceneObject>& object :
         {m_gokouLHandle, m_gokouRHandle, m_locatorPointLX, m_locatorPointLXX, m_locatorPointRX, m_locatorPointRXX}) {
        SetActive(object, true);
    }
}

void UIAddScoreEffect::HidePoint() {
    for (const Ref<SceneObject>& object :
         {m_gokouLHandle, m_gokouRHandle, m_locatorPointLX, m_locatorPointLXX, m_locatorPointRX, m_locatorPointRXX}) {
        SetActive(object, false);
    }
}

// The adjustment is looked up by the whole score and the side. Without a production there is none,
// and CreateDigit leaves the copy's transform as it is.
const UIProduction::UIAddScoreEffectPointAdjust::SubData* UIAddScoreEffect::GetDataX(int number, bool r) const {
    return m_production ? m_production->AddScoreEffectAdjust().GetDataX(number, r) : nullptr;
}

const UIProduction::UIAddScoreEffectPointAdjust::SubData* UIAddScoreEffect::GetDataXX(int number, bool r) const {
    return m_production ? m_production->AddScoreEffectAdjust().GetDataXX(number, r) : nullptr;
}

// Entities.

Ref<SceneObject> UIAddScoreEffect::CreateEntity(const Ref<SceneObject>& source, EntityKind kind) {
    // The copy is recorded at once under its kind, since DestroyEntity finds what to remove
    // through this list alone.
    const Ref<SceneObject> copy = Instantiate(source);
    m_entityList.push_back({kind, copy});
    return copy;
}

bool UIAddScoreEffect::HasEntity(EntityKind kind) const {
    return std::any_of(m_entityList.begin(), m_entityList.end(),
                       [kind](const EntityInfo& entity) { return entity.kind == kind; });
}

// Removes the entities of one kind, or all of them for NONE. Entries whose object is already gone
// are dropped from the list without a Destroy call.
void UIAddScoreEffect::DestroyEntity(EntityKind filter) {
    std::vector<EntityInfo> kept;
    for (EntityInfo& entity : m_entityList) {
        if (filter == EntityKind::NONE || entity.kind == filter) {
            if (entity.obj) Destroy(*entity.obj);
        } else {
            kept.push_back(std::move(entity));
        }
    }
    m_entityList = std::move(kept);
}

// Digits and logos.

void UIAddScoreEffect::CreatePointObjectL(int point, bool isHomePoint) {
    CreatePointObject(point, isHomePoint, false);
}

// The flag says whether the home side scored, so it is inverted for the right side: with
// isHomePoint false the right digits count as the scoring ones.
void UIAddScoreEffect::CreatePointObjectR(int point, bool isHomePoint) {
    CreatePointObject(point, !isHomePoint, true);
}

// Splits a score into digits: 12 puts a 2 on the X locator and a 1 on the XX locator, while 7 uses
// X only. Old digits of the side go first, so no tens digit is left over when the new score has
// one digit. The tens value is a single digit only because RequestPlay caps the score.
void UIAddScoreEffect::CreatePointObject(int point, bool scored, bool right) {
    DestroyEntity(right ? EntityKind::POINT_R : EntityKind::POINT_L);
    CreateDigit(point % 10, point, right ? m_locatorPointRX : m_locatorPointLX, scored, right, false);
    if (point >= 10) CreateDigit(point / 10, point, right ? m_locatorPointRXX : m_locatorPointLXX, scored, right, true);
}

void UIAddScoreEffect::CreateDigit(int digit, int point, const Ref<SceneObject>& anchor, bool scored, bool right,
                                   bool tens) {
    const std::string name = Format("{0}", digit);
    // The model is found by its name: the first in pool order that contains the digit is taken.
    // Each pool name must therefore contain just its own digit. With no match the place stays
    // empty.
    const auto source = std::find_if(m_pointPool.begin(), m_pointPool.end(), [&name](const Ref<SceneObject>& model) {
        return model && model->Name().find(name) != std::string::npos;
    });
    if (source == m_pointPool.end()) return;
    const Ref<SceneObject> copy = CreateEntity(*source, right ? EntityKind::POINT_R : EntityKind::POINT_L);
    copy->SetParent(anchor, Engine::Keep::LocalValues);
    // The copy comes from a hidden template and has to be switched on.
    copy->SetActive(true);
    // The whole score is passed, not the digit, so the 1 of 12 and the 1 of 15 can be placed
    // differently.
    if (const UIProduction::UIAddScoreEffectPointAdjust::SubData* adjust =
            tens ? GetDataXX(point, right) : GetDataX(point, right)) {
        copy->SetLocalPosition(adjust->p);
        copy->SetLocalEulerAngles(adjust->r);
        copy->SetLocalScale(adjust->s);
    }
    SetTextureOf(copy->GetComponentInChildren<Engine::Renderer>(Inactive::Include), scored ? m_texPoint2 : m_texPoint1);
}

void UIAddScoreEffect::CreateLogoL(Baseball::Team league) {
    CreateLogo(league, false);
}

void UIAddScoreEffect::CreateLogoR(Baseball::Team league) {
    CreateLogo(league, true);
}

// Replaces the logo of one side. It is added to the entity list by hand because SceneUI has
// already instantiated it, whereas CreateEntity would copy it again.
void UIAddScoreEffect::CreateLogo(Baseball::Team league, bool right) {
    const EntityKind kind = right ? EntityKind::LOGO_R : EntityKind::LOGO_L;
    DestroyEntity(kind);
    const Ref<SceneObject> logo = SceneUI::Instantiate3DLogo(league, true);
    if (!logo) return;
    logo->SetParent(right ? m_locatorLogoR : m_locatorLogoL, Engine::Keep::LocalValues);
    logo->ResetLocalTransform();
    logo->SetLayerRecursively(kLayerLogo);
    m_entityList.push_back({kind, logo});
}

void UIAddScoreEffect::RefreshLayer() {
    // Reaches only what hangs under 3Dparts at the time of the call, so actions call it after
    // parenting new digits.
    if (const Ref<SceneObject> parts = Child("3Dparts")) parts->SetLayerRecursively(kLayer3D);
}

void UIAddScoreEffect::SetGlow(bool isHomePoint) {
    SetActive(m_gokouL, isHomePoint);
    SetActive(m_gokouR, !isHomePoint);
}

void UIAddScoreEffect::PlayState(const char* state) {
    if (m_animator) m_animator->Play(state, 0.0F);
}

// Actions.

void UIAddScoreEffect::Action_Open::OnEnter() {
    UIAddScoreEffect& effect = *m_parent;
    effect.SetGlow(m_context.isHomePoint);
    if (m_context.homeTeamLeague != Baseball::Team::NONE && !effect.HasEntity(EntityKind::LOGO_L)) {
        effect.CreateLogoL(m_context.homeTeamLeague);
    }
    if (m_context.awayTeamLeague != Baseball::Team::NONE && !effect.HasEntity(EntityKind::LOGO_R)) {
        effect.CreateLogoR(m_context.awayTeamLeague);
    }
    effect.CreatePointObjectL(m_context.homePoint, m_context.isHomePoint);
    effect.CreatePointObjectR(m_context.awayPoint, m_context.isHomePoint);
    if (effect.m_animEvent) {
        // The receiver sits on the board's own object; an event after this action was taken off is ignored.
        effect.m_animEvent->SetTrigger([owner = m_parent, self = this](const std::string& name) {
            if (!owner || owner->m_currentAction.get() != self) return;
            if (name.find("End") != std::string::npos) self->m_isEnd = true;
        });
    }
    effect.PlayState("ef-11024");
    effect.RefreshLayer();
    // Cleared after the state is started, so an end mark set during the start does not finish the
    // action.
    m_isEnd = false;
    m_time = 0;
}

// The time cap ends the action even if no End event arrives. OnFrame notices the mark on its next
// run, so OnExit follows one frame later.
void UIAddScoreEffect::Action_Open::Update() {
    m_time += TimeManager::DeltaTime3D();
    if (m_time >= ActionSeconds) {
        m_time = ActionSeconds;
        m_isEnd = true;
    }
}

void UIAddScoreEffect::Action_ChangeScore::OnEnter() {
    UIAddScoreEffect& effect = *m_parent;
    effect.SetGlow(m_context.isHomePoint);
    // Both logos are taken down for a score change; only Action_Open makes them.
    effect.DestroyEntity(EntityKind::LOGO_L);
    effect.DestroyEntity(EntityKind::LOGO_R);
    if (effect.m_animEvent) {
        effect.m_animEvent->SetTrigger([owner = m_parent, self = this](const std::string& name) {
            // The raw self pointer is compared before it is used, since the action may have been
            // destroyed by the time the event arrives.
            if (!owner || owner->m_currentAction.get() != self) return;
            const Context& context = self->m_context;
            // The digits are swapped at the moment the animation asks for it, until which the old
            // score stays visible. Only the scoring side is rebuilt; from 3:4 to 5:4 the right
            // digit is untouched. RefreshLayer follows because the new digits are fresh copies.
            if (name.find("ChangeNumber") != std::string::npos) {
                if (context.isHomePoint) {
                    owner->CreatePointObjectL(context.homePoint, true);
                } else {
                    owner->CreatePointObjectR(context.awayPoint, false);
                }
                owner->RefreshLayer();
            } else if (name.find("End") != std::string::npos) {
                self->m_isEnd = true;
            }
        });
    }
    effect.PlayState(m_context.isHomePoint ? "openPointL" : "openPointR");
    m_isEnd = false;
    m_time = 0;
}

void UIAddScoreEffect::Action_ChangeScore::Update() {
    m_time += TimeManager::DeltaTime3D();
    if (m_time >= ActionSeconds) {
        m_time = ActionSeconds;
        m_isEnd = true;
    }
}

}  // namespace Korvex
