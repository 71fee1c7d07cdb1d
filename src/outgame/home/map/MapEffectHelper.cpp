/*
 * Loads a map effect by name, shows it once under the effect root and reports its end. `Play`
 * starts the load and a routine side by side; they meet in `m_effectObj`, which `OnLoaded` fills
 * and `PlayRoutine` waits for. There is one object, one callback and one routine, so a new call
 * takes the place of the one before.
 */
#include "src/outgame/home/map/MapEffectHelper.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(MapEffectHelper)

namespace {

constexpr const char* kBundle = "Effects/ef-Map";
constexpr float kShowDelay = 0.2f;

}  // namespace

// Area 3 with 2 wins gives "ef-70312".
std::string MapEffectHelper::TitleEffectName(int targetAreaId, int dominationWinCount) {
    return Format("ef-7{0:D2}1{1}", targetAreaId, dominationWinCount);
}

// Ids 10002 to 10005 give steps 2 to 5, so 10003 becomes "ef-70013"; any other id gives step 1.
std::string MapEffectHelper::PreCompEffectName(int id) {
    const int step = id >= 10002 && id <= 10005 ? id - 10000 : 1;
    return Format("ef-7001{0}", step);
}

void MapEffectHelper::PlayTitleClearEffect(const TitleRewardModel& data, Action onComplete) {
    const TitleMasterModel* title = GlobalDataManager::I()->GetTitleMasterModel(data.titleId);
    if (!title) {
        // No effect is named for a title the master data lacks: the presentation goes on without it.
        Engine::Log::Warning(Format("no title {0} for its map effect", data.titleId));
        if (onComplete) onComplete();
        return;
    }
    Play(TitleEffectName(title->targetAreaId, title->dominationWinCount), std::move(onComplete));
}

void MapEffectHelper::PlayPreCompEffect(int id, Action onComplete) {
    Play(PreCompEffectName(id), std::move(onComplete));
}

void MapEffectHelper::Play(const std::string& name, Action onComplete) {
    // Emptied before the load, or the new routine would take the previous effect for its own.
    m_effectObj = nullptr;
    m_onComplete = std::move(onComplete);
    ResourceManager::I()->LoadAsync(kBundle, name, Engine::AssetType::Of<SceneObject>(),
                                    Bind(this, &MapEffectHelper::OnLoaded));
    m_playing.Stop();
    m_playing = StartRoutine(PlayRoutine());
}

void MapEffectHelper::OnLoaded(const Engine::AssetPtr& asset) {
    const Ref<SceneObject> effect = Engine::TemplateRoot(asset);
    if (!effect) return;
    m_effectObj = Korvex::Instantiate(effect, m_effectRoot);
    m_effectObj->ResetLocalTransform();
    // The effects are made in interface units and drawn by the camera of the root they are shown under.
    if (m_effectRoot) m_effectObj->SetLayerRecursively(m_effectRoot->Layer());
    // Kept hidden until `PlayRoutine` has waited out the delay.
    m_effectObj->SetActive(false);
}

Routine MapEffectHelper::PlayRoutine() {
    while (!m_effectObj) co_await NextFrame();
    co_await Seconds(kShowDelay);
    m_effectObj->SetActive(true);
    const Ref<Engine::Animator> animator = m_effectObj->GetComponent<Engine::Animator>();
    // Without an animator the length is 0, and the effect is removed without a further wait.
    const double end = Time::Scaled() + (animator ? animator->CurrentState().length : 0.0f);
    while (Time::Scaled() < end) co_await NextFrame();
    if (m_effectObj) Destroy(m_effectObj);
    m_effectObj = nullptr;
    // The callback may start the next effect, which overwrites the member while it runs; the copy
    // stays intact.
    Action onComplete = m_onComplete;
    if (onComplete) onComplete();
}

}  // namespace Korvex
