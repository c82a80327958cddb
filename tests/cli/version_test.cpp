/*
 * Drives the program through RunCli: --version prints its name and version with status 0, and an
 * unknown or empty command exits with 2.
 */
#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"

using tervana::testing::RunCli;

TEST(TervanaCli, PrintsTheProgramNameAndVersion) {
    auto o = RunCli("--version");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "Tervana Molvik 3.0\n");
}

TEST(TervanaCli, RefusesAnUnknownCommandOrNoneWithExitCode2) {
    EXPECT_EQ(RunCli("frobnicate").status, 2);
    EXPECT_EQ(RunCli("").status, 2);
}
