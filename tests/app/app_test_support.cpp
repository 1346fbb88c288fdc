#include "app_test_support.h"

#include "presentation/picture_button.h"
#include "presentation/settings.h"

namespace tycorra::app::testing {

std::unique_ptr<Program> MakeProgram(bool largeLayout) {
    QApplication::setApplicationName("Tycorra II");
    QApplication::setOrganizationName("Tycorra");
    {
        auto settings = OpenSettings();
        WriteFlag(*settings, stored::kFirstRunDone, true);
        settings->sync();
    }
    ProgramSettings config;
    config.dataFolder = TYCORRA_DATA_DIR;
    config.largeLayout = largeLayout;
    config.noSoundDevice = true;
    return std::make_unique<Program>(config);
}

void CloseModalScreens() {
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (!dialog->isVisible()) break;
        dialog->reject();
    }
}

QWidget* FindShown(const std::function<bool(QWidget*)>& matches) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && matches(modal) && modal->isVisible()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && matches(w)) return w;
    return nullptr;
}

std::unique_ptr<QTimer> AnswerModalScreens() {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QObject::connect(timer.get(), &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        for (PictureButton* b : modal->findChildren<PictureButton*>())
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    });
    timer->start();
    return timer;
}

}  // namespace tycorra::app::testing
