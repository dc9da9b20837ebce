// Protocol questions computed from sequence numbers, windows and datagram sizes.
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"

namespace question_bank {
namespace {

ComputedQuestion TcpAcknowledgement(RandomSource& random) {
  const int first = random.Between(100, 9000) * 10 + random.Between(0, 9);
  const int lengthOne = random.PickFrom(std::vector<int>{100, 200, 300, 400, 500, 800, 1000});
  const int lengthTwo = random.PickFrom(std::vector<int>{120, 240, 360, 460, 600, 900, 1200});
  const int next = first + lengthOne + lengthTwo;
  const auto text = [](int value) { return std::to_string(value); };
  return {
      "主机甲与主机乙之间已建立 TCP 连接，甲向乙连续发送了两个报文段，分别携带 " + text(lengthOne) +
          " 字节和 " + text(lengthTwo) + " 字节的数据，第一个报文段的序号为 " + text(first) +
          "。乙正确收到这两个报文段后，发给甲的确认号是（　）。",
      text(next),
      {text(first + lengthOne), text(next - 1), text(next + 1), text(first + lengthTwo)},
      "TCP 按字节为数据编号。第一个报文段占用序号 " + text(first) + " ~ " +
          text(first + lengthOne - 1) + "，第二个报文段占用 " + text(first + lengthOne) + " ~ " +
          text(next - 1) + "。确认号是期望收到的下一个字节的序号，即 " + text(next) + "。"};
}

ComputedQuestion WindowThroughput(RandomSource& random) {
  const int window = random.PickFrom(std::vector<int>{16000, 20000, 32000, 50000, 64000});
  const int rtt = random.PickFrom(std::vector<int>{10, 20, 40, 50, 80, 100});
  const double megabits = window * 8.0 / (rtt * 1000.0);
  const auto rate = [](double value) { return FormatNumber(value, 3) + " Mb/s"; };
  return {"某 TCP 连接的发送窗口固定为 " + std::to_string(window) + " 字节，往返时间 RTT 为 " +
              std::to_string(rtt) +
              " ms。若链路带宽足够大，且不考虑发送时延和拥塞控制，该连接的最大吞吐量为（　）。",
          rate(megabits),
          {rate(megabits / 8), rate(megabits * 2), rate(megabits / 2), rate(megabits * 10)},
          "发送方每个 RTT 最多发出一个窗口的数据，吞吐量 = 窗口 ÷ RTT = " + std::to_string(window) +
              " × 8 bit ÷ " + std::to_string(rtt) + " ms = " + rate(megabits) + "。"};
}

ComputedQuestion FragmentOffset(RandomSource& random) {
  const int mtu = random.PickFrom(std::vector<int>{576, 1000, 1280, 1500});
  const int perFragment = (mtu - 20) / 8 * 8;
  const int totalLength = 20 + perFragment * random.Between(2, 4) + random.Between(100, 600);
  const int fragments = (totalLength - 20 + perFragment - 1) / perFragment;
  const int index = random.Between(2, fragments);
  const int startByte = (index - 1) * perFragment;
  const auto text = [](int value) { return std::to_string(value); };
  return {"一个总长度为 " + text(totalLength) +
              " 字节（首部 20 字节，无选项）的 IP 数据报要经过 MTU 为 " + text(mtu) +
              " 字节的链路，需要分片。第 " + text(index) +
              " 个分片首部中片偏移（Fragment Offset）字段的值是（　）。",
          text(startByte / 8),
          {text(startByte), text((index - 1) * mtu / 8), text(index * perFragment / 8),
           text((index - 1) * (mtu - 20)), text(startByte / 8 + 1)},
          "每个分片的数据部分最多 " + text(mtu) + " - 20 = " + text(mtu - 20) +
              " 字节，且除最后一片外必须是 8 字节的整数倍，所以每片携带 " + text(perFragment) +
              " 字节。第 " + text(index) + " 个分片的数据从原数据部分的第 " + text(startByte) +
              " 字节开始，片偏移以 8 字节为单位，值为 " + text(startByte) +
              " ÷ 8 = " + text(startByte / 8) + "。"};
}

}  // namespace

std::vector<ComputedKind> ProtocolKinds() {
  const std::string_view area = "网络协议与应用";
  return {{area, "tcp-acknowledgement", TcpAcknowledgement},
          {area, "window-throughput", WindowThroughput},
          {area, "fragment-offset", FragmentOffset}};
}

}  // namespace question_bank
