#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/database/connection.h"
#include "platform/database/record_set.h"
#include "platform/database/sql.h"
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
  static constexpr int kAnswerSheetRows = 5;
  static constexpr int kOptionsPerRow = 4;

  // The practice record's arrays that hold this window's answer-sheet rows.
  struct RowArrays {
    ControlRefArray& panels;
    ControlRefArray& captions;
    ControlRefArray& numberLabels;
  };

  // Every control the shared behaviour works on is looked up here, once; the next-page button has
  // a name of its own in each window.
  PracticeWindow(std::string_view definitionName, std::string_view nextPageButton, RowArrays rows);

  // Puts the window at 0, 0 over the whole screen less 30 pixels for the taskbar; the size writes
  // raise SizeChanged, whose handler centres the skin.
  void LayOutFullScreen();
  // The three arrays are made anew: element r becomes row r of this window, panels first.
  void FillRowArrays();

  void OnWindowResized();
  void OnMinimizeClicked();

  // The first steps of the initial load: both lists emptied, the question and content tabs shown,
  // and the connection opened; fails when the database cannot be opened.
  platform::Result<> OpenDatabase();
  // Reads the paper type and fills the paper list from the table it names. Fails when that table
  // is missing, lacks a field the list shows or cannot be read: the list then stays empty.
  platform::Result<> ListPapers();
  // Makes the table the window's question table, in the practice record and named by 试卷名称标签,
  // and decides once whether the window can use it: the table there with every field the window
  // reads and writes. Fails saying why not. Without a table (no paper chosen yet) there is nothing
  // to use, and no failure. Once the window is open, nothing else sets its question table.
  platform::Result<> UseQuestionTable(std::string table);
  // The decision UseQuestionTable made, which every list, page, count, clearing and score reads:
  // true when the window can use its question table, false when it has none (no paper chosen
  // yet), and why not when it cannot use it.
  const platform::Result<bool>& QuestionTableUsable() const;
  // That decision as yes or no: there is a question table and the window can use it.
  bool HasUsableQuestionTable() const;
  virtual std::span<const std::string_view> QuestionFields() const;

  // The question list and the page display. The list holds one row per record of the statement in
  // currentSql, in stored order; fails when the records cannot be read, listing none.
  virtual platform::Result<> LoadQuestionList();
  // Opens records_ on the first record of the question list's statement; false when the window
  // has no question table it can use, whose half lists nothing; fails when the records cannot be
  // read.
  platform::Result<bool> OpenQuestionList();
  // Appends the current record of records_ to the question list; returns its row.
  int AppendQuestionRow();
  // The page of the current question; fails when its record cannot be read, after which there is
  // no page. A page step looks its target up itself (FindStepTarget).
  platform::Result<> LoadPageInfoByQuestion();
  // Lists the half of the statement in currentSql and finds the page of its first question; the
  // first failure to read them, after which the window shows the half as empty (ShowUnreadHalf).
  platform::Result<> ListHalf();
  // The question a listed half starts at: "1" in the morning, "大题1" in the afternoon.
  virtual std::string FirstQuestion() const;
  // Loads a half of the paper into the question list and shows the page of its first question; the
  // morning's progress is counted afresh. Fails as ListHalf.
  platform::Result<> LoadHalf(std::string_view half);
  // Tells the user that the questions of the half could not be shown, and why.
  void ReportUnreadHalf(const platform::Failure& failure);
  void ShowQuestionPage();
  void ClearOptionSelections();
  void ShowAnalysisPage();
  void ShowAfternoonQuestionPage();
  void ShowAfternoonAnalysisPage();
  void OnQuestionListItemSelected();

  // The answer sheet and the answer progress. Option 1 to 4 of a row is the letter A to D; an
  // answer is recorded only when it is stored.
  void OnOptionFocused(int row, int option);
  bool RecordAnswer();
  void UpdateAnswerProgress();
  void ShowAnswerProgress(int answered);
  platform::Result<int> AnsweredIn(std::string_view half);
  // The records of the question table in the half, or those whose field holds the value.
  platform::Result<int> CountRecordsOfHalf(std::string_view half, std::string_view field = {},
                                           std::string_view value = {});
  // The right answers and the answered questions of a half, from one reading of its records; none
  // without a question table.
  struct Score {
    int right = 0;
    int answered = 0;
  };
  platform::Result<std::optional<Score>> ScoreHalf(std::string_view half);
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
  enum class PageStep { Next, Previous };
  // False, with nothing changed, when the step leads to no page of the half; the user is told
  // when the page could not be looked up.
  bool FindPageStepTarget(PageStep step);
  // Opens the record of a step's target, when there is a target and a record holds it, and then
  // takes the target into the practice record's field given.
  platform::Result<bool> FindStepTarget(std::string_view field, std::optional<std::string> target,
                                        std::string& taken);

  // The timed test. It runs exactly while 结束交卷按钮 is visible.
  void OnStartTestClicked();
  void OnTestTimerTick();
  void OnSubmitTestClicked();
  void ShowTestResult();

  // Resets every answer of the paper's morning half and starts it afresh at question 1.
  virtual void OnClearAnswersClicked();
  // Resets ni and duicuo of every record the statement in currentSql selects, in one transaction;
  // false, the user told why, when nothing could be reset.
  bool ResetAnswersOfCurrentStatement();
  // Empties the question list and sets the drawn-page label to "0", which forces the next draw.
  void EmptyQuestionList();

  // Stores the statement in the practice record, then opens records_ on it.
  void OpenQuery(platform::Sql query);
  // Reads a field of the current record of records_ into the practice record's field value.
  const std::string& ReadField(std::string_view field);

  // The window's connection to data.mdb and the record set that all of its queries run on.
  platform::Connection connection_;
  platform::RecordSet records_;

  // The controls, by what they do; the definition's names follow.
  platform::Control& skin_;                   // 主容器
  platform::Control& paperNameLabel_;         // 试卷名称标签: the name of the question table
  platform::Control& listTabs_;               // 真题测试选择夹: paper list, question list
  platform::Control& paperList_;              // 试卷列表框
  platform::Control& questionList_;           // 题目列表框
  platform::Control& contentTabs_;            // 真题测试的选择夹框, by ContentTab
  platform::Control& questionPage_;           // web
  platform::Control& analysisPage_;           // web上答
  platform::Control& afternoonPage_;          // web下
  platform::Control& afternoonAnalysisPage_;  // web下答
  platform::Control& syllabusPage_;           // web大纲
  platform::Control& functionTabs_;           // 功能选择夹: answer sheet, results
  platform::Control& answerSheet_;            // 答题区选择区
  platform::Control& pageLabel_;  // 题号页面是否变化标记号标签: the current page id
  platform::Control& drawnPageLabel_;      // 上次题号标签: the page id drawn last
  platform::Control& startTestButton_;     // 开始测试按钮
  platform::Control& submitTestButton_;    // 结束交卷按钮
  platform::Control& testClock_;           // 答题时间时钟
  platform::Control& clockLabel_;          // 时间显示标签
  platform::Control& hintLabel_;           // 答题提示标签
  platform::Control& scoreBox_;            // 答题得分显示框
  platform::Control& answeredBox_;         // 答题数量显示框
  platform::Control& timeUsedBox_;         // 答题用时显示框
  platform::Control& verdictBox_;          // 作答情况显示框
  platform::Control& progressBar_;         // 答题进度条
  platform::Control& progressLabel_;       // 答题进度标签
  platform::Control& clearButton_;         // 清除作答按钮
  platform::Control& previousPageButton_;  // 上一大题按钮
  platform::Control& nextPageButton_;      // 上一大题按钮1 or 下一大题按钮
  platform::Control& exitButton_;          // 退出软件按钮
  platform::Control& paperListTip_;        // 气球提示框1

 private:
  struct Row {
    platform::Control* panel;    // 选择题区r
    platform::Control* caption;  // 选择题区1标签, 选择题区1标签1 .. 选择题区1标签4
    platform::Control* numberLabel;                          // 当前题号标签r
    std::array<platform::Control*, kOptionsPerRow> options;  // 选择题区r选项1 .. 选择题区r选项4
  };

  // Opens records_ on the first record of the half whose field holds the value; whether there is
  // one, or why it could not be looked up.
  platform::Result<bool> OpenPageRecord(std::string_view field, const std::string& value);
  // What the window shows of a half it could not read: no question, no page and nothing answered,
  // as of an empty half, so that list, page and progress agree.
  void ShowUnreadHalf();
  // The page label and the page's question count from the current record of records_.
  void TakePageInfo();
  // Points the page box at the question or analysis page of the current page id.
  using PagePath = std::filesystem::path (*)(std::string_view folder, std::string_view pageId);
  void ShowPage(platform::Control& browser, PagePath page);
  // Draws the current page on the tab pair in view: the question page (when it changed) and its
  // analysis, or the afternoon page and its analysis; nothing on the syllabus.
  void RedrawCurrentTab();
  ContentTab CurrentContentTab() const;
  // The content tabs' reload of the other half, every option unchecked; a half that cannot be
  // read is said in a box.
  void ReloadHalf(std::string_view half);
  // Loads the morning half of the paper afresh at question 1 on the question tab; fails as
  // ListHalf.
  platform::Result<> LoadMorningHalfAfresh();
  bool TestRuns() const;
  void EndTestWithoutResult();

  RowArrays rowArrays_;
  std::array<Row, kAnswerSheetRows> rows_;
  // The afternoon tab's reload put the afternoon half in the question list.
  bool afternoonListed_ = false;
  // Whether the window can use its question table, decided when it was chosen.
  platform::Result<bool> questionTableUsable_ = false;
};

}  // namespace quorvane
