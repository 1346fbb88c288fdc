/*
 * Writes the game log as an RTF document and reads such a document back into coloured log lines.
 * WriteRtfLog builds one colour table from the lines' colours, may add a stamp group, and writes
 * each entry as a \par with its colour index, escaping the text through AppendEscaped. ReadRtfLog
 * runs RtfReader, a single pass that keeps one state per open group, and then looks for the stamp
 * on its own. SaveStamp reduces a byte string to a sixteen-digit hex hash.
 */
#include "game/core/rtf_log.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>

#include "game/core/code_page.h"

namespace tycorra {

namespace {

// The log pane draws its light and dark entries on a mid-tone ground; a word processor's white page would
// hide the cream ones, so every entry carries the brass shading of the pane as its character background.
constexpr Rgb kLogShading{184, 134, 43};

// Groups nested deeper than this are read as if they were one: no real document comes near it, and a
// file of nothing but "{" must not take memory for every one of them.
constexpr std::size_t kDeepestGroup = 256;

// The destination that carries the saved game's stamp; readers that do not know it skip it.
constexpr char kStampGroup[] = "{\\*\\tycorrasave ";

std::string ColourEntry(Rgb c) {
    return "\\red" + std::to_string(c.r) + "\\green" + std::to_string(c.g) + "\\blue" + std::to_string(c.b) + ";";
}

void AppendEscaped(std::string& out, const std::string& text) {
    for (char32_t cp : DecodeUtf8(text)) {
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\n') {
            out += "\\line ";
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == '\r') {
            continue;
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            std::string byte;
            AppendUtf8(byte, cp);
            std::string coded = ToCodePage(byte);
            // Only non-ASCII code points reach this point, so a "?" result means the conversion
            // had no byte; a real question mark was already written as ASCII.
            if (coded != "?") {
                static const char kHex[] = "0123456789abcdef";
                auto b = static_cast<unsigned char>(coded[0]);
                out += "\\'";
                out += kHex[b >> 4];
                out += kHex[b & 15];
                continue;
            }
            // Outside the code page: Unicode escapes (a surrogate pair above U+FFFF), "?" for old readers.
            auto unicode = [&](unsigned unit) { out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?"; };
            if (cp < 0x10000) {
                unicode(static_cast<unsigned>(cp));
            } else {
                // Example: U+1F600 gives v = 0xF600, a high unit of 0xD800 + 0x3D = 0xD83D and a
                // low unit of 0xDC00 + 0x200 = 0xDE00.
                char32_t v = cp - 0x10000;
                unicode(0xD800 + static_cast<unsigned>(v >> 10));
                unicode(0xDC00 + static_cast<unsigned>(v & 0x3FF));
            }
        }
    }
}

// Groups whose text is not part of the document.
bool IsSkippedDestination(const std::string& word) {
    static const char* const kSkipped[] = {"fonttbl", "stylesheet", "info",   "pict",     "object", "header",
                                           "footer",  "headerl",    "headerr", "footerl", "footerr", "listtable",
                                           "listoverridetable", "rsidtbl", "generator", "footnote", "field", "fldinst"};
    return std::any_of(std::begin(kSkipped), std::end(kSkipped), [&](const char* w) { return word == w; });
}

class RtfReader {
public:
    explicit RtfReader(const std::string& text) : text_(text) {}

    RtfLog Read() {
        Group top;
        stack_.push_back(top);
        while (pos_ < text_.size()) {
            char ch = text_[pos_++];
            if (ch == '{') {
                // Past the depth limit nothing is pushed; flattened_ counts these braces so that
                // their closing braces are absorbed without popping real groups.
                if (stack_.size() < kDeepestGroup)
                    stack_.push_back(stack_.back());
                else
                    ++flattened_;
                stack_.back().firstWord = true;
                pendingSkip_ = 0;
            } else if (ch == '}') {
                if (flattened_ > 0)
                    --flattened_;
                else if (stack_.size() > 1)
                    stack_.pop_back();
                pendingSkip_ = 0;
            } else if (ch == '\\') {
                ControlWord();
                continue;
            } else if (ch != '\r' && ch != '\n') {
                Character(static_cast<unsigned char>(ch));
            }
            // Text or a closing brace means the next control word can no longer be the first word
            // of a group.
            if (ch != '{') stack_.back().firstWord = false;
        }
        EndParagraph();
        return Finish();
    }

private:
    // firstWord is true only until the group's first token. It lets a destination (\*, a skipped
    // name or colortbl) be recognised only where RTF puts it.
    struct Group {
        bool skip = false;
        bool colourTable = false;
        bool firstWord = false;
        int colour = 0;
        int uc = 1;
    };

