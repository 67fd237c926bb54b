// vaultrix-skin: packs, unpacks and inspects skin files and raw LZH blobs.
#include "SkinCommands.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

// Shown on standard output for a help verb and on standard error, with status 2, for wrong usage.
constexpr const char* kUsage =
    "usage: vaultrix-skin COMMAND ARGUMENTS\n"
    "  encode IN OUT     compress a file into a blob: 4-byte size + LZH bit stream\n"
    "  decode IN OUT     expand a blob into the bytes it announces\n"
    "  pack DIR OUT      pack a folder into a skin file (archive version 20000): its one\n"
    "                    .ini file first, then its .bmp files in ascending order of their\n"
    "                    lowercased names; other files are skipped\n"
    "  unpack SKIN DIR   write each entry of a skin file into DIR (names lowercased)\n"
    "  info SKIN         list the entries with their sizes, and the INI's sections\n"
    "Exit status: 0 done, 1 unusable input or a file error, 2 wrong usage.\n";

// Each command has exactly one function set: run2 takes two paths and run1 takes one.
struct TCommand {
    std::string_view name;
    void (*run2)(const vx::String&, const vx::String&, std::ostream&);
    void (*run1)(const vx::String&, std::ostream&);
};

const TCommand kCommands[] = {
    {"encode", vx::EncodeCommand, nullptr}, {"decode", vx::DecodeCommand, nullptr},
    {"pack", vx::PackCommand, nullptr},     {"unpack", vx::UnpackCommand, nullptr},
    {"info", nullptr, vx::InfoCommand},
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view verb = argc > 1 ? argv[1] : "";
    if (verb == "help" || verb == "--help" || verb == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // A verb that matches no command falls through to the usage text.
    for (const TCommand& command : kCommands) {
        if (command.name != verb) continue;
        // argc counts the program and the verb, so two paths make 4 and one path makes 3.
        const int wanted = command.run2 ? 4 : 3;
        // A known verb with the wrong argument count leaves the loop and gets the usage text and
        // status 2.
        if (argc != wanted) break;
        try {
            if (command.run2)
                command.run2(argv[2], argv[3], std::cout);
            else
                command.run1(argv[2], std::cout);
            return 0;
        } catch (const std::exception& e) {
            // Errors derived from std::exception are reported with the verb and give exit status
            // 1.
            std::cerr << "vaultrix-skin " << verb << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::cerr << kUsage;
    return 2;
}
