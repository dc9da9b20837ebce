#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "paper_practice/paper_practice_window.h"
#include "platform/settings/settings.h"
#include "practice_database.h"
#include "program_fixture.h"

namespace quorvane {

using platform::Window;
using Texts = std::vector<std::string>;

// A program directory with the small practice database, and helpers to open the paper practice
// window on it and read its controls.
class PaperWindowFixture : public ProgramFixture {
 protected:
  PaperWindowFixture() { WritePracticeDatabase(DatabaseFile()); }

  std::filesystem::path DatabaseFile() const { return programDirectory / "数据库/data.mdb"; }

  void WriteSetting(const std::string& key, const std::string& value) {
    EXPECT_TRUE(platform::Settings::Write(programDirectory / "setting/setting.ini", "试卷类型", key,
                                          value));
  }

  // The real paper 卷一 in folder f1 is the last one chosen.
  void ChoosePaperOne() {
    WriteSetting("类型", "biao");
    WriteSetting("试卷名称", "卷一");
    WriteSetting("试卷文本夹号", "f1");
  }

  // Opens the paper practice window and runs `act` in it as the user.
  void InPaperWindow(const std::function<void(Window&)>& act) {
    runtime.AddScene(act);
    Window::Load<PaperPracticeWindow>();
  }

  static Texts Column(Window& window, const char* list, int column) {
    Texts cells;
    const platform::ListView& rows = window.Find(list).List();
    for (int row = 0; row < rows.ItemCount(); ++row) cells.push_back(rows.GetCellText(row, column));
    return cells;
  }

  static Texts Captions(Window& window, const std::vector<std::string>& names) {
    Texts captions;
    for (const std::string& name : names) captions.push_back(window.Find(name).Caption());
    return captions;
  }

  static std::vector<bool> RowsShown(Window& window) {
    std::vector<bool> shown;
    for (int row = 1; row <= 5; ++row) {
      shown.push_back(window.Find("选择题区" + std::to_string(row)).Visible());
    }
    return shown;
  }

  std::string Page(const std::string& file) const {
    return (programDirectory / "试题库" / file).string();
  }
};

}  // namespace quorvane
