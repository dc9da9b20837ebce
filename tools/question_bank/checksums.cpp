/*
 * Provides the arithmetic behind the checksum questions: a 16-bit one's complement sum with
 * end-around carry, its inversion as the Internet checksum, and bitwise modulo-2 division for CRC
 * check bits.
 */
#include "tools/question_bank/checksums.h"

#include <cstdint>
#include <vector>

namespace question_bank::checksums {

uint16_t OnesComplementSum(const std::vector<uint16_t>& words) {
  uint32_t sum = 0;
  for (uint16_t word : words) {
    sum += word;
    // After each fold the sum is at most 0xFFFF (0xFFFF + 0xFFFF = 0x1FFFE folds to 0xFFFF), so
    // the final cast loses nothing. An empty list sums to 0 and has checksum 0xFFFF.
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  return static_cast<uint16_t>(sum);
}

uint16_t InternetChecksum(const std::vector<uint16_t>& words) {
  return static_cast<uint16_t>(~OnesComplementSum(words));
}

uint32_t CrcRemainder(uint32_t message, int messageBits, uint32_t generator, int degree) {
  uint32_t remainder = message << degree;
  // Message 110101 with generator 1011 (degree 3) starts as 110101000. XORing at each set bit from
  // bit 8 down to bit 3 leaves 111.
  for (int bit = messageBits + degree - 1; bit >= degree; --bit) {
    if (remainder & (uint32_t{1} << bit)) remainder ^= generator << (bit - degree);
  }
  return remainder;
}

}  // namespace question_bank::checksums
