// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a fuzz target built without libFuzzer: runs the target once on
// every file named, or in a folder named, and nothing else. A build with
// AddressSanitizer registers each target so as a test over its committed
// seeds, so that the targets keep building and their seeds keep passing
// between fuzzing runs, with any compiler.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// Seeds are small; a bigger file is no seed of ours.
constexpr std::uintmax_t maxSeedBytes = 1 << 20;

std::vector<std::filesystem::path> inputsOf(const char *argument)
{
    std::vector<std::filesystem::path> files;
    const std::filesystem::path path(argument);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        for (const auto &entry : std::filesystem::directory_iterator(path, error))
            if (entry.is_regular_file(error))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else if (std::filesystem::is_regular_file(path, error)) {
        files.push_back(path);
    }
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED-FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::vector<std::filesystem::path> found = inputsOf(argv[i]);
        if (found.empty()) {
            std::fprintf(stderr, "%s: no seeds in %s\n", argv[0], argv[i]);
            return 2;
        }
        files.insert(files.end(), found.begin(), found.end());
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const std::filesystem::path &file : files) {
        std::error_code error;
        if (std::filesystem::file_size(file, error) > maxSeedBytes || error) {
            std::fprintf(stderr, "%s: %s is too big for a seed\n", argv[0], file.c_str());
            return 2;
        }
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu seeds ran\n", files.size());
    return 0;
}
