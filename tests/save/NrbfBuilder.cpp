/*
 * Builds byte streams in the .NET binary serialization format piece by piece. The small writers
 * append to bytes and return the builder, so calls chain and their order is the order in the file;
 * nothing here checks that the records fit together. RecordFile uses them to lay out a complete
 * save record: header, library, class with its member values, then the arrays these refer to.
 */
#include "NrbfBuilder.hpp"

#include <bit>

#include "startup/save/SaveRecordLayout.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

NrbfBuilder& NrbfBuilder::U8(uint8_t v) {
  bytes.push_back(v);
  return *this;
}

NrbfBuilder& NrbfBuilder::I32(int32_t v) {
  // Lowest byte first: 300 becomes 2C 01 00 00. The cast to unsigned makes -1 four FF bytes.
  for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return *this;
}

// Keeps the bit pattern: 1.0f goes out as 00 00 80 3F.
NrbfBuilder& NrbfBuilder::F32(float v) { return I32(std::bit_cast<int32_t>(v)); }

NrbfBuilder& NrbfBuilder::Str(std::string_view s) {
  size_t n = s.size();
  // The length goes out in groups of seven bits, lowest first, with the top bit set while more
  // follow: 300 becomes AC 02.
  while (n >= 0x80) {
    U8(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  U8(static_cast<uint8_t>(n));
  bytes.insert(bytes.end(), s.begin(), s.end());
  return *this;
}

NrbfBuilder& NrbfBuilder::Header(int32_t rootId) {
  return Record(RecordType::SerializedStreamHeader).I32(rootId).I32(-1).I32(1).I32(0);
}

NrbfBuilder& NrbfBuilder::Library(int32_t id, std::string_view name) {
  return Record(RecordType::BinaryLibrary).I32(id).Str(name);
}

NrbfBuilder& NrbfBuilder::ClassWithTypes(int32_t id, std::string_view name, const std::vector<Member>& members,
                                         int32_t library) {
  Record(RecordType::ClassWithMembersAndTypes).I32(id).Str(name).I32(static_cast<int32_t>(members.size()));
  // The format keeps names, types and type details in three separate runs, so one loop could not
  // write them. Member values are not written here; the caller appends them afterwards in the same
  // member order.
  for (const Member& m : members) Str(m.name);
  for (const Member& m : members) U8(static_cast<uint8_t>(m.type));
  for (const Member& m : members) {
    if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) U8(static_cast<uint8_t>(m.primitive));
    if (m.type == BinaryType::SystemClass) Str(m.className);
    if (m.type == BinaryType::Class) Str(m.className).I32(m.library);
  }
  return I32(library);
}

NrbfBuilder& NrbfBuilder::Ref(int32_t id) { return Record(RecordType::MemberReference).I32(id); }

NrbfBuilder& NrbfBuilder::BoolArray(int32_t id, const std::vector<bool>& values) {
  Record(RecordType::ArraySinglePrimitive).I32(id).I32(static_cast<int32_t>(values.size()));
  U8(static_cast<uint8_t>(PrimitiveType::Boolean));
  for (bool v : values) U8(v ? 1 : 0);
  return *this;
}

NrbfBuilder& NrbfBuilder::IntArray(int32_t id, const std::vector<int32_t>& values) {
  Record(RecordType::ArraySinglePrimitive).I32(id).I32(static_cast<int32_t>(values.size()));
  U8(static_cast<uint8_t>(PrimitiveType::Int32));
  for (int32_t v : values) I32(v);
  return *this;
}

// Writes the number of dimensions, their lengths, the element type, then the cells row by row. The
// caller must pass rows * columns values, as the two are not compared.
NrbfBuilder& NrbfBuilder::Grid(int32_t id, int32_t rows, int32_t columns, const std::vector<int32_t>& values) {
  Record(RecordType::BinaryArray).I32(id).U8(static_cast<uint8_t>(nrbf::BinaryArrayType::Rectangular));
  I32(2)
      .I32(rows)
      .I32(columns)
      .U8(static_cast<uint8_t>(BinaryType::Primitive))
      .U8(static_cast<uint8_t>(PrimitiveType::Int32));
  for (int32_t v : values) I32(v);
  return *this;
}

std::vector<uint8_t> NrbfBuilder::RecordFile(const SerializationData& r, const std::vector<std::string>& order) {
  std::vector<Member> members;
  for (const std::string& name : order) {
    int i = SaveRecordLayout::Find(name);
    // A name the layout does not know becomes an extra Int32 member, and the value loop below
    // gives it a 7.
    SaveMemberKind kind = i < 0 ? SaveMemberKind::Int32 : SaveRecordLayout::kMembers[i].kind;
    switch (kind) {
      case SaveMemberKind::Int32:
        members.push_back({name, BinaryType::Primitive, PrimitiveType::Int32});
        break;
      case SaveMemberKind::Single:
        members.push_back({name, BinaryType::Primitive, PrimitiveType::Single});
        break;
      case SaveMemberKind::Boolean:
        members.push_back({name, BinaryType::Primitive, PrimitiveType::Boolean});
        break;
      case SaveMemberKind::HelicopterFlags:
      case SaveMemberKind::TipFlags:
        members.push_back({name, BinaryType::PrimitiveArray, PrimitiveType::Boolean});
        break;
      case SaveMemberKind::LevelStars:
        members.push_back({name, BinaryType::PrimitiveArray, PrimitiveType::Int32});
        break;
      case SaveMemberKind::PartGrid:
        // A two-dimensional array is not declared as a primitive array but as a system class, by
        // its .NET type name.
        members.push_back({name, BinaryType::SystemClass, PrimitiveType::Int32, "System.Int32[,]"});
        break;
    }
  }
  NrbfBuilder b;
  b.Header().Library(2).ClassWithTypes(1, "SerializationData", members);
  // Arrays get ids from 10 up in the order they are referenced.
  std::vector<int> arrays;
  // Walks order a second time, because the values must stand in the order of the declarations
  // above.
  for (const std::string& name : order) {
    int i = SaveRecordLayout::Find(name);
    if (i < 0) {
      b.I32(7);
      continue;
    }
    const SaveMember& m = SaveRecordLayout::kMembers[i];
    switch (m.kind) {
      case SaveMemberKind::Int32:
        b.I32(r.*m.int32Field);
        break;
      case SaveMemberKind::Single:
        b.F32(r.*m.singleField);
        break;
      case SaveMemberKind::Boolean:
        b.U8(r.*m.boolField ? 1 : 0);
        break;
      default:
        // Only a reference stands here; the array follows after the class. Its id comes from its
        // place in arrays: if helicoptersUnlocked and then levels come first, they get 10 and 11.
        b.Ref(10 + static_cast<int>(arrays.size()));
        arrays.push_back(i);
        break;
    }
  }
  int32_t id = 10;
  // Same order and same first id as the references, so that each one finds its array.
  for (int i : arrays) {
    switch (SaveRecordLayout::kMembers[i].kind) {
      case SaveMemberKind::HelicopterFlags:
        b.BoolArray(id++, std::vector<bool>(r.helicoptersUnlocked.begin(), r.helicoptersUnlocked.end()));
        break;
      case SaveMemberKind::TipFlags:
        b.BoolArray(id++, std::vector<bool>(r.showTips.begin(), r.showTips.end()));
        break;
      case SaveMemberKind::LevelStars:
        b.IntArray(id++, std::vector<int32_t>(r.levels.begin(), r.levels.end()));
        break;
      case SaveMemberKind::PartGrid: {
        std::vector<int32_t> cells;
        for (const auto& row : r.helicopterParts) cells.insert(cells.end(), row.begin(), row.end());
        b.Grid(id++, SerializationData::kHelicopterCount, SerializationData::kPartColumns, cells);
        break;
      }
      // Scalars were written in place and never entered arrays, so they do not reach this loop.
      default:
        break;
    }
  }
  b.End();
  return b.bytes;
}

}  // namespace hh
