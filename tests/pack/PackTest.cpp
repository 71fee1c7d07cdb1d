/*
 * Packs small projects written into a temporary directory, then checks the reported errors, the
 * output files and the objects that an engine loads back from them. The fixture ties the steps
 * together: a test writes sources with Add, calls Pack, which restarts the engine on the output
 * and returns the errors, and then compares or loads. The probe components, the size check, the
 * required-field rule and the TestDots generator are namespace-scope registrations that the packed
 * YAML and the packer refer to by name. Expanded goes round the packer and runs the Expander alone
 * on YAML text.
 */
#include <fstream>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/PackedContent.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Encoding.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handler.h"
#include "engine/storage/Files.h"
#include "pack/Check.h"
#include "pack/Diagnostics.h"
#include "pack/Expander.h"
#include "pack/Generator.h"
#include "pack/Packer.h"
#include "pack/Yaml.h"
#include "tests/support/EngineTest.h"

namespace Pack {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Value;

// Has a field for each kind of reference the tests resolve: an object, a component, a picture, a
// data asset and a method, beside plain values. YAML may leave out the prefix, so the key width
// fills m_Width, while errors give the full field name.
class PackProbe final : public Engine::Component {
public:
    // Leaving this out of the YAML is an error in itself, so a PackProbe in a project that should
    // pack has to name a target.
    Engine::Required<SceneObject> m_Target;
    Ref<PackProbe> m_Other;
    std::shared_ptr<Engine::Texture> m_Picture;
    std::shared_ptr<Engine::DataAsset> m_Data;
    Engine::Handler m_OnClick;
    int m_Width = 0;
    std::string m_Text;

    // Leaves a visible trace of the call: a probe packed with width 2 reads 3 after its handler
    // has run once.
    void OnOk() { ++m_Width; }

    // OnOk is listed beside the fields because onClick names its method as text.
    REFLECT(PackProbe, Component, m_Target, m_Other, m_Picture, m_Data, m_OnClick, m_Width, m_Text, OnOk)
};

REGISTER(PackProbe)

/// Checked by the tests' own check and required fields.
class CheckedProbe final : public Engine::Component {
public:
    int m_Size = 0;
    int m_Depth = 0;

    REFLECT(CheckedProbe, Component, m_Size, m_Depth)
};

REGISTER(CheckedProbe)

const Check<CheckedProbe> s_PositiveSizes{[](CheckedProbe& probe, CheckContext& context) {
    // Zero passes, so a probe whose size was never written, and which keeps the default 0, raises
    // only the required-field error and not this one as well.
    if (probe.m_Size < 0) {
        context.Error("a size below zero in " + context.AssetPath());
    }
}};
// The rule asks whether the field was written, not what it holds: the default 0 of m_Size does not
// satisfy it.
const RequiredFields s_Sizes{"CheckedProbe", {"m_Size"}};

/// A generator of the tests' own: three dots, made from a table.
const Generator s_TestDots{"TestDots", [](Output& out) {
                               // The path is relative to the content folder; the fixture writes
                               // this table there for every test, since every Pack runs this
                               // generator.
                               const Value table = out.Table("tables/test-dots.yaml");
                               // With count 3 the text becomes "Dots: {/Dot$i: {$repeat: 3}}",
                               // which expands to three children under Dots.
                               out.AddYaml("resources/Generated/Dots",
                                           "Dots: {/Dot$i: {$repeat: " + table["count"].ToText() + "}}");
                           }};

// The width differs from the height, so a loaded width of 4 shows that the picture kept its
// proportions the right way round.
constexpr std::string_view kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="#f00"/></svg>)";

class PackTest : public Testing::EngineTest {
protected:
    PackTest() : m_Project(TempDirectory() / "project"), m_Output(TempDirectory() / "out") {
        // Many tests cause errors on purpose. The setting is static and outlives the fixture, so
        // the destructor turns printing on again.
        Diagnostics::SetPrinting(false);
        Add("content/text/core.yaml", "HELLO: こんにちは\n");
        Add("content/tables/test-dots.yaml", "count: 3\n");
    }
    ~PackTest() override {
        // The content directory and the diagnostics are shared by the whole process; without this,
        // later tests would look for content in this test's output and find its errors.
        Engine::PackedContent::SetDirectory(m_Before);
        Diagnostics::Clear();
        Diagnostics::SetPrinting(true);
    }

