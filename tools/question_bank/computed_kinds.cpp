/*
 * Gathers every theme's computed kinds into one list. The groups are visited in the order of the
 * list below, and each group's kinds are kept in the order it returns them.
 */
#include "tools/question_bank/computed_kinds.h"

#include <vector>

namespace question_bank {

std::vector<ComputedKind> AllComputedKinds() {
  std::vector<ComputedKind> all;
  for (auto group : {AddressingKinds, RoutingKinds, SignalKinds, ChecksumKinds, ProtocolKinds,
                     HardwareKinds, SystemKinds, ManagementKinds}) {
    for (const ComputedKind& kind : group()) all.push_back(kind);
  }
  return all;
}

}  // namespace question_bank
