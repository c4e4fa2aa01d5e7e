/*
 * Checks that a player's order is either refused with a reason or carried out, and that it
 * survives being written as text and read back. The tests build orders::Order values, ask
 * orders::whyNot for the refusal and call orders::carryOut for the effect, then look at money,
 * towers, hero positions and the selection. The same orders also arrive as console lines and as
 * HUD presses, which have to end in the same result. The witness callback belongs to the orders
 * functions and not to a test, so the fixture has to clear it after each one.
 */
#include "battle/orders/orders.hpp"

#include <gmock/gmock.h>

#include "battle/game_controller.hpp"
#include "battle/map/delayed_deployment.hpp"
#include "data/assets.hpp"
#include "heroes/active_ability.hpp"
#include "hud/hud_fixture.hpp"
#include "units/towers/tower.hpp"

namespace {

class OrdersTest : public HudTest {
protected:
    // The witness outlives the test that set it, and the one set in the last test holds a
    // reference to a local vector. It is cleared before the base class tears the battle down, so
    // an order given during that teardown cannot reach a vector that is gone.
    void TearDown() override {
        orders::witness({});
        HudTest::TearDown();
    }

    // An empty build point is itself a GE_BaseTower, which is why Build takes a tower pointer.
    // Building keeps the object: a reference returned here still names the tower after the turret
    // is installed, and the money test relies on that.
    static GE_BaseTower& buildPoint(Vec3 place = {}) {
        GE_BaseTower& point = *units().spawnTowerFromPrefab(BRAXOAssets::instance->tower_installPoint);
        point.object().setPosition(place);
        return point;
    }

    // An order that may go ahead has no refusal, and "none" stands for that, so one string
    // comparison serves both cases and prints readable text when it fails.
    static std::string refusalOf(const orders::Order& order) { return orders::whyNot(order).value_or("none"); }
};

TEST_F(OrdersTest, AnOrderThatCannotBeCarriedOutSaysWhyAndChangesNothing) {
    // At this level the gatling is known and the rocket is not, so one build point can give both
    // the price refusal and the research refusal.
    GE_GameData::setTechLevel(1, true);
    GE_BaseTower& point = buildPoint({300.f, 0.f, 300.f});
    GE_BaseTower& gun = tower(towerArchType::gatling, {-300.f, 0.f, 300.f});
    GE_BaseTower& topGun = tower(towerArchType::gatling, {300.f, 0.f, -300.f});
    topGun.installTurret(towerArchType::gatling, false, 3);
    GE_BaseHero& engineer = hero(ENUM_HeroClass::engineer, {0.f, 0.f, -300.f});
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault, {100.f, 0.f, -300.f}, {.skills = {{"shockWave", 1}}});
    setMoney(10);

    // Only a part of each message is compared, since a price refusal goes on to name an amount.
    // Prepare counts abilities from 0 while its message counts from 1: index 5 is refused as
    // ability 6.
    const struct {
        orders::Order order;
        std::string_view why;
    } refusals[] = {
        {orders::Build{&point, "gatling"}, "it costs"},
        {orders::Build{&point, "rocket"}, "rocket is not researched yet"},
        {orders::Build{&point, "blamwitzer"}, "\"blamwitzer\" is not a tower that can be built"},
        {orders::Build{&gun, "gatling"}, "that build point is taken"},
        {orders::Upgrade{&point}, "nothing is built there"},
        {orders::Upgrade{&topGun}, "the tower is at its highest level"},
        {orders::Upgrade{&gun}, "it costs"},
        {orders::Specialise{&gun, 3}, "a tower has specialisations 1 and 2"},
        {orders::Specialise{&gun, 1}, "is not researched yet"},
        {orders::Repair{&gun}, "the tower is whole"},
        {orders::Sell{&point}, "nothing is built there"},
        {orders::Move{.units = {&engineer}, .place = {0.f, 0.f, 1e6f}}, "no hero can stand there"},
        {orders::Move{}, "nobody is sent"},
        {orders::Move{.units = {&engineer}, .formation = 0}, "a ring has at least one place"},
        {orders::Prepare{&assault, 5}, "the hero has no ability 6"},
        {orders::Build{nullptr, "gatling"}, "there is no such tower"},
    };
    for (const auto& [order, why] : refusals) {
        EXPECT_THAT(refusalOf(order), testing::HasSubstr(why)) << orders::write(order);
        // Here the refused order is really given. Because it may change nothing, it does not
        // matter which of the two calls the compiler runs first.
        EXPECT_EQ(orders::carryOut(order), orders::whyNot(order));
    }
    // Looked at after the whole table, so one refused order that took money, queued a deployment
    // or raised the gun's level is enough to fail.
    EXPECT_EQ(money(), 10);
    EXPECT_FALSE(point.pendingDeployment);
    EXPECT_EQ(gun.getCurrentLevel(), 1);