    void ControlWord() {
        if (pos_ >= text_.size()) return;
        Group& g = stack_.back();
        bool first = g.firstWord;
        g.firstWord = false;
        char ch = text_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(ch))) {
            ++pos_;
            if (ch == '\'') return HexByte();
            // \* marks a group to skip only when it opens the group, as in the stamp group.
            if (ch == '*' && first) g.skip = true;
            else if (ch == '\\' || ch == '{' || ch == '}') Character(static_cast<unsigned char>(ch));
            else if (ch == '~') Code(0xA0);
            else if (ch == '\n' || ch == '\r') EndParagraph();
            return;
        }
        std::string word;
        // A name stops at 32 letters; any further letters are later read as plain text.
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_])) && word.size() < 32)
            word += text_[pos_++];
        bool hasParam = false;
        long param = 0;
        bool negative = pos_ < text_.size() && text_[pos_] == '-';
        if (negative) ++pos_;
        // Only the first nine digits count, so param stays within a long: \cf1234567890 reads as
        // 123456789.
        for (int digits = 0; pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])); ++digits) {
            if (digits < 9) param = param * 10 + (text_[pos_] - '0');
            hasParam = true;
            ++pos_;
        }
        if (negative) param = -param;
        // One space after a control word is its delimiter, not text.
        if (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        Word(word, hasParam ? param : -1, first);
    }

    void Word(const std::string& word, long param, bool first) {
        Group& g = stack_.back();
        if (first && IsSkippedDestination(word)) g.skip = true;
        if (first && word == "colortbl") {
            g.colourTable = true;
            current_ = {};
        }
        // In the colour table only \red, \green and \blue matter; the ';' that ends each entry
        // arrives through Character.
        if (g.colourTable) {
            auto part = static_cast<std::uint8_t>(std::clamp<long>(param, 0, 255));
            if (word == "red") current_.r = part;
            else if (word == "green") current_.g = part;
            else if (word == "blue") current_.b = part;
            return;
        }
        if (word == "u" && !g.skip) {
            Unicode(static_cast<char32_t>(param < 0 ? param + 65536 : param));
            pendingSkip_ = g.uc;
            return;
        }
        // Any other control word ends the run of fallback characters.
        pendingSkip_ = 0;
        if (word == "uc") g.uc = static_cast<int>(std::clamp<long>(param, 0, 10));
        if (g.skip) return;
        if (word == "par") EndParagraph();
        else if (word == "line") Code('\n');
        else if (word == "tab") Code('\t');
        else if (word == "cf") g.colour = static_cast<int>(std::max<long>(param, 0));
        else if (word == "plain") g.colour = 0;
        else if (word == "emdash") Code(0x2014);
        else if (word == "endash") Code(0x2013);
        else if (word == "lquote") Code(0x2018);
        else if (word == "rquote") Code(0x2019);
        else if (word == "ldblquote") Code(0x201C);
        else if (word == "rdblquote") Code(0x201D);
        else if (word == "bullet") Code(0x2022);
    }

    void HexByte() {
        auto hex = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Two characters must remain, so a \' cut off at the end of the text is dropped.
        if (pos_ + 2 > text_.size()) return;
        int hi = hex(text_[pos_]), lo = hex(text_[pos_ + 1]);
        pos_ += 2;
        if (hi < 0 || lo < 0) return;
        // escaped sends even an ASCII value from \' through the code-page conversion.
        Character(static_cast<unsigned char>(hi * 16 + lo), true);
    }

    // A byte of the document's code page.
    void Character(unsigned char byte, bool escaped = false) {
        Group& g = stack_.back();
        if (g.colourTable) {
            // The written table starts with an empty entry before the first ';', which becomes
            // index 0. So \cfN indexes colourTable_ directly, and \cf0 finds the empty entry.
            if (byte == ';') {
                colourTable_.push_back(current_);
                current_ = {};
            }
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (g.skip) return;
        if (byte >= 0x80 || escaped) {
            std::string utf8 = FromCodePage(std::string(1, static_cast<char>(byte)));
            Start();
            paragraph_ += utf8;
        } else {
            Code(byte);
        }
    }

    void Unicode(char32_t unit) {
        // A unit beyond 16 bits becomes U+FFFD. A high surrogate is held for its low partner, and
        // a low one with no held high is dropped. Example: 0xD83D then 0xDE00 gives 0x10000 +
        // 0xF400 + 0x200 = U+1F600.
        if (unit > 0xFFFF) unit = 0xFFFD;
        if (unit >= 0xD800 && unit < 0xDC00) {
            highSurrogate_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000) {
            if (highSurrogate_ != 0) Code(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
            highSurrogate_ = 0;
            return;
        }
        Code(unit);
    }

    void Code(char32_t cp) {
        // Control symbols such as \~ arrive here without a skip test of their own, so the group's
        // skip flag is tested here.
        if (stack_.back().skip) return;
        Start();
        AppendUtf8(paragraph_, cp);
    }

    // The colour of a paragraph is the one in force at its first character.
    void Start() {
        if (!started_) colour_ = stack_.back().colour;
        started_ = true;
    }

    void EndParagraph() {
        // An empty paragraph takes the colour in force at its end.
        if (!started_) colour_ = stack_.back().colour;
        paragraphs_.push_back({paragraph_, colour_});
        // Only the newest entries are kept (plus the empty first and last paragraphs Finish drops).
        if (paragraphs_.size() > kMostLogLinesRead + 2) {
            paragraphs_.pop_front();
            trimmed_ = true;
        }
        paragraph_.clear();
        started_ = false;
    }

    RtfLog Finish() {
        // The log starts with an empty line (each entry begins with its line break), and a word processor
        // may end the document with one more.
        if (!trimmed_ && !paragraphs_.empty() && paragraphs_.front().text.empty()) paragraphs_.pop_front();
        if (!paragraphs_.empty() && paragraphs_.back().text.empty()) paragraphs_.pop_back();
        while (paragraphs_.size() > kMostLogLinesRead) paragraphs_.pop_front();
        RtfLog log;
        for (const auto& p : paragraphs_) {
            Rgb colour;
            // Index 0 (\cf0 or \plain) and an index past the table both mean "no colour of its
            // own".
            if (p.colour > 0 && static_cast<std::size_t>(p.colour) < colourTable_.size())
                colour = colourTable_[static_cast<std::size_t>(p.colour)];
            else  // an entry without a colour of its own takes the next alternating one
                colour = log.lastAlternating == kLogDarkBrown ? kLogCream : kLogDarkBrown;
            log.lines.push_back({p.text, colour});
            // Only the two alternating colours move the alternation, so a fixed-colour entry
            // leaves it where it was.
            if (colour == kLogDarkBrown || colour == kLogCream) log.lastAlternating = colour;
        }
        return log;
    }

    struct Paragraph {
        std::string text;
        int colour = 0;
    };

    const std::string& text_;
    std::size_t pos_ = 0;
    std::vector<Group> stack_;
    std::size_t flattened_ = 0;  // groups opened beyond kDeepestGroup and not yet closed
    std::vector<Rgb> colourTable_;
    Rgb current_;
    std::string paragraph_;
    int colour_ = 0;
    bool started_ = false;
    int pendingSkip_ = 0;
    char32_t highSurrogate_ = 0;
    std::deque<Paragraph> paragraphs_;
    bool trimmed_ = false;
};

// The stamp, when the log carries one near its start.
std::string ReadStamp(const std::string& rtf) {
    // A stamp counts only if its group starts within the first 4096 bytes and holds at most 64
    // characters before its closing brace; otherwise the stamp is empty.
    const std::size_t at = rtf.find(kStampGroup);
    if (at == std::string::npos || at > 4096) return {};
    // sizeof counts the terminating NUL, hence the -1.
    const std::size_t begin = at + sizeof kStampGroup - 1;
    const std::size_t end = rtf.find('}', begin);
    if (end == std::string::npos || end - begin > 64) return {};
    return rtf.substr(begin, end - begin);
}

}  // namespace

