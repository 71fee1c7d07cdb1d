// The effects of a match: the call banners, titles and timing grades of the interface, the home-run productions, and
// the bursts, trails and markers in the ballpark. Words are drawn with the stroke font into SVG pictures, so that a
// banner is one textured quad with sparks around it.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"
#include "pack/generators/ClubColours.h"
#include "pack/generators/Numbers.h"
#include "pack/generators/StrokeFont.h"

namespace {

using namespace Pack::StrokeFont;

/// Interface units: a banner leaves a margin of the 720-unit screen on each side.
constexpr float kMaxBannerWidth = 620;

std::string Num(float value) {
    return Pack::TrimmedNumber(value, 2);
}

// ---------------------------------------------------------------------------------------------------------------
// The looks: colours of words and sparks.

constexpr Palette kGold{"#fff6c2", "#ffb224", "#5a2a00"};
constexpr Palette kWhite{"#ffffff", "#c9dcff", "#13264d"};
constexpr Palette kRed{"#ffd0c0", "#ff3b2f", "#3d0500"};
constexpr Palette kBlue{"#d8f1ff", "#3aa0ff", "#04203f"};
constexpr Palette kGreen{"#e6ffd0", "#47d16a", "#06301a"};
constexpr Palette kGrey{"#f2f2f2", "#9aa3b2", "#1e2430"};

struct Banner {
    const char* name;  ///< asset name in the bundle
    const char* word;  ///< the word shown
    Palette palette;
    const char* sparks;  ///< colour of the sparks; none for a quiet banner
    float height;        ///< interface units of the word's height
};

/// The banners of the interface: calls, results and titles. They pop in, hold and fade on their own each time they
/// are switched on, so that the panels only switch them on and off.
const std::vector<Banner>& Banners() {
    static const std::vector<Banner> banners = {
        {"ResultSafe", "SAFE", kGreen, "#b8ffb0", 130},
        {"ResultOut", "OUT", kRed, "#ffb0a0", 150},
        {"ResultDoublePlay", "DOUBLE PLAY", kRed, "#ffd080", 110},
        {"ResultTriplePlay", "TRIPLE PLAY", kRed, "#ffd080", 110},
        {"ResultChange", "CHANGE", kWhite, "#d0e4ff", 120},
        {"ResultGameSet", "GAME SET", kGold, "#ffe080", 130},
        {"ResultStrike", "STRIKE", kGold, "#fff0a0", 130},
        {"ResultBall", "BALL", kBlue, "#a0d8ff", 130},
        {"ResultFair", "FAIR", kGreen, "#c8ffb8", 120},
        {"ResultFinePlay", "FINE PLAY", kGold, "#ffe080", 120},
        {"ResultFoul", "FOUL", kGrey, nullptr, 120},
        {"ResultInFieldFly", "INFIELD FLY", kWhite, nullptr, 100},
        {"ResultFourBall", "FOUR BALL", kBlue, "#a0d8ff", 110},
        {"ResultWin", "WIN", kGold, "#ffe080", 200},
        {"ResultLose", "LOSE", kBlue, nullptr, 180},
        {"ResultDraw", "DRAW", kWhite, "#d0e4ff", 180},
        {"ResultTime", "TIME", kWhite, nullptr, 120},
        {"Entitle2B", "GROUND RULE DOUBLE", kGold, "#ffe080", 80},
        {"BallDead", "DEAD BALL", kRed, nullptr, 110},
        {"StartTieBreak", "TIE BREAK", kGold, "#ffe080", 120},
        {"StartExtra", "EXTRA INNING", kGold, "#ffe080", 100},
        {"OwnerLevelUp", "LEVEL UP!", kGold, "#ffe080", 120},
        {"PitchingPerfect", "PERFECT!", kGold, "#ffe080", 80},
        {"PitchingGreat", "GREAT", kGreen, "#c8ffb8", 80},
        {"ef-11016", "GIVE UP", kGrey, nullptr, 120},
        {"ef-11021", "EARLY", kBlue, "#a0d8ff", 60},
        {"ef-11022", "LATE", kRed, "#ffb0a0", 60},
    };
    return banners;
}

/// The word's quad and the sparks that fly out from behind it, as a YAML template. The word's own dark edge keeps it
/// readable over the field, so nothing stands behind it.
std::string BannerYaml(const Banner& banner, const std::string& picture, int layer, const char* clip) {
    const float height = std::round(FitHeight(banner.word, banner.height, kMaxBannerWidth));
    const float width = std::round(height * WordWidth(banner.word) / kWordHeight);
    std::string yaml = std::string(banner.name) + ":\n";
    yaml += "  layer: " + std::to_string(layer) + "\n";
    yaml += std::string("  ClipPlayer: {clip: \"@") + clip + "\", playAutomatically: true}\n";
    yaml += "  /Word:\n";
    yaml += "    SpriteRenderer: {texture: \"@" + picture + "\", size: [" + Num(width) + ", " + Num(height) + "]}\n";
    if (banner.sparks) {
        yaml += "  /Sparks:\n";
        yaml += "    ParticleSystem: {duration: 0.3, burst: 26, shape: Box, box: [" + Num(width * 0.9f) + ", " +
                Num(height * 0.4f) + ", 0], lifetime: [0.35, 0.7], speed: [" + Num(height * 1.2f) + ", " +
                Num(height * 3) + "], drag: 4, size: [" + Num(height * 0.12f) + ", " + Num(height * 0.24f) +
                "], endScale: 0.2, look: Star, additive: true, color: \"" + banner.sparks +
                "\", spin: [-240, 240], fade: [0, 0.5]}\n";
    }
    return yaml;
}

// The motions of a banner, over its own object's tree: the word swells past its size and settles, and fades out at the
// end; a long banner holds longer.
std::string BannerClips() {
    std::string yaml;
    yaml += "BannerPop:\n";
    yaml += "  $type: AnimationClip\n";
    yaml += "  tracks:\n";
    yaml +=
        "    - {path: Word, property: scale, blend: Smooth, keys: [[0, 2.2, 2.2, 1], [0.12, 0.9, 0.9, 1], "
        "[0.2, 1.05, 1.05, 1], [0.28, 1, 1, 1]]}\n";
    yaml +=
        "    - {path: Word, property: SpriteRenderer.color, keys: [[0, 1, 1, 1, 0], [0.1, 1, 1, 1, 1], "
        "[1.3, 1, 1, 1, 1], [1.6, 1, 1, 1, 0]]}\n";
    yaml += "BannerHold:\n";
    yaml += "  $type: AnimationClip\n";
    yaml += "  tracks:\n";
    yaml +=
        "    - {path: Word, property: scale, blend: Smooth, keys: [[0, 2.2, 2.2, 1], [0.12, 0.9, 0.9, 1], "
        "[0.2, 1.05, 1.05, 1], [0.28, 1, 1, 1]]}\n";
    yaml += "    - {path: Word, property: SpriteRenderer.color, keys: [[0, 1, 1, 1, 0], [0.1, 1, 1, 1, 1]]}\n";
    return yaml;
}

// ---------------------------------------------------------------------------------------------------------------
// Home runs: a big HOME RUN with the runs it scored, and for the special ones the kind above it. Fireworks burst
// behind. The production panel puts them on the 3D interface layer and shows each for 3.5 or 5 seconds.

struct HomerunKind {
    int first;          ///< asset number of the solo; the next three follow
    const char* title;  ///< the kind above the words; none for a plain home run
    Palette palette;
};

constexpr const char* kRunWords[] = {"SOLO", "2-RUN", "3-RUN", "GRAND SLAM"};

std::string FireworksYaml(const std::string& name, float delay, float x, float y, const char* colour) {
    return "  /" + name + ":\n    pos: [" + Num(x) + ", " + Num(y) +
           ", 0]\n    ParticleSystem: {duration: 0.2, delay: " + Num(delay) +
           ", burst: 70, shape: Sphere, lifetime: [0.8, 1.4], speed: [260, 440], drag: 2.5, gravity: 120, size: "
           "[22, 40], endScale: 0.3, look: Star, additive: true, color: \"" +
           colour + "\", palette: [\"#ffffff\", \"#ffe27a\", \"" + colour + "\"], fade: [0, 0.6]}\n";
}

std::string HomerunYaml(int number, int runs, const HomerunKind& kind) {
    const std::string name = "ef-" + std::to_string(number);
    std::string yaml = name + ":\n";
    yaml += "  ClipPlayer: {clip: \"@HomerunPop\", playAutomatically: true}\n";
    const float mainHeight = std::round(FitHeight("HOME RUN", 170, kMaxBannerWidth));
    const float mainWidth = std::round(mainHeight * WordWidth("HOME RUN") / kWordHeight);
    yaml += "  /Word:\n    SpriteRenderer: {texture: \"@word-homerun\", size: [" + Num(mainWidth) + ", " +
            Num(mainHeight) + "]}\n";
    const std::string runs_word = kRunWords[runs - 1];
    const float runsHeight = std::round(FitHeight(runs_word, 90, kMaxBannerWidth));
    yaml += "  /Runs:\n    pos: [0, -110, 0]\n    SpriteRenderer: {texture: \"@word-runs" + std::to_string(runs) +
            "\", size: [" + Num(std::round(runsHeight * WordWidth(runs_word) / kWordHeight)) + ", " + Num(runsHeight) +
            "]}\n";
    if (kind.title) {
        const float titleHeight = std::round(FitHeight(kind.title, 100, kMaxBannerWidth));
        yaml += "  /Title:\n    pos: [0, 130, 0]\n    SpriteRenderer: {texture: \"@word-" + std::to_string(kind.first) +
                "\", size: [" + Num(std::round(titleHeight * WordWidth(kind.title) / kWordHeight)) + ", " +
                Num(titleHeight) + "]}\n";
    }
    yaml += FireworksYaml("Burst1", 0.15f, -220, 160, "#ff6a3d");
    yaml += FireworksYaml("Burst2", 0.45f, 230, 200, "#3dc1ff");
    if (runs >= 2) yaml += FireworksYaml("Burst3", 0.8f, -120, -200, "#ffd23d");
    if (runs >= 3) yaml += FireworksYaml("Burst4", 1.1f, 180, -160, "#7dff6a");
    if (runs >= 4 || kind.title) yaml += FireworksYaml("Burst5", 1.5f, 0, 260, "#ff5ad7");
    return yaml;
}

std::string HomerunClip() {
    std::string yaml;
    yaml += "HomerunPop:\n";
    yaml += "  $type: AnimationClip\n";
    yaml += "  tracks:\n";
    yaml +=
        "    - {path: Word, property: scale, blend: Smooth, keys: [[0, 3, 3, 1], [0.16, 0.88, 0.88, 1], "
        "[0.26, 1.06, 1.06, 1], [0.36, 1, 1, 1], [3, 1.08, 1.08, 1]]}\n";
    yaml += "    - {path: Word, property: SpriteRenderer.color, keys: [[0, 1, 1, 1, 0], [0.12, 1, 1, 1, 1]]}\n";
    yaml +=
        "    - {path: Runs, property: position, blend: Ease, keys: [[0, 900, -110, 0], [0.35, 900, -110, 0], "
        "[0.55, 0, -110, 0]]}\n";
    yaml +=
        "    - {path: Title, property: position, blend: Ease, keys: [[0, -900, 130, 0], [0.5, -900, 130, 0], "
        "[0.7, 0, 130, 0]]}\n";
    return yaml;
}

// ---------------------------------------------------------------------------------------------------------------
// Effects in the ballpark, in metres.

std::string HitBurstYaml(const std::string& name, int burst, float speed, float size, const char* colour,
                         const char* ring) {
    std::string yaml = name + ":\n";
    yaml += "  ParticleSystem: {duration: 0.1, autoPlay: false, burst: " + std::to_string(burst) +
            ", shape: Sphere, lifetime: [0.18, 0.4], speed: [" + Num(speed * 0.5f) + ", " + Num(speed) +
            "], drag: 6, size: [" + Num(size * 0.5f) + ", " + Num(size) +
            "], endScale: 0.1, stretch: 0.03, look: Glow, additive: true, color: \"" + colour +
            "\", palette: [\"#ffffff\", \"" + colour + "\"], fade: [0, 0.5]}\n";
    if (ring) {
        yaml += "  /Flash:\n    ParticleSystem: {duration: 0.1, autoPlay: false, burst: 1, lifetime: 0.16, size: " +
                Num(size * 5) + ", endScale: 2.2, look: Ring, additive: true, color: \"" + ring +
                "\", fade: [0, 0.9]}\n";
        yaml += "  /Star:\n    ParticleSystem: {duration: 0.1, autoPlay: false, burst: 1, lifetime: 0.12, size: " +
                Num(size * 4) +
                ", endScale: 0.4, look: Star, additive: true, color: \"#ffffff\", spin: [-90, 90], "
                "fade: [0, 0.8]}\n";
    }
    return yaml;
}

std::string BallparkYaml() {
    std::string yaml;
    yaml += HitBurstYaml("EffectHitHit", 26, 5, 0.07f, "#ffe27a", "#fff4c0");
    yaml += HitBurstYaml("EffectHitOver", 40, 7, 0.09f, "#ffb84a", "#ffe0a0");
    yaml += HitBurstYaml("EffectHitHomerun", 64, 9, 0.12f, "#ff7a3d", "#ffd080");
    yaml += HitBurstYaml("EffectHitBunt", 10, 3, 0.05f, "#fff0d0", nullptr);
    yaml += HitBurstYaml("EffectHitFoul", 12, 5, 0.05f, "#d0d8e8", nullptr);
    // The pitched ball's streak, bright at the ball and gone a fifth of a second behind it.
    yaml += "PitchingTrail:\n";
    yaml +=
        "  TrailRenderer: {lifetime: 0.2, startWidth: 0.07, endWidth: 0, startColor: \"#bfe6ffd0\", endColor: "
        "\"#4aa8ff00\", look: Glow, additive: true}\n";
    yaml += "PitchingTrailNormal:\n";
    yaml +=
        "  TrailRenderer: {lifetime: 0.12, startWidth: 0.05, endWidth: 0, startColor: \"#ffffffa0\", endColor: "
        "\"#ffffff00\", look: Glow, additive: true}\n";
    // Drops of sweat that fly off a tired pitcher's head.
    // The copy sits at the head bone's origin; the drops rise from just above it.
    yaml += "Tiring:\n";
    yaml += "  /Drops:\n";
    yaml += "    pos: [0, 0.15, 0]\n";
    yaml +=
        "    ParticleSystem: {duration: 1, loop: true, rate: 7, shape: Cone, angle: 40, lifetime: [0.4, 0.7], "
        "speed: [0.6, 1.2], gravity: 4, size: [0.05, 0.08], endScale: 0.6, look: Disc, color: \"#9fdcffe0\", "
        "fade: [0, 0.4]}\n";
    // The error mark over a fielder who dropped the ball.
    yaml += "CatchError:\n";
    yaml += "  /Mark:\n";
    yaml += "    pos: [0, 2.2, 0]\n";
    yaml += "    SpriteRenderer: {texture: \"@word-error\", size: [0.5, 0.55], facesCamera: true}\n";
    yaml +=
        "    /Ring:\n      ParticleSystem: {duration: 0.8, loop: true, burst: 1, lifetime: 0.8, size: 0.8, "
        "endScale: 1.6, look: Ring, color: \"#ff3b2fc0\", fade: [0, 0.8]}\n";
    return yaml;
}

// The one-shots of the pools: the catcher's mitt flash on a perfect pitch, the flash of a perfect delivery, and the
// dust that a running foot kicks up. Each plays when it is handed out and goes back once it has burnt out.
std::string PoolsYaml() {
    std::string yaml = "# One-shots that the match's pools hand out.\n";
    yaml += "NormalPerfectMitt:\n";
    yaml += "  PoolEffectBehaviour: {}\n";
    yaml +=
        "  ParticleSystem: {duration: 0.1, burst: 18, shape: Sphere, lifetime: [0.2, 0.45], speed: [2, 5], drag: "
        "5, size: [0.05, 0.1], endScale: 0.2, look: Star, additive: true, color: \"#ffe27a\", fade: [0, 0.5]}\n";
    yaml +=
        "  /Flash:\n    ParticleSystem: {duration: 0.1, burst: 1, lifetime: 0.2, size: 0.5, endScale: 2, look: "
        "Ring, additive: true, color: \"#fff4c0\", fade: [0, 0.9]}\n";
    yaml += "StrongPerfectMitt:\n";
    yaml += "  PoolEffectBehaviour: {}\n";
    yaml +=
        "  ParticleSystem: {duration: 0.1, burst: 30, shape: Sphere, lifetime: [0.25, 0.55], speed: [3, 7], "
        "drag: 5, size: [0.06, 0.12], endScale: 0.2, look: Star, additive: true, color: \"#ff9a3d\", fade: [0, "
        "0.5]}\n";
    yaml += "TimingPerfect:\n";
    yaml += "  PoolEffectBehaviour: {}\n";
    yaml +=
        "  ParticleSystem: {duration: 0.1, burst: 1, lifetime: 0.25, size: 0.6, endScale: 2.5, look: Ring, "
        "additive: true, color: \"#ffe27a\", fade: [0, 0.9]}\n";
    yaml += "FootDust:\n";
    yaml += "  InGameBasicEffect: {}\n";
    yaml +=
        "  ParticleSystem: {duration: 0.1, autoPlay: false, worldSpace: true, burst: 6, shape: GroundCircle, "
        "radius: 0.08, lifetime: [0.35, 0.6], speed: [0.3, 0.8], drag: 3, gravity: -0.4, size: [0.12, 0.22], "
        "endScale: 1.8, look: Glow, color: \"#c9a27a90\", fade: [0.1, 0.7]}\n";
    return yaml;
}

const std::vector<HomerunKind>& HomerunKinds() {
    static const std::vector<HomerunKind> kinds = {
        {20001, nullptr, kGold},    {20041, "FIRST BLOOD", kRed}, {20011, "COMEBACK", kRed},
        {20051, "TIE GAME", kBlue}, {20021, "WALK-OFF", kGold},   {20031, "WALK-OFF COMEBACK", kGold},
    };
    return kinds;
}

void AddBanners(Pack::Output& out) {
    std::string yaml = "# Banners of the interface; the panels switch them on and off.\n" + BannerClips();
    for (const Banner& banner : Banners()) {
        const std::string picture = "word-" + std::string(banner.name);
        out.AddSvg("bundles/Effects/ef-InGame/" + picture, WordSvg(banner.word, banner.palette));
        yaml += BannerYaml(banner, picture, 9, "BannerPop");
    }
    // A pitch released in the gauge's last stretch: the gauge's own result word says BAD, so the effect is only a
    // grey puff of dust where the gauge ends.
    yaml += "PitchingTimingBad:\n  layer: 9\n  /Dust:\n";
    yaml +=
        "    ParticleSystem: {duration: 0.3, burst: 18, shape: Box, box: [50, 16, 0], lifetime: [0.3, 0.6], "
        "speed: [60, 160], drag: 4, size: [10, 20], endScale: 0.3, look: Star, color: \"#a9b6d3\", "
        "spin: [-180, 180], fade: [0, 0.5]}\n";
    out.AddSvg("bundles/Effects/ef-InGame/word-error", WordSvg("E", kRed));
    out.AddYaml("bundles/Effects/ef-InGame/Banners", yaml);
    out.AddYaml("bundles/Effects/ef-InGame/Ballpark", "# Effects in the ballpark, in metres.\n" + BallparkYaml());
}

void AddHomeruns(Pack::Output& out) {
    out.AddSvg("bundles/Effects/ef-Homerun/word-homerun", WordSvg("HOME RUN", kGold));
    for (int runs = 1; runs <= 4; ++runs) {
        out.AddSvg("bundles/Effects/ef-Homerun/word-runs" + std::to_string(runs), WordSvg(kRunWords[runs - 1], kWhite));
    }
    std::string yaml = "# The home-run productions, one for each kind and number of runs.\n" + HomerunClip();
    for (const HomerunKind& kind : HomerunKinds()) {
        if (kind.title) {
            out.AddSvg("bundles/Effects/ef-Homerun/word-" + std::to_string(kind.first),
                       WordSvg(kind.title, kind.palette));
        }
        for (int runs = 1; runs <= 4; ++runs) yaml += HomerunYaml(kind.first + runs - 1, runs, kind);
    }
    // The first batter's home run has one effect, whatever it scored.
    yaml += HomerunYaml(20061, 1, {20061, "LEADOFF", kGold});
    out.AddSvg("bundles/Effects/ef-Homerun/word-20061", WordSvg("LEADOFF", kGold));
    out.AddYaml("bundles/Effects/ef-Homerun/Homeruns", yaml);
}

// ---------------------------------------------------------------------------------------------------------------
// Replays: an inning title for each half-inning, seen through a camera of its own far below the field, and the tag
// that marks a replayed at-bat on the interface.

constexpr int kTitleHalfInnings = 30;

std::string Ordinal(int number) {
    const int lastTwo = number % 100;
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "TH"
                         : number % 10 == 1               ? "ST"
                         : number % 10 == 2               ? "ND"
                         : number % 10 == 3               ? "RD"
                                                          : "TH";
    return std::to_string(number) + suffix;
}

/// Metres: the title lies 10 m in front of its camera, whose view is about 4 m wide.
std::string ReplayTitleYaml(int halfInning) {
    const int inning = (halfInning + 1) / 2;
    const bool top = halfInning % 2 == 1;
    const std::string name = Engine::Format("ef-105{0:D2}", halfInning);
    const std::string inningWord = Ordinal(inning) + " INNING";
    const std::string halfWord = top ? "TOP" : "BOTTOM";
    const auto width = [](std::string_view word, float height) {
        return Num(std::round(100 * height * WordWidth(word) / kWordHeight) / 100);
    };
    const float inningHeight = std::min(0.55f, 3.6f * kWordHeight / WordWidth(inningWord));
    std::string yaml = name + ":\n";
    yaml += "  pos: [0, -3000, 0]\n";
    yaml += "  layer: 8\n";
    yaml += "  /root:\n";
    yaml += "    ClipPlayer: {clip: \"@TitleSlide\", playAutomatically: true}\n";
    yaml += "    /cameraNull:\n";
    yaml += "      /3DCamera:\n";
    yaml += "        pos: [0, 0, -10]\n";
    yaml +=
        "        Camera: {depth: 6, cullingMask: 256, clearMode: Depth, fieldOfView: 40, nearClipPlane: 1, "
        "farClipPlane: 40}\n";
    yaml += "    /Band:\n      SpriteRenderer: {size: [6, 2.1], color: \"#0b1630d8\", look: Plain}\n";
    yaml += "    /Replay:\n      pos: [0, 0.55, 0]\n      SpriteRenderer: {texture: \"@word-replay\", size: [" +
            width("REPLAY", 0.7f) + ", 0.7]}\n";
    yaml += "    /Inning:\n      pos: [0, -0.2, 0]\n      SpriteRenderer: {texture: \"@word-inning" +
            std::to_string(inning) + "\", size: [" + width(inningWord, inningHeight) + ", " + Num(inningHeight) +
            "]}\n";
    yaml += "    /Half:\n      pos: [0, -0.75, 0]\n      SpriteRenderer: {texture: \"@word-" + halfWord +
            "\", size: [" + width(halfWord, 0.4f) + ", 0.4]}\n";
    yaml +=
        "    /Sparks:\n      ParticleSystem: {duration: 0.3, burst: 30, shape: Box, box: [4, 1.2, 0], lifetime: "
        "[0.4, 0.8], speed: [1, 3], drag: 3, size: [0.08, 0.16], endScale: 0.2, look: Star, additive: true, "
        "color: \"#ffe080\", fade: [0, 0.5]}\n";
    return yaml;
}

std::string ReplayClips() {
    std::string yaml;
    yaml += "TitleSlide:\n";
    yaml += "  $type: AnimationClip\n";
    yaml += "  tracks:\n";
    yaml += "    - {path: Band, property: scale, blend: Ease, keys: [[0, 1, 0, 1], [0.2, 1, 1, 1]]}\n";
    yaml +=
        "    - {path: Replay, property: position, blend: Ease, keys: [[0, -6, 0.55, 0], [0.15, -6, 0.55, 0], "
        "[0.45, 0, 0.55, 0]]}\n";
    yaml +=
        "    - {path: Inning, property: position, blend: Ease, keys: [[0, 6, -0.2, 0], [0.3, 6, -0.2, 0], "
        "[0.6, 0, -0.2, 0]]}\n";
    yaml +=
        "    - {path: Half, property: scale, blend: Smooth, keys: [[0, 0, 0, 1], [0.6, 0, 0, 1], [0.75, 1.2, 1.2, "
        "1], [0.85, 1, 1, 1]]}\n";
    return yaml;
}

void AddReplays(Pack::Output& out) {
    std::string yaml = "# The inning titles of the replays, one for each half-inning.\n" + ReplayClips();
    out.AddSvg("bundles/Effects/ef-Replay/word-replay", WordSvg("REPLAY", kGold));
    out.AddSvg("bundles/Effects/ef-Replay/word-TOP", WordSvg("TOP", kWhite));
    out.AddSvg("bundles/Effects/ef-Replay/word-BOTTOM", WordSvg("BOTTOM", kWhite));
    for (int inning = 1; inning <= (kTitleHalfInnings + 1) / 2; ++inning) {
        out.AddSvg("bundles/Effects/ef-Replay/word-inning" + std::to_string(inning),
                   WordSvg(Ordinal(inning) + " INNING", kBlue));
    }
    for (int half = 1; half <= kTitleHalfInnings; ++half) yaml += ReplayTitleYaml(half);
    out.AddYaml("bundles/Effects/ef-Replay/Titles", yaml);
    // The tag in a corner of the interface while a replayed at-bat runs; it hangs under the interface's camera.
    out.AddSvg("bundles/Effects/ef-Opening/word-replay", WordSvg("REPLAY", kGold));
    std::string tag = "# The tag of a replayed at-bat.\n";
    tag += "ef-30202:\n";
    tag += "  layer: 9\n";
    tag += "  /Tag:\n";
    tag += "    pos: [-230, 560, 100]\n";
    tag += "    /Band:\n      SpriteRenderer: {size: [230, 64], color: \"#c0182ad8\", look: Plain}\n";
    tag += "    /Word:\n      SpriteRenderer: {texture: \"@word-replay\", size: [" +
           Num(std::round(52 * WordWidth("REPLAY") / kWordHeight)) + ", 52]}\n";
    out.AddYaml("bundles/Effects/ef-Opening/Replay", tag);
}

/// The live tag in the top corner while a lesson runs: a navy band, the pulsing red dot of a live broadcast and the
/// word LIVE. The dot's pulse is the controller "OpeningLivePulse" of the same bundle.
void AddLiveTag(Pack::Output& out) {
    out.AddSvg("bundles/Effects/ef-Opening/word-live", WordSvg("LIVE", kWhite));
    std::string tag = "# The live tag of the lessons.\n";
    tag += "ef-30201:\n";
    tag += "  layer: 9\n";
    tag += "  /Tag:\n";
    tag += "    pos: [-250, 570, 100]\n";
    tag += "    Animator: {controller: \"@OpeningLivePulse\"}\n";
    tag += "    /Band: {SpriteRenderer: {size: [180, 52], color: \"#0f1b3ad8\", look: Plain}}\n";
    tag += "    /Dot: {pos: [-62, 0, -1], SpriteRenderer: {size: [26, 26], color: \"#e8302a\", look: Glow}}\n";
    tag += "    /Word:\n      pos: [22, 0, -1]\n      SpriteRenderer: {texture: \"@word-live\", size: [" +
           Num(std::round(44 * WordWidth("LIVE") / kWordHeight)) + ", 44]}\n";
    out.AddYaml("bundles/Effects/ef-Opening/Live", tag);
}

/// The news programme's opening band across the middle of the screen: a navy band with an orange rule under the
/// programme's name. It opens and folds by the controller "OpeningTitle" of the same bundle.
void AddNewsTitle(Pack::Output& out) {
    constexpr const char* kTitle = "NIGHT NEWS";
    out.AddSvg("bundles/Effects/ef-Opening/word-news", WordSvg(kTitle, kWhite));
    const float height = FitHeight(kTitle, 88, 640);
    std::string band = "# The news programme's opening band.\n";
    band += "ef-30101:\n";
    band += "  layer: 9\n";
    band += "  Animator: {controller: \"@OpeningTitle\"}\n";
    band += "  /Band:\n";
    band += "    pos: [0, 0, 100]\n";
    band += "    /Back: {SpriteRenderer: {size: [760, 160], color: \"#0f1b3ae8\", look: Plain}}\n";
    band += "    /Stripe: {pos: [0, -62, -1], SpriteRenderer: {size: [760, 12], color: \"#f2a33a\", look: Plain}}\n";
    band += "    /Word:\n      pos: [0, 8, -1]\n      SpriteRenderer: {texture: \"@word-news\", size: [" +
            Num(std::round(height * WordWidth(kTitle) / kWordHeight)) + ", " + Num(std::round(height)) + "]}\n";
    out.AddYaml("bundles/Effects/ef-Opening/NewsTitle", band);
}

// ---------------------------------------------------------------------------------------------------------------
// The versus title before the first pitch: both clubs' badges, a VS between them, flames in the clubs' colours and
// two bolts. The versus screen shows the badge of each side's club and switches the parts on as it goes.

std::string ClubDiscsYaml(const std::string& indent) {
    std::string yaml;
    for (const Pack::Club& club : Pack::kClubs) {
        yaml += indent + "/prd_swish_" + std::to_string(club.id) + ":\n";
        yaml += indent + "  active: false\n";
        // The versus screen lays the club's badge from the club's own bundle on this face.
        yaml += indent + "  MeshRenderer: {mesh: [{shape: Quad, size: [230, 230, 1]}]}\n";
    }
    return yaml;
}

std::string FlameYaml(const char* colour) {
    return std::string(
               "      ParticleSystem: {duration: 1, loop: true, rate: 40, shape: Box, box: [200, 20, 0], "
               "angle: 15, lifetime: [0.5, 0.9], speed: [120, 260], size: [40, 80], endScale: 0.2, look: "
               "Glow, additive: true, color: \"") +
           colour + "\", fade: [0.1, 0.6]}\n";
}

// One round of a skill ring, 1.2 s and looping: its scale eases out from 1 to `endScale`, and its colour fades in
// over the first fifth of the round and out over the last three fifths.
std::string SkillRingClip(const std::string& name, float endScale, const std::string& rgb, float alpha) {
    constexpr float kRound = 1.2f;
    std::string scaleKeys;
    for (int step = 0; step <= 4; ++step) {
        const float life = static_cast<float>(step) / 4;
        const std::string scale = Num(1 + (endScale - 1) * life * (2 - life));
        scaleKeys += std::string(step > 0 ? ", " : "") + "[" + Num(kRound * life) + ", " + scale + ", " + scale + ", " +
                     scale + "]";
    }
    const auto colour = [&](float at, float share) {
        return "[" + Num(at) + ", " + rgb + ", " + Num(alpha * share) + "]";
    };
    return name + ":\n  $type: AnimationClip\n  length: " + Num(kRound) + "\n  loop: true\n  tracks:\n" +
           "    - {path: Ring, property: scale, blend: Linear, keys: [" + scaleKeys + "]}\n" +
           "    - {path: Ring, property: SpriteRenderer.color, blend: Linear, keys: [" + colour(0, 0) + ", " +
           colour(kRound * 0.2f, 1) + ", " + colour(kRound * 0.4f, 1) + ", " + colour(kRound, 0) + "]}\n";
}

std::string VersusYaml() {
    std::string yaml = "# The versus title before the first pitch.\n";
    yaml += "StartVS:\n";
    yaml += "  layer: 9\n";
    yaml += "  /logoRoot:\n";
    yaml += "    pos: [0, 120, 0]\n";
    yaml += "    /logoL:\n      pos: [-185, 0, 0]\n      /team_logo:\n" + ClubDiscsYaml("        ");
    yaml += "    /logoR:\n      pos: [185, 0, 0]\n      /team_logo:\n" + ClubDiscsYaml("        ");
    yaml += "    /3DCamera:\n";
    yaml += "      /vs:\n        ClipPlayer: {clip: \"@VersusPop\", playAutomatically: true}\n";
    yaml += "        /Word:\n          SpriteRenderer: {texture: \"@word-vs\", size: [" +
            Num(std::round(150 * WordWidth("VS") / kWordHeight)) + ", 150]}\n";
    yaml +=
        "      /words:\n        pos: [0, -230, 0]\n        ClipPlayer: {clip: \"@VersusPop\", playAutomatically: "
        "true}\n";
    yaml += "        /Word:\n          SpriteRenderer: {texture: \"@word-playball\", size: [" +
            Num(std::round(FitHeight("PLAY BALL!", 90, kMaxBannerWidth) * WordWidth("PLAY BALL!") / kWordHeight)) +
            ", " + Num(std::round(FitHeight("PLAY BALL!", 90, kMaxBannerWidth))) + "]}\n";
    yaml += "  /effects:\n";
    yaml += "    pos: [0, 30, 0]\n";
    yaml += "    /fire_blue:\n      pos: [185, 0, 0]\n" + FlameYaml("#3aa0ff");
    yaml += "    /fire_red:\n      pos: [-185, 0, 0]\n" + FlameYaml("#ff5a3d");
    for (const auto& [name, x] : {std::pair{"thunderL", -185}, std::pair{"thunderR", 185}}) {
        yaml += std::string("    /") + name + ":\n      pos: [" + std::to_string(x) + ", 330, 0]\n";
        yaml +=
            "      ParticleSystem: {duration: 0.6, loop: true, burst: 3, shape: Cone, angle: 12, lifetime: 0.25, "
            "speed: [900, 1400], size: [26, 40], stretch: 0.12, look: Beam, additive: true, color: \"#fff6a0\", "
            "gravity: 0, fade: [0, 0.5]}\n";
    }
    yaml += "VersusPop:\n";
    yaml += "  $type: AnimationClip\n";
    yaml += "  tracks:\n";
    yaml +=
        "    - {path: Word, property: scale, blend: Smooth, keys: [[0, 3, 3, 1], [0.15, 0.9, 0.9, 1], [0.25, 1, 1, "
        "1]]}\n";
    yaml += "    - {path: Word, property: SpriteRenderer.color, keys: [[0, 1, 1, 1, 0], [0.12, 1, 1, 1, 1]]}\n";
    // A skill at work: a ring lying on the ground under the player, with sparks rising for a good one and falling
    // for a bad one. Metres, in the ballpark. The ring is a picture in its own plane, turned flat: a particle faces
    // the camera, and would stand up as a hoop across the batting view. Each round of 1.2 s it fades in, widens (or
    // narrows, for a bad one) and fades out again.
    yaml += "SkillUp:\n";
    yaml += "  ClipPlayer: {clip: \"@SkillUpRing\", playAutomatically: true}\n";
    yaml +=
        "  /Ring:\n    pos: [0, 0.02, 0]\n    rot: [90, 0, 0]\n    SpriteRenderer: {size: [1.6, 1.6], look: Ring, "
        "additive: true, color: \"#ffd23d00\"}\n";
    yaml +=
        "  /Rise:\n    ParticleSystem: {duration: 1, loop: true, rate: 24, shape: GroundCircle, radius: 0.6, "
        "lifetime: [0.6, 1.0], speed: [1.2, 2.2], size: [0.06, 0.12], endScale: 0.3, look: Star, additive: "
        "true, color: \"#ffe27a\", fade: [0.1, 0.5]}\n";
    yaml += SkillRingClip("SkillUpRing", 1.3f, "1, 0.824, 0.239", 1);
    yaml += "SkillDown:\n";
    yaml += "  ClipPlayer: {clip: \"@SkillDownRing\", playAutomatically: true}\n";
    yaml +=
        "  /Ring:\n    pos: [0, 0.02, 0]\n    rot: [90, 0, 0]\n    SpriteRenderer: {size: [1.6, 1.6], look: Ring, "
        "color: \"#5a6cff00\"}\n";
    yaml +=
        "  /Fall:\n    pos: [0, 2.2, 0]\n    ParticleSystem: {duration: 1, loop: true, rate: 18, shape: Box, box: "
        "[1, 0, 1], angle: 5, lifetime: [0.8, 1.1], speed: [0.2, 0.4], gravity: 2, size: [0.05, 0.1], look: "
        "Disc, color: \"#7d8cffd0\", fade: [0.1, 0.5]}\n";
    yaml += SkillRingClip("SkillDownRing", 0.8f, "0.353, 0.424, 1", 0.753f);
    // The camera that the result screen's effects are seen through: the banners draw with the interface, so it sees
    // nothing of its own.
    yaml += "ResultCamera:\n";
    yaml += "  /Camera:\n    Camera: {depth: 7, cullingMask: 0, clearMode: Nothing, enabled: false}\n";
    // The glitter over a recovered starter.
    yaml += "ef-01006:\n";
    yaml += "  layer: 9\n";
    yaml +=
        "  ParticleSystem: {duration: 0.6, burst: 24, shape: Circle, radius: 40, lifetime: [0.4, 0.8], speed: "
        "[60, 160], drag: 3, size: [14, 26], endScale: 0.2, look: Star, additive: true, color: \"#a0ffb0\", "
        "palette: [\"#ffffff\", \"#7dff9a\"], spin: [-200, 200], fade: [0, 0.5]}\n";
    return yaml;
}

void AddVersus(Pack::Output& out) {
    out.AddSvg("bundles/Effects/ef-InGame/word-vs", WordSvg("VS", kGold));
    out.AddSvg("bundles/Effects/ef-InGame/word-playball", WordSvg("PLAY BALL!", kWhite));
    out.AddYaml("bundles/Effects/ef-InGame/Versus", VersusYaml());
}

// The add-score board's digits: a white figure for each of 0 to 9, laid on a tile whose picture tells the side that
// scored (gold) from the other (navy).
void AddScoreBoard(Pack::Output& out) {
    for (int digit = 0; digit <= 9; ++digit) {
        out.AddSvg("bundles/Effects/ef-InGame/score-digit-" + std::to_string(digit),
                   WordSvg(std::to_string(digit), kWhite));
    }
    const auto tile = [](const char* top, const char* bottom) {
        return std::string(
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"128\" viewBox=\"0 0 96 128\">") +
               "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
               top + "\"/><stop offset=\"1\" stop-color=\"" + bottom +
               "\"/></linearGradient></defs><rect x=\"4\" y=\"4\" width=\"88\" height=\"120\" rx=\"18\" "
               "fill=\"url(#g)\" "
               "stroke=\"#ffffff\" stroke-opacity=\"0.35\" stroke-width=\"4\"/></svg>";
    };
    out.AddSvg("bundles/Effects/ef-InGame/score-tile-other", tile("#2b3f6b", "#14213d"));
    out.AddSvg("bundles/Effects/ef-InGame/score-tile-scored", tile("#ffcf4a", "#ff8a00"));
}

static Pack::Generator s_MatchEffects{"MatchEffects", [](Pack::Output& out) {
                                          AddBanners(out);
                                          AddHomeruns(out);
                                          AddReplays(out);
                                          AddLiveTag(out);
                                          AddNewsTitle(out);
                                          AddVersus(out);
                                          AddScoreBoard(out);
                                          out.AddYaml("resources/Effects/InGame/Pools", PoolsYaml());
                                      }};

}  // namespace
