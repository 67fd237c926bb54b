/*
 * Carries out the skin tool's commands on whole files. Encode and decode turn any file into a
 * compressed blob and back. Pack reads a skin folder, checks that each bitmap decodes, builds the
 * archive, compresses it and writes it only after the compressed form decodes back to the same
 * archive. Unpack and info load a skin through TSkinReader, then write its entries to a folder or
 * list them with the INI's sections. Failures become ESkinToolError naming the file; each command
 * reports what it did to the given stream.
 */
#include "SkinCommands.h"

#include "SkinFolder.h"
#include "framework/portable/BmpImage.h"
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"
#include "skin/SkinRead.h"
#include "skin/WinConvert.h"
#include "skin/WinSkinIni.h"
#include "skin/tools/LzhEncoder.h"
#include "skin/tools/SkinArchiveWriter.h"

#include <set>

namespace vx {

namespace {

// A copy of the stream's current bytes.
std::vector<uint8_t> Bytes(TMemoryStream& stream) {
    return std::vector<uint8_t>(stream.Memory(), stream.Memory() + stream.Size());
}

// Loads a skin file into reader; an archive of another version is an error here.
void LoadSkin(const String& skin, TSkinReader& reader) {
    const std::vector<uint8_t> blob = ReadWholeFile(skin);
    String refused;
    // Only the reader's last message is kept, with carriage returns replaced by spaces so the
    // error fits on one line.
    reader.OnMessage = [&refused](const String& message) { refused = StringReplace(message, "\r", " "); };
    if (!reader.LoadBlob(blob.data(), blob.size())) throw ESkinToolError("\"" + skin + "\": " + refused);
}

}  // namespace

void EncodeCommand(const String& input, const String& output, std::ostream& report) {
    const std::vector<uint8_t> bytes = ReadWholeFile(input);
    const std::vector<uint8_t> blob = LzhEncode(bytes.data(), bytes.size());
    WriteWholeFile(output, blob);
    report << Format("encoded %u bytes into %u\n", uint64_t(bytes.size()), uint64_t(blob.size()));
}

void DecodeCommand(const String& input, const String& output, std::ostream& report) {
    const std::vector<uint8_t> blob = ReadWholeFile(input);
    const TLzhDecoded decoded = LzhDecode(blob.data(), blob.size());
    const size_t size = LzhAnnouncedSize(blob.data(), blob.size());
    // Bytes the decoder produced past the announced size are cut off.
    WriteWholeFile(output, std::vector<uint8_t>(decoded.Bytes.begin(), decoded.Bytes.begin() + ptrdiff_t(size)));
    report << Format("decoded %u bytes from %u\n", uint64_t(size), uint64_t(blob.size()));
    if (decoded.Bytes.size() > size)
        report << Format("note: the last match ran %u bytes past the announced size\n", uint64_t(decoded.Bytes.size() - size));
    // The first 4 bytes are the size header, so the bit stream holds blob.size() - 4 bytes; for a
    // 100-byte blob with 90 bytes fetched the note reports 6.
    if (decoded.BytesFetched < blob.size() - 4)
        report << Format("note: %u bytes after the bit stream were not read\n", uint64_t(blob.size() - 4 - decoded.BytesFetched));
}

void PackCommand(const String& folder, const String& skin, std::ostream& report) {
    std::vector<String> skipped;
    const std::vector<TSkinArchiveEntry> entries = ReadSkinFolder(folder, skipped);
    for (const TSkinArchiveEntry& entry : entries) {
        // Only .bmp entries, in any letter case, are test-decoded; the first failure stops the
        // pack before anything is written.
        if (LowerCase(ExtractFileExt(entry.Name)) != ".bmp") continue;
        try {
            DecodeBmp(entry.Body.data(), entry.Body.size());
        } catch (const EInvalidGraphic& e) {
            throw ESkinToolError("\"" + entry.Name + "\": " + e.Message());
        }
    }
    const std::vector<uint8_t> archive = SkinArchiveBytes(SkinArchiveLayout(entries));
    const std::vector<uint8_t> blob = LzhEncode(archive.data(), archive.size());
    // The round trip is checked so that no skin file is written if the compressed form does not
    // decode to the archive.
    if (LzhDecode(blob.data(), blob.size()).Bytes != archive)
        throw ESkinToolError("The compressed skin does not decode to its archive; nothing was written");
    WriteWholeFile(skin, blob);
    for (const String& name : skipped) report << "skipped " << name << " (neither .ini nor .bmp)\n";
    // ReadSkinFolder returns at least the one INI entry, placed first, so front() is its name.
    report << Format("packed %u entries, %s first: %u bytes, %u compressed\n", uint64_t(entries.size()),
                     entries.front().Name, uint64_t(archive.size()), uint64_t(blob.size()));
}

void UnpackCommand(const String& skin, const String& folder, std::ostream& report) {
    TSkinReader reader;
    LoadSkin(skin, reader);
    std::vector<TSkinArchiveEntry> entries;
    std::set<String> seen;
    TMemoryStream body;
    for (int i = 0; i < reader.EntryCount(); ++i) {
        const String& name = reader.EntryName(i);
        // For a repeated name only the first entry is kept; extracting by name would return that
        // one anyway.
        if (!seen.insert(name).second) {
            report << "skipped a repeated " << name << " (lookups find the first)\n";
            continue;
        }
        reader.ExtractEntry(name, body);
        entries.push_back({name, Bytes(body)});
    }
    WriteSkinFolder(folder, entries);
    report << Format("unpacked %u files into %s\n", uint64_t(entries.size()), folder);
}

void InfoCommand(const String& skin, std::ostream& report) {
    TSkinReader reader;
    LoadSkin(skin, reader);
    size_t total = 0;
    // Comparing the sum of the entry sizes with the content size shows any bytes the entries do
    // not account for.
    for (int i = 0; i < reader.EntryCount(); ++i) total += reader.EntrySize(i);
    report << Format("%d entries; their sizes add up to %u of the %u bytes after the directory\n",
                     reader.EntryCount(), uint64_t(total), uint64_t(reader.ContentSize()));
    for (int i = 0; i < reader.EntryCount(); ++i)
        report << Format("%s  %s\n", IntToStr(int64_t(reader.EntrySize(i))), reader.EntryName(i));

    TMemoryStream text;
    String iniName;
    // Looks for an entry whose name contains ".ini"; its name comes back in iniName for the
    // report.
    if (!reader.ExtractEntryContaining(".ini", text, iniName)) {
        report << "no INI entry\n";
        return;
    }
    TQuickIni ini;
    ini.LoadFromStream(&text);
    TStringList sections;
    ini.ListSections(sections);
    report << Format("sections of %s:\n", iniName);
    for (int i = 0; i < sections.Count(); ++i) report << "  [" << sections[i] << "]\n";
}

}  // namespace vx
