/*
 * Builds the submission settings in two layers: first the built-in address, key and e-mail, then
 * any values found in the settings group. It also reads the installation identifier, or draws a
 * new one and writes it to the settings the first time.
 */
#include "app/presentation/submission_settings.h"

#include <QRandomGenerator>
#include <QUrl>

namespace tycorra::app {

namespace {

constexpr char kGroup[] = "Internet Hall of Fame/";

QString Key(const char* name) { return QString(kGroup) + name; }

// The address the game was built for; the build checked its form.
void ApplyAddress(SubmissionSettings& s, std::string_view address) {
    // An empty address leaves scheme, host and port at their defaults.
    if (address.empty()) return;
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    s.scheme = url.scheme().toStdString();
    s.host = url.host().toStdString();
    // A port written in the address wins; otherwise https gets 443 and any other scheme 80.
    s.port = url.port(s.scheme == "https" ? 443 : 80);
}

// A value of the settings file where it holds one.
void Override(QSettings& settings, const char* name, std::string& value) {
    // Only a key that is present replaces the value, so a key stored with an empty value does
    // empty the field.
    if (settings.contains(Key(name))) value = settings.value(Key(name)).toString().toStdString();
}

}  // namespace

SubmissionSettings ReadSubmissionSettings(QSettings& settings, const BuiltInServer& builtIn) {
    SubmissionSettings s;
    ApplyAddress(s, builtIn.url);
    s.secret = std::string(builtIn.key);
    if (!builtIn.email.empty()) s.email = std::string(builtIn.email);
    Override(settings, "Host", s.host);
    Override(settings, "E-mail", s.email);
    Override(settings, "Code key", s.secret);
    // A stored port that is not a number reads as 0.
    if (settings.contains(Key("Port"))) s.port = settings.value(Key("Port")).toInt();
    QString id = settings.value(Key("Installation")).toString();
    if (id.isEmpty()) {
        // A random number below 10^12 written in base 36 and upper-cased has at most eight
        // characters.
        id = QString::number(QRandomGenerator::system()->generate64() % 1'000'000'000'000ULL, 36).toUpper();
        settings.setValue(Key("Installation"), id);
    }
    s.installationId = id.toStdString();
    return s;
}

// Falls back to 20000 ms when the key is missing.
long SubmissionTimeoutMs(QSettings& settings) { return settings.value(Key("Time limit ms"), 20'000).toInt(); }

}  // namespace tycorra::app
