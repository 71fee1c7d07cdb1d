// The pictures that the quest effects swap in at run time: the boss cut-in's count, one digit a picture, in the
// stroke font, which the cut-in keeps in reserve and copies onto its count.
#include <string>

#include "pack/Generator.h"
#include "pack/generators/StrokeFont.h"

namespace {

constexpr Pack::StrokeFont::Palette kBossCount{"#ffe3e3", "#ff2a3c", "#2a0006"};

}  // namespace

static Pack::Generator s_QuestEffectWords{"QuestEffectWords", [](Pack::Output& out) {
                                              for (int digit = 0; digit <= 9; ++digit) {
                                                  const std::string word = std::to_string(digit);
                                                  out.AddSvg("bundles/Effects/ef-Quest/boss-count-" + word,
                                                             Pack::StrokeFont::WordSvg(word, kBossCount));
                                              }
                                          }};
