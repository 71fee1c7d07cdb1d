#pragma once

#include <string>
#include <string_view>

/// Small helpers of the developer tools.
namespace Delin::D {

/// Messages below this level are not logged.
inline constexpr int FilterLevel = 0;
inline constexpr int L1 = 0;
inline constexpr int L2 = 10;
inline constexpr int L3 = 20;
inline constexpr int L4 = 30;

inline constexpr char T_Header[] = "[TEST:o]";
inline constexpr char Net_Header[] = "[Net:g]";
inline constexpr char Avatar_Header[] = "[Avatar:b]";
inline constexpr char Batter_Header[] = "[Batter:b]";
inline constexpr char Pitcher_Header[] = "[Pitcher:b]";
inline constexpr char Bat_Header[] = "[Bat:b]";
inline constexpr char Umpire_Header[] = "[Umpire:b]";
inline constexpr char Def_Header[] = "[Def:b]";
inline constexpr char Flow_Header[] = "[Flow:r]";
inline constexpr char IO_Header[] = "[IO:m]";
inline constexpr char UI_Header[] = "[UI:c]";
inline constexpr char Effect_Header[] = "[Eft:y]";
inline constexpr char Runner_Header[] = "[Runner:b]";
inline constexpr char Force_Header[] = "[Force:o]";
inline constexpr char Attachment_Header[] = "[Attachment:y]";
inline constexpr char This_Header[] = "[Delin]";

/// The debug screen, for which the tools lay themselves out.
inline constexpr float FixScreenWidth = 320.0f;
inline constexpr float FixScreenHeight = 480.0f;
inline constexpr float DebugScreenWidth = FixScreenWidth;
inline constexpr float DebugScreenHeight = FixScreenHeight;

/// Notes and warnings are switched off.
inline void LN(std::string_view /*text*/, int /*level*/ = L1) {}
inline void LW(std::string_view /*text*/, int /*level*/ = L1) {}
void LE(std::string_view text, int level = L1);
/// Logs the text as an error when the condition is false, and goes on.
void Assertion(bool condition, std::string_view text);

// From the debug screen's units to pixels.
float X(float value);
float Y(float value);
inline float WIDTH(float value) {
    return X(value);
}
inline float HEIGHT(float value) {
    return Y(value);
}
float SCREENRATE();

/// Reads the inside of a JSON string, up to the closing quotation mark or the end. Broken escapes are dropped.
std::string parseString(std::string_view text);

}  // namespace Delin::D
