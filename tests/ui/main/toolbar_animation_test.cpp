// The tool bar's animated picture: where its left edge is after each tick and when it turns.
#include <gtest/gtest.h>

#include <vector>

#include "ui/main/page_firm.h"

namespace tervana {
namespace {

TEST(ToolBarAnimation, RunsFrom162To514AndBackTurningAtEachEnd) {
    ToolBarAnimation a;
    std::vector<int> seen;
    std::vector<int> turns;  // the ticks after which the other picture is shown
    for (int tick = 0; tick < 2 * 178 + 4; ++tick) {
        a.tick();
        seen.push_back(a.left);
        if (a.turned)
            turns.push_back(tick);
    }
    EXPECT_EQ(seen.front(), 162);
    EXPECT_EQ(seen[176], 514);  // 177 ticks of 2 pixels to the right
    EXPECT_EQ(seen[177], 514);  // the turn: one step out and back
    EXPECT_EQ(seen[178], 512);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 162);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 514);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0], 177);
    EXPECT_EQ(seen[turns[1]], 162);
    EXPECT_TRUE(a.movingRight);
}

TEST(LinkPanelText, ShowsTheArrowUnderTheMouse) {
    EXPECT_EQ(LinkPanelText(QStringLiteral("oferta"), false), QStringLiteral("     oferta"));
    EXPECT_EQ(LinkPanelText(QStringLiteral("oferta"), true), QStringLiteral("  \u203A  oferta"));
}

}  // namespace
}  // namespace tervana
