// Compiles the script of a version resource to the resource's bytes, for
// the build to store in the executable.
// Usage: versionrc SCRIPT OUTPUT

#include "VersionScript.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

// Exit status is 2 for a wrong argument count, 1 for a failed read, compile or write, and 0 on
// success.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: versionrc SCRIPT OUTPUT\n";
        return 2;
    }
    const std::string scriptName = argv[1], outputName = argv[2];
    std::ifstream input(scriptName, std::ios::binary);
    // The extra parentheses around the first iterator keep this from parsing as a function
    // declaration.
    const std::string script((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    // A failed open sets failbit but not eofbit, so it stops here instead of compiling as an empty
    // script.
    if (!input.good() && !input.eof()) {
        std::cerr << "versionrc: cannot read " << scriptName << "; check that it exists and is readable\n";
        return 1;
    }
    const rules::CompiledVersionScript compiled = rules::compileVersionScript(script);
    if (!compiled.error.empty()) {
        std::cerr << scriptName << ": " << compiled.error << "; correct the script and build again\n";
        return 1;
    }
    // Opening truncates the output, so it waits until the script has compiled; a script error
    // leaves an earlier output untouched.
    std::ofstream output(outputName, std::ios::binary | std::ios::trunc);
    output.write(compiled.resource.data(), static_cast<std::streamsize>(compiled.resource.size()));
    // Closing flushes the buffer, so the test below also sees errors that surface only then.
    output.close();
    if (!output) {
        std::cerr << "versionrc: cannot write " << outputName << "; check the space and rights of the build folder\n";
        return 1;
    }
    return 0;
}
