/*
 * Sets up the tables, hash and threads once, before any test runs.
 */
#include <gtest/gtest.h>

#include "board/tables.h"
#include "search/hash.h"
#include "search/threads.h"

int main(int argc, char** argv) {
    using namespace vantor;
    // Removes the flags gtest recognises from argv.
    testing::InitGoogleTest(&argc, argv);
    init_tables();
    alloc_main_hash(main_thread, 1024);
    init_smp(1);
    renew_thread_tables(main_thread);
    return RUN_ALL_TESTS();
}
