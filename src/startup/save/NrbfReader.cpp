/*
 * Decodes a binary object stream into a SerializationData record: one pass over the bytes, then a
 * resolving step. Parser walks the stream record by record, notes each object's id, keeps Boolean
 * and Int32 arrays in a pool and captures the root object's members by name. Values are copied
 * into the record only after the end-of-message record, because an array may stand later in the
 * stream than the member that refers to it. The first failure ends the parse and is reported with
 * its byte offset.
 */
#include "startup/save/NrbfReader.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <deque>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "startup/save/NrbfTypes.hpp"
#include "startup/save/SaveRecordLayout.hpp"

namespace hh {

namespace {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Counts are stored as int32, so 2147483647 is the largest one accepted.
constexpr uint64_t kMaxLength = std::numeric_limits<int32_t>::max();
constexpr int kGridRank = 2;

// The name is a view into the input bytes, so a layout is valid only as long as they are.
struct MemberMeta {
  std::string_view name;
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;
  // Class records without type information carry every value as a record.
  bool typed = false;
};

// A class layout, kept so that a later ClassWithId record can reuse it by naming the object that
// first carried it.
struct ClassMeta {
  std::string_view name;
  std::vector<MemberMeta> members;
};

enum class ObjectKind : uint8_t { Class, String, Array };

// A Boolean or Int32 array kept for the record's members to pick up; its
// values sit in the reader's pool, Booleans as 0 and 1.
struct StoredArray {
  PrimitiveType element = PrimitiveType::Null;
  int rank = 1;
  uint32_t lengths[kGridRank] = {0, 0};
  // An index rather than a pointer, since the pool may move in memory as later arrays are added.
  size_t first = 0;
};

// What a member or element turned out to hold. The kind decides which field counts: id for
// Reference, nullCount for NullRun, bits for Primitive. Primitives other than Int32, Single and
// Boolean leave bits at 0.
struct Value {
  enum class Kind : uint8_t { Null, NullRun, Reference, Primitive };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::Null;
  uint32_t bits = 0;  // Int32, Single or Boolean
  int32_t id = 0;
  uint32_t nullCount = 0;
};

// The offset is where the value began; it is kept so that a wrong array found after the last
// record can still be reported at the member that refers to it.
struct FoundMember {
  bool present = false;
  size_t offset = 0;
  Value value;
};

// Only TopLevel changes what Record accepts; Member and Element are treated alike.
enum class Context : uint8_t { TopLevel, Member, Element };

const char* PrimitiveName(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
      return "Boolean";
    case PrimitiveType::Byte:
      return "Byte";
    case PrimitiveType::Char:
      return "Char";
    case PrimitiveType::Decimal:
      return "Decimal";
    case PrimitiveType::Double:
      return "Double";
    case PrimitiveType::Int16:
      return "Int16";
    case PrimitiveType::Int32:
      return "Int32";
    case PrimitiveType::Int64:
      return "Int64";
    case PrimitiveType::SByte:
      return "SByte";
    case PrimitiveType::Single:
      return "Single";
    case PrimitiveType::TimeSpan:
      return "TimeSpan";
    case PrimitiveType::DateTime:
      return "DateTime";
    case PrimitiveType::UInt16:
      return "UInt16";
    case PrimitiveType::UInt32:
      return "UInt32";
    case PrimitiveType::UInt64:
      return "UInt64";
    case PrimitiveType::Null:
      return "Null";
    case PrimitiveType::String:
      return "String";
  }
  return "?";
}

// "an Int32", "a Single".
std::string Named(PrimitiveType t) {
  std::string name = PrimitiveName(t);
  return (name[0] == 'I' ? "an " : "a ") + name;
}

// Bytes a value takes; Char, Decimal and String vary and take at least one.
size_t FixedSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

// Never 0, so a claimed count of Char or Decimal values is still limited by the bytes left.
size_t MinimumSize(PrimitiveType t) { return std::max<size_t>(FixedSize(t), 1); }

// How many bytes follow a UTF-8 lead byte, or -1 for a byte no character starts with.
int Utf8Continuations(uint8_t lead) {
  // For example 0x41 gives 0, 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives 3 and 0xFF gives -1.
  if (lead < 0x80) return 0;
  if (lead < 0xC0) return -1;  // a continuation byte
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  return -1;
}

bool IsClassName(std::string_view name) {
  // Earlier releases may have put the class in a namespace or inside another class.
  std::string_view want = SaveRecordLayout::kClassName;
  if (name == want) return true;
  // A name no longer than the wanted one is refused here, so there is a character in front of the
  // match for the next line to look at. With W as the wanted name, Game.W and Outer+W pass and MyW
  // does not.
  if (name.size() <= want.size() || !name.ends_with(want)) return false;
  char before = name[name.size() - want.size() - 1];
  return before == '.' || before == '+';
}

// Holds the state of a single parse: the position only moves forward and the first error stays, so
// an instance serves one Run. The bytes are borrowed and must outlive the parser. A method that
// returns false has already recorded why through Fail, and its callers pass the false on without
// reading further.
class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Resolve writes straight into result.record, so when it fails at a later member the earlier
  // ones are already copied. That is why ok, not the state of the record, tells whether the load
  // counts.
  NrbfReader::Result Run() {
    NrbfReader::Result result;
    if (ReadStream() && Resolve(result.record)) {
      result.ok = true;
    } else {
      result.error = "offset " + std::to_string(errorOffset_) + ": " + error_;
      result.errorOffset = errorOffset_;
    }
    return result;
  }

