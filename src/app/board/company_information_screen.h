#pragma once
// Company information: any company, whoever owns it, in three tabs: the company and its visitor's fees, its
// assets, and its shareholders with the share's price chart. A human owner renames his company from here.

#include <vector>

#include "app/presentation/skinned_dialog.h"
#include "game/core/ids.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tycorra::app {

class Program;
class PictureButton;
class ChartPanel;
struct PlottedLine;

class CompanyInformationScreen : public SkinnedDialog {
    Q_OBJECT
public:
    enum Tab { kAboutTab, kAssetsTab, kShareholdersTab };

    CompanyInformationScreen(Program& program, CompanyId company, QWidget* parent = nullptr);

    CompanyId Company() const { return company_; }
    Tab TabShown() const { return tab_; }
    PictureButton* TabButton(Tab tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
    PictureButton* Arrow(int direction) const { return direction < 0 ? previous_ : next_; }
    PictureButton* RenameButton() const { return rename_; }
    // The first tab's rows as caption and figure; the nights list; the footnote.
    QList<QPair<QString, QString>> AboutRows() const;
    QStringList NightRow(int row) const;
    int NightRows() const;
    QString NightsNote() const;
    QString Footnote() const;
    // A row of the assets or shareholders list, its texts left to right.
    QStringList AssetRow(int row) const;
    int AssetRows() const;
    QStringList ShareholderRow(int row) const;
    int ShareholderRows() const;
    QString ShareholdersNote() const;
    // The share's line on the price chart as last shown.
    const PlottedLine& SharePrices() const;

    void ShowTab(Tab tab);
    void Show(CompanyId company);
    void SetPeriods(int periods);
    // The rename dialog over this screen; the name and heading follow a change.
    void Rename();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct FigureRow {
        QLabel* caption;
        QLabel* figure;
    };
    void ShowAbout();
    void ShowAssets();
    void ShowShareholders();

    Program& program_;
    CompanyId company_ = kNoCompany;
    Tab tab_ = kAboutTab;
    int periods_ = 100;
    std::vector<PictureButton*> tabs_;
    std::vector<std::vector<QWidget*>> tabWidgets_;
    PictureButton* previous_;
    PictureButton* next_;
    std::vector<FigureRow> rows_;
    QLabel* forSale_;
    QTableWidget* nights_;
    QLabel* nightsNote_;
    QLabel* footnote_;
    QTableWidget* assets_;
    QTableWidget* holders_;
    QLabel* holdersNote_;
    ChartPanel* chart_;
    std::vector<std::pair<int, PictureButton*>> periodButtons_;
    PictureButton* rename_;
};

// Changing the company's name: the current name, the new one typed (at most 20 characters); OK only while
// it holds more than spaces. The rules clean and store it for the owner the dialog was opened for.
class RenameCompanyDialog : public SkinnedDialog {
    Q_OBJECT
public:
    RenameCompanyDialog(Program& program, CompanyId company, QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return box_; }
    PictureButton* OkButton() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Store();

    Program& program_;
    CompanyId company_ = kNoCompany;
    Seat owner_ = kNoSeat;
    QLineEdit* box_;
    PictureButton* ok_;
};

}  // namespace tycorra::app