    // A timer at zero is the state in which the ability may not be used. Index 0 exists, because
    // the hero was created with shockWave, so the refusal can only be about readiness.
    assault.getActiveAbilities().front()->cooloffTimer = 0.f;
    EXPECT_EQ(refusalOf(orders::Fire{&assault, 0, {}, {}}), "the ability is not ready");
}

TEST_F(OrdersTest, ThePauseHoldsBackBuildingAndFastForwardAndNothingElse) {
    // With this tech level and the large purse below, neither research nor price can be the reason
    // for a refusal, which leaves the pause.
    GE_GameData::setTechLevel(99, true);
    GE_BaseTower& point = buildPoint({300.f, 0.f, 300.f});
    GE_BaseTower& gun = tower(towerArchType::gatling, {-300.f, 0.f, 300.f});
    GE_BaseTower& topGun = tower(towerArchType::gatling, {300.f, 0.f, -300.f});
    topGun.installTurret(towerArchType::gatling, false, 3);
    // Without this damage Repair would be refused because the tower is whole, and the row for it
    // below would fail.
    topGun.dealDamage(100.f, dmgType::special, nullptr);
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault, {100.f, 0.f, -300.f}, {.skills = {{"shockWave", 1}}});
    setMoney(100000);
    GE_Main::instance->pauseGame();

    // Each order gets a target on which it could succeed. The level 1 gun takes the upgrade, which
    // topGun would refuse at its highest level, and topGun takes the specialisation and the
    // repair.
    const struct {
        orders::Order order;
        bool held;
    } kinds[] = {
        {orders::Build{&point, "gatling"}, true},
        {orders::FastForward{true}, true},
        {orders::FastForward{false}, true},
        {orders::Upgrade{&gun}, false},
        {orders::Specialise{&topGun, 1}, false},
        {orders::Repair{&topGun}, false},
        {orders::Sell{&gun}, false},
        {orders::Select{&assault}, false},
        {orders::Move{.units = {&assault}, .place = {0.f, 0.f, -200.f}}, false},
        {orders::Prepare{&assault, 0}, false},
        {orders::Fire{&assault, 0, assault.position(), {}}, false},
        {orders::CallWave{}, false},
    };
    // The orders are only asked about and not given, so the Sell row leaves the gun standing and
    // the rows do not depend on one another.
    for (const auto& [order, held] : kinds) {
        EXPECT_EQ(refusalOf(order), held ? "the game is paused" : "none") << orders::write(order);
        EXPECT_EQ(orders::pauseHolds(order).has_value(), held) << orders::write(order);
    }
    // The console and the driver hear the same refusal; the HUD's fast-forward button does nothing.
    EXPECT_EQ(orders::carryOut(orders::Build{&point, "gatling"}), "the game is paused");
    // A console line returns no refusal to the test, so its effect is judged by the time scale
    // further down.
    play("console order fast forward on");
    QVUIInteraction press;
    // The button's handler is called directly with a press. The multiplier staying at 1 covers
    // both this press and the console order before it.
    press.currentPhase = interactionPhase::down;
    hud().FastForward(press);
    EXPECT_EQ(GE_Main::instance->ffTimeScaleMultiplier, 1.f);
    EXPECT_FALSE(point.pendingDeployment);
    EXPECT_EQ(money(), 100000);

    // The same orders are allowed as soon as the pause ends, which shows that nothing else stood
    // in their way.
    GE_Main::instance->resumeGame();
    EXPECT_EQ(refusalOf(orders::Build{&point, "gatling"}), "none");
    EXPECT_EQ(refusalOf(orders::FastForward{true}), "none");
}

