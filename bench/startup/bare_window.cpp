// The smallest Qt window program: start-up time of the game is measured against it.
// With --probe it quits as soon as the window has been shown and painted once.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    if (app.arguments().contains("--probe")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
