#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A reader of MHTML documents written independently of the generator, so that the tests check its
// output against RFC 2045/2557 rather than against itself.
namespace bank_test {

struct MimePart {
  std::map<std::string, std::string> headers;  // names in lower case, folded lines joined
  std::string body;                            // after the transfer encoding is undone
};

struct MhtmlDocument {
  std::map<std::string, std::string> headers;
  std::vector<MimePart> parts;
};

// Nothing, with `problem` set, when the bytes are not a multipart/related MHTML document whose
// parts all decode.
std::optional<MhtmlDocument> ReadMhtml(std::string_view bytes, std::string& problem);

// A parameter of a header value such as `text/html; charset="gbk"`; empty when absent.
std::string HeaderParameter(std::string_view value, std::string_view name);

std::string DecodeQuotedPrintable(std::string_view text);
std::optional<std::string> DecodeBase64(std::string_view text);

// `reference` resolved against the URL `base` (absolute references are returned unchanged).
std::string ResolveUrl(std::string_view base, std::string_view reference);

}  // namespace bank_test
