#include "app/core/help_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tycorra::app {

HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent)
    : QDialog(parent, Qt::Window), folder_(helpFolder) {
    setObjectName("helpWindow");
    setWindowTitle("Tycorra II - Manual");
    resize(760, 580);
    browser_ = new QTextBrowser(this);
    browser_->setSearchPaths({helpFolder});
    // Links out of the help folder go to the browser; pages of the help folder stay here.
    browser_->setOpenExternalLinks(true);
    auto* back = new QPushButton("Back", this);
    inBrowser_ = new QPushButton("Open in web browser", this);
    auto* close = new QPushButton("Close", this);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    connect(inBrowser_, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(browser_->source()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The window is called after the page it shows, as a web browser would.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? "Tycorra II - Manual" : title);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(inBrowser_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
}

bool HelpWindow::ShowPage(const QString& page) {
    const QString anchor = page.section('#', 1);
    const QFileInfo file(folder_ + "/" + page.section('#', 0, 0));
    if (!file.isFile() || !file.isReadable()) return false;
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    // Over a screen that waits for an answer, the help must take the clicks itself or it could not be read;
    // over the board it stays beside the game.
    const Qt::WindowModality modality = QApplication::activeModalWidget() && QApplication::activeModalWidget() != this
                                            ? Qt::ApplicationModal
                                            : Qt::NonModal;
    if (modality != windowModality()) {
        hide();
        setWindowModality(modality);
    }
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpWindow::Page() const {
    const QUrl source = browser_->source();
    const QString name = QFileInfo(source.toLocalFile()).fileName();
    return source.hasFragment() ? name + "#" + source.fragment() : name;
}

}  // namespace tycorra::app
