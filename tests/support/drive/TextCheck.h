#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"

namespace Testing::Drive {

/// Looks at the text on the screen now and then: every label that is shown must show all of its text, inside the
/// screen, no smaller than the theme's smallest type, and clear of every other label; a caption drawn as a picture must
/// keep its letters' proportions. Each fault is noted once, by the label's path, with what it showed when it was first
/// seen.
class TextCheck {
public:
    /// Looks at the labels on the screen, at most every half second of unscaled time.
    void Observe();
    /// From now on, looks only at the labels under the objects at the paths so given (all of them when none is).
    void LookUnder(std::string path) { m_Under.push_back(std::move(path)); }

    /// The counts, as one line.
    std::string Summary() const;
    /// What went wrong, one fault a line, or nothing.
    std::string Faults() const;

private:
    void Look();
    /// Pictures whose letters are part of them must be drawn at their own proportions.
    void LookAtLettering();
    void Note(const std::string& kind, const std::string& path, const std::string& what);
    bool IsLookedAt(const std::string& path) const;

    std::vector<std::string> m_Under;
    double m_Next = 0;
    int64_t m_Looks = 0;
    int64_t m_Labels = 0;
    /// "kind path" to what was seen.
    std::map<std::string, std::string> m_Faults;
    /// Where each label's letters were at the last look.
    std::map<std::string, Engine::Rect> m_Last;
    /// Where each lettered picture was at the last look.
    std::map<std::string, Engine::Rect> m_LastLettering;
    /// The largest that each label's letters were seen at rest with each text, in pixels: a row of a list that shows
    /// a long text at last is judged on that text, whatever it showed before.
    std::map<std::pair<std::string, std::string>, float> m_LargestType;
};

}  // namespace Testing::Drive
