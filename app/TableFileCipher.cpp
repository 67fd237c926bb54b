/*
 * Deciphers and enciphers the register files in place, deciding each file's state by whether
 * DetectTableFile recognises its content. Decipher records in reached_ every file it leaves plain,
 * and Encipher acts only on recorded names that are still plain, so the two calls must run in that
 * order on the same object.
 */
#include "app/TableFileCipher.h"

#include "app/EncryptIt.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "tables/Folders.h"
#include "tables/TableDetection.h"

namespace vx {

namespace {

bool IsPlainTableFile(TMemoryStream& content) {
    return DetectTableFile(content.Memory(), std::size_t(content.Size())) != TableFileKind::None;
}

}  // namespace

void FinishReplacement(const String& fileName) {
    const String pending = ReplacementName(fileName);
    if (!FileExists(pending)) return;
    if (FileExists(fileName))
        DeleteFile(pending);
    else
        RenameFile(pending, fileName);
}

String TTableFileCipher::PathOf(const String& fileName) const { return JoinPath(folder_, fileName); }

bool TTableFileCipher::Reached(const String& fileName) const { return reached_.count(UpperCase(fileName)) != 0; }

void TTableFileCipher::Decipher(const std::vector<String>& fileNames) {
    for (const String& name : fileNames) {
        const String path = PathOf(name);
        // Settles a half-done replacement before the file is read, so the content loaded is the
        // one that counts.
        FinishReplacement(path);
        TMemoryStream content;
        content.LoadFromFile(path);
        if (!IsPlainTableFile(content)) {
            DecipherBytes(content.Memory(), std::size_t(content.Size()), key_);
            // The check runs on the deciphered copy in memory, so a file that fails it is never
            // written.
            if (!IsPlainTableFile(content))
                throw EFileCipherError(Format("The file \"%s\" is damaged or was not enciphered by this program; "
                                              "it has been left as it is.",
                                              path));
            ReplaceFile(path, content.Memory(), std::size_t(content.Size()));
        }
        // A file is marked reached only after it succeeds; a file whose error was thrown stays
        // unrecorded, and Encipher skips it.
        reached_.insert(UpperCase(name));
    }
}

void TTableFileCipher::Encipher(const std::vector<String>& fileNames) {
    for (const String& name : fileNames) {
        if (!Reached(name)) continue;
        const String path = PathOf(name);
        FinishReplacement(path);
        TMemoryStream content;
        content.LoadFromFile(path);
        if (!IsPlainTableFile(content)) continue;
        EncipherBytes(content.Memory(), std::size_t(content.Size()), key_);
        ReplaceFile(path, content.Memory(), std::size_t(content.Size()));
    }
}

}  // namespace vx
