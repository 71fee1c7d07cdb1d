/*
 * Feeds the uniform number renderer with ready-made requests, so that numbers and names can be
 * looked at outside a match. Both components settle on a creator when they start, then hand it
 * requests built by one shared helper. One sends a fixed set for several atlases; the other begins
 * building a stadium when created and, once started, places copies of a body and adds to each
 * request the bones for its numbers. Without a creator no request is made.
 */
#include "src/tools/viewers/UniformNumberTools.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "src/avatar/AvatarConstants.h"
#include "src/avatar/CharacterAvatarBoneMapping.h"
#include "src/avatar/UniformNumberCreator.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/platform/resources/ResourceManager.h"

namespace KorvexTool {
namespace {

using Korvex::UniformNumberCreator;
using Korvex::UniformNumberQueueData;

/// The atlases that the reviews compare.
constexpr std::array<int, 3> kReviewTeams = {2, 5, 9};
/// The row of bodies starts this far along the depth axis.
constexpr float kRowStart = -7.23f;
/// The player body model in the avatar parts.
constexpr const char* kBodyModel = "body/avt_body.prefab";

// Every call allocates a new request, so callers can go on to set an id or bones on one without
// changing another that is already queued.
std::shared_ptr<UniformNumberQueueData> NewRequest(int teamId, std::string number, std::string name,
                                                   Korvex::HomeAway side) {
    auto request = std::make_shared<UniformNumberQueueData>();
    request->TeamId = teamId;
    request->Number = std::move(number);
    request->SetName(std::move(name));
    request->Side = side;
    return request;
}

/// The scene's creator, or else the app's own, which the system object carries.
Ref<UniformNumberCreator> CreatorOf(const Ref<UniformNumberCreator>& configured) {
    // A creator set in the scene wins. The result can still be null when the app has none either,
    // so callers test it before queueing.
    if (configured) return configured;
    return UniformNumberCreator::IsValid() ? UniformNumberCreator::I() : Ref<UniformNumberCreator>();
}

}  // namespace

void UniformNumberCreateManager::OnStarted() {
    // Has to come before the review, which does nothing while the creator is null.
    m_UniformNumberCreator = CreatorOf(m_UniformNumberCreator);
    CreateReviewUniformNumber_20151209();
}

void UniformNumberCreateManager::CreateUniformNumberTest() {
    if (!m_UniformNumberCreator) return;
    m_UniformNumberCreator->AddUniformNumberData(
        NewRequest(m_TeamId, std::to_string(m_Number), m_CharacterName, m_Side));
}

void UniformNumberCreateManager::QueueReview(const Review& review) {
    if (!m_UniformNumberCreator) return;
    for (const int team : kReviewTeams) {
        // The atlases differ while number, name and id stay the same, so one review gives three
        // requests that can be compared side by side.
        const std::shared_ptr<UniformNumberQueueData> request = NewRequest(team, review.number, review.name, m_Side);
        request->UniqueId = review.uniqueId;
        m_UniformNumberCreator->AddUniformNumberData(request);
    }
}

void UniformNumberCreateManager::CreateReviewUniformNumber_20151002() {
    QueueReview({.uniqueId = 0, .name = kReviewName, .number = "19"});
}

void UniformNumberCreateManager::CreateReviewUniformNumber_20151106() {
    QueueReview({.uniqueId = 51, .name = kReviewName, .number = "51"});
}

void UniformNumberCreateManager::CreateReviewUniformNumber_20151209() {
    QueueReview({.uniqueId = 25, .name = kReviewName, .number = "6"});
}

// The builder is made here because make_shared needs the complete StageBuilder, which the header
// only declares.
UniformNumberRenderTestManager::UniformNumberRenderTestManager()
    : m_StageBuilder(std::make_shared<Korvex::StageBuilder>()) {}

UniformNumberRenderTestManager::~UniformNumberRenderTestManager() = default;

void UniformNumberRenderTestManager::OnCreated() {
    // The callback is empty because nothing here waits for the stadium: OnStarted places the
    // bodies whether or not it is finished.
    m_StageBuilder->BuildAsync(
        *this, [](Ref<Engine::SceneObject>) {}, Korvex::FieldType::TokyoDoom, Korvex::SkyType::Day_Sunny);
}

void UniformNumberRenderTestManager::OnStarted() {
    m_UniformNumberCreator = CreatorOf(m_UniformNumberCreator);
    if (!m_BodyTemplate && Korvex::ResourceManager::IsValid()) {
        // A scene without a template of its own shows the player body model of the avatar parts.
        m_BodyTemplate = Korvex::ResourceManager::I()->Instantiate(Korvex::IO::Category::AvatarParts, kBodyModel,
                                                                   Ref<Engine::SceneObject>(&Object()));
        // Hidden so that the model itself does not stand among its copies.
        if (m_BodyTemplate) m_BodyTemplate->SetActive(false);
    }
    if (!m_BodyTemplate) {
        // With a body count of 0 no template is needed, so its absence is not reported.
        if (m_BodyCount > 0) Engine::Log::Warning("the review has no body template, nor the avatar parts' body model");
        return;
    }
    for (int i = 0; i < m_BodyCount; ++i) {
        // Bodies stand 1 apart along the depth axis: with the default count of 4 they are at
        // -7.23, -6.23, -5.23 and -4.23.
        const Ref<Engine::SceneObject> body =
            Engine::Instantiate(m_BodyTemplate, Engine::Vector3(0, 0, static_cast<float>(i) + kRowStart),
                                Engine::Quaternion::Euler(0, 90, 0));
        // The template rests inactive in the scene; its copies stand.
        body->SetActive(true);
        // Looked up in the copy, not in the template, so that each request points at the bones of
        // its own body.
        const Korvex::CharacterAvatarBoneMapping bones(body, "B", false);
        // Goes on instead of stopping, so the whole row still appears without numbers.
        if (!m_UniformNumberCreator) continue;
        const std::shared_ptr<UniformNumberQueueData> request =
            NewRequest(m_TeamId, std::to_string(m_Number + i), m_CharacterName, m_Side);
        // The three bones go in before the request is queued, so the creator receives it complete.
        request->BackNumber = bones.GetBone(Korvex::KorvexBodyBones::UniformNumber);
        request->FrontNumberLeft = bones.GetBone(Korvex::KorvexBodyBones::UniformNumberFL);
        request->FrontNumberRight = bones.GetBone(Korvex::KorvexBodyBones::UniformNumberFR);
        m_UniformNumberCreator->AddUniformNumberData(request);
    }
}

REGISTER(UniformNumberCreateManager, UniformNumberRenderTestManager)

}  // namespace KorvexTool
