// A book file, to play from and to merge into.
#include "sandbox.h"

void vantor::fuzz(std::string_view input) {
    write_file("book", input);
    write_file("games", "[Result \"1-0\"]\n1. e4 e5 1-0\n");
    run_lines("easy\nsd 1\nbookl book\nbookp\nbookc games book 0 2 0\nbookl book\nnew\nxboard\ngo\n");
}
