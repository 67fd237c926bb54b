// skin-painter: draws our skins into packed skin files, and their contact sheet.
#include "ContactSheet.h"
#include "JpegFile.h"
#include "PngFile.h"
#include "ProgramArt.h"
#include "SkinArt.h"
#include "SplashShape.h"

#include "framework/portable/BmpImage.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// Printed to standard output for a help verb and to standard error for wrong usage; the exit
// statuses listed match main's returns.
constexpr const char* kUsage =
    "usage: skin-painter COMMAND ARGUMENTS\n"
    "  paint DIR     write the default skin mxskin30.skn and the stored skins\n"
    "                SkinItem0.skn to SkinItem11.skn into DIR (created when needed)\n"
    "  sheet OUT     write a PNG picture of all thirteen skins side by side\n"
    "  art DIR       write the program's pictures into DIR: splash.bmp (578 x 85),\n"
    "                about.bmp and about.jpg (60 x 200), vaultrix.ico (16, 32 and\n"
    "                48 pixels), the tool-bar icons tool-password.bmp,\n"
    "                tool-information.bmp, tool-help.bmp and tool-close.bmp\n"
    "                (16 x 16, magenta transparent) and toolbar.bmp (the four in\n"
    "                one strip), splash.shape (the splash window's outline as a\n"
    "                \"FormShape\" stream), and art.png showing them all\n"
    "Exit status: 0 done, 1 a file error, 2 wrong usage.\n";

// Any existing file is replaced. Closing before the test makes a failure while flushing count too;
// a file that cannot be opened leaves the stream failed, so the same test raises.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) throw vx::Exception("Cannot write \"" + path.string() + "\"");
}

// Skin i of SkinSchemes is written under the name SkinFileName gives for index i.
void Paint(const fs::path& folder) {
    fs::create_directories(folder);
    const auto& schemes = vx::SkinSchemes();
    for (size_t i = 0; i < schemes.size(); ++i) WriteFile(folder / vx::SkinFileName(i), vx::PackSkin(schemes[i]));
}

// Unlike paint and art, sheet creates no folders, so a missing parent folder makes WriteFile
// raise.
void Sheet(const fs::path& file) { WriteFile(file, vx::EncodePng(vx::ContactSheet().Raw())); }

// The splash and about pictures are made once and reused for every file and the art sheet, so all
// outputs show the same pixels; JPEG quality is 92.
void Art(const fs::path& folder) {
    fs::create_directories(folder);
    const vx::TPaintImage splash = vx::SplashPicture(), about = vx::AboutPicture();
    WriteFile(folder / "splash.bmp", vx::EncodeBmp(splash.Raw()));
    WriteFile(folder / "about.bmp", vx::EncodeBmp(about.Raw()));
    WriteFile(folder / "about.jpg", vx::EncodeJpeg(about.Raw(), 92));
    std::vector<vx::TAlphaImage> icons;
    // The three sizes go into one ICO file and are also handed to the art sheet.
    for (const int size : {16, 32, 48}) icons.push_back(vx::WindowIcon(size));
    WriteFile(folder / "vaultrix.ico", vx::EncodeIco(icons));
    const char* const toolNames[] = {"tool-password.bmp", "tool-information.bmp", "tool-help.bmp", "tool-close.bmp"};
    std::vector<vx::TPaintImage> tools;
    // toolNames and ToolIcons are indexed together, four of each.
    for (size_t i = 0; i < 4; ++i) {
        tools.push_back(vx::ToolIcon(vx::ToolIcons[i]));
        WriteFile(folder / toolNames[i], vx::EncodeBmp(tools.back().Raw()));
    }
    // The image list takes the four as one strip.
    WriteFile(folder / "toolbar.bmp", vx::EncodeBmp(vx::JoinHorizontal(tools).Raw()));
    // The outline comes from the same splash picture that splash.bmp holds.
    WriteFile(folder / "splash.shape", vx::SplashShapeStream(splash));
    WriteFile(folder / "art.png", vx::EncodePng(vx::ArtSheet(splash, about, icons, tools).Raw()));
}

// A verb and the function that runs it on its single path argument.
struct TCommand {
    std::string_view name;
    void (*run)(const fs::path&);
};

const TCommand kCommands[] = {{"paint", Paint}, {"sheet", Sheet}, {"art", Art}};

}  // namespace

int main(int argc, char** argv) {
    // With no arguments the verb is empty and matches no command.
    const std::string_view verb = argc > 1 ? argv[1] : "";
    const TCommand* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                           [&](const TCommand& c) { return c.name == verb; });
    // A known verb also needs exactly one argument. Help verbs print the usage to standard output
    // and exit 0; anything else exits 2.
    if (command == std::end(kCommands) || argc != 3) {
        const bool asked = verb == "help" || verb == "--help" || verb == "-h";
        (asked ? std::cout : std::cerr) << kUsage;
        return asked ? 0 : 2;
    }
    try {
        // The argument becomes an fs::path. Errors derived from std::exception, such as filesystem
        // errors from create_directories, are reported with the verb and give exit status 1.
        command->run(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "skin-painter " << verb << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
