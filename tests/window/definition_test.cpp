/*
 * Checks ParseWindowDefinition on its text format: a single window line, then one line per control
 * giving kind, name and key=value attributes, with # comments and blank lines skipped. The Result
 * converts to true on success; otherwise Error().detail names the line where reading stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/window_definition.h"

namespace platform {
namespace {

TEST(WindowDefinition, ReadsWindowAndControls) {
  // close-button names 关 before that control's line, so the parser resolves it only after all
  // lines are read. Quoted values keep their inner spaces, and each column pairs a header with a
  // width after the colon.
  Result<WindowDefinition> parse = ParseWindowDefinition(
      "# comment\n"
      "window id=3 name=W caption=\"a b\" place=50,50,834,670 background=#0A0B0C "
      "close-button=关\n"
      "\n"
      "PictureBox 主容器 place=8,-8,800,600 pictures=a.jpg\n"
      "TabControl 页 parent=主容器 place=1,2,3,4 tabs=\"上 午\",下午 font=宋体,12,bold\n"
      "ListView 表 parent=页 tab=1 place=0,24,151,528 columns=\"   题号\":50,试卷列表:215\n"
      "Button 关 parent=主容器 place=728,508,43,43 pictures=x.gif,y.gif sound=c.wav visible=no\n");
  ASSERT_TRUE(parse) << parse.Error().detail;
  const WindowDefinition& window = parse.Value();
  EXPECT_EQ(window.id, 3);
  EXPECT_EQ(window.caption, "a b");
  // place lists left, top, width and height, so 834 is the width; the -8 top checked below shows
  // negative values are accepted.
  EXPECT_EQ(window.width, 834);
  // #0A0B0C is read as three hex pairs: 0x0A = 10, 0x0B = 11, 0x0C = 12.
  EXPECT_EQ(window.background, (Rgb{10, 11, 12}));
  ASSERT_EQ(window.controls.size(), 4u);
  EXPECT_EQ(window.controls[0].top, -8);
  EXPECT_EQ(window.controls[1].tabs, (std::vector<std::string>{"上 午", "下午"}));
  EXPECT_TRUE(window.controls[1].font->bold);
  const ControlDefinition& list = window.controls[2];
  EXPECT_EQ(list.kind, ControlKind::ListView);
  EXPECT_EQ(list.tabPage, 1);
  ASSERT_EQ(list.columns.size(), 2u);
  EXPECT_EQ(list.columns[0].header, "   题号");
  EXPECT_EQ(list.columns[1].width, 215);
  EXPECT_FALSE(window.controls[3].visible);
  EXPECT_EQ(window.controls[3].pictures, (std::vector<std::string>{"x.gif", "y.gif"}));
  // IndexOf counts controls in file order from 0 and gives -1 for a name that no control has.
  EXPECT_EQ(window.IndexOf("关"), 3);
  EXPECT_EQ(window.IndexOf("无"), -1);
}

TEST(WindowDefinition, RejectsBrokenFiles) {
  const std::string window = "window id=1 name=W place=0,0,10,10\n";
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "no window line"},
      {"Button b place=0,0,1,1\n", "line 1: controls must follow the window line"},
      {window + window, "line 2: second window line"},
      {window + "Gadget g\n", "line 2: expected a control kind and name"},
      {window + "Button b place=0,0,1\n", "line 2: bad value for place"},
      {window + "Button b place=0,0,1,x\n", "line 2: bad value for place"},
      {window + "Button b colour=red\n", "line 2: unknown attribute colour"},
      {window + "Button b visible=maybe\n", "line 2: bad value for visible"},
      {window + "Button b text-color=#12345\n", "line 2: bad value for text-color"},
      {window + "Button b pictures\n", "line 2: expected key=value"},
      {window + "Button b\n\nButton b\n", "line 4: duplicate b"},
      {window + "Button b parent=p\nPictureBox p\n", "line 2: b: parent must be defined before it"},
      {window + "Button p\nButton b parent=p\n", "line 3: b: parent holds no controls"},
      {window + "TabControl t tabs=一\nButton b parent=t tab=1\n",
       "line 3: b: tab page does not fit its parent"},
      {window + "TabControl t tabs=一\nButton b parent=t\n",
       "line 3: b: tab page does not fit its parent"},
      {"# a comment\nwindow id=1 close-button=x\n", "line 2: unknown close-button x"},
  };
  for (const Case& c : cases) {
    Result<WindowDefinition> parse = ParseWindowDefinition(c.text);
    ASSERT_FALSE(parse) << c.text;
    EXPECT_EQ(parse.Error().detail, c.error) << c.text;
  }
}

}  // namespace
}  // namespace platform
