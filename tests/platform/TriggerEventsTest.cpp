/*
 * Checks which trigger calls objects hear, in what order and at which moment, as their areas meet,
 * stay together and part. Actors carry a listener that writes into one shared journal, so the
 * order of its lines is the order of the calls across all objects. Enters and stays are told
 * during a fixed step, while an area that leaves ends its meetings at once. Later tests change the
 * world from inside a callback and check what the rest of that step still tells.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TriggerListener.h"
#include "platform/BoxTrigger2D.h"
#include "platform/CircleTrigger2D.h"
#include "support/EngineFixture.h"

namespace {

using platform::CircleTrigger2D;
using platform::GameObject;
using platform::TriggerArea2D;
using platform::Vec3;
using trigger_test::Listener;
using Journal = std::vector<std::string>;

class TriggerEventsTest : public testing_support::EngineFixture {
 protected:
  // An object at x with a listener and a circle of radius 1.
  GameObject& Actor(const char* name, float x, GameObject* parent = nullptr) {
    GameObject& object = world().Create(name, parent);
    object.transform().SetLocalPosition({x, 0, 0});
    // These two components are all an actor has, which the test that adds a second listener relies
    // on when it counts them.
    object.AddComponent<Listener>(journal);
    object.AddComponent<CircleTrigger2D>(1.0f);
    return object;
  }
  // Dereferenced unchecked, so the object must have an area. With several areas on one object it
  // is unclear here which is meant, so call it while there is just one.
  static TriggerArea2D& AreaOf(GameObject& object) { return *object.GetComponent<TriggerArea2D>(); }
  static Listener& ListenerOf(GameObject& object) { return *object.GetComponent<Listener>(); }
  // Runs one fixed step without a frame and returns a copy of what was heard. Lines from before
  // the step are cleared, so tests of calls made between steps read the journal directly.
  Journal Step() {
    journal.clear();
    backend().StepFixed();
    return journal;
  }

  Journal journal;
};

TEST_F(TriggerEventsTest, AnAreaMovingInAndOutHearsEnterStayAndExitOnce) {
  GameObject& pet = Actor("Pet", 5);
  Actor("Zombie", 0);
  struct Case {
    float petX;
    Journal heard;
  };
  // Two circles of radius 1 overlap up to a distance of 2. From 1 to -1.9 the pet passes right
  // through the zombie, yet both ends lie within 2, so it is still one meeting. From -3 to 0 a new
  // one begins.
  const Case steps[] = {
      {5, {}},
      {1.5f, {"Pet enter Zombie", "Zombie enter Pet"}},
      {1, {"Pet stay Zombie", "Zombie stay Pet"}},
      {-1.9f, {"Pet stay Zombie", "Zombie stay Pet"}},
      {-2.5f, {"Pet exit Zombie", "Zombie exit Pet"}},
      {-3, {}},
      {0, {"Pet enter Zombie", "Zombie enter Pet"}},
  };
  for (const Case& step : steps) {
    SCOPED_TRACE(step.petX);
    pet.transform().SetLocalPosition({step.petX, 0, 0});
    EXPECT_EQ(Step(), step.heard);
  }
}

TEST_F(TriggerEventsTest, AreasThatAlreadyOverlapWhenCreatedEnterOnTheNextFixedStep) {
  Actor("Pet", 0.5f);
  Actor("Zombie", 0);
  EXPECT_TRUE(journal.empty()) << "nothing is told before a fixed step";
  EXPECT_EQ(Step(), (Journal{"Pet enter Zombie", "Zombie enter Pet"}));
}

// Moves its object to x = 0 in every fixed update.
class Walker : public platform::Component {
 protected:
  void FixedUpdate() override { transform().SetLocalPosition({}); }
};

TEST_F(TriggerEventsTest, TriggersAreResolvedAfterTheFixedUpdatesOfTheSameStep) {
  GameObject& pet = Actor("Pet", 5);
  Actor("Zombie", 0);
  Frames(1);  // starts every component
  journal.clear();
  pet.AddComponent<Walker>();
  Frames(1);  // one fixed step: starts the walker, which walks, then the triggers
  // Had the triggers been resolved before the walker moved, the pet would still be at 5 and the
  // journal empty.
  EXPECT_EQ(journal, (Journal{"Pet enter Zombie", "Zombie enter Pet"}));
}

TEST_F(TriggerEventsTest, AGameSpeedOfZeroRunsNoStepAndTellsNothing) {
  Actor("Pet", 0);
  Actor("Zombie", 0);
  engine().time().SetTimeScale(0);
  Frames(10);
  EXPECT_TRUE(journal.empty());
  engine().time().SetTimeScale(1);
  Frames(2);
  // Only the first line is compared, as further steps in these frames may add stays.
  EXPECT_EQ(journal.front(), "Pet enter Zombie");
}

TEST_F(TriggerEventsTest, AnAreaThatLeavesEndsItsMeetingsAtOnceWithExits) {
  struct Case {
    const char* name;
    std::function<void(GameObject& pet, platform::World& world)> leave;
    Journal heard;  // at once, and nothing at the next fixed step
  };
  // A destroyed or inactive object doesn't hear its own exit, so the zombie alone is told. When
  // only the area goes, the pet's listener is still active and both sides hear.
  const Case cases[] = {
      {"object destroyed",
       [](GameObject& pet, platform::World& w) { w.Destroy(pet); },
       {"Zombie exit Pet"}},
      {"object deactivated",
       [](GameObject& pet, platform::World&) { pet.SetActive(false); },
       {"Zombie exit Pet"}},
      {"parent deactivated",
       [](GameObject& pet, platform::World&) { pet.parent()->SetActive(false); },
       {"Zombie exit Pet"}},
      {"area disabled",
       [](GameObject& pet, platform::World&) { AreaOf(pet).SetEnabled(false); },
       {"Pet exit Zombie", "Zombie exit Pet"}},
      {"area destroyed",
       [](GameObject& pet, platform::World& w) { w.Destroy(AreaOf(pet)); },
       {"Pet exit Zombie", "Zombie exit Pet"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& holder = world().Create("Holder");
    GameObject& pet = Actor("Pet", 0, &holder);
    GameObject& zombie = Actor("Zombie", 0.5f);
    Step();
    // Step has left its enter lines in the journal; without this they would be compared with the
    // exits.
    journal.clear();
    c.leave(pet, world());
    world().FlushDestroys();
    EXPECT_EQ(journal, c.heard);
    EXPECT_EQ(Step(), Journal{});
    // The next case puts its actors in the same places, where a leftover zombie would meet the new
    // pet.
    world().Destroy(holder);
    world().Destroy(zombie);
    world().FlushDestroys();
  }
}

TEST_F(TriggerEventsTest, ARejoinedAreaEntersAgain) {
  GameObject& pet = Actor("Pet", 0);
  Actor("Zombie", 0);
  Step();
  pet.SetActive(false);
  // The zombie's exit was told on deactivation, and Step cleared it, so the step itself has
  // nothing to tell.
  EXPECT_EQ(Step(), Journal{});
  pet.SetActive(true);
  EXPECT_EQ(Step(), (Journal{"Pet enter Zombie", "Zombie enter Pet"}));
}

TEST_F(TriggerEventsTest, MeetingsAreToldInCreationOrderWhereverTheAreasLie) {
  // Created right to left, so that the order along x is the reverse of the creation order.
  Actor("A", 1.5f);
  Actor("B", 0.5f);
  Actor("C", -0.5f);
  Actor("D", -1.5f);
  // Neighbours are 1 apart, and A and C, like B and D, just touch at 2; A and D, 3 apart, don't
  // meet. Pairs are ordered by their first area and then by their second, both in order of
  // creation.
  EXPECT_EQ(Step(), (Journal{"A enter B", "B enter A", "A enter C", "C enter A", "B enter C",
                             "C enter B", "B enter D", "D enter B", "C enter D", "D enter C"}));
}

TEST_F(TriggerEventsTest, AnAreaThatOvertakesOthersAlongXStillMeetsThem) {
  Actor("A", 0);
  GameObject& b = Actor("B", 10);
  Actor("C", 5);
  EXPECT_EQ(Step(), Journal{});
  // B jumps past C, from 10 to 1.5, so the order along x changes from A, C, B to A, B, C. A pair
  // search still using the old order could miss A and B. B and C, 3.5 apart, don't meet.
  b.transform().SetLocalPosition({1.5f, 0, 0});
  EXPECT_EQ(Step(), (Journal{"A enter B", "B enter A"}));
}

TEST_F(TriggerEventsTest, AreasOfOneObjectAndTwoStationaryAreasNeverMeet) {
  GameObject& body = Actor("Zombie", 0);
  body.AddComponent<platform::BoxTrigger2D>(platform::Vec2{4, 4});
  GameObject& wall = Actor("Wall", 0.5f);
  GameObject& rock = Actor("Rock", -0.5f);
  AreaOf(wall).stationary = true;
  AreaOf(rock).stationary = true;
  // The zombie's circle meets both stationary areas, then its box does, which makes four meetings
  // with two lines each. Its circle and box also overlap, as do wall and rock, but neither pair is
  // told.
  EXPECT_EQ(Step(), (Journal{"Zombie enter Wall", "Wall enter Zombie", "Zombie enter Rock",
                             "Rock enter Zombie", "Zombie enter Wall", "Wall enter Zombie",
                             "Zombie enter Rock", "Rock enter Zombie"}));
}

TEST_F(TriggerEventsTest, AChildsAreaIsHeardOnTheChildAloneAndMeetsItsParentsArea) {
  GameObject& zombie = Actor("Zombie", 0);
  GameObject& range = Actor("Chase Range", 0, &zombie);
  Actor("Pet", 8);
  // Switches off the child's small circle, which would add its own meeting with the zombie. This
  // comes before the large one is added, while AreaOf has only one area to find.
  AreaOf(range).SetEnabled(false);
  range.AddComponent<CircleTrigger2D>(10.0f);
  // The pet at 8 is within 10 + 1 of the range but beyond the zombie's 1 + 1. It is named before
  // the range because its circle was created before the large one: the age of the areas counts,
  // not that of the objects.
  EXPECT_EQ(Step(), (Journal{"Zombie enter Chase Range", "Chase Range enter Zombie",
                             "Pet enter Chase Range", "Chase Range enter Pet"}));
}

TEST_F(TriggerEventsTest, CallbacksThatDestroyOrDisableAreasMidStepAreSafe) {
  GameObject& zombie = Actor("Zombie", 0);
  GameObject& pet = Actor("Pet", 0.5f);
  GameObject& other = Actor("Other", -0.5f);
  Step();
  // The zombie's stay with the pet destroys the pet and itself and disables the other's area.
  ListenerOf(zombie).onStay = [&](TriggerArea2D& with) {
    if (&with.gameObject() == &pet) {
      world().Destroy(pet);
      world().Destroy(zombie);
      AreaOf(other).SetEnabled(false);
    }
  };
  // Dying objects hear nothing more; the other's area ends its meetings at once.
  EXPECT_EQ(Step(), (Journal{"Zombie stay Pet", "Other exit Zombie", "Other exit Pet"}));
  journal.clear();
  world().FlushDestroys();
  // Those meetings have already ended, so the real removal tells no second exit.
  EXPECT_EQ(journal, Journal{});
  EXPECT_EQ(Step(), Journal{});
}

TEST_F(TriggerEventsTest, AnAreaThatLeavesBeforeItsEnterIsToldHasNoExit) {
  GameObject& zombie = Actor("Zombie", 0);
  GameObject& pet = Actor("Pet", 0.5f);
  Actor("Other", -0.5f);
  ListenerOf(zombie).onEnter = [&](TriggerArea2D& with) {
    if (&with.gameObject() == &pet) {
      pet.SetActive(false);
    }
  };
  // The pet leaves after the zombie's enter and before its own, so only the zombie hears an exit.
  // The pet also overlapped the other, but that enter was still to come, so the other hears
  // neither enter nor exit.
  EXPECT_EQ(Step(), (Journal{"Zombie enter Pet", "Zombie exit Pet", "Zombie enter Other",
                             "Other enter Zombie"}));
}

TEST_F(TriggerEventsTest, AReceiverAddedInACallbackHearsFromTheNextStepOn) {
  GameObject& zombie = Actor("Zombie", 0);
  Actor("Pet", 0.5f);
  Actor("Other", -0.5f);
  ListenerOf(zombie).onEnter = [&](TriggerArea2D&) {
    // The count is 2 only on the first call, so just one listener is added.
    if (zombie.componentCount() == 2) {
      zombie.AddComponent<Listener>(journal);
    }
  };
  EXPECT_EQ(Step(), (Journal{"Zombie enter Pet", "Pet enter Zombie", "Zombie enter Other",
                             "Other enter Zombie", "Pet enter Other", "Other enter Pet"}));
  // The zombie's lines now come in pairs. The new listener hears stays without ever having heard
  // an enter.
  EXPECT_EQ(Step(), (Journal{"Zombie stay Pet", "Zombie stay Pet", "Pet stay Zombie",
                             "Zombie stay Other", "Zombie stay Other", "Other stay Zombie",
                             "Pet stay Other", "Other stay Pet"}));
}

TEST_F(TriggerEventsTest, AMeetingEndedByTheFirstSideIsNotToldToTheSecond) {
  GameObject& zombie = Actor("Zombie", 0);
  GameObject& pet = Actor("Pet", 0.5f);
  Step();
  ListenerOf(zombie).onStay = [&](TriggerArea2D&) { pet.SetActive(false); };
  // The exit comes from inside the zombie's callback, and the pet's own stay, next in turn, is
  // dropped.
  EXPECT_EQ(Step(), (Journal{"Zombie stay Pet", "Zombie exit Pet"}));
}

}  // namespace
