// LAN hardware questions: the shortest CSMA/CD frame, switching capacity and forwarding rate.
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"

namespace question_bank {
namespace {

// Example: 100 Mb/s over 200 m gives a round trip of 2 × 200 / 200 = 2 μs and a shortest frame of
// 200 bit; the wrong options are half, double, an eighth and four times that.
ComputedQuestion ShortestFrame(RandomSource& random) {
  // Distances that fit the rate, as on real collision domains.
  const int megabits = random.PickFrom(std::vector<int>{10, 100, 1000});
  const int metres = megabits == 10 ? random.PickFrom(std::vector<int>{500, 1000, 2000, 2500})
                                    : random.PickFrom(std::vector<int>{100, 200});
  const double roundTripMicros = 2.0 * metres / 200.0;  // 2×10^8 m/s is 200 m per microsecond
  const double bits = roundTripMicros * megabits;
  const auto length = [](double value) { return FormatNumber(value, 1) + " bit"; };
  return {
      "某 CSMA/CD 总线网的数据速率为 " + std::to_string(megabits) +
          " Mb/s，相距最远的两个站点之间的距离为 " + std::to_string(metres) +
          " m，信号传播速度为 2×10<sup>8</sup> m/s。为保证发送站能检测到冲突，最短帧长应为（　）。",
      length(bits),
      {length(bits / 2), length(bits * 2), length(bits / 8), length(bits * 4)},
      "发送站必须在发完一帧之前检测到冲突，所以帧的发送时间不能小于往返传播时延。往返时延 = 2 × " +
          std::to_string(metres) + " m ÷ (2×10<sup>8</sup> m/s) = " +
          FormatNumber(roundTripMicros, 2) + " μs，最短帧长 = " + std::to_string(megabits) +
          " Mb/s × " + FormatNumber(roundTripMicros, 2) + " μs = " + length(bits) + "。"};
}

ComputedQuestion SwitchingCapacity(RandomSource& random) {
  const int gigabitPorts = random.PickFrom(std::vector<int>{24, 48});
  const int uplinks = random.PickFrom(std::vector<int>{2, 4});
  // Full duplex doubles each port, and each 10 Gb/s port counts as ten gigabit ports: 24 ports and
  // 2 uplinks give (24 + 20) × 2 = 88 Gb/s, with wrong options 44, 52, 176 and 68.
  const int capacity = (gigabitPorts + uplinks * 10) * 2;
  const auto rate = [](int value) { return std::to_string(value) + " Gb/s"; };
  return {
      "一台交换机有 " + std::to_string(gigabitPorts) + " 个 1000 Mb/s 端口和 " +
          std::to_string(uplinks) +
          " 个 10 Gb/s "
          "端口，全部工作在全双工方式。要使所有端口同时以线速转发而不阻塞，交换容量至少为（　）。",
      rate(capacity),
      {rate(capacity / 2), rate((gigabitPorts + uplinks) * 2), rate(capacity * 2),
       rate(gigabitPorts * 2 + uplinks * 10)},
      "全双工端口同时收发，每个端口需要 2 倍端口速率的交换能力：" + std::to_string(gigabitPorts) +
          " × 1 Gb/s × 2 + " + std::to_string(uplinks) + " × 10 Gb/s × 2 = " + rate(capacity) +
          "。"};
}

ComputedQuestion ForwardingRate(RandomSource& random) {
  const int megabits = random.PickFrom(std::vector<int>{100, 1000, 10000});
  // A shortest frame of 64 bytes travels with 8 bytes of preamble and a 12-byte gap.
  const double mpps = megabits / (84.0 * 8.0);
  const auto rate = [](double value) { return Choice{FormatNumber(value, 4) + " Mpps", value}; };
  const std::string port = megabits >= 1000 ? std::to_string(megabits / 1000) + " Gb/s"
                                            : std::to_string(megabits) + " Mb/s";
  return {"以太网端口速率为 " + port +
              "，按最短帧 64 字节、前导码 8 字节和帧间隙 12 "
              "字节计算，该端口线速转发时的包转发率约为（　）。",
          rate(mpps),
          {rate(megabits / (64.0 * 8.0)), rate(megabits / (72.0 * 8.0)), rate(megabits / 84.0),
           rate(mpps * 2)},
          "每个最短帧在线路上占用 64 + 8 + 12 = 84 字节 = 672 bit 的时间，包转发率 = " + port +
              " ÷ 672 bit " + ResultText(mpps, 4) + " Mpps。"};
}

}  // namespace

// All three kinds share one syllabus area; each pairs it with a name and its generator.
std::vector<ComputedKind> HardwareKinds() {
  const std::string_view area = "网络硬件与传输介质";
  return {{area, "shortest-frame", ShortestFrame},
          {area, "switching-capacity", SwitchingCapacity},
          {area, "forwarding-rate", ForwardingRate}};
}

}  // namespace question_bank
