// The floor Qt sets for a window that draws text: a window of the main
// window's client size with one label and one button, and nothing else.
// Start-up is measured against this.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.setFixedSize(270, 112);
    auto* label = new QLabel(QStringLiteral("Current save folder: My Documents\\SH3"), &window);
    label->move(28, 16);
    auto* button = new QPushButton(QStringLiteral("Cancel"), &window);
    button->setGeometry(184, 80, 75, 25);
    window.show();
    return application.exec();
}
