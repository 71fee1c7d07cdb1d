// The lettered pitch names of the pitching screen's direction buttons, one picture for each kind of pitch of the
// master data, named by its id.
#include <string>

#include "pack/Generator.h"

namespace {

// The callback turns the pitch table into one YAML text, a header followed by one sprite entry per
// row, and hands it over in a single call at the end.
static Pack::Generator s_PitchNames{"PitchNames", [](Pack::Output& out) {
                                        if (!out.HasTable("master/pitches.yaml"))
                                            return;  // a project without pitches has no pitch names
                                        // Kept in a named local because the loop binds its rows by
                                        // reference.
                                        const Engine::Value table = out.Table("master/pitches.yaml");
                                        std::string yaml =
                                            "# The pitch names of the direction buttons, lettered.\n"
                                            "UIPitchNameAtlas:\n"
                                            "  $type: SpriteAtlas\n"
                                            "  sprites:\n";
                                        // Each row wraps its record under a "pitch" key. An empty
                                        // list leaves the header alone, and the atlas is still
                                        // written.
                                        for (const Engine::Value& row : table["pitches"].Items()) {
                                            const Engine::Value& pitch = row["pitch"];
                                            // The four-space indent nests the entry under
                                            // "sprites"; an id of 3 gives
                                            // ingame_text_breaking_ball_3, so ids must be unique
                                            // to keep the keys distinct. The colour needs its
                                            // quotes, since YAML would read a bare # there as a
                                            // comment.
                                            yaml += "    ingame_text_breaking_ball_" + pitch["id"].ToText() + ":\n" +
                                                    "      size: [176, 40]\n"
                                                    "      text: \"" +
                                                    pitch["name"].ToText() +
                                                    "\"\n"
                                                    "      fontSize: 26\n"
                                                    "      outline: 2\n"
                                                    "      outlineColor: \"#0b1326\"\n";
                                        }
                                        out.AddYaml("resources/Prefabs/UI/UIPitchNameAtlas", yaml);
                                    }};

}  // namespace
