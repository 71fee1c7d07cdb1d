/*
 * Runs the draw effect for a single player, from the ball and explosion to the reveal card.
 * Initialize finds the template's nodes by name, switches every rarity variant off, fills in
 * number, names, picture and logo, and switches on the variant of the player's rarity. OnFrame
 * then watches taps and animation progress: it lifts the models' silhouette when the camera move
 * is over and starts waitEnd when the card appears. waitEnd may show an item and, on a last tap,
 * ends the effect through GachaUIManager. The reveal class holds the card's parts and helpers, and
 * a separate routine fades one model from silhouette to normal.
 */
#include "src/outgame/gacha/draw/effects/UIGachaEffect.h"

#include <charconv>

#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/outgame/gacha/draw/GachaManager.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/effects/GachaEffectNodes.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

using namespace GachaNodes;

REGISTER(UIGachaRevealEffect, UIGachaEffect, UIGachaEffectCharaAnim)

namespace {

constexpr const char* kSkip = "skip";
/// A main position below this is a fielding or bench place, whose players see the stadium move.
constexpr int kFirstPitcherPosition = 27;
// Seconds the card stays before an item may replace it, and below, the longest time the item step
// waits for a tap.
constexpr float kItemWait = 2.0f;
constexpr float kItemShow = 1.0f;
constexpr float kPictureY = 600;

/// Width of a digit's frame in its parent's space.
float DigitWidth(const Ref<SceneObject>& frame) {
    // No frame, or one without a known renderer, counts as zero width, so the digit takes up only
    // the extra spacing.
    if (!frame) return 0;
    if (const Ref<Engine::MeshRenderer> mesh = frame->GetComponent<Engine::MeshRenderer>()) {
        return mesh->WorldBounds().Size().x;
    }
    if (const Ref<Engine::SpriteRenderer> sprite = frame->GetComponent<Engine::SpriteRenderer>()) {
        // A sprite's size is local and has to be scaled, while the mesh bounds above are already
        // in world size.
        return sprite->Size().x * frame->WorldScale().x;
    }
    return 0;
}

}  // namespace

// Gives the index into the rare, hrare and srare arrays, which must keep that order. A base rarity
// of 3 gives 1, so the hrare nodes and sound "3" are used; anything but 3 or 4 falls back to 0.
int GachaRarityVariant(int baseRare) {
    return baseRare == 4 ? 2 : baseRare == 3 ? 1 : 0;
}

// Sorts the anchors by the number in their name, whatever their order in the tree: locator01 goes
// to index 0, locator02 to index 1. Slots without an anchor stay null, so users of the list must
// check.
std::vector<Ref<SceneObject>> GachaNumberRoots(const Ref<SceneObject>& locator) {
    std::vector<Ref<SceneObject>> roots;
    if (!locator) return roots;
    roots.resize(static_cast<size_t>(locator->ChildCount()));
    for (const Ref<SceneObject>& child : locator->Children()) {
        const std::string& name = child->Name();
        constexpr std::string_view kPrefix = "locator0";
        if (!name.starts_with(kPrefix)) continue;
        int slot = 0;
        const char* first = name.data() + kPrefix.size();
        const auto read = std::from_chars(first, name.data() + name.size(), slot);
        // The rest of the name has to be a whole number from 1 up: "locator01" passes,
        // "locator01_b" and a bare "locator0" do not.
        if (read.ec != std::errc() || read.ptr != name.data() + name.size() || slot < 1) continue;
        // With two children the list has two slots, so a locator03 is left out rather than written
        // past the end.
        if (static_cast<size_t>(slot) <= roots.size()) roots[static_cast<size_t>(slot - 1)] = child;
    }
    return roots;
}

