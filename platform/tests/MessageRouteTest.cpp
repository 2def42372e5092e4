// The message route: while it lives it takes its owner's messages, once each, and lets the
// message its receiver passes on through to the sink; routes nest and keep to their owners.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/MessageRoute.h"

namespace {

// An owner whose entry point goes through the routes and whose sink keeps what reaches it.
struct Owner {
    std::vector<std::string> sink;
    void Send(const std::string& text) {
        if (vx::CMessageRoute::Deliver(this, text, 2, 0)) return;
        sink.push_back(text);
    }
};

TEST(MessageRoute, EachRouteOfTheOwnerHearsAMessageOnceAndTheSinkWritesItOnce) {
    struct Row {
        int routes;       // nested routes of the owner
        bool otherOwner;  // the routes belong to another owner
        int heardEach;    // what each route hears
    };
    const Row rows[] = {{0, false, 0}, {1, false, 1}, {2, false, 1}, {1, true, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.routes << " routes, other owner " << row.otherOwner);
        Owner owner, other;
        Owner& routed = row.otherOwner ? other : owner;
        std::vector<int> heard(static_cast<size_t>(row.routes), 0);
        std::vector<std::unique_ptr<vx::CMessageRoute>> routes;
        for (int i = 0; i < row.routes; ++i)
            routes.push_back(std::make_unique<vx::CMessageRoute>(
                &routed, [&routed, &heard, i](const std::string& text, int kind, int mode) {
                    EXPECT_EQ(kind, 2);
                    EXPECT_EQ(mode, 0);
                    ++heard[static_cast<size_t>(i)];
                    routed.Send(text);  // passed on, as a run report does
                }));
        owner.Send("one");
        EXPECT_EQ(owner.sink, std::vector<std::string>{"one"});
        for (int h : heard) EXPECT_EQ(h, row.heardEach);
        while (!routes.empty()) routes.pop_back();  // innermost first
        owner.Send("after");
        EXPECT_EQ(owner.sink.back(), "after");
        for (int h : heard) EXPECT_EQ(h, row.heardEach);
    }
}

}  // namespace
