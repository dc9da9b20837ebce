// The yardstick of the start-up benchmark: the least a Qt Widgets program does to show what the
// start window shows, one picture centred in a black window that fills the screen down to 30
// pixels above its bottom. A plain Qt program, without the program's own start-up settings.
// Usage: bare_window <picture file>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  QLabel window;
  window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
  window.setAlignment(Qt::AlignCenter);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::black);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QSize screen = QGuiApplication::primaryScreen()->size();
  window.setGeometry(0, 0, screen.width(), screen.height() - 30);
  window.show();
  return QApplication::exec();
}
