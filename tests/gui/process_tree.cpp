/*
 * Reads /proc to find a process's descendants and to wait for one to end. DescendantsText reads
 * every numeric /proc entry's stat once into a parent-to-child multimap. It then walks that map
 * from pid with a stack, listing each descendant once. WaitUntilGone polls the same stat state
 * every 100 ms, for 300 rounds.
 */
#include "process_tree.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ProcessTree {
namespace {

struct ProcessState {
  int parent = 0;
  char state = '?';
};

// Reads the state and parent from /proc/<pid>/stat; the command name may hold blanks and
// parentheses, so the fields are taken after its last ')'.
bool ReadState(int pid, ProcessState& out) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // For a stat line of "12 (a) b) S 1 …", the last ')' ends the name, and " S 1" follows it.
  size_t end = text.rfind(')');
  if (end == std::string::npos) return false;
  std::istringstream fields(text.substr(end + 1));
  return static_cast<bool>(fields >> out.state >> out.parent);
}

}  // namespace

std::string DescendantsText(int pid) {
  std::multimap<int, int> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string name = entry.path().filename().string();
    // Skips entries that are not process ids, such as "self".
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    ProcessState state;
    if (ReadState(std::stoi(name), state)) children.emplace(state.parent, std::stoi(name));
  }
  std::string text;
  std::vector<int> pending{pid};
  while (!pending.empty()) {
    int parent = pending.back();
    pending.pop_back();
    auto [first, last] = children.equal_range(parent);
    for (auto child = first; child != last; ++child) {
      text += std::to_string(child->second) + "\n";
      pending.push_back(child->second);
    }
  }
  return text;
}

bool WaitUntilGone(int pid) {
  for (int attempt = 0; attempt < 300; ++attempt) {
    ProcessState state;
    // A stat file that cannot be read means the process is gone; a zombie counts as ended.
    if (!ReadState(pid, state) || state.state == 'Z') return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace ProcessTree
