#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace question_bank {

// A picture or other file that the HTML refers to by `location`.
struct MhtmlResource {
  std::string contentType;  // "image/svg+xml"
  std::string location;     // absolute URL, the same text the HTML's reference resolves to
  std::string bytes;
};

// An MHTML document (RFC 2557): a multipart/related message whose first part is the GBK HTML,
// quoted-printable, at `htmlLocation`, followed by the resources, base64. `gbkTitle` becomes the
// Subject header. Lines end in CRLF.
std::string MakeMhtml(std::string_view gbkTitle, std::string_view htmlLocation,
                      std::string_view gbkHtml, const std::vector<MhtmlResource>& resources);

// Quoted-printable (RFC 2045) with CRLF line ends: "\n" in the input is a line break, other bytes
// outside printable ASCII and '=' are escaped, and lines are wrapped with soft breaks at 76.
std::string QuotedPrintable(std::string_view bytes);

// Base64 in lines of 76 characters, each ended by CRLF.
std::string Base64Lines(std::string_view bytes);

}  // namespace question_bank
