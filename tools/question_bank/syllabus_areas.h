#pragma once

#include <array>
#include <string_view>

namespace question_bank {

// The syllabus areas in the order a morning paper presents them, with how many of a paper's 75
// questions each area gets and how many of those are computed from parameters.
struct AreaQuota {
  std::string_view area;
  int questions;
  int computed;
};

inline constexpr std::array<AreaQuota, 9> kPaperBlueprint = {{
    {"系统与性能基础", 10, 4},
    {"数据通信基础", 11, 6},
    {"网络硬件与传输介质", 7, 1},
    {"网络协议与应用", 9, 3},
    {"地址与子网", 9, 8},
    {"路由与交换", 9, 3},
    {"无线网络", 6, 0},
    {"网络安全", 6, 0},
    {"网络管理", 8, 2},
}};

inline constexpr int kMorningQuestions = 75;

inline bool IsSyllabusArea(std::string_view area) {
  for (const AreaQuota& quota : kPaperBlueprint) {
    if (quota.area == area) return true;
  }
  return false;
}

}  // namespace question_bank
