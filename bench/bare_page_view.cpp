// The memory yardstick of the start-up benchmark: the least a Qt WebEngine program does to show a
// question page, one view of the page box's size at the page box's place on screen. A plain Qt
// program with Qt's defaults, without the program's own settings for the page engine.
// Usage: bare_page_view <page file>
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  QWebEngineView view;
  view.setGeometry(255, 155, 680, 360);  // where the paper window's page box stands on screen
  view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  view.show();
  return QApplication::exec();
}
