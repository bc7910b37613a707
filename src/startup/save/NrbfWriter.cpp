/*
 * Turns a SerializationData into bytes in one forward pass, never going back to patch a length or
 * an id. Sink appends the basic encodings to the caller's vector, and the helpers emit larger
 * pieces through it. Names, types, values and arrays come from separate walks over
 * SaveRecordLayout::kMembers, so the order of that table is the order in the output. Array ids are
 * counted, not stored: WriteMemberValues and WriteArrays both start at kFirstArrayId and must meet
 * the arrays in the same sequence.
 */
#include "startup/save/NrbfWriter.hpp"

#include <bit>
#include <cstring>

#include "startup/save/NrbfTypes.hpp"
#include "startup/save/SaveRecordLayout.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Object ids as the .NET serializer hands them out: the root first, then the
// library, then the referenced arrays in member order.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstArrayId = 3;

class Sink {
 public:
  explicit Sink(std::vector<uint8_t>& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(v); }
  void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
  void Type(BinaryType t) { U8(static_cast<uint8_t>(t)); }
  void Primitive(PrimitiveType t) { U8(static_cast<uint8_t>(t)); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  // Shifting fixes the byte order as low byte first on any host: 258 becomes 02 01 00 00.
  void I32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
  }
  void F32(float v) { I32(std::bit_cast<int32_t>(v)); }
  // Length-prefixed string: the byte length in 7-bit groups, then UTF-8.
  void String(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // A 200-byte string takes two length bytes: the low seven bits, 0x48, with the flag give 0xC8,
    // then 200 >> 7 gives 0x01. An empty string skips the loop and writes a single 0.
    while (n > nrbf::kSevenBitMask) {
      U8(static_cast<uint8_t>((n & nrbf::kSevenBitMask) | nrbf::kMoreBytesFlag));
      n >>= nrbf::kSevenBits;
    }
    U8(static_cast<uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }

 private:
  // Held by reference, so the vector must outlive the Sink.
  std::vector<uint8_t>& out_;
};

// Two passes, because the format lists the type byte of every member before the details of any. A
// kind left out of either switch would make a reader misread all that follows.
void WriteMemberTypes(Sink& s) {
  for (const SaveMember& m : SaveRecordLayout::kMembers) {
    switch (m.kind) {
      case SaveMemberKind::Int32:
      case SaveMemberKind::Single:
      case SaveMemberKind::Boolean:
        s.Type(BinaryType::Primitive);
        break;
      case SaveMemberKind::HelicopterFlags:
      case SaveMemberKind::LevelStars:
      case SaveMemberKind::TipFlags:
        s.Type(BinaryType::PrimitiveArray);
        break;
      case SaveMemberKind::PartGrid:
        // The grid is declared by type name, so the second pass gives it a string where the other
        // kinds get a primitive type byte.
        s.Type(BinaryType::SystemClass);
        break;
    }
  }
  for (const SaveMember& m : SaveRecordLayout::kMembers) {
    switch (m.kind) {
      case SaveMemberKind::Int32:
      case SaveMemberKind::LevelStars:
        s.Primitive(PrimitiveType::Int32);
        break;
      case SaveMemberKind::Single:
        s.Primitive(PrimitiveType::Single);
        break;
      case SaveMemberKind::Boolean:
      case SaveMemberKind::HelicopterFlags:
      case SaveMemberKind::TipFlags:
        s.Primitive(PrimitiveType::Boolean);
        break;
      case SaveMemberKind::PartGrid:
        s.String(SaveRecordLayout::kPartGridTypeName);
        break;
    }
  }
}

// Scalars go inline with no tag, since the declared types already tell a reader their width.
void WriteMemberValues(Sink& s, const SerializationData& r) {
  int32_t nextArrayId = kFirstArrayId;
  for (const SaveMember& m : SaveRecordLayout::kMembers) {
    switch (m.kind) {
      case SaveMemberKind::Int32:
        s.I32(r.*m.int32Field);
        break;
      case SaveMemberKind::Single:
        s.F32(r.*m.singleField);
        break;
      case SaveMemberKind::Boolean:
        s.Bool(r.*m.boolField);
        break;
      // Arrays leave only a reference here. Each kind that lands in this branch uses up an id, so
      // it needs a matching case in WriteArrays or later references point at the wrong array.
      default:
        s.Record(RecordType::MemberReference);
        s.I32(nextArrayId++);
        break;
    }
  }
}

template <size_t N>
void WriteBoolArray(Sink& s, int32_t id, const std::array<bool, N>& values) {
  s.Record(RecordType::ArraySinglePrimitive);
  s.I32(id);
  s.I32(static_cast<int32_t>(N));
  s.Primitive(PrimitiveType::Boolean);
  for (bool v : values) s.Bool(v);
}

void WriteArrays(Sink& s, const SerializationData& r) {
  int32_t id = kFirstArrayId;
  for (const SaveMember& m : SaveRecordLayout::kMembers) {
    switch (m.kind) {
      case SaveMemberKind::HelicopterFlags:
        WriteBoolArray(s, id++, r.helicoptersUnlocked);
        break;
      case SaveMemberKind::TipFlags:
        WriteBoolArray(s, id++, r.showTips);
        break;
      case SaveMemberKind::LevelStars:
        s.Record(RecordType::ArraySinglePrimitive);
        s.I32(id++);
        // The declared length must equal the number of elements the loop below writes.
        s.I32(SerializationData::kLevelCount);
        s.Primitive(PrimitiveType::Int32);
        for (int32_t v : r.levels) s.I32(v);
        break;
      case SaveMemberKind::PartGrid:
        s.Record(RecordType::BinaryArray);
        s.I32(id++);
        s.U8(static_cast<uint8_t>(nrbf::BinaryArrayType::Rectangular));
        // Rank 2, then one length per dimension. Elements follow row by row, so [r][c] is element
        // r * kPartColumns + c.
        s.I32(2);
        s.I32(SerializationData::kHelicopterCount);
        s.I32(SerializationData::kPartColumns);
        s.Type(BinaryType::Primitive);
        s.Primitive(PrimitiveType::Int32);
        for (const auto& row : r.helicopterParts)
          for (int32_t v : row) s.I32(v);
        break;
      default:
        break;
    }
  }
}

}  // namespace

void NrbfWriter::Write(const SerializationData& record, std::vector<uint8_t>& out) {
  out.clear();
  Sink s(out);

  s.Record(RecordType::SerializedStreamHeader);
  // The same id must stand on the class record below, which is how a reader finds the root.
  s.I32(kRootId);
  s.I32(nrbf::kHeaderId);
  s.I32(nrbf::kMajorVersion);
  s.I32(nrbf::kMinorVersion);

  s.Record(RecordType::BinaryLibrary);
  s.I32(kLibraryId);
  s.String(kLibraryName);

  s.Record(RecordType::ClassWithMembersAndTypes);
  s.I32(kRootId);
  s.String(SaveRecordLayout::kClassName);
  s.I32(SaveRecordLayout::kMemberCount);
  for (const SaveMember& m : SaveRecordLayout::kMembers) s.String(m.name);
  WriteMemberTypes(s);
  // Refers back to the library record, which therefore has to come before the class.
  s.I32(kLibraryId);
  WriteMemberValues(s, record);

  WriteArrays(s, record);
  s.Record(RecordType::MessageEnd);
}

std::vector<uint8_t> NrbfWriter::Write(const SerializationData& record) {
  std::vector<uint8_t> out;
  Write(record, out);
  return out;
}

}  // namespace hh
