/*
 * Checks two promises of Material: each change gives it a revision not seen before, and the list
 * lookups GetVectors, GetMatrices and GetTextures give the same values as asking for each name
 * singly. Sample() builds a material with some names set and others not, and ExpectListsAsByName()
 * compares both ways of looking up. The tests call it before a change as well as after, because a
 * result kept from the first lookup can only turn out stale if there was a first lookup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Codec.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// A list of each kind of name: the main ones, a property with a default, one that is set, and one that is not.
const Material::NameList& Vectors() {
    // Results come in the order of the names, and tests below index them: 0 is _Color and 2 is
    // _Glow.
    return Material::NameList::Of({"_Color", "_RimMin", "_Glow", "_Missing"});
}
// Sample() sets _Flatten and leaves _Missing unset.
const Material::NameList& Matrices() {
    return Material::NameList::Of({"_Flatten", "_Missing"});
}
// Sample() sets only _MaskTex of these.
const Material::NameList& Textures() {
    return Material::NameList::Of({"_MainTex", "_MaskTex", "_Missing"});
}
/// More than are kept in place.
const Material::NameList& ManyTextures() {
    // Twice as many names as Textures() has, in another order. It includes _Glow, which Sample()
    // sets as a number, so a texture is also asked for under a name that holds something else.
    return Material::NameList::Of({"_Missing", "_MaskTex", "_BaseTex", "_ReflectTex", "_Glow", "_MainTex"});
}

/// What the lists should give, looked up by name one at a time.
struct ByName {
    std::vector<Vector4> vectors;
    std::vector<Matrix4> matrices;
    // Plain addresses, used only for comparing; they keep no texture alive.
    std::vector<const Texture*> textures;

    ByName(const Material& material, const Material::NameList& textureNames) {
        for (const std::string& name : Vectors().Names()) {
            vectors.push_back(material.GetVector(name));
        }
        for (const std::string& name : Matrices().Names()) {
            matrices.push_back(material.GetMatrix(name));
        }
        for (const std::string& name : textureNames.Names()) {
            textures.push_back(material.GetTexture(name).get());
        }
    }
};

// Works out the expected values afresh from the material as it stands, so a caller needs no table
// of expected results after a change. The `after` text says in a failure which change came before.
void ExpectListsAsByName(const Material& material, const std::string& after,
                         const Material::NameList& textureNames = Textures()) {
    const ByName expected(material, textureNames);
    const auto vectors = material.GetVectors(Vectors());
    const auto matrices = material.GetMatrices(Matrices());
    const auto textures = material.GetTextures(textureNames);
    // Copied into vectors so that length, order and each element are compared at once.
    EXPECT_EQ(std::vector(vectors.begin(), vectors.end()), expected.vectors) << after;
    EXPECT_EQ(std::vector(matrices.begin(), matrices.end()), expected.matrices) << after;
    EXPECT_EQ(std::vector(textures.begin(), textures.end()), expected.textures) << after;
}

// Every call makes a new texture, so two samples differ in the address held under _MaskTex even
// though their values are alike.
std::shared_ptr<Material> Sample() {
    auto material = std::make_shared<Material>("Toon/KORVEX_chr");
    material->SetFloat("_Glow", 0.25f);
    material->SetMatrix("_Flatten", Matrix4::Translate({1, 2, 3}));
    material->SetTexture("_MaskTex", std::make_shared<Texture>(Image(1, 1, Color32(1, 2, 3, 4))));
    return material;
}

// Setting a value to what it already was counts as a change too: the cases "SetShader to the same"
// and "SetFloat to the same value" must also give a new revision.
TEST(MaterialTest, EveryChangeGivesARevisionNeverSeenBeforeAndTheListsFollowIt) {
    const auto texture = std::make_shared<Texture>(Image(1, 1, Color32(9, 9, 9, 9)));
    const std::vector<std::pair<std::string, std::function<void(Material&)>>> changes{
        {"SetShader by pointer", [](Material& m) { m.SetShader(Shader::Find("Lit/Opaque")); }},
        {"SetShader by name", [](Material& m) { m.SetShader("Unlit/Texture"); }},
        {"SetShader to the same", [](Material& m) { m.SetShader(m.GetShader()); }},
        {"SetRenderQueue", [](Material& m) { m.SetRenderQueue(3001); }},
        {"SetFloat on a default", [](Material& m) { m.SetFloat("_RimMin", 0.5f); }},
        {"SetFloat on one set", [](Material& m) { m.SetFloat("_Glow", 0.75f); }},
        {"SetFloat to the same value", [](Material& m) { m.SetFloat("_Glow", 0.25f); }},
        {"SetFloat on a new name", [](Material& m) { m.SetFloat("_Missing", 2); }},
        {"SetVector", [](Material& m) { m.SetVector("_Glow", Vector4(1, 2, 3, 4)); }},
        {"SetVector on the main colour", [](Material& m) { m.SetVector("_Color", Vector4(0, 1, 0, 1)); }},
        {"SetColor by name", [](Material& m) { m.SetColor("_Color", Color(0, 0, 1, 1)); }},
        {"SetColor", [](Material& m) { m.SetColor(Color(1, 0, 1, 1)); }},
        {"SetMatrix", [](Material& m) { m.SetMatrix("_Flatten", Matrix4::Scale({2, 2, 2})); }},
        {"SetMatrix over a number", [](Material& m) { m.SetMatrix("_Glow", Matrix4::Identity()); }},
        {"SetTexture", [&](Material& m) { m.SetTexture("_MaskTex", texture); }},
        {"SetTexture to none", [](Material& m) { m.SetTexture("_MaskTex", nullptr); }},
        {"SetTexture on the main one", [&](Material& m) { m.SetTexture("_MainTex", texture); }},
        {"SetMainTexture", [&](Material& m) { m.SetMainTexture(texture); }},
        {"SetMainTextureOffset", [](Material& m) { m.SetMainTextureOffset({0.5f, 0}); }},
        {"SetMainTextureScale", [](Material& m) { m.SetMainTextureScale({2, 1}); }},
        {"fields read by reflection, then OnLoaded",
         [](Material& m) {
             // Reading through reflection fills the fields without going through the setters, so
             // OnLoaded() has to follow it before the lists are looked up again.
             ReadContext context(Style::Content);
             m.Reflect().Read(Value::Map({{"color", ToValue(Color(0.5f, 0.5f, 0.5f, 1))},
                                          {"properties", Value::Map({{"_Glow", 0.125}, {"_RimMin", 0.0625}})}}),
                              context);
             // A failed ASSERT leaves only this lambda, not the test around it.
             ASSERT_EQ(context.FailureCount(), 0);
             m.OnLoaded();
         }},
        {"copied over from another", [](Material& m) { m = *Sample(); }},
        {"moved away", [](Material& m) { Material taken = std::move(m); }},
    };
    // Shared by both rounds and all materials, so a revision must be new among every one met so
    // far and not just within its own material.
    std::set<uint64_t> seen;
    for (const Material::NameList* textureNames : {&Textures(), &ManyTextures()}) {
        for (const auto& [what, change] : changes) {
            // A new sample for each case, so that no change builds on the one before.
            const std::shared_ptr<Material> material = Sample();
            // Looked up first, so that they are kept, to be looked up again.
            ExpectListsAsByName(*material, "before: " + what, *textureNames);
            // Put into the set before the change, so going back to the old revision would fail as
            // well.
            const uint64_t before = material->Revision();
            seen.insert(before);
            change(*material);
            EXPECT_NE(material->Revision(), before) << what;
            EXPECT_FALSE(seen.contains(material->Revision())) << what;
            seen.insert(material->Revision());
            // For "moved away" this looks up a material that was moved from, which must still give
            // matching answers both ways.
            ExpectListsAsByName(*material, what, *textureNames);
        }
    }

    // Loading counts as a change even when it has no properties to set again.
    Material plain("Unlit/Texture");
    ExpectListsAsByName(plain, "before loading");
    const uint64_t before = plain.Revision();
    ReadContext context(Style::Content);
    // The map has no "properties" entry, unlike the reflection case above; the colour alone is
    // read.
    plain.Reflect().Read(Value::Map({{"color", ToValue(Color(0.5f, 0.5f, 0.5f, 1))}}), context);
    plain.OnLoaded();
    EXPECT_NE(plain.Revision(), before);
    // Index 0 is _Color, so the colour read into the field has to show under that name and not the
    // one looked up before loading.
    EXPECT_EQ(plain.GetVectors(Vectors())[0], Vector4(0.5f, 0.5f, 0.5f, 1));
}

TEST(MaterialTest, ACopySharesTheRevisionUntilEitherChanges) {
    const std::shared_ptr<Material> original = Sample();
    // Looked up before copying, so that the copies are taken from a material that has already
    // answered these lists.
    ExpectListsAsByName(*original, "the original");
    const std::shared_ptr<Material> clone = original->Clone();
    // Clone() and the copy constructor are checked side by side.
    Material copy(*original);
    EXPECT_EQ(clone->Revision(), original->Revision());
    EXPECT_EQ(copy.Revision(), original->Revision());
    ExpectListsAsByName(*clone, "a clone");

    clone->SetFloat("_Glow", 0.5f);
    EXPECT_NE(clone->Revision(), original->Revision());
    // The change to the clone must leave the other two alone, so they still share one revision.
    EXPECT_EQ(copy.Revision(), original->Revision());
    // Index 2 is _Glow; a single number reads as a vector with it in x and zeros after it, so 0.25
    // becomes (0.25, 0, 0, 0).
    EXPECT_EQ(original->GetVectors(Vectors())[2], Vector4(0.25f, 0, 0, 0));
    EXPECT_EQ(clone->GetVectors(Vectors())[2], Vector4(0.5f, 0, 0, 0));
    ExpectListsAsByName(*original, "the original, after the clone changed");
}

TEST(MaterialTest, ListsOfTheSameNamesAreOneAndAMaterialKeepsEachListApart) {
    // The addresses are compared: asking twice for the same names gives one list object, while the
    // same names in another order give another.
    EXPECT_EQ(&Material::NameList::Of({"_Color", "_Glow"}), &Material::NameList::Of({"_Color", "_Glow"}));
    EXPECT_NE(&Material::NameList::Of({"_Color", "_Glow"}), &Material::NameList::Of({"_Glow", "_Color"}));

    // Two lists read in turn from one unchanged material each give their own values.
    const std::shared_ptr<Material> material = Sample();
    const Material::NameList& glowFirst = Material::NameList::Of({"_Glow", "_Color"});
    // The revision stays the same throughout, so it cannot tell the two lists apart. In the second
    // round both have been looked up already, and each must still give its own first entry: _Glow
    // at 0.25 for one, _Color in white for the other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(material->GetVectors(glowFirst)[0], Vector4(0.25f, 0, 0, 0));
        EXPECT_EQ(material->GetVectors(Vectors())[0], Vector4(1, 1, 1, 1));
    }
}

}  // namespace
}  // namespace Engine
