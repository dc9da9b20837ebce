#include "practice/practice_state.h"

namespace quorvane {

PracticeState practiceState;

void CreateControlArrays() {
  practiceState.paperRowPanels = {};
  practiceState.paperRowCaptions = {};
  practiceState.paperRowNumberLabels = {};
  practiceState.topicRowCaptions = {};
  practiceState.topicRowNumberLabels = {};
  practiceState.topicRowPanels = {};
}

// Every answer and setting is stored the moment it is made, so nothing is saved here.
void OnProgramExit() { practiceState = PracticeState{}; }

}  // namespace quorvane