// Builds the number digit by digit under the anchors and then centres the row. Text longer than
// the anchors is cut off at the end; unused anchors are hidden.
void GachaSetNumber(const std::string& number, const std::vector<Ref<SceneObject>>& numberRoots, float ratio,
                    std::vector<Ref<SceneObject>>& numbers, bool isAnimator, float numberSpace) {
    if (numberRoots.empty()) return;
    const Ref<GachaManager> manager = GachaManager::I();
    // Grows to one slot per anchor; slots without a digit stay null, which DestroyNumbers allows
    // for.
    numbers.resize(std::max(numbers.size(), numberRoots.size()));
    std::vector<float> widths(numberRoots.size(), 0);
    for (size_t i = 0; i < numberRoots.size(); ++i) {
        const Ref<SceneObject>& anchor = numberRoots[i];
        if (!anchor) continue;
        if (i >= number.size() || number[i] < '0' || number[i] > '9') {
            // Hidden anchors are left out of the width sum below, so a one-digit number with two
            // anchors still stands in the middle.
            anchor->SetActive(false);
            continue;
        }
        anchor->SetActive(true);
        const int digit = number[i] - '0';
        // Relies on the ten digit types following each other in the enum: the character '7' gives
        // GachaNumber_0 + 7.
        const auto type =
            static_cast<GachaManager::EffectType>(static_cast<int>(GachaManager::EffectType::GachaNumber_0) + digit);
        const Ref<SceneObject> copy =
            manager && manager->effectMapping() ? manager->effectMapping()->Instantiate(type) : nullptr;
        if (!copy) continue;
        copy->SetParent(anchor, Engine::Keep::LocalValues);
        copy->SetLocalPosition(Vector3::Zero);
        copy->SetLocalRotation(Quaternion::Identity);
        copy->SetLocalScale(Vector3::One);
        numbers[i] = copy;
        const std::string d(1, number[i]);
        if (const Ref<SceneObject> glow = copy->FindDescendant("ga_num_" + d + "_glow_set")) {
            if (const Ref<Engine::Animator> animator = glow->GetComponent<Engine::Animator>()) {
                animator->SetEnabled(isAnimator);
            }
        }
        // Measured after the copy is attached and reset, so the anchor's scale is part of the
        // width; ratio then converts it to the units in which the anchors are placed.
        widths[i] = (DigitWidth(copy->FindDescendant("ga_num_" + d + "_frame")) + numberSpace) * ratio;
    }
    float total = 0;
    for (size_t i = 0; i < numberRoots.size(); ++i) {
        if (numberRoots[i] && numberRoots[i]->ActiveSelf()) total += widths[i];
    }
    // Starts at the left edge and puts each anchor at the middle of its own width. Widths 10 and
    // 12 start at -11 and give centres at -6 and 5.
    float x = -total / 2;
    for (size_t i = 0; i < numberRoots.size(); ++i) {
        if (!numberRoots[i] || !numberRoots[i]->ActiveSelf()) continue;
        numberRoots[i]->SetLocalPosition({x + widths[i] / 2, 0, 0});
        x += widths[i];
    }
}

// Collects the card's parts and returns the node that carries the model. Parts missing from the
// template stay null and are skipped by the later steps.
Ref<SceneObject> UIGachaRevealEffect::FindRevealCard(const Ref<SceneObject>& node) {
    m_effect3 = node;
    m_numberRoots2 = GachaNumberRoots(Below(node, "ga_num_locator_2keta"));
    if (const Ref<SceneObject> picture = Below(node, "gacha_get_player")) {
        m_sprite = picture->GetComponent<Engine::SpriteRenderer>();
    }
    if (const Ref<SceneObject> picture = Below(node, "gacha_get_player_sub")) {
        m_sprite2 = picture->GetComponent<Engine::SpriteRenderer>();
    }
    const Ref<SceneObject> body = Below(node, "avt_body_common_new");
    // The body's own children are hidden, the node itself stays on for the model put there.
    ChildrenOff(body);
    if (const Ref<SceneObject> names = Below(node, "Name")) {
        m_name1 = MakeName(Child(names, "Name1"), "UIGachaEffectName1");
        m_name2 = MakeName(Child(names, "Name2"), "UIGachaEffectName2");
    }
    m_gacha_get_rare = Below(node, "gacha_get_rare");
    m_gacha_get_hrare = Below(node, "gacha_get_hrare");
    m_gacha_get_srare = Below(node, "gacha_get_srare");
    m_gacha_get_bg_rare = Below(node, "gacha_get_bg_rare");
    m_gacha_get_bg_hrare = Below(node, "gacha_get_bg_hrare");
    m_gacha_get_bg_srare = Below(node, "gacha_get_bg_srare");
    if (const Ref<SceneObject> texture = Child(Below(node, "Logo"), "Texture")) {
        m_logo = texture->GetComponent<Engine::TextureWidget>();
    }
    m_gacha_get_spgear_rare = Below(node, "gacha_get_spgear_rare");
    m_gacha_get_spgear_hrare = Below(node, "gacha_get_spgear_hrare");
    m_gacha_get_spgear_srare = Below(node, "gacha_get_spgear_srare");
    const Ref<SceneObject> sound = Child(node, "sound");
    m_effect3SoundRare = Child(sound, "2");
    m_effect3SoundHRare = Child(sound, "3");
    m_effect3SoundSRare = Child(sound, "4");
    for (const Ref<SceneObject>& off :
         {m_gacha_get_rare, m_gacha_get_hrare, m_gacha_get_srare, m_gacha_get_bg_rare, m_gacha_get_bg_hrare,
          m_gacha_get_bg_srare, m_gacha_get_spgear_rare, m_gacha_get_spgear_hrare, m_gacha_get_spgear_srare,
          m_effect3SoundRare, m_effect3SoundHRare, m_effect3SoundSRare}) {
        // All variants start off, whatever the template has set, so that only the one for the
        // drawn rarity appears and is heard.
        SetOn(off, false);
    }
    return body;
}

