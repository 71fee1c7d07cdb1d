/*
 * Shows the match effects page by page from three packed bundles. OnStarted opens the bundles once
 * and keeps them in m_Bundles, then shows the current page; OnNext steps to the next page and
 * wraps around. ShowPage destroys the copies of the page before, looks up each listed effect in
 * the open bundles, places a copy under the screen or the field and finally starts the particles.
 * A bundle or an effect that cannot be found is logged and skipped, so the rest of the page still
 * appears.
 */
#include "tests/content/code/gallery/EffectGallery.h"

#include <fstream>
#include <iterator>

#include "engine/assets/AssetNames.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/PackedContent.h"
#include "engine/base/Log.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/widgets/Label.h"

namespace Testing {

REGISTER(EffectGallery)

namespace {

struct Shown {
    // Has to match one of the bundles that OnStarted opens, otherwise the effect is reported as
    // absent.
    const char* bundle;
    const char* name;
    // Local position under the page's parent: metres on a field page, interface units on the
    // others. For example, 420 lies near the top of a banner page, while 0.8 is less than a metre
    // up in the ballpark.
    float x;
    float y;
};

struct GalleryPage {
    const char* caption;
    bool inField;  ///< in the ballpark, in metres, rather than in the interface
    std::vector<Shown> effects;
};

// The table is built on the first call and lives until the program ends, so references to its
// pages stay valid.
const std::vector<GalleryPage>& Pages() {
    static const std::vector<GalleryPage> pages = {
        {"判定のバナー",
         false,
         {{"Effects/ef-InGame", "ResultStrike", -180, 420},
          {"Effects/ef-InGame", "ResultBall", 180, 420},
          {"Effects/ef-InGame", "ResultOut", -180, 250},
          {"Effects/ef-InGame", "ResultSafe", 180, 250},
          {"Effects/ef-InGame", "ResultDoublePlay", 0, 90},
          {"Effects/ef-InGame", "ResultFinePlay", 0, -60},
          {"Effects/ef-InGame", "ResultFourBall", 0, -200},
          {"Effects/ef-InGame", "ResultGameSet", 0, -350},
          {"Effects/ef-InGame", "PitchingPerfect", -180, -500},
          {"Effects/ef-InGame", "PitchingGreat", 180, -500}}},
        {"対戦の演出", false, {{"Effects/ef-InGame", "StartVS", 0, 0}}},
        {"ホームラン",
         false,
         {{"Effects/ef-Homerun", "ef-20001", 0, 250}, {"Effects/ef-Homerun", "ef-20024", 0, -300}}},
        {"逆転・サヨナラ",
         false,
         {{"Effects/ef-Homerun", "ef-20012", 0, 250}, {"Effects/ef-Homerun", "ef-20034", 0, -300}}},
        {"打球と投球",
         true,
         {{"Effects/ef-InGame", "EffectHitHit", -1.0F, 0.8F},
          {"Effects/ef-InGame", "EffectHitHomerun", 1.0F, 0.8F},
          {"Effects/ef-InGame", "Tiring", -0.6F, -0.4F},
          {"Effects/ef-InGame", "CatchError", 0.6F, -1.6F}}},
        {"クエストの題名",
         false,
         {{"Effects/ef-Quest", "TitlePinball", 0, 450},
          {"Effects/ef-Quest", "TitleMeet", 0, 315},
          {"Effects/ef-Quest", "TitlePowerful", 0, 180},
          {"Effects/ef-Quest", "TitleStruck", 0, 45},
          {"Effects/ef-Quest", "TitleSniper", 0, -90},
          {"Effects/ef-Quest", "TitlePerfectPitch", 0, -225},
          {"Effects/ef-Quest", "TitleWeakPoint", 0, -360},
          {"Effects/ef-Quest", "TitleBunt", 0, -495}}},
        {"クエストの結果",
         false,
         {{"Effects/ef-Quest", "StruckTwoSuccess", 0, 330},
          {"Effects/ef-Quest", "ResultSuccess", 0, -60},
          {"Effects/ef-Quest", "ResultMiss", 0, -400}}},
        {"クエストの盤",
         false,
         {{"Effects/ef-Quest", "BoardSingleH", 0, 440},
          {"Effects/ef-Quest", "BoardDoubleH", 0, 220},
          {"Effects/ef-Quest", "BoardTripleH", 0, 0},
          {"Effects/ef-Quest", "BoardOut", 0, -220},
          {"Effects/ef-Quest", "BoardDoublePlay", 0, -440}}},
        {"クエストのボス",
         false,
         {{"Effects/ef-Quest", "BossAppearBack", 0, 0}, {"Effects/ef-Quest", "BossAppear", 0, 0}}},
        {"ミッション",
         false,
         {{"Effects/ef-Quest", "MissionComplete", 0, 300}, {"Effects/ef-Quest", "MissionFailed", 0, -300}}},
    };
    return pages;
}

}  // namespace

void EffectGallery::OnStarted() {
    for (const char* bundle : {"Effects/ef-InGame", "Effects/ef-Homerun", "Effects/ef-Quest"}) {
        const auto file = Engine::PackedContent::Directory() / Engine::PackedContent::kBundleFolder /
                          Engine::AssetNames::BundleFile(bundle);
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. A file that cannot be read leaves the buffer empty.
        Engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (const std::shared_ptr<Engine::Bundle> opened = Engine::Bundle::Open(std::move(bytes))) {
            m_Bundles.push_back(opened);
        } else {
            Engine::Log::Error("the effect gallery cannot open " + file.string());
        }
    }
    ShowPage();
}

void EffectGallery::OnNext() {
    // With ten pages, index 9 gives (9 + 1) % 10 = 0 and the gallery starts over.
    m_PageIndex = (m_PageIndex + 1) % static_cast<int>(Pages().size());
    ShowPage();
}

void EffectGallery::ShowPage() {
    // The old copies go before the new ones are made, so effects of two pages never overlap. The
    // bundles stay open for the next page.
    for (const Engine::Ref<Engine::SceneObject>& made : m_Made) Engine::DestroyImmediate(made);
    m_Made.clear();
    const GalleryPage& page = Pages()[m_PageIndex];
    if (m_Caption) m_Caption->SetText(page.caption);
    for (const Shown& shown : page.effects) {
        Engine::Ref<Engine::SceneObject> source;
        for (const std::shared_ptr<Engine::Bundle>& bundle : m_Bundles) {
            // Both sides are compared as bundle file names, since the table holds the bundle's
            // path and not the name of its file.
            if (bundle->FileName() != Engine::AssetNames::BundleFile(shown.bundle)) continue;
            source = Engine::TemplateRoot(bundle->Load(shown.name, Engine::AssetType::Of<Engine::SceneObject>()));
        }
        if (!source) {
            Engine::Log::Error(std::string("the effect gallery has no ") + shown.name);
            // Skipping here also keeps empty references out of m_Made, which the loops over it
            // rely on.
            continue;
        }
        const Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(source, page.inField ? m_Field : m_Screen);
        copy->SetLocalPosition({shown.x, shown.y, 0});
        // Only interface copies are moved to this layer; copies in the field keep the layers of
        // their template.
        if (!page.inField) copy->SetLayerRecursively(9);
        // The versus screen shows one disc of each side's club.
        for (const char* disc : {"logoRoot/logoL/team_logo/prd_swish_1", "logoRoot/logoR/team_logo/prd_swish_5"}) {
            // Both paths are tried on every copy; an effect without such a child is left as it is.
            if (const Engine::Ref<Engine::SceneObject> shown = copy->Find(disc)) shown->SetActive(true);
        }
        m_Made.push_back(copy);
    }
    // The ballpark's bursts wait for a contact; here they play at once.
    for (const Engine::Ref<Engine::SceneObject>& made : m_Made) {
        for (const auto& particles : made->GetComponentsInChildren<Engine::ParticleSystem>()) particles->Play(false);
    }
}

}  // namespace Testing
