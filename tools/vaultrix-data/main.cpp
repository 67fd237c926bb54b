// vaultrix-data: the command line of the data tool (see docs/TOOLS.md).
#include "tools/vaultrix-data/Commands.h"

#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const char* const kUsage =
    "usage: vaultrix-data init [DIR]          create the data folder's tables and the alias\n"
    "       vaultrix-data dump TABLE          write a table as CSV (UTF-8) to standard output\n"
    "       vaultrix-data import CSV TABLE    append the CSV's rows to a plain table\n"
    "       vaultrix-data encipher FILE       encipher a plain table file in place\n"
    "       vaultrix-data decipher FILE       decipher an enciphered table file in place\n";

int Run(int argc, char** argv) {
    using namespace vx::datatool;
    const std::string command = argc > 1 ? argv[1] : "";
    // Without a DIR argument, init uses DefaultDataFolder; off Windows that is "", and Init then
    // raises its "No data folder given" error.
    if (command == "init" && argc <= 3) Init(argc == 3 ? argv[2] : DefaultDataFolder(), std::cout);
    else if (command == "dump" && argc == 3) Dump(argv[2], std::cout);
    else if (command == "import" && argc == 4) Import(argv[2], argv[3], std::cout);
    else if (command == "encipher" && argc == 3) Encipher(argv[2], std::cout);
    else if (command == "decipher" && argc == 3) Decipher(argv[2], std::cout);
    else {
        // An unknown command or a wrong number of arguments prints the usage and gives exit status
        // 2.
        std::cerr << kUsage;
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // In text mode each LF would become CR LF, so CSV lines would end in CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);  // CSV lines end in CR LF already
#endif
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        // Output already written, such as part of a CSV dump, is flushed before the error text so
        // the two appear in that order.
        std::cout.flush();
        std::cerr << "vaultrix-data: " << e.what() << "\n";
        return 1;
    }
}
