#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database/connection.h"
#include "platform/database/record_set.h"
#include "platform/window/window.h"
#include "practice/practice_state.h"

namespace quorvane {

// What the paper and topic practice windows share: the full-screen layout that keeps the skin
// 主容器 centred, the window's connection and record set, the question list and page display, and
// the answer sheet that judges and stores each answer. Every routine works on this window's
// controls and on the practice record's arrays that hold this window's answer-sheet rows.
class PracticeWindow : public platform::Window {
 protected:
  // The question list's marks: pictures of its two-picture image list.
  static constexpr int kWrongMark = 0;
  static constexpr int kRightMark = 1;

  // The practice record's arrays that hold this window's answer-sheet rows.
  struct RowArrays {
    ControlRefArray& panels;
    ControlRefArray& captions;
    ControlRefArray& numberLabels;
  };

  PracticeWindow(std::string_view definitionName, RowArrays rows);

  // Puts the window at 0, 0 over the whole screen less 30 pixels for the taskbar; the size writes
  // raise SizeChanged, whose handler centres the skin.
  void LayOutFullScreen();
  // The three arrays are made anew: element r becomes row r of this window, panels first.
  void FillRowArrays();

  void OnWindowResized();
  void OnMinimizeClicked();

  // The first steps of the initial load: both lists emptied, the question and content tabs shown,
  // the connection opened and the paper list filled from the table the paper type names.
  void OpenDatabaseAndListPapers();

  // The question list and the page display. The list holds one row per record of the statement in
  // currentSql, in stored order.
  virtual void LoadQuestionList();
  // Appends the current record of 记录集1 to the question list; returns its row.
  int AppendQuestionRow();
  void LoadPageInfoByQuestion();
  void LoadPageInfoByPageId();
  void ShowQuestionPage();
  void ClearOptionSelections();
  void ShowAnalysisPage();
  void ShowAfternoonQuestionPage();
  void ShowAfternoonAnalysisPage();
  void OnQuestionListItemSelected();

  // The answer sheet and the answer progress.
  void OnOptionFocused(int row, std::string_view letter);
  void RecordAnswer();
  void UpdateAnswerProgress();
  // The question list's row of a question number; a row that does not exist when none holds it.
  virtual int ListRowOf(const std::string& questionNo);

  // The content tabs: each exam half, analysis page and the syllabus on its own tab.
  void OnContentTabChanged();

  // Choosing another paper in the paper list.
  void OnPaperListDoubleClicked();
  void OnPaperListMousePressed(int x, int y, int keys);
  void OnPaperListMouseReleased(int x, int y, int keys);
  void OnPaperListNotified();

  // Paging through the half shown on the current content tab.
  void OnNextPageClicked();
  void OnPreviousPageClicked();
  // The question that starts the next or the previous page of the morning half, from the page
  // whose id is given; none at the ends of the half.
  virtual std::optional<std::string> NextPageQuestion(double pageId);
  virtual std::optional<std::string> PreviousPageQuestion(double pageId);

  // The timed test. It runs exactly while 结束交卷按钮 is visible.
  void OnStartTestClicked();
  void OnTestTimerTick();
  void OnSubmitTestClicked();
  void ShowTestResult();

  // Resets every answer of the paper's morning half and starts it afresh at question 1.
  virtual void OnClearAnswersClicked();
  // Resets ni and duicuo of every record the statement in currentSql selects, in one transaction.
  void ResetAnswersOfCurrentStatement();
  // Empties the question list and sets the drawn-page label to "0", which forces the next draw.
  void EmptyQuestionList();

  // Stores the statement in the practice record, then opens 记录集1 on it.
  void OpenQuery(std::string statement);
  // Reads a field of 记录集1's current record into the practice record's field value.
  const std::string& ReadField(std::string_view field);

  platform::Connection connection_;  // 数据库连接1
  platform::RecordSet records_;      // 记录集1

 private:
  void LoadPageInfo(std::string_view field, const std::string& value);
  // Points the page box at the question or analysis page of the current page id.
  using PagePath = std::filesystem::path (*)(std::string_view folder, std::string_view pageId);
  void ShowPage(std::string_view browser, PagePath page);
  // Draws the current page on the tab pair in view: the question page (when it changed) and its
  // analysis, or the afternoon page and its analysis; nothing on the syllabus.
  void RedrawCurrentTab();
  // Loads a half of the paper named by 试卷名称标签 into the question list and shows the page of
  // its first question.
  void LoadHalf(std::string_view half, std::string_view firstQuestion);
  // The content tabs' reload of the other half, every option unchecked.
  void ReloadHalf(std::string_view half, std::string_view firstQuestion);
  // Loads the morning half of the paper named by 试卷名称标签 afresh at question 1 on the question
  // tab.
  void LoadMorningHalfAfresh();
  bool TestRuns();
  void EndTestWithoutResult();

  RowArrays rows_;
};

}  // namespace quorvane
