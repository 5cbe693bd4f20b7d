// The session tells its subscribers once per command what changed, and a
// subscription may outlive the session (a window the dialog owns is
// deleted after the dialog's members).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "session.h"

namespace kalmerostin {
namespace {

// Every notification, in order.
struct Listener {
    explicit Listener(const kalmerostin::Session& session)
        : subscription(session.subscribe([this](Changes c) { told.push_back(c); })) {}
    std::vector<Changes> told;
    kalmerostin::Session::Subscription subscription;
};

Changes bits(std::initializer_list<Change> changes) {
    Changes all = 0;
    for (const Change c : changes) all |= static_cast<Changes>(c);
    return all;
}

TEST(SessionNotifies, OncePerCommandWithWhatChanged) {
    test::Session s;
    Listener listener(s.dialog.session);
    s.type(3, "0.5", "10", "0.001", true);

    s.dialog.commands.onScan();
    s.apply();
    s.compute();
    s.dialog.commands.chooseMethod(Method::Illinois);
    ASSERT_FALSE(s.dialog.commands.addOwnFunction("x^2-2"));
    // A finding chosen applies its bracket: one command, told once.
    s.dialog.commands.chooseFinding(0);
    s.startOver();
    EXPECT_EQ(listener.told,
              (std::vector<Changes>{bits({Change::Scan}), bits({Change::Run}), bits({Change::Run}),
                                    bits({Change::Method}), bits({Change::Functions}), bits({Change::Run}),
                                    bits({Change::StartedOver, Change::Run, Change::Scan})}));

    // A read that stops a command changes nothing and tells no one.
    listener.told.clear();
    s.dialog.window.typeInto(EditId::Start, "0,5");
    s.apply();
    s.dialog.commands.onScan();
    EXPECT_TRUE(listener.told.empty());
}

// A box's own event loop repaints the views: before an apply opens one,
// they are told of the run it has wiped, and of the rest when it ends.
TEST(SessionNotifies, BeforeABoxWithWhatChangedSoFar) {
    test::Session s;
    s.type(1, "0", "5", "0.001", false);
    s.apply();
    s.compute();
    struct Told {
        std::size_t boxesShown;
        std::size_t steps;
    };
    std::vector<Told> told;
    const auto subscription = s.dialog.session.subscribe([&](Changes) {
        told.push_back({s.messages.size(), s.dialog.session.steps().size()});
    });
    // x*x-4 is zero at the new start: a box.
    s.type(1, "2", "5", "0.001", false);
    s.apply();
    ASSERT_EQ(s.messages.size(), 1u);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].boxesShown, 0u);
    EXPECT_EQ(told[0].steps, 0u);
    EXPECT_EQ(told[1].boxesShown, 1u);
}

TEST(SessionNotifies, ASubscriptionMayOutliveItsSession) {
    auto dialog = std::make_unique<test::Session>();
    Listener kept(dialog->dialog.session);
    { Listener gone(dialog->dialog.session); }
    dialog->type(1, "0", "5", "0.001", false);
    dialog->apply();
    EXPECT_EQ(kept.told.size(), 1u);
    dialog.reset();
    kept.subscription.cancel();
}

}  // namespace
}  // namespace kalmerostin
