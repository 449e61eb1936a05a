// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a fuzz target's corpus as an ordinary test, without libFuzzer: every
// file named, and every file in a folder named, goes through the target once.
// A broken property aborts (eis.h), so the test fails on that case.
//   <target>_naspelen <file-or-folder>...

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

void Speel(const fs::path& bestand) {
    std::ifstream in(bestand, std::ios::binary);
    const std::vector<char> inhoud{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "%s\n", bestand.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(inhoud.data()), inhoud.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> bestanden;
    for (int i = 1; i < argc; ++i) {
        const fs::path pad(argv[i]);
        if (fs::is_directory(pad)) {
            for (const auto& item : fs::directory_iterator(pad))
                if (item.is_regular_file())
                    bestanden.push_back(item.path());
        } else if (fs::is_regular_file(pad)) {
            bestanden.push_back(pad);
        } else {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    // An empty corpus would pass without testing anything.
    if (bestanden.empty()) {
        std::fprintf(stderr, "no cases to replay\n");
        return 2;
    }
    std::sort(bestanden.begin(), bestanden.end());
    for (const fs::path& bestand : bestanden)
        Speel(bestand);
    std::fprintf(stderr, "%zu cases replayed\n", bestanden.size());
    return 0;
}
