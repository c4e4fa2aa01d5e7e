// The image and model decoders come as shared libraries, which the fuzzer cannot see into. The fuzz targets compile
// them from their headers instead, so that the fuzzer is guided inside them and the checkers watch them too.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#include <tiny_gltf.h>
