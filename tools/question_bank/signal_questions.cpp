// Data-communication questions on channel capacity, delay and modulation, computed from the
// bandwidth, signal levels, distances and rates chosen.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"

namespace question_bank {
namespace {

// For example, 8 gives "log<sub>2</sub>8" for HTML display.
std::string Log2Text(int value) { return "log<sub>2</sub>" + std::to_string(value); }

// B is in kHz, so 2B·log2(levels) comes out in kb/s. For example, 4 kHz with 16 levels gives 2 × 4
// × 4 = 32 kb/s. The wrong choices drop the 2, drop the log, use the level count itself, double
// the result, or add a bit per symbol.
ComputedQuestion NyquistRate(RandomSource& random) {
  const int bandwidth = random.PickFrom(std::vector<int>{3, 4, 6, 8, 10, 20});
  const int levels = random.PickFrom(std::vector<int>{4, 8, 16, 32});
  // Every level count is a power of two, so log2 is exact and the cast gives 2 to 5 bits.
  const int bits = static_cast<int>(std::log2(levels));
  const auto rate = [](int kbps) { return std::to_string(kbps) + " kb/s"; };
  return {"某无噪声信道的带宽为 " + std::to_string(bandwidth) + " kHz，每个码元有 " +
              std::to_string(levels) +
              " 种离散状态。按照奈奎斯特定理，该信道的最大数据速率为（　）。",
          rate(2 * bandwidth * bits),
          {rate(bandwidth * bits), rate(2 * bandwidth), rate(2 * bandwidth * levels),
           rate(4 * bandwidth * bits), rate(2 * bandwidth * (bits + 1))},
          "奈奎斯特定理：无噪声信道的最大数据速率 C = 2B·" + Log2Text(levels) + " = 2 × " +
              std::to_string(bandwidth) + " kHz × " + std::to_string(bits) + " = " +
              rate(2 * bandwidth * bits) + "。每个码元有 " + std::to_string(levels) +
              " 种状态，可携带 " + std::to_string(bits) + " 位信息。"};
}

ComputedQuestion ShannonCapacity(RandomSource& random) {
  const int bandwidth = random.PickFrom(std::vector<int>{3, 4, 5, 6, 8, 10, 20});
  const int decibels = random.PickFrom(std::vector<int>{10, 20, 30, 40});
  // Decibel values are multiples of 10, so the ratio is 10, 100, 1000 or 10000, and decibels / 10
  // in the explanation is an exact exponent.
  const double ratio = std::pow(10.0, decibels / 10.0);
  const double capacity = bandwidth * std::log2(1 + ratio);
  const auto rate = [](double kbps) {
    // The text is rounded to whole kb/s, while the second field keeps the unrounded value. For
    // example, 4 kHz at 30 dB gives 4 × log2(1001) ≈ 39.87, shown as "约 40 kb/s".
    return Choice{"约 " + FormatNumber(std::round(kbps), 0) + " kb/s", kbps};
  };
  // B·log2(dB figure) is the slip of taking the decibels for the ratio; at 10 dB it lands within
  // a few percent of the answer, where the lettering leaves it out.
  return {"某信道的带宽为 " + std::to_string(bandwidth) + " kHz，信噪比为 " +
              std::to_string(decibels) + " dB。按照香农定理，该信道的最大数据速率为（　）。",
          rate(capacity),
          {rate(2 * capacity), rate(bandwidth * std::log2(decibels)), rate(capacity / 2),
           rate(bandwidth * decibels), rate(capacity + 3 * bandwidth)},
          "先把分贝换算为比值：" + std::to_string(decibels) + " dB 对应 S/N = 10<sup>" +
              std::to_string(decibels / 10) + "</sup> = " + FormatNumber(ratio, 0) +
              "。香农定理 C = B·log<sub>2</sub>(1 + S/N) = " + std::to_string(bandwidth) +
              " kHz × log<sub>2</sub>" + FormatNumber(1 + ratio, 0) + " ≈ " +
              std::to_string(bandwidth) + " × " + FormatNumber(std::log2(1 + ratio), 2) + " ≈ " +
              FormatNumber(std::round(capacity), 0) + " kb/s。"};
}

// For example, 1500 bytes at 10 Mb/s over 1000 km gives 12000 bit ÷ 10000 bit/ms = 1.2 ms plus 5
// ms, so 6.2 ms. The wrong choices leave out one term, treat the bytes as bits, or count the
// propagation twice.
ComputedQuestion TotalDelay(RandomSource& random) {
  const int bytes = random.PickFrom(std::vector<int>{1000, 1250, 1500, 2000, 2500, 5000});
  const int megabits = random.PickFrom(std::vector<int>{1, 2, 10, 100});
  const int kilometres = random.PickFrom(std::vector<int>{200, 400, 1000, 2000, 4000});
  // Mb/s × 1000 is bits per millisecond, so the quotient is in ms.
  const double sending = bytes * 8.0 / (megabits * 1000.0);  // ms
  // 2×10^5 km/s is 200 km per millisecond.
  const double propagation = kilometres / 200.0;             // ms at 2×10^5 km/s
  const auto ms = [](double value) { return FormatNumber(value, 3) + " ms"; };
  return {
      "主机 A 经一条长 " + std::to_string(kilometres) + " km、数据速率为 " +
          std::to_string(megabits) + " Mb/s 的链路向主机 B 发送一个 " + std::to_string(bytes) +
          " 字节的分组，信号传播速度为 2×10<sup>8</sup> m/s。从 A 开始发送到 B "
          "完整收到该分组，共需（　）。",
      ms(sending + propagation),
      {ms(sending), ms(propagation), ms(sending / 8 + propagation), ms(sending + 2 * propagation)},
      "总时延 = 发送时延 + 传播时延。发送时延 = " + std::to_string(bytes) + " × 8 bit ÷ " +
          std::to_string(megabits) + " Mb/s = " + ms(sending) + "；传播时延 = " +
          std::to_string(kilometres) + " km ÷ (2×10<sup>5</sup> km/s) = " + ms(propagation) +
          "；合计 " + ms(sending + propagation) + "。"};
}

struct Modulation {
  std::string name;
  int states;
};

// Every state count is a power of two, so log2 is exact. For example, 16QAM at 2400 Baud carries 4
// bits per symbol, which gives 9600 b/s. The wrong choices use the baud alone, the state count in
// place of the bits, or scaled or shifted bit counts.
ComputedQuestion ModulationRate(RandomSource& random) {
  const Modulation modulation = random.PickFrom(
      std::vector<Modulation>{{"QPSK", 4}, {"8PSK", 8}, {"16QAM", 16}, {"64QAM", 64}});
  const int baud = random.PickFrom(std::vector<int>{1200, 2400, 4800, 9600});
  const int bits = static_cast<int>(std::log2(modulation.states));
  const auto rate = [](int bps) { return std::to_string(bps) + " b/s"; };
  return {"某调制解调器采用 " + modulation.name + " 调制（每个码元有 " +
              std::to_string(modulation.states) + " 种状态），码元速率为 " + std::to_string(baud) +
              " Baud，其数据速率为（　）。",
          rate(baud * bits),
          {rate(baud), rate(baud * modulation.states), rate(baud * bits * 2), rate(baud * bits / 2),
           rate(baud * (bits + 1)), rate(baud * bits * 4)},
          "每个码元有 " + std::to_string(modulation.states) + " 种状态，携带 " +
              Log2Text(modulation.states) + " = " + std::to_string(bits) +
              " 位信息。数据速率 = 码元速率 × 每码元比特数 = " + std::to_string(baud) + " × " +
              std::to_string(bits) + " = " + rate(baud * bits) + "。"};
}

}  // namespace

// The blueprint asks for 6 computed questions in this area but only 4 kinds exist here. Make's
// rotation therefore reuses kinds with new parameters.
std::vector<ComputedKind> SignalKinds() {
  const std::string_view area = "数据通信基础";
  return {{area, "nyquist-rate", NyquistRate},
          {area, "shannon-capacity", ShannonCapacity},
          {area, "total-delay", TotalDelay},
          {area, "modulation-rate", ModulationRate}};
}

}  // namespace question_bank
