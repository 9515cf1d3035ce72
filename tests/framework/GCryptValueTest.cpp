/*
 * Checks the byte layout and the re-masking of the in-memory value wrapper. The tests unmask a
 * copy of the stored array with the store's one-byte key and compare it with the bytes the value
 * should have, each preceded by a salt byte. Reading changes the object too: value() renews salt
 * and key, so the helpers look at store() directly and copy the array before a further access. The
 * fixture reseeds the shared random source before each test, so the draws do not depend on which
 * tests ran earlier.
 */
#include "framework/GCryptValue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/GameRandom.h"
namespace {

using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

static_assert(GCryptStorable<bool> && GCryptStorable<std::int16_t> &&
              GCryptStorable<std::int32_t> && GCryptStorable<std::int64_t> &&
              GCryptStorable<std::uint16_t> && GCryptStorable<std::uint32_t> &&
              GCryptStorable<std::uint64_t> && GCryptStorable<float> && GCryptStorable<double> &&
              GCryptStorable<std::string>);
// The one-byte integers are refused although bool, which also takes one byte, is accepted. Text
// has to be a std::string; a pointer or a view does not qualify.
static_assert(!GCryptStorable<char> && !GCryptStorable<std::int8_t> &&
              !GCryptStorable<std::uint8_t> && !GCryptStorable<long double> &&
              !GCryptStorable<const char*> && !GCryptStorable<std::string_view>);

constexpr std::uint32_t kSeed = 1101;

class GCryptValueTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::GameRandom().Seed(kSeed); }
};

// Takes a snapshot that stays as it is when a later access rewrites the array inside the store.
template <typename T>
Bytes MaskedCopy(const GICryptValue<T>& store) {
  return {store.maskedBytes().begin(), store.maskedBytes().end()};
}

// XOR with the same key undoes the mask, and one key covers the entire array, salt included. With
// key 0x5A, a stored 0x1A gives back 0x40.
template <typename T>
Bytes Unmasked(const GICryptValue<T>& store) {
  Bytes plain = MaskedCopy(store);
  for (std::uint8_t& byte : plain) {
    byte ^= store.key();
  }
  return plain;
}

// Checks the stored array: 2n bytes, value byte k at index 2k+1, salt 1..254 at even indices and a
// key in 1..254.
template <typename T>
void ExpectStored(const GICryptValue<T>& store, const Bytes& valueBytes) {
  const Bytes plain = Unmasked(store);
  // Fatal, so that the loop below cannot index past the end of a short array. It leaves this
  // helper only; the calling test goes on.
  ASSERT_EQ(plain.size(), 2 * valueBytes.size());
  // An empty value has key 0 and would fail here, so EmptyTextStoresNothing makes its own checks
  // instead of calling this helper.
  EXPECT_GE(store.key(), 1);
  EXPECT_LE(store.key(), 254);
  // For a four-byte value k runs from 0 to 3: salt is read at 0, 2, 4 and 6, value bytes at 1, 3,
  // 5 and 7.
  for (std::size_t k = 0; k < valueBytes.size(); ++k) {
    EXPECT_GE(plain[2 * k], 1) << "salt " << k;
    EXPECT_LE(plain[2 * k], 254) << "salt " << k;
    EXPECT_EQ(plain[2 * k + 1], valueBytes[k]) << "value byte " << k;
  }
}

Bytes BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

// The unsigned integer with the same size as T, to compare values bit for bit.
template <typename T>
using BitsOf = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;

// Comparing floats with == would not do for these tests: a NaN differs from itself, and 0.0 equals
// -0.0 although their sign bits differ.
template <typename T>
BitsOf<T> Bits(T value) {
  return std::bit_cast<BitsOf<T>>(value);
}

// Shifts the number instead of reading its memory, so the result is the same on a host of either
// byte order. The int 123456 is 0x0001E240 and gives 40 E2 01 00.
template <typename T>
Bytes LittleEndianBytes(T value) {
  Bytes bytes;
  for (std::size_t k = 0; k < sizeof(T); ++k) {
    bytes.push_back(static_cast<std::uint8_t>(Bits(value) >> (8 * k)));
  }
  return bytes;
}

// Declared without a body, so a pattern type other than the two specialised below fails to link.
template <typename Bits>
std::vector<Bits> FloatingPatterns();

// Zeros of both signs, one, smallest and largest denormals, largest finite, infinities, quiet NaNs
// with payloads and of both signs, and signalling NaNs.
template <>
std::vector<std::uint32_t> FloatingPatterns() {
  return {0x00000000, 0x80000000, 0x3F800000, 0xBF800000, 0x00000001, 0x007FFFFF, 0x7F7FFFFF,
          0x7F800000, 0xFF800000, 0x7FC00000, 0x7FC12345, 0xFFC00001, 0x7F800001, 0xFFBFFFFF};
}

