/*
 * Checks a reader of .NET binary serialization messages against byte sequences put together record
 * by record. Apart from the last test, a message starts with the header from Message(), continues
 * with library, class, array or string records, and is closed with kEnd unless a damaged case
 * omits it. The reader returns a message whose root is the object with the id named in the header,
 * and members and elements are compared as typed values or raw bits. References are resolved by
 * object id, so a record may point to one that comes later. Bad input must end in an NrbfError
 * that names the problem.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/NrbfReader.h"
#include "support/ByteBuilder.h"

namespace {

using platform::NrbfError;
using platform::NrbfMessage;
using platform::NrbfObject;
using platform::NrbfReader;
using platform::NrbfValue;
using testing_support::ByteBuilder;

// Record and type codes of the format, spelled out so that the fixtures stand on their own.
enum : std::uint8_t {
  kHeader = 0,
  // Carries an object id and the id of an earlier class record, then just the values: names and
  // types come from that earlier record.
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  // Lists member names without types, so each value has to be a record of its own.
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kString = 6,
  kBinaryArray = 7,
  // A primitive preceded by its own type code, for places where no type was declared.
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  // A run of nulls with a one-byte count; kNulls has a four-byte count.
  kNulls256 = 13,
  kNulls = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
  kMethodCall = 21,
};
// The declared kind of a member or array element. It decides what extra type data follows: a
// primitive code for kPrimitive, a class name and library id for kClassType.
enum : std::uint8_t { kPrimitive = 0, kClassType = 4, kPrimitiveArrayType = 7 };
// Primitive type codes, continued in the next enumeration.
enum : std::uint8_t { kBoolean = 1, kByte = 2, kChar = 3, kDecimal = 5, kDouble = 6 };
enum : std::uint8_t { kInt16 = 7, kInt32 = 8, kInt64 = 9 };

// Writes the header alone; the caller adds the records and the closing kEnd. The root id defaults
// to 1, so the fixtures give their root object that id. The last two numbers are the format
// version, 1.0.
ByteBuilder Message(std::int32_t rootId = 1) {
  ByteBuilder bytes;
  bytes.U8(kHeader).I32(rootId).I32(-1).I32(1).I32(0);
  return bytes;
}

// Id 2 is the library that the class records in these tests name, so this record has to come
// before them.
void Library(ByteBuilder& bytes, std::int32_t id = 2) {
  bytes.U8(kLibrary).I32(id).Str("Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
}

// An enumeration value boxed as a class with one Int32 member "value__".
void BoxedEnum(ByteBuilder& bytes, std::int32_t id, std::int32_t value) {
  // A class record holds, in this order, the object id, class name, member count, member names,
  // one kind per member, the extra type data, the library id and the values.
  bytes.U8(kClassWithMembersAndTypes).I32(id).Str("Game.EMission").I32(1).Str("value__");
  bytes.U8(kPrimitive).U8(kInt32).I32(2).I32(value);
}

// A class "Game.Probe" with one Int32 member "n".
void Probe(ByteBuilder& bytes, std::int32_t id, std::int32_t value) {
  bytes.U8(kClassWithMembersAndTypes).I32(id).Str("Game.Probe").I32(1).Str("n");
  // The 2 is the library id, not a member value; the value comes last.
  bytes.U8(kPrimitive).U8(kInt32).I32(2).I32(value);
}

// Also checks that the reader stops exactly behind kEnd. The message is used after the local
// reader is gone, so it must not depend on it.
NrbfMessage ReadOne(const ByteBuilder& bytes) {
  NrbfReader reader(bytes.bytes);
  NrbfMessage message = reader.ReadMessage();
  EXPECT_TRUE(reader.AtEnd());
  return message;
}

// A missing member and one that is not an Int32 both give -999, so fixtures must not use that
// number as a real value.
std::int32_t IntMember(const NrbfObject& object, const char* name) {
  const NrbfValue* value = object.Member(name);
  return value != nullptr ? value->AsInt32().value_or(-999) : -999;
}

TEST(NrbfReaderTest, ReadsTypedMembersOfEveryPrimitiveWidth) {
  ByteBuilder bytes = Message();
  Library(bytes);
  bytes.U8(kClassWithMembersAndTypes).I32(1).Str("Game.Probe").I32(7);
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
    bytes.Str(name);
  }
  bytes.U8s({kPrimitive, kPrimitive, kPrimitive, kPrimitive, kPrimitive, kPrimitive, kPrimitive});
  // The seven type codes follow the seven kinds as a block, and the 2 is the library id. The
  // values come after that, without type codes of their own.
  bytes.U8s({kInt32, kBoolean, kByte, kInt16, kInt64, kDouble, kChar}).I32(2);
  // 1 << 40 would be lost in a 32-bit read, and 0x3FF8000000000000 is the bit pattern of the
  // double 1.5.
  bytes.I32(-5).U8(1).U8(200).I16(-2).I64(std::int64_t{1} << 40).I64(0x3FF8000000000000);
  // A Char is stored as UTF-8, so its width varies; this one takes two bytes.
  bytes.U8s({0xC3, 0xA9}).U8(kEnd);

  const NrbfMessage message = ReadOne(bytes);
  const NrbfObject& root = message.root();
  EXPECT_EQ(root.className(), "Game.Probe");
  EXPECT_TRUE(root.IsClass("Probe"));
  EXPECT_EQ(IntMember(root, "a"), -5);
  EXPECT_EQ(root.Member("b")->AsBool(), true);
  EXPECT_EQ(root.Member("c")->bits(), 200u);
  // Narrow signed values must be sign-extended to 64 bits: zero extension would turn the Int16 -2
  // into 65534.
  EXPECT_EQ(static_cast<std::int64_t>(root.Member("d")->bits()), -2);
  EXPECT_EQ(root.Member("e")->bits(), std::uint64_t{1} << 40);
  double f = 0;
  const std::uint64_t fBits = root.Member("f")->bits();
  // Copies the raw bits into a double, since a pointer cast would break the aliasing rules.
  std::memcpy(&f, &fBits, sizeof f);
  EXPECT_EQ(f, 1.5);
  EXPECT_EQ(root.Member("g")->bits(), 0xE9u);  // U+00E9 in UTF-8
  // AsInt32 does not convert: a Boolean gives no value.
  EXPECT_FALSE(root.Member("b")->AsInt32().has_value());
  EXPECT_EQ(root.Member("missing"), nullptr);
}

TEST(NrbfReaderTest, ReadsAGenericListWithForwardReferencesReusedMetadataAndANullRun) {
  ByteBuilder bytes = Message();
  Library(bytes);
  bytes.U8(kSystemClassWithMembersAndTypes).I32(1);
  // The generic argument sits inside the class name, and the reader must split it into the short
  // names List and Tile.
  bytes.Str("System.Collections.Generic.List`1[[Game.Tile, Game, Version=1.0.0.0]]").I32(3);
  bytes.Str("_items").Str("_size").Str("_version");
  bytes.U8s({kClassType, kPrimitive, kPrimitive}).Str("Game.Tile[]").I32(2).U8(kInt32).U8(kInt32);
  // The _items value points to object 3, which has not been read yet. The next two numbers are
  // _size and _version.
  bytes.U8(kMemberReference).I32(3).I32(2).I32(2);
  // After id 3 come array type 0, one dimension, length 4 and the element type with its library.
  bytes.U8(kBinaryArray).I32(3).U8(0).I32(1).I32(4).U8(kClassType).Str("Game.Tile").I32(2);
  // Two references and a run of two nulls fill the four elements; both references point forward.
  bytes.U8(kMemberReference).I32(4).U8(kMemberReference).I32(5).U8(kNulls256).U8(2);
  bytes.U8(kClassWithMembersAndTypes).I32(4).Str("Game.Tile").I32(2).Str("x").Str("val");
  bytes.U8s({kPrimitive, kPrimitive, kInt32, kInt32}).I32(2).I32(1).I32(30);
  // Object 5 takes its layout from object 4, so the two numbers are x = 2 and val = 31.
  bytes.U8(kClassWithId).I32(5).I32(4).I32(2).I32(31);
  bytes.U8(kEnd);

  const NrbfMessage message = ReadOne(bytes);
  const NrbfObject& list = message.root();
  EXPECT_TRUE(list.IsClass("List"));
  EXPECT_EQ(list.genericArgumentShortName(), "Tile");
  EXPECT_EQ(IntMember(list, "_size"), 2);
  const auto items = list.Member("_items")->AsObject()->values();
  ASSERT_EQ(items.size(), 4u);
  ASSERT_NE(items[1].AsObject(), nullptr);
  EXPECT_TRUE(items[1].AsObject()->IsClass("Tile"));
  EXPECT_EQ(IntMember(*items[0].AsObject(), "val"), 30);
  EXPECT_EQ(IntMember(*items[1].AsObject(), "x"), 2);
  EXPECT_EQ(IntMember(*items[1].AsObject(), "val"), 31);
  EXPECT_TRUE(items[2].IsNull());
  EXPECT_TRUE(items[3].IsNull());
}

// A reader that kept just the latest class layout would fail here. Object 4 must be read as one
// Int32, and object 5 as an Int32 and a Boolean; the wrong layout would shift every byte that
// follows.
TEST(NrbfReaderTest, InstancesOfSeveralClassesEachTakeTheLayoutOfTheirOwnClass) {
  ByteBuilder bytes = Message();
  Library(bytes);
  bytes.U8(kArraySingleObject).I32(1).I32(4);
  bytes.U8(kClassWithMembersAndTypes).I32(2).Str("Game.Probe").I32(1).Str("n");
  bytes.U8s({kPrimitive, kInt32}).I32(2).I32(10);
  bytes.U8(kClassWithMembersAndTypes).I32(3).Str("Game.Pair").I32(2).Str("a").Str("b");
  bytes.U8s({kPrimitive, kPrimitive, kInt32, kBoolean}).I32(2).I32(20).U8(1);
  // A Probe after the Pair, then a Pair after the Probe.
  bytes.U8(kClassWithId).I32(4).I32(2).I32(30);
  bytes.U8(kClassWithId).I32(5).I32(3).I32(40).U8(0);
  bytes.U8(kEnd);

  const NrbfMessage message = ReadOne(bytes);
  const auto items = message.root().values();
  ASSERT_EQ(items.size(), 4u);
  const NrbfObject* probe = items[2].AsObject();
  const NrbfObject* pair = items[3].AsObject();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(pair, nullptr);
  EXPECT_TRUE(probe->IsClass("Probe"));
  EXPECT_EQ(IntMember(*probe, "n"), 30);
  EXPECT_TRUE(pair->IsClass("Pair"));
  EXPECT_EQ(IntMember(*pair, "a"), 40);
  EXPECT_EQ(pair->Member("b")->AsBool(), false);
}

TEST(NrbfReaderTest, ReadsUntypedClassesStringsAndLibrariesBetweenMemberValues) {
  ByteBuilder bytes = Message();
  Library(bytes);
  bytes.U8(kClassWithMembers).I32(1).Str("Game.Box").I32(3).Str("name").Str("count").Str("inner");
  bytes.I32(2);
  bytes.U8(kString).I32(3).Str("crate");
  // An Int32 record for the untyped member count.
  bytes.U8(kMemberPrimitiveTyped).U8(kInt32).I32(7);
  // A library record may stand between member values without taking the place of one. It must
  // precede the class below, which names library 5.
  bytes.U8(kLibrary).I32(5).Str("Other");
  bytes.U8(kClassWithMembers).I32(4).Str("Other.Inner").I32(1).Str("label").I32(5);
  bytes.U8(kMemberReference).I32(3);
  bytes.U8(kEnd);

  const NrbfMessage message = ReadOne(bytes);
  const NrbfObject& box = message.root();
  const NrbfObject* name = box.Member("name")->AsObject();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->kind(), NrbfObject::Kind::String);
  EXPECT_EQ(name->text(), "crate");
  EXPECT_EQ(IntMember(box, "count"), 7);
  const NrbfObject* inner = box.Member("inner")->AsObject();
  ASSERT_NE(inner, nullptr);
  EXPECT_TRUE(inner->IsClass("Inner"));
  // Pointer equality: the reference must lead to the very string object read for name, not to a
  // copy.
  EXPECT_EQ(inner->Member("label")->AsObject(), name);
}

TEST(NrbfReaderTest, ReadsEnumerationValuesBoxedOrPlainInMembersAndArrays) {
  ByteBuilder bytes = Message();
  Library(bytes);
  bytes.U8(kClassWithMembersAndTypes).I32(1).Str("Game.Level").I32(3);
  bytes.Str("kind").Str("kinds").Str("plain");
  bytes.U8s({kClassType, kClassType, kPrimitive});
  // The extra type data comes in member order: a class name and library for kind, the same for
  // kinds, and a primitive code for plain.
  bytes.Str("Game.EMission").I32(2).Str("Game.EMission[]").I32(2).U8(kInt32).I32(2);
  // The boxed value stands directly in the member's place. Negative ids are valid; only 0 is
  // refused in the table of bad messages.
  BoxedEnum(bytes, -3, 7);
  bytes.U8(kMemberReference).I32(4);
  // The plain member is declared as Int32, so its value has no record code.
  bytes.I32(9);
  bytes.U8(kBinaryArray).I32(4).U8(0).I32(1).I32(2).U8(kClassType).Str("Game.EMission").I32(2);
  BoxedEnum(bytes, -5, 36);
  // Object -6 reuses the layout of object -5, so a negative id must also work as a metadata id.
  bytes.U8(kClassWithId).I32(-6).I32(-5).I32(41);
  bytes.U8(kEnd);

  const NrbfMessage message = ReadOne(bytes);
  const NrbfObject& level = message.root();
  // AsInt32 looks through the box to its value__ member, so a caller need not know which form was
  // stored.
  EXPECT_EQ(IntMember(level, "kind"), 7);
  EXPECT_EQ(IntMember(level, "plain"), 9);
  const auto kinds = level.Member("kinds")->AsObject()->values();
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].AsInt32(), 36);
  EXPECT_EQ(kinds[1].AsInt32(), 41);
}

TEST(NrbfReaderTest, ReadsNullRunsOfEveryLengthAndConsecutiveMessagesOfEachArrayKind) {
  ByteBuilder bytes = Message();
  bytes.U8(kArraySingleObject).I32(1).I32(304);
  // 1 null, a run of 2, a run of 300 and one string make up the 304 elements, which puts the
  // string at index 303.
  bytes.U8(kNull).U8(kNulls256).U8(2).U8(kNulls).I32(300).U8(kString).I32(2).Str("x").U8(kEnd);
  // Ids start again at 1 in each message, so the reader must not carry objects over from the one
  // before.
  bytes.Append(Message().bytes);
  bytes.U8(kArraySinglePrimitive).I32(1).I32(3).U8(kInt32).I32(4).I32(-5).I32(6).U8(kEnd);
  bytes.Append(Message().bytes);
  bytes.U8(kArraySingleString).I32(1).I32(3).U8(kString).I32(2).Str("a").U8(kNull);
  bytes.U8(kMemberReference).I32(2).U8(kEnd);
  bytes.Append(Message().bytes);
  // Array type 3 adds a lower bound, here 10, after the length 2. The values are still found at
  // indexes 0 and 1.
  bytes.U8(kBinaryArray).I32(1).U8(3).I32(1).I32(2).I32(10).U8(kPrimitive).U8(kInt16);
  bytes.I16(-1).I16(2).U8(kEnd);

  NrbfReader reader(bytes.bytes);
  const NrbfMessage nulls = reader.ReadMessage();
  ASSERT_EQ(nulls.root().values().size(), 304u);
  EXPECT_TRUE(nulls.root().values()[302].IsNull());
  EXPECT_EQ(nulls.root().values()[303].AsObject()->text(), "x");

  const NrbfMessage ints = reader.ReadMessage();
  ASSERT_EQ(ints.root().values().size(), 3u);
  EXPECT_EQ(ints.root().values()[1].AsInt32(), -5);

  const NrbfMessage strings = reader.ReadMessage();
  ASSERT_EQ(strings.root().values().size(), 3u);
  EXPECT_EQ(strings.root().values()[2].AsObject(), strings.root().values()[0].AsObject());
  EXPECT_TRUE(strings.root().values()[1].IsNull());

  const NrbfMessage offset = reader.ReadMessage();
  ASSERT_EQ(offset.root().values().size(), 2u);
  EXPECT_EQ(static_cast<std::int64_t>(offset.root().values()[0].bits()), -1);
  EXPECT_TRUE(reader.AtEnd());
  // With the data used up, a further read throws and does not return an empty message, so callers
  // ask AtEnd first.
  EXPECT_THROW(reader.ReadMessage(), NrbfError);
}

struct BadMessage {
  const char* name;
  std::function<void(ByteBuilder&)> body;  // the records after the header
  // Part of the text that what() must contain, not the whole of it.
  const char* error;
};

TEST(NrbfReaderTest, RejectsDamagedOrHostileMessagesWithAClearError) {
  const BadMessage cases[] = {
      {"method call", [](ByteBuilder& b) { b.U8(kMethodCall).I32(0); }, "method call"},
      {"unknown record", [](ByteBuilder& b) { b.U8(99); }, "record type 99"},
      {"no end record",
       [](ByteBuilder& b) {
         // The records themselves are sound; what is wrong is that kEnd does not follow.
         Library(b);
         Probe(b, 1, 1);
       },
       "unexpected end of data"},
      {"null run past the array",
       [](ByteBuilder& b) { b.U8(kArraySingleObject).I32(1).I32(2).U8(kNulls256).U8(3).U8(kEnd); },
       "does not fit"},
      {"empty null run",
       [](ByteBuilder& b) { b.U8(kArraySingleObject).I32(1).I32(2).U8(kNulls256).U8(0).U8(kEnd); },
       "does not fit"},
      {"null run outside an array", [](ByteBuilder& b) { b.U8(kNulls256).U8(2); }, "null run"},
      {"duplicate id",
       [](ByteBuilder& b) {
         Library(b);
         Probe(b, 1, 1);
         // Gives the new instance id 1, which the Probe already has. The second 1 is the metadata
         // id and is valid.
         b.U8(kClassWithId).I32(1).I32(1).I32(2).U8(kEnd);
       },
       "used twice"},
      {"two ids used twice, the smaller named",
       [](ByteBuilder& b) {
         b.U8(kArraySingleObject).I32(1).I32(4);
         // Id 5 repeats first in the data, yet the error must name 3: the smallest repeated id is
         // reported.
         for (std::int32_t id : {5, 5, 3, 3}) {
           b.U8(kString).I32(id).Str("x");
         }
         b.U8(kEnd);
       },
       "object id 3 used twice"},
      {"dangling reference",
       [](ByteBuilder& b) {
         b.U8(kArraySingleObject).I32(1).I32(1).U8(kMemberReference).I32(9).U8(kEnd);
       },
       "missing object 9"},
      {"two dangling references, the first named",
       [](ByteBuilder& b) {
         b.U8(kArraySingleObject).I32(1).I32(2);
         // Unlike repeated ids, missing ones are reported in the order of the data, so 9 is named
         // although 8 is smaller.
         b.U8(kMemberReference).I32(9).U8(kMemberReference).I32(8).U8(kEnd);
       },
       "missing object 9"},
      {"metadata not declared", [](ByteBuilder& b) { b.U8(kClassWithId).I32(1).I32(7).U8(kEnd); },
       "not declared"},
      {"class id declared again",
       [](ByteBuilder& b) {
         Library(b);
         Probe(b, 1, 7);
         // At this point id 1 still means the one-member layout of Probe, so 8 is the whole value.
         b.U8(kClassWithId).I32(3).I32(1).I32(8);
         // The later layout of id 1 has two members: its instance is read with both.
         b.U8(kClassWithMembersAndTypes).I32(1).Str("Game.Wide").I32(2).Str("p").Str("q");
         b.U8s({kPrimitive, kPrimitive, kInt32, kInt32}).I32(2).I32(1).I32(2);
         // Read with the old one-member layout, the 6 left over would be taken for a string record
         // and bring a different error.
         b.U8(kClassWithId).I32(4).I32(1).I32(5).I32(6).U8(kEnd);
       },
       "object id 1 used twice"},
      {"library not declared", [](ByteBuilder& b) { Probe(b, 1, 1); }, "library 2"},
      {"two dimensions",
       [](ByteBuilder& b) { b.U8(kBinaryArray).I32(1).U8(2).I32(2).I32(1).I32(1); },
       "single-dimension"},
      {"primitive array longer than the data",
       [](ByteBuilder& b) { b.U8(kArraySinglePrimitive).I32(1).I32(0x7FFFFFFF).U8(kInt32); },
       "longer than the data"},
      {"object array longer than the data can justify",
       [](ByteBuilder& b) {
         // The null run matches the declared length, so the two agree. The message must still be
         // refused, because a handful of bytes would claim over two billion elements.
         b.U8(kArraySingleObject).I32(1).I32(0x7FFFFFFF).U8(kNulls).I32(0x7FFFFFFF).U8(kEnd);
       },
       "more elements"},
      {"negative length", [](ByteBuilder& b) { b.U8(kArraySingleObject).I32(1).I32(-1); },
       "negative count"},
      {"string longer than the data",
       [](ByteBuilder& b) {
         // A string length is stored seven bits per byte, lowest first, and a set top bit means
         // another byte follows. These three give 127 + 127 * 128 + 3 * 16384 = 65535, with no
         // text behind them.
         b.U8(kString).I32(1).U8s({0xFF, 0xFF, 0x03});
       },
       "unexpected end of data"},
      {"string length of more than five bytes",
       [](ByteBuilder& b) {
         // Five bytes of seven bits already cover a 32-bit length, so a fifth byte that still
         // announces another one is an error.
         b.U8(kString).I32(1).U8s({0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
       },
       "string length"},
      {"member count beyond the data",
       [](ByteBuilder& b) { b.U8(kSystemClassWithMembers).I32(1).Str("X").I32(1000000); },
       "unexpected end of data"},
      {"decimal member",
       [](ByteBuilder& b) { b.U8(kMemberPrimitiveTyped).U8(kDecimal).Str("1.5"); }, "decimal"},
      {"reference at the top level", [](ByteBuilder& b) { b.U8(kMemberReference).I32(1).U8(kEnd); },
       "top level"},
      {"object id 0", [](ByteBuilder& b) { b.U8(kString).I32(0).Str("x"); }, "object id 0"},
      {"missing root", [](ByteBuilder& b) { b.U8(kString).I32(5).Str("x").U8(kEnd); }, "root"},
      {"nesting without end",
       [](ByteBuilder& b) {
         // Each record opens the single member of the one before, so without a limit the reader
         // would go 200 levels deep.
         for (int depth = 0; depth < 200; ++depth) {
           b.U8(kSystemClassWithMembers).I32(depth + 1).Str("N").I32(1).Str("next");
         }
       },
       "nested too deeply"},
  };
  for (const BadMessage& bad : cases) {
    ByteBuilder bytes = Message();
    bad.body(bytes);
    NrbfReader reader(bytes.bytes);
    try {
      reader.ReadMessage();
      // Records the failure without leaving the loop, so one accepted message does not hide the
      // remaining cases.
      ADD_FAILURE() << bad.name << ": accepted";
    } catch (const NrbfError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.error), std::string::npos)
          << bad.name << ": " << error.what();
    }
  }
}

TEST(NrbfReaderTest, RejectsAStreamThatDoesNotStartWithAHeaderOrHasAnotherVersion) {
  ByteBuilder wrongStart;
  // An end record where the header must stand.
  wrongStart.U8(kEnd);
  ByteBuilder wrongVersion;
  // The same header as Message() writes, but with major version 2.
  wrongVersion.U8(kHeader).I32(1).I32(-1).I32(2).I32(0).U8(kEnd);
  for (const ByteBuilder* bytes : {&wrongStart, &wrongVersion}) {
    NrbfReader reader(bytes->bytes);
    EXPECT_THROW(reader.ReadMessage(), NrbfError);
  }
}

}  // namespace
