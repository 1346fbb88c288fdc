#pragma once
// The game type screen: four choices, the amount and minutes fields, OK. Tab moves the choice round.

#include <QAbstractButton>
#include <array>

#include "game/core/setup.h"
#include "app/presentation/skinned_dialog.h"

class QLineEdit;

namespace tycorra::app {

class Program;
class PictureButton;

// One game type: a brass medallion and its caption, both clickable.
class TypeChoice : public QAbstractButton {
    Q_OBJECT
public:
    TypeChoice(const Skin& skin, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Skin& skin_;
};

class GameTypeScreen : public SkinnedDialog {
    Q_OBJECT
public:
    explicit GameTypeScreen(Program& program, QWidget* parent = nullptr);

    GameType Selected() const { return form_.type; }
    TypeChoice* Choice(GameType type) const { return choices_[static_cast<std::size_t>(type) - 1]; }
    QLineEdit* Amount() const { return amount_; }
    QLineEdit* Minutes() const { return minutes_; }
    PictureButton* Ok() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Select(GameType type);
    void PressOk();

    Program& program_;
    GameTypeForm form_;
    std::array<TypeChoice*, 4> choices_{};
    QLineEdit* amount_;
    QLineEdit* minutes_;
    PictureButton* ok_;
};

}  // namespace tycorra::app