 private:
  // ---- failure and raw reads ----

  bool Fail(size_t offset, std::string message) {
    // Only the first failure is kept. The false result lets a caller report and leave in one
    // return statement.
    if (error_.empty()) {
      errorOffset_ = offset;
      error_ = std::move(message);
    }
    return false;
  }

  // Cannot wrap, because each advance of pos_ follows a check against the bytes left.
  size_t Left() const { return bytes_.size() - pos_; }

  bool Need(size_t n, const char* what) {
    // Compared with what is left instead of adding n to pos_, so a huge n cannot overflow the sum.
    if (n <= Left()) return true;
    return Fail(pos_, std::string("the file ends inside ") + what + " (" + std::to_string(n) + " bytes needed, " +
                          std::to_string(Left()) + " left)");
  }

  bool U8(uint8_t& v, const char* what) {
    if (!Need(1, what)) return false;
    v = bytes_[pos_++];
    return true;
  }

  bool U32(uint32_t& v, const char* what) {
    if (!Need(4, what)) return false;
    v = 0;
    // The lowest byte comes first, whatever the byte order of the machine: 0x10 0x27 0x00 0x00
    // gives 10000.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return true;
  }

  bool I32(int32_t& v, const char* what) {
    uint32_t u = 0;
    if (!U32(u, what)) return false;
    v = static_cast<int32_t>(u);
    return true;
  }

  // A count or length: stored as int32, never negative.
  bool Length(uint32_t& v, const char* what) {
    size_t at = pos_;
    if (!U32(v, what)) return false;
    // A negative int32 shows up here as a large unsigned number, so one comparison catches it: a
    // stored -1 reads as 4294967295.
    if (v > kMaxLength)
      return Fail(
          at, std::string(what) + " " + std::to_string(v) + " exceeds the " + std::to_string(Left()) + " bytes left");
    return true;
  }

  bool Skip(size_t n, const char* what) {
    if (!Need(n, what)) return false;
    pos_ += n;
    return true;
  }

  // The length comes first, seven bits to a byte with the lowest group in front, and the high bit
  // says that another byte follows. 0xAC 0x02 is 44 + (2 << 7) = 300. The result is a view into
  // the input, not a copy.
  bool String(std::string_view& s, const char* what) {
    size_t at = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      if (i == nrbf::kMaxStringLengthBytes)
        return Fail(at, std::string("the length of ") + what + " runs over 5 bytes");
      uint8_t b = 0;
      if (!U8(b, what)) return false;
      length |= static_cast<uint32_t>(b & nrbf::kSevenBitMask) << (nrbf::kSevenBits * i);
      if (!(b & nrbf::kMoreBytesFlag)) break;
    }
    if (length > Left())
      return Fail(at, std::string(what) + " of " + std::to_string(length) + " bytes exceeds the " +
                          std::to_string(Left()) + " bytes left");
    s = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

  bool PrimitiveTypeByte(PrimitiveType& t, const char* what) {
    size_t at = pos_;
    uint8_t b = 0;
    if (!U8(b, what)) return false;
    t = static_cast<PrimitiveType>(b);
    // This number lies between Boolean and String but names no type, so the range test alone would
    // let it through.
    constexpr uint8_t kUnusedNumber = 4;
    bool known = b >= static_cast<uint8_t>(PrimitiveType::Boolean) &&
                 b <= static_cast<uint8_t>(PrimitiveType::String) && b != kUnusedNumber;
    // Null and String are never values of a primitive member or array.
    if (!known || t == PrimitiveType::Null || t == PrimitiveType::String)
      return Fail(at, "unknown primitive type " + std::to_string(b));
    return true;
  }

