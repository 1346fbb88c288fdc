// The fonts: every face the game asks for by name is installed as it is asked for, on whatever machine the
// test runs; every name the game's code, pictures and manual use is in the one list of src/app/presentation/
// fonts.h; the Debian packages of those faces are installed by scripts/install-deps.sh and are in the
// package's Depends; and text fitted into a box stays within it where its face is missing.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/presentation/fonts.h"

using namespace tycorra::app;

namespace {

// The repository: the data folder the tests read is its data/.
QString SourceDir() { return QDir::cleanPath(QString(TYCORRA_DATA_DIR) + "/.."); }

QString Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString Describe(const QString& family, bool bold, bool italic) {
    return family + (bold ? " bold" : "") + (italic ? " italic" : "");
}

// The face a CSS or SVG font-family list asks for: its first family, the others being fallbacks.
QString FirstFamily(const QString& list) {
    QString first = list.section(',', 0, 0).trimmed();
    if (first.size() >= 2 && (first.front() == '"' || first.front() == '\'')) first = first.mid(1, first.size() - 2);
    return first;
}

bool Listed(const QString& family, bool bold, bool italic) {
    for (const fonts::NamedFace& face : fonts::kNamedFaces)
        if (family == face.family && bold == face.bold && italic == face.italic) return true;
    return false;
}

bool FamilyListed(const QString& family) {
    for (const fonts::NamedFace& face : fonts::kNamedFaces)
        if (family == face.family) return true;
    return false;
}

// The words between "NAME=(" and its ")" in a shell script.
QStringList ShellArray(const QString& script, const QString& name) {
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(name) + "=\\(([^)]*)\\)").match(script);
    return m.hasMatch() ? m.captured(1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts) : QStringList{};
}

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void namedFacesAreInstalled_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("package");
        for (const fonts::NamedFace& face : fonts::kNamedFaces)
            QTest::newRow(qPrintable(Describe(face.family, face.bold, face.italic)))
                << QString(face.family) << face.bold << face.italic << QString(face.debianPackage);
    }

    // The family alone, without the fallback the game gives it, must resolve to itself, in its own bold or
    // italic rather than one drawn from the upright book face. Where it does not, the machine lacks the
    // face's package, and the text drawn with it takes another face's room.
    void namedFacesAreInstalled() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, package);
        QFont font(family);
        font.setBold(bold);
        font.setItalic(italic);
        font.setPixelSize(14);
        const QFontInfo info(font);
        const QString hint = QString(" (Debian package %1)").arg(package);
        QVERIFY2(info.family() == family,
                 qPrintable(QString("'%1' resolves to '%2'%3").arg(family, info.family(), hint)));
        if (bold)
            QVERIFY2(info.styleName().contains("Bold"),
                     qPrintable(QString("'%1' bold is drawn from '%2'%3").arg(family, info.styleName(), hint)));
        if (italic)
            QVERIFY2(info.styleName().contains("Italic") || info.styleName().contains("Oblique"),
                     qPrintable(QString("'%1' italic is drawn from '%2'%3").arg(family, info.styleName(), hint)));
    }

    // The text of the pictures is drawn by Qt from their SVG with the faces they name, and the manual by Qt
    // from its HTML and CSS: each family they name, in each weight and slant the pictures ask for, is listed.
    void dataNamesOnlyListedFaces() {
        const QString data = TYCORRA_DATA_DIR;
        int named = 0;
        QDirIterator files(data, {"*.svg", "*.css", "*.html"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString text = Read(path);
            const QRegularExpression family("font-family\\s*[:=]\\s*(\"[^\"]*\"|[^;}\"<>]*)");
            for (auto it = family.globalMatch(text); it.hasNext();) {
                const QString first = FirstFamily(it.next().captured(1));
                ++named;
                QVERIFY2(FamilyListed(first), qPrintable(QString("%1 names '%2'").arg(path, first)));
            }
            if (!path.endsWith(".svg")) continue;
            QXmlStreamReader svg(text);
            while (!svg.atEnd()) {
                if (svg.readNext() != QXmlStreamReader::StartElement) continue;
                const QXmlStreamAttributes a = svg.attributes();
                if (!a.hasAttribute("font-family")) continue;
                const QString weight = a.value("font-weight").toString();
                const bool bold = weight == "bold" || weight == "bolder" || weight.toInt() >= 600;
                const QString style = a.value("font-style").toString();
                const bool italic = style == "italic" || style == "oblique";
                const QString first = FirstFamily(a.value("font-family").toString());
                QVERIFY2(Listed(first, bold, italic),
                         qPrintable(QString("%1 asks for %2").arg(path, Describe(first, bold, italic))));
            }
            QVERIFY2(!svg.hasError(), qPrintable(path + ": " + svg.errorString()));
        }
        QVERIFY(named > 0);
    }

    // The game's code names faces only through fonts.h, so the list there is all of them.
    void codeNamesFacesOnlyThroughTheList() {
        const QString app = SourceDir() + "/src/app";
        const QRegularExpression naming("QFont\\s*\\(\\s*\"|setFamil(y|ies)\\s*\\(|font-family");
        int files = 0;
        QDirIterator it(app, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            if (path.endsWith("/presentation/fonts.h") || path.endsWith("/presentation/fonts.cpp")) continue;
            const QStringList lines = Read(path).split('\n');
            for (int i = 0; i < lines.size(); ++i)
                QVERIFY2(!naming.match(lines[i]).hasMatch(),
                         qPrintable(QString("%1:%2 names a face: %3").arg(path).arg(i + 1).arg(lines[i].trimmed())));
        }
        QVERIFY(files > 50);
    }

    // The packages of the faces: installed by the script that installs everything, and depended on by the
    // game's Debian package.
    void packagesOfTheFacesAreInstalledAndDependedOn() {
        const QString source = SourceDir();
        const QStringList installed = ShellArray(Read(source + "/scripts/install-deps.sh"), "PACKAGES");
        QVERIFY(installed.contains("cmake"));
        const QRegularExpression dependsLine("set\\(CPACK_DEBIAN_PACKAGE_DEPENDS\\s+\"([^\"]*)\"\\)");
        const QRegularExpressionMatch depends = dependsLine.match(Read(source + "/packaging/CMakeLists.txt"));
        QVERIFY(depends.hasMatch());
        QStringList dependedOn;
        for (const QString& item : depends.captured(1).split(',')) dependedOn << item.trimmed().section(' ', 0, 0);
        for (const fonts::NamedFace& face : fonts::kNamedFaces) {
            QVERIFY2(installed.contains(face.debianPackage), face.debianPackage);
            QVERIFY2(dependedOn.contains(face.debianPackage), face.debianPackage);
        }
    }

    // A face that is not installed falls back to one that is, and text fitted into a box stays within it:
    // set smaller while that is enough, else cut.
    void textFitsItsBoxWhereAFaceIsMissing() {
        const QFont condensed = fonts::Face(fonts::kSansCondensed);
        const QString resolved = QFontInfo(condensed).family();
        QVERIFY2(resolved == fonts::kSansCondensed || resolved == fonts::kSans, qPrintable(resolved));

        QFont missing("No Such Face Anywhere");
        missing.setPixelSize(20);
        const QString name = "Golden Fork Dining (14)";
        const int full = QFontMetrics(missing).horizontalAdvance(name);
        QVERIFY(QFontInfo(missing).family() != missing.family());

        // Room enough: as asked.
        fonts::FittedText fitted = fonts::FitText(missing, name, full, Qt::ElideMiddle);
        QCOMPARE(fitted.text, name);
        QCOMPARE(fitted.font.pixelSize(), 20);

        // A tenth too little: smaller, whole.
        const int narrower = full * 9 / 10;
        fitted = fonts::FitText(missing, name, narrower, Qt::ElideMiddle);
        QCOMPARE(fitted.text, name);
        QVERIFY(fitted.font.pixelSize() < 20 && fitted.font.pixelSize() >= 16);
        QVERIFY(QFontMetrics(fitted.font).horizontalAdvance(fitted.text) <= narrower);

        // Half the room: at the smallest size it may take, cut in the middle, keeping the number.
        const int half = full / 2;
        fitted = fonts::FitText(missing, name, half, Qt::ElideMiddle);
        QCOMPARE(fitted.font.pixelSize(), 16);
        QVERIFY(fitted.text != name && fitted.text.endsWith("(14)"));
        QVERIFY(QFontMetrics(fitted.font).horizontalAdvance(fitted.text) <= half);
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
