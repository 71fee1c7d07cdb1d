#include "engine/render/gl/Driver.h"

namespace Engine::Gl {
namespace {

std::chrono::steady_clock::duration s_Spent{};

}  // namespace

std::chrono::steady_clock::duration DriverTime() {
    return s_Spent;
}

DriverScope::~DriverScope() {
    s_Spent += std::chrono::steady_clock::now() - m_Started;
}

}  // namespace Engine::Gl
