/*
 * Stores the rows as vectors of one Cell per definition column and reports each effective write to
 * the owning control as a Change. All cell access goes through CellAt, which checks row and
 * column, so reads out of range give defaults and writes do nothing.
 */
#include "platform/window/list_view.h"

#include <string_view>

#include "platform/window/control.h"

namespace platform {

ListView::ListView(Control& owner, int columnCount) : owner_(owner), columnCount_(columnCount) {}

void ListView::Clear() {
  rows_.clear();
  // Without rows the old selection would point past the end, so it resets to none.
  selection_ = -1;
  owner_.Changed({Property::Rows});
}

void ListView::AppendItem() {
  rows_.emplace_back(columnCount_);
  owner_.Changed({Property::Rows});
}

int ListView::ItemCount() const { return static_cast<int>(rows_.size()); }

void ListView::SetCellText(int row, int column, std::string_view text) {
  if (Cell* cell = CellAt(row, column)) {
    cell->text = text;
    owner_.Changed({Property::Cell, row, column});
  }
}

void ListView::SetCellImage(int row, int column, int image) {
  if (Cell* cell = CellAt(row, column)) {
    cell->image = image;
    owner_.Changed({Property::Cell, row, column});
  }
}

std::string ListView::GetCellText(int row, int column) const {
  const Cell* cell = CellAt(row, column);
  return cell ? cell->text : std::string();
}

int ListView::CellImage(int row, int column) const {
  const Cell* cell = CellAt(row, column);
  return cell ? cell->image : -1;
}

int ListView::Selection() const { return selection_; }

// An out-of-range row, such as 5 in a three-row list, becomes -1 and so deselects; picking the
// current row again reports nothing and returns false.
bool ListView::Select(int row) {
  if (row < 0 || row >= ItemCount()) row = -1;
  if (row == selection_) return false;
  selection_ = row;
  owner_.Changed({Property::Selection});
  return true;
}

ListView::Cell* ListView::CellAt(int row, int column) {
  return const_cast<Cell*>(static_cast<const ListView*>(this)->CellAt(row, column));
}

const ListView::Cell* ListView::CellAt(int row, int column) const {
  if (row < 0 || row >= ItemCount() || column < 0 || column >= columnCount_) return nullptr;
  return &rows_[row][column];
}

}  // namespace platform
