#include "core/help_window.h"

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
    setWindowTitle("Tycorra II - Help");
    resize(720, 560);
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
    const QFileInfo file(folder_ + "/" + page);
    if (!file.isFile() || !file.isReadable()) return false;
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace tycorra::app
