// The yardsticks of the start-up benchmark: a Qt program that shows one
// window of about the workbench window's size and does nothing else; built
// twice, empty, and with a menu and one line of text (WITH_TEXT), which
// makes the toolkit set up its fonts as every window with text must.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(719, 500);
#ifdef WITH_TEXT
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    auto* label = new QLabel(QStringLiteral("Интерполяционный многочлен"), &window);
    label->move(8, 40);
#endif
    window.show();
    return QApplication::exec();
}
