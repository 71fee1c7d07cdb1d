#pragma once

// The GL entry points that the device calls, each timed, so that the time spent inside the graphics driver can be
// told apart from the frame's own work. Inside Engine::Gl they take the place of the plain ones under the same names;
// their signatures are those of the driver's.

#include <GLES3/gl3.h>

#include <chrono>

namespace Engine::Gl {

/// Wall time spent inside the driver since the start: its calls, and the swaps of a window.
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

template <auto Function, bool Working>
struct Timed;

template <class Result, class... Arguments, Result (*Function)(Arguments...), bool Working>
struct Timed<Function, Working> {
    static Result Call(Arguments... arguments) {
        const DriverScope scope(Working);
        return Function(arguments...);
    }
};

#define ENGINE_GL_TIMED(name) inline constexpr auto name = &Timed<&::name, false>::Call;
#define ENGINE_GL_WORKING(name) inline constexpr auto name = &Timed<&::name, true>::Call;

ENGINE_GL_TIMED(glActiveTexture)
ENGINE_GL_TIMED(glAttachShader)
ENGINE_GL_TIMED(glBindBuffer)
ENGINE_GL_TIMED(glBindFramebuffer)
ENGINE_GL_TIMED(glBindRenderbuffer)
ENGINE_GL_TIMED(glBindTexture)
ENGINE_GL_TIMED(glBindVertexArray)
ENGINE_GL_TIMED(glBlendFunc)
ENGINE_GL_TIMED(glBlendFuncSeparate)
ENGINE_GL_WORKING(glBlitFramebuffer)
ENGINE_GL_WORKING(glBufferData)
ENGINE_GL_WORKING(glClear)
ENGINE_GL_TIMED(glClearColor)
ENGINE_GL_WORKING(glCompileShader)
ENGINE_GL_TIMED(glCreateProgram)
ENGINE_GL_TIMED(glCreateShader)
ENGINE_GL_TIMED(glCullFace)
ENGINE_GL_TIMED(glDeleteBuffers)
ENGINE_GL_TIMED(glDeleteFramebuffers)
ENGINE_GL_TIMED(glDeleteRenderbuffers)
ENGINE_GL_TIMED(glDeleteShader)
ENGINE_GL_TIMED(glDeleteTextures)
ENGINE_GL_TIMED(glDeleteVertexArrays)
ENGINE_GL_TIMED(glDepthFunc)
ENGINE_GL_TIMED(glDepthMask)
ENGINE_GL_TIMED(glDisable)
ENGINE_GL_WORKING(glDrawElements)
ENGINE_GL_TIMED(glEnable)
ENGINE_GL_TIMED(glEnableVertexAttribArray)
ENGINE_GL_TIMED(glFramebufferRenderbuffer)
ENGINE_GL_TIMED(glFramebufferTexture2D)
ENGINE_GL_TIMED(glFrontFace)
ENGINE_GL_TIMED(glGenBuffers)
ENGINE_GL_WORKING(glGenerateMipmap)
ENGINE_GL_TIMED(glGenFramebuffers)
ENGINE_GL_TIMED(glGenRenderbuffers)
ENGINE_GL_TIMED(glGenTextures)
ENGINE_GL_TIMED(glGenVertexArrays)
ENGINE_GL_TIMED(glGetActiveUniform)
ENGINE_GL_TIMED(glGetProgramInfoLog)
ENGINE_GL_TIMED(glGetProgramiv)
ENGINE_GL_TIMED(glGetShaderInfoLog)
ENGINE_GL_TIMED(glGetShaderiv)
ENGINE_GL_TIMED(glGetString)
ENGINE_GL_TIMED(glGetUniformLocation)
ENGINE_GL_WORKING(glLinkProgram)
ENGINE_GL_TIMED(glPolygonOffset)
ENGINE_GL_WORKING(glReadPixels)
ENGINE_GL_TIMED(glRenderbufferStorageMultisample)
ENGINE_GL_TIMED(glScissor)
ENGINE_GL_TIMED(glShaderSource)
ENGINE_GL_TIMED(glStencilFunc)
ENGINE_GL_TIMED(glStencilMask)
ENGINE_GL_TIMED(glStencilOp)
ENGINE_GL_WORKING(glTexImage2D)
ENGINE_GL_TIMED(glTexParameterf)
ENGINE_GL_TIMED(glTexParameteri)
ENGINE_GL_WORKING(glTexSubImage2D)
ENGINE_GL_TIMED(glUniform1f)
ENGINE_GL_TIMED(glUniform1i)
ENGINE_GL_TIMED(glUniform2f)
ENGINE_GL_TIMED(glUniform3fv)
ENGINE_GL_TIMED(glUniform4f)
ENGINE_GL_TIMED(glUniform4fv)
ENGINE_GL_TIMED(glUniformMatrix4fv)
ENGINE_GL_TIMED(glUseProgram)
ENGINE_GL_TIMED(glVertexAttribIPointer)
ENGINE_GL_TIMED(glVertexAttribPointer)
ENGINE_GL_TIMED(glViewport)

#undef ENGINE_GL_TIMED
#undef ENGINE_GL_WORKING

}  // namespace Engine::Gl
