# Run by `cmake --install`. The desktop entry starts the program by its installed path, since DIR/bin need not be on
# the PATH. Quoted there, a path escapes ", `, $ and \ with a backslash, and the file's own escaping doubles that.
set(program "${CMAKE_INSTALL_PREFIX}/bin/braxo")
string(REPLACE "\\" "\\\\\\\\" program "${program}")
foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\\\${special}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")

file(READ "${CMAKE_CURRENT_LIST_DIR}/../src/app/braxo.desktop" entry)
string(REPLACE "\nExec=braxo\n" "\nExec=\"${program}\"\n" entry "${entry}")
set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/braxo.desktop")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
