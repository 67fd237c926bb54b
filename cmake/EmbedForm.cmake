# Makes a form description from a template, filling in binary properties
# from files (pictures, stored skins, window shapes), so that the pictures
# drawn at build time travel inside the form as a stored form carries them.
#
#   cmake -DTEMPLATE=in.dfm -DOUTPUT=out.dfm -DEMBED="VAR=CLASS|file,..." -P EmbedForm.cmake
#
# Each @VAR@ of the template becomes the file's bytes as hexadecimal lines,
# led by CLASS as a length byte and the name when CLASS is not empty (the
# way a picture names the kind of its graphic).
string(REPLACE "," ";" entries "${EMBED}")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^([A-Za-z0-9_]+)=([A-Za-z0-9_]*)\\|(.+)$" ignored "${entry}")
  set(var ${CMAKE_MATCH_1})
  set(class ${CMAKE_MATCH_2})
  set(file ${CMAKE_MATCH_3})
  file(READ "${file}" hex HEX)
  if(class)
    string(LENGTH "${class}" length)
    string(HEX "${class}" class_hex)
    math(EXPR length_hex "${length}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${length_hex}" 2 -1 length_hex)
    if(length LESS 16)
      set(length_hex "0${length_hex}")
    endif()
    set(hex "${length_hex}${class_hex}${hex}")
  endif()
  # 64 bytes to a line, indented to sit inside the braces.
  string(REGEX REPLACE "([0-9a-f]{128})" "\\1\n      " hex "${hex}")
  set(${var} "${hex}")
endforeach()
file(READ "${TEMPLATE}" text)
string(CONFIGURE "${text}" text @ONLY)
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
