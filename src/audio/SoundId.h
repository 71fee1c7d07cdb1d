#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"

/// Every sound that code can play. A value is the hash (h = h * 31 + character) of the enumeration's name joined with
/// the member's, and is how the sound table knows the sound. Three that were renamed keep their older values.
namespace Korvex::SoundId {

// clang-format off
NAMED_ENUM(IdKindList, int32_t, BGM, UISE, Home, Jingle, Quest, Career, Gacha, InGame, Umpire, InGameMatch, Stadium,
    Opening, OpeningSE, Announcer, Count)

/// Music. `Keep` is never played: with it a scene asks for the music to go on.
NAMED_ENUM(BGM, int32_t,
    None = -1, OutGame = 2044469912, Keep = 551816269, OutGame1 = -1045942119, OutGame2 = -1045942118,
    OutGame3 = -1045942117, Order = -69484666, Training = 198460834, Digest = 1817799820, CareerCalender1 = -211848175,
    CareerCalender2 = -211848174, CareerNews = 1507672633, CareerTraining = -1046241984, CareerMain = 1507638559,
    CareerText_HC = -661470169, CareerInGame = 1333143709, Pvp = 1957468514, Title = -65119600,
    Tutorial_InGame = -1435509488, League1 = -1092682214, League2 = -1092682213, League3 = -1092682212,
    LeagueResult = -1253900300, HomeLeague = 139262646, Replay = -2079779153)

/// Interface sounds.
NAMED_ENUM(UISE, int32_t,
    None = -1, Button1 = -1671624583, Button2 = -1671624582, Button3 = -1671624581, ArrowButton = 1537456341,
    TabButton = 994767329, Bar = 297103949, Cancel = -875244032, Alert = 2048448790, CountUp = -955146940,
    Soul_CountUp = 1917472932, Popup = 2062401638, Popup2 = -490058612, Slider = -407166873, Change = -869156042,
    Text = 620828211, Text_OneShot = -1607152556, CardScaleUp = -1666084721, CardScaleDown = 914880918,
    Swish = 2065403732, Purchase = -1724390649, BannerSlide = -1769306593, TitleHeader = 336587583,
    InGameButton = -1267790897, TextSkip = -176415150, TextBoxClose = -2018054592, Anime_Skip = 828976912,
    OpenerAttachCardPack = -1863547893, CardPackAttachSlot = -2053435758, OpenerMove = 1281415534,
    CardPackSlideToSlot = 627917147, ButtonTap = -113418805, Notification = 914289649)

/// Home and lobby.
NAMED_ENUM(Home, int32_t,
    None = -1, PVP_VS = -1519463983, PVP_Start1 = -939536061, PVP_Start2 = -939536060, Player_Walk_Turf = -694346444,
    Player_Walk_Ground = -287780830, VSCountDown_3_2 = 587271580, VSCountDown_1 = 939157543, CareerOpen = -417987257,
    CareerOpen2 = -72703029, VSTeamLogo = -1186144828, VSLogo = -1350562873, LeagueWin = -218004242)

/// Short tunes of results and rewards.
NAMED_ENUM(Jingle, int32_t,
    None = -1, Common_UserLevelUp = 1470118705, InGameResult_Win = 1639128994, InGameResult_Lose = -726930417,
    InGameResult_Draw = -727166402, InGameResult_Win_Jingle = 93074958, InGameResult_News = -726880307,
    QuestResult_Complete = -634731926, QuestResult_Failed = 2069937582, LeagueRankUp = -2019946393,
    LeagueClassUp = 1681699251, LoginBonus = 493197287, LeagueOpen = -2022286646, TitleEffect_BgImage = -801696465,
    TitleEffect_ImpactImage = 162998350, TitleEffect_Impact = 1843802381, TitleEffect_TitleCall = -1133000785,
    LimitBreak_Meter = 751049311, LimitBreak_MeterMAX = 2025455237, LimitBreak_NoChange = -1642130885,
    LimitBreak_Change = 1523613594, LimitBreak_ChangeMark = 2031590791, LimitBreak_MAXLvUP = -853364097,
    TitleEffect = 1683701368, LeagueTitle_Start = 162329371, LeagueTitle_Region = 694931291,
    LeagueTitle_Text1 = 162828125, LeagueTitle_Text2 = 162828126)

/// Mini-games.
NAMED_ENUM(Quest, int32_t,
    None = -1, Deside = 1563802810, Success = 2104013025, Miss = 220893406, Score = -1736880400, HomeRun = 768908810,
    JudgeSelect = 109343953, JudgeTime = -884767774, StruckOut_Panel = 124044837, PinBall = -892876270,
    LandingPoint = 995183515, DistancePoint = -775758599, GetPoint = 515286716, StartBand = 245886741,
    StartBand2 = -967445571, ScoreBorder = -829441220, TrainingRule = -440827688, Tuto_Holl = -241145880,
    ClearRankSS = 812696087, SubMissonClear = -426635724)

/// Career mode.
NAMED_ENUM(Career, int32_t,
    None = -1, CareerC = 1257168647, CareerB = 1257168646, CareerA = 1257168645, CareerS = 1257168663,
    CareerSS = 317522972, SlotStop = -762244898, CareerTurnPage = 108654984, CareerMisson_fire = 1011604926,
    CareerMisson_thunder = -1548507044, CareerAuto_VS = 1153979121, CareerAuto_AutoTurnResult = -2040908707,
    CareerAuto_PlayTurn = -2113111259, CareerAuto_Label1 = 561404433, CareerAuto_Label2 = 561404434,
    CareerAuto_Label3 = 561404435, CareerResult_Logo = -1898015151, CareerResult_Label = 1290650382,
    CareerResult_Achieved = 1177636313, Career_Start = 587592447, CareerMisson_Appear = 436854589,
    CareerResult_AssessEach = 2115711915, CareerResult_AssessAll = 1038076599, CareerResult_LvRoll = 1374383181,
    CareerResult_LvFixed = -355043932)

/// Draws and card packs.
NAMED_ENUM(Gacha, int32_t,
    None = -1, GachaBallFly = -1519190892, GachaBallCollision2 = 285014015, GachaBallCollision3 = 285014016,
    GachaBallCollision4 = 285014017, GachaBallCollisionAfter = -625582327, GachaResult2 = -82747819,
    ScoutSet = -134824954, CardPackGet = 421664395, CardPackOpen = 186942901, CardAllDisplay = -1490949869,
    CardGet_Start = 831710887, CardGet_C = 1914047784, CardGet_B = 1914047783, CardGet_A = 1914047782,
    CardGet_S = 1914047800, CardPackGet_GET = -168158334, SP_Increase = 1877898082, SP_Full = 1375184815,
    CardPackSlideToSlot = -1945920929, CardPackAttachSlot = 773031182, OpenerAttachCardPack = -48149625,
    OpenerMove = -226128918, GoldCardOpen = 1736114300, CardGradeUp = 1508734176)

/// Bat, ball, gloves and banners.
NAMED_ENUM(InGame, int32_t,
    None = -1, Bat_Swing = -1190310627, Bat_Hit_Perfect = -1304688096, Bat_Hit_Good = -961328682,
    Bat_Hit_Normal = 464086132, Bat_Hit_Graze = -961252012, Bat_PHit_Swing = -1663920669, Bat_Hit_Best = 1769946289,
    Bat_Bunt_Push = 324755711, Bat_Bunt_Perfect = 2072086536, Bat_Bunt_Normal = -1505195636, HomeRun1 = -627329924,
    HomeRun2 = -627329923, HomeRun3 = -627329922, HomeRun4 = -627329921, Mitt_Catch_Small = 2017883287,
    Mitt_Catch_Perfect = -720438371, Mitt_Catch_Normal = -2010919081, Ano_AddScore = 812422341,
    Effect_Cutin = -1677890800, InGame_Swish = 1914939497, Skill_Positive = 682465022, Soul_Positive = 1315496270,
    Title_Playball = 395613201, Skill_Negative = 855771450, Ano_AddScore_Small = -1514523411, Digest_Cutin = -984212221,
    Digest_BoardOpen = -511947156, Ano_AddScore_Melody = 115581898, Pitching_Normal = 504311661,
    Pitching_UI_Perfect = 440801448, Pitching_UI_Great = -1316974104, Pitching_UI_Good = -735222270,
    Pitching_UI_Bad = 669014560, Pitching_UI_Miss = -735049151, Pitching_Perfect = -57696697,
    Runner_Run_Normal = -1993324621, Runner_Run_Speedy = -1849650210, Runner_Run_Sliding = -1615429406,
    Runner_Run_HeadSliding = -1475971870, Defense_Throw_Normal = -636491338, Defense_Catch_Small = -1499896211,
    Defense_Catch_Middle = 572470511, Defense_Catch_Big = -721129498, Defense_Catch_Error = -1512660114,
    Defense_Catch_Diving = 315349259, Ball_Bound_OnSoil = -123925176, Ball_Bound_OnGress = 442290449,
    Ball_Hit_Fence1 = -1884731659, Ball_Hit_Fence2 = -1884731658, Ball_Hit_Poll = 1419573716,
    Ball_Deadball = -1050561236, Effect_CheeringChanceTheme_Start = 1436932396,
    Effect_CheeringChanceTheme_End = -74495963, HomeRun_Kachikoshi = 1690101324, HomeRun_Sensei = -800240699,
    HomeRun_Gyakuten = 520074478, HomeRun_Douten = -1220233251, HomeRun_Sayonara = 824277456,
    HomeRun_Two_Word = 315592711, HomeRun_Four_Word = 1251096857, HomeRun_Two_Four_Word = -3441722,
    Deliberation = -1427830789)

/// Calls.
NAMED_ENUM(Umpire, int32_t,
    None = -1, Strike_Normal = 1565033456, Strike_Strong = 1712799136, Ball = 716110019, Safe = 716616273,
    Out_Normal = 1556845276, Out_Strong = 1704610956, FoulBall = 1757800451, Play = 716537336, Time = 716653969,
    FoulBall_whistle = 1882592022)

/// The versus screen.
NAMED_ENUM(InGameMatch, int32_t,
    None = -1, SoulEffect_GaugeProgress = -154518055, SoulEffect_CaptainSkill = -339466342,
    SoulEffect_Win = -1084004561, SoulEffect_Lose = 755275298, SoulEffect_GaugeVS = -1468613815,
    VSEffect_Logo = 1680990798, SoulEffect_Draw = 755039313, VSResult_Win = 953153381, ComboSheet = -1750681537,
    ComboActive = 1043955750, VS_Effect = 938931205, VS_SoulGauge = -1849857070, VS_Word = -436466050,
    VS_Thunder = -458870544, VS_Word_Out = 1415644653, ComboSoulSheet = -1461706228)

/// The crowd.
NAMED_ENUM(Stadium, int32_t,
    None = -1, Audience_Base_0 = 1945150304, Audience_Base_1 = 1945150305, Audience_Base_2 = 1945150306,
    Audience_Base_3 = 1945150307, Cheer_Default = 131606610, Shout_00 = -1547135453, Shout_01 = -1547135452,
    Audience_Positive_Small = -571898305, Audience_Positive_Middle = -724365475, Audience_Positive_Big = 723409976,
    Audience_Negative_Small = -980001925, Cheer_0 = 564884257, Cheer_1 = 564884258, Cheer_2 = 564884259,
    Cheer_3 = 564884260, Chance_0 = 224898274, Chance_1 = 224898275, Cheering_Chance_0 = 976337202,
    Cheering_Chance_1 = 976337203, Audience_Positive_Level_1 = -1965860498, Audience_Positive_Level_2 = -1965860497,
    Audience_Positive_Level_3 = -1965860496, Audience_Positive_Level_4 = -1965860495,
    Audience_Positive_Level_5 = -1965860494, Audience_Positive_Short_Level_1 = -2119068021,
    Audience_Positive_Short_Level_2 = -2119068020, Audience_Positive_Short_Level_3 = -2119068019,
    Audience_Positive_Short_Level_4 = -2119068018, Audience_Positive_Short_Level_5 = -2119068017,
    Audience_Reaction_Level_1 = -618632802, Audience_Reaction_Level_2 = -618632801,
    Audience_Reaction_Level_3 = -618632800, Audience_Reaction_Level_4 = -618632799,
    Audience_Reaction_Level_5 = -618632798, Audience_Reaction_Short_Level_1 = -216153413,
    Audience_Reaction_Short_Level_2 = -216153412, Audience_Reaction_Short_Level_3 = -216153411,
    Audience_Reaction_Short_Level_4 = -216153410, Audience_Reaction_Short_Level_5 = -216153409)

/// Spoken lines of the opening.
NAMED_ENUM(Opening, int32_t,
    None = -1, Opening_00 = -805660257, Opening_01 = -805660256, Opening_02 = -805660255, Opening_03 = -805660254,
    Opening_04 = -805660253, Opening_05 = -805660252, Opening_06 = -805660251, Opening_07 = -805660250,
    Opening_08 = -805660249, Opening_09 = -805660248, Opening_10 = -805660226, Opening_11 = -805660225,
    Opening_12 = -805660224, Opening_13 = -805660223, Opening_14 = -805660222, Opening_15 = -805660221,
    Opening_16 = -805660220, Opening_17 = -805660219, Opening_18 = -805660218, Opening_19 = -805660217,
    Opening_21 = -805660194, Opening_22 = -805660193, Opening_23 = -805660192, Opening_24 = -805660191,
    Opening_25 = -805660190, Opening_26 = -805660189, Opening_27 = -805660188, Opening_28 = -805660187,
    Opening_29 = -805660186, Opening_30 = -805660164, Opening_31 = -805660163, Opening_32 = -805660162,
    Opening_33 = -805660161, Opening_34 = -805660160, Opening_35 = -805660159, Opening_36 = -805660158,
    Opening_37 = -805660157, Opening_38 = -805660156)

/// Effects of the opening.
NAMED_ENUM(OpeningSE, int32_t,
    None = -1, Opning_NEWS = -1471965485, Opning_InningChange = -923317111)

/// Spoken lines of the tutorial and the story.
NAMED_ENUM(Announcer, int32_t,
    None = -1, Opening_01 = -1994001359, Opening_02 = -1994001358, Opening_03 = -1994001357, Opening_04 = -1994001356,
    Opening_05 = -1994001355, Batting_Tutorial_01 = 336840925, Batting_Tutorial_02 = 336840926,
    Pitching_Tutorial_01 = -672810770, Pitching_Tutorial_02 = -672810769, Failed = 305786534, Success = 108868282,
    Resister_01 = 178227296, Resister_02 = 178227297, Resister_03 = 178227298, Opening_06 = -1994001354,
    Opening_07 = -1994001353, Batting_Tutorial_03 = 336840927, Pitching_Tutorial_03 = -672810768,
    Pitching_Tutorial_04 = -672810767, Failed_02 = 61092411, Success_02 = 594773415, Success_03 = 594773416,
    Match_01 = 1424548580, Match_02 = 1424548581, Pre_Match_01 = 1663160480, Cheer_Up_01 = 422853578,
    Cheer_Up_02 = 422853579, Thank_01 = 2123171743, Nice_Pitching_01 = -2009585691, Nice_Batting_01 = 539252022,
    Congratulation_01 = 516649977, Congratulation_02 = 516649978, Congratulation_03 = 516649979,
    Career_end_01 = 607611197, vo_001_2000001 = -665454232, vo_001_2000002 = -665454231, vo_001_2000003 = -665454230,
    vo_001_2000004 = -665454229, vo_001_2000005 = -665454228, vo_001_2000006 = -665454227, vo_001_2000007 = -665454226,
    vo_001_2000008 = -665454225, vo_001_2000009 = -665454224, vo_001_2000010 = -665454202, vo_001_2010001 = -664530711,
    vo_001_2010002 = -664530710, vo_001_2010003 = -664530709, vo_001_2010004 = -664530708, vo_001_2010005 = -664530707,
    vo_001_2010006 = -664530706, vo_001_2010007 = -664530705, vo_001_2010008 = -664530704, vo_001_2010009 = -664530703,
    vo_001_2010010 = -664530681, vo_001_2010011 = -664530680, vo_001_2010012 = -664530679, vo_001_2010013 = -664530678,
    vo_001_2010014 = -664530677, vo_001_2010015 = -664530676, vo_001_2010016 = -664530675, vo_001_2010017 = -664530674,
    vo_001_2010018 = -664530673, vo_001_2010019 = -664530672, vo_001_2010020 = -664530650, vo_001_2010021 = -664530649,
    vo_001_2010022 = -664530648, vo_001_2010023 = -664530647, vo_001_2010024 = -664530646, vo_001_2010025 = -664530645,
    vo_001_2010026 = -664530644, vo_001_2010027 = -664530643, vo_001_2010028 = -664530642, vo_001_2010029 = -664530641,
    vo_001_2010030 = -664530619, vo_001_2010031 = -664530618, vo_001_2010032 = -664530617, vo_001_2010033 = -664530616,
    vo_001_2010034 = -664530615, vo_001_2010035 = -664530614, vo_001_2010036 = -664530613, vo_001_2010037 = -664530612,
    vo_001_2010038 = -664530611, vo_001_2010039 = -664530610, vo_001_2010040 = -664530588, vo_001_2010041 = -664530587,
    vo_001_2010042 = -664530586, vo_001_2010043 = -664530585, vo_001_2010044 = -664530584, vo_001_2010045 = -664530583,
    vo_001_2010046 = -664530582, vo_001_2010047 = -664530581, vo_001_2010048 = -664530580, vo_001_2010049 = -664530579,
    vo_001_2010050 = -664530557, vo_001_2010051 = -664530556, vo_001_2010052 = -664530555, vo_001_2010053 = -664530554,
    vo_001_2010054 = -664530553, vo_001_2010055 = -664530552, vo_001_2010056 = -664530551, vo_001_2010057 = -664530550,
    vo_001_2010058 = -664530549, vo_001_2010059 = -664530548, vo_001_2010060 = -664530526, vo_001_2010061 = -664530525,
    vo_001_2010062 = -664530524, vo_001_2010063 = -664530523, vo_001_2010064 = -664530522, vo_001_2010065 = -664530521,
    vo_001_2010066 = -664530520, vo_001_2010067 = -664530519, vo_001_2010068 = -664530518, vo_001_2010069 = -664530517,
    vo_001_2010070 = -664530495, vo_001_2010071 = -664530494, vo_001_2010072 = -664530493, vo_001_2010073 = -664530492,
    vo_001_2010074 = -664530491, vo_001_2010075 = -664530490, vo_001_2010076 = -664530489, vo_001_2010077 = -664530488,
    vo_001_2010078 = -664530487, vo_001_2010079 = -664530486, vo_001_2010080 = -664530464, vo_001_2010081 = -664530463,
    vo_001_2010082 = -664530462, vo_001_2010083 = -664530461, vo_001_2010084 = -664530460, vo_001_2010085 = -664530459,
    vo_001_2010086 = -664530458, vo_001_2010088 = -664530456, vo_001_2020001 = -663607190, vo_001_2020002 = -663607189,
    vo_001_2020003 = -663607188, vo_001_2020004 = -663607187, vo_001_2020005 = -663607186, vo_001_2020006 = -663607185,
    vo_001_2020007 = -663607184, vo_001_2020008 = -663607183, vo_001_2010089 = -664530455, vo_001_2010090 = -664530433,
    vo_001_2010091 = -664530432, vo_001_2010092 = -664530431, vo_001_2010093 = -664530430, vo_001_2010094 = -664530429,
    vo_001_2010095 = -664530428, vo_001_2010096 = -664530427, vo_001_2010097 = -664530426, vo_001_2010098 = -664530425,
    vo_001_2010099 = -664530424, vo_001_2010100 = -664529751, vo_001_2010101 = -664529750, vo_001_2010102 = -664529749,
    vo_001_2010103 = -664529748, vo_001_2010104 = -664529747, vo_001_2010105 = -664529746, vo_001_2010106 = -664529745,
    vo_001_2010107 = -664529744, vo_001_2010108 = -664529743, vo_001_2010109 = -664529742, vo_001_2010110 = -664529720,
    vo_001_2010111 = -664529719, vo_001_2010112 = -664529718, vo_001_2010113 = -664529717, vo_001_2010114 = -664529716,
    vo_001_2010115 = -664529715, vo_001_2010116 = -664529714, vo_001_2010117 = -664529713, vo_001_2010118 = -664529712,
    vo_001_2010119 = -664529711, vo_001_2020009 = -663607182, vo_001_2020010 = -663607160, vo_001_2020011 = -663607159,
    vo_001_2030001 = -662683669, vo_001_2030002 = -662683668, vo_001_2030003 = -662683667, vo_001_2030004 = -662683666,
    vo_001_2030005 = -662683665, vo_001_2030006 = -662683664, vo_001_2030007 = -662683663, vo_001_2030008 = -662683662,
    vo_001_2030009 = -662683661, vo_001_2030010 = -662683639, vo_001_2030011 = -662683638, vo_001_2030012 = -662683637,
    vo_001_2030013 = -662683636, vo_001_2030014 = -662683635, vo_001_2030015 = -662683634, vo_001_2030016 = -662683633,
    vo_001_2030017 = -662683632, vo_001_2030018 = -662683631, vo_001_2030019 = -662683630, vo_001_2030020 = -662683608,
    vo_001_2030021 = -662683607, vo_001_2030022 = -662683606, vo_001_2030023 = -662683605, vo_001_2030024 = -662683604,
    vo_001_2030025 = -662683603, vo_001_2030026 = -662683602, vo_001_2030027 = -662683601, vo_001_2030028 = -662683600,
    vo_001_2030029 = -662683599, vo_001_2030030 = -662683577, vo_001_2020012 = -663607158, vo_001_2020013 = -663607157,
    vo_001_2020014 = -663607156, vo_001_2020015 = -663607155, vo_001_2020016 = -663607154, vo_001_2020017 = -663607153,
    vo_001_2020018 = -663607152, vo_001_2020019 = -663607151, vo_001_2020020 = -663607129, vo_001_2020021 = -663607128,
    vo_001_2020022 = -663607127, vo_001_2020023 = -663607126, vo_001_2020024 = -663607125, vo_001_2020025 = -663607124,
    vo_001_2020026 = -663607123, vo_001_2020027 = -663607122, vo_001_2020028 = -663607121, vo_001_2020029 = -663607120,
    vo_001_2020030 = -663607098, vo_001_2020031 = -663607097, vo_001_2020032 = -663607096, vo_001_2020033 = -663607095,
    vo_001_2020034 = -663607094, vo_001_2020035 = -663607093, vo_001_2020036 = -663607092, vo_001_2020037 = -663607091,
    vo_001_2020038 = -663607090, vo_001_2020039 = -663607089, vo_001_2020040 = -663607067, vo_001_2040001 = -661760148,
    vo_001_2040002 = -661760147, vo_001_2040003 = -661760146, vo_001_2040004 = -661760145, vo_001_2040005 = -661760144,
    vo_001_2040006 = -661760143, vo_001_2040007 = -661760142, vo_001_2040008 = -661760141, vo_001_2040009 = -661760140,
    vo_001_2040010 = -661760118, vo_001_2040011 = -661760117, vo_001_2040012 = -661760116, vo_001_2040013 = -661760115,
    vo_001_2040014 = -661760114, vo_001_2040015 = -661760113, vo_001_2010120 = -664529689, vo_001_2010121 = -664529688,
    vo_001_2010122 = -664529687, vo_001_2010123 = -664529686, vo_001_2010124 = -664529685, vo_001_2010125 = -664529684,
    vo_001_2010126 = -664529683, vo_001_2010127 = -664529682, vo_001_2010128 = -664529681, vo_001_2010129 = -664529680,
    vo_001_2010130 = -664529658, vo_001_2010131 = -664529657, vo_001_2020041 = -663607066, vo_001_2020042 = -663607065,
    vo_001_2020043 = -663607064, vo_001_2020044 = -663607063, vo_001_2020045 = -663607062, vo_001_2020046 = -663607061,
    vo_001_2020047 = -663607060, vo_001_2020048 = -663607059, vo_001_2020049 = -663607058, vo_001_2020050 = -663607036,
    vo_001_2020051 = -663607035, vo_001_2020052 = -663607034, vo_001_2020053 = -663607033, vo_001_2020054 = -663607032,
    vo_001_2020055 = -663607031, vo_001_2020056 = -663607030, vo_001_2020057 = -663607029, vo_001_2020058 = -663607028,
    vo_001_2020059 = -663607027, vo_001_2020060 = -663607005, vo_001_2020061 = -663607004, vo_001_2020062 = -663607003,
    vo_001_2020063 = -663607002, vo_001_2020064 = -663607001, vo_001_2020065 = -663607000, vo_001_2020066 = -663606999,
    vo_001_2020067 = -663606998, vo_001_2020068 = -663606997, vo_001_2030031 = -662683576, vo_001_2030032 = -662683575,
    vo_001_2030033 = -662683574, vo_001_2030034 = -662683573, vo_001_2030035 = -662683572, vo_001_2030036 = -662683571,
    vo_001_2030037 = -662683570, vo_001_2030038 = -662683569, vo_001_2030039 = -662683568, vo_001_2040016 = -661760112,
    vo_001_2040017 = -661760111, vo_001_2040018 = -661760110, vo_001_2040019 = -661760109, vo_001_2020069 = -663606996,
    vo_001_2020070 = -663606974, vo_001_2020071 = -663606973)

// clang-format on

}  // namespace Korvex::SoundId
