// System and performance questions: transfer times, RAID capacity, reliability and memory sizes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"

namespace question_bank {
namespace {

// Megabytes are decimal, so MB × 8 is megabits. For example, 125 MB over 50 Mb/s gives 1000 Mb ÷
// 50 = 20 seconds. The wrong choices divide or multiply by 8 or by 2.
ComputedQuestion TransferTime(RandomSource& random) {
  const int megabytes = random.PickFrom(std::vector<int>{25, 50, 100, 125, 200, 500});
  const int megabits = random.PickFrom(std::vector<int>{10, 20, 50, 100, 200});
  const double seconds = megabytes * 8.0 / megabits;
  const auto time = [](double value) { return FormatNumber(value, 2) + " 秒"; };
  return {
      "在一条 " + std::to_string(megabits) + " Mb/s 的链路上传送一个 " + std::to_string(megabytes) +
          " MB 的文件（1 MB 按 10<sup>6</sup> 字节计，不计协议开销和传播时延），至少需要（　）。",
      time(seconds),
      {time(seconds / 8), time(seconds * 2), time(seconds / 2), time(seconds * 8)},
      std::to_string(megabytes) + " MB = " + std::to_string(megabytes) +
          " × 10<sup>6</sup> × 8 bit = " + std::to_string(megabytes * 8) +
          " Mb，时间 = " + std::to_string(megabytes * 8) + " Mb ÷ " + std::to_string(megabits) +
          " Mb/s = " + time(seconds) + "。注意 1 字节等于 8 位，链路速率以位计。"};
}

// rule is the wording used in the explanation. usable is a plain function pointer, which
// capture-less lambdas convert to, and it maps a disk count to a usable disk count.
struct RaidLevel {
  std::string name;
  std::string rule;
  int (*usable)(int disks);  // in disks
};

ComputedQuestion RaidCapacity(RandomSource& random) {
  const RaidLevel level = random.PickFrom(std::vector<RaidLevel>{
      {"RAID 0", "条带化，不做冗余，全部容量可用", [](int disks) { return disks; }},
      {"RAID 5", "相当于一块盘的容量用于存放分布式校验信息", [](int disks) { return disks - 1; }},
      {"RAID 6", "相当于两块盘的容量用于存放双重校验信息", [](int disks) { return disks - 2; }},
      {"RAID 10", "先镜像再条带化，一半容量用于镜像", [](int disks) { return disks / 2; }}});
  // The disk count is 4, 6 or 8, always even, so RAID 10 halves it exactly and RAID 6 keeps at
  // least two disks of data.
  const int disks = 2 * random.Between(2, 4);
  const int terabytes = random.PickFrom(std::vector<int>{2, 4, 8, 12});
  // Takes a disk count and multiplies it by the per-disk size, so each choice is some number of
  // whole disks.
  const auto size = [terabytes](int diskCount) {
    return std::to_string(diskCount * terabytes) + " TB";
  };
  return {
      "用 " + std::to_string(disks) + " 块容量均为 " + std::to_string(terabytes) +
          " TB 的硬盘组成 " + level.name + "，可用的存储容量为（　）。",
      size(level.usable(disks)),
      {size(disks), size(disks - 1), size(disks - 2), size(disks / 2), size(1), size(disks + 1)},
      level.name + " " + level.rule + "，可用容量 = " + std::to_string(level.usable(disks)) +
          " × " + std::to_string(terabytes) + " TB = " + size(level.usable(disks)) + "。"};
}

// For example, A = 0.9 and B = 0.8 give a parallel pair of 1 − 0.2² = 0.96 and a system of 0.864.
// The wrong choices use a single B, put both Bs in series, put all three in parallel, or add the
// reliabilities.
ComputedQuestion SystemReliability(RandomSource& random) {
  const double single = random.PickFrom(std::vector<double>{0.8, 0.85, 0.9, 0.95, 0.99});
  const double pair = random.PickFrom(std::vector<double>{0.7, 0.8, 0.9});
  const double parallel = 1 - (1 - pair) * (1 - pair);
  const double answer = single * parallel;
  const auto value = [](double r) { return FormatNumber(r, 4); };
  return {
      "某系统由部件 A 与一个并联子系统串联组成，并联子系统由两个相同的部件 B 构成。A 的可靠度为 " +
          value(single) + "，B 的可靠度为 " + value(pair) + "，该系统的可靠度为（　）。",
      value(answer),
      {value(single * pair), value(single * pair * pair),
       value(1 - (1 - single) * (1 - pair) * (1 - pair)), value(single + parallel - 1)},
      "两个 B 并联的可靠度 = 1 - (1 - " + value(pair) + ")<sup>2</sup> = " + value(parallel) +
          "；再与 A 串联，系统可靠度 = " + value(single) + " × " + value(parallel) + " = " +
          value(answer) + "。"};
}

std::string HexAddress(uint32_t value) {
  char text[16];
  // Uppercase hex, zero-padded to at least five digits, with an H suffix; 0x4000 prints as 04000H.
  // The width is a minimum, so larger ends print six digits.
  std::snprintf(text, sizeof text, "%05XH", static_cast<unsigned>(value));
  return text;
}

ComputedQuestion MemoryCapacity(RandomSource& random) {
  const int kilobytes = random.PickFrom(std::vector<int>{16, 32, 64, 96, 128, 160, 192, 256});
  // start is a multiple of 0x4000 (16 KB), from 0x4000 to 0xF0000.
  const uint32_t start = static_cast<uint32_t>(random.Between(1, 60)) * 0x4000;
  // The end address is inclusive, hence the − 1. For example, start 0x8000 with 32 KB ends at
  // 0xFFFF, shown as 08000H to 0FFFFH.
  const uint32_t end = start + static_cast<uint32_t>(kilobytes) * 1024 - 1;
  const auto size = [](int value) { return std::to_string(value) + " KB"; };
  return {"内存按字节编址，地址从 " + HexAddress(start) + " 到 " + HexAddress(end) +
              " 的存储区域共有（　）。",
          size(kilobytes),
          {size(kilobytes / 2), size(kilobytes * 2), size(kilobytes * 4), size(kilobytes * 8)},
          "容量 = 末地址 - 首地址 + 1 = " + HexAddress(end) + " - " + HexAddress(start) +
              " + 1 = " + std::to_string(end - start + 1) + " 字节，除以 1024 得 " +
              size(kilobytes) + "。"};
}

}  // namespace

// Four kinds, matching the four computed questions kPaperBlueprint gives this area.
std::vector<ComputedKind> SystemKinds() {
  const std::string_view area = "系统与性能基础";
  return {{area, "transfer-time", TransferTime},
          {area, "raid-capacity", RaidCapacity},
          {area, "system-reliability", SystemReliability},
          {area, "memory-capacity", MemoryCapacity}};
}

}  // namespace question_bank