    void Add(const std::string& path, std::string_view text) {
        // The call gives a value that is false on success. A failed assertion leaves only Add, not
        // the test that called it.
        ASSERT_FALSE(Engine::Files::WriteAtomically(m_Project / path, Engine::AsBytes(text)));
    }
    /// Packs, and gives a fresh engine that loads from the output.
    std::vector<std::string> Pack(bool force = true) {
        // The game's generators make the game's content, which these small projects do not need.
        PackContent({m_Project, m_Output, force, {"TestDots"}});
        // The restart keeps assets loaded from an earlier pack from answering in place of the new
        // output. With force false the packer may leave an up-to-date output as it is.
        RestartEngine();
        Engine::PackedContent::SetDirectory(m_Output);
        // These are the errors of the latest pack alone: a good pack straight after a failed one
        // gives an empty list.
        return Diagnostics::Errors();
    }

    std::filesystem::path m_Project;
    std::filesystem::path m_Output;
    // Read while the fixture is being constructed, before any Pack points the engine at the test's
    // output.
    std::filesystem::path m_Before = Engine::PackedContent::Directory();
};

TEST_F(PackTest, FaultsNameTheFileTheLineAndTheField) {
    Add("content/resources/Prefabs/Bad.yaml",
        "Bad:\n"                                                                   // 1
        "  PackProbe:\n"                                                           // 2
        "    target: .\n"                                                          // 3
        "    m_Widht: 3\n"                                                         // 4
        "  /Child:\n"                                                              // 5
        "    PackProbe: {target: Nowhere}\n"                                       // 6
        "    NoSuchComponent: {}\n"                                                // 7
        "  /Other:\n"                                                              // 8
        "    PackProbe: {target: ., picture: \"@Missing\", onClick: OnNothing}\n"  // 9
        "  /Unset: {PackProbe: {width: $nothing}}\n"                               // 10
        "  /Used: {$use: NoPart}\n");                                              // 11
    Add("content/text/more.yaml", "BYE: さようなら\nHELLO: やあ\n");
    // Neither call forces a pack, so the second may use what the first one cached and must still
    // report the same positions.
    const std::vector<std::string> errors = Pack(false);
    EXPECT_EQ(Pack(false), errors) << "from the cache, with the same lines";
    const std::string file = "content/resources/Prefabs/Bad.yaml:";
    // A superset is enough here: further errors that follow from the same faults do not fail the
    // test.
    EXPECT_THAT(errors,
                testing::IsSupersetOf({
                    file + "4: error: PackProbe: unknown field 'm_Widht'",
                    file + "6: error: PackProbe.m_Target: 'Nowhere' leads to no Engine::SceneObject",
                    file + "7: error: unknown component class 'NoSuchComponent'",
                    file + "9: error: PackProbe.m_Picture: there is no asset 'Missing'",
                    file + "9: error: PackProbe.m_OnClick: '^' leads to no component with the method "
                           "'OnNothing'",
                    file + "10: error: unknown variable '$nothing'",
                    file + "10: error: PackProbe: required field 'm_Target' is not set",
                    file + "11: error: there is no part 'NoPart'",
                    std::string("content/text/more.yaml:2: error: the text HELLO is also at content/text/core.yaml:1"),
                }));
    EXPECT_FALSE(std::filesystem::exists(m_Output / "resources.pack")) << "nothing is written after a fault";
}

TEST_F(PackTest, AScenePackedFromSeveralFilesIsReportedAtEachFileAfterTheFirstByName) {
    // The shuffled order keeps the result from being right merely because files were visited as
    // they were written.
    const std::vector<std::string> names = {"e", "b", "f", "a", "d", "c"};  // written out of order
    for (const std::string& name : names) {
        Add("content/scenes/" + name + ".yaml", "Same: {}\n");
    }
    // File a comes first by name and keeps the asset name, so it has no error; b to f get one
    // each, in that order.
    std::vector<std::string> expected;
    for (const std::string name : {"b", "c", "d", "e", "f"}) {
        expected.push_back("content/scenes/" + name + ".yaml:1: error: there are two assets named Scenes/Same");
    }
    EXPECT_EQ(Pack(), expected);
}

Value Expanded(std::string_view parts, std::string_view yaml) {
    const Value partFile = ParseYaml(parts, "parts.yaml");
    // Parts are looked up by their top-level key, so a single YAML text can supply several of
    // them.
    std::map<std::string, Value, std::less<>> byName;
    for (size_t i = 0; i < partFile.Size(); ++i) {
        byName[partFile.Keys()[i]] = partFile.At(i);
    }
    // The small theme gives the expressions something to read: $color.accent is '#ff8000' and
    // $sizes.0 is 10.
    const Expander expander(ParseYaml("color: {accent: '#ff8000'}\nsizes: [10, 20]", "theme.yaml"), byName);
    return expander.ExpandFile(ParseYaml(yaml, "file.yaml"));
}

