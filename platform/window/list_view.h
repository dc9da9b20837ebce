#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Control;

// Rows of text cells under the columns of the list's definition; rows and columns count from 0.
// A read of a row or column that does not exist gives the empty text, a write to one changes
// nothing.
class ListView {
 public:
  ListView(Control& owner, int columnCount);

  void Clear();       // removes every row; the columns stay
  void AppendItem();  // adds one empty row at the end
  int ItemCount() const;
  void SetCellText(int row, int column, std::string_view text);
  void SetCellImage(int row, int column, int image);  // index into the list's image list
  std::string GetCellText(int row, int column) const;
  int CellImage(int row, int column) const;  // -1: no picture
  int Selection() const;                     // -1 when no row is selected

  // The user's pick; returns whether the selection moved. Rows that do not exist select nothing.
  bool Select(int row);

 private:
  struct Cell {
    std::string text;
    int image = -1;
  };
  Cell* CellAt(int row, int column);
  const Cell* CellAt(int row, int column) const;

  Control& owner_;
  int columnCount_;
  std::vector<std::vector<Cell>> rows_;
  int selection_ = -1;
};

}  // namespace platform
