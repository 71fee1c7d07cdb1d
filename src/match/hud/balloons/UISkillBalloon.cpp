#include "src/match/hud/balloons/UISkillBalloon.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/Widget.h"
#include "src/core/time/TimeManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UISkillBalloon)
REGISTER(UISkillBalloon::BalloonSizeData)

namespace {

constexpr int kDefaultFontSize = 16;
/// The rim round a balloon's frame, across both sides together.
constexpr float kEdgeWidth = 8;

}  // namespace

void UISkillBalloon::Balloon::Show() {
    KuiTools::SetActive(Root, true);
}

void UISkillBalloon::Balloon::Hide() {
    KuiTools::SetActive(Root, false);
}

void UISkillBalloon::Initialize() {
    CreateReference();
    CreatePool();
    HideAll();
}

void UISkillBalloon::Show() {
    KuiPanel::Show();
    HideAll();
}

void UISkillBalloon::Hide() {
    for (Balloon& balloon : m_Balloons) balloon.Co.Stop();
    HideAll();
    KuiPanel::Hide();
}

// The pool.

Ref<Engine::Label> UISkillBalloon::FindLabel(const Ref<SceneObject>& root, const std::string& name) const {
    const Ref<SceneObject> child = root ? root->Find(name) : nullptr;
    return child ? child->GetComponent<Engine::Label>() : nullptr;
}

