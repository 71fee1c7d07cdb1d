#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <optional>

namespace Engine::Gl {

/// The bindings and write masks of the current context as they were last sent, so that one already in place is not
/// sent again. Every texture and vertex array binding, every change of the active texture unit and every depth or
/// stencil write mask goes through here; nothing else may send them. Until a value has been sent once it is unknown,
/// and is sent whatever it is.
class Bindings {
public:
    static constexpr int kUnits = 4;

    /// What is taken to be in place; none where that is unknown.
    struct Known {
        std::optional<int> unit;
        std::array<std::optional<GLuint>, kUnits> textures;
        std::optional<GLuint> vertexArray;
        std::optional<bool> depthMask;
        std::optional<GLuint> stencilMask;
    };
    static const Known& Believed();

    /// Makes everything unknown: for a new context, or one that has gone.
    static void Forget();

    /// Binds a 2D texture to a unit and leaves that unit active when it had to send either.
    static void Texture(int unit, GLuint texture);
    /// Binds a 2D texture to the active unit, or to the first when that is unknown.
    static void Texture(GLuint texture);
    /// The driver unbinds a deleted texture from every unit.
    static void TextureDeleted(GLuint texture);

    static void VertexArray(GLuint layout);
    /// The driver unbinds a deleted vertex array.
    static void VertexArrayDeleted(GLuint layout);

    static void DepthMask(bool writes);
    static void StencilMask(GLuint bits);
};

}  // namespace Engine::Gl
