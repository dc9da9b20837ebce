// Routing and switching questions whose answer follows from a table: longest-prefix match and the
// election of the spanning-tree root bridge.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"
#include "tools/question_bank/ipv4.h"

namespace question_bank {
namespace {

using ipv4::Make;
using ipv4::Network;
using ipv4::ToText;
using ipv4::WithPrefix;

// network holds the route's address with the host part zero. nextHop is both the shown text and
// the choice, and it is distinct across the four routes.
struct Route {
  uint32_t network;
  int prefix;
  std::string nextHop;
};

// The routes nest: the /16 of 172.second, a /22 block starting at blockStart (a multiple of 4 from
// 4 to 248, so it is aligned), a /24 inside that block, and a default route. A destination built
// for target matches every route up to that index, so routes[target] is the longest match.
ComputedQuestion LongestPrefixMatch(RandomSource& random) {
  const int second = random.Between(16, 31);
  const int blockStart = 4 * random.Between(1, 62);
  const int inner = blockStart + random.Between(0, 3);
  std::vector<Route> routes = {
      {Make(172, second, 0, 0), 16, "192.168.254.1"},
      {Make(172, second, blockStart, 0), 22, "192.168.254.5"},
      {Make(172, second, inner, 0), 24, "192.168.254.9"},
      {0, 0, "192.168.254.13"},
  };
  // The destination is chosen so that the route it takes is `target`.
  const int target = random.Between(0, 3);
  // target 2 keeps third equal to inner, which hits the /24. target 1 picks another third octet in
  // the block, which hits the /22 but not the /24.
  int third = inner;
  if (target == 1) {
    while (third == inner) third = blockStart + random.Between(0, 3);
  } else if (target == 0) {
    // A whole number of blocks away, so outside the /22 block.
    third = (blockStart + 4 + 4 * random.Between(0, 50)) % 256;
  }
  // Target 3 moves to a neighbouring second octet inside 16..31 (31 wraps to 16), so only the
  // default route matches.
  const int destinationSecond = target == 3 ? (second == 31 ? 16 : second + 1) : second;
  const uint32_t destination = Make(172, destinationSecond, third, random.Between(1, 254));

  // Lists every matching entry in the order the routes are declared, from shortest prefix upward,
  // for the explanation.
  std::string matching;
  for (const Route& route : routes) {
    if (Network(destination, route.prefix) == route.network) {
      matching += (matching.empty() ? "" : "、") + WithPrefix(route.network, route.prefix);
    }
  }
  const Route answer = routes[target];
  std::vector<Route> listed = routes;
  // A copy is shuffled so the table order does not reveal the answer; routes keeps prefix order
  // because answer was taken from it by index.
  random.Shuffle(listed);
  std::string table;
  std::vector<Choice> wrong;
  for (const Route& route : listed) {
    table +=
        "<br>目的网络 " + WithPrefix(route.network, route.prefix) + "，下一跳 " + route.nextHop;
    // Next hops differ, so the three other routes become the three wrong choices.
    if (route.nextHop != answer.nextHop) wrong.push_back(route.nextHop);
  }
  return {"某路由器的路由表如下：" + table + "<br>该路由器收到目的地址为 " + ToText(destination) +
              " 的分组，会把它转发给下一跳（　）。",
          answer.nextHop, wrong,
          "路由器按最长前缀匹配转发。与目的地址 " + ToText(destination) + " 匹配的表项有 " +
              matching + "，其中前缀最长的是 " + WithPrefix(answer.network, answer.prefix) +
              "，所以下一跳为 " + answer.nextHop + "。"};
}

struct Bridge {
  std::string name;
  int priority;
  uint64_t mac;
};

// Prints the low 48 bits as six uppercase hex pairs, high byte first; for example 0x123456789ABC
// prints as 12-34-56-78-9A-BC. The 17 characters fit in the buffer.
std::string MacText(uint64_t mac) {
  char text[24];
  std::snprintf(
      text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", static_cast<unsigned>((mac >> 40) & 0xFF),
      static_cast<unsigned>((mac >> 32) & 0xFF), static_cast<unsigned>((mac >> 24) & 0xFF),
      static_cast<unsigned>((mac >> 16) & 0xFF), static_cast<unsigned>((mac >> 8) & 0xFF),
      static_cast<unsigned>(mac & 0xFF));
  return text;
}

ComputedQuestion RootBridge(RandomSource& random) {
  // Two bridges share the lowest priority, so the MAC address decides between them.
  const int lowest = 4096 * random.Between(4, 7);
  // lowest ranges from 16384 to 28672. The third priority is at least lowest + 4096, and 32768 is
  // also above lowest, so exactly two bridges tie at the lowest priority.
  std::vector<int> priorities = {lowest, lowest, lowest + 4096 * random.Between(1, 2), 32768};
  random.Shuffle(priorities);
  std::vector<Bridge> bridges;
  std::vector<int> macEnds;
  // The low 24 bits are redrawn until all four differ, so no two bridge IDs are equal and the root
  // is unique.
  while (macEnds.size() < 4) {
    const int end = random.Between(0, 0xFFFFFF);
    if (std::find(macEnds.begin(), macEnds.end(), end) == macEnds.end()) macEnds.push_back(end);
  }
  for (int i = 0; i < 4; ++i) {
    // All four MACs share the same upper 24 bits, so the low 24 bits alone decide the MAC
    // comparison.
    const uint64_t mac = (uint64_t{0x021A3C} << 24) | static_cast<uint64_t>(macEnds[i]);
    bridges.push_back({"SW" + std::to_string(i + 1), priorities[i], mac});
  }
  // This is bridge-ID order: priority first, then MAC.
  const auto before = [](const Bridge& a, const Bridge& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.mac < b.mac;
  };
  const Bridge root = *std::min_element(bridges.begin(), bridges.end(), before);
  std::string table;
  std::vector<Choice> wrong;
  std::string tied;
  for (const Bridge& bridge : bridges) {
    table += "<br>" + bridge.name + "：优先级 " + std::to_string(bridge.priority) + "，MAC 地址 " +
             MacText(bridge.mac);
    if (bridge.name != root.name) wrong.push_back(bridge.name);
    // Collects the two bridges at the root's priority, joined for the explanation's comparison of
    // the pair.
    if (bridge.priority == root.priority) tied += (tied.empty() ? "" : "和") + bridge.name;
  }
  return {"某交换网络运行生成树协议（STP），各交换机的网桥优先级和 MAC 地址如下：" + table +
              "<br>选举出的根桥是（　）。",
          root.name, wrong,
          "根桥是网桥 ID 最小的交换机。网桥 ID 由优先级和 MAC "
          "地址组成，先比较优先级，优先级相同再比较 MAC 地址。" +
              tied + " 的优先级同为最低的 " + std::to_string(root.priority) +
              "，比较二者的 MAC 地址，" + root.name + " 的 " + MacText(root.mac) + " 更小，因此 " +
              root.name + " 成为根桥。"};
}

}  // namespace

// The area text equals the kPaperBlueprint entry, which Make compares kind areas against.
std::vector<ComputedKind> RoutingKinds() {
  const std::string_view area = "路由与交换";
  return {{area, "longest-prefix-match", LongestPrefixMatch}, {area, "root-bridge", RootBridge}};
}

}  // namespace question_bank