template <>
std::vector<std::uint64_t> FloatingPatterns() {
  return {0x0000000000000000, 0x8000000000000000, 0x3FF0000000000000, 0xBFF0000000000000,
          0x0000000000000001, 0x000FFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF, 0x7FF0000000000000,
          0xFFF0000000000000, 0x7FF8000000000000, 0x7FF8DEADBEEF0001, 0xFFF8000000000001,
          0x7FF0000000000001, 0xFFF7FFFFFFFFFFFF};
}

template <typename T>
std::vector<T> SampleValues() {
  if constexpr (std::is_floating_point_v<T>) {
    std::vector<T> values;
    for (BitsOf<T> pattern : FloatingPatterns<BitsOf<T>>()) {
      // Copies the pattern without arithmetic, which could turn a signalling NaN into a quiet one.
      values.push_back(std::bit_cast<T>(pattern));
    }
    return values;
  } else {
    using Limits = std::numeric_limits<T>;
    // For unsigned types -1 wraps to the maximum and min() is 0, so two samples repeat there. A
    // third of the maximum gives alternating bits, such as 0x5555 for a 16-bit unsigned type.
    return {T{0},          T{1},          static_cast<T>(-1),
            Limits::min(), Limits::max(), static_cast<T>(Limits::max() / 3)};
  }
}

template <typename T>
class GCryptValueNumberTest : public GCryptValueTest {};

using NumberTypes = ::testing::Types<std::int16_t, std::int32_t, std::int64_t, std::uint16_t,
                                     std::uint32_t, std::uint64_t, float, double>;
TYPED_TEST_SUITE(GCryptValueNumberTest, NumberTypes);

TYPED_TEST(GCryptValueNumberTest, DefaultReadsZero) {
  GCryptValue<TypeParam> value;
  // An untouched number already holds salted zero bytes under a nonzero key, unlike an unset text,
  // which holds no bytes.
  ExpectStored(value.store(), Bytes(sizeof(TypeParam), 0));
  EXPECT_EQ(Bits(value.value()), 0u);
}

TYPED_TEST(GCryptValueNumberTest, KeepsEveryBitAsLittleEndianBytes) {
  for (TypeParam sample : SampleValues<TypeParam>()) {
    SCOPED_TRACE(::testing::Message() << "bits 0x" << std::hex << +Bits(sample));
    GCryptValue<TypeParam> constructed(sample);
    GCryptValue<TypeParam> written;
    written.value(sample);
    for (GCryptValue<TypeParam>* value : {&constructed, &written}) {
      ExpectStored(value->store(), LittleEndianBytes(sample));
      EXPECT_EQ(Bits(value->value()), Bits(sample));
      // The read just above has masked the array anew; the value bytes under the new mask must
      // still be the same.
      ExpectStored(value->store(), LittleEndianBytes(sample));
    }
  }
}

