# Writes OUTPUT, a C++ table with one digest for the code in each folder of ROOT.

file(GLOB folders RELATIVE ${ROOT} LIST_DIRECTORIES true ${ROOT}/*)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${ROOT}/${folder})
        file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
        set(digests "")
        foreach(file IN LISTS files)
            file(MD5 ${file} digest)
            string(APPEND digests ${digest})
        endforeach()
        string(MD5 digest "${digests}")
        string(APPEND rows "    if (folder == \"${folder}\") return \"${digest}\";\n")
    endif()
endforeach()

file(WRITE ${OUTPUT} "#include <string_view>\n\nnamespace baker {\n\n"
    "std::string_view codeDigest(std::string_view folder) {\n${rows}    return {};\n}\n\n}  // namespace baker\n")
