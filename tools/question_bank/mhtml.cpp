/*
 * Builds single-file MHTML archives. MakeMhtml writes the MIME headers, then the HTML part through
 * QuotedPrintable, then each resource through Base64Lines, each part opened by the fixed boundary.
 * QuotedPrintable splits its input at '\n' and hands each line to AppendQuotedPrintableLine, which
 * adds soft breaks. The GBK title is base64-encoded into an encoded word for the Subject header.
 */
#include "tools/question_bank/mhtml.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace question_bank {
namespace {

// "=_" can appear neither in quoted-printable nor in base64 text, so no part can hold the boundary.
constexpr std::string_view kBoundary = "----=_QuorvanePage_000";
// Limit on the characters of one encoded line, shared by the quoted-printable soft breaks and the
// base64 wrapping.
constexpr size_t kLineLimit = 76;

// Encodes three bytes at a time as a 24-bit group split into four 6-bit indexes. A tail of one
// byte gives two characters and "==", and a tail of two bytes gives three characters and "=". For
// example, "M" becomes "TQ==". Empty input gives an empty string.
std::string Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t group = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(group >> shift) & 0x3F];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += kAlphabet[(group >> 18) & 0x3F];
    text += kAlphabet[(group >> 12) & 0x3F];
    text += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    text += '=';
  }
  return text;
}

// Each byte becomes either itself or "=XX", and `width` counts the characters on the current
// output line. Tokens are never split, so an escape stays whole. For example, 80 letters give a
// first line of 75 letters plus the soft-break '=', then a line of 5.
void AppendQuotedPrintableLine(std::string_view line, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  size_t width = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == line.size();
    // Blanks are kept except at the end of a line, where transport may strip them.
    const bool literal =
        (byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last);
    const std::string token = literal ? std::string(1, static_cast<char>(byte))
                                      : std::string{'=', kHex[byte >> 4], kHex[byte & 0x0F]};
    // Leave room for the '=' of a soft break unless this token ends the line.
    const size_t room = last ? kLineLimit : kLineLimit - 1;
    if (width + token.size() > room) {
      out += "=\r\n";
      width = 0;
    }
    out += token;
    width += token.size();
  }
  // Each input line ends in a hard CRLF, including an empty line.
  out += "\r\n";
}

}  // namespace

// A '\r' before '\n' is dropped so CRLF input does not turn into "=0D". For example, "a\n\nb"
// gives "a\r\n\r\nb\r\n", and empty input gives empty output.
std::string QuotedPrintable(std::string_view bytes) {
  std::string out;
  size_t start = 0;
  // A final "\n" ends the last line; it does not open an empty one.
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    AppendQuotedPrintableLine(line, out);
    start = end + 1;
  }
  return out;
}

// Empty input writes no lines. The last line may be shorter than 76 characters.
std::string Base64Lines(std::string_view bytes) {
  const std::string text = Base64(bytes);
  std::string out;
  for (size_t i = 0; i < text.size(); i += kLineLimit) {
    out.append(text, i, kLineLimit);
    out += "\r\n";
  }
  return out;
}

std::string MakeMhtml(std::string_view gbkTitle, std::string_view htmlLocation,
                      std::string_view gbkHtml, const std::vector<MhtmlResource>& resources) {
  const std::string boundary(kBoundary);
  std::string out;
  out += "From: <Saved by make_question_bank>\r\n";
  out += "Subject: =?gbk?B?" + Base64(gbkTitle) + "?=\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"" + boundary +
         "\"\r\n\r\n";
  out += "This is a multi-part message in MIME format.\r\n\r\n";
  out += "--" + boundary + "\r\n";
  out += "Content-Type: text/html; charset=\"gbk\"\r\n";
  out += "Content-Transfer-Encoding: quoted-printable\r\n";
  out += "Content-Location: " + std::string(htmlLocation) + "\r\n\r\n";
  // The encoded HTML already ends in CRLF, and each following delimiter starts with its own CRLF.
  out += QuotedPrintable(gbkHtml);
  for (const MhtmlResource& resource : resources) {
    out += "\r\n--" + boundary + "\r\n";
    out += "Content-Type: " + resource.contentType + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Location: " + resource.location + "\r\n\r\n";
    out += Base64Lines(resource.bytes);
  }
  // The trailing "--" closes the multipart message.
  out += "\r\n--" + boundary + "--\r\n";
  return out;
}

}  // namespace question_bank
