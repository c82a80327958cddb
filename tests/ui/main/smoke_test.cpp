/*
 * Checks only that a QApplication instance exists while the UI tests run.
 */
#include <gtest/gtest.h>

#include <QApplication>

TEST(UiHarness, RunsWithAnApplicationObject) {
    EXPECT_NE(QApplication::instance(), nullptr);
}
