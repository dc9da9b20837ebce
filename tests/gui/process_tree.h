#pragma once

#include <string>

// The processes a program started, read from /proc.
namespace ProcessTree {

// The ids of every process below `pid`, one a line.
std::string DescendantsText(int pid);

// Waits up to half a minute until the process has ended (gone, or a zombie nobody reaps).
bool WaitUntilGone(int pid);

}  // namespace ProcessTree
