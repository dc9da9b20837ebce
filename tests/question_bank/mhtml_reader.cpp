/*
 * Parses an MHTML text back into its parts so that tests can look inside generated pages.
 * ReadMhtml splits off the top header block and requires MIME-Version 1.0 and a multipart/related
 * type with a boundary. It then cuts the body at each CRLF--boundary delimiter, splits each part's
 * headers with SplitHeaders and decodes the part's body by its Content-Transfer-Encoding. Header
 * names are stored in lower case, so lookups must use lower-case keys. Any structural error
 * returns nullopt with a short reason in problem.
 */
#include "mhtml_reader.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace bank_test {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters because std::tolower is undefined for negative char values.
  // The result always has the same length as the input, which HeaderParameter relies on.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return std::string(text);
}

// Splits a header block from its body at the first empty line; joins folded header lines.
bool SplitHeaders(std::string_view entity, std::map<std::string, std::string>& headers,
                  std::string_view& body) {
  // Headers end at the first blank line. A text without one is rejected, so a lone header block
  // without a body fails as well.
  size_t end = entity.find("\r\n\r\n");
  if (end == std::string_view::npos) return false;
  body = entity.substr(end + 4);
  std::string_view block = entity.substr(0, end);
  std::string name;
  while (!block.empty()) {
    size_t lineEnd = block.find("\r\n");
    std::string_view line = block.substr(0, lineEnd);
    // A last line without CRLF takes the rest of the block.
    block = lineEnd == std::string_view::npos ? std::string_view() : block.substr(lineEnd + 2);
    // A continuation line starting with a space or tab is appended, after one space, to the
    // previous header. A continuation before any header makes the block fail.
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      if (name.empty()) return false;
      headers[name] += " " + Trimmed(line);
      continue;
    }
    const size_t colon = line.find(':');
    // A line without a colon, or with an empty name, rejects the whole block.
    if (colon == std::string_view::npos || colon == 0) return false;
    name = Lower(line.substr(0, colon));
    // When a header name repeats, the last value wins.
    headers[name] = Trimmed(line.substr(colon + 1));
  }
  return true;
}

}  // namespace

std::string HeaderParameter(std::string_view value, std::string_view name) {
  const std::string lower = Lower(value);
  const std::string key = Lower(name) + "=";
  size_t at = 0;
  // A match counts only at the start of the value or after ';', a space or a tab, so "xboundary="
  // does not match "boundary". Because Lower keeps lengths, the offset found in lower also indexes
  // the original value, whose case is returned.
  while ((at = lower.find(key, at)) != std::string::npos) {
    const bool starts =
        at == 0 || lower[at - 1] == ';' || lower[at - 1] == ' ' || lower[at - 1] == '\t';
    if (starts) break;
    ++at;
  }
  if (at == std::string::npos) return "";
  std::string_view rest = value.substr(at + key.size());
  // A quoted value runs to the next quote, or to the end if none follows. An unquoted value runs
  // to ';' and is trimmed.
  if (rest.starts_with('"')) {
    rest.remove_prefix(1);
    return std::string(rest.substr(0, rest.find('"')));
  }
  return Trimmed(rest.substr(0, rest.find(';')));
}

std::string DecodeQuotedPrintable(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '=') {
      out += text[i];
    } else if (text.substr(i + 1, 2) == "\r\n") {
      i += 2;  // soft line break
    } else if (i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  static const std::string kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  bool padding = false;
  // CR and LF are skipped. Once a '=' has been seen, any further alphabet character fails the
  // decode, and other characters fail at once. A byte is emitted whenever eight or more bits are
  // pending, and a remainder of fewer than eight bits is dropped.
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    const size_t value = kAlphabet.find(c);
    if (value == std::string::npos || padding) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

std::string ResolveUrl(std::string_view base, std::string_view reference) {
  if (reference.find("://") != std::string_view::npos) return std::string(reference);
  return std::string(base.substr(0, base.rfind('/') + 1)) + std::string(reference);
}

std::optional<MhtmlDocument> ReadMhtml(std::string_view bytes, std::string& problem) {
  MhtmlDocument document;
  std::string_view body;
  if (!SplitHeaders(bytes, document.headers, body)) {
    problem = "no header block";
    return std::nullopt;
  }
  if (document.headers["mime-version"] != "1.0") {
    problem = "MIME-Version is not 1.0";
    return std::nullopt;
  }
  const std::string& type = document.headers["content-type"];
  const std::string boundary = HeaderParameter(type, "boundary");
  if (!Lower(type).starts_with("multipart/related") || boundary.empty()) {
    problem = "not multipart/related with a boundary: " + type;
    return std::nullopt;
  }
  const std::string delimiter = "\r\n--" + boundary;
  // The delimiter starts with CRLF, so a CRLF is prefixed to let a boundary on the body's very
  // first line match too.
  const std::string text = "\r\n" + std::string(body);
  size_t at = text.find(delimiter);
  if (at == std::string::npos) {
    problem = "boundary never occurs";
    return std::nullopt;
  }
  while (true) {
    const size_t after = at + delimiter.size();
    // A delimiter followed by "--" closes the document, and anything after it is ignored.
    if (text.compare(after, 2, "--") == 0) break;  // closing delimiter
    const size_t next = text.find(delimiter, after);
    // Each part must begin with CRLF after its delimiter and must have a further delimiter after
    // it.
    if (next == std::string::npos || text.compare(after, 2, "\r\n") != 0) {
      problem = "part without a closing delimiter";
      return std::nullopt;
    }
    MimePart part;
    std::string_view partBody;
    // The part ends where the next delimiter's CRLF begins, so that CRLF does not belong to the
    // part.
    if (!SplitHeaders(std::string_view(text).substr(after + 2, next - after - 2), part.headers,
                      partBody)) {
      problem = "part without headers";
      return std::nullopt;
    }
    const std::string encoding = Lower(part.headers["content-transfer-encoding"]);
    if (encoding == "quoted-printable") {
      part.body = DecodeQuotedPrintable(partBody);
    } else if (encoding == "base64") {
      std::optional<std::string> decoded = DecodeBase64(partBody);
      if (!decoded) {
        problem = "bad base64 in " + part.headers["content-location"];
        return std::nullopt;
      }
      part.body = *decoded;
    } else {
      part.body = std::string(partBody);
    }
    document.parts.push_back(std::move(part));
    at = next;
  }
  // A closing delimiter with no part before it still fails.
  if (document.parts.empty()) {
    problem = "no part";
    return std::nullopt;
  }
  return document;
}

}  // namespace bank_test
