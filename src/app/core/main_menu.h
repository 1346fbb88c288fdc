#pragma once
// The main menu: the game area drawn from pictures, seven picture buttons and the version label.

#include <QWidget>
#include <array>


namespace tycorra::app {

class Program;
class PictureButton;

enum class MenuButton { NewGame = 0, NetworkGame, OpenGame, HallOfFame, Help, Credits, Quit };

class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(Program& program);
    PictureButton* Button(MenuButton which) const { return buttons_[static_cast<std::size_t>(which)]; }
    QString VersionLabel() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Program& program_;
    std::array<PictureButton*, 7> buttons_{};
    QString version_;
    QPoint dragOffset_;
};

}  // namespace tycorra::app