  // Reads one value and leaves pos_ right behind it. Values of types the save record has no use
  // for are still measured exactly, since the next record starts where this one ends.
  bool PrimitiveValue(PrimitiveType t, Value& v) {
    v = Value{};
    v.kind = Value::Kind::Primitive;
    v.primitive = t;
    size_t at = pos_;
    switch (t) {
      case PrimitiveType::Boolean: {
        uint8_t b = 0;
        if (!U8(b, "a Boolean")) return false;
        if (b > 1) return Fail(at, "Boolean byte " + std::to_string(b) + " is neither 0 nor 1");
        v.bits = b;
        return true;
      }
      case PrimitiveType::Int32:
      case PrimitiveType::Single:
        return U32(v.bits, PrimitiveName(t));
      case PrimitiveType::Char: {
        uint8_t lead = 0;
        if (!U8(lead, "a Char")) return false;
        int more = Utf8Continuations(lead);
        if (more < 0) return Fail(at, "Char byte " + std::to_string(lead) + " does not start a character");
        return Skip(static_cast<size_t>(more), "a Char");
      }
      // A Decimal is written as text with a length in front, so it is passed over as a string.
      case PrimitiveType::Decimal: {
        std::string_view text;
        return String(text, "a Decimal");
      }
      // FixedSize is not 0 for the types that get here: Char and Decimal are handled above, and
      // PrimitiveTypeByte has refused Null and String.
      default:
        return Skip(FixedSize(t), PrimitiveName(t));
    }
  }

  // ---- objects ----

  bool Register(int32_t id, ObjectKind kind, size_t at) {
    // Callers register an id before they read the object's contents, so a nested object that
    // repeats the id of its holder is caught too. They pass at + 1 because the id follows the
    // record's kind byte.
    if (!objects_.emplace(id, kind).second) return Fail(at, "object id " + std::to_string(id) + " is used twice");
    return true;
  }

  bool ReadStream() {
    if (bytes_.empty()) return Fail(0, "the file is empty");
    uint8_t type = 0;
    U8(type, "the stream header");
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
      return Fail(0, "not a serialized object stream (first byte " + std::to_string(type) + ")");
    // The kind byte is already consumed, hence the - 1. This check covers the four integers that
    // follow, which is why their results are not looked at.
    if (!Need(nrbf::kHeaderSize - 1, "the stream header")) return false;
    int32_t headerId = 0, major = 0, minor = 0;
    // ClassRecord compares each class object's id with this one to recognise the root.
    I32(rootId_, "the stream header");
    I32(headerId, "the stream header");
    size_t versionAt = pos_;
    I32(major, "the stream header");
    I32(minor, "the stream header");
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion)
      return Fail(versionAt, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");

    // Only the end-of-message record ends the loop with success. A stream that just stops fails
    // inside Record, which finds no byte for the next record's kind.
    for (;;) {
      Value ignored;
      bool ended = false;
      if (!Record(Context::TopLevel, 0, ignored, &ended)) return false;
      if (ended) return true;
    }
  }

