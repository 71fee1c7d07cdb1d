/*
 * Checks quest effects against the packed assets, so that a missing template or prefab part fails
 * here instead of showing nothing in play. One test gathers the effect types the game can ask for,
 * counts the templates that the scene's quest manager holds for each, then loads the bundles those
 * templates name and looks up their assets. The other opens a single cut-in prefab and checks the
 * child paths and components that are looked up by name.
 */
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetNames.h"
#include "engine/assets/Resources.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/QuestRecords.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/digest/UIInstructionPanels.h"
#include "src/match/hud/quest/UIQuestBattingStart.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using Effect = InGameQuestManager::EffectType;

/// The quest registry's effects that the game shows: those that the screens and states choose through their mapping
/// functions, over every input, and those that they name directly. A type missing from the scene's list shows
/// nothing, without an error, so each of these must have a template.
std::set<Effect> ShownEffects() {
    // Being a set, it keeps a type once even when a mapping below returns one of these again, so
    // the later count check reports each type a single time.
    std::set<Effect> shown = {
        Effect::MissionComplete, Effect::MissionFailed,  Effect::ResultSuccess,  Effect::ResultMiss,
        Effect::BossAppear,      Effect::BossAppearBack, Effect::LandingPoint,   Effect::EdgeHit,
        Effect::PanelHit,        Effect::PanelHitLarge,  Effect::MatchSituation, Effect::FieldSituationChance,
    };
    // The title mapping takes an optional mode; the empty one is an input of its own that the loop
    // over the enum never produces.
    shown.insert(UIQuestBattingStart::TitleEffectOf(std::nullopt));
    for (const QuestModeType mode : Engine::EnumValues<QuestModeType>()) {
        shown.insert(UIQuestBattingStart::TitleEffectOf(mode));
    }
    for (int count = 0; count <= 5; ++count) shown.insert(InGameUI::StruckCountToEffectType(count));
    for (const InGameUI::BoardCategory category : Engine::EnumValues<InGameUI::BoardCategory>()) {
        shown.insert(InGameUI::GetBoardResultType(category));
    }
    for (const InGameQuestManager::CollisionColor color : Engine::EnumValues<InGameQuestManager::CollisionColor>()) {
        shown.insert(InGameQuestManager::CollisionEffectOf(color));
    }
    for (const InstructionEffect grade : Engine::EnumValues<InstructionEffect>()) {
        const InstructionLook look = InstructionLook::Of(grade);
        shown.insert(look.BackEffect);
        shown.insert(look.FrameEffect);
    }
    for (const Career::InstructionResult result : Engine::EnumValues<Career::InstructionResult>()) {
        // A result may have no effect at all, in which case there is nothing to look up and no
        // template is asked for.
        if (const auto effect = InstructionResultLook::Of(result).ResultEffect) shown.insert(*effect);
    }
    return shown;
}

class QuestEffectContentTest : public Testing::EngineTest {
protected:
    // Walks from the scene's root object to the manager and gives null as soon as one link is
    // missing, so the caller has a single pointer to assert. The result points at the list the
    // manager hands out, not at a copy.
    static const std::vector<InGameQuestManager::EffectTemplate>* SceneTemplates() {
        const Ref<SceneObject> roots =
            Engine::Resources::Load<SceneObject>(std::string(Engine::AssetNames::kSceneFolder) + "/InGameNormal");
        const Ref<SceneObject> quest = roots ? roots->FindDescendant("MatchQuest") : nullptr;
        const Ref<InGameQuestManager> manager = quest ? quest->GetComponent<InGameQuestManager>() : nullptr;
        return manager ? &manager->EffectTemplates() : nullptr;
    }
};

TEST_F(QuestEffectContentTest, EveryShownEffectHasOneTemplateWhoseBundleHoldsItsAsset) {
    const std::vector<InGameQuestManager::EffectTemplate>* templates = SceneTemplates();
    ASSERT_TRUE(templates);
    std::map<Effect, int> counts;
    std::set<std::string> bundles;
    for (const InGameQuestManager::EffectTemplate& record : *templates) {
        ++counts[record.Type()];
        EXPECT_TRUE(record.IsAssetBundle()) << Engine::EnumName(record.Type()) << " names no bundle and asset";
        // A record without a bundle has already failed the line above; leaving it out keeps its
        // name from the load request below. The set also merges templates that share a bundle.
        if (record.IsAssetBundle()) bundles.insert(record.assetBundleName());
    }
    for (const Effect type : ShownEffects()) {
        // A type without a template reads as 0, since operator[] inserts a zero entry, so both a
        // missing template and a duplicate fail here.
        EXPECT_EQ(counts[type], 1) << Engine::EnumName(type) << " is shown and needs exactly one template";
    }
    // Goes over the templates' own types as well, so a duplicate is caught even for a type that
    // the gathered set does not contain.
    for (const auto& [type, count] : counts) {
        EXPECT_EQ(count, 1) << Engine::EnumName(type) << " has a second template that the first hides";
    }

    Testing::PackedBundles packed;
    // The lookups below read from these bundles, so a failed load stops the test here instead of
    // failing once for each template.
    ASSERT_TRUE(packed.Load({bundles.begin(), bundles.end()}));
    for (const InGameQuestManager::EffectTemplate& record : *templates) {
        EXPECT_TRUE(AssetBundleManager::I()->Get<SceneObject>(record.assetBundleName(), record.assetName()))
            << Engine::EnumName(record.Type()) << ": " << record.assetBundleName() << " lacks " << record.assetName();
    }
}

// The boss's cut-in is filled by name: the count copied from its reserve, the picture, and the name's label.
TEST_F(QuestEffectContentTest, TheBossCutInHoldsThePartsThatTheInterfaceFills) {
    Testing::PackedBundles packed;
    ASSERT_TRUE(packed.Load({"Effects/ef-Quest"}));
    const Ref<SceneObject> boss = AssetBundleManager::I()->Get<SceneObject>("Effects/ef-Quest", "BossAppear");
    ASSERT_TRUE(boss);
    for (const char* path :
         {"boss_cutin_text/boss_cutin_5_1", "boss_cutin_player", "boss_cutin_player/boss_cutin_player_sub"}) {
        // Paths are relative to the cut-in's root, with a slash for each level down: the last of
        // the three is a child of the second. A node that exists but has no sprite renderer fails
        // too.
        const Ref<SceneObject> node = boss->Find(path);
        EXPECT_TRUE(node && node->GetComponent<Engine::SpriteRenderer>()) << path;
    }
    // Here only the node has to exist; the label component is checked on the separate prefab
    // loaded at the end.
    EXPECT_TRUE(boss->Find("Name/Name"));
    // The reserve needs ten children named by digit, "Reserve/0" to "Reserve/9". A renderer alone
    // is not enough: without a texture the copied count would be blank.
    for (int count = 0; count <= 9; ++count) {
        const Ref<SceneObject> reserve = boss->Find("Reserve/" + std::to_string(count));
        const Ref<Engine::SpriteRenderer> picture = reserve ? reserve->GetComponent<Engine::SpriteRenderer>() : nullptr;
        EXPECT_TRUE(picture && picture->GetTexture()) << "the count " << count << " has no picture";
    }
    const Ref<SceneObject> name = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIQuestEffect26004Name");
    EXPECT_TRUE(name && name->GetComponent<Engine::Label>());
}

}  // namespace
}  // namespace Korvex
