// Subnetting and address-range questions: every answer is computed from the chosen address and
// prefix, every wrong answer is a typical slip (neighbouring prefix, neighbouring subnet, network
// and broadcast address confused).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/computed_kinds.h"
#include "tools/question_bank/ipv4.h"

namespace question_bank {
namespace {

using ipv4::Broadcast;
using ipv4::Make;
using ipv4::Mask;
using ipv4::Network;
using ipv4::ToText;
using ipv4::WithPrefix;

// Prefixes that end inside an octet, where the arithmetic is worth asking about.
const std::vector<int> kPartialPrefixes = {19, 20, 21, 22, 23, 25, 26, 27, 28, 29};

// Picks one of four families: 10.x.x.x, 172.16-31.x.x, 192.168.x.x, or a first octet from 58 to
// 126. The last octet is always between 1 and 254.
uint32_t RandomAddress(RandomSource& random) {
  const int low = random.Between(1, 254);
  switch (random.Between(0, 3)) {
    case 0:
      return Make(10, random.Between(0, 255), random.Between(0, 255), low);
    case 1:
      return Make(172, random.Between(16, 31), random.Between(0, 255), low);
    case 2:
      return Make(192, 168, random.Between(0, 255), low);
    default:
      return Make(random.Between(58, 126), random.Between(0, 255), random.Between(0, 255), low);
  }
}

// An address that is neither the network nor the broadcast address of its subnet.
uint32_t RandomHost(RandomSource& random, int prefix) {
  // Redraws until the address is neither the first nor the last address of its subnet at this
  // prefix.
  uint32_t address = 0;
  do {
    address = RandomAddress(random);
  } while (address == Network(address, prefix) || address == Broadcast(address, prefix));
  return address;
}

int OctetOf(uint32_t address, int index) { return (address >> (24 - 8 * index)) & 0xFF; }

std::string Power(int exponent) { return "2<sup>" + std::to_string(exponent) + "</sup>"; }

// The condition on the host bits h of a subnet for `hosts` hosts, then the value that meets it.
std::string HostBitsCondition(int hosts, int hostBits) {
  // For 50 hosts and 6 host bits this reads 2<sup>h</sup> - 2 ≥ 50, smallest h = 6, with
  // 2<sup>6</sup> - 2 = 62.
  return "2<sup>h</sup> - 2 ≥ " + std::to_string(hosts) + "，最小 h = " + std::to_string(hostBits) +
         "（" + Power(hostBits) + " - 2 = " + std::to_string((1 << hostBits) - 2) + "）";
}

// How the octet in which the prefix ends decides the subnet: shared by several explanations.
std::string PartialOctetExplanation(uint32_t address, int prefix) {
  const int index = prefix / 8;
  const int maskOctet = OctetOf(Mask(prefix), index);
  const int block = 256 - maskOctet;
  const int value = OctetOf(address, index);
  const int start = value - value % block;
  return "/" + std::to_string(prefix) + " 的子网掩码为 " + ToText(Mask(prefix)) + "，第 " +
         std::to_string(index + 1) + " 个字节为 " + std::to_string(maskOctet) +
         "，该字节上每个子网占 256 - " + std::to_string(maskOctet) + " = " + std::to_string(block) +
         " 个值。地址 " + ToText(address) + " 的第 " + std::to_string(index + 1) + " 个字节 " +
         std::to_string(value) + " 落在 " + std::to_string(start) + " ~ " +
         std::to_string(start + block - 1) + " 之间，所以子网的网络地址为 " +
         ToText(Network(address, prefix)) + "，广播地址为 " + ToText(Broadcast(address, prefix)) +
         "。";
}

ComputedQuestion NetworkAddress(RandomSource& random) {
  const int prefix = random.PickFrom(kPartialPrefixes);
  const uint32_t host = RandomHost(random, prefix);
  const uint32_t network = Network(host, prefix);
  // ~Mask + 1 is the subnet size in addresses, so /26 gives 64. The wrong answers are the network
  // at one bit more and one bit less, the next and the previous subnet, the broadcast address, and
  // the host itself.
  const uint32_t block = ~Mask(prefix) + 1;
  return {"主机的 IP 地址为 " + ToText(host) + "，子网掩码为 " + ToText(Mask(prefix)) +
              "，该主机所在子网的网络地址是（　）。",
          ToText(network),
          {ToText(Network(host, prefix + 1)), ToText(Network(host, prefix - 1)),
           ToText(network + block), ToText(Broadcast(host, prefix)), ToText(network - block),
           ToText(host)},
          "把 IP 地址与子网掩码按位相与即得网络地址。" + PartialOctetExplanation(host, prefix)};
}

ComputedQuestion BroadcastAddress(RandomSource& random) {
  const int prefix = random.PickFrom(kPartialPrefixes);
  const uint32_t host = RandomHost(random, prefix);
  const uint32_t broadcast = Broadcast(host, prefix);
  // The wrong answers mirror NetworkAddress: the broadcast at neighbouring prefixes, the network
  // address, the neighbouring subnets' broadcasts, and broadcast - 1, which is the last usable
  // host.
  const uint32_t block = ~Mask(prefix) + 1;
  return {"IP 地址 " + WithPrefix(host, prefix) + " 所在子网的广播地址是（　）。",
          ToText(broadcast),
          {ToText(Broadcast(host, prefix + 1)), ToText(Broadcast(host, prefix - 1)),
           ToText(Network(host, prefix)), ToText(broadcast + block), ToText(broadcast - 1),
           ToText(broadcast - block)},
          "广播地址是子网中主机位全为 1 的地址。" + PartialOctetExplanation(host, prefix)};
}

// Shows a range as first ~ last, with both ends included.
std::string Range(uint32_t first, uint32_t last) { return ToText(first) + " ~ " + ToText(last); }

ComputedQuestion UsableHostRange(RandomSource& random) {
  const int prefix = random.PickFrom(std::vector<int>{22, 23, 25, 26, 27, 28, 29});
  const uint32_t network = Network(RandomHost(random, prefix), prefix);
  const uint32_t broadcast = Broadcast(network, prefix);
  const int hostBits = 32 - prefix;
  return {"子网 " + WithPrefix(network, prefix) + " 中，可以分配给主机使用的地址范围是（　）。",
          Range(network + 1, broadcast - 1),
          {Range(network, broadcast), Range(network + 1, broadcast),
           Range(network + 1, Broadcast(network, prefix + 1) - 1), Range(network, broadcast - 1),
           Range(network + 1, Broadcast(network, prefix - 1) - 1)},
          "/" + std::to_string(prefix) + " 的子网有 " + std::to_string(hostBits) +
              " 位主机位，共 " + Power(hostBits) + " = " + std::to_string(1 << hostBits) +
              " 个地址：第一个地址 " + ToText(network) + " 是网络地址，最后一个地址 " +
              ToText(broadcast) + " 是广播地址，二者都不能分配给主机。可用范围为 " +
              Range(network + 1, broadcast - 1) + "，共 " + std::to_string((1 << hostBits) - 2) +
              " 个地址。"};
}

// A random host count whose subnet needs `hostBits` host bits: choosing the bits first spreads
// the questions evenly over mask sizes.
int HostsNeeding(RandomSource& random, int hostBits) {
  // Every count from 2^(b-1) - 1 to 2^b - 2 needs exactly b host bits. For b = 6 that is 31 to 62:
  // 2^5 - 2 = 30 is too few, and 2^6 - 2 = 62 is enough.
  return random.Between((1 << (hostBits - 1)) - 1, (1 << hostBits) - 2);
}

ComputedQuestion MaskForHosts(RandomSource& random) {
  // Host bits from 3 to 11 are drawn first. The explanation gives hostBits as the least h and
  // shows that hostBits - 1 bits hold too few hosts.
  const int hosts = HostsNeeding(random, random.Between(3, 11));
  const int prefix = ipv4::PrefixForHosts(hosts);
  const int hostBits = 32 - prefix;
  return {"某部门有 " + std::to_string(hosts) +
              " 台主机需要分配 IP "
              "地址，要求它们处于同一个子网并尽量少浪费地址，该子网的子网掩码应为（　）。",
          ToText(Mask(prefix)),
          {ToText(Mask(prefix + 1)), ToText(Mask(prefix - 1)), ToText(Mask(prefix + 2)),
           ToText(Mask(prefix - 2))},
          "主机位数 h 须满足 " + HostBitsCondition(hosts, hostBits) +
              "；h = " + std::to_string(hostBits - 1) + " 时只能容纳 " +
              std::to_string((1 << (hostBits - 1)) - 2) + " 台，不够。前缀长度为 32 - " +
              std::to_string(hostBits) + " = " + std::to_string(prefix) + "，子网掩码为 " +
              ToText(Mask(prefix)) + "。"};
}

ComputedQuestion SubnetCount(RandomSource& random) {
  const int prefix = random.PickFrom(std::vector<int>{16, 20, 22, 24});
  // The hosts need all the network's spare bits except 2 to 5, which are left for subnets. For
  // example, /24 with 3 subnet bits draws 15 to 30 hosts, which need 5 host bits, so the answer is
  // 8 subnets. The distractor (1 << hostBits) - 2 is the host count per subnet.
  const int hosts = HostsNeeding(random, 32 - prefix - random.Between(2, 5));
  const int hostBits = 32 - ipv4::PrefixForHosts(hosts);
  const int subnetBits = 32 - prefix - hostBits;
  const uint32_t network = Network(RandomAddress(random), prefix);
  const auto count = [](int bits) { return std::to_string(1 << bits); };
  return {"将网络 " + WithPrefix(network, prefix) + " 划分为若干个子网，要求每个子网至少能容纳 " +
              std::to_string(hosts) +
              " 台主机（允许使用全 0 和全 1 子网），最多可以划分出（　）个子网。",
          count(subnetBits),
          {count(subnetBits + 1), count(subnetBits - 1), count(subnetBits + 2),
           std::to_string((1 << hostBits) - 2), count(subnetBits + 3)},
          "每个子网至少容纳 " + std::to_string(hosts) + " 台主机，需要主机位 h 满足 " +
              HostBitsCondition(hosts, hostBits) + "。可用于划分子网的位数为 32 - " +
              std::to_string(prefix) + " - " + std::to_string(hostBits) + " = " +
              std::to_string(subnetBits) + "，子网数为 " + Power(subnetBits) + " = " +
              count(subnetBits) + "。"};
}

std::string Binary(int octet) {
  std::string bits;
  // Writes the eight bits of an octet, highest first, so 5 gives 00000101.
  for (int bit = 7; bit >= 0; --bit) bits += ((octet >> bit) & 1) ? '1' : '0';
  return bits;
}

ComputedQuestion RouteSummary(RandomSource& random) {
  const int memberPrefix = random.PickFrom(std::vector<int>{23, 24});
  const int summaryPrefix = memberPrefix - 2;
  const uint32_t block = ~Mask(memberPrefix) + 1;
  const uint32_t first = Network(RandomAddress(random), summaryPrefix);
  std::string members;
  std::string octets;
  for (uint32_t i = 0; i < 4; ++i) {
    const uint32_t member = first + i * block;
    members += (i > 0 ? "、" : "") + WithPrefix(member, memberPrefix);
    octets += (i > 0 ? "、" : "") + Binary(OctetOf(member, 2));
  }
  // The wrong answers cover only part of the four (one member, or the lower or upper pair), or the
  // next aligned group of four.
  return {"路由器上有 4 条路由：" + members +
              "。把它们汇聚成一条路由，要求汇聚后的路由恰好包含这 4 个网络，汇聚后的地址是（　）。",
          WithPrefix(first, summaryPrefix),
          {WithPrefix(first, memberPrefix - 1), WithPrefix(first + 4 * block, summaryPrefix),
           WithPrefix(first, memberPrefix), WithPrefix(first + 2 * block, memberPrefix - 1)},
          "4 条路由的前两个字节相同，第 3 个字节的二进制依次为 " + octets + "，前 " +
              std::to_string(summaryPrefix - 16) + " 位相同，其后 2 位依次为 00、01、10、11，" +
              "覆盖了全部 4 种组合。共同前缀长度为 16 + " + std::to_string(summaryPrefix - 16) +
              " = " + std::to_string(summaryPrefix) + "，汇聚后的路由为 " +
              WithPrefix(first, summaryPrefix) + "。"};
}

ComputedQuestion SameSubnet(RandomSource& random) {
  const int prefix = random.PickFrom(std::vector<int>{20, 21, 22, 25, 26, 27, 28});
  const uint32_t host = RandomHost(random, prefix);
  const uint32_t network = Network(host, prefix);
  const uint32_t broadcast = Broadcast(host, prefix);
  const uint32_t block = ~Mask(prefix) + 1;
  uint32_t partner = host;
  while (partner == host) partner = network + 1 + random.Between(0, static_cast<int>(block) - 3);
  return {"下列地址中，与主机 " + WithPrefix(host, prefix) + " 处于同一子网的是（　）。",
          ToText(partner),
          {ToText(broadcast + 1 + random.Between(1, 2)), ToText(network - random.Between(1, 3)),
           ToText(partner + block), ToText(partner - block), ToText(partner + 2 * block)},
          PartialOctetExplanation(host, prefix) + "选项中只有 " + ToText(partner) + " 落在 " +
              ToText(network) + " ~ " + ToText(broadcast) + " 的范围内。"};
}

ComputedQuestion HostCount(RandomSource& random) {
  // Prefixes 19 to 30 leave 13 down to 2 host bits; for /30, 2^2 - 2 = 2 addresses are usable. The
  // counts are formed as int64_t.
  const int prefix = random.Between(19, 30);
  const int hostBits = 32 - prefix;
  const auto value = [](int64_t number) { return std::to_string(number); };
  return {"子网掩码为 " + ToText(Mask(prefix)) + " 的子网中，可以分配给主机的 IP 地址有（　）个。",
          value((int64_t{1} << hostBits) - 2),
          {value(int64_t{1} << hostBits), value((int64_t{1} << hostBits) - 1),
           value((int64_t{1} << (hostBits - 1)) - 2), value((int64_t{1} << (hostBits + 1)) - 2)},
          "子网掩码 " + ToText(Mask(prefix)) + " 即 /" + std::to_string(prefix) +
              "，主机位为 32 - " + std::to_string(prefix) + " = " + std::to_string(hostBits) +
              " 位，共 " + Power(hostBits) + " = " + value(int64_t{1} << hostBits) +
              " 个地址，去掉网络地址和广播地址后可分配 " + value((int64_t{1} << hostBits) - 2) +
              " 个。"};
}

}  // namespace

std::vector<ComputedKind> AddressingKinds() {
  // Returns eight generators, all under the same area name, each with its own fixed id.
  const std::string_view area = "地址与子网";
  return {{area, "network-address", NetworkAddress},
          {area, "broadcast-address", BroadcastAddress},
          {area, "usable-host-range", UsableHostRange},
          {area, "mask-for-hosts", MaskForHosts},
          {area, "subnet-count", SubnetCount},
          {area, "route-summary", RouteSummary},
          {area, "same-subnet", SameSubnet},
          {area, "host-count", HostCount}};
}

}  // namespace question_bank
