/*
 * IPv4 helpers on addresses held as 32-bit integers, first octet in the high byte.
 */
#include "tools/question_bank/ipv4.h"

#include <cstdint>
#include <string>

namespace question_bank::ipv4 {

// Prefix 0 is handled apart because shifting a 32-bit value by 32 is undefined; prefix 24 gives
// 0xFFFFFF00.
uint32_t Mask(int prefix) { return prefix == 0 ? 0 : ~uint32_t{0} << (32 - prefix); }

uint32_t Network(uint32_t address, int prefix) { return address & Mask(prefix); }

uint32_t Broadcast(uint32_t address, int prefix) { return address | ~Mask(prefix); }

uint32_t Make(int a, int b, int c, int d) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) |
         (static_cast<uint32_t>(c) << 8) | static_cast<uint32_t>(d);
}

std::string ToText(uint32_t address) {
  return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
         std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

std::string WithPrefix(uint32_t address, int prefix) {
  return ToText(address) + "/" + std::to_string(prefix);
}

// Two host bits are the least, so the result is at most 30; for 50 hosts, 2^6 − 2 = 62 gives /26.
int PrefixForHosts(int hosts) {
  int hostBits = 2;
  while ((int64_t{1} << hostBits) - 2 < hosts) ++hostBits;
  return 32 - hostBits;
}

}  // namespace question_bank::ipv4