TEST_F(PackTest, PartsTakeParametersAndAreLaidOverAsDocumented) {
    const std::string_view parts = R"(
Button:
  $params: {text: "", w: 280, h: $(w/4), onClick: ~}
  Sprite: {size: [$w, $h], color: $color.accent}
  Button: {onClick: $onClick}
  /Label: {Label: {text: $text}}
  /Frame: {/Title: {Label: {text: frame}}}
  /Shadow: {Sprite: {}}
)";
    // A default may use another parameter: h is w/4, so 200 gives 50 and the default 280 gives 70.
    // In a repeat i counts from 0 and n from 1. The $if drops i = 0; i = 1 gives 1*12-80 = -68 and
    // "No.02", i = 2 gives -56 and "No.03", and $$ becomes a single $.
    const Value result = Expanded(parts, R"yaml(
$vars: {gap: 12}
Dialog:
  /Ok: {$use: Button, text: OK, w: 200, pos: [0, -120], /Shadow: $remove, /Frame/Title: {Label: {text: title}}}
  /Plain: {$use: Button}
  /Dot$i: {$repeat: 3, $if: $(i>0), pos: ["$(i*gap-80)", 0], Label: {text: "No.$(n|2) $$"}}
  /Row: {$repeat: {row: [a, b]}, Items: $row}
  Sizes: {first: $sizes.0, list: "$(sizes[1]+1)", pick: "$(gap > 10 ? 'wide' : 'narrow')"}
)yaml");
    // A null parameter leaves its field out, hence the empty Button. Both rounds of the Row repeat
    // write the same key, so the later one, b, remains.
    const Value expected = ParseYaml(R"(
Dialog:
  /Ok:
    Sprite: {size: [200, 50], color: '#ff8000'}
    Button: {}
    /Label: {Label: {text: OK}}
    /Frame: {/Title: {Label: {text: title}}}
    pos: [0, -120]
  /Plain:
    Sprite: {size: [280, 70], color: '#ff8000'}
    Button: {}
    /Label: {Label: {text: ''}}
    /Frame: {/Title: {Label: {text: frame}}}
    /Shadow: {Sprite: {}}
  /Dot1: {pos: [-68, 0], Label: {text: "No.02 $"}}
  /Dot2: {pos: [-56, 0], Label: {text: "No.03 $"}}
  /Row: {Items: b}
  Sizes: {first: 10, list: 21, pick: wide}
)",
                                     "expected.yaml");
    EXPECT_EQ(Engine::EncodeJson(result), Engine::EncodeJson(expected));
    EXPECT_TRUE(Diagnostics::Errors().empty());
}

