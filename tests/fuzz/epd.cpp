// An EPD file, for each command that reads one.
#include "sandbox.h"

void vantor::fuzz(std::string_view input) {
    write_file("suite", input);
    run_lines("testeval suite\nsetfen suite 2\nforce\nsd 1\ntest suite 1\n");
}
