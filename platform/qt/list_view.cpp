// List views: rows of cells under the definition's columns, with a two-picture image list.
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"

namespace platform {
namespace {

// A report list with single full-row selection and no editing. Left-button presses and releases
// are reported on the rows and on the header alike, from the list's own top-left corner.
class ReportList : public QTreeWidget {
 public:
  explicit ReportList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // The definitions' widths hold however narrow: the windows keep keys and page folders in
    // columns 1 pixel wide, out of the user's sight (Qt would widen them to some 40 pixels).
    header()->setMinimumSectionSize(0);
    // The header takes its own mouse input; the list reports it as its own.
    header()->viewport()->installEventFilter(this);
  }

  std::function<void(Event, QPoint, int keys)> onLeftButton;
  std::function<void(int row)> onDoubleClick;

  int RowAt(QPoint inViewport) const {
    QTreeWidgetItem* item = itemAt(inViewport);
    return item ? indexOfTopLevelItem(item) : -1;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == header()->viewport()) {
      if (event->type() == QEvent::MouseButtonPress) {
        Report(Event::MousePressed, *header()->viewport(), static_cast<QMouseEvent&>(*event));
      } else if (event->type() == QEvent::MouseButtonRelease) {
        Report(Event::MouseReleased, *header()->viewport(), static_cast<QMouseEvent&>(*event));
      }
    }
    return QTreeWidget::eventFilter(watched, event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    Report(Event::MousePressed, *viewport(), *event);
    QTreeWidget::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    QTreeWidget::mouseReleaseEvent(event);
    Report(Event::MouseReleased, *viewport(), *event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDoubleClick) {
      onDoubleClick(RowAt(event->position().toPoint()));
    }
  }

 private:
  // `mouse` arrived at `area`, the rows' viewport or the header's.
  void Report(Event event, const QWidget& area, const QMouseEvent& mouse) {
    if (mouse.button() != Qt::LeftButton || !onLeftButton) return;
    QPoint inList = area.mapTo(this, mouse.position().toPoint());
    onLeftButton(event, inList, MouseKeyState(mouse));
  }
};

// Qt makes a row that shows a picture a little higher than one of text alone. In a list with
// pictures every row is as high as one that shows a picture, marked or not, so that the rows keep
// their height, and the list its place under the user's pointer, when the first mark appears.
class RoomForAPicture : public QStyledItemDelegate {
 public:
  explicit RoomForAPicture(QTreeWidget* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem withPicture = option;
    initStyleOption(&withPicture, index);
    withPicture.features |= QStyleOptionViewItem::HasDecoration;
    withPicture.decorationSize = list_->iconSize();
    QSize pictured =
        list_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &withPicture, QSize(), list_);
    return {size.width(), std::max(size.height(), pictured.height())};
  }

 private:
  QTreeWidget* list_;
};

class ListControlView : public ControlView {
 public:
  ListControlView(const ViewPlace& place, Control& control, ReportList* list)
      : ControlView(place, list), list_(list) {
    for (const std::string& picture : control.Definition().images) {
      images_.emplace_back(Picture(picture));
    }
    if (!images_.empty()) list->setItemDelegate(new RoomForAPicture(list));
    list->onLeftButton = [this](Event event, QPoint at, int keys) {
      ToModel([&](Window& window, Control& list) {
        window.UserMouse(list, event, at.x(), at.y(), keys);
      });
    };
    list->onDoubleClick = [this](int row) {
      ToModel([row](Window& window, Control& list) { window.UserDoubleClickRow(list, row); });
      ShowModelSelection();
    };
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [this] {
      if (applying_) return;
      QList<QTreeWidgetItem*> picked = list_->selectedItems();
      int row = picked.isEmpty() ? -1 : list_->indexOfTopLevelItem(picked.front());
      ToModel([row](Window& window, Control& list) { window.UserSelectRow(list, row); });
      ShowModelSelection();
    });
    ShowRows(control);
  }

  void Apply(const Control& control, const Change& change) override {
    applying_ = true;
    if (change.property == Property::Rows) {
      ShowRows(control);
    } else if (change.property == Property::Cell) {
      ShowCell(control, change.row, change.column);
    } else if (change.property == Property::Selection) {
      ShowSelection(control.List().Selection());
    } else {
      ControlView::Apply(control, change);
    }
    applying_ = false;
  }

 private:
  // The model clears the list or appends one row at a time; this follows either.
  void ShowRows(const Control& control) {
    const ListView& rows = control.List();
    if (rows.ItemCount() == 0) list_->clear();
    while (list_->topLevelItemCount() > rows.ItemCount()) {
      delete list_->takeTopLevelItem(list_->topLevelItemCount() - 1);
    }
    while (list_->topLevelItemCount() < rows.ItemCount()) {
      int row = list_->topLevelItemCount();
      list_->addTopLevelItem(new QTreeWidgetItem());
      for (int column = 0; column < list_->columnCount(); ++column) ShowCell(control, row, column);
    }
  }

  void ShowCell(const Control& control, int row, int column) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (!item) return;
    item->setText(column, ToQString(control.List().GetCellText(row, column)));
    int image = control.List().CellImage(row, column);
    bool known = image >= 0 && image < static_cast<int>(images_.size());
    item->setIcon(column, known ? images_[image] : QIcon());
  }

  void ShowSelection(int row) {
    if (QTreeWidgetItem* item = list_->topLevelItem(row)) {
      list_->setCurrentItem(item);
    } else {
      list_->clearSelection();
    }
  }

  // After the user's pick the list shows what the model holds, which may refuse it.
  void ShowModelSelection() {
    Control* control = ModelControl();
    if (!control) return;
    applying_ = true;
    ShowSelection(control->List().Selection());
    applying_ = false;
  }

  ReportList* list_;
  std::vector<QIcon> images_;
  bool applying_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakeListView(const ViewPlace& place, Control& control) {
  auto* list = new ReportList(place.parent);
  list->setObjectName(ToQString(control.Name()));
  ApplyLook(*list, control.Definition());
  const std::vector<Column>& columns = control.Definition().columns;
  QStringList headers;
  for (const Column& column : columns) headers << ToQString(column.header);
  list->setColumnCount(static_cast<int>(columns.size()));
  list->setHeaderLabels(headers);
  for (int index = 0; index < static_cast<int>(columns.size()); ++index) {
    list->setColumnWidth(index, columns[index].width);
  }
  return std::make_unique<ListControlView>(place, control, list);
}

}  // namespace platform
