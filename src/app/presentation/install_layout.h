#pragma once
// Where the program finds what it reads at run time. In the build folder the data and the modules
// sit beside the program; once installed, the data is under the prefix's share folder and the modules under
// its library folder. Both are looked up relative to the program, so an installed tree can be moved.

#include <QString>

namespace tycorra::app {

struct InstallLayout {
    QString dataFolder;    // company.txt, images/ and help/
    QString moduleFolder;  // the sound, submission, picture and chart modules
};

// The layout seen from the folder that holds the program: beside it when company.txt is there, else the
// installed places (relative paths from the program's folder); beside it again when neither has the data,
// so that the missing data is reported with the folder the player would expect.
InstallLayout FindInstallLayout(const QString& programFolder, const QString& installedDataRelative,
                                const QString& installedModuleRelative);

// The layout of this program, with the installed places it was built for.
InstallLayout ThisProgramLayout(const QString& programFolder);

}  // namespace tycorra::app
