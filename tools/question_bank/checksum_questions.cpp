// Questions on the Internet checksum and on CRC check bits, computed from random data words.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/checksums.h"
#include "tools/question_bank/computed_kinds.h"

namespace question_bank {
namespace {

// At least four hex digits; a sum with a carry shows its fifth.
std::string Hex(uint32_t value) {
  // Twelve bytes hold the at most eight hex digits of any 32-bit value plus the terminator. "%04X"
  // pads to four digits but never truncates, so 0x1ABCD prints as "1ABCD".
  char text[12];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
  return text;
}

// Masking to 16 bits keeps a word or a folded sum at exactly four digits. Hex itself is kept for
// raw sums that show their carry.
std::string Hex16(uint32_t value) { return Hex(value & 0xFFFF); }

// The answer is the Internet checksum. The candidates are the sum before inversion, the inverted
// and plain sums with carries dropped, and the checksum plus or minus one, wrapped to 16 bits. Any
// that happen to match the answer are filtered out later by LetterQuestion.
ComputedQuestion InternetChecksumQuestion(RandomSource& random) {
  // Large words make the sum carry, which is what the end-around carry step is about.
  const std::vector<uint16_t> words = {static_cast<uint16_t>(random.Between(0x8000, 0xFFFE)),
                                       static_cast<uint16_t>(random.Between(0x8000, 0xFFFE)),
                                       static_cast<uint16_t>(random.Between(0x1000, 0xFFFE))};
  const uint16_t sum = checksums::OnesComplementSum(words);
  const uint16_t checksum = checksums::InternetChecksum(words);
  const uint32_t plainSum = uint32_t{words[0]} + words[1] + words[2];
  std::string steps;
  uint32_t running = words[0];
  // For words 8000, 9000 and 1000 the steps read 8000 + 9000 = 17000, with the carry added back to
  // give 7001, then 7001 + 1000 = 8001. That is the same 8001 that OnesComplementSum returns, and
  // it inverts to the checksum 7FFE.
  for (size_t i = 1; i < words.size(); ++i) {
    const uint32_t added = running + words[i];
    steps += Hex16(running) + " + " + Hex16(words[i]) + " = " + Hex(added);
    // This fold is the one OnesComplementSum applies, so the steps shown end on the same sum as
    // the answer.
    running = (added & 0xFFFF) + (added >> 16);
    steps += added > 0xFFFF ? "，把进位 1 加回最低位得 " + Hex16(running) + "；" : "；";
  }
  const auto hex = [](uint32_t value) { return Hex16(value) + "H"; };
  return {"按照 IP、TCP 和 UDP 使用的校验和算法（16 位字按反码求和，结果再取反），三个 16 位字 " +
              hex(words[0]) + "、" + hex(words[1]) + "、" + hex(words[2]) + " 的校验和是（　）。",
          hex(checksum),
          {hex(sum), hex(~plainSum), hex(plainSum), hex(checksum + 1u), hex(checksum - 1u)},
          "反码求和时，最高位的进位要加回到最低位：" + steps + "得到反码和 " + hex(sum) +
              "，再按位取反，校验和为 " + hex(checksum) + "。"};
}

struct Generator {
  std::string polynomial;
  uint32_t bits;
  int degree;
};

std::string BitText(uint32_t value, int width) {
  std::string text;
  for (int bit = width - 1; bit >= 0; --bit) text += ((value >> bit) & 1) ? '1' : '0';
  return text;
}

// The answer is the remainder. The candidates flip bit 0, bit 1, the top bit or the two low bits,
// or reverse or complement the remainder. A remainder that reads the same both ways, such as 111,
// makes its reversal equal the answer, and LetterQuestion drops it.
ComputedQuestion CrcCheckBits(RandomSource& random) {
  const Generator generator =
      random.PickFrom(std::vector<Generator>{{"x<sup>3</sup> + x + 1", 0b1011, 3},
                                             {"x<sup>3</sup> + x<sup>2</sup> + 1", 0b1101, 3},
                                             {"x<sup>4</sup> + x + 1", 0b10011, 4},
                                             {"x<sup>4</sup> + x<sup>3</sup> + 1", 0b11001, 4}});
  const int messageBits = random.Between(6, 8);
  // The lower bound sets the highest of the message's bits, so BitText prints the message with a
  // leading 1 and the stated length is visible.
  const auto message =
      static_cast<uint32_t>(random.Between(1 << (messageBits - 1), (1 << messageBits) - 1));
  const int degree = generator.degree;
  const uint32_t remainder = checksums::CrcRemainder(message, messageBits, generator.bits, degree);
  // A mask of `degree` ones (0b111 for degree 3) keeps the complement within the check bits.
  const uint32_t all = (1u << degree) - 1;
  const auto bits = [degree](uint32_t value) { return BitText(value, degree); };
  uint32_t mirrored = 0;
  // Reverses the bit order within `degree` bits, so 0b110 becomes 0b011 at degree 3.
  for (int bit = 0; bit < degree; ++bit) mirrored |= ((remainder >> bit) & 1) << (degree - 1 - bit);
  return {"采用 CRC 校验，生成多项式为 G(x) = " + generator.polynomial + "，要发送的数据为 " +
              BitText(message, messageBits) + "，附加在数据后面的校验位是（　）。",
          bits(remainder),
          {bits(remainder ^ 1u), bits(mirrored), bits(~remainder & all), bits(remainder ^ 2u),
           bits(remainder ^ (1u << (degree - 1))), bits(remainder ^ 3u)},
          "生成多项式的最高次数为 " + std::to_string(degree) + "，对应除数 " +
              BitText(generator.bits, degree + 1) + "。在数据后补 " + std::to_string(degree) +
              " 个 0 得 " + BitText(message << degree, messageBits + degree) +
              "，用模 2 除法除以 " + BitText(generator.bits, degree + 1) + "，余数为 " +
              bits(remainder) + "，这就是校验位，实际发送 " + BitText(message, messageBits) +
              bits(remainder) + "。"};
}

}  // namespace

std::vector<ComputedKind> ChecksumKinds() {
  // Both kinds fall under the same syllabus area.
  const std::string_view area = "数据通信基础";
  return {{area, "internet-checksum", InternetChecksumQuestion},
          {area, "crc-check-bits", CrcCheckBits}};
}

}  // namespace question_bank
