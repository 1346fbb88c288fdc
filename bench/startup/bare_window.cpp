// The smallest Qt window program: start-up time of the game is measured against it.
// With --probe it quits as soon as the window has painted once, as the game does with its main menu.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool probe) : probe_(probe) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (probe_) QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool probe_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window(app.arguments().contains("--probe"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