TEST_F(PackTest, APackedTreeRoundTripsThroughBundlesAndResources) {
    // The part's width defaults to 1, so the 7 read back from the icon proves that the argument
    // was passed on.
    Add("content/parts/common.yaml", "Probe: {$params: {width: 1}, PackProbe: {target: ., width: $width}}\n");
    Add("content/resources/Art/Ball.svg", kSvg);
    // The root's layer is written after its children and still reaches Icon, while Own keeps the 2
    // it sets itself. Icon's own block replaces the part's target with /Icon, a path that starts
    // at the root.
    Add("content/resources/Prefabs/Row.yaml",
        "Row:\n"
        "  PackProbe: {target: Icon, other: \"#Icon\", picture: \"@Art/Ball\", onClick: OnOk, width: 2,\n"
        "             data: {data: [1, 2]}}\n"
        "  /Icon: {$use: Probe, width: 7, pos: [1, 2], PackProbe: {target: /Icon}}\n"
        "  /Own: {layer: 2}\n"
        "  layer: 5\n");
    // The bundle takes its name from the folder. $aliases lets other bundle names lead to it, and
    // $answers gives the patterns of asset names that it responds to.
    Add("content/bundles/UI/Dialog/Dialog.yaml",
        "$aliases: [UI/GlobalFooter/*]\n"
        "Dialog: {PackProbe: {target: ., picture: \"@icon\", text: Japanese テキスト}, $answers: [Dialog*]}\n");
    Add("content/bundles/UI/Dialog/icon.svg", kSvg);
    Add("content/bundles/Empty/Empty.yaml", "{}\n");
    Add("content/master/clubs.yaml", "clubs: [{id: 1}]\n");
    Add("content/web/index.html", "<p>hi</p>");
    ASSERT_THAT(Pack(), testing::IsEmpty());

    // Built-in resources, by path.
    const Ref<SceneObject> row = Engine::Resources::Load<SceneObject>("prefabs/row");
    ASSERT_TRUE(row);
    const Ref<SceneObject> copy = Engine::Instantiate(row);
    const Ref<PackProbe> probe = copy->GetComponent<PackProbe>();
    const Ref<SceneObject> icon = copy->Find("Icon");
    // Compared within the copy: the reference has to lead to the copy's own Icon, not to the one
    // in the loaded prefab.
    EXPECT_EQ(probe->m_Target, icon);
    // The same "#Icon" text yields a component here, because the type of the field decides what is
    // looked up on the object.
    EXPECT_EQ(probe->m_Other, icon->GetComponent<PackProbe>());
    EXPECT_EQ(probe->m_Picture->Width(), 4);
    ASSERT_TRUE(probe->m_Data) << "an asset written in place";
    EXPECT_EQ(probe->m_Data->data, Value::Array({1, 2}));
    EXPECT_EQ(icon->Layer(), 5) << "children inherit the layer";
    EXPECT_EQ(copy->Find("Own")->Layer(), 2);
    EXPECT_EQ(icon->LocalPosition(), Engine::Vector3(1, 2, 0));
    EXPECT_EQ(icon->GetComponent<PackProbe>()->m_Width, 7);
    EXPECT_EQ(icon->GetComponent<PackProbe>()->m_Target, icon);
    // Runs OnOk on the copied probe, which raises its width from 2 to 3.
    probe->m_OnClick();
    EXPECT_EQ(probe->m_Width, 3);
    EXPECT_EQ(Engine::Resources::Load<SceneObject>("Generated/Dots")->ChildCount(), 3) << "made by a generator";
    EXPECT_TRUE(Engine::Resources::Load("Data/MessageData"));

    // The manifest and the bundles.
    const std::filesystem::path bundles = m_Output / Engine::PackedContent::kBundleFolder;
    // The manifest is stored as an asset in a bundle of its own, so it is opened in the same way
    // as the others.
    const auto manifestBundle =
        Engine::Bundle::Open(*Engine::Files::Read(bundles / Engine::PackedContent::kManifestFile));
    ASSERT_TRUE(manifestBundle);
    const auto manifest = manifestBundle->Load<Engine::BundleManifest>(Engine::BundleManifest::kAssetName);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Resolve("ui__dialog__dialog.abpack"), "ui__dialog.abpack");
    EXPECT_EQ(manifest->Resolve("ui__dialog__dialogs.abpack"), "ui__dialog.abpack");
    EXPECT_EQ(manifest->Resolve("ui__globalfooter__menu.abpack"), "ui__dialog.abpack");
    EXPECT_NE(manifest->HashOf("empty.abpack"), std::string(32, '0'));
    const auto dialogBundle = Engine::Bundle::Open(*Engine::Files::Read(bundles / "ui__dialog.abpack"));
    ASSERT_TRUE(dialogBundle);
    const Ref<PackProbe> dialog = dialogBundle->Load<PackProbe>("Dialogue");
    ASSERT_TRUE(dialog) << "answers to its pattern";
    // The drawing was added as icon.svg and is loaded as icon.png. Comparing the pointers also
    // shows that the bundle hands out one shared texture, not a second copy.
    EXPECT_EQ(dialog->m_Picture, dialogBundle->Load<Engine::Texture>("icon.png"));
    EXPECT_EQ(dialog->m_Text, "Japanese テキスト");

    EXPECT_TRUE(std::filesystem::exists(m_Output / "web/index.html"));
    const Value master =
        Engine::DecodeMessagePack(Engine::AsText(*Engine::Files::Read(m_Output / Engine::PackedContent::kMasterFile)));
    EXPECT_EQ(master["clubs"].At(0)["id"], Value(1));

    // Nothing changed: nothing is packed again.
    const auto written = std::filesystem::last_write_time(m_Output / ".pack-stamp");
    // Removing an output makes a repack visible: packing again would bring the file back, and the
    // unchanged stamp time confirms that nothing ran.
    std::filesystem::remove(m_Output / "resources.pack");
    EXPECT_THAT(Pack(false), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(m_Output / "resources.pack"));
    EXPECT_EQ(std::filesystem::last_write_time(m_Output / ".pack-stamp"), written);
}

