#pragma once

#include <string>
#include <string_view>

namespace rules {

// A resource script's VERSIONINFO statement, compiled to the bytes of the
// version resource as resource compilers lay it out. The script is the
// subset that describes one version resource by numbers alone, as rc and
// windres read it:
//
//   1 VERSIONINFO
//   FILEVERSION 1,0,1,0        (also PRODUCTVERSION; FILEFLAGSMASK, FILEFLAGS,
//   FILEFLAGS 0x0L              FILEOS, FILETYPE, FILESUBTYPE take one number)
//   BEGIN                      ({ and } serve as well)
//     BLOCK "StringFileInfo"
//     BEGIN
//       BLOCK "0C0904E4"
//       BEGIN
//         VALUE "FileVersion", "1.0.1.0"
//       END
//     END
//     BLOCK "VarFileInfo"
//     BEGIN
//       VALUE "Translation", 0x0C09, 1252
//     END
//   END
//
// Numbers are decimal or 0x hexadecimal, with an optional L; in a VALUE each
// is a 16-bit word, or a 32-bit one with the L. Strings are Windows-1252 and
// take C escapes and "" for a quote; adjacent strings join; a string ends at
// its first zero character. Comments are // and /* */.
struct CompiledVersionScript {
    std::string resource; // empty when the script has an error
    std::string error;    // "line N: what is wrong"
};

CompiledVersionScript compileVersionScript(std::string_view script);

} // namespace rules
