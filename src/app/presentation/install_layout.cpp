/*
 * Finds the data and module folders. The program's own folder is used when it holds company.txt.
 * Otherwise installed folders relative to it are used, when the data one holds company.txt.
 */
#include "app/presentation/install_layout.h"

#include <QDir>
#include <QFileInfo>

namespace tycorra::app {

namespace {

bool HoldsData(const QString& folder) { return QFileInfo(QDir(folder).filePath("company.txt")).isFile(); }

}  // namespace

InstallLayout FindInstallLayout(const QString& programFolder, const QString& installedDataRelative,
                                const QString& installedModuleRelative) {
    const QDir program(programFolder);
    if (!HoldsData(programFolder)) {
        // cleanPath resolves "..", so a relative path like "../share/x" from /opt/y/bin gives
        // /opt/y/share/x.
        const QString installed = QDir::cleanPath(program.filePath(installedDataRelative));
        if (HoldsData(installed))
            return {installed, QDir::cleanPath(program.filePath(installedModuleRelative))};
    }
    // Falls back to the program folder for both, even when neither place holds data.
    return {programFolder, programFolder};
}

InstallLayout ThisProgramLayout(const QString& programFolder) {
    return FindInstallLayout(programFolder, QStringLiteral(TYCORRA_INSTALLED_DATA), QStringLiteral(TYCORRA_INSTALLED_MODULES));
}

}  // namespace tycorra::app
