// The program. It takes no arguments, and ends on a command or at the end of its input.
#include "frontend/main_loop.h"

int main() {
    vantor::start_up();
    for (;;) vantor::main_loop_pass();
}
