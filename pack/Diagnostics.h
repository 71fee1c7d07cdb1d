#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

/// Where each value of the content came from, and the faults found in it, reported as "file:line: error: ...".
namespace Pack::Diagnostics {

/// An origin to attach to a `Value`: a file (as shown in messages) and a line from 1.
uint32_t Origin(std::string_view file, int line);
/// The line of an origin; 0 for none.
int LineOf(uint32_t origin);
/// "file:line", or "file" for the origin 0 of a whole file.
std::string Describe(uint32_t origin);

void Error(uint32_t origin, std::string_view message);
void Error(const Engine::Value& where, std::string_view message);
/// For an error of a whole file.
void FileError(std::string_view file, std::string_view message);

int ErrorCount();
const std::vector<std::string>& Errors();
/// Whether errors are also printed to standard error, as they are by default.
void SetPrinting(bool isPrinting);
/// Forgets the errors and origins; for tests and for each run.
void Clear();

}  // namespace Pack::Diagnostics
