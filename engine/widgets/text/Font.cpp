/*
 * Picks a font's typeface by weight, with the standard one where no file is named.
 */
#include "engine/widgets/text/Font.h"

#include "engine/widgets/text/Typeface.h"

namespace Engine {

REGISTER(Font)

Typeface& Font::Face(bool bold) const {
    const std::string& file = bold ? m_Bold : m_Regular;
    return file.empty() ? Typeface::Standard(bold) : Typeface::Named(file);
}

}  // namespace Engine