Rect UISkillBalloon::GetReferenceRect(const Ref<SceneObject>& node) {
    if (!node) return {};
    const Ref<Engine::Widget> widget = node->GetComponent<Engine::Widget>();
    const Vector2 size = widget ? widget->Size() : Vector2{0, 0};
    const Vector3 centre = node->LocalPosition();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

int UISkillBalloon::GetFontSize(const Ref<Engine::Label>& label) {
    return label ? label->FontSize() : kDefaultFontSize;
}

void UISkillBalloon::CreateReference() {
    for (BalloonSizeData& data : m_BalloonReferences) {
        if (const Ref<SceneObject> root = data.ReferenceRoot) {
            data.FrameRect = GetReferenceRect(root);
            const Ref<SceneObject> skill = root->Find(m_PartsNameSkill);
            const Ref<SceneObject> title0 = root->Find(m_PartsNameTitle0);
            const Ref<SceneObject> title1 = root->Find(m_PartsNameTitle1);
            data.SkillRect = GetReferenceRect(skill);
            data.SkillFontSize = GetFontSize(skill ? skill->GetComponent<Engine::Label>() : nullptr);
            data.Title0Rect = GetReferenceRect(title0);
            data.Title0FontSize = GetFontSize(title0 ? title0->GetComponent<Engine::Label>() : nullptr);
            data.Title1Rect = GetReferenceRect(title1);
            data.Title1FontSize = GetFontSize(title1 ? title1->GetComponent<Engine::Label>() : nullptr);
        }
        if (data.Size == SizeType::M) m_BalloonRef_M = data;
        if (data.Size == SizeType::L) m_BalloonRef_L = data;
    }
}

void UISkillBalloon::CreateBalloon(Balloon& balloon, Ref<SceneObject> root) {
    balloon.Root = root;
    if (!root) return;
    balloon.SprFrame = root->GetComponent<Engine::Sprite>();
    balloon.LbTitle0 = FindLabel(root, m_PartsNameTitle0);
    balloon.LbTitle1 = FindLabel(root, m_PartsNameTitle1);
    balloon.LbSkill = FindLabel(root, m_PartsNameSkill);
}

void UISkillBalloon::DuplicateBalloon(Balloon& balloon, const Balloon& source) {
    if (!source.Root) return;
    const Ref<SceneObject> copy = Instantiate(source.Root);
    KuiTools::SetParentAndReset(copy, m_ManualRoot);
    CreateBalloon(balloon, copy);
}

void UISkillBalloon::CreatePool() {
    const size_t poolMax = static_cast<size_t>(std::max(m_PoolMax, 0));
    // The balloons are built once and never move: the pool and the in-use list hold their addresses.
    m_Balloons.clear();
    m_Balloons.resize(poolMax);
    m_PoolBalloons.reserve(poolMax);
    m_UseBalloons.reserve(poolMax);
    for (size_t i = 0; i < m_BalloonReferences.size() && i < poolMax; ++i) {
        const Ref<SceneObject> root = m_BalloonReferences[i].ReferenceRoot;
        if (!root) continue;
        root->SetName(Format("Item{0}", static_cast<int>(i)));
        CreateBalloon(m_Balloons[i], root);
    }
    for (size_t i = m_BalloonReferences.size(); i < poolMax; ++i) {
        DuplicateBalloon(m_Balloons[i], m_Balloons[0]);
        // Named by place like the references, so that each balloon of the tree can be told apart.
        if (m_Balloons[i].Root) m_Balloons[i].Root->SetName(Format("Item{0}", static_cast<int>(i)));
    }
    m_PoolBalloons.clear();
    m_UseBalloons.clear();
    for (Balloon& balloon : m_Balloons) m_PoolBalloons.push_back(&balloon);
}

UISkillBalloon::Balloon* UISkillBalloon::Spawn() {
    if (m_PoolBalloons.empty()) return nullptr;
    Balloon* balloon = m_PoolBalloons.back();
    m_PoolBalloons.pop_back();
    m_UseBalloons.push_back(balloon);
    return balloon;
}

void UISkillBalloon::Despawn(Balloon* balloon, bool force) {
    if (!balloon) return;
    balloon->Hide();
    const auto used = std::find(m_UseBalloons.begin(), m_UseBalloons.end(), balloon);
    if (used == m_UseBalloons.end()) return;
    if (force) balloon->Co.Stop();
    balloon->Player = nullptr;
    m_UseBalloons.erase(used);
    if (std::find(m_PoolBalloons.begin(), m_PoolBalloons.end(), balloon) == m_PoolBalloons.end()) {
        m_PoolBalloons.push_back(balloon);
    }
}

void UISkillBalloon::HideAll() {
    const std::vector<Balloon*> used(m_UseBalloons);
    for (Balloon* balloon : used) Despawn(balloon, true);
    for (Balloon& balloon : m_Balloons) balloon.Hide();
}

// A skill.

void UISkillBalloon::PlaySkill(Ref<GameCharacterController> player, UserCharaSkillModel::SkillCategory category) {
    if (!player || !player->MyData()) return;
    const UserCharaSkillModel* skill = player->MyData()->GetPassiveSkill(category);
    if (!skill) return;
    // A pitch set up again before the balloon of the last set-up has gone (the match was paused in between, say)
    // fires the same skill again: the balloon still up stands for it, where a second would lie on top of it. One
    // that the camera of the last set-up kept off the screen makes way for the new one.
    const auto same = std::ranges::find_if(m_UseBalloons, [&player, category](const Balloon* used) {
        return used->Player == player && used->Category == category;
    });
    if (same != m_UseBalloons.end()) {
        if ((*same)->Root && (*same)->Root->ActiveSelf()) return;
        Despawn(*same, true);
    }
    Balloon* balloon = Spawn();
    if (!balloon) return;  // four on screen already: dropped
    balloon->Player = player;
    balloon->Category = category;
    balloon->Show();
    SetSkillDisplaySetting(*balloon, player);
    KuiTools::SetLabelText(balloon->LbSkill, skill->name);
    balloon->Co = StartRoutine(Co_SkillAnimation(balloon));
}

Vector3 UISkillBalloon::KeptOnScreen(const Vector3& position, const Vector2& size, const Vector2& screen) {
    const auto keep = [](float at, float extent, float room) {
        const float limit = std::max(0.0F, (room - extent) / 2);
        return std::clamp(at, -limit, limit);
    };
    return {keep(position.x, size.x, screen.x), keep(position.y, size.y, screen.y), position.z};
}

Vector3 UISkillBalloon::ClearOfOthers(const Vector3& position, const Vector2& size, const std::vector<Rect>& others,
                                      const Vector2& screen) {
    const float limit = std::max(0.0F, (screen.y - size.y) / 2);
    Vector3 at = position;
    // Each move clears one balloon; a few passes settle a stack of them.
    for (size_t pass = 0; pass <= others.size(); ++pass) {
        const Rect mine(at.x - size.x / 2, at.y - size.y / 2, size.x, size.y);
        const auto covered = std::ranges::find_if(others, [&mine](const Rect& other) { return mine.Overlaps(other); });
        if (covered == others.end()) return at;
        const float above = covered->y + covered->height + size.y / 2;
        const float below = covered->y - size.y / 2;
        at.y = above <= limit || below < -limit ? std::min(above, limit) : below;
    }
    return at;
}

Routine UISkillBalloon::Co_SkillAnimation(Balloon* balloon) {
    if (balloon->Root) {
        Vector3 at = GetTraceUIPosition(balloon);
        // On the panel's own plane: how far the player stands from the match camera means nothing to the flat
        // camera of the interface, whose depth of view would hide the balloon of a player beyond a few metres.
        if (m_ManualRoot) at.z = m_ManualRoot->Position().z;
        balloon->Root->SetPosition(at);
        // A player whom the camera does not show has no balloon on the screen: pulled in from beyond the edge, it
        // would stand for nobody there, and left where it falls it would hang half over the edge.
        if (IsTraceOutOfPicture(balloon)) balloon->Hide();
        // A player near the edge of the picture would take half the balloon off the screen with him.
        const Ref<Engine::Widget> screen = m_ManualRoot ? m_ManualRoot->GetComponent<Engine::Widget>() : nullptr;
        if (screen && balloon->Root->Parent() == m_ManualRoot) {
            const Vector2 frame = Reference(balloon->Size).FrameRect.Size() + Vector2(kEdgeWidth, kEdgeWidth);
            balloon->Root->SetLocalPosition(KeptOnScreen(balloon->Root->LocalPosition(), frame, screen->Size()));
            // Two players near each other on the screen, such as the batter and the pitcher behind him, would have
            // one balloon over the other.
            std::vector<Rect> others;
            for (const Balloon* other : m_UseBalloons) {
                if (other == balloon || !other->Root || other->Root->Parent() != m_ManualRoot ||
                    !other->Root->ActiveSelf()) {
                    continue;
                }
                const Vector2 extent = Reference(other->Size).FrameRect.Size() + Vector2(kEdgeWidth, kEdgeWidth);
                const Vector3 centre = other->Root->LocalPosition();
                others.emplace_back(centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y);
            }
            balloon->Root->SetLocalPosition(
                ClearOfOthers(balloon->Root->LocalPosition(), frame, others, screen->Size()));
        }
    }
    float time = 0;
    // A player who leaves the match, as a pitcher does when he is relieved, takes his balloon with him: left up,
    // it would stand for nobody, under the balloon of the man who takes his place.
    while (time < DisplaySeconds && balloon->Player) {
        time += TimeManager::DeltaTime3D();
        co_await NextFrame();
    }
    co_await NextFrame();
    Despawn(balloon, false);
}

void UISkillBalloon::SetSkillDisplaySetting(Balloon& balloon, const Ref<GameCharacterController>& player) {
    using View = InGameCameraController::CameraViewType;
    const View view = InGameCameraController::IsValid() ? InGameCameraController::I()->Current() : View::HitView;
    KorvexBodyBones bone = KorvexBodyBones::Head;
    if (view == View::BatterMain) {
        if (player->MyRole() == RoleType::Batter) {
            bone = KorvexBodyBones::Hips;
            balloon.TargetOffset = m_BattingBatterModeOffsetY;
            balloon.Size = SizeType::L;
        } else {
            balloon.TargetOffset = m_BattingPitcherModeOffsetY;
            balloon.Size = SizeType::M;
        }
    } else if (view == View::PitcherMain) {
        bone = KorvexBodyBones::Hips;
        balloon.TargetOffset = {0, 0, 0};
        balloon.Size = SizeType::L;
    } else {
        balloon.TargetOffset = m_DefenseModeOffsetY;
        balloon.Size = SizeType::M;
    }
    const Ref<GameCharacterAvatar> avatar = player->MyAvatar();
    balloon.TraceTarget = avatar ? avatar->GetBone(bone) : nullptr;
    SetupSize(balloon);
}

void UISkillBalloon::SetupSize(Balloon& balloon) {
    UpdateSize(balloon, balloon.Size == SizeType::M ? m_BalloonRef_M : m_BalloonRef_L);
}

void UISkillBalloon::SetReferenceRect(const Ref<Engine::Widget>& widget, const Rect& rect) {
    if (!widget) return;
    widget->Object().SetLocalPosition({rect.x + rect.width / 2, rect.y + rect.height / 2, 0});
    widget->SetSize(static_cast<int>(Engine::Math::Round(rect.width)),
                    static_cast<int>(Engine::Math::Round(rect.height)));
}

void UISkillBalloon::SetReferenceFontSize(const Ref<Engine::Label>& label, int size) {
    if (label) label->SetFontSize(size);
}

void UISkillBalloon::UpdateSize(Balloon& balloon, const BalloonSizeData& data) {
    SetReferenceRect(balloon.SprFrame, data.FrameRect);
    SetReferenceRect(balloon.LbSkill, data.SkillRect);
    SetReferenceRect(balloon.LbTitle0, data.Title0Rect);
    SetReferenceRect(balloon.LbTitle1, data.Title1Rect);
    SetReferenceFontSize(balloon.LbSkill, data.SkillFontSize);
    SetReferenceFontSize(balloon.LbTitle0, data.Title0FontSize);
    SetReferenceFontSize(balloon.LbTitle1, data.Title1FontSize);
}

bool UISkillBalloon::IsTraceOutOfPicture(const Balloon* balloon) const {
    const Ref<Engine::Camera> match =
        InGameCameraController::IsValid() ? InGameCameraController::I()->CurrentCamera() : nullptr;
    if (!balloon || !balloon->TraceTarget || !match) return false;
    const Vector3 viewport = match->WorldToViewportPoint(balloon->TraceTarget->Position() + balloon->TargetOffset);
    return viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1;
}

Vector3 UISkillBalloon::GetTraceUIPosition(const Balloon* balloon) const {
    if (!balloon) return {0, 0, 0};
    const Ref<Engine::Camera> match =
        InGameCameraController::IsValid() ? InGameCameraController::I()->CurrentCamera() : nullptr;
    const Ref<Engine::Camera> ui = Engine::UICamera::CameraForLayer(Object().Layer());
    if (!balloon->TraceTarget || !match || !ui) return {0, 0, 0};
    const Vector3 viewport = match->WorldToViewportPoint(balloon->TraceTarget->Position() + balloon->TargetOffset);
    return ui->ViewportToWorldPoint(viewport);
}

}  // namespace Korvex
