// Keeps the record and password files enciphered between runs without ever
// transforming a file twice in the same direction.
//
// Whether a file is plain is told from its content (a plain table file has a
// recognisable header), never from a marker that could go stale after a
// crash, a power failure or a second copy of the program. A run enciphers
// at its end only the files its own login reached, so a run that never got
// past the login leaves every file byte for byte as it found it.
#pragma once

#include "framework/portable/Exception.h"

#include <set>
#include <vector>

namespace vx {

class TTableFileCipher {
public:
    TTableFileCipher(String folder, uint16_t key) : folder_(std::move(folder)), key_(key) {}

    // Deciphers each enciphered file in place; a file found plain already
    // stays as it is. Raises the stream layer's file error for a missing or
    // locked file (the files before it stay done), and EFileCipherError for
    // a file that deciphers into no table file (it stays untouched).
    void Decipher(const std::vector<String>& fileNames);
    // Enciphers each of the files that this object deciphered or found plain
    // and that are plain now.
    void Encipher(const std::vector<String>& fileNames);
    // Whether Decipher has reached the file in this run.
    bool Reached(const String& fileName) const;

private:
    String PathOf(const String& fileName) const;
    String folder_;
    uint16_t key_;
    std::set<String> reached_;  // upper-case names
};

class EFileCipherError : public Exception {
public:
    using Exception::Exception;
};

// A replacement that broke off between writing the new content and renaming
// it over the old leaves "<file>.~new" behind: with the old file still there
// the new one is dropped, without it the new one takes its place.
void FinishReplacement(const String& fileName);

}  // namespace vx
