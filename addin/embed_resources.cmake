# Writes the source that embeds one folder of the add-in's resources (run by the build, see
# addin/CMakeLists.txt):
#   cmake -DFOLDER=dir -DPATTERN=*.bmp -DKIND=Bitmap -DTYPE=win32::kResourceBitmap -DOUTPUT=file -P this
# Every file of FOLDER named <id>_<name> becomes resource <id> of TYPE. The bytes are not
# copied into the source: the assembler includes each file as it stands (.incbin), so this
# step only writes names, and the compiler reads the files when it builds the object.
cmake_minimum_required(VERSION 3.20)
foreach(var FOLDER PATTERN KIND TYPE OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_resources.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB files LIST_DIRECTORIES false "${FOLDER}/${PATTERN}")
list(SORT files)
get_filename_component(folder_name "${FOLDER}" NAME)
string(TOLOWER "${KIND}" kind_lower)

set(assembly "")
set(declarations "")
set(registrars "")
set(ids "")
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME)
  if(NOT name MATCHES "^([0-9]+)_")
    message(FATAL_ERROR "addin/resources/${folder_name}/${name}: the name of a resource starts with its id")
  endif()
  set(id ${CMAKE_MATCH_1})
  if(id IN_LIST ids)
    message(FATAL_ERROR "addin/resources/${folder_name}/${name}: a second resource ${id}")
  endif()
  list(APPEND ids ${id})
  # The path as the assembler reads it between double quotes, the name as a C++ literal.
  string(REPLACE "\\" "\\\\" quoted_path "${file}")
  string(REPLACE "\"" "\\\"" quoted_path "${quoted_path}")
  string(REPLACE "\\" "\\\\" quoted_name "${name}")
  string(REPLACE "\"" "\\\"" quoted_name "${quoted_name}")
  set(symbol "tarnis_${kind_lower}_${id}")
  string(APPEND assembly
    "    \".globl ${symbol}\\n.hidden ${symbol}\\n.balign 16\\n${symbol}:\\n"
    ".incbin \\\"${quoted_path}\\\"\\n.globl ${symbol}_end\\n.hidden ${symbol}_end\\n${symbol}_end:\\n\"\n")
  string(APPEND declarations
    "extern \"C\" __attribute__((visibility(\"hidden\"))) const unsigned char ${symbol}[];\n"
    "extern \"C\" __attribute__((visibility(\"hidden\"))) const unsigned char ${symbol}_end[];\n")
  string(APPEND registrars
    "const win32::ResourceRegistrar kRegister${KIND}${id}(${TYPE}, ${id}, ${symbol}, "
    "static_cast<std::size_t>(${symbol}_end - ${symbol}), \"${quoted_name}\");\n")
endforeach()

set(text "// Written by addin/embed_resources.cmake from addin/resources/${folder_name}: do not edit.\n")
string(APPEND text "#include <cstddef>\n\n#include \"win32/resources.h\"\n\n")
if(files)
  string(APPEND text "asm(\"    .section .rodata\\n\"\n${assembly}    \"    .previous\\n\");\n\n")
endif()
string(APPEND text "${declarations}\nnamespace {\n${registrars}}  // namespace\n")
# Written every time the step runs (it runs when a resource changed), so that the object that
# includes the files is built again.
file(WRITE "${OUTPUT}" "${text}")