  // One record and everything it holds. Library records before it are read on
  // the way; at the top level, ended reports the end-of-message record.
  bool Record(Context context, int depth, Value& value, bool* ended) {
    // Objects and arrays read their contents through Record again, one level deeper each time, so
    // this limit also bounds the call stack.
    if (depth > NrbfReader::kMaxNesting)
      return Fail(pos_, "objects nest deeper than " + std::to_string(NrbfReader::kMaxNesting) + " levels");
    // Goes round again only after a library record, which may precede a value but yields none
    // itself.
    for (;;) {
      size_t at = pos_;
      uint8_t byte = 0;
      if (!U8(byte, "a record")) return false;
      auto type = static_cast<RecordType>(byte);
      value = Value{};
      switch (type) {
        case RecordType::BinaryLibrary: {
          int32_t id = 0;
          std::string_view name;
          if (!I32(id, "a library record") || !String(name, "a library name")) return false;
          continue;
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          // An object written in place is reported as a reference to its own id, so Capture and
          // FindArray need not know whether an array stood inside the member or elsewhere in the
          // stream.
          value.kind = Value::Kind::Reference;
          return ClassRecord(type, at, depth, value.id);
        case RecordType::BinaryObjectString: {
          std::string_view text;
          value.kind = Value::Kind::Reference;
          return I32(value.id, "a string record") && Register(value.id, ObjectKind::String, at + 1) &&
                 String(text, "a string");
        }
        case RecordType::ArraySinglePrimitive:
          value.kind = Value::Kind::Reference;
          return ArraySinglePrimitive(at, value.id);
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          value.kind = Value::Kind::Reference;
          return ArraySingleRecords(at, depth, value.id);
        case RecordType::BinaryArray:
          value.kind = Value::Kind::Reference;
          return BinaryArray(at, depth, value.id);
        case RecordType::MessageEnd:
          // Members and elements pass a null ended, so this test has to come before the write
          // below.
          if (context != Context::TopLevel) return Fail(at, "the message ends inside an object");
          *ended = true;
          return true;
        default:
          break;
      }
      // The kinds in the second switch stand for a value and have a meaning only as a member or an
      // element, so the top level is turned away first.
      if (context == Context::TopLevel)
        return Fail(at, "record kind " + std::to_string(byte) + " cannot stand outside an object");
      switch (type) {
        case RecordType::MemberPrimitiveTyped: {
          PrimitiveType t{};
          return PrimitiveTypeByte(t, "a typed value") && PrimitiveValue(t, value);
        }
        case RecordType::MemberReference:
          value.kind = Value::Kind::Reference;
          if (!I32(value.id, "a reference")) return false;
          // The target may come later in the stream, so it is only noted here; Resolve looks it up
          // once all ids are known.
          references_.push_back({value.id, at});
          return true;
        // The value was reset above, and a fresh Value already means a single null.
        case RecordType::ObjectNull:
          return true;
        case RecordType::ObjectNullMultiple256: {
          uint8_t count = 0;
          if (!U8(count, "a run of nulls")) return false;
          return NullRun(count, at, value);
        }
        case RecordType::ObjectNullMultiple: {
          uint32_t count = 0;
          if (!Length(count, "run of nulls")) return false;
          return NullRun(count, at, value);
        }
        default:
          return Fail(at, "record kind " + std::to_string(byte) + " is not part of a saved object");
      }
    }
  }

  bool NullRun(uint32_t count, size_t at, Value& value) {
    // Zero would wrap the count in ClassValues, which takes 1 off it, and would leave
    // RecordElements without progress.
    if (count == 0) return Fail(at, "a run of zero nulls");
    value.kind = Value::Kind::NullRun;
    value.nullCount = count;
    return true;
  }

  bool ClassRecord(RecordType type, size_t at, int depth, int32_t& id) {
    if (!I32(id, "a class record")) return false;
    const ClassMeta* meta = nullptr;
    // This kind holds just its own id and the id of an earlier object whose layout it shares; the
    // values follow at once.
    if (type == RecordType::ClassWithId) {
      int32_t metadataId = 0;
      size_t metaAt = pos_;
      if (!I32(metadataId, "a class record")) return false;
      auto it = metaByObject_.find(metadataId);
      if (it == metaByObject_.end())
        return Fail(metaAt, "class record borrows the layout of object " + std::to_string(metadataId) +
                                ", which is not an earlier class record");
      meta = &metas_[it->second];
    } else {
      ClassMeta& fresh = metas_.emplace_back();
      if (!ClassInfo(fresh)) return false;
      bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
      if (typed && !MemberTypes(fresh)) return false;
      // The library id stands between the layout and the values, and system classes have none. It
      // is read only to get past it.
      int32_t libraryId = 0;
      bool hasLibrary = type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
      if (hasLibrary && !I32(libraryId, "a class record")) return false;
      // Entered before the values are read, so an object nested in this one can already borrow the
      // layout. Records that borrow are not entered themselves; a borrower has to name the object
      // that carried the layout.
      metaByObject_.emplace(id, metas_.size() - 1);
      meta = &fresh;
    }
    if (!Register(id, ObjectKind::Class, at + 1)) return false;
    // The header names the root by id, so it is recognised wherever it stands. Ids are unique, so
    // at most one object has its members captured.
    bool isRoot = id == rootId_;
    if (isRoot) {
      if (!IsClassName(meta->name))
        return Fail(at, "the root object is a \"" + std::string(meta->name) + "\", not a SerializationData");
      rootSeen_ = true;
    }
    return ClassValues(*meta, isRoot, depth);
  }

  bool ClassInfo(ClassMeta& meta) {
    uint32_t count = 0;
    if (!String(meta.name, "a class name")) return false;
    size_t countAt = pos_;
    if (!Length(count, "member count")) return false;
    // Every member name takes at least its length byte.
    if (count > Left())
      return Fail(countAt,
                  "member count " + std::to_string(count) + " exceeds the " + std::to_string(Left()) + " bytes left");
    meta.members.resize(count);
    for (MemberMeta& m : meta.members)
      if (!String(m.name, "a member name")) return false;
    return true;
  }

  // The stream lists a type byte for every member first and only then the extra information, in
  // the same order, for those that need it. Two primitive members give two type bytes followed by
  // two primitive type bytes, so the two loops cannot be merged.
  bool MemberTypes(ClassMeta& meta) {
    // Covers every type byte at once, which lets the loop below read bytes_ directly.
    if (!Need(meta.members.size(), "the member types")) return false;
    for (MemberMeta& m : meta.members) {
      size_t at = pos_;
      uint8_t b = bytes_[pos_++];
      if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
        return Fail(at, "unknown member type " + std::to_string(b));
      m.type = static_cast<BinaryType>(b);
      m.typed = true;
    }
    for (MemberMeta& m : meta.members)
      if (!AdditionalTypeInfo(m.type, m.primitive)) return false;
    return true;
  }

  // Fills in primitive for the two primitive kinds. For classes the name and library id are read
  // only to reach what follows; the remaining kinds carry nothing more. BinaryArray uses it for
  // its element type as well.
  bool AdditionalTypeInfo(BinaryType type, PrimitiveType& primitive) {
    std::string_view name;
    int32_t libraryId = 0;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return PrimitiveTypeByte(primitive, "a member type");
      case BinaryType::SystemClass:
        return String(name, "a system class name");
      case BinaryType::Class:
        return String(name, "a class name") && I32(libraryId, "a class type");
      default:
        return true;
    }
  }

