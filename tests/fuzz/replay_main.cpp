// Without libFuzzer (a compiler other than clang), a fuzz target runs as a replay program: every seed file
// given on the command line, then deterministic variations of it (cut short at many points, and single
// lines replaced by awkward values), so that CTest still walks the reader's refusals on every build.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::string& input) { LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()); }

std::vector<std::size_t> LineStarts(const std::string& text) {
    std::vector<std::size_t> starts = {0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(i + 1);
    return starts;
}

int Replay(const std::string& seed) {
    const int kVariations = 60;
    const char* const kAwkward[] = {"", "x", " 99999 ", "-1 ", " 1E+300 ", "-32769", "{\\rtf1", "\\par}", " 0.5 ", ","};
    int runs = 0;
    Run(seed), ++runs;
    for (int k = 1; k <= kVariations; ++k, ++runs) Run(seed.substr(0, seed.size() * static_cast<std::size_t>(k) / (kVariations + 1)));
    std::vector<std::size_t> starts = LineStarts(seed);
    for (int k = 0; k < kVariations * 3; ++k, ++runs) {
        // Lines spread over the whole file, denser at its start where the counts live.
        std::size_t line = k < kVariations ? static_cast<std::size_t>(k) : starts.size() * static_cast<std::size_t>(k) / (kVariations * 3);
        if (line >= starts.size()) continue;
        std::size_t begin = starts[line];
        std::size_t end = seed.find('\n', begin);
        if (end == std::string::npos) end = seed.size();
        std::string variant = seed.substr(0, begin) + kAwkward[k % 10] + seed.substr(end);
        Run(variant);
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(argv[i]);
        }
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::cerr << "cannot read " << file << "\n";
                return 2;
            }
            std::ostringstream text;
            text << in.rdbuf();
            runs += Replay(text.str());
        }
    }
    std::cout << runs << " inputs read without a fault\n";
    return 0;
}
