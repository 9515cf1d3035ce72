/*
 * Checks that the plain singleton builds its object on the first Inst() call and that IsValid()
 * builds nothing; the count kept by the constructor shows when that happens.
 */
#include "framework/GSingleton.h"

#include <gtest/gtest.h>
namespace {

struct Registry {
  Registry() { ++constructions; }
  static inline int constructions = 0;
  int entries = 0;
};

TEST(GSingletonTest, CreatesOneInstanceOnFirstAccess) {
  EXPECT_FALSE(GSingleton<Registry>::IsValid());
  EXPECT_FALSE(GSingleton<Registry>::IsValid());
  EXPECT_EQ(Registry::constructions, 0);

  Registry& first = GSingleton<Registry>::Inst();
  first.entries = 3;
  EXPECT_TRUE(GSingleton<Registry>::IsValid());

  Registry& second = GSingleton<Registry>::Inst();
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(second.entries, 3);
  EXPECT_EQ(Registry::constructions, 1);
}

}  // namespace