  // Values follow in the order of the layout, without names. With five members and a run of 3
  // nulls at the second, nulls becomes 2, the third and fourth members use it up as nulls, and the
  // fifth is read from the stream again.
  bool ClassValues(const ClassMeta& meta, bool isRoot, int depth) {
    uint32_t nulls = 0;  // members still covered by a run of nulls
    for (const MemberMeta& m : meta.members) {
      size_t at = pos_;
      Value v;
      if (nulls > 0) {
        --nulls;
      } else if (m.typed && m.type == BinaryType::Primitive) {
        // A typed primitive stands here bare, with no record kind in front; every other member is
        // a full record.
        if (!PrimitiveValue(m.primitive, v)) return false;
      } else {
        if (!Record(Context::Member, depth + 1, v, nullptr)) return false;
        if (v.kind == Value::Kind::NullRun) {
          nulls = v.nullCount - 1;
          v = Value{};
        }
      }
      if (isRoot && !Capture(m.name, at, v)) return false;
    }
    if (nulls > 0) return Fail(pos_, "a run of nulls goes past the last member");
    return true;
  }

  // Keeps one root member for Resolve. Int32, Single and Boolean members are checked against the
  // layout right away, which lets Assign use their bits without asking again. An array member can
  // only be refused here when it holds a primitive, because the array it refers to may not have
  // been read yet.
  bool Capture(std::string_view name, size_t at, const Value& v) {
    int index = SaveRecordLayout::Find(name);
    if (index < 0) return true;  // a member this release does not know
    FoundMember& found = members_[index];
    // A repeated name is an error; neither value is preferred over the other.
    if (found.present) return Fail(at, "member " + std::string(name) + " appears twice");
    found = {true, at, v};
    PrimitiveType want = PrimitiveType::Null;
    switch (SaveRecordLayout::kMembers[index].kind) {
      case SaveMemberKind::Int32:
        want = PrimitiveType::Int32;
        break;
      case SaveMemberKind::Single:
        want = PrimitiveType::Single;
        break;
      case SaveMemberKind::Boolean:
        want = PrimitiveType::Boolean;
        break;
      default:
        if (v.kind == Value::Kind::Primitive)
          return Fail(at, "member " + std::string(name) + " holds " + Named(v.primitive) + ", not an array");
        return true;
    }
    if (v.kind == Value::Kind::Primitive && v.primitive == want) return true;
    std::string holds = v.kind == Value::Kind::Primitive   ? Named(v.primitive)
                        : v.kind == Value::Kind::Reference ? std::string("an object")
                                                           : std::string("null");
    return Fail(at, "member " + std::string(name) + " holds " + holds + ", not " + Named(want));
  }

