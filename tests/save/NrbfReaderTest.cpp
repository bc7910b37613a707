/*
 * Checks the save format in both directions: what NrbfWriter emits, what NrbfReader takes in, and
 * what it turns down with an offset and a message. Bytes come either from the writer, as a real
 * file, or from NrbfBuilder, which lets a test choose each record. Records filled by
 * EveryFieldChanged go in, and the record that comes back is compared with the same record, or
 * with a default one changed by hand. Values in a class record carry no names, so one misread
 * width shifts whatever follows; many cases here rest on that. The refusal table in BadFiles is
 * data for a single test, and the last two tests cut and damage real files in bulk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "NrbfBuilder.hpp"
#include "SampleRecord.hpp"
#include "startup/save/NrbfReader.hpp"
#include "startup/save/NrbfWriter.hpp"
#include "startup/save/SaveRecordLayout.hpp"

namespace hh {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// ---- what the writer produces ----

TEST(NrbfWriterTest, RecordsComeBackFieldByField) {
  // The default record and the fully changed one together show that a value is neither dropped nor
  // stuck at one setting.
  for (const SerializationData& r : {SerializationData{}, EveryFieldChanged()}) {
    NrbfReader::Result back = NrbfReader::Read(NrbfWriter::Write(r));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.record, r);
    // Equality of the records already covers the grid; the cell loop is there so that a failure
    // names the helicopter and the part.
    for (int h = 0; h < SerializationData::kHelicopterCount; ++h)
      for (int p = 0; p < SerializationData::kPartColumns; ++p)
        EXPECT_EQ(back.record.helicopterParts[h][p], r.helicopterParts[h][p]) << h << "," << p;
  }
}

// Walks the class record by hand, spelled from the format rather than from
// the writer's table, so a member out of place or of the wrong type shows.
TEST(NrbfWriterTest, ClassRecordListsTheMembersInOrderWithTheirTypes) {
  std::vector<uint8_t> f = NrbfWriter::Write(SerializationData{});
  // Seventeen bytes: kind 0, root id 1, header id -1, then version 1 and 0, with each number a
  // little-endian Int32.
  const std::vector<uint8_t> header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(std::equal(header.begin(), header.end(), f.begin()));
  size_t at = header.size();
  ASSERT_EQ(f[at], 12);  // library
  // Skips the kind byte and the four-byte library id, which leaves `at` on the length of the
  // library name. The next step adds that length plus its own byte, which works as long as the
  // name is under 128 bytes, where the length takes a single byte.
  at += 5;
  at += 1 + f[at];
  ASSERT_EQ(f[at], 5);  // class with members and types, object 1
  EXPECT_EQ(f[at + 1], 1);
  at += 5;
  // Reads a string with a one-byte length and moves `at` past it, so calls must come in file
  // order. With f[at] = 17 it returns the next 17 bytes and advances by 18.
  auto str = [&] {
    std::string s(f.begin() + at + 1, f.begin() + at + 1 + f[at]);
    at += 1 + f[at];
    return s;
  };
  EXPECT_EQ(str(), "SerializationData");
  // The member count is an Int32; its low byte is compared and all four bytes are stepped over.
  // The same 22 sets the width of the type table further down.
  EXPECT_EQ(f[at], 22);
  at += 4;
  const char* names[] = {
      "gameStarts",  "helicoptersUnlocked", "helicopterParts", "currentLevel", "lastDay1",     "lastDay2", "language",
      "soundsOnOff", "musicOnOff",          "musicVolume",     "soundsVolume", "adCounter",    "gold",     "levels",
      "showTips",    "currentHelicopter",   "statusEEA",       "rateRemind",   "rateRemindOn", "facebook", "tutorial",
      "cookies"};
  // Names stand together before any type, so this loop leaves `at` on the first type byte.
  for (const char* n : names) EXPECT_EQ(str(), n);
  // One byte per member in the order of the names: 0 is a primitive, 7 an array of primitives, 3 a
  // class of the system library. The third entry is the grid, which is why a class name turns up
  // in the details that follow.
  const std::vector<uint8_t> types = {0, 7, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(f.begin() + at, f.begin() + at + 22), types);
  at += 22;
  // Type details come after the whole type table. A primitive or a primitive array adds one byte
  // for its element type, while a system class adds its name as a string.
  EXPECT_EQ(f[at], 8);      // gameStarts Int32
  EXPECT_EQ(f[at + 1], 1);  // helicoptersUnlocked Boolean[]
  at += 2;
  EXPECT_EQ(str(), "System.Int32[,]");
  // currentLevel..musicOnOff Int32, two Single, adCounter and gold Int32,
  // levels Int32[], showTips Boolean[], two Int32, five Boolean.
  const std::vector<uint8_t> extra = {8, 8, 8, 8, 8, 8, 11, 11, 8, 8, 8, 1, 8, 8, 1, 1, 1, 1, 1};
  // The first three members were checked above, so 19 of the 22 details remain, one byte each.
  EXPECT_EQ(std::vector<uint8_t>(f.begin() + at, f.begin() + at + extra.size()), extra);
  EXPECT_EQ(f.back(), 11);  // end of message
}

// ---- what the reader accepts ----

TEST(NrbfReaderTest, MembersInAnyOrderAreMatchedByName) {
  const SerializationData r = EveryFieldChanged();
  std::vector<std::string> order = MemberNamesExcept({});
  // A fixed seed repeats the same orders on the next run, so the round printed on failure can be
  // found again. Each shuffle starts from the order the round before left behind.
  std::mt19937 rng(20240611);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(order.begin(), order.end(), rng);
    NrbfReader::Result back = NrbfReader::Read(NrbfBuilder::RecordFile(r, order));
    // Stops at the first order that is refused, since the record of a failed read says nothing
    // about matching.
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.record, r) << "round " << round;
  }
}

TEST(NrbfReaderTest, UnknownMembersAreSkippedAndMissingOnesKeepTheirDefaults) {
  const SerializationData r = EveryFieldChanged();
  // One Int32, one array, one Single and one Boolean, so the defaults are tested for different
  // kinds of member.
  const std::vector<std::string> missing = {"gold", "levels", "musicVolume", "cookies"};
  std::vector<std::string> order = MemberNamesExcept(missing);
  // The extra member sits among known ones, so its four bytes must be consumed for the next member
  // to start at the right place. The one appended below tests the same at the end of the list.
  order.insert(order.begin() + 3, "bonusGold");
  order.push_back("zzz");
  NrbfReader::Result back = NrbfReader::Read(NrbfBuilder::RecordFile(r, order));
  ASSERT_TRUE(back.ok) << back.error;
  // Every field of r differs from its default, so a missing member left at r's value or filled
  // from a neighbour would show here.
  EXPECT_EQ(back.record, WithDefaults(r, missing));
}

// The kinds of records the .NET serializer may put around such a class:
// library records anywhere, arrays before the object that uses them, arrays
// inline, untyped class records, a second object reusing a class layout,
// nulls, strings and object arrays in members we do not know.
TEST(NrbfReaderTest, AcceptsTheOtherRecordKindsOfTheFormat) {
  using M = NrbfBuilder::Member;
  NrbfBuilder b;
  // Array 20 precedes the root object and is picked up later through a reference, so the reader
  // has to keep objects it has no use for yet.
  b.Header(1).Library(5, "Anything at all").IntArray(20, {3, 2, 1});
  // The class name carries a namespace and the library id is 5 rather than the builder's usual 2;
  // neither may matter to the reader. The values below must follow this member list one for one.
  b.ClassWithTypes(1, "Game.SerializationData",
                   {{"gold", BinaryType::Primitive, PrimitiveType::Int32},
                    {"levels", BinaryType::PrimitiveArray, PrimitiveType::Int32},
                    {"showTips", BinaryType::PrimitiveArray, PrimitiveType::Boolean},
                    {"helicoptersUnlocked", BinaryType::PrimitiveArray, PrimitiveType::Boolean},
                    {"note", BinaryType::String},
                    M{"friend", BinaryType::Class, PrimitiveType::Int32, "Friend", 5},
                    {"history", BinaryType::ObjectArray},
                    {"boxed", BinaryType::Object},
                    {"tutorial", BinaryType::Primitive, PrimitiveType::Boolean},
                    {"initial", BinaryType::Primitive, PrimitiveType::Char}},
                   5);
  // A primitive member stands as bare bytes with no record kind in front, unlike the members below
  // that hold objects.
  b.I32(4321);                                          // gold
  b.Ref(20);                                            // levels: already seen
  // The library record does not use up a member: the array after it is still the value of
  // showTips.
  b.Library(6, "Inline").BoolArray(21, {false, true});  // showTips: inline, after a library
  b.Record(RecordType::ObjectNull);                     // helicoptersUnlocked: null keeps the default
  // Fills the note member; the string gets id 22 so that the history array can point back at it.
  b.Record(RecordType::BinaryObjectString).I32(22).Str("hello");
  // This record lists names a and b without types, so each value needs a record of its own: a
  // typed Int32 9 for a and a null for b. Its id 23 is what the second Friend names as its layout.
  b.Record(RecordType::ClassWithMembers).I32(23).Str("Friend").I32(2).Str("a").Str("b").I32(5);
  b.Record(RecordType::MemberPrimitiveTyped).U8(8).I32(9);
  b.Record(RecordType::ObjectNull);
  // Object 24 has not been seen at this point; the array comes after the root object is complete.
  b.Ref(24);                                                       // history
  // Type 6 takes eight bytes, written here as two zero Int32 values.
  b.Record(RecordType::MemberPrimitiveTyped).U8(6).I32(0).I32(0);  // boxed double
  b.U8(1);                                                         // tutorial
  // A Char varies in width, and its first byte tells how many follow. Taking one byte would leave
  // 0x82 to be read as the next record kind.
  b.U8(0xE2).U8(0x82).U8(0xAC);                                    // initial: a three-byte character
  // A second Friend reusing the layout, then history with a run of nulls.
  b.Record(RecordType::ClassWithId).I32(25).I32(23);
  // Two nulls in one record fill both members of object 25, a and b.
  b.Record(RecordType::ObjectNullMultiple256).U8(2);
  b.Record(RecordType::ArraySingleObject).I32(24).I32(300);
  // The array has 300 slots: one reference, one more, a run of 297 nulls and a single null make
  // 300. A run counted as one slot would leave the reader 296 short and eating the end record.
  b.Ref(25).Ref(22).Record(RecordType::ObjectNullMultiple).I32(297).Record(RecordType::ObjectNull);
  b.End();

  NrbfReader::Result back = NrbfReader::Read(b.bytes);
  ASSERT_TRUE(back.ok) << back.error;
  SerializationData want;
  // Only what the stream supplied departs from the defaults. The arrays cover three levels and two
  // tips, and the entries beyond them stay as they were.
  want.gold = 4321;
  want.levels[0] = 3;
  want.levels[1] = 2;
  want.levels[2] = 1;
  want.showTips[1] = true;
  want.tutorial = true;
  EXPECT_EQ(back.record, want);
}

TEST(NrbfReaderTest, ArraysOfOtherSizesFillWhatTheyCover) {
  using M = NrbfBuilder::Member;
  NrbfBuilder b;
  b.Header().Library(2);
  // Two members suffice, as absent ones keep their defaults. Both values are references to objects
  // that come later in the stream.
  b.ClassWithTypes(1, "SerializationData",
                   {{"helicoptersUnlocked", BinaryType::PrimitiveArray, PrimitiveType::Boolean},
                    M{"helicopterParts", BinaryType::SystemClass, PrimitiveType::Int32, "System.Int32[,]"}});
  b.Ref(3).Ref(4);
  // Two flags more than the 12 helicopters; the surplus is dropped instead of refused.
  b.BoolArray(3, std::vector<bool>(14, true));
  // Two rows of seven for a field with six columns. Cells are stored row by row, so the 7 and the
  // 14 fall off the ends of their rows and row 1 starts at 8. Copying the cells as one flat run
  // would put 7 there instead.
  b.Grid(4, 2, 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}).End();
  NrbfReader::Result back = NrbfReader::Read(b.bytes);
  ASSERT_TRUE(back.ok) << back.error;
  SerializationData want;
  want.helicoptersUnlocked.fill(true);
  want.helicopterParts[0] = {1, 2, 3, 4, 5, 6};
  want.helicopterParts[1] = {8, 9, 10, 11, 12, 13};
  EXPECT_EQ(back.record, want);
}

// ---- what it refuses, and where ----

struct BadFile {
  // Label printed when the case fails; it plays no part in the check.
  const char* what;
  std::vector<uint8_t> bytes;
  // Text to be found somewhere in the error. Where it opens with an offset, the position is pinned
  // down as well.
  const char* message;
};

// Replaces the four bytes at the first place where `after` occurs, plus skip.
std::vector<uint8_t> Patch32(std::vector<uint8_t> f, const std::vector<uint8_t>& after, size_t skip, uint32_t v) {
  // The pattern must occur in f with at least skip + 4 bytes after it, because the result of the
  // search is used without a check.
  auto it = std::search(f.begin(), f.end(), after.begin(), after.end());
  size_t at = static_cast<size_t>(it - f.begin()) + after.size() + skip;
  // Writes the low byte first, as the format stores an Int32: 0x80000000 becomes 00 00 00 80.
  for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  return f;
}

std::vector<BadFile> BadFiles() {
  using M = NrbfBuilder::Member;
  // Starting from a real file keeps everything around the damaged bytes correct, so the refusal
  // comes from the one change.
  const std::vector<uint8_t> good = NrbfWriter::Write(EveryFieldChanged());
  const M gold{"gold", BinaryType::Primitive, PrimitiveType::Int32};
  const M levels{"levels", BinaryType::PrimitiveArray, PrimitiveType::Int32};
  // ArraySinglePrimitive of levels: record kind 15, id 5.
  const std::vector<uint8_t> levelsRecord = {15, 5, 0, 0, 0};
  std::vector<BadFile> cases;
  cases.push_back({"empty", {}, "offset 0: the file is empty"});
  cases.push_back({"text", {'{', '"', 'a', '"', '}'}, "offset 0: not a serialized object stream"});
  // The header fills bytes 0 to 16, so the next record would have to start at 17.
  cases.push_back({"header only", NrbfBuilder().Header().bytes, "offset 17: the file ends inside a record"});
  {
    std::vector<uint8_t> f = good;
    // The major version follows the kind byte and two Int32 ids: 1 + 4 + 4 = 9.
    f[9] = 2;
    cases.push_back({"version 2.0", f, "offset 9: format version 2.0 is not 1.0"});
  }
  // The length stands right behind the record id. With the top bit set it is reported as
  // 2147483648, not as a negative number.
  cases.push_back({"2^31 levels", Patch32(good, levelsRecord, 0, 0x80000000u), "array length 2147483648 exceeds the"});
  cases.push_back(
      {"2^31-1 levels", Patch32(good, levelsRecord, 0, 0x7FFFFFFFu), "array length 2147483647 exceeds the"});
  // The class name ends in "Data", and the member count is the next thing after it.
  cases.push_back({"huge member count", Patch32(good, {'D', 'a', 't', 'a'}, 0, 0x7FFFFFF0u), "member count"});
  // The pattern covers kind 7, id 4, array shape 2 and rank 2; the row count follows, then the
  // column count. Skipping 4 bytes therefore reaches the columns.
  cases.push_back({"grid rows 2^31", Patch32(good, {7, 4, 0, 0, 0, 2, 2, 0, 0, 0}, 0, 0x80000000u),
                   "array length 2147483648 exceeds the"});
  // Each side is 65536 and fits an Int32, but the product 4294967296 does not; multiplied in 32
  // bits it would wrap to 0 and look like an empty grid.
  cases.push_back(
      {"grid of 2^31 cells",
       Patch32(Patch32(good, {7, 4, 0, 0, 0, 2, 2, 0, 0, 0}, 0, 0x10000u), {7, 4, 0, 0, 0, 2, 2, 0, 0, 0}, 4, 0x10000u),
       "array of more than 2147483647 elements"});
  // Byte 17 is the kind and 18 to 21 are the id, so offset 22 is the length byte itself, not the
  // place where the text runs out.
  cases.push_back(
      {"class name longer than the file",
       NrbfBuilder().Header().Record(RecordType::ClassWithMembersAndTypes).I32(1).U8(50).U8('a').U8('b').U8('c').bytes,
       "offset 22: a class name of 50 bytes exceeds the 3 bytes left"});
  // Lengths come in groups of seven bits, low group first, and a set top bit means another byte
  // follows: 127 + 127 * 128 = 16383.
  cases.push_back({"library name too long",
                   NrbfBuilder().Header().Record(RecordType::BinaryLibrary).I32(2).U8(0xFF).U8(0x7F).bytes,
                   "offset 22: a library name of 16383 bytes exceeds the 0 bytes left"});
  // Five bytes with the top bit set ask for a sixth, more than a 32-bit length can need.
  cases.push_back({"six-byte length",
                   NrbfBuilder()
                       .Header()
                       .Record(RecordType::BinaryLibrary)
                       .I32(2)
                       .U8(0x80)
                       .U8(0x80)
                       .U8(0x80)
                       .U8(0x80)
                       .U8(0x80)
                       .U8(1)
                       .bytes,
                   "offset 22: the length of a library name runs over 5 bytes"});
  // Nothing follows the array, so the last byte of the file is its single Boolean and can be
  // overwritten in place.
  cases.push_back({"Boolean byte 2", NrbfBuilder().Header().Library(2).BoolArray(1, {true}).bytes, ""});
  cases.back().bytes.back() = 2;
  cases.back().message = "Boolean byte 2 is neither 0 nor 1";
  // Header and library take 35 bytes, then kind, id, length and element type take 10, which puts
  // the character at 45.
  cases.push_back(
      {"not a character",
       NrbfBuilder().Header().Library(2).Record(RecordType::ArraySinglePrimitive).I32(3).I32(1).U8(3).U8(0xF9).bytes,
       "offset 45: Char byte 249 does not start a character"});
  // Both arrays are empty, so an id counts as taken even when its object has no elements.
  cases.push_back({"id used twice", NrbfBuilder().Header().Library(2).IntArray(3, {}).IntArray(3, {}).End().bytes,
                   "object id 3 is used twice"});
  // References may point forward, so a missing target can't be known until the rest has been read;
  // the offset still leads back to the reference.
  cases.push_back(
      {"dangling reference",
       NrbfBuilder().Header().Library(2).ClassWithTypes(1, "SerializationData", {levels}).Ref(9).End().bytes,
       "offset 75: reference to object 9, which the file does not contain"});
  cases.push_back({"another class at the root",
                   NrbfBuilder().Header().Library(2).ClassWithTypes(1, "Settings", {gold}).I32(1).End().bytes,
                   "the root object is a \"Settings\", not a SerializationData"});
  cases.push_back({"no root", NrbfBuilder().Header(4).Library(2).End().bytes, "the root object 4 is not in the file"});
  // The value is 1 and would fit an Int32, yet the declared type decides.
  cases.push_back({"gold as Int64",
                   NrbfBuilder()
                       .Header()
                       .Library(2)
                       .ClassWithTypes(1, "SerializationData", {{"gold", BinaryType::Primitive, PrimitiveType::Int64}})
                       .I32(1)
                       .I32(0)
                       .End()
                       .bytes,
                   "member gold holds an Int64, not an Int32"});
  cases.push_back(
      {"gold twice",
       NrbfBuilder().Header().Library(2).ClassWithTypes(1, "SerializationData", {gold, gold}).I32(1).I32(2).End().bytes,
       "member gold appears twice"});
  cases.push_back({"levels of Booleans",
                   NrbfBuilder()
                       .Header()
                       .Library(2)
                       .ClassWithTypes(1, "SerializationData", {levels})
                       .Ref(3)
                       .BoolArray(3, {true})
                       .End()
                       .bytes,
                   "member levels refers to object 3, which is not an Int32 array"});
  cases.push_back({"no end",
                   NrbfBuilder().Header().Library(2).ClassWithTypes(1, "SerializationData", {gold}).I32(1).bytes,
                   "the file ends inside a record"});
  cases.push_back({"remoting call", NrbfBuilder().Header().U8(21).bytes,
                   "offset 17: record kind 21 cannot stand outside an object"});
  cases.push_back(
      {"reference at the top", NrbfBuilder().Header().Ref(1).bytes, "record kind 9 cannot stand outside an object"});
  // One member is left to fill and the run claims three.
  cases.push_back({"null run past the members",
                   NrbfBuilder()
                       .Header()
                       .Library(2)
                       .ClassWithTypes(1, "SerializationData", {levels})
                       .Record(RecordType::ObjectNullMultiple256)
                       .U8(3)
                       .End()
                       .bytes,
                   "a run of nulls goes past the last member"});
  {
    // Objects inside objects, deeper than any real save.
    NrbfBuilder b;
    b.Header().Library(2);
    // The sole member of each Box is the next Box, so none of them is ever finished. Forty exceed
    // the limit of 32, and the file needs no end record because reading stops before that.
    for (int i = 0; i < 40; ++i) b.ClassWithTypes(100 + i, "Box", {{"inner", BinaryType::Object}});
    cases.push_back({"deep nesting", b.bytes, "objects nest deeper than 32 levels"});
  }
  return cases;
}

TEST(NrbfReaderTest, RefusesBrokenFilesNamingTheFirstProblemAndItsOffset) {
  for (const BadFile& c : BadFiles()) {
    NrbfReader::Result r = NrbfReader::Read(c.bytes);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << ": " << r.error;
    // Searching backwards from position 0 is a starts-with test. It ties the number in the text to
    // errorOffset, so the two can't drift apart.
    EXPECT_EQ(r.error.rfind("offset " + std::to_string(r.errorOffset) + ": ", 0), 0u) << c.what << ": " << r.error;
    // Equality is allowed: a file that ends too early is reported at its own length.
    EXPECT_LE(r.errorOffset, c.bytes.size()) << c.what;
  }
}

TEST(NrbfReaderTest, EveryTruncationOfARealFileIsAnErrorWithAnOffset) {
  const std::vector<uint8_t> full = NrbfWriter::Write(EveryFieldChanged());
  // Runs from the empty file to the one that lacks just its last byte, the end record. That last
  // cut holds the full record and must still fail.
  for (size_t n = 0; n < full.size(); ++n) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + n);
    NrbfReader::Result r = NrbfReader::Read(cut);
    ASSERT_FALSE(r.ok) << "cut at " << n;
    EXPECT_LE(r.errorOffset, n) << r.error;
    EXPECT_EQ(r.error.rfind("offset ", 0), 0u) << r.error;
  }
}

TEST(NrbfReaderTest, RandomAndMangledBytesNeverCrashIt) {
  std::mt19937 rng(7);
  const std::vector<uint8_t> real = NrbfWriter::Write(EveryFieldChanged());
  // Counts the inputs that were read, so that the test can tell a reader that refuses everything
  // from one that works.
  int accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    std::vector<uint8_t> f;
    // Even rounds use pure noise of up to 2047 bytes. Odd rounds overwrite one to four bytes of a
    // real file, which gets much deeper into the reader.
    if (i % 2 == 0) {
      f.resize(rng() % 2048);
      for (uint8_t& b : f) b = static_cast<uint8_t>(rng());
      if (!f.empty() && i % 4 == 0) f[0] = 0;  // past the first check now and then
    } else {
      f = real;
      for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) f[rng() % f.size()] = static_cast<uint8_t>(rng());
    }
    // Which inputs pass is not checked one by one; reaching the next round without a crash is the
    // point, along with an offset inside the file for the refused ones.
    NrbfReader::Result r = NrbfReader::Read(f);
    if (r.ok)
      ++accepted;
    else
      EXPECT_LE(r.errorOffset, f.size());
  }
  // A value byte changed in a real file still reads; the structure holds.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace hh
