// skyring-art: paints the game's pictures and synthesizes its music into a game folder.
//
//   skyring-art --out GAME_DIR [--rules DIR] [--stamp FILE] [--no-music] [--players N]
//
// With --stamp the work is skipped when the stamp shows that this very generator already wrote
// every file for the same rule files and none of them has gone missing since.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "generator.h"
#include "music.h"

namespace {

// One FNV-1a step per byte: XOR the byte in, then multiply by the 64-bit FNV prime. Passing the
// previous hash in chains several inputs into one value, in order.
uint64_t Fnv(uint64_t h, const std::string& bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    if (f) s << f.rdbuf();
    return s.str();
}

// Everything the output depends on: the generator itself, the rule files and the options.
std::string Fingerprint(const art::GenerateOptions& o, const std::string& rulesDir) {
    // The 64-bit FNV offset basis.
    uint64_t h = 1469598103934665603ull;
    // Hashing the running executable ties the stamp to this build of the generator. A file that
    // cannot be read comes back from ReadAll as empty and adds nothing to the hash.
    h = Fnv(h, ReadAll("/proc/self/exe"));
    h = Fnv(h, ReadAll(rulesDir + "/jednotky.vlk"));
    h = Fnv(h, ReadAll(rulesDir + "/jmena.vlk"));
    // The key records whether music will really be written, not merely requested. Installing the
    // encoder later therefore changes the key and invalidates a silent stamp.
    bool music = o.Music && art::EncoderAvailable();
    h = Fnv(h, std::to_string(o.Players) + (music ? " music" : " silent"));
    char buf[32];
    // Sixteen zero-padded hex digits plus the terminator fit in buf.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// The stamp's first line must read exactly "key " plus the fingerprint, and each later line names
// a file, relative to root, that must still exist. A missing stamp fails the first getline. A
// stamp that lists no files counts as out of date.
bool UpToDate(const std::string& stamp, const std::string& key, const std::string& root) {
    std::ifstream f(stamp);
    std::string line;
    if (!std::getline(f, line) || line != "key " + key) return false;
    int count = 0;
    while (std::getline(f, line)) {
        if (!std::filesystem::exists(root + "/" + line)) return false;
        ++count;
    }
    return count > 0;
}

// Exit status 2 marks a usage error, apart from status 1 for a failed generation.
int Usage(const std::string& why) {
    std::cerr << "skyring-art: " << why << "\n"
              << "usage: skyring-art --out GAME_DIR [--rules DIR] [--stamp FILE] [--no-music] [--players N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    art::GenerateOptions options;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // value takes the next argument and advances i so the loop skips it. It returns false when
        // the flag is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (a == "--out") {
            if (!value(options.GameDir)) return Usage("--out needs a folder");
        } else if (a == "--rules") {
            if (!value(options.RulesDir)) return Usage("--rules needs a folder");
        } else if (a == "--stamp") {
            if (!value(stamp)) return Usage("--stamp needs a file");
        } else if (a == "--no-music") {
            options.Music = false;
        } else if (a == "--players") {
            std::string n;
            if (!value(n)) return Usage("--players needs a number");
            try {
                options.Players = std::stoi(n);
            } catch (const std::exception&) {
                return Usage("--players needs a number, not \"" + n + "\"");
            }
            if (options.Players < 1 || options.Players > 255) return Usage("--players must be 1 .. 255");
        } else {
            return Usage("unknown argument \"" + a + "\"");
        }
    }
    if (options.GameDir.empty()) return Usage("--out is required");
    // This is the same default GenerateAll uses, so the fingerprint hashes the rule files that
    // generation will read.
    const std::string rulesDir = options.RulesDir.empty() ? options.GameDir + "/Data/Game data" : options.RulesDir;

    std::string key;
    if (!stamp.empty()) {
        // The fingerprint is taken before any work. On a match the program exits 0 without
        // touching a file.
        key = Fingerprint(options, rulesDir);
        if (UpToDate(stamp, key, options.GameDir)) return 0;
    }
    auto start = std::chrono::steady_clock::now();
    try {
        art::GenerateReport report = art::GenerateAll(options);
        for (const std::string& n : report.Notes) std::cerr << "skyring-art: " << n << "\n";
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("skyring-art: wrote %zu files under %s/Data in %.1f s\n", report.Files.size(), options.GameDir.c_str(), seconds);
        if (!stamp.empty()) {
            // The stamp is written only after GenerateAll returned, listing report.Files, so the
            // next UpToDate checks exactly those files. A failed stamp write only costs a rebuild.
            std::ofstream f(stamp, std::ios::trunc);
            f << "key " << key << "\n";
            for (const std::string& n : report.Files) f << n << "\n";
            if (!f) std::cerr << "skyring-art: " << stamp << ": cannot be written (the art will be made again next build)\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "skyring-art: " << e.what() << "\n";
        // Removing the stamp after a failure keeps an old key from vouching for files the failed
        // run may have replaced.
        if (!stamp.empty()) std::filesystem::remove(stamp);
        return 1;
    }
    return 0;
}
