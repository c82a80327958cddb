// The running vertical position of a printed part and its page breaks: a table that reaches
// the bottom limit goes on on a new page with its frame and its header drawn again.
#pragma once

#include <functional>

#include "reports/pages/page_canvas.h"

namespace tervana {

class PageFlow {
public:
    // `frame` draws a new page's frame; the flow then continues at `restartY`.
    PageFlow(PageCanvas& page, double startY, double bottom, double restartY,
             std::function<void()> frame)
        : page_(page), y_(startY), bottom_(bottom), restartY_(restartY), frame_(std::move(frame)) {}

    double y() const { return y_; }
    void moveDown(double step) { y_ += step; }
    void moveTo(double y) { y_ = y; }

    // Moves down by `step`; when what follows (`needed` cm high) would end below the bottom
    // limit, a new page starts and the flow continues at the restart position.
    void advance(double step, double needed = 0) {
        y_ += step;
        if (y_ + needed > bottom_)
            breakPage();
    }

    void breakPage() {
        page_.newPage();
        frame_();
        y_ = restartY_;
    }

    // A table: its header at the current position, then rows; a row that would end below
    // the limit starts a new page whose table header stands at `headerY` (restart position
    // when negative). A table whose header and first row do not fit starts on a new page.
    using Header = std::function<void(double y)>;
    void beginTable(const Header& header, double headerHeight, double firstRow,
                    double headerY = -1) {
        header_ = header;
        headerHeight_ = headerHeight;
        headerY_ = headerY;
        if (y_ + headerHeight + firstRow > bottom_)
            breakPage();
        header_(y_);
        y_ += headerHeight_;
    }

    void row(double height, const std::function<void(double y)>& draw) {
        if (y_ + height > bottom_) {
            breakPage();
            if (headerY_ >= 0)
                y_ = headerY_;
            header_(y_);
            y_ += headerHeight_;
        }
        draw(y_);
        y_ += height;
    }

private:
    PageCanvas& page_;
    double y_;
    double bottom_, restartY_;
    std::function<void()> frame_;
    Header header_;
    double headerHeight_ = 0;
    double headerY_ = -1;
};

}  // namespace tervana
