/*
 * Numbers the places that content comes from, and collects errors described by those numbers. The
 * places and errors are shared by the whole program until `Clear`, after which earlier origins no
 * longer stand for their old places.
 */
#include "pack/Diagnostics.h"

#include <iostream>
#include <map>

namespace Pack::Diagnostics {
namespace {

struct Place {
    std::string file;
    int line = 0;
};

std::vector<Place> g_Places;
std::vector<std::string> g_Errors;
bool g_IsPrinting = true;

void Add(std::string line) {
    if (g_IsPrinting) {
        std::cerr << line << '\n';
    }
    // Kept even when printing is off, so `ErrorCount` stays right.
    g_Errors.push_back(std::move(line));
}

}  // namespace

uint32_t Origin(std::string_view file, int line) {
    if (g_Places.empty() || g_Places.back().file != file || g_Places.back().line != line) {
        g_Places.push_back({std::string(file), line});
    }
    return static_cast<uint32_t>(g_Places.size());
}

int LineOf(uint32_t origin) {
    return origin == 0 || origin > g_Places.size() ? 0 : g_Places[origin - 1].line;
}

std::string Describe(uint32_t origin) {
    if (origin == 0 || origin > g_Places.size()) {
        return "content";
    }
    const Place& place = g_Places[origin - 1];
    return place.file + ":" + std::to_string(place.line);
}

void Error(uint32_t origin, std::string_view message) {
    Add(Describe(origin) + ": error: " + std::string(message));
}

void Error(const Engine::Value& where, std::string_view message) {
    Error(where.Origin(), message);
}

void FileError(std::string_view file, std::string_view message) {
    Add(std::string(file) + ": error: " + std::string(message));
}

int ErrorCount() {
    return static_cast<int>(g_Errors.size());
}

const std::vector<std::string>& Errors() {
    return g_Errors;
}

void SetPrinting(bool isPrinting) {
    g_IsPrinting = isPrinting;
}

void Clear() {
    g_Places.clear();
    g_Errors.clear();
}

}  // namespace Pack::Diagnostics
