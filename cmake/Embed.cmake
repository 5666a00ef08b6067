# Writes the `source` that embeds `file` as `function`. The source carries the file's digest, because a compiler cache
# does not look into .incbin and would otherwise answer with the file's old bytes.
file(SHA256 ${file} digest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Embedded.cpp.in ${source} @ONLY)
file(TOUCH ${source})
