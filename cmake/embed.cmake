# Writes OUTPUT, a C++ source holding the text of every file in INPUTS (";"-separated),
# so the game runs with its default content without a data folder beside it.
set(code "// Generated from data/ by cmake/embed.cmake; do not edit.\n")
string(APPEND code "#include \"platform/device/embedded_files.h\"\n\n")
string(APPEND code "namespace engine {\nconst std::vector<EmbeddedFile>& embeddedFiles() {\n")
string(APPEND code "  static const std::vector<EmbeddedFile> files = {\n")
foreach(input ${INPUTS})
  file(READ ${input} content)
  get_filename_component(name ${input} NAME)
  string(APPEND code "      {\"${name}\", R\"MWDATA(${content})MWDATA\"},\n")
endforeach()
string(APPEND code "  };\n  return files;\n}\n}  // namespace engine\n")
file(WRITE ${OUTPUT}.tmp "${code}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
