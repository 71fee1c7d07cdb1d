#pragma once

#include "engine/reflect/Enum.h"

namespace Korvex {

/// The regions of the league map. Start and End bound the normal ones.
NAMED_ENUM(RegionId, int, None = -1, Tutorial = 0, Hokkaido = 1, Aomori = 2, Iwate = 3, Miyagi = 4, Akita = 5, Yamagata = 6, Fukushima = 7, Ibaraki = 8, Tochigi = 9, Gunma = 10, Saitama = 11, Chiba = 12, TokyoNorth = 13, TokyoSouth = 14, Kanagawa = 15, Niigata = 16, Toyama = 17, Ishikawa = 18, Fukui = 19, Yamanashi = 20, Nagano = 21, Gifu = 22, Shizuoka = 23, Aichi = 24, Mie = 25, Shiga = 26, Kyoto = 27, Osaka = 28, Hyogo = 29, Nara = 30, Wakayama = 31, Tottori = 32, Shimane = 33, Okayama = 34, Hiroshima = 35, Yamaguchi = 36, Tokushima = 37, Kagawa = 38, Ehime = 39, Kouchi = 40, Fukuoka = 41, Saga = 42, Nagasaki = 43, Kumamoto = 44, Ohita = 45, Miyazaki = 46, Kagoshima = 47, Okinawa = 48, OkinawaTopModelId = 49, Tutorial2 = 60, Max = 61, Start = 1, End = 48)

/// The groups of regions. YOSEN is the qualifying group.
NAMED_ENUM(GroupId, int, YOSEN = 0, HOKKAIDO = 1, TOHOKU = 2, KANTO = 3, CHUBU = 4, KINKI = 5, CHUGOKU = 6, SHIKOKU = 7, KYUSYU = 8, OKINAWA = 9)

}  // namespace Korvex