void UIGachaRevealEffect::FindStadium(const Ref<SceneObject>& node) {
    const Ref<SceneObject> stadium = Child(node, "gacha_stadium");
    if (stadium) m_stadiumAnim = stadium->GetComponent<Engine::Animator>();
    // The path starts below the node just found, so it expects a second gacha_stadium inside the
    // first.
    m_white = stadium ? stadium->Find("gacha_stadium/ga_lights/ga_lights_base/white") : nullptr;
}

void UIGachaRevealEffect::ShowPicture(const std::shared_ptr<Engine::Texture>& texture) {
    for (const Ref<Engine::SpriteRenderer>& sprite : {m_sprite, m_sprite2}) {
        if (!sprite) continue;
        sprite->SetTexture(texture, {0, 0, 1, 1});
        sprite->SetPivot({0.5f, 0.5f});
        // One pixel becomes one unit, so the picture's size follows the texture and the node's
        // scale.
        sprite->SetPixelsPerUnit(1);
    }
    if (m_sprite) {
        const Vector3 at = m_sprite->Object().LocalPosition();
        // Only the main picture is moved; its depth is kept so that its order among the card's
        // layers does not change.
        m_sprite->Object().SetLocalPosition({0, kPictureY, at.z});
    }
}

void UIGachaRevealEffect::ShowNames(const PlayerInfo& player) {
    if (m_name1) m_name1->SetText(player.Name());
    if (m_name2 && player.Data() && player.Data()->c) m_name2->SetText(player.Data()->c->engName);
}

void UIGachaRevealEffect::SetCardFaceActive(bool active) {
    SetOn(m_sprite, active);
    SetOn(m_sprite2, active);
    SetOn(m_logo, active);
    SetOn(m_name1, active);
    SetOn(m_name2, active);
}

// The first tap sets the animator's skip flag, and that flag keeps later taps from doing it again.
// The white light and the stadium's movement are stopped too, as they would otherwise run on
// behind the skipped animation.
void UIGachaRevealEffect::SkipOnTap() {
    const Ref<GachaManager> manager = GachaManager::I();
    const bool tap = manager && manager->isTap();
    if (m_animator && !m_animator->GetBool(kSkip) && tap) {
        m_animator->SetBool(kSkip, true);
        SetOn(m_white, false);
        if (m_stadiumAnim) m_stadiumAnim->SetEnabled(false);
    }
}

// Empties both lists as well, so a second call finds nothing left to destroy.
void UIGachaRevealEffect::DestroyNumbers() {
    for (std::vector<Ref<SceneObject>>* list : {&m_numbers, &m_numbers2}) {
        for (const Ref<SceneObject>& digit : *list) {
            if (digit) Destroy(digit);
        }
        list->clear();
    }
}

