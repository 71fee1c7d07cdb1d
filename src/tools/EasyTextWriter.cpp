/*
 * Replaces a text file in one atomic write and turns a failure into an exception.
 */
#include "src/tools/EasyTextWriter.h"

#include <system_error>

#include "engine/storage/Files.h"

namespace Delin::EasyTextWriter {

void SimpleWrite(const std::string& fileName, const std::string& text) {
    // A relative name is resolved against the current working directory.
    if (const std::error_code error =
            Engine::Files::WriteAtomically(std::filesystem::absolute(fileName), Engine::AsBytes(text + '\n'))) {
        throw std::system_error(error, "Cannot write " + fileName);
    }
}

}  // namespace Delin::EasyTextWriter
