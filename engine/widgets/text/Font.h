#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

class Typeface;

/// Names the installed font files of a family. A weight that is not named is the standard font's.
class Font final : public Asset {
public:
    Typeface& Face(bool bold) const;

private:
    std::string m_Regular;
    std::string m_Bold;

    REFLECT(Font, Asset, m_Regular, m_Bold)
};

}  // namespace Engine