TEST_F(OrdersTest, TowerOrdersMoveTheMoneyThatTheTowerQuotes) {
    GE_BaseTower& point = buildPoint({300.f, 0.f, 300.f});
    setMoney(100000);
    // Gives the order and returns what it cost; income comes out negative, so a sale for 70
    // returns -70. The wait lets a pending deployment finish, because the next order needs the
    // completed tower. Prices are floats and money is an int, so the exact comparisons hold only
    // while the quoted prices are whole numbers.
    const auto paidFor = [&](const orders::Order& order) {
        const int before = money();
        EXPECT_EQ(orders::carryOut(order), std::nullopt) << orders::write(order);
        EXPECT_TRUE(waitUntil([&] { return !point.pendingDeployment; }));
        return static_cast<float>(before - money());
    };
    EXPECT_EQ(paidFor(orders::Build{&point, "gatling"}), GE_BaseTower::getBuildCostForTowerName("gatling"));
    EXPECT_EQ(point.towerIDName, "gatling");
    // The quote is taken before the order, since carrying it out changes the level and with it the
    // next price. The argument -1 asks for the plain upgrade, and 1 for the first specialisation.
    const float upgrade = point.getUpgradeCost(-1);
    EXPECT_EQ(paidFor(orders::Upgrade{&point}), upgrade);
    const float conversion = point.getUpgradeCost(1);
    EXPECT_EQ(paidFor(orders::Specialise{&point, 1}), conversion);
    EXPECT_TRUE(point.hasSpecialization());

    // Damage of a million does not remove the tower: it stays on its point and can be repaired to
    // full health.
    point.dealDamage(1e6f, dmgType::special, nullptr);
    const float repair = point.getRepairCost();
    EXPECT_EQ(paidFor(orders::Repair{&point}), repair);
    EXPECT_EQ(point.getHealthP(), 1.f);
    const float sale = point.getSellValue();
    EXPECT_EQ(paidFor(orders::Sell{&point}), -sale);
    EXPECT_FALSE(point.hasInstallation());
}

TEST_F(OrdersTest, HeroesSentTogetherSpreadRoundThePlaceAndASelectionGrowsOneByOne) {
    GE_BaseHero& engineer = hero(ENUM_HeroClass::engineer, {0.f, 0.f, -300.f});
    GE_BaseHero& assault = hero(ENUM_HeroClass::assault, {100.f, 0.f, -300.f});
    const Vec3 place{200.f, 0.f, 200.f};
    // A ring of two puts the heroes on opposite sides, each 38 from the place and so about 76
    // apart. The bound of 60 below leaves room for where they really stop.
    ASSERT_EQ(orders::carryOut(orders::Move{.units = {&engineer, &assault}, .place = place, .formation = 2}),
              std::nullopt);
    // The ring's radius of 38 plus some slack. A hero comes within 45 before he reaches his own
    // place, hence the extra second before the exact distances are measured.
    const auto arrived = [&](const GE_BaseHero& hero) { return distance(hero.groundPosition, place) < 45.f; };
    EXPECT_TRUE(waitUntil([&] { return arrived(engineer) && arrived(assault); }));
    wait(1.f);
    EXPECT_NEAR(distance(engineer.groundPosition, place), 38.f, 10.f);
    EXPECT_NEAR(distance(assault.groundPosition, place), 38.f, 10.f);
    EXPECT_GT(distance(engineer.groundPosition, assault.groundPosition), 60.f);

    orders::carryOut(orders::Select{&engineer});
    // The second field adds to the selection instead of replacing it, and a Select without a unit
    // clears it.
    orders::carryOut(orders::Select{&assault, true});
    EXPECT_EQ(units().getSelectedUnits().size(), 2u);
    orders::carryOut(orders::Select{});
    EXPECT_TRUE(units().getSelectedUnits().empty());
}