  // ---- arrays ----

  // Length of primitive values against the bytes left, before any is stored.
  bool FitsPrimitives(uint64_t count, PrimitiveType t, size_t lengthAt, const char* what) {
    // The count is at most 2147483647 and the size at most 8, so the product fits in 64 bits. An
    // array of 1000 Int32 values needs 4000 bytes left, and a false claim fails before the pool
    // reserves memory for it.
    if (count * MinimumSize(t) <= Left()) return true;
    return Fail(lengthAt, std::string(what) + " " + std::to_string(count) + " exceeds the " + std::to_string(Left()) +
                              " bytes left");
  }

  // A null store means the values are checked and passed over without being kept. They are still
  // read one at a time, since Char and Decimal differ in size from value to value.
  bool PrimitiveElements(uint64_t count, PrimitiveType t, StoredArray* store) {
    bool keep = store != nullptr;
    if (keep) {
      store->element = t;
      // Taken before the first value is added. Primitive values hold no nested objects, so the
      // whole array lies in one piece from here on.
      store->first = pool_.size();
      pool_.reserve(pool_.size() + count);
    }
    Value v;
    for (uint64_t i = 0; i < count; ++i) {
      if (!PrimitiveValue(t, v)) return false;
      if (keep) pool_.push_back(static_cast<int32_t>(v.bits));
    }
    return true;
  }

  // The two element types that Assign asks FindArray for; keeping others would only take up
  // memory.
  static bool Kept(PrimitiveType t) { return t == PrimitiveType::Boolean || t == PrimitiveType::Int32; }

  bool ArraySinglePrimitive(size_t at, int32_t& id) {
    uint32_t length = 0;
    PrimitiveType t{};
    if (!I32(id, "an array record")) return false;
    size_t lengthAt = pos_;
    // The order matters: the type byte follows the length in the stream, and FitsPrimitives needs
    // both. The id is registered last, once the claimed length is known to be possible.
    if (!Length(length, "array length") || !PrimitiveTypeByte(t, "an array record") ||
        !FitsPrimitives(length, t, lengthAt, "array length") || !Register(id, ObjectKind::Array, at + 1))
      return false;
    // Such an array is known by its id but missing from arrays_, so references to it resolve,
    // while an array member of the save record that points to it fails in FindArray.
    if (!Kept(t)) return PrimitiveElements(length, t, nullptr);
    StoredArray stored;
    stored.lengths[0] = length;
    if (!PrimitiveElements(length, t, &stored)) return false;
    arrays_.emplace(id, stored);
    return true;
  }

  // Elements that are records: each takes at least a byte or covers a run of
  // nulls, so the loop ends within the bytes left whatever length is claimed.
  bool RecordElements(uint64_t count, int depth) {
    while (count > 0) {
      size_t at = pos_;
      Value v;
      if (!Record(Context::Element, depth + 1, v, nullptr)) return false;
      // A run stands for as many elements as it counts, any other record for one. In an array of
      // 10, a reference, a run of 8 and a reference take the count from 10 to 9, 1 and 0.
      uint64_t covered = v.kind == Value::Kind::NullRun ? v.nullCount : 1;
      if (covered > count) return Fail(at, "a run of nulls goes past the end of its array");
      count -= covered;
    }
    return true;
  }

  // The elements are read for their ids and to find the end of the array, but not kept, since the
  // save record takes only arrays of primitives.
  bool ArraySingleRecords(size_t at, int depth, int32_t& id) {
    uint32_t length = 0;
    if (!I32(id, "an array record") || !Length(length, "array length") || !Register(id, ObjectKind::Array, at + 1))
      return false;
    return RecordElements(length, depth);
  }

