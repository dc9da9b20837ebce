// Network-management questions on availability and on the load of SNMP polling.
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"

namespace question_bank {
namespace {

// Correct answer is 100 × MTBF ÷ (MTBF + MTTR). For example, MTBF 1995 and MTTR 5 give 100 × 1995
// ÷ 2000 = 99.75%. The distractors are the downtime share, MTTR doubled, MTTR halved and MTTR
// taken four times.
ComputedQuestion Availability(RandomSource& random) {
  const int mtbf = random.PickFrom(std::vector<int>{990, 1995, 2000, 4995, 5000, 9990});
  const int mttr = random.PickFrom(std::vector<int>{5, 10, 20});
  const double percent = 100.0 * mtbf / (mtbf + mttr);
  // Availabilities crowd just under 100 %, so they are compared by their share of downtime.
  const auto value = [](double p) { return Choice{FormatNumber(p, 2) + "%", 100 - p}; };
  return {"某网络设备的平均无故障时间（MTBF）为 " + std::to_string(mtbf) +
              " 小时，平均修复时间（MTTR）为 " + std::to_string(mttr) +
              " 小时，该设备的可用性约为（　）。",
          value(percent),
          {value(100.0 * mttr / (mtbf + mttr)), value(100.0 * mtbf / (mtbf + 2 * mttr)),
           value(100.0 * mtbf / (mtbf + mttr / 2.0)), value(100.0 * mtbf / (mtbf + 4 * mttr))},
          "可用性 A = MTBF ÷ (MTBF + MTTR) = " + std::to_string(mtbf) + " ÷ (" +
              std::to_string(mtbf) + " + " + std::to_string(mttr) + ") " + ResultText(percent) +
              "%。"};
}

// The percent text shown in the stem and the fraction used for the answer must describe the same
// target, since the explanation prints both.
struct Target {
  std::string percent;
  double downFraction;
};

ComputedQuestion YearlyDowntime(RandomSource& random) {
  const Target target = random.PickFrom(
      std::vector<Target>{{"99.5", 0.005}, {"99.9", 0.001}, {"99.95", 0.0005}, {"99.99", 0.0001}});
  const double hours = 8760 * target.downFraction;
  const auto value = [](double h) { return Choice{FormatNumber(h, 2) + " 小时", h}; };
  return {"某业务系统要求全年可用性不低于 " + target.percent +
              "%，按一年 365 天计算，全年累计停机时间不能超过（　）。",
          value(hours),
          {value(hours / 12), value(hours * 10), value(hours / 10),
           value(8760 * target.downFraction * 60)},
          "允许的停机比例为 1 - " + target.percent + "% = " + FormatNumber(target.downFraction, 4) +
              "；全年共 365 × 24 = 8760 小时，停机时间不超过 8760 × " +
              FormatNumber(target.downFraction, 4) + " " + ResultText(hours) + " 小时。"};
}

// Bits per polling round are devices × bytes × 8, spread over the period and scaled to kb/s. For
// example, 100 devices, 250 bytes and 10 s give 200000 bit ÷ 10 s = 20 kb/s. The distractors
// forget the ×8, drop the ÷seconds, or double or halve the result.
ComputedQuestion PollingLoad(RandomSource& random) {
  const int devices = random.PickFrom(std::vector<int>{50, 100, 200, 400, 500});
  const int bytes = random.PickFrom(std::vector<int>{200, 250, 400, 500});
  const int seconds = random.PickFrom(std::vector<int>{5, 10, 20, 60});
  const double kilobits = devices * bytes * 8.0 / seconds / 1000.0;
  const auto rate = [](double value) { return Choice{FormatNumber(value, 2) + " kb/s", value}; };
  return {"网管站每隔 " + std::to_string(seconds) + " 秒用 SNMP 轮询一次全部 " +
              std::to_string(devices) + " 台设备，每台设备每次轮询的请求和响应报文合计 " +
              std::to_string(bytes) +
              " 字节。轮询流量平均占用的带宽约为（　）（1 kb = 1000 bit）。",
          rate(kilobits),
          {rate(kilobits / 8), rate(kilobits * seconds), rate(kilobits * 2), rate(kilobits / 2)},
          "每个轮询周期传送 " + std::to_string(devices) + " × " + std::to_string(bytes) +
              " × 8 = " + std::to_string(devices * bytes * 8) +
              " bit，平均速率 = " + std::to_string(devices * bytes * 8) + " bit ÷ " +
              std::to_string(seconds) + " s " + ResultText(kilobits) + " kb/s。"};
}

}  // namespace

// Registers the three generators under one area. Each entry pairs the area, a kind name and the
// function that builds the question.
std::vector<ComputedKind> ManagementKinds() {
  const std::string_view area = "网络管理";
  return {{area, "availability", Availability},
          {area, "yearly-downtime", YearlyDowntime},
          {area, "polling-load", PollingLoad}};
}

}  // namespace question_bank
