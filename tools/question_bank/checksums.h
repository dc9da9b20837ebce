#pragma once

#include <cstdint>
#include <vector>

namespace question_bank::checksums {

// The 16-bit one's complement sum of the words, carries added back into the low bits.
uint16_t OnesComplementSum(const std::vector<uint16_t>& words);

// The checksum of IP, UDP and TCP: the one's complement of OnesComplementSum.
uint16_t InternetChecksum(const std::vector<uint16_t>& words);

// The CRC check bits of `message` (its low `messageBits` bits) for a generator polynomial of
// degree `degree` given as its bit pattern (x^3 + x + 1 is 0b1011): the remainder of the message
// followed by `degree` zero bits, divided modulo 2 by the generator.
uint32_t CrcRemainder(uint32_t message, int messageBits, uint32_t generator, int degree);

}  // namespace question_bank::checksums