// Runs while the effect is still switched off, and before the models are needed, since it finds
// their roots. The order inside matters: all nodes are found and switched off first, then the
// player's variant is switched on.
void UIGachaEffect::Initialize() {
    m_animator = Object().GetComponent<Engine::Animator>();
    const Ref<SceneObject> root(&Object());
    for (const Ref<SceneObject>& child : root->Children()) {
        const std::string& name = child->Name();
        if (name == "ef-24005") {
            m_effect2 = child;
            m_explosion_rare = Child(child, "explosion_rare");
            m_explosion_hrare = Child(child, "explosion_hrare");
            m_explosion_srare = Child(child, "explosion_srare");
            const Ref<SceneObject> camera = Child(Child(child, "ga_camera_02_shake"), "ga_camera_02");
            if (camera) m_gaCemara02 = camera->GetComponent<Engine::Animator>();
            m_gacha_ball_root_rare = Child(camera, "gacha_ball_root_rare");
            m_gacha_ball_root_hrare = Child(camera, "gacha_ball_root_hrare");
            m_gacha_ball_root_srare = Child(camera, "gacha_ball_root_srare");
            m_avatarRoot = Child(child, "avt_body_common_new");
            ChildrenOff(m_avatarRoot);
            m_numberRoots = GachaNumberRoots(Child(child, "ga_num_locator_2keta"));
            const Ref<SceneObject> sound = Child(child, "sound");
            m_effect2SoundRare = Child(sound, "2");
            m_effect2SoundHRare = Child(sound, "3");
            m_effect2SoundSRare = Child(sound, "4");
            for (const Ref<SceneObject>& off :
                 {m_explosion_rare, m_explosion_hrare, m_explosion_srare, m_gacha_ball_root_rare,
                  m_gacha_ball_root_hrare, m_gacha_ball_root_srare, m_effect2SoundRare, m_effect2SoundHRare,
                  m_effect2SoundSRare}) {
                SetOn(off, false);
            }
        } else if (name == "ef-24100") {
            m_avatarRoot2 = FindRevealCard(child);
        } else if (name == "Stadium") {
            FindStadium(child);
        }
    }
    const Ref<GachaManager> manager = GachaManager::I();
    // Without a drawn player every variant stays off and the card keeps its template contents.
    if (!manager || manager->drawCharaGachaPlayerInfos().empty()) return;
    m_player = manager->drawCharaGachaPlayerInfos().front();
    const PlayerInfo& p = *m_player;
    // The same number is built twice: for the ball scene with an animated glow, and for the card
    // at 30 times the spacing with the glow still.
    setNumber(p.Number(), m_numberRoots, 1.0f, m_numbers, true);
    setNumber(p.Number(), m_numberRoots2, 30.0f, m_numbers2, false);
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        // The picture arrives later through OnPicture; if loading fails, the card goes on without
        // it and the effect does not wait.
        resources->LoadAsync(
            p.ImagePath(), p.ImageName(),
            Bind(this, [this](Engine::AssetPtr asset) { OnPicture(Engine::AssetCast<Engine::Texture>(asset)); }), {},
            PosType::TAIL, [](Network::ErrorCode) {});
    }
    ShowNames(p);
    const int variant = GachaRarityVariant(p.BaseRare());
    const Ref<SceneObject> explosions[] = {m_explosion_rare, m_explosion_hrare, m_explosion_srare};
    const Ref<SceneObject> balls[] = {m_gacha_ball_root_rare, m_gacha_ball_root_hrare, m_gacha_ball_root_srare};
    const Ref<SceneObject> frames[] = {m_gacha_get_rare, m_gacha_get_hrare, m_gacha_get_srare};
    const Ref<SceneObject> backs[] = {m_gacha_get_bg_rare, m_gacha_get_bg_hrare, m_gacha_get_bg_srare};
    const Ref<SceneObject> sounds2[] = {m_effect2SoundRare, m_effect2SoundHRare, m_effect2SoundSRare};
    const Ref<SceneObject> sounds3[] = {m_effect3SoundRare, m_effect3SoundHRare, m_effect3SoundSRare};
    // One index picks from all six arrays, so explosion, ball, frame, background and sounds always
    // belong to the same rarity.
    for (const Ref<SceneObject>* set : {explosions, balls, frames, backs, sounds2, sounds3}) SetOn(set[variant], true);
    if (m_stadiumAnim && p.Data() && p.Data()->c) {
        m_stadiumAnim->SetEnabled(static_cast<int>(p.Data()->c->mainPosition) < kFirstPitcherPosition);
    }
    if (m_logo && p.Team()) {
        if (const Ref<GachaUIManager> ui = GachaUIManager::I()) {
            // May be a null texture if the logo table has no entry for the team.
            m_logo->SetMainTexture(ui->GetLogoTexture(p.Team()->RealTeamId()));
        }
    }
}

