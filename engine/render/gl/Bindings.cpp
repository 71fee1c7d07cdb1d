/*
 * Remembers the last binding and write mask sent to the GL context and skips calls that would
 * repeat them. All functions share one record, so it describes a single context and has to be
 * forgotten when another takes over.
 */
#include "engine/render/gl/Bindings.h"

#include "engine/render/gl/Driver.h"

namespace Engine::Gl {
namespace {

Bindings::Known s_Sent;

void Activate(int unit) {
    // An empty optional differs from every value, so an unknown unit is always sent.
    if (s_Sent.unit != unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        s_Sent.unit = unit;
    }
}

}  // namespace

const Bindings::Known& Bindings::Believed() {
    return s_Sent;
}

void Bindings::Forget() {
    s_Sent = {};
}

void Bindings::Texture(int unit, GLuint texture) {
    // The unit indexes the array directly and must be below kUnits.
    if (s_Sent.textures[unit] != texture) {
        Activate(unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        s_Sent.textures[unit] = texture;
    }
}

void Bindings::Texture(GLuint texture) {
    Texture(s_Sent.unit.value_or(0), texture);
}

// GL may give a deleted name to a new texture; a stale record would then skip its first bind.
void Bindings::TextureDeleted(GLuint texture) {
    for (std::optional<GLuint>& bound : s_Sent.textures) {
        if (bound == texture) {
            bound = 0;
        }
    }
}

void Bindings::VertexArray(GLuint layout) {
    if (s_Sent.vertexArray != layout) {
        glBindVertexArray(layout);
        s_Sent.vertexArray = layout;
    }
}

void Bindings::VertexArrayDeleted(GLuint layout) {
    if (s_Sent.vertexArray == layout) {
        s_Sent.vertexArray = 0;
    }
}

// Depth clears obey this mask too, so it must be on before one.
void Bindings::DepthMask(bool writes) {
    if (s_Sent.depthMask != writes) {
        glDepthMask(writes ? GL_TRUE : GL_FALSE);
        s_Sent.depthMask = writes;
    }
}

void Bindings::StencilMask(GLuint bits) {
    if (s_Sent.stencilMask != bits) {
        glStencilMask(bits);
        s_Sent.stencilMask = bits;
    }
}

}  // namespace Engine::Gl
