#pragma once

// The GL entry points that the device calls. Those that do the driver's work (draws, clears, copies, uploads,
// compiles, reads) are timed, so that the time spent inside the graphics driver can be told apart from the frame's
// own work; inside Engine::Gl they take the place of the plain ones under the same names, with the driver's
// signatures. The calls that only set state are the plain entry points: a drawn frame makes hundreds of them, the
// two clock readings that timed each cost the game about a twentieth of a drawn frame's work, and their processor time
// counted as the game's own all the same. Their time is the game's own.

#include <GLES3/gl3.h>

#include <chrono>

namespace Engine::Gl {

/// Wall time spent inside the driver since the start: its working calls, and the swaps of a window.
std::chrono::steady_clock::duration DriverTime();
/// Processor time that the calling thread spent inside the driver, counted only while `CountDriverProcessorTime` is
/// on, and only in the calls that do the driver's work (draws, clears, copies, uploads, compiles, reads and swaps):
/// a reading of a thread's processor clock is a system call of about a microsecond, dearer than a call that only
/// sets state, so those are left to count as the game's own. The part of those readings' own cost that falls outside
/// the spans they time counts here too, as it is the measurement's and not the game's.
std::chrono::nanoseconds DriverProcessorTime();
void CountDriverProcessorTime(bool on);
/// The processor time that the calling thread has run since it started.
std::chrono::nanoseconds ThreadProcessorTime();

/// Counts the time from its making to its end as the driver's; with `working`, its processor time too.
class DriverScope {
public:
    explicit DriverScope(bool working = false);
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;
    ~DriverScope();

private:
    std::chrono::steady_clock::time_point m_Started;
    std::chrono::nanoseconds m_ProcessorStarted{-1};  ///< Negative when processor time is not counted.
};

template <auto Function>
struct Timed;

template <class Result, class... Arguments, Result (*Function)(Arguments...)>
struct Timed<Function> {
    static Result Call(Arguments... arguments) {
        const DriverScope scope(true);
        return Function(arguments...);
    }
};

#define ENGINE_GL_STATE(name) using ::name;
#define ENGINE_GL_WORKING(name) inline constexpr auto name = &Timed<&::name>::Call;

ENGINE_GL_STATE(glActiveTexture)
ENGINE_GL_STATE(glAttachShader)
ENGINE_GL_STATE(glBindBuffer)
ENGINE_GL_STATE(glBindFramebuffer)
ENGINE_GL_STATE(glBindRenderbuffer)
ENGINE_GL_STATE(glBindTexture)
ENGINE_GL_STATE(glBindVertexArray)
ENGINE_GL_STATE(glBlendFunc)
ENGINE_GL_STATE(glBlendFuncSeparate)
ENGINE_GL_WORKING(glBlitFramebuffer)
ENGINE_GL_WORKING(glBufferData)
ENGINE_GL_WORKING(glClear)
ENGINE_GL_STATE(glClearColor)
ENGINE_GL_WORKING(glCompileShader)
ENGINE_GL_STATE(glCreateProgram)
ENGINE_GL_STATE(glCreateShader)
ENGINE_GL_STATE(glCullFace)
ENGINE_GL_STATE(glDeleteBuffers)
ENGINE_GL_STATE(glDeleteFramebuffers)
ENGINE_GL_STATE(glDeleteRenderbuffers)
ENGINE_GL_STATE(glDeleteShader)
ENGINE_GL_STATE(glDeleteTextures)
ENGINE_GL_STATE(glDeleteVertexArrays)
ENGINE_GL_STATE(glDepthFunc)
ENGINE_GL_STATE(glDepthMask)
ENGINE_GL_STATE(glDisable)
ENGINE_GL_WORKING(glDrawElements)
ENGINE_GL_STATE(glEnable)
ENGINE_GL_STATE(glEnableVertexAttribArray)
ENGINE_GL_STATE(glFramebufferRenderbuffer)
ENGINE_GL_STATE(glFramebufferTexture2D)
ENGINE_GL_STATE(glFrontFace)
ENGINE_GL_STATE(glGenBuffers)
ENGINE_GL_WORKING(glGenerateMipmap)
ENGINE_GL_STATE(glGenFramebuffers)
ENGINE_GL_STATE(glGenRenderbuffers)
ENGINE_GL_STATE(glGenTextures)
ENGINE_GL_STATE(glGenVertexArrays)
ENGINE_GL_STATE(glGetActiveUniform)
ENGINE_GL_STATE(glGetProgramInfoLog)
ENGINE_GL_STATE(glGetProgramiv)
ENGINE_GL_STATE(glGetShaderInfoLog)
ENGINE_GL_STATE(glGetShaderiv)
ENGINE_GL_STATE(glGetString)
ENGINE_GL_STATE(glGetUniformLocation)
ENGINE_GL_WORKING(glLinkProgram)
ENGINE_GL_STATE(glPolygonOffset)
ENGINE_GL_WORKING(glReadPixels)
ENGINE_GL_STATE(glRenderbufferStorageMultisample)
ENGINE_GL_STATE(glScissor)
ENGINE_GL_STATE(glShaderSource)
ENGINE_GL_STATE(glStencilFunc)
ENGINE_GL_STATE(glStencilMask)
ENGINE_GL_STATE(glStencilOp)
ENGINE_GL_WORKING(glTexImage2D)
ENGINE_GL_STATE(glTexParameterf)
ENGINE_GL_STATE(glTexParameteri)
ENGINE_GL_WORKING(glTexSubImage2D)
ENGINE_GL_STATE(glUniform1f)
ENGINE_GL_STATE(glUniform1i)
ENGINE_GL_STATE(glUniform2f)
ENGINE_GL_STATE(glUniform3fv)
ENGINE_GL_STATE(glUniform4f)
ENGINE_GL_STATE(glUniform4fv)
ENGINE_GL_STATE(glUniformMatrix4fv)
ENGINE_GL_STATE(glUseProgram)
ENGINE_GL_STATE(glVertexAttribIPointer)
ENGINE_GL_STATE(glVertexAttribPointer)
ENGINE_GL_STATE(glViewport)

#undef ENGINE_GL_STATE
#undef ENGINE_GL_WORKING

}  // namespace Engine::Gl
