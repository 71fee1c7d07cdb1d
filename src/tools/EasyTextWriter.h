#pragma once

#include <string>

namespace Delin::EasyTextWriter {

/// Replaces the file with the text and a line end. Throws std::system_error when that fails.
void SimpleWrite(const std::string& fileName, const std::string& text);
inline void CommonFinish(const std::string& /*text*/) {}

}  // namespace Delin::EasyTextWriter
