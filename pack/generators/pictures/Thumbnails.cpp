// The small face of each card that the player icons show: the head and cap of the player in his club's colours, with
// his own hair colour, over a plate of the club's colour. One bundle a card, named after the card's id.
#include <string>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/Cards.h"
#include "pack/generators/ClubColours.h"

namespace {

/// A few skin tones, chosen by the card's id so that a team does not look cloned.
constexpr const char* kSkins[] = {"#f2c9a0", "#e8b48a", "#d99a6c", "#f5d5b5", "#c98b5c"};

std::string Hex(int rgb) {
    return Engine::Format("#{0:X6}", rgb & 0xffffff);
}

std::string FaceSvg(const Pack::CardLook& card) {
    const bool staff = card.club == 0;
    const char* main = staff ? "#3d4a63" : Pack::ClubOf(card.club).main;
    const char* sub = staff ? "#c0c8d8" : Pack::ClubOf(card.club).sub;
    const char* skin = kSkins[card.id % 5];
    const std::string hair = card.hairColor ? Hex(card.hairColor) : "#2a2a2a";
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)";
    svg += Engine::Format(
        R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{0}"/>)"
        R"(<stop offset="1" stop-color="#14213d"/></linearGradient></defs><rect width="128" height="128" )"
        R"svg(fill="url(#g)"/>)svg",
        main);
    // Shoulders in the shirt, with the trim of the collar.
    svg += Engine::Format(R"(<path d="M14 128 Q18 98 64 96 Q110 98 114 128 Z" fill="{0}" stroke="{1}" )"
                          R"(stroke-width="4"/>)",
                          staff ? "#2b3245" : "#ffffff", main);
    svg += Engine::Format(R"(<rect x="54" y="84" width="20" height="16" fill="{0}"/>)", skin);
    // Hair at the sides, the head, the ears, then the cap with its brim.
    svg += Engine::Format(R"(<ellipse cx="64" cy="60" rx="33" ry="34" fill="{0}"/>)", hair);
    svg += Engine::Format(R"(<ellipse cx="64" cy="64" rx="29" ry="31" fill="{0}"/>)", skin);
    svg +=
        Engine::Format(R"(<circle cx="34" cy="66" r="6" fill="{0}"/><circle cx="94" cy="66" r="6" fill="{0}"/>)", skin);
    svg += Engine::Format(R"(<path d="M31 50 Q32 18 64 18 Q96 18 97 50 Z" fill="{0}"/>)", main);
    svg += Engine::Format(R"(<path d="M28 50 L104 50 Q108 56 100 58 L30 56 Q24 54 28 50 Z" fill="{0}"/>)", main);
    svg += Engine::Format(R"(<circle cx="64" cy="32" r="7" fill="{0}"/>)", sub);
    // Eyes, brows and a smile.
    svg += R"(<circle cx="52" cy="68" r="4" fill="#1d1d1d"/><circle cx="76" cy="68" r="4" fill="#1d1d1d"/>)";
    svg += Engine::Format(R"(<path d="M45 60 L58 59 M70 59 L83 60" stroke="{0}" stroke-width="3" fill="none"/>)", hair);
    svg += R"(<path d="M53 82 Q64 90 75 82" stroke="#8a3b2b" stroke-width="3" fill="none"/>)";
    return svg + "</svg>";
}

static Pack::Generator s_Thumbnails{"Thumbnails", [](Pack::Output& out) {
                                        for (const Pack::CardLook& card : Pack::ReadCards(out)) {
                                            if (card.id <= 0) continue;
                                            out.AddSvg(Engine::Format("bundles/CharaTextures/small/{0}/{0}", card.id),
                                                       FaceSvg(card));
                                        }
                                    }};

}  // namespace