std::string WriteRtfLog(const GameLog& log, const std::string& gameStamp) {
    // Dark brown and cream always take indexes 1 and 2. Every other line colour follows once, in
    // order of first use, and the shading comes last. Example: lines in cream, red and dark brown
    // give table entries dark brown, cream, red, shading, so red is \cf3 and the shading is
    // \chcbpat4.
    std::vector<Rgb> colours = {kLogDarkBrown, kLogCream};
    for (const LogLine& line : log.Lines())
        if (std::find(colours.begin(), colours.end(), line.colour) == colours.end()) colours.push_back(line.colour);
    colours.push_back(kLogShading);
    // The +1 is there because entry 0 of the written table is the empty one before the first ';'.
    auto indexOf = [&](Rgb c) { return std::find(colours.begin(), colours.end(), c) - colours.begin() + 1; };

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;";
    for (Rgb c : colours) out += ColourEntry(c);
    out += "}\r\n";
    if (!gameStamp.empty()) out += kStampGroup + gameStamp + "}\r\n";
    out += "\\viewkind4\\pard\\f0\\fs18\\chcbpat" + std::to_string(colours.size()) + "\r\n";
    for (const LogLine& line : log.Lines()) {
        // Each entry begins with its own \par, which is why the reader meets an empty first
        // paragraph and Finish drops it.
        out += "\\par\\cf" + std::to_string(indexOf(line.colour)) + " ";
        AppendEscaped(out, line.text);
        out += "\r\n";
    }
    out += "}\r\n";
    return out;
}

std::optional<RtfLog> ReadRtfLog(const std::string& rtf) {
    if (rtf.rfind("{\\rtf", 0) != 0) return std::nullopt;
    RtfLog log = RtfReader(rtf).Read();
    // The stamp is found by a separate search, because the reader skips its \* group.
    log.gameStamp = ReadStamp(rtf);
    return log;
}

std::string SaveStamp(const std::string& savedGameBytes) {
    // Hashes every byte with 64-bit FNV-1a, so the same bytes always give the same text.
    std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    for (unsigned char c : savedGameBytes) hash = (hash ^ c) * 1099511628211ULL;
    static const char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    // The digits are filled from the right, four bits each, so leading zeros are kept and the
    // length is always 16.
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kHex[hash & 15];
    return text;
}

}  // namespace tycorra
