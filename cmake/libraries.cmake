find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_mixer glesv2 x11 bullet sqlite3 libcurl imgui stb pugixml fmt)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

add_library(braxo_libraries INTERFACE)
target_link_libraries(braxo_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} ${TINYGLTF_LIBRARY} Threads::Threads)

# The distribution's own interpreter, which is the one that sees its numpy.
set(BRAXO_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that bakes the content")
