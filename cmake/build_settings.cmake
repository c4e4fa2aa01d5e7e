# Values that reach the game through "app/build_settings.hpp".
configure_file(${PROJECT_SOURCE_DIR}/src/app/build_settings.hpp.in generated/app/build_settings.hpp @ONLY)
