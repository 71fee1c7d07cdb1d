#pragma once

#include "src/net/api/Api.h"
#include "src/net/api/Response.h"

// What a user tells the operators.
namespace Korvex {

struct OpinionResponse : Network::Response {
    REFLECT_RECORD(OpinionResponse, Network::Response)
};

struct OpinionRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"/ajax/opinion/post"};
    using Reply = OpinionResponse;

    std::string msg;

    REFLECT_RECORD(OpinionRequest, Network::Api, msg)
};

struct ReportResponse : Network::Response {
    REFLECT_RECORD(ReportResponse, Network::Response)
};

struct ReportRequest : Network::Api {
    static constexpr Network::EntryPointAttribute EntryPoint{"ajax/user/report"};
    using Reply = ReportResponse;

    uint32_t lid = 0;   ///< match room
    uint32_t tuid = 0;  ///< reported user
    int m = 0;          ///< month
    int d = 0;          ///< day
    int h = 0;          ///< hour
    int rt = 0;         ///< report type
    int isSelf = 0;
    std::string b;  ///< free text

    REFLECT_RECORD(ReportRequest, Network::Api, lid, tuid, m, d, h, rt, isSelf, b)
};

}  // namespace Korvex
