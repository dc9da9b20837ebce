#pragma once

#include <cstdint>
#include <string>

namespace question_bank {

// IPv4 arithmetic for the addressing questions. Addresses are host-order 32-bit numbers.
namespace ipv4 {

uint32_t Mask(int prefix);  // 0 to 32
uint32_t Network(uint32_t address, int prefix);
uint32_t Broadcast(uint32_t address, int prefix);
uint32_t Make(int a, int b, int c, int d);
std::string ToText(uint32_t address);                  // "192.168.1.5"
std::string WithPrefix(uint32_t address, int prefix);  // "192.168.1.0/24"

// The longest prefix whose subnet has room for `hosts` host addresses (network and broadcast
// addresses excluded).
int PrefixForHosts(int hosts);

}  // namespace ipv4
}  // namespace question_bank
