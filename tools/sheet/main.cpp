// Draws a family of things into one labelled picture with the game's own renderer. See docs/content.md.
#include <iostream>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "sheet/contact_sheet.hpp"

int main(int count, char** arguments) {
    if (count < 3) {
        std::cerr << "usage: braxo-sheet OUT.png FAMILY...\n"
                     "A family is enemies, towers, heroes, weapons, armour, icons, maps or maps/NAME; a folder or file "
                     "below\n"
                     "content/templates; the name of a template; models/FOLDER; or spritesheets/SHEET.\n";
        return EXIT_FAILURE;
    }
    // A sheet drawn past an error may look whole while it leaves something out, so the picture is kept but the run
    // fails.
    int errors = 0;
    engine::log::redirect([&errors](engine::log::Level level, std::string_view line) {
        if (level != engine::log::Level::error) return;
        ++errors;
        std::cerr << "error: " << line << '\n';
    });
    try {
        if (drawContactSheet({arguments + 2, arguments + count}).savePng(arguments[1]))
            return errors ? EXIT_FAILURE : EXIT_SUCCESS;
        std::cerr << "cannot write " << arguments[1] << '\n';
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
