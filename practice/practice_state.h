#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/database/sql.h"
#include "platform/window/control_ref.h"

namespace quorvane {

using platform::ControlRef;

// A one-based array of control references that grows only by appending: element r of a
// practice window's row arrays is row r of its answer sheet.
class ControlRefArray {
 public:
  void Append(ControlRef ref) { elements_.push_back(ref); }
  const ControlRef& operator[](int oneBasedIndex) const { return elements_.at(oneBasedIndex - 1); }
  int Count() const { return static_cast<int>(elements_.size()); }

 private:
  std::vector<ControlRef> elements_;
};

// Which content pages of the current paper or course are loaded.
enum class ViewState : int32_t {
  QuestionsLoaded = 0,
  AnalysisLoaded = 1,
  AfternoonQuestionsLoaded = 2,
  AfternoonAnalysisLoaded = 3,
};

// The five tabs of a practice window's content tab control 真题测试的选择夹框, by index.
enum class ContentTab : int32_t {
  QuestionTab = 0,
  AnalysisTab = 1,
  AfternoonQuestionTab = 2,
  AfternoonAnalysisTab = 3,
  SyllabusTab = 4,
};

// The one practice record, shared by every window from program start to end. Texts are UTF-8.
struct PracticeState {
  ControlRefArray paperRowPanels;
  ControlRefArray paperRowCaptions;
  ControlRefArray paperRowNumberLabels;
  ViewState viewState = ViewState::QuestionsLoaded;
  std::string paperListTable;  // "biao" or "mbiao", from setting.ini
  platform::Sql currentSql;    // the statement built last
  std::string fieldValue;      // the field read last by a practice window
  std::string examHalf;        // "上午" or "下午"
  std::string pageFolder;      // the current paper's or course's folder of the question bank
  std::string questionTable;   // the current paper's or course's question table
  std::string currentQuestionNo;
  int32_t pageQuestionCount = 0;
  int32_t answeredCount = 0;
  std::string chosenLetter;
  std::string correctLetter;
  std::string lastVerdict;
  int32_t elapsedSeconds = 0;
  std::string topicCategory;  // the chosen course's category key
  int32_t firstQuestionNo = 0;
  int32_t lastQuestionNo = 0;
  ControlRefArray topicRowCaptions;
  ControlRefArray topicRowNumberLabels;
  ControlRefArray topicRowPanels;
  std::string targetPageId;      // the page id a page step moves to in the afternoon half
  std::string courseFieldValue;  // the field read last by the course selection window
};

extern PracticeState practiceState;

// Gives each of the six row arrays a new empty array.
void CreateControlArrays();

// Runs once when the program ends: releases every array and text of the practice record.
void OnProgramExit();

}  // namespace quorvane