TEST_F(GCryptValueTest, MinusOneIsFourBytesOfFF) {
  GCryptValue<std::int32_t> value(-1);
  EXPECT_EQ(value.store().maskedBytes().size(), 8u);
  ExpectStored(value.store(), {0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(value.value(), -1);
}

// Reads and writes of an unchanged value keep it while the stored array and key are renewed.
template <typename T>
void ExpectEveryAccessRemasks(const T& sample, const Bytes& valueBytes) {
  GCryptValue<T> value(sample);
  // Starts with the key drawn by the constructor, so the 16 accesses bring the number of collected
  // keys to 17.
  std::set<std::uint8_t> keys{value.store().key()};
  for (int access = 0; access < 16; ++access) {
    const Bytes before = MaskedCopy(value.store());
    // Even turns read and odd turns write the same value, so both kinds of access have to renew
    // the mask.
    if (access % 2 == 0) {
      EXPECT_EQ(value.value(), sample);
    } else {
      value.value(sample);
    }
    EXPECT_NE(MaskedCopy(value.store()), before) << "access " << access;
    ExpectStored(value.store(), valueBytes);
    keys.insert(value.store().key());
  }
  // Keys may repeat by chance, so the bound stays well below the 17 collected.
  EXPECT_GT(keys.size(), 8u);
}

TEST_F(GCryptValueTest, EveryAccessRenewsSaltAndKey) {
  ExpectEveryAccessRemasks<std::int32_t>(123456, {0x40, 0xE2, 0x01, 0x00});
  ExpectEveryAccessRemasks("Mossbury"s, BytesOf("Mossbury"));
}

TEST_F(GCryptValueTest, SaltAndKeyCoverOneTo254) {
  std::set<std::uint8_t> salts;
  std::set<std::uint8_t> keys;
  GCryptValue<std::uint64_t> value;
  // 5000 writes give about 20 keys for each of the 254 possible values, and eight times as many
  // salts. A value missing from either set therefore points to a wrong range, not to bad luck.
  for (int write = 0; write < 5000; ++write) {
    value.value(static_cast<std::uint64_t>(write));
    const Bytes plain = Unmasked(value.store());
    for (std::size_t i = 0; i < plain.size(); i += 2) {
      salts.insert(plain[i]);
    }
    keys.insert(value.store().key());
  }
  for (const std::set<std::uint8_t>* drawn : {&salts, &keys}) {
    // 254 distinct bytes with smallest 1 and largest 254 leave no gap, so these three checks
    // together prove full coverage.
    EXPECT_EQ(drawn->size(), 254u);
    EXPECT_EQ(*drawn->begin(), 1);
    EXPECT_EQ(*drawn->rbegin(), 254);
  }
}

TEST_F(GCryptValueTest, DrawsFromTheGameRandomSource) {
  const Bytes first = MaskedCopy(GCryptValue<std::int32_t>(42).store());
  // Sets the source back to where SetUp left it, so the second object must draw the same salt and
  // key as the first.
  platform::GameRandom().Seed(kSeed);
  EXPECT_EQ(MaskedCopy(GCryptValue<std::int32_t>(42).store()), first);
}

TEST_F(GCryptValueTest, BoolStoresOneByte) {
  GCryptValue<bool> unset;
  ExpectStored(unset.store(), {0});
  EXPECT_FALSE(unset.value());
  for (bool flag : {true, false}) {
    GCryptValue<bool> value(flag);
    ExpectStored(value.store(), {static_cast<std::uint8_t>(flag)});
    EXPECT_EQ(value.value(), flag);
  }
}

// Stores a value byte that the game itself never writes.
class RawBoolStore : public GCryptValueBool {
 public:
  void StoreByte(std::uint8_t byte) { _SetValue(std::span<const std::uint8_t>(&byte, 1)); }
};

TEST_F(GCryptValueTest, AnyNonZeroByteReadsTrue) {
  const struct {
    std::uint8_t stored;
    bool expected;
  } cases[] = {{0x00, false}, {0x01, true}, {0x02, true}, {0x80, true}, {0xFF, true}};
  for (const auto& c : cases) {
    // The plus sign turns the byte into an int, so the trace shows a number and not a character.
    SCOPED_TRACE(+c.stored);
    RawBoolStore store;
    store.StoreByte(c.stored);
    EXPECT_EQ(store.get(), c.expected);
    // get() has stored its result again by now, so a raw 0x80 has become 0x01.
    ExpectStored<bool>(store, {static_cast<std::uint8_t>(c.expected)});
  }
}

TEST_F(GCryptValueTest, EmptyTextStoresNothing) {
  GCryptValue<std::string> unset;
  GCryptValue<std::string> constructedEmpty(""s);
  GCryptValue<std::string> clearedLater("tulip"s);
  // Five letters took ten stored bytes; clearing must drop them and set the key back to 0.
  clearedLater.value("");
  for (GCryptValue<std::string>* value : {&unset, &constructedEmpty, &clearedLater}) {
    // The second pass shows that reading an empty text does not draw salt or a key for it.
    for (int read = 0; read < 2; ++read) {
      EXPECT_TRUE(value->store().maskedBytes().empty());
      EXPECT_EQ(value->store().key(), 0);
      EXPECT_EQ(value->value(), "");
    }
  }
}

TEST_F(GCryptValueTest, TextKeepsItsUtf8Bytes) {
  // The s suffix on the last text keeps its embedded zero byte; a plain literal would end after
  // "zero".
  const std::string texts[] = {"a",   "Mossbury garden",  "이끼 마을의 정원",
                               "🍄🐸🌷", "caf\u00e9 \u2603", "zero\0byte"s};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    GCryptValue<std::string> value(text);
    ExpectStored(value.store(), BytesOf(text));
    EXPECT_EQ(value.value(), text);
    // Reads the array that the first read has masked anew.
    EXPECT_EQ(value.value(), text);
    ExpectStored(value.store(), BytesOf(text));
  }
}

template <typename T>
void ExpectCopiesIndependent(const T& first, const T& second) {
  GCryptValue<T> original(first);
  GCryptValue<T> copied(original);
  GCryptValue<T> assigned;
  assigned = original;
  for (GCryptValue<T>* copy : {&copied, &assigned}) {
    EXPECT_NE(&copy->store(), &original.store());
    EXPECT_EQ(copy->value(), first);
    // Texts of another length make the copy's array change size, which must not touch the
    // original.
    copy->value(second);
    EXPECT_EQ(copy->value(), second);
  }
  EXPECT_EQ(original.value(), first);

  GCryptValue<T> moved(std::move(copied));
  EXPECT_EQ(moved.value(), second);
  // Assigning to the moved-from object must make it usable again.
  copied = original;
  EXPECT_EQ(copied.value(), first);
}

TEST_F(GCryptValueTest, CopiesAreIndependent) {
  ExpectCopiesIndependent<std::int32_t>(7, -9);
  ExpectCopiesIndependent("seed"s, "sprout"s);
  ExpectCopiesIndependent(""s, "bloom"s);
}

}  // namespace
