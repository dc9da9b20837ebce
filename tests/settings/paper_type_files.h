#pragma once

#include <string>

namespace platform {

// "[试卷类型]\r\n类型=biao\r\n" and the same with mbiao, as setting.ini holds them in GBK.
inline const std::string kRealPapersFile =
    "[\xCA\xD4\xBE\xED\xC0\xE0\xD0\xCD]\r\n\xC0\xE0\xD0\xCD=biao\r\n";
inline const std::string kMockPapersFile =
    "[\xCA\xD4\xBE\xED\xC0\xE0\xD0\xCD]\r\n\xC0\xE0\xD0\xCD=mbiao\r\n";

}  // namespace platform
