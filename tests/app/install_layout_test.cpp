// Where the program looks for its data and its sound module: beside itself in the build folder, in the
// prefix's share and library folders once installed, and beside itself again when neither has the data.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/presentation/install_layout.h"

using namespace tycorra::app;

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class InstallLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void dataFolderFollowsWhereCompanyDataIs_data() {
        QTest::addColumn<QStringList>("files");  // under the temporary prefix
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("modules");
        QTest::newRow("build folder") << QStringList{"bin/company.txt"} << "bin" << "bin";
        QTest::newRow("installed") << QStringList{"share/tycorra/company.txt"} << "share/tycorra" << "lib/tycorra";
        QTest::newRow("build folder wins over an installed copy")
            << QStringList{"bin/company.txt", "share/tycorra/company.txt"} << "bin" << "bin";
        QTest::newRow("nothing anywhere: beside the program") << QStringList{} << "bin" << "bin";
        QTest::newRow("a folder named company.txt is no data")
            << QStringList{"share/tycorra/company.txt/x"} << "bin" << "bin";
    }

    void dataFolderFollowsWhereCompanyDataIs() {
        QFETCH(QStringList, files);
        QFETCH(QString, data);
        QFETCH(QString, modules);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QDir().mkpath(prefix.filePath("bin"));
        for (const QString& file : files) Touch(prefix.filePath(file));

        const InstallLayout layout = FindInstallLayout(prefix.filePath("bin"), "../share/tycorra", "../lib/tycorra");
        QCOMPARE(layout.dataFolder, QDir::cleanPath(prefix.filePath(data)));
        QCOMPARE(layout.moduleFolder, QDir::cleanPath(prefix.filePath(modules)));
    }
};

QTEST_GUILESS_MAIN(InstallLayoutTest)
#include "install_layout_test.moc"