  // The general array record: shape, rank, a length for each dimension, lower bounds for the
  // shapes that have them, element type, elements. A two-dimensional array for the part grid can
  // only come from here, as ArraySinglePrimitive stores rank 1.
  bool BinaryArray(size_t at, int depth, int32_t& id) {
    uint8_t shapeByte = 0;
    uint32_t rank = 0;
    if (!I32(id, "an array record")) return false;
    size_t shapeAt = pos_;
    if (!U8(shapeByte, "an array record")) return false;
    if (shapeByte > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
      return Fail(shapeAt, "unknown array shape " + std::to_string(shapeByte));
    auto shape = static_cast<BinaryArrayType>(shapeByte);
    bool offsets = shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
                   shape == BinaryArrayType::RectangularOffset;
    size_t rankAt = pos_;
    if (!Length(rank, "array rank")) return false;
    if (rank == 0) return Fail(rankAt, "array rank 0");
    // Each dimension takes 4 bytes for its length and 4 more for a lower bound, so rank 2 with
    // bounds needs 16. The product is formed in 64 bits because the rank itself may be close to
    // the int32 limit.
    uint64_t boundBytes = uint64_t{rank} * (offsets ? 8 : 4);
    if (boundBytes > Left())
      return Fail(rankAt,
                  "array rank " + std::to_string(rank) + " exceeds the " + std::to_string(Left()) + " bytes left");

    uint64_t count = 1;
    uint32_t lengths[kGridRank] = {0, 0};
    size_t lengthAt = pos_;
    for (uint32_t i = 0; i < rank; ++i) {
      uint32_t length = 0;
      if (!Length(length, "array length")) return false;
      if (i < kGridRank) lengths[i] = length;
      // Capped at one past the limit in each round, so the next product stays below 2^62 and
      // cannot overflow. A later length of 0 still brings the count back to 0.
      count = std::min<uint64_t>(count * length, kMaxLength + 1);
    }
    if (count > kMaxLength) return Fail(lengthAt, "array of more than " + std::to_string(kMaxLength) + " elements");
    bool zeroBounds = true;
    for (uint32_t i = 0; offsets && i < rank; ++i) {
      int32_t bound = 0;
      if (!I32(bound, "an array record")) return false;
      // Stays true for shapes without bounds, as the loop does not run for them.
      zeroBounds = zeroBounds && bound == 0;
    }

    size_t typeAt = pos_;
    uint8_t typeByte = 0;
    if (!U8(typeByte, "an array record")) return false;
    if (typeByte > static_cast<uint8_t>(BinaryType::PrimitiveArray))
      return Fail(typeAt, "unknown element type " + std::to_string(typeByte));
    auto elementType = static_cast<BinaryType>(typeByte);
    PrimitiveType primitive = PrimitiveType::Null;
    if (!AdditionalTypeInfo(elementType, primitive) || !Register(id, ObjectKind::Array, at + 1)) return false;

    // Only bare primitives are stored without record kinds. An element that is itself an array
    // comes as a record of its own, so jagged arrays usually go this way.
    if (elementType != BinaryType::Primitive) return RecordElements(count, depth);
    if (!FitsPrimitives(count, primitive, lengthAt, "array length")) return false;
    // Assign copies by position, which is right only when the first stored value has index 0 in
    // every dimension. Arrays with other lower bounds, and those of jagged shape, are read past
    // without being kept.
    bool flat = shape == BinaryArrayType::Single || shape == BinaryArrayType::Rectangular ||
                (shape == BinaryArrayType::SingleOffset && zeroBounds) ||
                (shape == BinaryArrayType::RectangularOffset && zeroBounds);
    if (!Kept(primitive) || !flat || rank > kGridRank) return PrimitiveElements(count, primitive, nullptr);
    StoredArray stored;
    stored.rank = static_cast<int>(rank);
    stored.lengths[0] = lengths[0];
    stored.lengths[1] = lengths[1];
    if (!PrimitiveElements(count, primitive, &stored)) return false;
    arrays_.emplace(id, stored);
    return true;
  }

  // ---- after the last record ----

  bool Resolve(SerializationData& record) {
    // Runs after the last record. The root and all references are checked before the first value
    // is assigned, so a stream with a dangling reference leaves the record untouched.
    if (!rootSeen_) {
      bool other = objects_.count(rootId_) != 0;
      return Fail(pos_,
                  "the root object " + std::to_string(rootId_) + (other ? " is not a class" : " is not in the file"));
    }
    for (const auto& [id, at] : references_)
      if (!objects_.count(id))
        return Fail(at, "reference to object " + std::to_string(id) + ", which the file does not contain");
    // A member that was not in the stream is passed over and keeps the value the record already
    // has.
    for (int i = 0; i < SaveRecordLayout::kMemberCount; ++i) {
      const FoundMember& found = members_[i];
      if (found.present && !Assign(SaveRecordLayout::kMembers[i], found, record)) return false;
    }
    return true;
  }

  // Looks up the array a member refers to and insists on its element type and rank. The value is a
  // reference by now: Capture refuses primitives and Assign returns early on null. The pointer
  // stays valid because arrays_ no longer changes at this stage.
  const StoredArray* FindArray(const SaveMember& m, const FoundMember& found, PrimitiveType element, int rank) {
    auto it = arrays_.find(found.value.id);
    if (it != arrays_.end() && it->second.element == element && it->second.rank == rank) return &it->second;
    Fail(found.offset,
         "member " + std::string(m.name) + " refers to object " + std::to_string(found.value.id) + ", which is not " +
             (rank == kGridRank ? "a two-dimensional " + std::string(PrimitiveName(element)) : Named(element)) +
             " array");
    return nullptr;
  }

  template <size_t N, class T>
  bool AssignList(const SaveMember& m, const FoundMember& found, PrimitiveType element, std::array<T, N>& into) {
    const StoredArray* a = FindArray(m, found, element, 1);
    if (!a) return false;
    // A stored list may be shorter or longer than the record's. With 3 values for 5 places the
    // last two keep their defaults; with 7 values the last two are dropped.
    size_t n = std::min<size_t>(N, a->lengths[0]);
    for (size_t i = 0; i < n; ++i) into[i] = static_cast<T>(pool_[a->first + i]);
    return true;
  }

  bool Assign(const SaveMember& m, const FoundMember& found, SerializationData& r) {
    const Value& v = found.value;
    switch (m.kind) {
      case SaveMemberKind::Int32:
        r.*m.int32Field = static_cast<int32_t>(v.bits);
        return true;
      case SaveMemberKind::Single:
        // The bits were read as an integer and are reinterpreted, not converted: 0x3F800000
        // becomes 1.0.
        r.*m.singleField = std::bit_cast<float>(v.bits);
        return true;
      case SaveMemberKind::Boolean:
        r.*m.boolField = v.bits != 0;
        return true;
      default:
        break;
    }
    // A null array keeps the defaults: the game never expects a missing one.
    if (v.kind == Value::Kind::Null) return true;
    switch (m.kind) {
      case SaveMemberKind::HelicopterFlags:
        return AssignList(m, found, PrimitiveType::Boolean, r.helicoptersUnlocked);
      case SaveMemberKind::TipFlags:
        return AssignList(m, found, PrimitiveType::Boolean, r.showTips);
      case SaveMemberKind::LevelStars:
        return AssignList(m, found, PrimitiveType::Int32, r.levels);
      case SaveMemberKind::PartGrid: {
        const StoredArray* a = FindArray(m, found, PrimitiveType::Int32, kGridRank);
        if (!a) return false;
        uint32_t rows = std::min<uint32_t>(SerializationData::kHelicopterCount, a->lengths[0]);
        uint32_t columns = std::min<uint32_t>(SerializationData::kPartColumns, a->lengths[1]);
        // Rows lie one after another in the pool at the width the stream gave, so the step is
        // a->lengths[1] and not the clipped column count. With 6 stored columns, row 2, column 1
        // is 2 * 6 + 1 = 13 values after the first.
        for (uint32_t h = 0; h < rows; ++h)
          for (uint32_t p = 0; p < columns; ++p) r.helicopterParts[h][p] = pool_[a->first + h * a->lengths[1] + p];
        return true;
      }
      default:
        return true;
    }
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  std::string error_;
  size_t errorOffset_ = 0;

  int32_t rootId_ = 0;
  bool rootSeen_ = false;
  std::deque<ClassMeta> metas_;  // a deque, so layouts stay put while nested records add more
  // Maps the id of the object that carried a layout to its index in metas_.
  std::unordered_map<int32_t, size_t> metaByObject_;
  std::unordered_map<int32_t, ObjectKind> objects_;
  std::unordered_map<int32_t, StoredArray> arrays_;
  // The values of all kept arrays, one array after another.
  std::vector<int32_t> pool_;
  // The id referred to and the offset of the record that did so, for the message when the object
  // does not exist.
  std::vector<std::pair<int32_t, size_t>> references_;
  // Has the same order as SaveRecordLayout::kMembers, so one index serves both.
  std::array<FoundMember, SaveRecordLayout::kMemberCount> members_{};
};

}  // namespace

// The parser lives for this call only and the result holds copies, so the bytes are not needed
// afterwards.
NrbfReader::Result NrbfReader::Read(std::span<const uint8_t> bytes) { return Parser(bytes).Run(); }

}  // namespace hh
