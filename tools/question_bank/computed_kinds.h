#pragma once

#include <vector>

#include "tools/question_bank/computed_question.h"

namespace question_bank {

// The kinds of computed questions, grouped by theme in their own files.
std::vector<ComputedKind> AddressingKinds();  // 地址与子网
std::vector<ComputedKind> RoutingKinds();     // 路由与交换
std::vector<ComputedKind> SignalKinds();  // 数据通信基础: channel capacity, delay, modulation
std::vector<ComputedKind> ChecksumKinds();    // 数据通信基础: checksums and CRC
std::vector<ComputedKind> ProtocolKinds();    // 网络协议与应用
std::vector<ComputedKind> HardwareKinds();    // 网络硬件与传输介质
std::vector<ComputedKind> SystemKinds();      // 系统与性能基础
std::vector<ComputedKind> ManagementKinds();  // 网络管理

// Every kind above, in a fixed order.
std::vector<ComputedKind> AllComputedKinds();

}  // namespace question_bank
