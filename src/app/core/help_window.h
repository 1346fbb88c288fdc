#pragma once
// The help window: the game's help pages in the program's own HTML viewer, so that help opens on every
// machine, with a button that hands the page to the user's web browser instead.

#include <QDialog>

class QTextBrowser;
class QPushButton;

namespace tycorra::app {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& helpFolder, QWidget* parent = nullptr);

    // Shows the page (a file of the help folder, with an anchor after "#" when the page has several
    // sections); false, and nothing shown, when it cannot be read.
    bool ShowPage(const QString& page);
    QTextBrowser* Browser() const { return browser_; }
    QPushButton* BrowserButton() const { return inBrowser_; }
    // The page shown, as its file name and anchor ("market.htm#exchange").
    QString Page() const;

private:
    QString folder_;
    QTextBrowser* browser_;
    QPushButton* inBrowser_;
};

}  // namespace tycorra::app
