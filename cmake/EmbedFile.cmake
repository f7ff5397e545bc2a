# Writes OUTPUT, a C++ source that holds the bytes of INPUT.
#   With SECTION: an array SYMBOL kept in the ELF section of that name. No
#   code refers to it; it is there to be read from the executable file.
#   Without: a function SYMBOL() that hands the bytes out as a
#   std::span<const unsigned char>.
# Usage: cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... [-DSECTION=...] -P EmbedFile.cmake
file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${INPUT} is empty or missing; the build needs its bytes")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)

if(DEFINED SECTION AND NOT SECTION STREQUAL "")
  set(code "[[gnu::used, gnu::section(\"${SECTION}\")]] alignas(4) extern const unsigned char ${SYMBOL}[] = {
    ${bytes}
};
")
else()
  set(code "#include <span>

namespace {

constexpr unsigned char bytes[] = {
    ${bytes}
};

} // namespace

std::span<const unsigned char> ${SYMBOL}()
{
    return bytes;
}
")
endif()
file(WRITE "${OUTPUT}.new" "// Made by the build from ${source}; changes here are lost.\n${code}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