TEST_F(PackTest, OnlyTheCodeThatThePackingReadsPacksAgain) {
    // The two includes decide what counts as packer code: through them the .cpp files of Dots and
    // Log matter, though this file names only their headers.
    Add("pack/generators/Dots.cpp", "#include \"src/tables/Dots.h\"\n#include \"engine/base/Log.h\"\n");
    Add("src/tables/Dots.h", "int Dots();\n");
    Add("src/tables/Dots.cpp", "int Dots() { return 3; }\n");
    Add("src/match/flow/State.h", "struct State;\n");
    Add("src/match/flow/State.cpp", "// a state of the match\n");
    ASSERT_THAT(Pack(false), testing::IsEmpty());
    // A missing stamp reads as empty text.
    const auto stamp = [this] { return Engine::Files::ReadText(m_Output / ".pack-stamp").value_or(""); };
    const struct {
        const char* file;
        bool packsAgain;
    } cases[] = {
        {"src/match/flow/State.cpp", false},  // game code that no packer file includes
        {"src/match/flow/State.h", true},     // a game header, which may hold a reflection table
        {"src/tables/Dots.cpp", true},        // the body of a header that a generator includes
        {"pack/generators/Dots.cpp", true},  {"engine/base/Log.cpp", true}, {"content/text/core.yaml", true},
    };
    // The cases share one project and their changes add up, so the stamp is read anew before each
    // of them.
    for (const auto& change : cases) {
        const std::string before = stamp();
        const std::string comment = std::string_view(change.file).ends_with(".yaml") ? "# changed\n" : "// changed\n";
        // The comment is put before the old text, so the bytes change and the meaning does not.
        // Log.cpp does not exist in the project yet; its case creates it with the comment alone.
        Add(change.file, comment + Engine::Files::ReadText(m_Project / change.file).value_or(""));
        EXPECT_THAT(Pack(false), testing::IsEmpty()) << change.file;
        EXPECT_EQ(stamp() != before, change.packsAgain) << change.file;
    }
}

TEST_F(PackTest, AFailedPackIsPackedAgainOnceTheFaultIsMended) {
    Add("content/master/clubs.yaml", "clubs: [{id: 1}]\n");
    Add("content/master/rules.yaml", "pvpRules: [{historySize: 20}]\n");
    ASSERT_THAT(Pack(false), testing::IsEmpty());
    const auto master = [this] {
        // Decoded afresh at each call, so every check sees the file as the latest pack left it.
        return Engine::DecodeMessagePack(Engine::AsText(
            Engine::Files::Read(m_Output / Engine::PackedContent::kMasterFile).value_or(Engine::Bytes())));
    };
    ASSERT_EQ(master()["pvpRules"].At(0)["historySize"], Value(20));

    // A table that does not parse fails the pack, whatever it wrote; put back as it was, it is packed again.
    Add("content/master/rules.yaml", "pvpRules: [{historySize: 20}\n");
    EXPECT_THAT(Pack(false), testing::Not(testing::IsEmpty()));
    // Without a stamp the next unforced pack cannot take the output for current, even though the
    // sources are then the same as at the first, good pack.
    EXPECT_FALSE(std::filesystem::exists(m_Output / ".pack-stamp"));
    Add("content/master/rules.yaml", "pvpRules: [{historySize: 20}]\n");
    EXPECT_THAT(Pack(false), testing::IsEmpty());
    EXPECT_EQ(master()["pvpRules"].At(0)["historySize"], Value(20));
    // The table that was never touched has to be there too, since both share one output file.
    EXPECT_EQ(master()["clubs"].At(0)["id"], Value(1));
}

TEST_F(PackTest, ChecksSeeEveryComponentOfTheirClass) {
    Add("content/resources/Prefabs/Checked.yaml",
        "Checked:\n"
        "  CheckedProbe: {size: -1}\n"
        "  /Child: {CheckedProbe: {depth: 2}}\n"
        "  /Fine: {CheckedProbe: {size: 3}}\n");
    // The list has to match in full, so the probe under Fine, with size 3, must add no error. The
    // root fails the check with -1, and the child without a size fails the required field.
    EXPECT_THAT(Pack(), testing::UnorderedElementsAre(
                            "content/resources/Prefabs/Checked.yaml:2: error: a size below zero in Prefabs/Checked",
                            "content/resources/Prefabs/Checked.yaml:3: error: CheckedProbe: required field 'm_Size' is "
                            "not set"));
}

TEST_F(PackTest, BuiltInAssetsCannotReferToBundles) {
    // The picture does exist in a bundle, so the error can only concern the direction of the
    // reference and not a missing asset.
    Add("content/bundles/UI/icon.svg", kSvg);
    Add("content/resources/Prefabs/Row.yaml", "Row: {PackProbe: {target: ., picture: \"@UI/icon\"}}\n");
    EXPECT_THAT(Pack(), testing::ElementsAre(
                            testing::HasSubstr("Row.yaml:1: error: built-in assets can refer only to built-in ones")));
}

}  // namespace
}  // namespace Pack