void UIGachaEffect::OnPicture(std::shared_ptr<Engine::Texture> texture) {
    if (!texture) return;
    m_playerSprite = texture;
    ShowPicture(texture);
}

void UIGachaEffect::OnFrame() {
    SkipOnTap();
    // Happens once, when the ball scene's camera state has played through: normalized time 1 is
    // its end. All models then change from silhouette to normal at once.
    if (!m_changeEffect && m_effect2 && m_effect2->ActiveInHierarchy() && m_gaCemara02 &&
        m_gaCemara02->CurrentState().normalizedTime >= 1) {
        if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->ShowAvatarEffect(false);
        m_changeEffect = true;
    }
    // The flag starts waitEnd a single time, although the card stays active for many frames.
    if (m_effect3 && m_effect3->ActiveInHierarchy() && !m_waitEndStarted) {
        m_waitEndStarted = true;
        m_waitEnd = StartRoutine(waitEnd());
    }
}

// Waits with the card, perhaps shows the item, then waits for the closing tap. A tap in the first
// two seconds skips the item, and the next one ends the effect.
Routine UIGachaEffect::waitEnd() {
    const auto tapped = [] {
        const Ref<GachaManager> manager = GachaManager::I();
        return manager && manager->isTap();
    };
    double t = Time::Scaled();
    bool skipped = false;
    // A tap is taken by one step only: the next step begins in the next frame.
    while (Time::Scaled() - t < kItemWait) {
        if (tapped()) {
            skipped = true;
            break;
        }
        co_await NextFrame();
    }
    if (skipped) {
        co_await NextFrame();
    } else {
        const Ref<GachaManager> manager = GachaManager::I();
        // The item step needs an item for the first draw and a player whose rarity picks the gear;
        // otherwise the card simply stays until the tap.
        if (manager && manager->ItemAt(0) && m_player) {
            const int variant = GachaRarityVariant(m_player->BaseRare());
            const Ref<SceneObject> gears[] = {m_gacha_get_spgear_rare, m_gacha_get_spgear_hrare,
                                              m_gacha_get_spgear_srare};
            const Ref<SceneObject> frames[] = {m_gacha_get_rare, m_gacha_get_hrare, m_gacha_get_srare};
            SetOn(gears[variant], true);
            // The gear takes the place of the card's frame, and the picture, logo and names are
            // hidden with it.
            SetOn(frames[variant], false);
            SetCardFaceActive(false);
            t = Time::Scaled();
            co_await NextFrame();
            while (Time::Scaled() - t < kItemShow && !tapped()) co_await NextFrame();
            // Becomes the extra second that updateEffect adds, if this is set before it reads the
            // item time.
            m_itemTime = 1;
            co_await NextFrame();
        }
    }
    while (!tapped()) co_await NextFrame();
    // Harmless when the timing has already run out, as ForceEffectEnd then returns early.
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->ForceEffectEnd();
}

void UIGachaEffect::OnDestroyed() {
    DestroyNumbers();
    m_playerSprite.reset();
}

// Fades model `no` from silhouette to its normal look over one second, after a short delay. As the
// fade lasts exactly one second, the elapsed time serves as the ratio: 0.25 seconds in, the look
// is a quarter of the way.
Routine UIGachaEffectCharaAnim::anim(int no) {
    co_await Seconds(0.2f);
    const double t = Time::Scaled();
    while (Time::Scaled() - t < 1.0) {
        // The manager is fetched anew in each frame, as it may go away while the routine waits.
        if (const Ref<GachaUIManager> ui = GachaUIManager::I()) {
            ui->ResetAnimAvatarEffect(no, static_cast<float>(Time::Scaled() - t));
        }
        co_await NextFrame();
    }
    // The last step of the loop may stop at, say, 0.98; this sets the final look exactly and also
    // covers materials the blend passed over.
    if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->ShowAvatarEffect(no, false);
}

}  // namespace Korvex
