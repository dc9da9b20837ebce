// The content tabs: the morning and afternoon halves share one question list, which is reloaded
// when the user enters the question tab of the other half; an analysis tab loads its page when
// its question page was loaded last. The question tab always shows the morning half: the state
// kept in viewState can fall out of step with the list (the afternoon tabs, the syllabus, then
// the afternoon analysis again), so the list itself decides there.
#include "platform/database/sql.h"
#include "practice/data_names.h"
#include "practice/locations.h"
#include "practice/practice_window.h"

namespace quorvane {

void PracticeWindow::OnContentTabChanged() {
  clearButton_.SetVisible(false);
  ViewState state = practiceState.viewState;
  bool afternoonLoaded =
      state == ViewState::AfternoonQuestionsLoaded || state == ViewState::AfternoonAnalysisLoaded;
  switch (CurrentContentTab()) {
    case ContentTab::QuestionTab:
      if (afternoonLoaded || afternoonListed_) ReloadHalf(names::kMorning);
      practiceState.viewState = ViewState::QuestionsLoaded;
      if (TestRuns()) answerSheet_.SetVisible(true);
      clearButton_.SetVisible(true);
      break;
    case ContentTab::AnalysisTab:
      if (state == ViewState::QuestionsLoaded) {
        ShowAnalysisPage();
        practiceState.viewState = ViewState::AnalysisLoaded;
        if (TestRuns()) answerSheet_.SetVisible(true);
      } else {
        practiceState.viewState = ViewState::AfternoonQuestionsLoaded;
        answerSheet_.SetVisible(false);
      }
      break;
    case ContentTab::AfternoonQuestionTab:
      if (!afternoonLoaded) ReloadHalf(names::kAfternoon);
      practiceState.viewState = ViewState::AfternoonQuestionsLoaded;
      answerSheet_.SetVisible(false);
      break;
    case ContentTab::AfternoonAnalysisTab:
      if (state == ViewState::AfternoonQuestionsLoaded) {
        ShowAfternoonAnalysisPage();
        practiceState.viewState = ViewState::AfternoonAnalysisLoaded;
      } else {
        practiceState.viewState = ViewState::AnalysisLoaded;
      }
      answerSheet_.SetVisible(false);
      break;
    case ContentTab::SyllabusTab:
      syllabusPage_.SetAddress(Locations::SyllabusPage().string());
      break;
  }
}

// "0" in the drawn-page label is no page id, so the next question page draw always draws.
void PracticeWindow::EmptyQuestionList() {
  questionList_.List().Clear();
  drawnPageLabel_.SetCaption("0");
}

// Entering the question tab of the half not loaded starts that half afresh, every option unchecked.
void PracticeWindow::ReloadHalf(std::string_view half) {
  EmptyQuestionList();
  ClearOptionSelections();
  if (platform::Result<> loaded = LoadHalf(half); !loaded) ReportUnreadHalf(loaded.Error());
}

// Program writes of the current tab raise no TabChanged, so the state is set here directly.
platform::Result<> PracticeWindow::LoadMorningHalfAfresh() {
  EmptyQuestionList();
  contentTabs_.Tabs().SetCurrentTab(static_cast<int>(ContentTab::QuestionTab));
  practiceState.viewState = ViewState::QuestionsLoaded;
  return LoadHalf(names::kMorning);
}

// The progress counts the morning half, the one answered on the answer sheet: it is counted afresh
// with each morning load, and the afternoon's leaves it as it was, unless that half could not be
// read and shows as empty.
platform::Result<> PracticeWindow::LoadHalf(std::string_view half) {
  practiceState.examHalf = half;
  afternoonListed_ = half == names::kAfternoon;
  practiceState.currentSql = platform::Sql::SelectAll(practiceState.questionTable)
                                 .Where(names::kMark, practiceState.examHalf);
  platform::Result<> listed = ListHalf();
  if (afternoonListed_) {
    ShowAfternoonQuestionPage();
    return listed;
  }
  ShowQuestionPage();
  if (listed) UpdateAnswerProgress();
  return listed;
}

}  // namespace quorvane