TEST_F(OrdersTest, AWrittenOrderReadsBackAsTheSameOrder) {
    // Reading a line looks up the units it names, so towers must stand at exactly these
    // coordinates and two heroes must exist. The fractions in -300.5 and 300.25 show that
    // positions are not rounded on the way.
    buildPoint({300.f, 0.f, 300.f});
    tower(towerArchType::gatling, {-300.5f, 0.f, 300.25f});
    hero(ENUM_HeroClass::engineer, {0.f, 0.f, -300.f});
    hero(ENUM_HeroClass::assault, {100.f, 0.f, -300.f});
    std::vector<std::string> lines{
        "build rocket at 300 300",
        "upgrade at -300.5 300.25",
        "specialise at -300.5 300.25 to 2",
        "repair at -300.5 300.25",
        "sell at 300 300",
        "select none",
        "select hero 1",
        "select also tower at 300 300 centred",
        "select unit at -850 -500",
        "move hero 0, hero 1 to 0.1 0 -7.25 ring 3 answered",
        "move hero 1 to 1e-05 0 3",
        "prepare hero 0 ability 2",
        "fire hero 1 ability 1 at 1 2 3 seen at 512.5 384 0",
        "call wave",
        "fast forward on",
        "fast forward off",
    };
    for (const std::string& line : lines) {
        const auto order = orders::read(line);
        // The complaint is streamed only when the assertion fails. Fetching the string from a
        // variant that holds an order would throw.
        ASSERT_TRUE(std::holds_alternative<orders::Order>(order)) << line << ": " << std::get<std::string>(order);
        // Text is compared with text, so write has to choose the very spelling used in the table,
        // such as 1e-05 for a tiny coordinate. No order is carried out, so it need not be possible
        // at the moment.
        EXPECT_EQ(orders::write(std::get<orders::Order>(order)), line);
    }
}

TEST_F(OrdersTest, ALineThatNamesNoOrderSaysWhatIsWrongWithIt) {
    hero(ENUM_HeroClass::engineer, {0.f, 0.f, -300.f});
    // Complaints are compared whole here. They depend on the field as well: hero 4 is unknown
    // because just one hero was made, and no tower was put at 5 5.
    const struct {
        std::string_view line, complaint;
    } lines[] = {
        {"", "the line ends too soon"},
        {"dance", "\"dance\" is no order"},
        {"build gatling at 5 5", "no tower stands at 5 5"},
        {"upgrade at x 5", "\"x\" is not a number"},
        {"move hero 4 to 0 0 0", "there is no hero 4"},
        {"move hero 0 0 0 0", "\"to\" was expected"},
        {"call wave now", "\"now\" is one word too many"},
        {"fast forward sideways", "\"off\" was expected"},
    };
    for (const auto& [line, complaint] : lines) {
        const auto order = orders::read(line);
        ASSERT_TRUE(std::holds_alternative<std::string>(order)) << line;
        EXPECT_EQ(std::get<std::string>(order), complaint) << line;
    }
}

TEST_F(OrdersTest, TheWitnessHearsWhatIsCarriedOutWhoeverGaveIt) {
    GE_BaseTower& point = buildPoint({300.f, 0.f, 300.f});
    std::vector<std::string> heard;
    orders::witness([&](const orders::Order& order) { heard.push_back(orders::write(order)); });
    // Without money the build is refused, and a refused order must not reach the witness. The
    // expected list therefore holds a single build, the one tapped in the HUD after the purse is
    // filled.
    setMoney(0);
    orders::carryOut(orders::Build{&point, "gatling"});
    setMoney(5000);
    units().selectUnit(&point, true);
    wait(1.f);
    play("tap gTowerBtnGatlingLVL1");
    play("console order call wave");
    EXPECT_EQ(heard, (std::vector<std::string>{"build gatling at 300 300", "call wave"}));
}

}  // namespace
